/*
 * Draws text-mode shapes through the Platform it is given: a centred line, a double-line frame and
 * a 24-row picture. The functions keep no state of their own, so what stays in a cell drawn twice
 * depends on the print order.
 */
#include "Drawing.h"

#include <cstdint>

#include "LoopPasses.h"
#include "platform/RuntimeError.h"
#include "platform/TextOps.h"

namespace xuhopsi {

namespace {

constexpr char kDoubleHorizontal = '\xCD';  // ═
constexpr char kDoubleVertical = '\xBA';    // ║
constexpr char kTopLeft = '\xC9';           // ╔
constexpr char kTopRight = '\xBB';          // ╗
constexpr char kBottomLeft = '\xC8';        // ╚
constexpr char kBottomRight = '\xBC';       // ╝

constexpr int kScreenTextRows = 24;
constexpr int kScreenTextColumns = 80;

}  // namespace

void Zenttext(Platform& p, float Z, const std::string& T) {
  const float column = (80.0f - static_cast<float>(T.size())) / 2.0f;
  p.setCursor(Z, column);
  p.print(T);
}

void MACHFENSTER(Platform& p, float Y, float X, float W, float H) {
  // W = 10 gives 8 inner columns; a width below 3 gives none.
  const auto inner = static_cast<std::int64_t>(loopPasses(1.0f, W - 2.0f));
  const std::string line = repeated(inner, kDoubleHorizontal);
  const std::string gap = repeated(inner, ' ');

  p.setCursor(Y, X);
  p.print(std::string(1, kTopLeft));
  p.print(line);
  p.print(std::string(1, kTopRight));

  const float firstSide = Y + 1.0f;
  // Y = 3 and H = 5 give 4 passes, rows 4 to 7. The last one lands on the bottom row, so the
  // bottom line must be printed after the sides to cover it.
  const auto sides = static_cast<std::int64_t>(loopPasses(firstSide, Y + H - 1.0f));
  for (std::int64_t k = 0; k < sides; ++k) {
    p.setCursor(firstSide + static_cast<float>(k), X);
    p.print(std::string(1, kDoubleVertical));
    p.print(gap);
    p.print(std::string(1, kDoubleVertical));
  }

  p.setCursor(Y + H - 1.0f, X);
  p.print(std::string(1, kBottomLeft));
  p.print(line);
  p.print(std::string(1, kBottomRight));
}

void FARBBILD(Platform& p, const std::string& S, const std::vector<float>& F) {
  std::int64_t P = 1;
  for (int R = 1; R <= kScreenTextRows; ++R) {
    if (static_cast<std::size_t>(R) < F.size()) {
      p.setColours(F[static_cast<std::size_t>(R)], 0);
    } else {
      p.runtimeError(kSubscriptOutOfRange);
    }
    p.setCursor(static_cast<float>(R), 1);
    p.print(middle(S, P, kScreenTextColumns));
    // Row R starts at position 80 * (R - 1) + 1, so row 24 starts at 1841.
    P += kScreenTextColumns;
  }
}

}  // namespace xuhopsi
