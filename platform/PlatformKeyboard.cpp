#include "Platform.h"
#include "RuntimeError.h"

namespace xuhopsi {

namespace {
constexpr double kKeyWaitLookSeconds = 0.01;
}  // namespace

KeyCode Platform::keyPoll() {
  backend_.deliverKeys(keys_);
  KeyCode code = keys_.poll();
  const TextScreen::DrawMark mark = screen_.drawMark();
  const bool drawing = mark != drawMarkAtLastPoll_;
  drawMarkAtLastPoll_ = mark;
  if (code.empty() && !drawing) backend_.idle(kIdlePollSeconds);
  return code;
}

int Platform::keyWait() {
  for (;;) {
    backend_.deliverKeys(keys_);
    const KeyCode code = keys_.poll();
    // The cast keeps bytes above 127 positive where char is signed.
    if (!code.empty()) return static_cast<unsigned char>(code.front());
    backend_.sleepSeconds(kKeyWaitLookSeconds);
  }
}

void Platform::timedKeyWait(float seconds, Where where) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds >= 0)) {
    runtimeError(kIllegalFunctionCall, where);
    return;
  }
  // Keys due before the call do not end the wait.
  backend_.deliverKeys(keys_);
  // Comparing press counts instead of polling leaves the key in the buffer for the next read.
  const std::uint64_t seen = keys_.pressCount();
  const double end = backend_.nowSeconds() + static_cast<double>(seconds);
  for (double left = end - backend_.nowSeconds(); left > 0; left = end - backend_.nowSeconds()) {
    // The last sleep is cut to the time left, so the wait is not stretched by a full poll step.
    backend_.sleepSeconds(left < kIdlePollSeconds ? left : kIdlePollSeconds);
    backend_.deliverKeys(keys_);
    if (keys_.pressCount() != seen) return;
  }
}

void Platform::setFunctionKeyText(int key, std::string_view text, Where where) {
  if (key < 1 || key > 10 || text.size() > KeyBuffer::kMaxFunctionKeyText) {
    runtimeError(kIllegalFunctionCall, where);
    return;
  }
  keys_.setFunctionKeyText(key, std::string(text));
}

}  // namespace xuhopsi
