#include "platform/window/WindowWake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace xuhopsi {

WindowWake::WindowWake() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

WindowWake::~WindowWake() { close(fd_); }

void WindowWake::wake() const noexcept {
  const int saved = errno;  // a signal handler leaves errno as it found it
  const std::uint64_t one = 1;
  const ssize_t wrote = write(fd_, &one, sizeof one);
  (void)wrote;  // a full counter still wakes
  errno = saved;
}

void WindowWake::drain() const noexcept {
  std::uint64_t count = 0;
  const ssize_t got = read(fd_, &count, sizeof count);
  (void)got;
}

}  // namespace xuhopsi
