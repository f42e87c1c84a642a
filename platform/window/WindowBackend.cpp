/*
 * Supplies the program with real time, sound and message boxes, and lets another thread freeze it.
 * sleepSeconds and deliverKeys go through waitWhileHeld, so their caller blocks after hold() until
 * release() clears held_ and wakes it. A box blocks its caller too, with boxOpen_ set meanwhile
 * for the other thread to read.
 */
#include "platform/window/WindowBackend.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <thread>

namespace xuhopsi {

double WindowBackend::nowSeconds() {
  // Keeps counting during a hold.
  const std::chrono::duration<double> since = std::chrono::steady_clock::now() - start_;
  return since.count();
}

void WindowBackend::sleepSeconds(double seconds) {
  waitWhileHeld();
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  // Catches a hold that began during the sleep, which itself is not cut short.
  waitWhileHeld();
}

void WindowBackend::deliverKeys(KeyBuffer& keys) {
  (void)keys;
  waitWhileHeld();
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
    // With no box to show, the message still reaches stderr.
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
  boxOpen_ = true;
  const int chosen = showBox(SDL_MESSAGEBOX_ERROR, title, text, kButtons, 2);
  boxOpen_ = false;
  // Only Yes continues; No gives 0, and a failed box gives -1.
  return chosen == 1;
}

void WindowBackend::showCritical(const std::string& title, const std::string& text) {
  static constexpr SDL_MessageBoxButtonData kButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"},
  };
  boxOpen_ = true;
  showBox(SDL_MESSAGEBOX_ERROR, title, text, kButtons, 1);
  boxOpen_ = false;
}

void WindowBackend::hold() {
  std::lock_guard lock(holdMutex_);
  held_ = true;
}

void WindowBackend::release() {
  {
    std::lock_guard lock(holdMutex_);
    // Changed under the mutex, so a waiter cannot miss the wake-up between testing held_ and going
    // to sleep.
    held_ = false;
  }
  holdChanged_.notify_all();
}

bool WindowBackend::held() const { return held_; }

void WindowBackend::waitWhileHeld() {
  if (!held_) return;  // the program's many short sleeps take no lock
  std::unique_lock lock(holdMutex_);
  // The condition is tested again under the lock, which covers a release since the check above and
  // spurious wake-ups.
  holdChanged_.wait(lock, [&] { return !held_; });
}

}  // namespace xuhopsi
