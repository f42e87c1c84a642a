#pragma once

#include <string>

namespace xuhopsi {

class KeyBuffer;

// What differs between the real window and the headless test run. Everything else of the
// platform (screen model, print rules, key buffer, files) is shared and lives in Platform.
//
// Backend checklist, with what each backend does for every item:
// - Clock and waits (nowSeconds, sleepSeconds, idle).
//     window:   the real clock; waits that an end, and in idle a key going down, cut short.
//     headless: a virtual clock that only the waits move on.
// - Keys in: key codes reach the key buffer.
//     window:   the window thread presses them as keys go down.
//     headless: deliverKeys hands over the scripted presses that are due.
// - Presentation: what the program prints shows without the program asking for it.
//     window:   the screen is offered at every key look and wait; the window thread draws
//               it when it is newer, and looks by itself at least every quarter second.
//     headless: none; a test reads the screen, at every key look through onKeyLook.
// - Blink: blinking text and the cursor of an entry blink.
//     window:   the window thread draws their phases.
//     headless: none; the cells keep their blink bit, the picture whether a cursor shows.
// - Pause hold: the Pause key holds the program until the next key press.
//     window:   the program waits at its next key look or wait while held.
//     headless: none.
// - Tones (queueTone, queuedSeconds): played one after the other without gaps.
//     window:   SDL's audio queue; without a sound device a silent one on the real clock.
//     headless: recorded on the virtual clock.
// - The error box (askContinue, showCritical): modal, Yes and No, or OK.
//     window:   an SDL message box; the window takes no keys while it is open. Without
//               a display its text goes to stderr and the answer is No.
//     headless: recorded with its moment, answered from a script (Yes unless told).
// - The end from outside the program.
//     window:   SIGINT and SIGTERM end it at its next key look or wait (ProgramEnd); the
//               window's close, Alt+F4 and Ctrl+Break end the process at once.
//     headless: a wait or key look at or past the stop time throws RunStopped.
class Backend {
 public:
  virtual ~Backend() = default;

  // Monotonic program clock in seconds (virtual in the headless backend).
  virtual double nowSeconds() = 0;
  // Gives up the processor for that long; the window stays live meanwhile.
  virtual void sleepSeconds(double seconds) = 0;
  // Gives up the processor while the program polls for a key and has nothing to do:
  // `seconds` on the average. The window backend gathers these into fewer, longer sleeps
  // that a key going down ends at once; the headless backend sleeps each.
  virtual void idle(double seconds) { sleepSeconds(seconds); }

  // Called before every look into the key buffer, a moment at which a pass or a drawing
  // is complete: the headless backend delivers the scripted key presses that are due by
  // now; the window backend, whose window thread puts the presses in, offers the screen
  // for presentation there and holds or ends the program.
  virtual void deliverKeys(KeyBuffer& keys) = 0;

  // Appends a square wave at half of full amplitude (silence for frequency 0) to the
  // sound queue, to play right after what is queued already.
  virtual void queueTone(double frequencyHz, double seconds) = 0;
  // Seconds of sound queued and not yet played.
  virtual double queuedSeconds() = 0;

  // The modal run-time error box with Yes (default) and No; true for Yes.
  virtual bool askContinue(const std::string& title, const std::string& text) = 0;
  // The out-of-memory box with OK only.
  virtual void showCritical(const std::string& title, const std::string& text) = 0;
};

}  // namespace xuhopsi
