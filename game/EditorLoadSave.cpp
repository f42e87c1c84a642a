#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "BlankLevel.h"
#include "CellCodes.h"
#include "LevelFileName.h"
#include "LevelFormats.h"
#include "Sections.h"
#include "platform/NumberText.h"
#include "platform/TextOps.h"
#include "platform/WholeNumber.h"

namespace xuhopsi {

namespace {

constexpr char kWall = static_cast<char>(cell::kWall);
constexpr const char* kDirectory = "hups.vzs";

bool outsideLevelRange(float n) { return n < 1 || n > 200; }

// A refusal shows its message on row 1, waits, throws the key that ended the wait
// away and covers the message (and the prompt, as far as it reaches) with wall.
void refuse(Platform& p, const char* message, float seconds, std::string& thrownAway,
            int wallCells) {
  p.beep();
  p.setCursor(1, 1);
  p.print(message);
  p.timedKeyWait(seconds);
  thrownAway = p.keyPoll();
  p.setCursor(1, 1);
  p.print(repeated(wallCells, kWall));
}

void refuseNumber(Game& g, const char* message) { refuse(g.p, message, 1, g.v.ERY, 50); }

// The directory line as the save's read will find it, read without reporting: a
// missing or unreadable directory leaves the line of the last read.
std::string directoryLineAsSaveReadsIt(Game& g) {
  std::string line = g.v.VERZCHN;
  g.p.peekTextItem(kDirectory, line);
  return line;
}

// Counts the directory line cannot hold: none, more than a byte gives, the line ends,
// and the bytes that its read takes as a field separator or end of file, or strips or
// takes as a quote at the ends of the line.
bool countRefused(float count, std::int64_t position, const std::string& line) {
  if (count == 0 || count == 10 || count == 13 || count > 254) return true;
  if (count == 44 || count == 26) return true;
  const auto length = static_cast<std::int64_t>(line.size());
  if (position > length) return false;  // not stored, the line stays as it is
  const bool blankOrTab = count == 32 || count == 9;
  if (position == 1 && (blankOrTab || count == 34)) return true;
  return position == length && blankOrTab;
}

// The saved level's counts into the directory line, which is read and written back.
void storeCounts(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  p.openFile(kDirectory, FileMode::Input, 1);
  p.readTextItem(1, v.VERZCHN);
  p.closeFile(1);
  v.POS1 = 2 * v.levelNumber - 1;
  v.POS2 = 2 * v.levelNumber;
  overwrite(v.VERZCHN, wholeNumber(v.POS1), p.characterOf(v.HERZEN));
  overwrite(v.VERZCHN, wholeNumber(v.POS2), p.characterOf(v.RAUTEN));
  p.openFile(kDirectory, FileMode::Output, 1);
  p.writeLine(1, v.VERZCHN);
  p.closeFile(1);
}

}  // namespace

Section editorLoad(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  p.setCursor(1, 1);
  p.inputText("Welchen Level laden ", v.LSG);
  v.levelNumber = numberParse(withoutLeadingBlanks(v.LSG));
  if (outsideLevelRange(v.levelNumber)) {
    refuseNumber(g, " Unzul\x84ssige Zahl       ");
    return Section::CursorRedraw;
  }
  readScreenText(p, levelFileName(v.LSG), v.ID);
  v.LOP = 1;
  for (v.TF = 1; v.TF <= 24; ++v.TF) {
    v.EDITARRAY[static_cast<std::size_t>(v.TF)] = middle(v.ID, wholeNumber(v.LOP), 80);
    v.LOP = v.LOP + 80;
  }
  p.setCursor(25, 1);
  p.print(" Level:");
  p.print(v.LSG, true);
  p.openFile(kDirectory, FileMode::Input, 1);
  p.readTextItem(1, v.VRZCHN);
  v.POS1 = 2 * v.levelNumber - 1;
  v.POS2 = 2 * v.levelNumber;
  v.HERZEN = directoryCount(p, v.VRZCHN, v.POS1);
  v.RAUTEN = directoryCount(p, v.VRZCHN, v.POS2);
  p.closeAllFiles();
  if (search(v.EDITARRAY[1], std::string(1, kWall)) == 0) buildBlankLevel(v);
  return Section::EditView;
}

Section editorSave(Game& g) {
  Platform& p = g.p;
  GameState& v = g.v;
  p.closeAllFiles();
  p.setCursor(1, 1);
  p.inputText("Diesen Level speichen unter Nummer ", v.LSG);
  v.levelNumber = numberParse(v.LSG);
  // A number that is not whole would put the counts on other levels' bytes.
  if (outsideLevelRange(v.levelNumber) || v.levelNumber != std::floor(v.levelNumber)) {
    refuseNumber(g, " Unzul\x84ssige Nummer       ");
    return Section::CursorRedraw;
  }
  const std::int64_t heartPosition = wholeNumber(2 * v.levelNumber - 1);
  const std::string line = directoryLineAsSaveReadsIt(g);
  if (countRefused(v.HERZEN, heartPosition, line)) {
    refuse(p, "Unzul\x84ssige Anzahl von Herzen           ", 3, v.PO, 80);
    return Section::CursorRedraw;
  }
  if (countRefused(v.RAUTEN, heartPosition + 1, line)) {
    refuse(p, "Unzul\x84ssige Anzahl von Rauten           ", 3, v.PO, 80);
    return Section::CursorRedraw;
  }
  v.SP.clear();
  for (v.POP = 1; v.POP <= 24; ++v.POP) v.SP += v.EDITARRAY[static_cast<std::size_t>(v.POP)];
  const bool opened = p.openFile(levelFileName(v.LSG), FileMode::Binary, 1);
  const bool wrote = p.writeBytes(1, 1, v.SP);
  const bool closed = p.closeAllFiles();
  // The counts belong to the level file: where it keeps its old bytes, they stay too.
  if (opened && wrote && closed) storeCounts(g);
  p.setCursor(1, 1);
  p.print(repeated(68, kWall));
  return Section::CursorRedraw;
}

}  // namespace xuhopsi
