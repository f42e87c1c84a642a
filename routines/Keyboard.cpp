/*
 * Turns key polls into key texts, empties the keyboard and makes delays, all through the Platform
 * it is given; the pause is made of repeated keyboard drains, not of measured time.
 */
#include "Keyboard.h"

#include <array>
#include <cstdint>
#include <utility>

#include "LoopPasses.h"

namespace xuhopsi {

namespace {

// The cursor block read as the numeric keypad's digit layout.
constexpr std::array<std::pair<std::uint8_t, char>, 10> kKeypadMapping{{
    {scan::kHome, '7'},
    {scan::kUp, '8'},
    {scan::kPgUp, '9'},
    {scan::kLeft, '4'},
    {scan::kRight, '6'},
    {scan::kEnd, '1'},
    {scan::kDown, '2'},
    {scan::kPgDn, '3'},
    {scan::kIns, '0'},
    {scan::kDel, '.'},
}};

}  // namespace

void GETKEY(Platform& p, std::string& X) {
  X.clear();
  const KeyCode K = p.keyPoll();
  // A two-byte key code has its scan code in the second byte. One that is missing from the table
  // leaves X empty, as cleared above.
  if (K.size() == 2) {
    const auto scanCode = static_cast<std::uint8_t>(K[1]);
    for (const auto& [code, keypadCharacter] : kKeypadMapping) {
      if (code == scanCode) X = std::string(1, keypadCharacter);
    }
    return;
  }
  X = K;
}

void CLEARBOARD(Platform& p) {
  while (!p.keyPoll().empty()) {
  }
}

void PAUSE(Platform& p, float count) {
  const double drains = loopPasses(0, count);
  for (double i = 0; i < drains; ++i) CLEARBOARD(p);
}

void WaitTimer(Platform& p, float T) { p.delay(T / 1000.0f); }

}  // namespace xuhopsi
