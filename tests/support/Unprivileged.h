#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace xuhopsi {

// The user and group that a run as root drops to, so that file modes hold.
inline constexpr uid_t kUnprivilegedId = 65534;

// Runs `work` in a child process that first drops to an unprivileged user when the tests
// run as root (file modes do not bind root), and gives what `work` returned. A child that
// could not drop, threw, or still ran after half a minute gives a text saying so.
inline std::string asUnprivileged(const std::function<std::string()>& work) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(pipeFds[0]);
    ::alarm(30);  // a case that blocks fails instead of holding the suite up
    std::string result;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
                             ::setuid(kUnprivilegedId) != 0)) {
      result = "could not drop to an unprivileged user";
    } else {
      try {
        result = work();
      } catch (const std::exception& e) {
        result = std::string("threw ") + e.what();
      } catch (...) {
        result = "threw";
      }
    }
    for (std::size_t done = 0; done < result.size();) {
      const ssize_t wrote = ::write(pipeFds[1], result.data() + done, result.size() - done);
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string result;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(got));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child died: " + result;
  return result;
}

}  // namespace xuhopsi
