#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace xuhopsi {

// The tone queue on SDL's audio queue: one mono device fed square waves. Without a
// sound device it keeps a silent queue on the real clock, so the program's timing stays.
// Used from one thread only.
class TonePlayer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr std::int16_t kAmplitude = 16384;  // half of full scale

  TonePlayer() = default;
  ~TonePlayer();
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;

  // Starts SDL's audio subsystem alone and opens the device; false when it runs silent.
  bool open();
  void close();

  // Appends a square wave (silence for frequency 0) right after what is queued.
  void queue(double frequencyHz, double seconds);
  double queuedSeconds();

 private:
  using Clock = std::chrono::steady_clock;

  SDL_AudioDeviceID device_ = 0;
  bool subsystemStarted_ = false;
  // Where the next sample falls in the wave (0..1), and the part of a sample that the
  // tones queued so far fell short of, so that durations do not drift.
  double phase_ = 0;
  double sampleCarry_ = 0;
  std::vector<std::int16_t> samples_;
  Clock::time_point silentQueueEnd_{};
};

}  // namespace xuhopsi
