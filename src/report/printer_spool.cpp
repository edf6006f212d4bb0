#include "report/printer_spool.h"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

extern char** environ;

namespace arkn {
namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The spawn attributes and file actions, released together.
class SpawnSetup {
 public:
  // The child reads the pipe, writes into /dev/null, and starts with no
  // signal blocked and SIGPIPE at its default whatever the caller holds.
  explicit SpawnSetup(int read_end) {
    ok_ = posix_spawnattr_init(&attr_) == 0;
    ok_ = posix_spawn_file_actions_init(&actions_) == 0 && ok_;
    sigset_t none, pipe_only;
    sigemptyset(&none);
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    ok_ = ok_ && posix_spawnattr_setsigmask(&attr_, &none) == 0 &&
          posix_spawnattr_setsigdefault(&attr_, &pipe_only) == 0 &&
          posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
          posix_spawn_file_actions_adddup2(&actions_, read_end, STDIN_FILENO) == 0 &&
          posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) ==
              0 &&
          posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO) == 0;
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attr_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  bool ok() const { return ok_; }
  const posix_spawnattr_t* attr() const { return &attr_; }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawnattr_t attr_;
  posix_spawn_file_actions_t actions_;
  bool ok_ = false;
};

// Writes all of `text`. SIGPIPE is held back meanwhile, so a spooler that ends
// before reading everything makes the write fail instead of ending the program;
// a SIGPIPE raised here is taken back before the mask is restored. A write
// broken off by a signal ends the printing: the only signals the program
// catches are those that stop it, and a spooler that never reads would hold
// it for ever.
bool write_all(int fd, std::string_view text) {
  sigset_t pipe_only, old, pending;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_only, &old);
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
  bool ok = true;
  int error = 0;
  for (std::size_t done = 0; done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      ok = false;
      error = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (error == EPIPE && !was_pending) {
    const timespec zero{0, 0};
    sigtimedwait(&pipe_only, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return ok;
}

// Waits for the child and tells whether it ended with success. A signal that
// breaks the wait off (a stop signal) ends it, the spooler left to finish
// its job on its own.
bool ended_well(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

SpoolResult spool_text(const char* program, std::string_view text) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return SpoolResult::kFailed;
  Fd read_end(ends[0]), write_end(ends[1]);
  SpawnSetup setup(read_end.get());
  if (!setup.ok()) return SpoolResult::kFailed;
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program, setup.actions(), setup.attr(), argv, environ);
  if (rc != 0) return rc == ENOENT ? SpoolResult::kNoSpooler : SpoolResult::kFailed;
  read_end.reset();
  const bool written = write_all(write_end.get(), text);
  write_end.reset();  // end of input for the spooler
  const bool ended = ended_well(pid);
  return written && ended ? SpoolResult::kPrinted : SpoolResult::kFailed;
}

}  // namespace arkn
