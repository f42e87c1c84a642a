#pragma once

#include <string>

namespace xuhopsi {

class KeyBuffer;

// What differs between the real window and the headless test run: the clock, where
// key presses come from, the sound device and the error box. Everything else of the
// platform (screen model, print rules, key buffer, files) is shared and lives in Platform.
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

  // Called before every look into the key buffer: the headless backend delivers the
  // scripted key presses that are due by now. The window backend pushes presses from
  // its own thread and needs nothing here.
  virtual void deliverKeys(KeyBuffer& keys) { (void)keys; }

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
