#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xuhopsi {

// What a written file is to become at its close.
struct FileChange {
  struct Patch {
    std::int64_t offset;  // from 0
    std::string bytes;
  };
  enum class Kind { Replace, Append, Patch } kind = Kind::Replace;
  std::string bytes;           // Replace: the whole new content; Append: the bytes added
  std::vector<Patch> patches;  // Patch: the bytes written, in the order written
};

// Called once while a file is written back, with the file's path; an errno value other
// than 0 makes the write fail there (tests stand in a full disk or a lost right with it).
using WriteFault = std::function<int(const std::filesystem::path&)>;

// Writes a change into the open file `fd` (opened from `path`) so that a program killed
// meanwhile leaves the old bytes or the new ones: a copy beside the file, renamed over
// it, that keeps the file's mode and owner. A symlink is written through into its target.
// Where no copy can stand in for the file (other hard links, an owner the copy cannot
// keep, a folder that takes no new file, or a file above kLargestCopy that is changed
// rather than replaced) the file is written in place, as a plain write would.
// `readable` says whether `fd` can be read for the copy. 0, or the errno of the failure;
// a failed copy leaves the old file as it was.
int writeBack(int fd, bool readable, const std::filesystem::path& path, const FileChange& change,
              const WriteFault& fault);

// Files above this size are changed in place: copying them would cost time and, for a
// sparse file, the disk space of its holes.
inline constexpr std::int64_t kLargestCopy = std::int64_t{4} << 20;

// Copies are made under this prefix; names with it are never matched.
inline constexpr std::string_view kTemporaryPrefix = ".xuhopsi-writing-";

// Removes the copies in `folder` that a program killed while writing left behind; a copy
// that is being written is locked and stays.
void removeLeftovers(const std::filesystem::path& folder);

}  // namespace xuhopsi
