// Timings of the real window, printed as figures (run it on Xvfb, see run_window_bench.sh):
//   window_timing first-frame   time from starting the program to its first presented frame
//   window_timing frames        processor time per presented frame with the screen changing
//                               and unchanged, the whole program's share of a core on a still
//                               screen, and the peak memory
//   window_timing latency N     time from a key press to the frame that shows it, for N keys
//                               that another program types
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ProgramEnd.h"
#include "platform/window/WindowMain.h"

extern char** environ;

namespace xuhopsi {
namespace {

// CLOCK_MONOTONIC runs alike for all processes of the machine, so a child can subtract a start
// time that its parent read.
double monotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// User and system time of all threads together, so the window's own work counts as well as the
// caller's.
double cpuSecondsOfProcess() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The high-water mark of resident memory, in kilobytes on Linux. It does not fall again, so one
// reading at the end covers the whole run.
long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Row 1 becomes 79 times "B" in colour 2, and row 15 wraps round to colour 1. Row 25 stays free
// for the cells that the timings change.
void fillScreen(Platform& platform) {
  for (int row = 1; row <= 24; ++row) {
    platform.setColours(static_cast<float>(row % 15 + 1), 0);
    platform.setCursor(static_cast<float>(row), 1);
    platform.print(std::string(79, static_cast<char>('A' + row)));
  }
}

// Reads the clock before the child exists and passes it on as text, so the figure includes loading
// the program and opening the window.
int firstFrameParent(const char* self) {
  char start[64];
  std::snprintf(start, sizeof start, "%.9f", monotonicSeconds());
  char* args[] = {const_cast<char*>(self), const_cast<char*>("child-first-frame"), start, nullptr};
  pid_t child = 0;
  // posix_spawn does not search PATH, so `self` has to be a path that opens as it stands.
  if (posix_spawn(&child, self, nullptr, nullptr, args, environ) != 0) return 1;
  int status = 0;
  waitpid(child, &status, 0);
  // A child that a signal ended has no exit code and counts as a failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int firstFrameChild(int argc, char** argv, double start) {
  std::atomic<bool> shown{false};
  WindowOptions options;
  options.onPresent = [&](const PresentReport& report) {
    // Only the first drawn frame is reported; `shown` also releases the waiting loop below, which
    // is why it is atomic.
    if (!report.drawn || shown) return;
    std::printf("first frame: %.1f ms after the start\n", (monotonicSeconds() - start) * 1000);
    shown = true;
  };
  return runInWindow(
      argc, argv,
      [&](Platform& platform) {
        fillScreen(platform);
        while (!shown) platform.backend().sleepSeconds(0.005);
        throw ProgramEnd{0};
      },
      options);
}

int frames(int argc, char** argv) {
  struct Phase {
    // Atomic because the run changes it without taking the mutex that guards the lists.
    std::atomic<int> kind{0};  // 0 settling, 1 one cell changing, 3 all changing, 2 still
    std::mutex mutex;
    std::vector<double> changedCpu, wholeCpu, unchangedCpu;
  } phase;
  WindowOptions options;
  options.onPresent = [&](const PresentReport& report) {
    std::lock_guard lock(phase.mutex);
    // Each phase keeps one sort of report. A frame still drawn just after the switch to 2 is
    // therefore dropped instead of raising the unchanged average.
    if (phase.kind == 1 && report.drawn) phase.changedCpu.push_back(report.cpuSeconds);
    if (phase.kind == 2 && !report.drawn) phase.unchangedCpu.push_back(report.cpuSeconds);
    if (phase.kind == 3 && report.drawn) phase.wholeCpu.push_back(report.cpuSeconds);
  };
  // Set by the run below and read once runInWindow has returned.
  double stillShare = 0;
  const int code = runInWindow(
      argc, argv,
      [&](Platform& platform) {
        Backend& backend = platform.backend();
        fillScreen(platform);
        // The frames of the start fall into kind 0 and enter no list.
        backend.sleepSeconds(1);
        phase.kind = 1;
        for (int i = 0; i < 150; ++i) {  // one change per frame for five seconds
          // The column wraps after 79 steps and the digit after 10, so the second round alters
          // each cell it reaches: column 1 gets "0" at i = 0 and "9" at i = 79.
          platform.setCursor(25, static_cast<float>(i % 79 + 1));
          platform.print(std::string(1, static_cast<char>('0' + i % 10)));
          backend.sleepSeconds(1.0 / 30);
        }
        phase.kind = 3;
        for (int i = 0; i < 60; ++i) {  // the whole screen new in every frame for two seconds
          platform.setColours(static_cast<float>(i % 15 + 1), static_cast<float>(i % 8));
          platform.clearScreen();
          fillScreen(platform);
          backend.sleepSeconds(1.0 / 30);
        }
        phase.kind = 2;
        const double cpuBefore = cpuSecondsOfProcess();
        const double wallBefore = monotonicSeconds();
        backend.sleepSeconds(10);
        // Processor time over elapsed time: 0.05 s used in 10 s gives 0.005, printed as 0.50 %.
        stillShare = (cpuSecondsOfProcess() - cpuBefore) / (monotonicSeconds() - wallBefore);
        phase.kind = 0;
        throw ProgramEnd{0};
      },
      options);
  // An empty list gives 0, where the division would give 0 / 0.
  const auto average = [](const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
  };
  std::lock_guard lock(phase.mutex);
  std::printf("changed frame (one cell): %.3f ms of processor time (average of %zu frames)\n",
              average(phase.changedCpu) * 1000, phase.changedCpu.size());
  std::printf("changed frame (all cells): %.3f ms of processor time (average of %zu frames)\n",
              average(phase.wholeCpu) * 1000, phase.wholeCpu.size());
  std::printf("unchanged frame: %.4f ms of processor time (average of %zu frames)\n",
              average(phase.unchangedCpu) * 1000, phase.unchangedCpu.size());
  std::printf("still screen: %.2f %% of one core for the whole program\n", stillShare * 100);
  std::printf("peak memory: %.1f MB\n", static_cast<double>(peakKilobytes()) / 1024);
  return code;
}

int latency(int argc, char** argv, int keys) {
  std::mutex mutex;
  // Guarded by the mutex together with shownVersion, as the run writes both and the present
  // callback reads them.
  double seenAt = 0;
  std::uint64_t shownVersion = 0;  // the version that shows the key; 0 when none waits
  std::vector<double> latencies;
  WindowOptions options;
  options.onPresent = [&](const PresentReport& report) {
    std::lock_guard lock(mutex);
    // A frame may skip versions, so a later one counts too: a key waiting for 41 is shown by 43.
    // The reset to 0 keeps the following frames from adding a second sample for the same key.
    if (shownVersion != 0 && report.drawn && report.version >= shownVersion) {
      latencies.push_back(monotonicSeconds() - seenAt);
      shownVersion = 0;
    }
  };
  std::printf("ready\n");
  // Into a pipe the line would otherwise stay in the buffer, and the program that types would not
  // learn that it can begin.
  std::fflush(stdout);
  const int code = runInWindow(
      argc, argv,
      [&](Platform& platform) {
        fillScreen(platform);
        // Only a received key advances the count; an empty poll sleeps and tries again.
        for (int seen = 0; seen < keys;) {
          platform.backend().deliverKeys(platform.keys());
          const KeyCode key = platform.keys().poll();
          if (key.empty()) {
            platform.backend().sleepSeconds(Platform::kIdlePollSeconds);
            continue;
          }
          // Taken before the print, so writing the cell is part of the latency.
          const double at = monotonicSeconds();
          platform.setCursor(25, static_cast<float>(seen % 79 + 1));
          platform.print(key.substr(0, 1));
          std::lock_guard lock(mutex);
          seenAt = at;
          // Set under the same lock as its time, so the callback cannot pair a new version with an
          // old time. A key that comes before the last one was shown replaces it, so there can be
          // fewer samples than keys.
          shownVersion = platform.screen().picture().version;
          ++seen;
        }
        // Leaves time for the last key's frame to be presented before the run ends.
        platform.backend().sleepSeconds(0.2);
        throw ProgramEnd{0};
      },
      options);
  std::lock_guard lock(mutex);
  // Sorting puts the longest latency at the back, where the report takes it from.
  std::sort(latencies.begin(), latencies.end());
  // Without a sample there is neither an average nor a last element to read.
  if (latencies.empty()) return 1;
  double sum = 0;
  for (double x : latencies) sum += x;
  std::printf("key to screen: %.1f ms on average, %.1f ms at most (%zu keys)\n",
              sum / static_cast<double>(latencies.size()) * 1000, latencies.back() * 1000,
              latencies.size());
  return code;
}

}  // namespace
}  // namespace xuhopsi

int main(int argc, char** argv) {
  using namespace xuhopsi;
  // "child-first-frame" is the mode that firstFrameParent starts. A mode that lacks its number
  // falls through to the usage text and code 2.
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "first-frame") return firstFrameParent(argv[0]);
  if (mode == "child-first-frame" && argc > 2)
    return firstFrameChild(argc, argv, std::stod(argv[2]));
  if (mode == "frames") return frames(argc, argv);
  if (mode == "latency" && argc > 2) return latency(argc, argv, std::stoi(argv[2]));
  std::fputs("usage: window_timing first-frame | frames | latency N\n", stderr);
  return 2;
}
