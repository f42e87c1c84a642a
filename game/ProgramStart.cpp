/*
 * Sets up the tables and picks the way on: the editor for a matching command line word, otherwise
 * the title screen. The grid and the row colours are filled before that choice, so both ways have
 * them. The progress file and LEVELBOX are handled on the way to the title alone.
 */
#include <cstdint>
#include <new>
#include <string>

#include "BlankLevel.h"
#include "Sections.h"
#include "platform/NumberText.h"
#include "platform/TextOps.h"
#include "platform/WholeNumber.h"
#include "routines/DigitCode.h"

namespace xuhopsi {

namespace {

// A number of this many digits cannot even be held exactly in a single-precision number.
constexpr std::size_t kLevelBoxDigitLimit = 17;

// Leading zeros do not count: "00042" gives 2, and a text of zeros or an empty one gives 0.
std::size_t significantDigits(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 0 : digits.size() - first;
}

void dimensionLevelBox(Game& g) {
  GameState& v = g.v;
  if (significantDigits(v.progressText) >= kLevelBoxDigitLimit) g.p.outOfMemory();
  // Rows start at 0, so a highest level of 200 takes 201 rows.
  const std::int64_t rows = wholeNumber(v.HOECHSTLEVEL) + 1;
  using Row = std::vector<std::string>;
  constexpr double kRowBytes = sizeof(Row) + 25 * sizeof(std::string);
  // The size is worked out in floating point, where a huge row count cannot overflow the product.
  if (rows < 1 || !g.p.tableFits(static_cast<double>(rows) * kRowBytes)) g.p.outOfMemory();
  try {
    v.LEVELBOX.assign(static_cast<std::size_t>(rows), Row(25));
  } catch (const std::bad_alloc&) {
    v.LEVELBOX.clear();
    g.p.outOfMemory();
  }
}

}  // namespace

Section programStart(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  v.JUMPFALLDELAY = 40;
  v.EDITARRAY.assign(26, std::string());
  buildBlankLevel(v);
  v.FARBEN.assign(26, 0.0f);

  const std::string word = upperCase(p.commandLine());
  if (word == "EDIT" || word == "EDITOR") return Section::EditorHelpScreen;

  p.openFile("HUPSNR.TRF", FileMode::Input, 9);
  p.readTextItem(9, v.progressText);
  p.closeFile(9);
  v.progressText = CMTGF(v.progressText);
  v.HOECHSTLEVEL = numberParse(v.progressText);
  dimensionLevelBox(g);
  return Section::TitleScreen;
}

}  // namespace xuhopsi
