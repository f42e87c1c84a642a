/*
 * Works on open files as whole copies in memory, held by number in one map. Opening resolves the
 * name in the folder and loads the old content unless the mode is output; the item, line and byte
 * calls then touch only that copy and its read position. Closing takes the entry out of the map
 * and, when the copy is marked as written, replaces the file on disk through a temporary one.
 * System errors are turned into run-time error numbers on the way out.
 */
#include "NumberedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <new>

#include "NumberText.h"
#include "RuntimeError.h"

namespace xuhopsi {

namespace fs = std::filesystem;

namespace {
bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }
}  // namespace

struct NumberedFiles::OpenFile {
  FileMode mode;
  fs::path path;
  std::string data;          // the whole content; files of this program are small
  std::size_t position = 0;  // input: next byte to read
  // For example, "12", byte 26, "34" is 5 bytes long but reading stops at 2; without a byte 26
  // this is the size of data.
  std::size_t end = 0;       // input: where reading stops (the first byte 26)
  bool written = false;      // written back at close

  // Skips blanks and tabs; false when nothing is left to read.
  bool skipToItem() {
    while (position < end && isBlankOrTab(data[position])) ++position;
    // Line ends are not skipped, so an empty line is still something to read and gives an empty
    // item.
    return position < end;
  }
};

namespace {

constexpr std::int64_t kLargestPosition = 2147483647;

// Anything that is not a plain refusal of permission, such as a full disk or a folder in the way,
// becomes kPathFileAccessError.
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

// Only A to Z are folded, whatever the locale; bytes above 127 must match exactly.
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

bool pathExists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool isFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// 0, or the errno of the failure.
int readWhole(const fs::path& path, std::string& data) {
  // The result is 0 only after read has reported the end; on a failure data may hold part of the
  // content, so the caller must drop it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  data.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      // errno is saved first because close may change it.
      const int e = errno;
      ::close(fd);
      return e;
    }
    if (got == 0) break;
    data.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return 0;
}

// A missing file is made at once, empty: nothing can be half-written in it.
int createEmpty(const fs::path& path) {
  // O_EXCL makes this fail if the file has appeared since the caller looked, so existing content
  // is not touched.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

// Opening an existing file for writing must respect its permissions even though it is
// replaced by rename in the end.
int checkWritable(const fs::path& path) {
  // Needed because access can grant writing on a folder too.
  if (isFolder(path)) return EISDIR;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

bool endsItem(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

NumberedFiles::NumberedFiles(fs::path folder) : folder_(std::move(folder)) {}

// Writes back what is still open but drops the errors; call closeAll first to learn of them.
NumberedFiles::~NumberedFiles() { closeAll(); }

// Success does not mean that the file exists: with no match, path is the name as given, so open
// can create it and remove must look again. An exact spelling wins over the others.
int NumberedFiles::resolve(std::string_view name, fs::path& path) const {
  // Control bytes make names that no listing shows plainly; they are no names here.
  const auto controlByte = [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; };
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\\", 2)) != std::string_view::npos ||
      std::any_of(name.begin(), name.end(), controlByte))
    return kBadFileName;
  if (!isFolder(folder_)) return kPathNotFound;
  path = folder_ / fs::path(std::string(name));
  if (pathExists(path)) return kNoError;
  // The same name in another spelling; the smallest of several, so the choice is stable.
  std::error_code ec;
  std::string best;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string candidate = entry.path().filename().string();
    if (isTemporary(candidate) || !sameIgnoringCase(candidate, name)) continue;
    // For "data.txt" beside "DATA.txt" and "Data.txt" this picks "DATA.txt", since 'A' sorts
    // before 'a'.
    if (best.empty() || candidate < best) best = candidate;
  }
  if (!best.empty()) path = folder_ / best;
  return kNoError;
}

// Sets error on every path, to kNoError when the file is found, so callers may pass it
// uninitialised.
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

// The number is taken only by the last step, so any failure leaves it free for another open.
int NumberedFiles::open(std::string_view name, FileMode mode, int fileNumber) {
  if (fileNumber < 1 || fileNumber > 255) return kBadFileNameOrNumber;
  if (isOpen(fileNumber)) return kFileAlreadyOpen;
  fs::path path;
  if (const int error = resolve(name, path)) return error;

  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  file->path = path;
  const bool existed = pathExists(path);
  int osError = 0;
  if (mode == FileMode::Input) {
    if (!existed) return kFileNotFound;
    if (isFolder(path)) return kPathFileAccessError;
    osError = readWhole(path, file->data);
    // find gives npos, the largest size_t, when there is no byte 26; min then falls back to the
    // size.
    file->end = std::min(file->data.find('\x1a'), file->data.size());
  } else if (!existed) {
    osError = createEmpty(path);
  } else {
    osError = checkWritable(path);
    // Append and binary need the old bytes because the close replaces the whole file; output
    // leaves data empty.
    if (osError == 0 && mode != FileMode::Output) osError = readWhole(path, file->data);
  }
  if (osError != 0) return errorOf(osError);
  // Output empties an existing file, but only when the new content is complete.
  file->written = mode == FileMode::Output && existed;
  open_[fileNumber] = std::move(file);
  return kNoError;
}

// Until the rename succeeds the old file is untouched, and each failure before that removes the
// temporary file. The order matters: content, permissions, fsync and close must all succeed before
// the new file takes the name.
int NumberedFiles::writeWhole(const fs::path& path, const std::string& content) const {
  static std::atomic<unsigned> serial{0};
  // It lies in the target's folder because rename cannot cross file systems; process id and serial
  // keep simultaneous writers apart.
  const fs::path temporary =
      path.parent_path() /
      (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  struct stat old {};
  // The replacement keeps the old file's permissions; a new one gets the usual ones.
  const bool replacing = ::stat(path.c_str(), &old) == 0;

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errorOf(errno);
  int failure = 0;
  std::size_t done = 0;
  bool faultChecked = false;
  while (failure == 0 && done < content.size()) {
    // The injected fault strikes after part of the content is out.
    const std::size_t chunk = faultChecked ? content.size() - done : (content.size() + 1) / 2;
    const ssize_t wrote = ::write(fd, content.data() + done, chunk);
    if (wrote < 0) {
      // An interrupted write leaves failure at 0, so the loop tries the same chunk again.
      if (errno != EINTR) failure = errno;
      continue;
    }
    done += static_cast<std::size_t>(wrote);
    if (!faultChecked && writeFault) failure = writeFault(path);
    faultChecked = true;
  }
  // With empty content the loop above never runs, so the fault gets its chance here.
  if (failure == 0 && content.empty() && writeFault) failure = writeFault(path);
  // The mode given to open is cut by the process's umask, so the old bits are set explicitly; the
  // mask drops the file type from st_mode.
  if (failure == 0 && replacing && ::fchmod(fd, old.st_mode & 07777) != 0) failure = errno;
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    ::unlink(temporary.c_str());
    return errorOf(failure);
  }
  // The rename itself reaches the disk with the folder.
  const int folderFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure here is not reported; by now the new content already stands under its final name.
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return kNoError;
}

int NumberedFiles::close(int fileNumber) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) return kNoError;
  // The entry leaves the map before the write, so the number is free again even when the write
  // fails. closeAll relies on this to come to an end.
  const std::unique_ptr<OpenFile> file = std::move(it->second);
  open_.erase(it);
  return file->written ? writeWhole(file->path, file->data) : kNoError;
}

int NumberedFiles::closeAll() {
  int first = kNoError;
  while (!open_.empty()) {
    const int error = close(open_.begin()->first);
    if (first == kNoError) first = error;
  }
  return first;
}

namespace {

// One comma, or one line end (CR, LF, CR LF or LF CR).
void consumeSeparator(const std::string& data, std::size_t end, std::size_t& p) {
  // Takes at most one separator, so CR LF CR LF leaves the second pair, which reads as an empty
  // item.
  if (p >= end) return;
  const char c = data[p];
  if (c == ',') {
    ++p;
  } else if (c == '\r' || c == '\n') {
    ++p;
    const char other = c == '\r' ? '\n' : '\r';
    if (p < end && data[p] == other) ++p;
  }
}

}  // namespace

// A quoted item may hold commas and line ends, and text between its closing quote and the next
// separator is dropped: "a,b"x,7 gives a,b and then 7. Without a closing quote it runs to the end.
// An unquoted item loses its trailing blanks.
int NumberedFiles::readTextItem(int fileNumber, std::string& item) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Input, error);
  if (f == nullptr) return error;
  if (!f->skipToItem()) {
    item.clear();
    return kInputPastEndOfFile;
  }
  const std::string& d = f->data;
  std::size_t& p = f->position;
  const std::size_t end = f->end;
  std::string result;
  if (d[p] == '"') {
    ++p;
    while (p < end && d[p] != '"') result += d[p++];
    if (p < end) ++p;
    while (p < end && !endsItem(d[p])) ++p;
  } else {
    while (p < end && !endsItem(d[p])) result += d[p++];
    while (!result.empty() && isBlankOrTab(result.back())) result.pop_back();
  }
  consumeSeparator(d, end, p);
  item = std::move(result);
  return kNoError;
}

// Blanks end a number as well as separators do: "12 34" gives 12 and then 34, and in "12 ,34" the
// blank and the comma are both passed over.
int NumberedFiles::readNumberItem(int fileNumber, float& value) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Input, error);
  if (f == nullptr) return error;
  if (!f->skipToItem()) {
    value = 0;
    return kInputPastEndOfFile;
  }
  const std::string& d = f->data;
  std::size_t& p = f->position;
  const std::size_t end = f->end;
  const std::size_t start = p;
  while (p < end && !endsItem(d[p]) && !isBlankOrTab(d[p])) ++p;
  const float parsed = numberParse(std::string_view(d).substr(start, p - start));
  f->skipToItem();
  consumeSeparator(d, end, p);
  // The position has already moved past the item, so after an overflow the next read goes on with
  // the following one.
  if (std::isinf(parsed)) {
    value = 0;
    return kOverflow;
  }
  value = parsed;
  return kNoError;
}

// Looks the number up itself because two modes are allowed and find takes one. In append mode data
// starts with the old content, so lines land after it.
int NumberedFiles::writeLine(int fileNumber, std::string_view text) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) return kBadFileNameOrNumber;
  OpenFile& f = *it->second;
  if (f.mode != FileMode::Output && f.mode != FileMode::Append) return kBadFileMode;
  f.data.append(text);
  f.data.append("\r\n");
  f.written = true;
  return kNoError;
}

// Positions past the end read as zero bytes and are no error: from "abc", position 3 with a length
// of 2 gives 'c' and a zero byte.
int NumberedFiles::readBytes(int fileNumber, std::int64_t position, std::string& into) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Binary, error);
  if (f == nullptr) return error;
  if (position < 1 || position > kLargestPosition) return kBadRecordNumber;
  const auto from = static_cast<std::size_t>(position - 1);
  for (std::size_t i = 0; i < into.size(); ++i)
    into[i] = from + i < f->data.size() ? f->data[from + i] : '\0';
  return kNoError;
}

// Writing past the end fills the gap with zero bytes: "X" at position 5 of "ab" makes 5 bytes, the
// third and fourth zero. A far position can therefore need a lot of memory, and std::bad_alloc
// goes through to the caller.
int NumberedFiles::writeBytes(int fileNumber, std::int64_t position, std::string_view bytes) {
  int error;
  OpenFile* f = find(fileNumber, FileMode::Binary, error);
  if (f == nullptr) return error;
  if (position < 1 || position > kLargestPosition) return kBadRecordNumber;
  const auto from = static_cast<std::size_t>(position - 1);
  if (f->data.size() < from + bytes.size()) f->data.resize(from + bytes.size(), '\0');
  f->data.replace(from, bytes.size(), bytes);
  f->written = true;
  return kNoError;
}

int NumberedFiles::endOfFile(int fileNumber, bool& atEnd) {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) {
    atEnd = true;
    return kBadFileNameOrNumber;
  }
  const OpenFile& f = *it->second;
  // Only input files are read to an end; for the other modes the test holds at once.
  atEnd = f.mode != FileMode::Input || f.position >= f.end;
  return kNoError;
}

int NumberedFiles::remove(std::string_view name) {
  fs::path path;
  if (const int error = resolve(name, path)) return error;
  // resolve also succeeds for a name that matches nothing, so this check is what yields
  // kFileNotFound.
  if (!pathExists(path)) return kFileNotFound;
  if (isFolder(path)) return kPathFileAccessError;
  return ::unlink(path.c_str()) == 0 ? kNoError : errorOf(errno);
}

int NumberedFiles::length(int fileNumber, std::int64_t& bytes) const {
  const auto it = open_.find(fileNumber);
  if (it == open_.end()) {
    bytes = 0;
    return kBadFileNameOrNumber;
  }
  // Counts the copy in memory, including lines not yet written back and, for input, bytes from
  // byte 26 on.
  bytes = static_cast<std::int64_t>(it->second->data.size());
  return kNoError;
}

}  // namespace xuhopsi
