#include "platform/window/WindowMain.h"

#include <GL/glew.h>
// GLEW goes first.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "platform/ProgramEnd.h"
#include "platform/window/GlScreenRenderer.h"
#include "platform/window/KeyTranslation.h"
#include "platform/window/PauseKeyWatcher.h"
#include "platform/window/WindowBackend.h"

namespace xuhopsi {

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kFramePeriodMilliseconds = 33;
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
  WindowBackend backend;
  std::unique_ptr<Platform> platform;
  GlScreenRenderer renderer;
  bool rendererStarted = false;
  PauseKeyWatcher pauseKeys;
  WindowOptions options;
  Clock::time_point start = Clock::now();

  CellTexels texels{};
  int width = kScreenWidth;
  int height = kScreenHeight;

  std::atomic<bool> programDone{false};
  int exitCode = 0;
};

WindowSession* session = nullptr;

// Closing the window, Alt+F4 and Ctrl+Break end the program where it stands.
[[noreturn]] void endAtOnce() {
  std::fflush(nullptr);
  std::_Exit(0);
}

BlinkPhase phaseNow() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - session->start).count();
  return {(ms / kTextBlinkMilliseconds) % 2 == 0, (ms / kCursorBlinkMilliseconds) % 2 == 0};
}

// Draws the screen when its picture or a blink that shows on it changed; shows it when
// drawn or when the window needs it (expose).
void present(bool windowNeedsIt) {
  const double cpuBefore = session->options.onPresent ? processCpuSeconds() : 0;
  const ScreenPicture picture = session->options.pictureSource
                                    ? session->options.pictureSource()
                                    : session->platform->screen().picture();
  const BlinkPhase phase = phaseNow();
  const bool changed = !session->renderer.upToDate(picture, phase);
  if (changed) {
    const bool anyBlink = cellTexelsOf(picture, session->texels);
    session->renderer.draw(session->texels, anyBlink, picture, phase);
  }
  if (changed || windowNeedsIt) {
    session->renderer.show(session->width, session->height);
    glutSwapBuffers();
  }
  if (session->options.onPresent) {
    const std::chrono::duration<double> at = Clock::now() - session->start;
    session->options.onPresent(
        {at.count(), processCpuSeconds() - cpuBefore, changed || windowNeedsIt, picture.version});
  }
}

void onKeyAction(const KeyAction& action) {
  if (action.kind == KeyAction::Kind::EndProgram) endAtOnce();
  if (session->backend.held()) {
    session->backend.release();  // the key that ends a hold goes nowhere
    return;
  }
  if (session->backend.boxOpen()) return;
  KeyBuffer& keys = session->platform->keys();
  if (action.kind == KeyAction::Kind::Code) keys.press(action.code);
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
// the window thread waits between frames while a fork is made.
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

void onTimer(int) {
  waitWhileForking();
  if (session->programDone) {
    session->renderer.stop();  // while the GL context still exists
    glutLeaveMainLoop();
    return;
  }
  switch (session->pauseKeys.poll()) {
    case PauseKeyWatcher::Event::BreakKey:
      endAtOnce();
    case PauseKeyWatcher::Event::PauseKey:
      if (!session->backend.boxOpen()) session->backend.hold();
      break;
    case PauseKeyWatcher::Event::NoKey:
      break;
  }
  present(false);
  glutTimerFunc(kFramePeriodMilliseconds, onTimer, 0);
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
  Platform& platform = *session->platform;
  backend.startSound();
  try {
    try {
      program(platform);
    } catch (const std::bad_alloc&) {
      platform.outOfMemory();
    }
  } catch (const ProgramEnd& end) {
    session->exitCode = end.exitCode;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "xuhopsi: %s\n", failure.what());
    session->exitCode = 1;
  }
  backend.stopSound();
  session->programDone = true;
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
  glutTimerFunc(kFramePeriodMilliseconds, onTimer, 0);

  static const bool forkHandlersSet =
      pthread_atfork(beforeFork, afterForkInParent, inForkedChild) == 0;
  (void)forkHandlersSet;
  forkQuiet.windowThread = std::this_thread::get_id();
  forkQuiet.loopRunning = true;
  std::thread programThread(runProgram, std::cref(program));
  glutMainLoop();
  forkQuiet.loopRunning = false;
  programThread.join();
  const int exitCode = session->exitCode;
  owned.reset();
  session = nullptr;
  return exitCode;
}

}  // namespace xuhopsi
