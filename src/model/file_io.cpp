#include "model/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace arkn {
namespace {

// A file of the report is appended to through a copy in memory; a larger one
// is refused rather than read.
constexpr std::size_t kMaxAppendedFile = 256u << 20;
// Symlinks followed from a target before giving up, as the kernel does.
constexpr int kMaxSymlinkHops = 40;
// Characters of the random part of a temporary name.
constexpr std::size_t kRandomChars = 6;
// Names tried before the creation of a temporary file gives up.
constexpr int kTempAttempts = 100;

// The fault a test injected into the writes of temporary files.
struct WriteFault {
  int error = 0;
  std::size_t after = 0;
};
WriteFault g_fault;

// Closes a descriptor at the end of a scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The reason a file of this mode cannot be read or replaced as a regular file.
int not_regular_reason(mode_t mode) { return S_ISDIR(mode) ? EISDIR : kErrNotRegular; }

// The directory part of `path` with its separator ("" for the current one).
std::string dir_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name part of `path`.
std::string base_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file `name` stands for once every symlink on the way is followed, so
// that a save replaces that file and not the link; a name that does not
// exist yet stands for itself.
int resolve_target(const std::string& name, std::string& target) {
  target = name;
  for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::string link(static_cast<std::size_t>(std::max<off_t>(st.st_size, 1)) + 256, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    link.resize(static_cast<std::size_t>(n));
    target = link.starts_with('/') ? link : dir_of(target) + link;
  }
  return ELOOP;
}

// The fixed start of the temporary names of one target: short, so that a
// target name of up to 255 bytes still has room beside it, and the same on
// every save of that target, so that stale ones can be found.
std::string temp_prefix(const std::string& base) {
  std::uint32_t h = 2166136261u;  // FNV-1a of the target's name
  for (unsigned char c : base) h = (h ^ c) * 16777619u;
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", h);
  return ".~" + std::string(hex) + ".";
}

// Random characters for a temporary name; the exclusive creation makes them
// safe whatever they are, so a weak source is only slower.
std::string random_chars() {
  static const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char raw[kRandomChars];
  if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
    static std::uint64_t counter = 0;
    std::uint64_t x = static_cast<std::uint64_t>(std::time(nullptr)) ^ (++counter * 0x9E3779B97F4A7C15u);
    for (unsigned char& b : raw) b = static_cast<unsigned char>(x >>= 7);
  }
  std::string s;
  for (unsigned char b : raw) s += kAlphabet[b % (sizeof kAlphabet - 1)];
  return s;
}

// Removes `path` when it is a temporary file of ours that a killed save left:
// a regular file of this user, untouched for a minute, that no save holds
// locked (a save locks its temporary file until it is renamed).
void remove_if_stale(const std::string& path, std::time_t now) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
  if (now - st.st_mtime < kStaleTempSeconds) return;
  Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat held {};
  if (fd.get() < 0 || ::fstat(fd.get(), &held) != 0) return;
  if (held.st_ino != st.st_ino || held.st_dev != st.st_dev) return;
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
}

// Removes the stale temporary files of one target in `dir`.
void remove_stale_temps(const std::string& dir, const std::string& prefix) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() == prefix.size() + kRandomChars && name.starts_with(prefix))
      remove_if_stale(dir + name, now);
  }
  ::closedir(d);
}

// Creates a new temporary file in `dir` and locks it; -1 with errno on failure.
int create_temp(const std::string& dir, const std::string& prefix, mode_t mode, std::string& path) {
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    path = dir + prefix + random_chars();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

// Writes all of `bytes`; 0 or the errno of the write that failed.
int write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t n = bytes.size() - done;
    if (g_fault.error != 0) {
      if (done >= g_fault.after) return g_fault.error;
      n = std::min(n, g_fault.after - done);
    }
    const ssize_t w = ::write(fd, bytes.data() + done, n);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    done += static_cast<std::size_t>(w);
  }
  return 0;
}

// Gives the new file the owner and permission bits of the file it replaces
// (the owner only where this user may: a save by root keeps the user's file
// the user's).
void take_over_attributes(int fd, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
    (void)!::fchown(fd, old.st_uid, old.st_gid);
  ::fchmod(fd, old.st_mode & 07777);
}

// True when `name` still names the file open as `fd`.
bool still_named(int fd, const std::string& name) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(name.c_str(), &named) == 0 &&
         held.st_ino == named.st_ino && held.st_dev == named.st_dev;
}

// Makes the rename in `dir` durable; a failure here loses nothing already written.
void sync_directory(const std::string& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) fail({});
}

FileStatus AtomicFile::fail(FileStatus s) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(temp_.c_str());
  return s;
}

FileStatus AtomicFile::open(const std::string& file_name) {
  if (const int e = resolve_target(file_name, target_)) return {e};
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return {errno};
  if (exists && !S_ISREG(old.st_mode)) return {not_regular_reason(old.st_mode)};
  dir_ = dir_of(target_);
  const std::string prefix = temp_prefix(base_of(target_));
  remove_stale_temps(dir_, prefix);
  // A file that replaces another is private until it has the other's bits.
  fd_ = create_temp(dir_, prefix, exists ? 0600 : 0666, temp_);
  if (fd_ < 0) return {errno};
  if (exists) take_over_attributes(fd_, old);
  return {};
}

FileStatus AtomicFile::write(std::string_view bytes) {
  if (fd_ < 0) return {EBADF};
  const int e = write_all(fd_, bytes);
  return e == 0 ? FileStatus{} : fail({e});
}

FileStatus AtomicFile::commit() {
  if (fd_ < 0) return {EBADF};
  if (::fsync(fd_) != 0) return fail({errno});
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(temp_.c_str());
    return {e};
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp_.c_str());
    return {e};
  }
  sync_directory(dir_);
  return {};
}

FileStatus read_file_bytes(const std::string& file_name, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // Without O_NONBLOCK the open of a FIFO waits for a writer for ever.
  Fd fd(::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return {errno};
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {errno};
  if (!S_ISREG(st.st_mode)) return {not_regular_reason(st.st_mode)};
  // The size only guides the buffer: files under /proc say 0 and hold more.
  std::string buf(std::min<std::size_t>(limit, st.st_size > 0 ? st.st_size + 1 : 4096), '\0');
  std::size_t n = 0;
  while (n < limit) {
    if (n == buf.size()) buf.resize(std::min(limit, 2 * buf.size()));
    const ssize_t r = ::read(fd.get(), buf.data() + n, buf.size() - n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return {errno};
    if (r == 0) break;
    n += static_cast<std::size_t>(r);
  }
  buf.resize(n);
  bytes = std::move(buf);
  return {};
}

FileStatus write_file_atomically(const std::string& file_name, std::string_view bytes) {
  AtomicFile f;
  FileStatus s = f.open(file_name);
  if (s) s = f.write(bytes);
  if (s) s = f.commit();
  return s;
}

FileStatus append_file_atomically(const std::string& file_name, std::string_view bytes) {
  // Two programs appending to one report file must not lose either report:
  // the file is locked while it is read and replaced, and one that waited
  // for the lock and finds the file replaced starts again on the new one.
  for (int attempt = 0;; ++attempt) {
    Fd lock(::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (lock.get() >= 0 && ::flock(lock.get(), LOCK_EX) == 0 && attempt < kTempAttempts &&
        !still_named(lock.get(), file_name))
      continue;
    std::string old;
    FileStatus s = read_file_bytes(file_name, kMaxAppendedFile + 1, old);
    if (!s && !s.missing()) return s;
    if (old.size() > kMaxAppendedFile) return {kErrTooLarge};
    old.append(bytes);
    return write_file_atomically(file_name, old);
  }
}

std::string file_error_text(int error) {
  switch (error) {
    case 0:
      return "no error";
    case kErrNotRegular:
      return "not a regular file";
    case kErrTooLarge:
      return "file too large";
    default:
      return std::strerror(error);
  }
}

std::string file_error_text_ru(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "нет доступа";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case kErrNotRegular:
      return "не обычный файл";
    case EISDIR:
      return "это каталог";
    case ENOENT:
    case ENOTDIR:
      return "нет такого каталога";
    case EROFS:
      return "диск только для чтения";
    case kErrTooLarge:
    case EFBIG:
      return "слишком большой файл";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      return "ошибка " + std::to_string(error);
  }
}

void inject_write_fault(int error, std::size_t after_bytes) { g_fault = {error, after_bytes}; }

}  // namespace arkn
