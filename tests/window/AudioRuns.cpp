// Reads what SDL's disk audio driver wrote (signed 16-bit mono at 44100 Hz) and prints
// every stretch of sound between silences:
//   run START_SECONDS LENGTH_SECONDS HZ_FIRST_HALF HZ_SECOND_HALF LEVELS
// where the frequencies come from the count of rising edges and LEVELS says "square"
// when every sample of the run is plus or minus half of full scale.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr double kRate = 44100;
constexpr int kHalfScale = 16384;

double frequency(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int rising = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] > 0) ++rising;
  return to > from ? rising * kRate / static_cast<double>(to - from) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: audio_runs FILE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  std::size_t i = 0;
  while (i < samples.size()) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool square = true;
    while (i < samples.size() && samples[i] != 0) {
      if (samples[i] != kHalfScale && samples[i] != -kHalfScale) square = false;
      ++i;
    }
    const std::size_t middle = start + (i - start) / 2;
    std::printf("run %.4f %.4f %.1f %.1f %s\n", static_cast<double>(start) / kRate,
                static_cast<double>(i - start) / kRate, frequency(samples, start, middle),
                frequency(samples, middle, i), square ? "square" : "other");
  }
  return 0;
}
