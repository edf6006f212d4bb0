#pragma once
// Reading and writing whole files safely. Every file the program and the batch
// tool read or write goes through here:
// - a read opens without blocking, takes regular files only (a FIFO, a device
//   or a directory is refused), and a read error is an error, not a short file;
// - a write goes to a temporary file beside the target, created exclusively
//   and never through a symlink, is synced and then renamed over the target,
//   so that a failed or interrupted write leaves the previous file as it was.
//   The target keeps its permission bits, and a symlinked target is written
//   through to the file it names.
// Every failure keeps its reason (an errno value or one of the codes below).
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

namespace arkn {

// Reasons the C library has no errno value for.
inline constexpr int kErrNotRegular = -1;  // a FIFO, a device, a socket or a directory
inline constexpr int kErrTooLarge = -2;    // more bytes than the reader takes

// The outcome of a file operation.
struct FileStatus {
  int error = 0;  // 0, an errno value, or one of the codes above

  bool ok() const { return error == 0; }
  explicit operator bool() const { return ok(); }
  // True when the file was not there at all (as opposed to not readable).
  bool missing() const { return error == ENOENT; }
};

// Reads at most `limit` bytes of the file into `bytes` (a longer file gives
// its first `limit` bytes). On failure `bytes` is left empty.
FileStatus read_file_bytes(const std::string& file_name, std::size_t limit, std::string& bytes);

// A file being replaced: its temporary file is created first, so that a
// target that cannot be written is known before the work that fills it;
// the target changes only at commit(), and a file never committed is removed.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file beside the file `file_name` stands for.
  FileStatus open(const std::string& file_name);
  // Adds `bytes` to the temporary file.
  FileStatus write(std::string_view bytes);
  // Syncs the temporary file and renames it over the target.
  FileStatus commit();

 private:
  // Removes the temporary file after a failure; returns `s`.
  FileStatus fail(FileStatus s);

  int fd_ = -1;
  std::string temp_, target_, dir_;
};

// Replaces the file by `bytes` through a temporary file renamed over it.
FileStatus write_file_atomically(const std::string& file_name, std::string_view bytes);

// Appends `bytes` to the file (created when missing) the same way: the old
// contents and the new go to a temporary file renamed over it.
FileStatus append_file_atomically(const std::string& file_name, std::string_view bytes);

// The reason in English, for the batch tool: "Permission denied",
// "No space left on device", "not a regular file", ...
std::string file_error_text(int error);

// The reason in Russian (UTF-8), for the window program's bottom row:
// "нет доступа", "нет места на диске", ...
std::string file_error_text_ru(int error);

// Temporary files of a save killed before its rename are left behind; a later
// save of the same file removes those older than this that no save holds open.
inline constexpr int kStaleTempSeconds = 60;

// For tests: from now on every write to a temporary file fails with `error`
// once `after_bytes` bytes of it have gone out, as a full disk does; error 0
// ends the fault.
void inject_write_fault(int error, std::size_t after_bytes = 0);

}  // namespace arkn
