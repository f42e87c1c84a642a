// What stands in a level file's place, against the opens the program makes of its data
// files: the level load's file test and read, the read of a text item (the level
// directory, the progress, colour and demo files), the editor's save into a level file
// and the write of the directory line. Every case runs in a child as an unprivileged
// user, so that file modes hold in a run as root too; each gives the error boxes shown,
// what was read, and what the name holds afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "RoutineTest.h"
#include "platform/headless/HeadlessPlatform.h"
#include "routines/FileContentCheck.h"
#include "support/Unprivileged.h"

namespace xuhopsi {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "hups3.lev";
// Seven bytes, chosen so that the first two characters and the first comma-separated item are both
// "AB": the level load and the text read then give the same text.
const std::string kContent = "AB,CD\r\n";
// 2^30 = 1073741824 bytes, the length that the expected texts spell out.
constexpr std::int64_t kHugeSize = std::int64_t{1} << 30;

// Kinds without a case of their own in make() start as a regular file holding kContent.
enum class Kind {
  EndlessDevice,
  HugeSparseFile,
  Fifo,
  Folder,
  ReadOnlyFile,
  ReadOnlyFolder,
  WriteOnlyFile,
  NoAccess,
  Symlink,
  HardLink,
  FullDisk,
};

enum class Open { LevelLoad, TextItem, Save, DirectoryLine };

// Makes control bytes visible, so that a result can be compared with a plain literal: CR LF
// becomes the four characters \r\n. A raw zero byte would end the expected C string early.
std::string escaped(const std::string& bytes) {
  std::string s;
  for (char c : bytes) {
    if (c == '\r')
      s += "\\r";
    else if (c == '\n')
      s += "\\n";
    else if (c == '\0')
      s += "\\0";
    else
      s += c;
  }
  return s;
}

// The first bytes, trailing zero bytes left out; read also where the mode forbids it.
std::string contentOf(const fs::path& path, mode_t mode) {
  ::chmod(path.c_str(), mode | S_IRUSR);
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  // Sixteen bytes are enough to tell the contents apart without reading a huge file. For the
  // sparse file they are 7 bytes of content and 9 zeros, and the zeros are dropped below.
  bytes.resize(16);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A shorter file sets the stream's fail state, but gcount() still gives the bytes that arrived;
  // a failed open gives 0 and so an empty text.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  ::chmod(path.c_str(), mode);
  while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
  return bytes;
}

// What a name holds: "gone", "folder", "fifo", "device", "-> target: ..." for a link, or a
// regular file's first bytes with its length when longer, "sparse" when its holes stayed,
// and its mode when it is not the usual one.
std::string describe(const fs::path& path) {
  struct stat st {};
  // lstat looks at the link itself, so a link whose target is missing is still not "gone".
  if (::lstat(path.c_str(), &st) != 0) return "gone";
  // A relative target is resolved against the link's folder; an absolute one such as /dev/zero
  // replaces that folder when joined. The recursion then describes the target.
  if (S_ISLNK(st.st_mode))
    return "-> " + fs::read_symlink(path).string() + ": " +
           describe(path.parent_path() / fs::read_symlink(path));
  if (S_ISDIR(st.st_mode)) return "folder";
  // Fifos and devices must be sorted out before contentOf: opening a fifo for reading blocks until
  // a writer comes.
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (!S_ISREG(st.st_mode)) return "device";
  std::string s = escaped(contentOf(path, st.st_mode & 07777));
  if (st.st_size > 16) s += " of " + std::to_string(st.st_size) + " bytes";
  // st_blocks counts units of 512 bytes, so this compares the space really taken with the length.
  // A copy that wrote out the holes would lose the "sparse".
  if (st.st_size > kLargestCopy && st.st_blocks * 512 < kLargestCopy) s += ", sparse";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%o", st.st_mode & 0777);
  // 0644 is what a new file gets under the umask of 022 set in tryOpen.
  if ((st.st_mode & 0777) != 0644) s += std::string(" mode ") + mode;
  return s;
}

void makeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Makes the kind in `game` under kName.
void make(Kind kind, const fs::path& game) {
  const fs::path file = game / kName;
  switch (kind) {
    case Kind::EndlessDevice:
      fs::create_symlink("/dev/zero", file);
      return;
    case Kind::Fifo:
      ::mkfifo(file.c_str(), 0644);
      return;
    case Kind::Folder:
      fs::create_directory(file);
      return;
    case Kind::Symlink:
      makeFile(game / "real.lev", kContent);
      fs::create_symlink("real.lev", file);
      return;
    default:
      break;
  }
  // Content goes in before any mode changes, because an unprivileged user could not write it into
  // a 0444 file afterwards.
  makeFile(file, kContent);
  // Growing the file leaves a hole behind the seven bytes instead of writing a gigabyte.
  if (kind == Kind::HugeSparseFile) fs::resize_file(file, kHugeSize);
  if (kind == Kind::ReadOnlyFile) ::chmod(file.c_str(), 0444);
  if (kind == Kind::WriteOnlyFile) ::chmod(file.c_str(), 0222);
  if (kind == Kind::NoAccess) ::chmod(file.c_str(), 0);
  if (kind == Kind::HardLink) fs::create_hard_link(file, game / "twin.lev");
  // Without write permission on the folder no name can be added or removed, so this comes after
  // the file is made. The file itself stays writable.
  if (kind == Kind::ReadOnlyFolder) ::chmod(game.c_str(), 0555);
}

// One open of the program over the kind, as "boxes | what was read | what is left".
std::string tryOpen(Kind kind, Open open, const fs::path& game) {
  ::umask(022);
  // Made by the child, so the user whose permissions are tested owns the folder and can change its
  // modes.
  fs::create_directory(game);
  make(kind, game);
  HeadlessPlatform headless({game, "", "xuhopsi"});
  HeadlessBackend& backend = headless.backend;
  Platform& p = headless.platform();
  // Every write reports a full disk, while the file and its reading stay normal.
  if (kind == Kind::FullDisk) p.files().writeFault = [](const fs::path&) { return ENOSPC; };

  std::string read;
  switch (open) {
    case Open::LevelLoad:
      if (EXIST(p, kName) == 1) {
        // Starts as blanks of the size of a level; only the first two characters go into the
        // result.
        std::string screen(1920, ' ');
        p.openFile(kName, FileMode::Binary, 1);
        p.readBytes(1, 1, screen);
        p.closeFile(1);
        read = screen.substr(0, 2);
      } else {
        // Tells a refused load from a failed read, which leaves the text empty.
        read = "0";
      }
      break;
    case Open::TextItem:
      p.openFile(kName, FileMode::Input, 1);
      p.readTextItem(1, read);
      p.closeFile(1);
      break;
    case Open::Save:
      p.openFile(kName, FileMode::Binary, 1);
      // Overwrites two bytes in place: "AB,CD" becomes "XY,CD" and the length stays.
      p.writeBytes(1, 1, "XY");
      p.closeAllFiles();
      break;
    case Open::DirectoryLine:
      // Output replaces the whole content, so even the huge file shrinks to the five bytes of
      // "new" and CR LF.
      p.openFile(kName, FileMode::Output, 1);
      p.writeLine(1, "new");
      p.closeFile(1);
      break;
  }

  // Takes the two digits after '#' in each title, in the order shown, as in "75 52".
  std::string boxes;
  for (const auto& box : backend.errorBoxes)
    boxes += (boxes.empty() ? "" : " ") + box.title.substr(box.title.find('#') + 1, 2);
  std::string left = describe(game / kName);
  if (kind == Kind::HardLink) {
    struct stat one {
    }, two{};
    ::stat((game / kName).c_str(), &one);
    ::stat((game / "twin.lev").c_str(), &two);
    // Equal inode numbers show that the write went into the shared file; putting a new file under
    // the name would split the pair.
    left += ", twin " + describe(game / "twin.lev") + (one.st_ino == two.st_ino ? "" : " (split)");
  }
  // Catches files left behind by a write, such as a temporary copy.
  for (const auto& entry : fs::directory_iterator(game)) {
    const std::string name = entry.path().filename().string();
    if (name != kName && name != "real.lev" && name != "twin.lev") left += ", also " + name;
  }
  // An empty read leaves two blanks between the bars: "75 52 |  | fifo".
  return (boxes.empty() ? "none" : boxes) + " | " + escaped(read) + " | " + left;
}

// One row of the table: the text expected from tryOpen for each of the four opens.
struct KindCase {
  const char* name;
  Kind kind;
  const char* levelLoad;
  const char* textItem;
  const char* save;
  const char* directoryLine;
  // GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class FileKinds : public RoutineTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FileKinds, EachOpenReportsItsErrorAndKeepsOrWritesTheBytes) {
  const KindCase& c = GetParam();
  ::chmod(folder_.c_str(), 0777);
  const std::pair<Open, const char*> opens[] = {{Open::LevelLoad, c.levelLoad},
                                                {Open::TextItem, c.textItem},
                                                {Open::Save, c.save},
                                                {Open::DirectoryLine, c.directoryLine}};
  // Every open gets a folder of its own, game0 to game3, because an earlier one may have changed
  // or deleted the file.
  int round = 0;
  for (const auto& [open, expected] : opens) {
    const fs::path game = folder_ / ("game" + std::to_string(round++));
    EXPECT_EQ(asUnprivileged([&] { return tryOpen(c.kind, open, game); }), expected)
        << "open " << round;
    std::error_code ignored;
    // A folder left at 0555 would keep its files from being deleted. The error is ignored because
    // the child may have failed before making the folder.
    fs::permissions(game, fs::perms::owner_all, ignored);
  }
}

// Reading a row: "75 75 52 75 | 0 | folder" means four boxes in that order, a result of 0 from
// EXIST and a folder still in place. For the device and the fifo the same load ends with the name
// gone, whereas an unreadable file keeps its bytes although the result is 0 too. The names become
// part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileKinds,
    ::testing::Values(
        KindCase{"EndlessDevice", Kind::EndlessDevice, "75 75 52 | 0 | gone",
                 "75 52 |  | -> /dev/zero: device", "75 52 |  | -> /dev/zero: device",
                 "75 52 |  | -> /dev/zero: device"},
        KindCase{"HugeSparseFile", Kind::HugeSparseFile,
                 "none | AB | AB,CD\\r\\n of 1073741824 bytes, sparse",
                 "none | AB | AB,CD\\r\\n of 1073741824 bytes, sparse",
                 "none |  | XY,CD\\r\\n of 1073741824 bytes, sparse", "none |  | new\\r\\n"},
        KindCase{"Fifo", Kind::Fifo, "75 75 52 | 0 | gone", "75 52 |  | fifo", "75 52 |  | fifo",
                 "75 52 |  | fifo"},
        KindCase{"Folder", Kind::Folder, "75 75 52 75 | 0 | folder", "75 52 |  | folder",
                 "75 52 |  | folder", "75 52 |  | folder"},
        KindCase{"ReadOnlyFile", Kind::ReadOnlyFile, "70 | AB | AB,CD\\r\\n mode 444",
                 "none | AB | AB,CD\\r\\n mode 444", "70 |  | AB,CD\\r\\n mode 444",
                 "70 52 |  | AB,CD\\r\\n mode 444"},
        KindCase{"ReadOnlyFolderWithAWritableFile", Kind::ReadOnlyFolder, "none | AB | AB,CD\\r\\n",
                 "none | AB | AB,CD\\r\\n", "none |  | XY,CD\\r\\n", "none |  | new\\r\\n"},
        KindCase{"WriteOnlyFile", Kind::WriteOnlyFile, "70 52 | 0 | AB,CD\\r\\n mode 222",
                 "70 52 |  | AB,CD\\r\\n mode 222", "70 52 |  | AB,CD\\r\\n mode 222",
                 "none |  | new\\r\\n mode 222"},
        KindCase{"NoAccess", Kind::NoAccess, "70 70 52 | 0 | AB,CD\\r\\n mode 0",
                 "70 52 |  | AB,CD\\r\\n mode 0", "70 52 |  | AB,CD\\r\\n mode 0",
                 "70 52 |  | AB,CD\\r\\n mode 0"},
        KindCase{"Symlink", Kind::Symlink, "none | AB | -> real.lev: AB,CD\\r\\n",
                 "none | AB | -> real.lev: AB,CD\\r\\n", "none |  | -> real.lev: XY,CD\\r\\n",
                 "none |  | -> real.lev: new\\r\\n"},
        KindCase{"HardLink", Kind::HardLink, "none | AB | AB,CD\\r\\n, twin AB,CD\\r\\n",
                 "none | AB | AB,CD\\r\\n, twin AB,CD\\r\\n",
                 "none |  | XY,CD\\r\\n, twin XY,CD\\r\\n", "none |  | new\\r\\n, twin new\\r\\n"},
        KindCase{"FullDisk", Kind::FullDisk, "none | AB | AB,CD\\r\\n", "none | AB | AB,CD\\r\\n",
                 "75 |  | AB,CD\\r\\n", "75 |  | AB,CD\\r\\n"}),
    [](const auto& kindCase) { return std::string(kindCase.param.name); });

}  // namespace
}  // namespace xuhopsi
