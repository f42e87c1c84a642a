/*
 * Runs the program's side of the window: its waits, key looks, tones and error boxes. Waits and
 * key looks first offer a changed screen to the window thread and then pass a gate, which blocks
 * while the program is held and throws ProgramEnd once an end is requested. The window thread
 * works that gate by changing its state under one mutex and notifying one condition variable.
 * Error boxes mark their opening and closing under the same mutex, so an end request knows whether
 * a box is up.
 */
#include "platform/window/WindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/ProgramEnd.h"

namespace xuhopsi {

double WindowBackend::nowSeconds() {
  const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start_;
  return since.count();
}

void WindowBackend::sleepSeconds(double seconds) {
  offerScreen();
  passGate();
  // Only an end cuts this sleep short; a key wakes the wait, but its condition stays false. A hold
  // that began meanwhile takes effect at the second gate.
  if (seconds > 0) {
    std::unique_lock lock(gateMutex_);
    gateChanged_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [&] { return endRequested_.load(); });
  }
  passGate();
}

void WindowBackend::idle(double seconds) {
  offerScreen();
  passGate();
  // With calls of 0.002 s, two return at once and the third sleeps the 0.006 s owed. If that takes
  // 0.007 s, -0.001 s is left and the next piece comes later.
  idleOwed_ += seconds;
  if (idleOwed_ < kIdleSleepSeconds) return;
  const double before = nowSeconds();
  bool keyCame = false;
  {
    std::unique_lock lock(gateMutex_);
    // keyArrived counts under this mutex too, so no key can slip in between this reading and the
    // wait.
    const std::uint64_t keys = keysArrived_;
    keyCame = gateChanged_.wait_for(lock, std::chrono::duration<double>(idleOwed_),
                                    [&] { return endRequested_ || keysArrived_ != keys; });
  }
  // Time slept beyond what was owed (up to one piece) counts against the next piece, so
  // that a drain keeps its millisecond on the average; a key leaves nothing owed: there
  // is work now.
  idleOwed_ = keyCame ? 0 : std::max(idleOwed_ - (nowSeconds() - before), -kIdleSleepSeconds);
  passGate();
}

void WindowBackend::deliverKeys(KeyBuffer& keys) {
  (void)keys;
  offerScreen();
  passGate();
}

void WindowBackend::queueTone(double frequencyHz, double seconds) {
  tones_.queue(frequencyHz, seconds);
}

double WindowBackend::queuedSeconds() { return tones_.queuedSeconds(); }

namespace {

// The box's answer: the id of the button chosen, or -1 when there is no display.
int showBox(Uint32 flags, const std::string& title, const std::string& text,
            const SDL_MessageBoxButtonData* buttons, int buttonCount) {
  const SDL_MessageBoxData box{flags | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               nullptr,
                               title.c_str(),
                               text.c_str(),
                               buttonCount,
                               buttons,
                               nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) {
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
    return -1;
  }
  return chosen;
}

}  // namespace

bool WindowBackend::askContinue(const std::string& title, const std::string& text) {
  static constexpr SDL_MessageBoxButtonData kButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  showingBox(true);
  const int chosen = showBox(SDL_MESSAGEBOX_ERROR, title, text, kButtons, 2);
  showingBox(false);
  // The -1 of a box that could not be shown counts as No.
  return chosen == 1;
}

void WindowBackend::showCritical(const std::string& title, const std::string& text) {
  static constexpr SDL_MessageBoxButtonData kButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"},
  };
  showingBox(true);
  showBox(SDL_MESSAGEBOX_ERROR, title, text, kButtons, 1);
  showingBox(false);
}

void WindowBackend::hold() {
  std::lock_guard lock(gateMutex_);
  held_ = true;
}

void WindowBackend::release() {
  {
    std::lock_guard lock(gateMutex_);
    held_ = false;
  }
  gateChanged_.notify_all();
}

bool WindowBackend::held() const { return held_; }

void WindowBackend::keyArrived() {
  {
    std::lock_guard lock(gateMutex_);
    ++keysArrived_;
  }
  gateChanged_.notify_all();
}

void WindowBackend::requestEnd(const std::function<void()>& endDuringBox) {
  {
    std::lock_guard lock(gateMutex_);
    endRequested_ = true;
    // Runs with the mutex held: a box answered now blocks in showingBox until this returns, so the
    // program cannot run on meanwhile.
    if (boxOpen_) endDuringBox();
  }
  gateChanged_.notify_all();
}

void WindowBackend::passGate() {
  if (held_ || endRequested_) {  // the program's many short sleeps take no lock
    std::unique_lock lock(gateMutex_);
    // An end also lifts the wait, so a held program can still end.
    gateChanged_.wait(lock, [&] { return !held_ || endRequested_; });
  }
  if (endRequested_) throw ProgramEnd{0};
}

void WindowBackend::offerScreen() {
  if (!screen_) return;
  const std::uint64_t version = screen_->version();
  if (version == offered_.load(std::memory_order_relaxed)) return;
  // Stored before the wake, so that the woken window thread finds the new version.
  offered_ = version;
  wake_.wake();
}

void WindowBackend::showingBox(bool open) {
  if (open) offerScreen();  // what led to the error shows behind the box
  std::lock_guard lock(gateMutex_);
  // An end requested before the box opens prevents it from opening. On closing nothing is thrown
  // here; the next gate does that.
  if (open && endRequested_) throw ProgramEnd{0};
  boxOpen_ = open;
}

}  // namespace xuhopsi
