/*
 * Turns tones into 16-bit square-wave samples and appends them to SDL's audio queue, whose fill
 * also tells how many seconds are left to play. The wave position and a fraction of a sample carry
 * over from tone to tone, so that joined tones stay continuous and in time. While no device is
 * open, the same calls move an end time on the steady clock instead.
 */
#include "platform/window/TonePlayer.h"

#include <algorithm>
#include <cmath>

namespace xuhopsi {

TonePlayer::~TonePlayer() { close(); }

bool TonePlayer::open() {
  // SIGINT and SIGTERM are the window's to handle; SDL would only queue a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  // SDL converts to what the device takes, so the queue holds exactly this format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) return false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// The subsystem has its own flag because open can fail after starting it. Both fields are reset,
// so the destructor adds nothing after an explicit close.
void TonePlayer::close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
}

void TonePlayer::queue(double frequencyHz, double seconds) {
  if (seconds <= 0) return;
  if (device_ == 0) {
    const auto now = Clock::now();
    silentQueueEnd_ = std::max(silentQueueEnd_, now) + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(seconds));
    return;
  }
  if (SDL_GetQueuedAudioSize(device_) == 0) {
    // After a gap a new wave starts at its beginning.
    phase_ = 0;
    sampleCarry_ = 0;
  }
  // Tones of 0.0001 s are 4.41 samples each: the first queues 4 and carries 0.41, the second makes
  // 4.82 and queues 4, the third makes 5.23 and queues 5.
  const double exact = seconds * kSampleRate + sampleCarry_;
  const auto count = static_cast<std::size_t>(std::floor(exact));
  sampleCarry_ = exact - static_cast<double>(count);
  samples_.assign(count, 0);
  const bool audible = frequencyHz > 0 && frequencyHz < 20000;
  // Below 20000 Hz the step stays under 0.46, so a single subtraction is enough to wrap the phase.
  const double step = audible ? frequencyHz / kSampleRate : 0;
  for (std::size_t i = 0; i < count && audible; ++i) {
    samples_[i] = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
  }
  if (!audible) phase_ = 0;
  if (count > 0)
    SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(count * sizeof(std::int16_t)));
}

double TonePlayer::queuedSeconds() {
  if (device_ == 0) {
    const std::chrono::duration<double> left = silentQueueEnd_ - Clock::now();
    return std::max(0.0, left.count());
  }
  return static_cast<double>(SDL_GetQueuedAudioSize(device_)) /
         (sizeof(std::int16_t) * kSampleRate);
}

}  // namespace xuhopsi
