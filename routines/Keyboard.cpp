#include "Keyboard.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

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
  // A counter from 0 in steps of 1 while it is not above count; counted whole so that
  // a count beyond single precision's step of 1 cannot stall it.
  if (!(count >= 0)) return;
  const double drains = std::floor(static_cast<double>(count)) + 1;
  for (double i = 0; i < drains; ++i) CLEARBOARD(p);
}

void WaitTimer(Platform& p, float T) { p.delay(T / 1000.0f); }

}  // namespace xuhopsi
