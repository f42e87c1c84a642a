/*
 * Checks the editor's load and save sections against files in the test's folder: the level files
 * and the directory hups.vzs, whose first line keeps two count bytes per level. A test writes
 * files, types an entry ahead, runs one section on the virtual clock, then looks at the grid, the
 * counts, the screen, the error numbers and the files. Level n owns bytes 2n - 1 (hearts) and 2n
 * (diamonds) of that line. The game keeps the line from one read to the next, so the order of
 * loads and saves within a test matters.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "support/Unprivileged.h"

namespace xuhopsi {
namespace {

const std::string kWall(1, '\xb2');

class EditorFiles : public EditorFixture {
 protected:
  // The edit view drawn from the help screen.
  void SetUp() override {
    // The key has to be queued before the sections run, because the help screen waits for one and
    // the virtual clock would otherwise run to its stop time.
    press({charKey(kEnter)});
    ASSERT_EQ(runToKeyLoop(Section::EditorHelpScreen), Section::EditorKeyLoop);
  }
  // The hook captures this fixture and writes to its message, which is destroyed before the
  // backend in the base class, so it is taken off first.
  void TearDown() override { backend.onKeyLook = nullptr; }

  // A directory line of 2 x levels bytes: level n's counts are n + 20 and n + 40 where
  // that gives a byte the line can hold.
  static std::string directoryLine(int levels) {
    // The bytes run from 50 (level 200) to 251 (level 199), which keeps them clear of the comma,
    // the quote, blanks and line ends that would change how the line is read. Level 12 gets 62 and
    // 64.
    std::string line;
    for (int n = 1; n <= levels; ++n) {
      line += static_cast<char>(n % 200 + 50);
      line += static_cast<char>(n % 200 + 52);
    }
    return line;
  }
  static float heartsOf(int n) { return static_cast<float>(n % 200 + 50); }
  static float diamondsOf(int n) { return static_cast<float>(n % 200 + 52); }

  // Row 1 as it shows the first refusal message, if any.
  void watchForMessage() {
    // The refusal is gone from row 1 by the time the section returns, so it has to be caught while
    // the program looks for a key. The first one found is kept; a test with several refusals must
    // clear message in between.
    backend.onKeyLook = [this] {
      const std::string row = screenRow(1);
      if (message.empty() && row.find("Unzul") != std::string::npos) message = row;
    };
  }

  // Queues the whole entry with its Enter, then runs the load section alone. What comes back is
  // the section due next, which has not run yet, so the screen is still as the load left it.
  Section load(std::string_view entry) {
    type(std::string(entry) + "\r");
    return runSection(g, Section::EditorLoad);
  }
  Section save(std::string_view entry) {
    type(std::string(entry) + "\r");
    return runSection(g, Section::EditorSave);
  }
  // Rows 1 to 24 make the 24 x 80 = 1920 bytes of a level file; elements 0 and 25 of the grid are
  // not part of it.
  std::string joinedGrid() const {
    std::string bytes;
    for (int r = 1; r <= 24; ++r) bytes += g.v.EDITARRAY[r];
    return bytes;
  }
  // Counts the refusal tones since the fixture was set up, so a test with earlier refusals has to
  // compare with the number before.
  std::size_t beeps() const {
    std::size_t n = 0;
    for (const auto& tone : backend.tones) n += tone.frequency == 900 && tone.seconds == 0.5;
    return n;
  }

  std::string message;
};

// A level file's bytes: row r filled with `rows[r - 1]`.
std::string levelBytes(const std::string& rowChars) {
  std::string bytes;
  for (char c : rowChars) bytes += std::string(80, c);
  return bytes;
}

TEST_F(EditorFiles, LoadTakesTheGridFromTheFileAndTheCountsFromTheDirectory) {
  write("hups.vzs", directoryLine(200) + "\r\n");
  std::string level = levelBytes("\xb2" + std::string(22, 'a') + "\xb2");
  // Index 80 x 5 + 7 is row 6, column 8, the cell looked up on the screen below.
  level[80 * 5 + 7] = '\x03';
  write("HUPS12.LEV", level);  // names match whatever their case

  EXPECT_EQ(load("12"), Section::EditView);
  EXPECT_EQ(joinedGrid(), level);
  EXPECT_EQ(g.v.HERZEN, heartsOf(12));
  EXPECT_EQ(g.v.RAUTEN, diamondsOf(12));
  // The level line scrolled the rows above it up; row 25 stays.
  EXPECT_EQ(screenRow(25).substr(0, 10), " Level:12 ");
  // The bottom wall of row 24 now stands one row higher.
  EXPECT_EQ(screenRow(23), std::string(80, '\xb2'));
  EXPECT_TRUE(backend.errorBoxes.empty());

  // The load has changed just the grid; running on to the key loop draws it.
  runToKeyLoop(Section::EditView);
  EXPECT_EQ(screenRow(6).substr(7, 1), "\x03");
  EXPECT_EQ(screenRow(24), std::string(80, '\xb2'));
  EXPECT_EQ(g.v.EDY, 2);
  EXPECT_EQ(cell(1, 2).code, 'X');
}

TEST_F(EditorFiles, LoadOfAMissingLevelCreatesItEmptyAndShowsTheBlankLevel) {
  write("hups.vzs", directoryLine(200) + "\r\n");
  // A spoilt row shows that the blank level comes from the load and was not simply left over.
  g.v.EDITARRAY[3] = std::string(80, 'a');
  EXPECT_EQ(load("7"), Section::EditView);
  EXPECT_TRUE(exists("hups7.lev"));
  EXPECT_EQ(std::filesystem::file_size(path("hups7.lev")), 0u);
  EXPECT_EQ(g.v.EDITARRAY, blankLevel());
  EXPECT_EQ(g.v.HERZEN, heartsOf(7));
  EXPECT_EQ(g.v.RAUTEN, diamondsOf(7));
}

TEST_F(EditorFiles, LoadDropsAFileWhoseFirstRowHoldsNoWall) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  write("hups3.lev", levelBytes(std::string(24, 'a')));
  load("3");
  EXPECT_EQ(g.v.EDITARRAY, blankLevel());

  // One wall anywhere in row 1 keeps the file's grid, 0 bytes and all.
  std::string level(1920, '\0');
  // Index 77 is column 78 of row 1, so the wall need not be at the start of the row.
  level[77] = '\xb2';
  write("hups3.lev", level);
  load("3");
  EXPECT_EQ(joinedGrid(), level);
}

TEST_F(EditorFiles, LoadOfAShortFileFillsUpWithZeroBytes) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  // The literal is in two pieces because a 'b' straight after \xb2 would be read as one more hex
  // digit.
  std::string bytes = levelBytes(
      "\xb2"
      "bcdefghijklm");
  // 12 full rows are 960 bytes, which leaves 40 for row 13.
  bytes.resize(1000);  // row 13 gets 40 bytes of the file
  write("hups4.lev", bytes);
  load("4");
  for (int r = 1; r <= 12; ++r) EXPECT_EQ(g.v.EDITARRAY[r], bytes.substr(80 * (r - 1), 80));
  EXPECT_EQ(g.v.EDITARRAY[13], std::string(40, 'm') + std::string(40, '\0'));
  for (int r = 14; r <= 24; ++r) EXPECT_EQ(g.v.EDITARRAY[r], std::string(80, '\0'));
  // The zero bytes go into the grid alone; the load does not pad the file.
  EXPECT_EQ(std::filesystem::file_size(path("hups4.lev")), 1000u);
}

TEST_F(EditorFiles, TheTypedTextNamesTheFileAndItsNumberTheCounts) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  write("hups07.lev", levelBytes(std::string(24, '\xb2')));
  std::string seven = levelBytes(std::string(24, '\xb1'));
  // Without this one wall in row 1 the load would drop the file for the blank level.
  seven[0] = '\xb2';
  write("hups7.lev", seven);

  load("07");
  EXPECT_EQ(g.v.EDITARRAY[5], std::string(80, '\xb2'));
  EXPECT_EQ(g.v.HERZEN, heartsOf(7));
  EXPECT_EQ(g.v.RAUTEN, diamondsOf(7));

  // The blank shows in the level line but is dropped from the file name, so this opens hups7.lev.
  load(" 7");
  EXPECT_EQ(g.v.EDITARRAY[5], std::string(80, '\xb1'));
  EXPECT_EQ(screenRow(25).substr(0, 10), " Level: 7 ");
  EXPECT_FALSE(exists("hups 7.lev"));

  // A number that is not whole passes; its positions are rounded.
  load("1.5");
  EXPECT_TRUE(exists("hups1.5.lev"));
  // Hearts come from byte 2 x 1.5 - 1 = 2, the diamond byte of level 1 (53), and diamonds from
  // byte 3, the heart byte of level 2 (52).
  EXPECT_EQ(g.v.HERZEN, diamondsOf(1));
  EXPECT_EQ(g.v.RAUTEN, heartsOf(2));
}

TEST_F(EditorFiles, LoadRefusesNumbersOutsideTheLevels) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  g.v.EDITARRAY[3] = std::string(80, 'a');
  g.v.HERZEN = 9;
  const auto grid = g.v.EDITARRAY;
  for (const char* entry : {"0", "201", "abc", "", "-3"}) {
    SCOPED_TRACE(entry);
    message.clear();
    watchForMessage();
    const double before = backend.nowSeconds();
    const std::size_t beepsBefore = beeps();
    EXPECT_EQ(load(entry), Section::CursorRedraw);
    EXPECT_EQ(message.substr(0, 24), " Unzul\x84ssige Zahl       ");
    EXPECT_EQ(beeps(), beepsBefore + 1);
    EXPECT_GE(backend.nowSeconds() - before, 1.4);  // the beep, then a second
    EXPECT_EQ(screenRow(1).substr(0, 50), std::string(50, '\xb2'));
    EXPECT_EQ(g.v.EDITARRAY, grid);
    EXPECT_EQ(g.v.HERZEN, 9);
    EXPECT_FALSE(exists(std::string("hups") + entry + ".lev"));
  }
  EXPECT_TRUE(backend.errorBoxes.empty());

  // An entry reaching past column 50 leaves its rest until the edit view is drawn again.
  load("0" + std::string(40, ' '));
  // The 41 typed characters end at column 63, while this refusal repairs columns 1 to 50, so 51 to
  // 63 stay blank.
  EXPECT_EQ(screenRow(1).substr(0, 50), std::string(50, '\xb2'));
  EXPECT_EQ(screenRow(1).substr(50, 13), std::string(13, ' '));
  EXPECT_EQ(screenRow(1).substr(63), std::string(17, '\xb2'));
  EXPECT_EQ(g.v.EDITARRAY, grid);
}

TEST_F(EditorFiles, ARefusalWaitsForAKeyAndThrowsItAway) {
  type("300\r");
  // 0.8 falls after the half-second beep and inside the wait of a second, so 'q' cuts the wait
  // short: under 1.2 seconds pass instead of about 1.5.
  backend.pressAt(backend.nowSeconds() + 0.8, charKey('q'));
  backend.pressAt(backend.nowSeconds() + 0.9, charKey('w'));
  const double before = backend.nowSeconds();
  EXPECT_EQ(runSection(g, Section::EditorLoad), Section::CursorRedraw);
  EXPECT_LT(backend.nowSeconds() - before, 1.2);
  EXPECT_EQ(g.v.ERY, "q");
  EXPECT_EQ(p.keyPoll(), "");  // 'w' is not due yet
}

TEST_F(EditorFiles, LoadReadsTheCountsFromWhatTheDirectoryGives) {
  // A line that ends inside level 3: its diamond count is error 5 and 0.
  write("hups.vzs", directoryLine(2) + "\x61\r\n");
  // The line has 5 bytes: level 3 finds its hearts at byte 5, but its diamonds would be byte 6.
  load("3");
  EXPECT_EQ(errorNumbers(), (std::vector<int>{5}));
  EXPECT_EQ(g.v.HERZEN, 0x61);
  EXPECT_EQ(g.v.RAUTEN, 0);

  // Missing: the line of the last load stays.
  std::filesystem::remove(path("hups.vzs"));
  backend.errorBoxes.clear();
  load("1");
  EXPECT_EQ(errorNumbers(), (std::vector<int>{53, 52}));
  EXPECT_EQ(g.v.HERZEN, heartsOf(1));
  EXPECT_EQ(g.v.RAUTEN, diamondsOf(1));

  // Empty: nothing to read, both counts 0.
  write("hups.vzs", "");
  backend.errorBoxes.clear();
  load("1");
  // The last two errors are the two count bytes missing from the empty line, the same number as
  // for level 3 above.
  EXPECT_EQ(errorNumbers(), (std::vector<int>{62, 5, 5}));
  EXPECT_EQ(g.v.HERZEN, 0);
  EXPECT_EQ(g.v.RAUTEN, 0);
}

TEST_F(EditorFiles, ALevelTextLeavingTheFolderIsABadFileName) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  g.v.EDITARRAY[3] = std::string(80, 'a');
  // The leading 7 passes as a level number, so the entry gets as far as opening the file, where
  // the name is refused. The load then goes on with the blank level.
  load("7/../../x");
  ASSERT_FALSE(backend.errorBoxes.empty());
  EXPECT_EQ(errorNumbers().front(), 64);
  EXPECT_EQ(g.v.EDITARRAY, blankLevel());

  // The save writes no level file then, and so leaves the level's counts as they were.
  backend.errorBoxes.clear();
  g.v.HERZEN = 3;
  g.v.RAUTEN = 5;
  EXPECT_EQ(save("7/../../x"), Section::CursorRedraw);
  EXPECT_EQ(errorNumbers(), (std::vector<int>{64, 52}));
  EXPECT_EQ(read("hups.vzs"), directoryLine(10) + "\r\n");
  EXPECT_EQ(screenRow(1).substr(0, 68), std::string(68, '\xb2'));
}

// A level file the user may read but not write keeps its bytes, and so its counts too.
TEST_F(EditorFiles, ASaveIntoAReadOnlyLevelFileKeepsItsCounts) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  write("hups7.lev", levelBytes(std::string(24, 'a')));
  // The folder and the directory file are opened to everybody, so that the level file is the one
  // thing the unprivileged save cannot write.
  std::filesystem::permissions(path("hups.vzs"), std::filesystem::perms::all);
  std::filesystem::permissions(
      path("hups7.lev"), std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  std::filesystem::permissions(path(""), std::filesystem::perms::all);
  g.v.HERZEN = 3;
  g.v.RAUTEN = 5;
  // What the save did is packed into one string: the next section, each error number, and whether
  // row 1 was repaired. One error and no more is expected.
  EXPECT_EQ(asUnprivileged([&] {
              std::string seen = save("7") == Section::CursorRedraw ? "redraw" : "other";
              for (int n : errorNumbers()) seen += " " + std::to_string(n);
              return seen +
                     (screenRow(1).substr(0, 68) == std::string(68, '\xb2') ? " repaired" : "");
            }),
            "redraw 70 repaired");
  EXPECT_EQ(read("hups.vzs"), directoryLine(10) + "\r\n");
  EXPECT_EQ(read("hups7.lev"), levelBytes(std::string(24, 'a')));
}

TEST_F(EditorFiles, SaveWritesTheGridAndStoresTheCountsInTheDirectoryLine) {
  const std::string line = directoryLine(200);
  write("hups.vzs", line + "\r\nrest of the file");
  // Row 5 holds 78 hearts while HERZEN says 3; the 3 stored below shows that the save takes the
  // kept count and does not count the grid.
  g.v.EDITARRAY[5] = "\xb2" + std::string(78, '\x03') + "\xb2";
  g.v.HERZEN = 3;
  g.v.RAUTEN = 254;
  EXPECT_EQ(save("7"), Section::CursorRedraw);
  EXPECT_EQ(read("hups7.lev"), joinedGrid());
  std::string expected = line;
  // Level 7 has bytes 13 and 14, which are indexes 12 and 13. The text after the first line is
  // gone, as the directory is written back as that line alone.
  expected[12] = 3;
  expected[13] = '\xfe';
  EXPECT_EQ(read("hups.vzs"), expected + "\r\n");
  EXPECT_EQ(g.v.POS1, 13);
  EXPECT_EQ(g.v.POS2, 14);
  EXPECT_EQ(screenRow(1).substr(0, 68), std::string(68, '\xb2'));
  EXPECT_TRUE(backend.errorBoxes.empty());
  EXPECT_EQ(beeps(), 0u);

  runToKeyLoop(Section::CursorRedraw);
  EXPECT_EQ(cell(1, 2).code, 'X');
  EXPECT_EQ(g.v.HERZEN, 3);
}

TEST_F(EditorFiles, SaveKeepsTheTailOfALongerFileAndTheLengthOfTheLine) {
  write("hups.vzs", directoryLine(200) + "\r\n");
  const std::string old = std::string(1920, 'a') + std::string(80, 'z');
  write("hups5.lev", old);
  g.v.HERZEN = 1;
  g.v.RAUTEN = 2;
  save("5");
  // The save overwrites the first 1920 bytes in place and does not cut the file.
  EXPECT_EQ(read("hups5.lev"), joinedGrid() + std::string(80, 'z'));

  save("200" + std::string(38, ' '));  // the entry reaches column 77
  EXPECT_EQ(screenRow(1).substr(0, 68), std::string(68, '\xb2'));
  EXPECT_EQ(screenRow(1).substr(68, 9), std::string(9, ' '));
  const std::string written = read("hups.vzs");
  // Level 200 has bytes 399 and 400, the last of the line; with the line end that makes 402.
  ASSERT_EQ(written.size(), 402u);
  EXPECT_EQ(written.substr(398), "\x01\x02\r\n");
  EXPECT_EQ(written.substr(0, 8), directoryLine(200).substr(0, 8));
  // Level 5's bytes from the first save are still there, so the second save started from the
  // directory as the first had left it.
  EXPECT_EQ(written[8], '\x01');
  EXPECT_EQ(written[9], '\x02');

  message.clear();
  watchForMessage();
  EXPECT_EQ(save("201"), Section::CursorRedraw);
  EXPECT_EQ(message.substr(0, 26), " Unzul\x84ssige Nummer       ");
  EXPECT_EQ(read("hups.vzs"), written);
  EXPECT_FALSE(exists("hups201.lev"));
  EXPECT_EQ(screenRow(1).substr(0, 50), std::string(50, '\xb2'));
}

TEST_F(EditorFiles, SaveRefusesNumbersOutsideTheLevelsAndNumbersThatAreNotWhole) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  g.v.HERZEN = 1;
  g.v.RAUTEN = 1;
  for (const char* entry : {"0", "201", "abc", "", "1.5"}) {
    SCOPED_TRACE(entry);
    message.clear();
    watchForMessage();
    EXPECT_EQ(save(entry), Section::CursorRedraw);
    EXPECT_EQ(message.substr(0, 26), " Unzul\x84ssige Nummer       ");
    EXPECT_FALSE(exists(std::string("hups") + entry + ".lev"));
  }
  EXPECT_EQ(read("hups.vzs"), directoryLine(10) + "\r\n");
  // The refusal comes before the byte positions are worked out.
  EXPECT_EQ(g.v.POS1, 0);
  EXPECT_EQ(beeps(), 5u);
}

TEST_F(EditorFiles, SaveRefusesCountsTheDirectoryLineCannotHold) {
  const std::string line = directoryLine(200);
  struct Case {
    const char* level;
    float hearts, diamonds;
    bool heartMessage, refused;
  };
  // Level 7 shows values refused in mid-line, such as 0, 10, 13, 26, 44, 255 and 300. Others
  // depend on the place: 34, 32 and 9 are refused as level 1's hearts, the first byte of the line,
  // and 32 and 9 as level 200's diamonds, the last byte, yet levels 2 and 7 take them. With both
  // counts 0 the hearts are reported, so they are checked first.
  const std::vector<Case> cases = {
      {"7", 0, 0, true, true},    {"7", 1, 255, false, true},  {"7", 10, 1, true, true},
      {"7", 13, 1, true, true},   {"7", 300, 1, true, true},   {"7", 1, 0, false, true},
      {"7", 44, 1, true, true},   {"7", 1, 26, false, true},   {"1", 34, 1, true, true},
      {"1", 32, 1, true, true},   {"1", 9, 1, true, true},     {"200", 1, 32, false, true},
      {"200", 1, 9, false, true}, {"2", 34, 32, false, false}, {"7", 9, 32, false, false},
      {"7", 1, 11, false, false}, {"7", 12, 14, false, false}, {"7", 254, 254, false, false},
      {"7", -1, 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.hearts) + " " +
                 std::to_string(c.diamonds));
    write("hups.vzs", line + "\r\n");
    // Entries reaching column 79 show that a count refusal repairs the whole row; the
    // file name keeps their trailing blanks.
    const std::string entry = c.level + std::string(42 - std::strlen(c.level), ' ');
    // Cases of the same level share a file name, so a file left by an earlier case would make this
    // one look saved.
    std::filesystem::remove(path("hups" + entry + ".lev"));
    g.v.HERZEN = c.hearts;
    g.v.RAUTEN = c.diamonds;
    message.clear();
    watchForMessage();
    EXPECT_EQ(save(entry), Section::CursorRedraw);
    // The counts are checked before the level file is created, so a refusal leaves none behind.
    EXPECT_EQ(exists("hups" + entry + ".lev"), !c.refused);
    if (c.refused) {
      EXPECT_EQ(message.substr(0, 40), c.heartMessage
                                           ? "Unzul\x84ssige Anzahl von Herzen           "
                                           : "Unzul\x84ssige Anzahl von Rauten           ");
      EXPECT_EQ(read("hups.vzs"), line + "\r\n");
      EXPECT_EQ(screenRow(1), std::string(80, '\xb2'));
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(read("hups.vzs").size(), line.size() + 2);
    }
    EXPECT_EQ(g.v.HERZEN, c.hearts);
    EXPECT_EQ(g.v.RAUTEN, c.diamonds);
  }
}

TEST_F(EditorFiles, ACountRefusalWaitsThreeSeconds) {
  write("hups.vzs", directoryLine(10) + "\r\n");
  const double before = backend.nowSeconds();
  save("3");
  EXPECT_GE(backend.nowSeconds() - before, 3.4);
  EXPECT_LT(backend.nowSeconds() - before, 4.0);
  EXPECT_EQ(g.v.PO, "");
}

TEST_F(EditorFiles, ANegativeCountKeepsItsOldByteInTheDirectory) {
  const std::string line = directoryLine(10);
  write("hups.vzs", line + "\r\n");
  // A negative count is not refused. Storing it fails with an error, the old byte stays, and the
  // save still writes the grid and the diamonds.
  g.v.HERZEN = -1;
  g.v.RAUTEN = 5;
  save("3");
  EXPECT_EQ(errorNumbers(), (std::vector<int>{5}));
  EXPECT_EQ(read("hups3.lev"), joinedGrid());
  std::string expected = line;
  expected[5] = 5;
  EXPECT_EQ(read("hups.vzs"), expected + "\r\n");
}

TEST_F(EditorFiles, SaveNeverLengthensTheDirectoryLine) {
  write("hups.vzs", directoryLine(2) + "\x61\r\n");
  g.v.HERZEN = 7;
  g.v.RAUTEN = 8;
  save("3");  // only the heart count has its byte
  EXPECT_EQ(read("hups.vzs"), directoryLine(2) + "\x07\r\n");
  // Level 9 would need bytes 17 and 18 of a 5-byte line; both are skipped without an error.
  save("9");
  EXPECT_EQ(read("hups.vzs"), directoryLine(2) + "\x07\r\n");
  EXPECT_TRUE(backend.errorBoxes.empty());

  save("07");
  EXPECT_TRUE(exists("hups07.lev"));
  EXPECT_FALSE(exists("hups7.lev"));
}

TEST_F(EditorFiles, SaveWithAMissingOrEmptyDirectoryWritesWhatItHolds) {
  g.v.HERZEN = 1;
  g.v.RAUTEN = 2;
  save("1");
  EXPECT_EQ(errorNumbers(), (std::vector<int>{53, 52}));
  EXPECT_EQ(read("hups1.lev"), joinedGrid());
  // With no line read yet the save writes back an empty one, and level 1 finds no byte in it for
  // its counts.
  EXPECT_EQ(read("hups.vzs"), "\r\n");

  // A missing directory after a read of this run gets the line of that read.
  write("hups.vzs", directoryLine(3) + "\r\n");
  save("1");
  std::filesystem::remove(path("hups.vzs"));
  g.v.HERZEN = 4;
  save("2");
  std::string expected = directoryLine(3);
  // The kept line already has the counts 1 and 2 of the save of level 1, and level 2 adds 4 and 2
  // at indexes 2 and 3.
  expected[0] = 1;
  expected[1] = 2;
  expected[2] = 4;
  expected[3] = 2;
  EXPECT_EQ(read("hups.vzs"), expected + "\r\n");

  write("hups.vzs", "");
  backend.errorBoxes.clear();
  save("1");
  // Unlike a load, the save takes no counts out of the empty line, so the failed read is the one
  // error.
  EXPECT_EQ(errorNumbers(), (std::vector<int>{62}));
  EXPECT_EQ(read("hups.vzs"), "\r\n");
}

TEST_F(EditorFiles, ALevelSavedByTheEditorPlaysWithTheCountsItWasSavedWith) {
  write("HUPS.VZS", directoryLine(200) + "\r\n");
  for (const KeyCode& code : {functionKey(9), charKey('6'), functionKey(9), charKey('6'),
                              functionKey(10), charKey('2'), charKey('w')}) {
    key(code);
  }
  save("9");
  ASSERT_TRUE(backend.errorBoxes.empty());
  // The directory keeps its name as it was found.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no set order, and capitals sort before small letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"HUPS.VZS", "hups9.lev"}));

  // The level load runs here without a game start, so the values are set by hand. The counts are
  // zeroed to show that the 2 and 1 below come from the directory.
  g.v.LEVEL = 9;
  g.v.LEBEN = 5;
  g.v.FARBEN.assign(26, 7);
  g.v.HERZEN = 0;
  g.v.RAUTEN = 0;
  EXPECT_EQ(runSection(g, Section::LevelLoad), Section::GameLoop);
  EXPECT_EQ(g.v.LEVEL, 9);
  EXPECT_EQ(g.v.HERZEN, 2);
  EXPECT_EQ(g.v.RAUTEN, 1);
  EXPECT_EQ(screenRow(2).substr(0, 5), "\xb2\x03\x03\x04 ");
  EXPECT_EQ(screenRow(3).substr(3, 2), "\x08 ");
  EXPECT_TRUE(backend.errorBoxes.empty());
}

}  // namespace
}  // namespace xuhopsi
