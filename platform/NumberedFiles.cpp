/*
 * Keeps a table from file numbers to open files and holds written data in memory until close.
 * Names go through resolve, which finds an existing spelling, and openUnnumbered, which checks and
 * opens the file; open then files it under its number. Input files are read through an
 * InputReader, while lines and binary patches gather in a FileChange that close hands to
 * writeBack. Reads and lengths of a binary file take waiting patches into account, so the program
 * sees its own writes before they reach the disk.
 */
#include "NumberedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <vector>

#include "FileDescriptor.h"
#include "InputReader.h"
#include "NumberText.h"
#include "RuntimeError.h"

namespace xuhopsi {

namespace fs = std::filesystem;

struct NumberedFiles::OpenFile {
  FileMode mode;
  fs::path path;
  FileDescriptor fd;
  bool readable = false;
  bool writable = false;
  std::optional<InputReader> reader;  // input mode
  FileChange change;                  // what the close writes
  bool written = false;               // the close writes `change`

  // The file's length as written so far.
  std::int64_t length() const {
    // A failed fstat counts as length 0. Output ignores the length on disk, since the waiting
    // bytes will replace that content. In binary mode a patch of 4 bytes at offset 10 makes an
    // 8-byte file 14 long.
    struct stat st {};
    const std::int64_t onDisk = ::fstat(fd.get(), &st) == 0 ? st.st_size : 0;
    switch (mode) {
      case FileMode::Output:
        return static_cast<std::int64_t>(change.bytes.size());
      case FileMode::Append:
        return onDisk + static_cast<std::int64_t>(change.bytes.size());
      default: {
        std::int64_t end = onDisk;
        for (const FileChange::Patch& patch : change.patches)
          end = std::max(end, patch.offset + static_cast<std::int64_t>(patch.bytes.size()));
        return end;
      }
    }
  }
};

namespace {

constexpr std::int64_t kLargestPosition = 2147483647;

// Only refusals of permission keep their own number; every other system error becomes the general
// access error.
int errorOf(int osError) {
  switch (osError) {
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    default:
      return kPathFileAccessError;
  }
}

bool deniesAccess(int osError) { return errorOf(osError) == kPermissionDenied; }

// Folds ASCII letters only, whatever the locale, so bytes above 127 must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool isTemporary(std::string_view name) {
  const auto prefix = NumberedFiles::kTemporaryPrefix;
  return name.size() >= prefix.size() && sameIgnoringCase(name.substr(0, prefix.size()), prefix);
}

// Looks at the link itself, so a symbolic link whose target is gone still counts as existing;
// isFolder follows links instead.
bool pathExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool isFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

struct Access {
  int flags;
  bool readable;
  bool writable;
};

// The ways to open a file in a mode, tried in turn while the file refuses the access.
std::vector<Access> accessesFor(FileMode mode) {
  switch (mode) {
    case FileMode::Input:
      return {{O_RDONLY, true, false}};
    case FileMode::Output:
      return {{O_WRONLY | O_CREAT, false, true}};
    case FileMode::Append:
      // A file that may be written but not read is appended to in place.
      return {{O_RDWR | O_CREAT, true, true}, {O_WRONLY | O_CREAT, false, true}};
    case FileMode::Binary:
      // The game only reads its level files: a file it may not write still opens.
      return {{O_RDWR | O_CREAT, true, true}, {O_RDONLY, true, false}};
  }
  return {};
}

}  // namespace

NumberedFiles::NumberedFiles(fs::path folder) : folder_(std::move(folder)) {
  removeLeftovers(folder_);
}

// Writes back whatever is still waiting. An error is lost here, so a caller that must know of it
// calls closeAll first.
NumberedFiles::~NumberedFiles() { closeAll(); }

int NumberedFiles::resolve(std::string_view name, fs::path& path) const {
  // Control bytes make names that no listing shows plainly; they are no names here.
  const auto controlByte = [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; };
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\\", 2)) != std::string_view::npos ||
      std::any_of(name.begin(), name.end(), controlByte))
    return kBadFileName;
  if (!isFolder(folder_)) return kPathNotFound;
  path = folder_ / fs::path(std::string(name));
  // An exact spelling wins without a search of the folder.
  if (pathExists(path)) return kNoError;
  // The same name in another spelling; the smallest of several, so the choice is stable.
  std::error_code ec;
  std::string best;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string candidate = entry.path().filename().string();
    if (isTemporary(candidate) || !sameIgnoringCase(candidate, name)) continue;
    // Bytes are compared, and capitals sort before small letters: with SAVE.DAT and save.dat on
    // disk, Save.dat picks SAVE.DAT.
    if (best.empty() || candidate < best) best = candidate;
  }
  // Without a match the path keeps the name as given, which lets open create it and leaves the
  // caller to report a missing file.
  if (!best.empty()) path = folder_ / best;
  return kNoError;
}

NumberedFiles::OpenFile* NumberedFiles::find(int fileNumber, FileMode mode, int& error) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) {
    error = kBadFileNameOrNumber;
    return nullptr;
  }
  if (it->second->mode != mode) {
    error = kBadFileMode;
    return nullptr;
  }
  error = kNoError;
  return it->second.get();
}

int NumberedFiles::open(std::string_view name, FileMode mode, int fileNumber) {
  if (fileNumber < 1 || fileNumber > 255) return kBadFileNameOrNumber;
  if (isOpen(fileNumber)) return kFileAlreadyOpen;
  std::unique_ptr<OpenFile> file;
  // The table changes only after a successful open, so a failed one leaves the number free.
  if (const int error = openUnnumbered(name, mode, file)) return error;
  open_[fileNumber] = std::move(file);
  return kNoError;
}

bool NumberedFiles::peekTextItem(std::string_view name, std::string& item) const {
  std::unique_ptr<OpenFile> file;
  if (openUnnumbered(name, FileMode::Input, file) != kNoError) return false;
  std::string result;
  // The result is not needed: an empty file opens too, and gives the empty text and true.
  file->reader->readTextItem(result);
  item = std::move(result);
  return true;
}

int NumberedFiles::openUnnumbered(std::string_view name, FileMode mode,
                                  std::unique_ptr<OpenFile>& opened) const {
  fs::path path;
  if (const int error = resolve(name, path)) return error;

  // A FIFO, device, socket or folder in place of a file would block or never end; it is
  // not opened at all.
  struct stat st {};
  const bool existed = ::stat(path.c_str(), &st) == 0;
  // errno is saved at once, before a later call can change it. ENOENT is an error only for input;
  // the other modes go on and create the file.
  const int lookError = existed ? 0 : errno;
  if (existed && !S_ISREG(st.st_mode)) return kPathFileAccessError;
  if (!existed && (mode == FileMode::Input || lookError != ENOENT))
    return lookError == ENOENT ? kFileNotFound : errorOf(lookError);

  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  file->path = path;
  int firstError = 0;
  for (const Access& access : accessesFor(mode)) {
    // O_NONBLOCK keeps the open from hanging on a FIFO that took the file's place after the look
    // above. It is cleared once fstat has shown a regular file.
    file->fd = FileDescriptor(
        ::open(path.c_str(), access.flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file->fd.valid()) {
      file->readable = access.readable;
      file->writable = access.writable;
      break;
    }
    // The first failure is the one reported. If creating a binary file is refused, the read-only
    // try fails with ENOENT, yet the caller still gets permission denied.
    if (firstError == 0) firstError = errno;
    // Only a refusal leads to the next way of opening; any other failure would not be cured by
    // asking for less access.
    if (!deniesAccess(errno)) break;
  }
  if (!file->fd.valid()) return errorOf(firstError);
  // Whatever replaced the file since the look above is refused the same way.
  if (::fstat(file->fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return kPathFileAccessError;
  ::fcntl(file->fd.get(), F_SETFL, ::fcntl(file->fd.get(), F_GETFL) & ~O_NONBLOCK);

  switch (mode) {
    case FileMode::Input:
      // The reader holds just the descriptor's number. OpenFile owns the descriptor, so the two
      // must stay together, and the reader can be made only after the open has succeeded.
      file->reader.emplace(file->fd.get());
      break;
    case FileMode::Output:
      // Output empties an existing file, but only when the new content is complete.
      file->written = existed;
      break;
    case FileMode::Append:
      file->change.kind = FileChange::Kind::Append;
      break;
    case FileMode::Binary:
      file->change.kind = FileChange::Kind::Patch;
      break;
  }
  opened = std::move(file);
  return kNoError;
}

int NumberedFiles::close(int fileNumber) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) return kNoError;
  // The entry leaves the table before the write, so the number is free even when writing fails,
  // and closeAll's loop is sure to end. The local pointer keeps the descriptor open until
  // writeBack is done with it.
  const std::unique_ptr<OpenFile> file = std::move(it->second);
  open_.erase(it);
  if (!file->written) return kNoError;
  const int osError =
      writeBack(file->fd.get(), file->readable, file->path, file->change, writeFault);
  return osError == 0 ? kNoError : errorOf(osError);
}

int NumberedFiles::closeAll() {
  int first = kNoError;
  while (!open_.empty()) {
    const int error = close(open_.begin()->first);
    // Later files are still closed after a failure, but only the first error is kept.
    if (first == kNoError) first = error;
  }
  return first;
}

int NumberedFiles::readTextItem(int fileNumber, std::string& item) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Input, error);
  if (f == nullptr) return error;
  std::string result;
  const bool found = f->reader->readTextItem(result);
  item = std::move(result);
  return found ? kNoError : kInputPastEndOfFile;
}

int NumberedFiles::readNumberItem(int fileNumber, float& value) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Input, error);
  if (f == nullptr) return error;
  std::string digits;
  if (!f->reader->readNumberItem(digits)) {
    value = 0;
    return kInputPastEndOfFile;
  }
  const float parsed = numberParse(digits);
  // A number too large for a float comes back infinite and is reported as overflow. The reader has
  // already passed the item, so the next read goes on with the one after it.
  if (std::isinf(parsed)) {
    value = 0;
    return kOverflow;
  }
  value = parsed;
  return kNoError;
}

int NumberedFiles::writeLine(int fileNumber, std::string_view text) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) return kBadFileNameOrNumber;
  OpenFile& f = *it->second;
  if (f.mode != FileMode::Output && f.mode != FileMode::Append) return kBadFileMode;
  // The line only joins the waiting bytes; a full disk therefore shows at close, not here.
  f.change.bytes.append(text);
  f.change.bytes.append("\r\n");
  f.written = true;
  return kNoError;
}

int NumberedFiles::readBytes(int fileNumber, std::int64_t position, std::string& into) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Binary, error);
  if (f == nullptr) return error;
  if (position < 1 || position > kLargestPosition) return kBadRecordNumber;
  // Positions count from 1, file offsets from 0. Reading 4 bytes at position 9 of a 10-byte file
  // starts at offset 8, gets 2 bytes and fills the other 2 with zero bytes, without an error.
  const std::int64_t from = position - 1;
  std::size_t got = 0;
  while (got < into.size()) {
    const ssize_t n = ::pread(f->fd.get(), into.data() + got, into.size() - got,
                              from + static_cast<std::int64_t>(got));
    // pread may give fewer bytes than asked, so the loop goes on until the text is full, the file
    // ends or a read fails. An interrupted call is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), '\0');
  // What was written and not yet closed reads back as written.
  const std::int64_t to = from + static_cast<std::int64_t>(into.size());
  // Patches are laid over in the order they were written, so the latest wins where they overlap.
  // For a read of offsets 8 to 12 and a patch of 5 bytes at 10, first is 10 and last is 12: the
  // patch's first two bytes land at indexes 2 and 3. A patch outside the range gives first >= last
  // and copies nothing.
  for (const FileChange::Patch& patch : f->change.patches) {
    const std::int64_t patchEnd = patch.offset + static_cast<std::int64_t>(patch.bytes.size());
    const std::int64_t first = std::max(from, patch.offset);
    const std::int64_t last = std::min(to, patchEnd);
    for (std::int64_t i = first; i < last; ++i)
      into[static_cast<std::size_t>(i - from)] =
          patch.bytes[static_cast<std::size_t>(i - patch.offset)];
  }
  return kNoError;
}

int NumberedFiles::writeBytes(int fileNumber, std::int64_t position, std::string_view bytes) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Binary, error);
  if (f == nullptr) return error;
  if (position < 1 || position > kLargestPosition) return kBadRecordNumber;
  if (!f->writable) return kPermissionDenied;
  // The bytes are copied, so the caller may reuse its buffer at once.
  f->change.patches.push_back({position - 1, std::string(bytes)});
  f->written = true;
  return kNoError;
}

int NumberedFiles::endOfFile(int fileNumber, bool& atEnd) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) {
    atEnd = true;
    return kBadFileNameOrNumber;
  }
  OpenFile& f = *it->second;
  // Only input files are read to an end; for the other modes the test holds at once.
  atEnd = f.mode != FileMode::Input || f.reader->atEnd();
  return kNoError;
}

int NumberedFiles::remove(std::string_view name) {
  fs::path path;
  if (const int error = resolve(name, path)) return error;
  if (!pathExists(path)) return kFileNotFound;
  // A link to a folder is refused as well, because isFolder follows it. For a link to a file,
  // unlink removes the link and not its target.
  if (isFolder(path)) return kPathFileAccessError;
  return ::unlink(path.c_str()) == 0 ? kNoError : errorOf(errno);
}

bool NumberedFiles::holdsBytes(std::string_view name) const {
  fs::path path;
  struct stat st {};
  // Only the disk is asked: bytes still waiting in an open file do not count.
  return resolve(name, path) == kNoError && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         st.st_size > 0;
}

int NumberedFiles::length(int fileNumber, std::int64_t& bytes) const {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) {
    bytes = 0;
    return kBadFileNameOrNumber;
  }
  bytes = it->second->length();
  return kNoError;
}

}  // namespace xuhopsi
