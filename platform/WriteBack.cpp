#include "WriteBack.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "FileDescriptor.h"

namespace xuhopsi {

namespace fs = std::filesystem;

namespace {

// Writes bytes at given offsets of one file. A fault strikes once, after the first part of
// the bytes is out, or at the end when there were none.
class Writer {
 public:
  Writer(int fd, const fs::path& path, const WriteFault& fault)
      : fd_(fd), path_(path), fault_(fault) {}

  int write(std::int64_t offset, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
      const std::size_t left = size - done;
      const std::size_t chunk = faultPending() ? (left + 1) / 2 : left;
      const ssize_t wrote = ::pwrite(fd_, data + done, chunk, offset + static_cast<off_t>(done));
      if (wrote < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += static_cast<std::size_t>(wrote);
      if (const int error = strike()) return error;
    }
    return 0;
  }
  int finish() { return strike(); }

 private:
  bool faultPending() const { return fault_ && !struck_; }
  int strike() {
    if (!faultPending()) return 0;
    struck_ = true;
    return fault_(path_);
  }

  int fd_;
  const fs::path& path_;
  const WriteFault& fault_;
  bool struck_ = false;
};

int copyBytes(int from, std::int64_t size, Writer& to) {
  constexpr std::size_t kChunk = 65536;
  const auto buffer = std::make_unique<char[]>(kChunk);
  for (std::int64_t at = 0; at < size;) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(kChunk, size - at));
    const ssize_t got = ::pread(from, buffer.get(), want, at);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;  // the file was cut short meanwhile
    if (const int error = to.write(at, buffer.get(), static_cast<std::size_t>(got))) return error;
    at += got;
  }
  return 0;
}

// Writes the change through `to`; when `old` is a valid descriptor, the old content is
// copied first.
int applyChange(Writer& to, int old, std::int64_t oldSize, const FileChange& change) {
  using Kind = FileChange::Kind;
  if (change.kind != Kind::Replace && old >= 0) {
    if (const int error = copyBytes(old, oldSize, to)) return error;
  }
  switch (change.kind) {
    case Kind::Replace:
      return to.write(0, change.bytes.data(), change.bytes.size());
    case Kind::Append:
      return to.write(oldSize, change.bytes.data(), change.bytes.size());
    case Kind::Patch:
      for (const FileChange::Patch& patch : change.patches) {
        if (const int error = to.write(patch.offset, patch.bytes.data(), patch.bytes.size()))
          return error;
      }
      return 0;
  }
  return 0;
}

struct Temporary {
  FileDescriptor fd;
  fs::path path;
};

// A new locked file in `folder`; false when the folder takes none.
bool makeTemporary(const fs::path& folder, Temporary& temporary) {
  static std::atomic<unsigned> serial{0};
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary.path = folder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                               std::to_string(serial++));
    temporary.fd = FileDescriptor(
        ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!temporary.fd.valid()) {
      if (errno == EEXIST) continue;
      return false;
    }
    struct stat made {};
    // A leftover sweep of another program may have removed it before the lock held.
    if (::flock(temporary.fd.get(), LOCK_EX) == 0 && ::fstat(temporary.fd.get(), &made) == 0 &&
        made.st_nlink > 0)
      return true;
    temporary.fd.close();
  }
  return false;
}

void syncFolder(const fs::path& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

// The copy and its rename; false when no copy can stand in for the file, else true with
// the outcome in `error`.
bool writeCopy(int fd, bool readable, const struct stat& old, const fs::path& target,
               const fs::path& path, const FileChange& change, const WriteFault& fault,
               int& error) {
  const fs::path folder = target.parent_path();
  removeLeftovers(folder);
  Temporary temporary;
  if (!makeTemporary(folder, temporary)) return false;
  const int copyFd = temporary.fd.get();
  struct stat made {};
  if (::fstat(copyFd, &made) != 0 || ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
                                      ::fchown(copyFd, old.st_uid, old.st_gid) != 0)) {
    ::unlink(temporary.path.c_str());
    return false;
  }
  Writer writer(copyFd, path, fault);
  error = applyChange(writer, readable ? fd : -1, old.st_size, change);
  if (error == 0) error = writer.finish();
  if (error == 0 && ::fchmod(copyFd, old.st_mode & 07777) != 0) error = errno;
  if (error == 0 && ::fsync(copyFd) != 0) error = errno;
  if (error == 0 && ::rename(temporary.path.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.path.c_str());
    return true;
  }
  temporary.fd.close();
  syncFolder(folder);
  return true;
}

// The file that `path` names in the end, when it is still the open file.
bool finalTarget(const fs::path& path, const struct stat& old, fs::path& target) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  struct stat there {};
  if (!real || ::stat(real.get(), &there) != 0 || there.st_dev != old.st_dev ||
      there.st_ino != old.st_ino)
    return false;
  target = real.get();
  return true;
}

}  // namespace

int writeBack(int fd, bool readable, const fs::path& path, const FileChange& change,
              const WriteFault& fault) {
  struct stat old {};
  if (::fstat(fd, &old) != 0) return errno;
  const bool keepsOld = change.kind != FileChange::Kind::Replace;
  fs::path target;
  if (old.st_nlink == 1 && (!keepsOld || (readable && old.st_size <= kLargestCopy)) &&
      finalTarget(path, old, target)) {
    int error = 0;
    if (writeCopy(fd, readable, old, target, path, change, fault, error)) return error;
  }
  if (change.kind == FileChange::Kind::Replace && ::ftruncate(fd, 0) != 0) return errno;
  Writer writer(fd, path, fault);
  int error = applyChange(writer, -1, old.st_size, change);
  if (error == 0) error = writer.finish();
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  return error;
}

void removeLeftovers(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind(kTemporaryPrefix, 0) != 0) continue;
    const FileDescriptor fd(
        ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    // A copy that is still being written is locked by its writer.
    if (fd.valid() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
      ::unlink(entry.path().c_str());
  }
}

}  // namespace xuhopsi
