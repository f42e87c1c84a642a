#include "platform/window/WindowMain.h"

#include <GL/glew.h>
// GLEW goes first.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "platform/TopLevel.h"
#include "platform/window/EndSignals.h"
#include "platform/window/FramePacing.h"
#include "platform/window/GlScreenRenderer.h"
#include "platform/window/KeyTranslation.h"
#include "platform/window/PauseKeyWatcher.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WindowWake.h"

namespace xuhopsi {

namespace {

using Clock = std::chrono::steady_clock;

// With a picture source (test probes) the window looks at it this often.
constexpr double kSourceLookSeconds = 1.0 / 30;
// The longest sleep of the window thread: it then looks at the screen even though the
// program has not offered it.
constexpr double kLongestSleepSeconds = 0.25;
// After an end signal the program has this long to end by itself.
constexpr double kEndGraceSeconds = 3;
// Blink half periods of the text mode: the cursor twice as fast as blinking text.
constexpr long long kTextBlinkMilliseconds = 457;
constexpr long long kCursorBlinkMilliseconds = 229;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Everything the window thread's callbacks reach; freeglut callbacks carry no pointer.
struct WindowSession {
  WindowWake wake;
  WindowBackend backend{wake};
  std::unique_ptr<Platform> platform;
  GlScreenRenderer renderer;
  PauseKeyWatcher pauseKeys;
  FramePacing pacing;
  WindowOptions options;
  Clock::time_point start = Clock::now();

  CellTexels texels{};
  int width = kScreenWidth;
  int height = kScreenHeight;
  double nextLookAt = 0;   // the next look at the screen that nobody asked for
  double endAskedAt = -1;  // when an end signal asked the program to end

  std::atomic<bool> programDone{false};
  int exitCode = 0;
};

WindowSession* session = nullptr;

// Closing the window, Alt+F4 and Ctrl+Break end the program where it stands.
[[noreturn]] void endAtOnce() {
  std::fflush(nullptr);
  std::_Exit(0);
}

double secondsNow() {
  const std::chrono::duration<double> since = Clock::now() - session->start;
  return since.count();
}

BlinkPhase phaseAt(double seconds) {
  const auto ms = static_cast<long long>(seconds * 1000);
  return {(ms / kTextBlinkMilliseconds) % 2 == 0, (ms / kCursorBlinkMilliseconds) % 2 == 0};
}

// Seconds from `seconds` to the next turn of a blink that shows on the drawn screen.
double untilBlinkTurns(double seconds) {
  const auto ms = static_cast<long long>(seconds * 1000);
  long long next = -1;
  const auto consider = [&](long long half) {
    const long long turn = (ms / half + 1) * half;
    if (next < 0 || turn < next) next = turn;
  };
  if (session->renderer.textBlinks()) consider(kTextBlinkMilliseconds);
  if (session->renderer.cursorShown()) consider(kCursorBlinkMilliseconds);
  return next < 0 ? kLongestSleepSeconds : static_cast<double>(next) / 1000 - seconds;
}

// Draws the screen when its picture or a blink that shows on it changed; shows it when
// drawn or when the window needs it (expose).
void present(bool windowNeedsIt) {
  const double now = secondsNow();
  const BlinkPhase phase = phaseAt(now);
  const bool fromSource = static_cast<bool>(session->options.pictureSource);
  // An unchanged screen costs a version look and nothing more.
  if (!windowNeedsIt && !fromSource &&
      session->renderer.upToDate(session->platform->screen().version(), phase))
    return;
  const double cpuBefore = session->options.onPresent ? processCpuSeconds() : 0;
  const ScreenPicture picture =
      fromSource ? session->options.pictureSource() : session->platform->screen().picture();
  const bool changed = !session->renderer.upToDate(picture.version, phase);
  if (changed) {
    const bool anyBlink = cellTexelsOf(picture, session->texels);
    session->renderer.draw(session->texels, anyBlink, picture, phase);
  }
  if (changed || windowNeedsIt) {
    session->renderer.show(session->width, session->height);
    glutSwapBuffers();
    session->pacing.shown(now);
  }
  if (session->options.onPresent) {
    const std::chrono::duration<double> at = Clock::now() - session->start;
    session->options.onPresent({at.count(), processCpuSeconds() - cpuBefore,
                                changed || windowNeedsIt, picture.version, &picture});
  }
}

// Presents a frame when one is due: the program has offered a newer picture, a blink that
// shows has turned, or a look is due. Gives the seconds the window thread may sleep.
double presentWhenDue() {
  const double now = secondsNow();
  GlScreenRenderer& renderer = session->renderer;
  const bool fromSource = static_cast<bool>(session->options.pictureSource);
  const bool lookDue = now >= session->nextLookAt;
  const bool offered = !fromSource && session->backend.offeredVersion() > renderer.drawnVersion();
  const bool blinkTurned =
      renderer.drawnBefore() && !renderer.upToDate(renderer.drawnVersion(), phaseAt(now));
  if (lookDue || offered || blinkTurned) {
    const double frameAt = session->pacing.nextFrameAt();
    if (now < frameAt) return frameAt - now;
    present(false);
    if (lookDue)
      session->nextLookAt = now + (fromSource ? kSourceLookSeconds : kLongestSleepSeconds);
  }
  return std::min(session->nextLookAt - now, untilBlinkTurns(now));
}

void onKeyAction(const KeyAction& action) {
  if (action.kind == KeyAction::Kind::EndProgram) endAtOnce();
  if (session->backend.held()) {
    session->backend.release();  // the key that ends a hold goes nowhere
    return;
  }
  if (session->backend.boxOpen()) return;
  KeyBuffer& keys = session->platform->keys();
  if (action.kind == KeyAction::Kind::Code) {
    keys.press(action.code);
    session->backend.keyArrived();
    if (session->options.onKey) session->options.onKey(action.code);
  }
  if (action.kind == KeyAction::Kind::WithoutCode) keys.pressWithoutCode();
}

KeyModifiers modifiersHeld() {
  const int held = glutGetModifiers();
  return {(held & GLUT_ACTIVE_SHIFT) != 0, (held & GLUT_ACTIVE_CTRL) != 0,
          (held & GLUT_ACTIVE_ALT) != 0};
}

void onCharacterKey(unsigned char character, int, int) {
  onKeyAction(characterKeyAction(character, modifiersHeld()));
}

void onSpecialKey(int key, int, int) { onKeyAction(specialKeyAction(key, modifiersHeld())); }

void onDisplay() { present(true); }

void onReshape(int width, int height) {
  session->width = width;
  session->height = height;
  glutPostRedisplay();
}

// freeglut also calls this when it takes the window down after the program has ended.
void onClose() {
  if (!session->programDone) endAtOnce();
}

// The error box forks a process that still runs library code (the allocator, the locale)
// before it shows itself. So that no lock of the window thread's is copied into it held,
// the window thread, woken for it, waits between frames while a fork is made.
struct ForkQuiet {
  std::mutex mutex;
  std::condition_variable changed;
  bool requested = false;
  bool waiting = false;
  std::atomic<bool> loopRunning{false};
  std::thread::id windowThread;
};
ForkQuiet forkQuiet;

void beforeFork() {
  if (!forkQuiet.loopRunning || std::this_thread::get_id() == forkQuiet.windowThread) return;
  std::unique_lock lock(forkQuiet.mutex);
  forkQuiet.requested = true;
  session->wake.wake();
  forkQuiet.changed.wait_for(lock, std::chrono::milliseconds(200),
                             [] { return forkQuiet.waiting; });
}

void afterForkInParent() {
  {
    std::lock_guard lock(forkQuiet.mutex);
    if (!forkQuiet.requested) return;
    forkQuiet.requested = false;
  }
  forkQuiet.changed.notify_all();
}

// The error box's own process must not stay on the screen when the window's close ends
// the program under it.
void inForkedChild() {
  if (session && session->backend.boxOpen()) prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void waitWhileForking() {
  std::unique_lock lock(forkQuiet.mutex);
  if (!forkQuiet.requested) return;
  forkQuiet.waiting = true;
  forkQuiet.changed.notify_all();
  forkQuiet.changed.wait(lock, [] { return !forkQuiet.requested; });
  forkQuiet.waiting = false;
}

void watchPauseKeys() {
  switch (session->pauseKeys.poll()) {
    case PauseKeyWatcher::Event::BreakKey:
      endAtOnce();
    case PauseKeyWatcher::Event::PauseKey:
      if (!session->backend.boxOpen()) session->backend.hold();
      break;
    case PauseKeyWatcher::Event::NoKey:
      break;
  }
}

// An end signal makes the program end at its next key look or wait, through its normal
// end; gives the seconds until the grace runs out, after which it ends at once.
double watchEndSignals() {
  if (!endSignalled()) return kLongestSleepSeconds;
  const double now = secondsNow();
  if (session->endAskedAt < 0) {
    session->endAskedAt = now;
    // With an error box open the program would end only when the user answers it; it
    // waits where the box returns while its files are closed here.
    session->backend.requestEnd([] {
      session->platform->files().closeAll();
      endAtOnce();
    });
  }
  const double left = session->endAskedAt + kEndGraceSeconds - now;
  if (left <= 0) endAtOnce();
  return left;
}

// Sleeps until an X event (freeglut's connection or the Pause key watcher's), a wake, or
// `seconds` have passed.
void sleepForEvents(int windowConnection, double seconds) {
  pollfd watched[3] = {{windowConnection, POLLIN, 0}, {session->wake.fd(), POLLIN, 0}, {}};
  nfds_t count = 2;
  if (const int pauseConnection = session->pauseKeys.connection(); pauseConnection >= 0)
    watched[count++] = {pauseConnection, POLLIN, 0};
  const double wait = std::max(seconds, 0.0);
  const auto whole = static_cast<time_t>(wait);
  const timespec timeout{whole, static_cast<long>((wait - static_cast<double>(whole)) * 1e9)};
  ppoll(watched, count, &timeout, nullptr);
  session->wake.drain();
}

// The window thread's loop in place of glutMainLoop, which can only sleep until its next
// timer: this one also wakes when the program offers a new picture.
void runWindowLoop() {
  Display* const display = glXGetCurrentDisplay();
  const int connection = ConnectionNumber(display);
  for (;;) {
    glutMainLoopEvent();
    waitWhileForking();
    if (session->programDone) {
      session->renderer.stop();  // while the GL context still exists
      return;
    }
    watchPauseKeys();
    const double sleep = std::min(presentWhenDue(), watchEndSignals());
    if (XPending(display) > 0) continue;  // read already, so the connection stays quiet
    sleepForEvents(connection, sleep);
  }
}

Platform::Settings settingsFor(int argc, char** argv) {
  Platform::Settings settings;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    settings.workingFolder = program.parent_path();
    settings.programFileName = program.filename().string();
    std::filesystem::current_path(settings.workingFolder, error);
  } else {
    settings.workingFolder = std::filesystem::current_path();
  }
  for (int i = 1; i < argc; ++i) {
    if (i > 1) settings.commandLine += ' ';
    settings.commandLine += argv[i];
  }
  return settings;
}

void runProgram(const std::function<void(Platform&)>& program) {
  WindowBackend& backend = session->backend;
  backend.startSound();
  // An end signal's end comes back here too, so that its files are closed.
  session->exitCode = runAtTopLevel(*session->platform, program);
  backend.stopSound();
  session->programDone = true;
  session->wake.wake();
}

}  // namespace

int runInWindow(int argc, char** argv, const std::function<void(Platform&)>& program) {
  return runInWindow(argc, argv, program, {});
}

int runInWindow(int argc, char** argv, const std::function<void(Platform&)>& program,
                const WindowOptions& options) {
  XInitThreads();  // the error box talks to X from the program thread
  // Held open until the window stands: a server resets when its last client leaves.
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argc > 0 ? argv[0] : "xuhopsi");
    return 1;
  }
  auto owned = std::make_unique<WindowSession>();
  session = owned.get();
  session->options = options;
  session->platform = std::make_unique<Platform>(session->backend, settingsFor(argc, argv));
  session->backend.showScreen(session->platform->screen());

  // Mesa's software renderer spreads even a few rows over all cores, which costs more
  // than it saves here; a user's own setting stays.
  setenv("LP_NUM_THREADS", "0", 0);
  // Without a session bus, SDL's audio start would have D-Bus launch one through the X
  // display, which can hang and leaves a daemon behind; the sound needs no session bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);

  // The program's own arguments are not freeglut's.
  int glutArgc = 1;
  char* glutArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  glutInit(&glutArgc, glutArgv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowSize(kScreenWidth, kScreenHeight);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutCreateWindow("Untitled");
  XCloseDisplay(display);

  const GLenum glew = glewInit();
  std::string problem;
  if (glew != GLEW_OK) {
    problem = "GLEW cannot start: " +
              std::string(reinterpret_cast<const char*>(glewGetErrorString(glew)));
  } else if (!session->renderer.start(problem)) {
    problem = "OpenGL cannot draw the screen: " + problem;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "xuhopsi: %s\n", problem.c_str());
    return 1;
  }
  session->pauseKeys.watch(glXGetCurrentDrawable());

  glutDisplayFunc(onDisplay);
  glutReshapeFunc(onReshape);
  glutKeyboardFunc(onCharacterKey);
  glutSpecialFunc(onSpecialKey);
  glutCloseFunc(onClose);
  catchEndSignals(session->wake);

  static const bool forkHandlersSet =
      pthread_atfork(beforeFork, afterForkInParent, inForkedChild) == 0;
  (void)forkHandlersSet;
  forkQuiet.windowThread = std::this_thread::get_id();
  forkQuiet.loopRunning = true;
  std::thread programThread(runProgram, std::cref(program));
  runWindowLoop();
  forkQuiet.loopRunning = false;
  programThread.join();
  glutExit();  // takes the window down
  stopWakingOnEndSignals();
  const int exitCode = session->exitCode;
  owned.reset();
  session = nullptr;
  return exitCode;
}

}  // namespace xuhopsi
