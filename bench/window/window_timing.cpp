// Timings of the real window, printed as figures (run it on Xvfb, see run_window_bench.sh):
//   window_timing first-frame   time from starting the program to its first presented frame
//   window_timing frames        processor time per presented frame with the screen changing,
//                               the whole program's share of a core on a still screen, and
//                               the peak memory
//   window_timing still game|editor S
//                               the game loop with the player standing still (the same cell
//                               printed in every pass), or the editor's key loop, for S
//                               seconds without a key: share of a core, frames drawn
//   window_timing title S       the title screen: the ticker's length, from the entry to
//                               the frame that shows the whole prompt, then the key loop's
//                               share of a core over S seconds
//   window_timing pause         the length of PAUSE, which paces the demo: with 25 (one pass
//                               of the demo, 100 times) and with 2500 (the demo's end)
//   window_timing latency game|editor N
//                               time from a key's arrival in the window to the frame that
//                               shows its effect, for N keys that another program types,
//                               alternately 6 and 4: a step of the player, or the editor's
//                               cursor one column right and back
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/BlankLevel.h"
#include "game/CellCodes.h"
#include "game/GameLoop.h"
#include "game/MainProgram.h"
#include "game/Sections.h"
#include "platform/ProgramEnd.h"
#include "platform/window/WindowMain.h"
#include "routines/Keyboard.h"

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

// The whole process's share of one core while `during` runs.
double coreShare(const std::function<void()>& during) {
  const double cpuBefore = cpuSecondsOfProcess();
  const double wallBefore = monotonicSeconds();
  during();
  return (cpuSecondsOfProcess() - cpuBefore) / (monotonicSeconds() - wallBefore);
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
    std::atomic<int> kind{0};  // 0 settling, 1 one cell changing, 3 all changing, 2 still
    std::mutex mutex;
    std::vector<double> changedCpu, wholeCpu;
    int stillFrames = 0;
  } phase;
  WindowOptions options;
  options.onPresent = [&](const PresentReport& report) {
    std::lock_guard lock(phase.mutex);
    if (phase.kind == 1 && report.drawn) phase.changedCpu.push_back(report.cpuSeconds);
    if (phase.kind == 2 && report.drawn) ++phase.stillFrames;
    if (phase.kind == 3 && report.drawn) phase.wholeCpu.push_back(report.cpuSeconds);
  };
  double stillShare = 0;
  const int code = runInWindow(
      argc, argv,
      [&](Platform& platform) {
        Backend& backend = platform.backend();
        fillScreen(platform);
        backend.sleepSeconds(1);
        phase.kind = 1;
        for (int i = 0; i < 150; ++i) {  // one change per frame for five seconds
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
        backend.sleepSeconds(0.2);
        phase.kind = 2;
        stillShare = coreShare([&] { backend.sleepSeconds(10); });
        phase.kind = 0;
        throw ProgramEnd{0};
      },
      options);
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
  std::printf("still screen: %.2f %% of one core for the whole program, %d frames in 10 s\n",
              stillShare * 100, phase.stillFrames);
  std::printf("peak memory: %.1f MB\n", static_cast<double>(peakKilobytes()) / 1024);
  return code;
}

// A floor on row 13 under the player at row 12, column 40, walls at both ends: the game
// loop's passes find nothing to do but draw the player and poll a key.
void standOnAFloor(Game& g) {
  Platform& p = g.p;
  p.setColours(7, 0);
  p.clearScreen();
  p.setCursor(13, 1);
  p.print(std::string(80, static_cast<char>(cell::kWall)));
  for (const float column : {1.0f, 80.0f}) {
    p.setCursor(12, column);
    p.print(std::string(1, static_cast<char>(cell::kWall)));
  }
  GameState& v = g.v;
  v.MY = 12;
  v.MX = 40;
  v.DEVICE = "KEYBOARD";
  v.RICHT = "R";
  v.LEBEN = 5;
  v.JUMPFALLDELAY = 40;
}

int standingStill(int argc, char** argv, bool editor, double seconds) {
  std::atomic<int> framesDrawn{0};
  std::atomic<bool> measuring{false};
  WindowOptions options;
  options.onPresent = [&](const PresentReport& report) {
    if (measuring && report.drawn) ++framesDrawn;
  };
  double share = 0;
  const int code = runInWindow(
      argc, argv,
      [&](Platform& platform) {
        Game g{platform, {}};
        Section section = Section::EditView;
        std::function<void()> cycle = [&] { section = runSection(g, section); };
        if (editor) {
          g.v.EDITARRAY.assign(26, std::string());
          buildBlankLevel(g.v);
        } else {
          standOnAFloor(g);
          cycle = [&] { gamePass(g); };
        }
        const double settled = monotonicSeconds() + 0.5;
        while (monotonicSeconds() < settled) cycle();
        measuring = true;
        share = coreShare([&] {
          const double end = monotonicSeconds() + seconds;
          while (monotonicSeconds() < end) cycle();
        });
        measuring = false;
        throw ProgramEnd{0};
      },
      options);
  std::printf("still %s: %.2f %% of one core, %d frames drawn in %.0f s\n",
              editor ? "editor" : "game", share * 100, framesDrawn.load(), seconds);
  return code;
}

int title(int argc, char** argv, double seconds) {
  const std::string prompt = "[M] START(Mono. Monitor)   [C] START(Color Monitor)   [ESC] ENDE";
  std::atomic<double> entered{0};
  std::atomic<double> promptShown{0};
  WindowOptions options;
  options.onPresent = [&](const PresentReport& report) {
    if (!report.drawn || promptShown != 0 || entered == 0) return;
    std::string row;
    for (int column = 7; column <= 71; ++column)
      row += static_cast<char>(report.picture->at(21, column).code);
    if (row == prompt + " ") promptShown = monotonicSeconds();
  };
  double share = 0;
  const int code = runInWindow(
      argc, argv,
      [&](Platform& platform) {
        // Another thread watches the key loop and then ends it with Esc.
        std::thread watcher([&] {
          while (promptShown == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
          share = coreShare(
              [&] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
          platform.keys().press(charKey(27));
        });
        Game g{platform, {}};
        entered = monotonicSeconds();
        runSection(g, Section::TitleScreen);
        watcher.join();
        throw ProgramEnd{0};
      },
      options);
  std::printf("ticker: %.3f s from the title screen's entry to the whole prompt on screen\n",
              promptShown - entered);
  std::printf("title key loop: %.2f %% of one core\n", share * 100);
  return code;
}

int pauseLength(int argc, char** argv) {
  double pass = 0, end = 0;
  const int code = runInWindow(argc, argv, [&](Platform& platform) {
    const double start = monotonicSeconds();
    for (int i = 0; i < 100; ++i) PAUSE(platform, 25);
    pass = (monotonicSeconds() - start) / 100;
    const double endStart = monotonicSeconds();
    PAUSE(platform, 2500);
    end = monotonicSeconds() - endStart;
    throw ProgramEnd{0};
  });
  std::printf("PAUSE 25 (a demo pass): %.1f ms; PAUSE 2500 (the demo's end): %.2f s\n", pass * 1000,
              end);
  return code;
}

// Keys 6 and 4 typed in turn: the k-th key's effect shows when `shows(picture, k)`.
int latency(int argc, char** argv, bool editor, int keys) {
  std::mutex mutex;
  int arrived = 0;  // keys that have arrived in the window
  int seen = 0;     // keys whose effect a frame has shown
  double arrivedAt = 0;
  std::vector<double> latencies;
  const auto shows = [editor](const ScreenPicture& picture, int k) {
    const int right = k % 2;  // an odd key (6) went right, an even one (4) back
    if (editor) return picture.at(1, 2 + right).code == 'X';
    return picture.at(12, 40 + right).code == cell::kPlayer;
  };
  WindowOptions options;
  options.onKey = [&](const KeyCode&) {
    std::lock_guard lock(mutex);
    ++arrived;
    arrivedAt = monotonicSeconds();
  };
  options.onPresent = [&](const PresentReport& report) {
    std::lock_guard lock(mutex);
    if (!report.drawn || seen == arrived || !shows(*report.picture, arrived)) return;
    if (arrived == seen + 1) latencies.push_back(monotonicSeconds() - arrivedAt);
    seen = arrived;  // keys that came too close together are not counted
  };
  std::printf("ready\n");
  std::fflush(stdout);
  const int code = runInWindow(
      argc, argv,
      [&](Platform& platform) {
        Game g{platform, {}};
        const auto allSeen = [&] {
          std::lock_guard lock(mutex);
          return seen >= keys;
        };
        if (editor) {
          g.v.EDITARRAY.assign(26, std::string());
          buildBlankLevel(g.v);
          for (Section s = Section::EditView; !allSeen();) s = runSection(g, s);
        } else {
          standOnAFloor(g);
          while (!allSeen()) gamePass(g);
        }
        throw ProgramEnd{0};
      },
      options);
  std::lock_guard lock(mutex);
  if (latencies.empty()) return 1;
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double fraction) {
    const auto i = static_cast<std::size_t>(fraction * static_cast<double>(latencies.size() - 1));
    return latencies[i] * 1000;
  };
  std::printf("key to screen (%s): median %.1f ms, p99 %.1f ms, at most %.1f ms (%zu keys)\n",
              editor ? "editor cursor" : "game step", at(0.5), at(0.99), latencies.back() * 1000,
              latencies.size());
  return code;
}

}  // namespace
}  // namespace xuhopsi

int main(int argc, char** argv) {
  using namespace xuhopsi;
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string what = argc > 2 ? argv[2] : "";
  if (mode == "first-frame") return firstFrameParent(argv[0]);
  if (mode == "child-first-frame" && argc > 2) return firstFrameChild(argc, argv, std::stod(what));
  if (mode == "frames") return frames(argc, argv);
  if (mode == "still" && argc > 3 && (what == "game" || what == "editor"))
    return standingStill(argc, argv, what == "editor", std::stod(argv[3]));
  if (mode == "title" && argc > 2) return title(argc, argv, std::stod(what));
  if (mode == "pause") return pauseLength(argc, argv);
  if (mode == "latency" && argc > 3 && (what == "game" || what == "editor"))
    return latency(argc, argv, what == "editor", std::stoi(argv[3]));
  std::fputs(
      "usage: window_timing first-frame | frames | still game|editor SECONDS | title SECONDS |\n"
      "       pause |\n"
      "       latency game|editor KEYS\n",
      stderr);
  return 2;
}
