#include <cmath>

#include "Platform.h"
#include "RuntimeError.h"

namespace xuhopsi {

namespace {
constexpr double kClockTicksPerSecond = 18.2;
constexpr double kSilentFrom = 20000;  // and up: too high to hear, queued as silence
// Tones return at once while no more than this is queued; beyond it they wait until
// about a quarter second is left, so a long series is paced by the queue.
constexpr double kQueueAllowance = 0.263;
constexpr double kLargestDelay = 2147483.647;
}  // namespace

void Platform::tone(float frequency, float clockTicks, Where where) {
  const bool frequencyValid = frequency == 0 || (frequency >= 20 && frequency <= 32767);
  if (!frequencyValid || !(clockTicks >= 0 && clockTicks <= 65535)) {
    runtimeError(kIllegalFunctionCall, where);
    return;
  }
  if (clockTicks == 0) return;
  const double hz = frequency >= kSilentFrom ? 0.0 : static_cast<double>(frequency);
  backend_.queueTone(hz, static_cast<double>(clockTicks) / kClockTicksPerSecond);
  const double queued = backend_.queuedSeconds();
  if (queued > kQueueAllowance) backend_.sleepSeconds(queued * 0.95 - 0.25);
}

void Platform::beep() {
  backend_.queueTone(900, 0.5);
  for (double queued = backend_.queuedSeconds(); queued > 0.0005; queued = backend_.queuedSeconds())
    backend_.sleepSeconds(queued);
}

void Platform::delay(float seconds, Where where) {
  if (!(seconds >= 0 && static_cast<double>(seconds) <= kLargestDelay)) {
    runtimeError(kIllegalFunctionCall, where);
    return;
  }
  backend_.sleepSeconds(std::round(static_cast<double>(seconds) * 1000) / 1000);
}

}  // namespace xuhopsi
