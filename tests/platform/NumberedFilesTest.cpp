/*
 * Exercises the platform's numbered files against a real folder, comparing the bytes on disk and
 * the numbers of the reported errors. A file is opened under a number with a mode, read or written
 * through that number and written back when it is closed, so the tests look at the disk both
 * before and after closeFile. Later tests make that write-back fail, kill the process in the
 * middle of it or run it as another user, and check that the old content, the mode and the owner
 * survive and that no temporary file stays for good.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "PlatformFixture.h"
#include "platform/InputReader.h"
#include "support/Unprivileged.h"

namespace xuhopsi {
namespace {

using Files = PlatformFixture;

TEST_F(Files, TextItemsFollowQuotesCommasAndLineEnds) {
  // Blanks around AB are cut. The quoted item keeps its comma and line end, and the text between
  // its closing quote and the next comma is dropped. A line may end in CR LF, LF, LF CR or CR
  // alone, and the empty line gives an empty item. Byte 26 ends the file, so "hidden" is not read.
  put("ITEMS.TXT",
      "  AB  ,C\r\n"
      "\t\"x, \r\ny\" rest,next\n"
      "lf\n\rcr\rtab\t \r\n"
      "\r\n"
      "last\x1a"
      "hidden");
  platform_.openFile("ITEMS.TXT", FileMode::Input, 1);
  std::vector<std::string> items;
  std::string item = "old";
  while (!platform_.endOfFile(1)) {
    platform_.readTextItem(1, item);
    items.push_back(item);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"AB", "C", "x, \r\ny", "next", "lf", "cr", "tab", "",
                                             "last"}));
  // A read past the end reports 62 and still overwrites the variable, here with an empty text.
  platform_.readTextItem(1, item);
  EXPECT_EQ(item, "");
  EXPECT_EQ(errors(), std::vector<int>{62});
}

TEST_F(Files, OnlyBlanksLeftIsPastTheEnd) {
  put("P.DAT", " \t ");
  platform_.openFile("P.DAT", FileMode::Input, 9);
  // The blanks are still unread bytes, so this is not yet the end; the read skips them, finds no
  // item and reports 62.
  EXPECT_FALSE(platform_.endOfFile(9));
  std::string item = "kept?";
  platform_.readTextItem(9, item);
  EXPECT_EQ(item, "");
  EXPECT_EQ(errors(), std::vector<int>{62});
}

TEST_F(Files, NumberItems) {
  // A blank separates numbers, so "12 13" is two items. 1E39 is beyond the range of a float and
  // gives error 6 and the value 0; &H1F is hexadecimal for 31.
  put("COLORS.DAT", " 7\r\n-3.5,12 13\r\n1E39\r\n&H1F\n");
  platform_.openFile("COLORS.DAT", FileMode::Input, 2);
  std::vector<float> values;
  float value = 99;
  for (int i = 0; i < 6; ++i) {
    platform_.readNumberItem(2, value);
    values.push_back(value);
  }
  EXPECT_EQ(values, (std::vector<float>{7, -3.5f, 12, 13, 0, 31}));
  value = 99;
  platform_.readNumberItem(2, value);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(errors(), (std::vector<int>{6, 62}));
}

TEST_F(Files, FirstByte26IsAnEmptyFile) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and A and B
  // are hex digits.
  put("EMPTY.TXT",
      "\x1a"
      "AB\r\n");
  put("NONE.TXT", "");
  platform_.openFile("EMPTY.TXT", FileMode::Input, 1);
  platform_.openFile("NONE.TXT", FileMode::Input, 2);
  // Standing at the end is no error in itself; a read there would report 62.
  EXPECT_TRUE(platform_.endOfFile(1));
  EXPECT_TRUE(platform_.endOfFile(2));
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, WriteLineAndAppend) {
  platform_.openFile("OUT.TXT", FileMode::Output, 1);
  EXPECT_TRUE(has("OUT.TXT"));  // created at once
  platform_.writeLine(1, "a\x01\xff");
  platform_.writeLine(1, "");
  platform_.closeFile(1);
  EXPECT_EQ(content("OUT.TXT"), "a\x01\xff\r\n\r\n");
  platform_.openFile("OUT.TXT", FileMode::Append, 1);
  platform_.writeLine(1, "b");
  // The 7 bytes already in the file plus "b" and its line end make 10, so the length includes a
  // line added since the open.
  EXPECT_EQ(platform_.fileLength(1), 10);
  platform_.closeFile(1);
  EXPECT_EQ(content("OUT.TXT"), "a\x01\xff\r\n\r\nb\r\n");
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, OutputEmptiesTheOldContentOnlyAtClose) {
  put("HUPS.VZS", "old\r\n");
  platform_.openFile("HUPS.VZS", FileMode::Output, 1);
  // Opening for output must not truncate the file, or a program that stopped before the close
  // would lose the old content.
  EXPECT_EQ(content("HUPS.VZS"), "old\r\n");
  platform_.closeFile(1);
  EXPECT_EQ(content("HUPS.VZS"), "");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(Files, AppendToAMissingFileLeavesItEmpty) {
  platform_.openFile("X.TXT", FileMode::Append, 1);
  platform_.closeFile(1);
  EXPECT_TRUE(has("X.TXT"));
  EXPECT_EQ(content("X.TXT"), "");
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, BinaryReadPastTheEndGivesZeros) {
  const std::string hundred(100, 'h');
  put("HUPS1.LEV", hundred);
  platform_.openFile("HUPS1.LEV", FileMode::Binary, 1);
  std::string screen(1920, ' ');
  // The size of the string sets how many bytes are asked for: 100 come from the file and the other
  // 1820 are set to zero, without an error.
  platform_.readBytes(1, 1, screen);
  EXPECT_EQ(screen, hundred + std::string(1820, '\0'));
  EXPECT_EQ(platform_.fileLength(1), 100);
  platform_.closeFile(1);
  EXPECT_EQ(content("HUPS1.LEV"), hundred);  // reading writes nothing
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, BinaryWriteLengthensAndKeepsLaterBytes) {
  platform_.openFile("NEW.LEV", FileMode::Binary, 1);
  EXPECT_TRUE(has("NEW.LEV"));
  // Positions count from 1, so a write at 3 into a new file leaves two zero bytes in front.
  platform_.writeBytes(1, 3, "cd");
  platform_.closeFile(1);
  EXPECT_EQ(content("NEW.LEV"), std::string("\0\0cd", 4));

  put("OLD.LEV", "0123456789");
  platform_.openFile("OLD.LEV", FileMode::Binary, 1);
  platform_.writeBytes(1, 1, "ab");
  std::string back(4, '?');
  // The read sees the bytes written just before, although the file is not closed yet: from
  // position 2 it gives "b" and then the old "234".
  platform_.readBytes(1, 1.5f, back);  // 1.5 rounds to 2
  EXPECT_EQ(back, "b234");
  platform_.closeFile(1);
  EXPECT_EQ(content("OLD.LEV"), "ab23456789");
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, CaseInsensitiveNames) {
  put("HUPS.VZS", "AB\r\n");
  std::string item;
  platform_.openFile("hups.vzs", FileMode::Input, 1);
  platform_.readTextItem(1, item);
  platform_.closeFile(1);
  EXPECT_EQ(item, "AB");
  // The existing file is matched whatever the case and keeps its own spelling; a second file
  // beside it would make entries() 2.
  platform_.openFile("Hups.Vzs", FileMode::Output, 1);
  platform_.writeLine(1, "CD");
  platform_.closeFile(1);
  EXPECT_EQ(content("HUPS.VZS"), "CD\r\n");
  EXPECT_EQ(entries(), 1u);
  platform_.openFile("new.lev", FileMode::Binary, 1);  // created as given
  platform_.closeFile(1);
  EXPECT_TRUE(has("new.lev"));
  platform_.deleteFile("hUpS.vZs");
  EXPECT_FALSE(has("HUPS.VZS"));
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, BadNamesTouchNothing) {
  // This file exists, so its refusal below comes from the separator in the name and not from a
  // failed search.
  std::filesystem::create_directory(folder_ / "sub");
  put("sub/in.lev", "inside");
  // Empty and dot names, both kinds of separator, a zero byte and control characters are refused.
  // The explicit length 3 keeps the zero byte from ending the name early.
  for (const std::string& name : std::vector<std::string>{
           "", ".", "..", "7/../../x", "sub/in.lev", "..\\x", "a\\b", std::string("a\0b", 3),
           "hups1\x01.lev", "a\x1b", "tab\tname", "del\x7f"}) {
    platform_.openFile(name, FileMode::Binary, 1);
    EXPECT_FALSE(platform_.fileIsOpen(1)) << name;
    platform_.openFile(name, FileMode::Output, 1);
    platform_.deleteFile(name);
  }
  // 12 names with three calls for each make 36 errors; the delete is refused like the two opens.
  EXPECT_EQ(errors(), std::vector<int>(36, 64));
  EXPECT_EQ(entries(), 1u);
  EXPECT_EQ(content("sub/in.lev"), "inside");
}

TEST_F(Files, ErrorNumbers) {
  put("A.TXT", "x");
  platform_.openFile("MISSING.TXT", FileMode::Input, 1);  // 53
  platform_.deleteFile("MISSING.TXT");                    // 53
  // File numbers run from 1 to 255, so 0 and 256 lie just outside.
  platform_.openFile("A.TXT", FileMode::Input, 0);        // 52
  platform_.openFile("A.TXT", FileMode::Input, 256);      // 52
  platform_.openFile("A.TXT", FileMode::Input, 1);
  platform_.openFile("A.TXT", FileMode::Input, 1);  // 55
  std::string bytes = "zz";
  // File 1 is open for input, so byte access and line output do not fit its mode; the text read
  // from binary file 2 further down fails the same way.
  platform_.readBytes(1, 1, bytes);  // 54
  platform_.writeLine(1, "no");      // 54
  platform_.writeBytes(1, 1, "no");  // 54
  std::string item = "kept";
  float value = 5;
  platform_.readTextItem(3, item);        // 52
  platform_.readNumberItem(3, value);     // 52
  platform_.writeLine(3, "x");            // 52
  EXPECT_TRUE(platform_.endOfFile(3));    // 52, counts as true
  EXPECT_EQ(platform_.fileLength(3), 0);  // 52
  platform_.openFile("B.LEV", FileMode::Binary, 2);
  platform_.readBytes(2, 0, bytes);  // 63
  platform_.writeBytes(2, -1, "q");  // 63
  platform_.readTextItem(2, item);   // 54
  platform_.closeFile(7);            // ignored
  // A call refused with 52, 54 or 63 leaves the caller's variable as it was, unlike a read past
  // the end, which clears it.
  EXPECT_EQ(item, "kept");
  EXPECT_EQ(value, 5);
  EXPECT_EQ(bytes, "zz");
  EXPECT_EQ(errors(),
            (std::vector<int>{53, 53, 52, 52, 55, 54, 54, 54, 52, 52, 52, 52, 52, 63, 63, 54}));
}

TEST_F(Files, MissingFolderIs76) {
  // The working folder itself does not exist, which gives 76 for the three calls where an absent
  // file in an existing folder gives 53.
  HeadlessPlatform headless({folder_ / "gone", "", "HUPS.EXE"});
  Platform& elsewhere = headless.platform();
  elsewhere.openFile("HUPS.VZS", FileMode::Input, 1);
  elsewhere.openFile("HUPS.VZS", FileMode::Output, 1);
  elsewhere.deleteFile("HUPS.VZS");
  EXPECT_EQ(errorsOf(headless.backend), (std::vector<int>{76, 76, 76}));
}

TEST_F(Files, NoAccessIs70) {
  put("LOCKED.TXT", "secret");
  ::chmod((folder_ / "LOCKED.TXT").c_str(), 0);
  put("READONLY.TXT", "keep");
  ::chmod((folder_ / "READONLY.TXT").c_str(), 0444);
  ::chmod(folder_.c_str(), 0777);
  // Root passes over permission bits, so the opens have to run as an ordinary user. The folder is
  // open to everyone, which leaves the modes of the two files as the cause of error 70.
  const std::string seen = asUnprivileged([&] {
    HeadlessPlatform headless({folder_, "", "HUPS.EXE"});
    Platform& platform = headless.platform();
    platform.openFile("LOCKED.TXT", FileMode::Input, 1);
    platform.openFile("READONLY.TXT", FileMode::Output, 1);
    // The read-only file is refused when it is opened for output and not just when it is written
    // back at the close.
    std::string boxes = platform.fileIsOpen(1) ? "open" : "not open";
    for (const auto& box : headless.backend.errorBoxes)
      boxes += " " + box.title.substr(box.title.find('#') + 1, 2);
    return boxes;
  });
  EXPECT_EQ(seen, "not open 70 70");
  EXPECT_EQ(content("READONLY.TXT"), "keep");
}

TEST_F(Files, AFailedWriteLeavesTheOldFile) {
  put("HUPS.VZS", "old directory\r\n");
  put("HUPS7.LEV", std::string(1920, 'L'));
  // The hook's result is taken as the errno of the write-back: ENOSPC is reported as 75, and
  // EACCES further down as 70.
  platform_.files().writeFault = [](const std::filesystem::path&) { return ENOSPC; };
  platform_.openFile("HUPS.VZS", FileMode::Output, 1);
  platform_.writeLine(1, "new directory");
  platform_.closeFile(1);
  // The number is free again even though the write failed, so the next open can use it.
  EXPECT_FALSE(platform_.fileIsOpen(1));
  platform_.openFile("HUPS7.LEV", FileMode::Binary, 1);
  platform_.writeBytes(1, 1, std::string(1920, 'N'));
  platform_.files().writeFault = [](const std::filesystem::path&) { return EACCES; };
  platform_.closeFile(1);
  EXPECT_EQ(errors(), (std::vector<int>{75, 70}));
  EXPECT_EQ(content("HUPS.VZS"), "old directory\r\n");
  EXPECT_EQ(content("HUPS7.LEV"), std::string(1920, 'L'));
  EXPECT_EQ(entries(), 2u);  // no temporary file left behind

  platform_.files().writeFault = nullptr;
  platform_.openFile("HUPS.VZS", FileMode::Output, 1);
  platform_.writeLine(1, "new directory");
  platform_.closeFile(1);
  EXPECT_EQ(content("HUPS.VZS"), "new directory\r\n");
}

TEST_F(Files, AProgramKilledInTheMiddleOfAWriteLeavesTheOldFile) {
  put("HUPS.VZS", "old directory\r\n");
  // The block runs in a child process, so the kill leaves this process and its own platform_
  // untouched, with number 1 not open here.
  EXPECT_EXIT(
      {
        platform_.files().writeFault = [](const std::filesystem::path&) {
          ::raise(SIGKILL);
          // SIGKILL cannot be caught, so control does not get here; the return gives the lambda
          // its int result.
          return 0;
        };
        platform_.openFile("hups.vzs", FileMode::Output, 1);
        platform_.writeLine(1, std::string(5000, 'n'));
        platform_.closeFile(1);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(content("HUPS.VZS"), "old directory\r\n");
  EXPECT_EQ(entries(), 2u);  // the half-written temporary file, which no name matches
  std::string item;
  platform_.openFile("hups.vzs", FileMode::Input, 1);
  platform_.readTextItem(1, item);
  EXPECT_EQ(item, "old directory");
  platform_.closeFile(1);
  // The next save of the file takes the half-written copy away.
  platform_.openFile("hups.vzs", FileMode::Output, 1);
  platform_.writeLine(1, "new directory");
  platform_.closeFile(1);
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

// The write-back keeps what a plain write keeps: the mode always, the owner where the
// writer may set it, and else writes in place so that the owner stays.
TEST_F(Files, AWriteKeepsTheModeAndTheOwner) {
  put("HUPS7.LEV", std::string(1920, 'L'));
  ::chmod((folder_ / "HUPS7.LEV").c_str(), 0640);
  // Giving a file to another user takes root, so the owner is checked just in that case, while the
  // mode is checked for everyone.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown((folder_ / "HUPS7.LEV").c_str(), 1234, 1234), 0);
  }
  platform_.openFile("hups7.lev", FileMode::Binary, 1);
  platform_.writeBytes(1, 1, "N");
  platform_.closeFile(1);
  struct stat st {};
  ASSERT_EQ(::stat((folder_ / "HUPS7.LEV").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
  }
  EXPECT_EQ(content("HUPS7.LEV"), "N" + std::string(1919, 'L'));

  // Another user's file that this user may write, in a folder of this user's.
  if (!root) return;
  const std::filesystem::path theirs = folder_ / "theirs";
  std::filesystem::create_directory(theirs);
  ASSERT_EQ(::chown(theirs.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // mode is changed and the file is saved.
  std::ofstream(theirs / "HUPS.VZS", std::ios::binary) << "old\r\n";
  ::chmod((theirs / "HUPS.VZS").c_str(), 0666);
  ::chmod(folder_.c_str(), 0755);
  EXPECT_EQ(asUnprivileged([&] {
              HeadlessPlatform headless({theirs, "", "HUPS.EXE"});
              Platform& platform = headless.platform();
              platform.openFile("HUPS.VZS", FileMode::Output, 1);
              platform.writeLine(1, "new");
              platform.closeFile(1);
              return std::to_string(headless.backend.errorBoxes.size()) + " boxes";
            }),
            "0 boxes");
  ASSERT_EQ(::stat((theirs / "HUPS.VZS").c_str(), &st), 0);
  // The file was made by root, and an ordinary user cannot give a new file to root. Owner 0 after
  // the save therefore means the old file was written in place and not replaced.
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  std::ifstream in(theirs / "HUPS.VZS", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new\r\n");
}

// A program killed at any moment of its saves leaves the old bytes or the new ones; what
// the killed saves left beside the file goes at the next save of it, or the next start.
TEST_F(Files, SavesKilledAtAnyMomentLeaveOldOrNewBytes) {
  const std::string first(1920, 'A');
  const std::string second(1920, 'B');
  put("HUPS1.LEV", first);
  const auto save = [&](Platform& platform, const std::string& bytes) {
    platform.openFile("hups1.lev", FileMode::Binary, 1);
    platform.writeBytes(1, 1, bytes);
    platform.closeFile(1);
  };
  // The pause before the kill grows by 37 microseconds a round and wraps below 1,700, so kills
  // fall at different moments: kill 0 waits 200, kill 40 waits 1,680 and kill 41 waits 217.
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      HeadlessPlatform headless({folder_, "", "HUPS.EXE"});
      // The child saves the two contents in turn without end and leaves by the kill alone, so it
      // does not return into the test code.
      for (int round = 0;; ++round) save(headless.platform(), round % 2 ? first : second);
    }
    ::usleep(static_cast<useconds_t>(200 + (kill * 37) % 1500));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    // waitpid has returned, so the child is gone and the file no longer changes while it is
    // compared.
    const std::string now = content("HUPS1.LEV");
    ASSERT_TRUE(now == first || now == second) << "kill " << kill << ": " << now.size() << " bytes";
  }
  const std::size_t left = entries();
  save(platform_, first);
  EXPECT_EQ(content("HUPS1.LEV"), first);
  EXPECT_EQ(entries(), 1u) << left << " names before the save";

  // No save in this test targets a file of this name, so its removal has to come from the start of
  // the next platform.
  put(std::string(NumberedFiles::kTemporaryPrefix) + "99999-1", "half");
  const HeadlessPlatform started({folder_, "", "HUPS.EXE"});
  EXPECT_EQ(entries(), 1u);
  EXPECT_TRUE(started.backend.errorBoxes.empty());
}

// One endless line is read a piece at a time: neither the time nor the memory of a read
// follows the length of the file.
TEST_F(Files, AnItemOfAnEndlessLineEndsAfterItsLongestLength) {
  const std::size_t longest = InputReader::kLongestItem;
  // The line comes back as two items of the longest length and one of 10: a cut item goes on where
  // the one before stopped, and "next" is still found after it.
  put("HUPS.VZS", std::string(2 * longest + 10, 'x') + "\r\nnext");
  platform_.openFile("HUPS.VZS", FileMode::Input, 1);
  std::string item;
  platform_.readTextItem(1, item);
  EXPECT_EQ(item, std::string(longest, 'x'));
  platform_.readTextItem(1, item);
  EXPECT_EQ(item.size(), longest);
  platform_.readTextItem(1, item);
  EXPECT_EQ(item, std::string(10, 'x'));
  platform_.readTextItem(1, item);
  EXPECT_EQ(item, "next");
  EXPECT_TRUE(backend_.errorBoxes.empty());
}

TEST_F(Files, FilesLeftOpenAreWrittenByCloseAll) {
  platform_.openFile("A.TXT", FileMode::Output, 1);
  platform_.writeLine(1, "a");
  platform_.openFile("B.LEV", FileMode::Binary, 2);
  platform_.writeBytes(2, 2, "b");
  // The lines and bytes reach the disk without a closeFile for either number, whatever the mode.
  platform_.closeAllFiles();
  EXPECT_FALSE(platform_.fileIsOpen(1));
  EXPECT_FALSE(platform_.fileIsOpen(2));
  EXPECT_EQ(content("A.TXT"), "a\r\n");
  EXPECT_EQ(content("B.LEV"), std::string("\0b", 2));
}

TEST_F(Files, APeekAtTheFirstTextItemReportsNothingAndTakesNoNumber) {
  put("hups.vzs", " AB,CD\r\n");
  put("EMPTY.TXT", "");
  std::filesystem::create_directories(folder_ / "FOLDER");
  // Number 1 stays busy during the peeks, which name their file directly and must not close or
  // reuse it.
  platform_.openFile("OTHER.TXT", FileMode::Output, 1);
  std::string item = "old";
  platform_.peekTextItem("HUPS.VZS", item);
  EXPECT_EQ(item, "AB");
  // A peek that cannot read its file leaves the item as it was and shows no box, where openFile
  // would report an error.
  for (const char* unreadable : {"MISSING", "FOLDER", "bad/name"}) {
    platform_.peekTextItem(unreadable, item);
    EXPECT_EQ(item, "AB") << unreadable;
  }
  platform_.peekTextItem("EMPTY.TXT", item);
  EXPECT_EQ(item, "") << "as the read past the end stores it";
  EXPECT_TRUE(backend_.errorBoxes.empty());
  EXPECT_TRUE(platform_.fileIsOpen(1));
}

TEST_F(Files, TemporaryNamesAreNotMatched) {
  // The name ends in the wanted one but is compared as a whole, so the half-written copy is not
  // opened in its place and the open gives 53.
  put(std::string(NumberedFiles::kTemporaryPrefix) + "1-0-hups.vzs", "half");
  platform_.openFile("hups.vzs", FileMode::Input, 1);
  EXPECT_EQ(errors(), std::vector<int>{53});
}

}  // namespace
}  // namespace xuhopsi
