/*
 * Opens an X connection of its own, selects key presses on the window there, and sums up the
 * waiting presses as Break, Pause or neither on every poll. Until the watch has opened the
 * connection, polls see no key and the descriptor is -1.
 */
#include "platform/window/PauseKeyWatcher.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace xuhopsi {

PauseKeyWatcher::~PauseKeyWatcher() {
  if (display_) XCloseDisplay(display_);
}

bool PauseKeyWatcher::watch(unsigned long window) {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return false;
  XSelectInput(display_, window, KeyPressMask);
  // Sends the selection now instead of leaving it in Xlib's output buffer.
  XFlush(display_);
  return true;
}

int PauseKeyWatcher::connection() const { return display_ ? ConnectionNumber(display_) : -1; }

PauseKeyWatcher::Event PauseKeyWatcher::poll() {
  if (!display_) return Event::NoKey;
  Event seen = Event::NoKey;
  // One call empties the queue, and Break outranks Pause: Pause, Ctrl+Pause, Pause gives BreakKey.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type != KeyPress) continue;
    const KeySym plain = XLookupKeysym(&event.xkey, 0);
    const bool control = (event.xkey.state & ControlMask) != 0;
    // The core key map lists Break beside Pause, so the Ctrl state decides.
    if (plain == XK_Break || (plain == XK_Pause && control)) {
      seen = Event::BreakKey;
    } else if (plain == XK_Pause && seen == Event::NoKey) {
      seen = Event::PauseKey;
    }
  }
  return seen;
}

}  // namespace xuhopsi
