#pragma once

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace xuhopsi::fuzz {

// A fuzz input holds several files one after another, each part ending at the marker
// (the last part at the end of the input). A part that is not there is a missing file.
inline constexpr std::string_view kPartMarker = "\n----\n";

inline std::vector<std::string> splitParts(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = all.find(kPartMarker, from);
    if (at == std::string_view::npos) break;
    parts.emplace_back(all.substr(from, at - from));
    from = at + kPartMarker.size();
  }
  parts.emplace_back(all.substr(from));
  return parts;
}

// Stops the run with a message: a finding of the fuzzer.
[[noreturn]] inline void finding(const std::string& what) {
  std::fprintf(stderr, "FUZZ FINDING: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// The user and group whose rights the file accesses of a run have, so that file modes
// hold in a run as root too.
inline constexpr uid_t kUnprivilegedId = 65534;

// While it lives, the file accesses of this thread are those of the unprivileged user when
// the process runs as root; the fuzzing engine writes its own files as root again after.
class UnprivilegedFileAccess {
 public:
  UnprivilegedFileAccess() : root_(::geteuid() == 0) {
    if (!root_) return;
    ::setfsgid(kUnprivilegedId);
    ::setfsuid(kUnprivilegedId);
  }
  ~UnprivilegedFileAccess() {
    if (!root_) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
  UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

 private:
  bool root_;
};

// A part that begins with this byte and one of these letters makes a file of another kind
// in place of one holding the part's bytes.
inline constexpr char kKindMark = '\x7f';
enum class FileKind : char {
  Fifo = 'F',
  Folder = 'D',
  EndlessDevice = 'Z',  // a link to /dev/zero
  Symlink = 'L',        // a link to "linked-" + name, which holds the rest
  HardLink = 'K',       // a second name "twin-" + name for a file holding the rest
  HugeSparse = 'H',     // the rest, then a hole up to 1 GiB
  ReadOnly = 'R',       // the rest, mode 0444
  WriteOnly = 'W',      // the rest, mode 0222
  NoAccess = 'N',       // the rest, mode 0
};

// The working folder of one process, inside a sandbox folder that holds nothing else but
// a watched file: whatever the program does to a name, the sandbox must stay as it was.
// Make it before an UnprivilegedFileAccess, which then owns what is made inside.
class Sandbox {
 public:
  Sandbox() {
    namespace fs = std::filesystem;
    // A memory file system keeps the many small writes off the disk.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    root_ = base / ("xuhopsi-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(root_, ec);
    fs::create_directories(root_ / "work");
    std::ofstream(root_ / kWatched, std::ios::binary) << kWatchedContent;
    if (::geteuid() == 0) {
      ::chown(root_.c_str(), kUnprivilegedId, kUnprivilegedId);
      ::chown(work().c_str(), kUnprivilegedId, kUnprivilegedId);
    }
  }
  ~Sandbox() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  std::filesystem::path work() const { return root_ / "work"; }

  // Empties the working folder for the next run.
  void clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(work(), ec))
      std::filesystem::remove_all(entry.path(), ec);
  }

  // A file of that name holding the part's bytes, or of the kind the part names, in place
  // of whatever an earlier part made under that name.
  void put(const std::string& name, const std::string& part) const {
    namespace fs = std::filesystem;
    const fs::path file = work() / name;
    std::error_code ec;
    fs::remove_all(file, ec);
    if (part.size() < 2 || part[0] != kKindMark) {
      putBytes(name, part);
      return;
    }
    const std::string rest = part.substr(2);
    switch (static_cast<FileKind>(part[1])) {
      case FileKind::Fifo:
        ::mkfifo(file.c_str(), 0644);
        return;
      case FileKind::Folder:
        fs::create_directory(file, ec);
        return;
      case FileKind::EndlessDevice:
        fs::create_symlink("/dev/zero", file, ec);
        return;
      case FileKind::Symlink:
        write(work() / ("linked-" + name), rest);
        fs::create_symlink("linked-" + name, file, ec);
        return;
      case FileKind::HardLink:
        write(work() / ("twin-" + name), rest);
        fs::create_hard_link(work() / ("twin-" + name), file, ec);
        return;
      case FileKind::HugeSparse:
        write(file, rest);
        fs::resize_file(file, std::uintmax_t{1} << 30, ec);
        return;
      case FileKind::ReadOnly:
        write(file, rest);
        ::chmod(file.c_str(), 0444);
        return;
      case FileKind::WriteOnly:
        write(file, rest);
        ::chmod(file.c_str(), 0222);
        return;
      case FileKind::NoAccess:
        write(file, rest);
        ::chmod(file.c_str(), 0);
        return;
    }
    putBytes(name, part);
  }

  // A file of that name holding exactly these bytes.
  void putBytes(const std::string& name, const std::string& bytes) const {
    write(work() / name, bytes);
  }

  // A finding when anything beside the working folder was made, changed or removed.
  void check() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_, ec))
      names.push_back(entry.path().filename().string());
    if (names.size() != 2 || !fs::is_directory(work(), ec) || !fs::exists(root_ / kWatched, ec))
      finding("the folder around the working folder changed");
    std::ifstream in(root_ / kWatched, std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (now != kWatchedContent) finding("a file beside the working folder changed");
    if (fs::exists("/etc/x", ec) || fs::exists(root_.parent_path() / "x", ec))
      finding("a file outside the working folder was made");
  }

 private:
  static void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  static constexpr const char* kWatched = "x";
  static constexpr const char* kWatchedContent = "outside the working folder\n";
  std::filesystem::path root_;
};

}  // namespace xuhopsi::fuzz
