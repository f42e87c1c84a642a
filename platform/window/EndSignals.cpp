/*
 * Turns SIGINT and SIGTERM into a flag to poll and a wake through the pointer last given to
 * catchEndSignals.
 */
#include "platform/window/EndSignals.h"

#include <atomic>
#include <csignal>

namespace xuhopsi {

namespace {

std::atomic<bool> signalled{false};
std::atomic<const WindowWake*> wakeOnSignal{nullptr};
// A handler may touch only lock-free atomics: a lock could be held by the very thread it
// interrupted.
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<const WindowWake*>::is_always_lock_free);

void onEndSignal(int) {
  signalled = true;
  if (const WindowWake* wake = wakeOnSignal.load()) wake->wake();
}

}  // namespace

void catchEndSignals(const WindowWake& wake) {
  // Set before the handlers are installed, so the first signal already finds it.
  wakeOnSignal = &wake;
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void stopWakingOnEndSignals() { wakeOnSignal = nullptr; }

bool endSignalled() { return signalled; }

}  // namespace xuhopsi
