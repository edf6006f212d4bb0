#pragma once
// An Xvfb server for the tests that open real windows, and what they need
// around it: quiet commands and the pictures xwd dumps of a window.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace arkn::testing {

// An Xvfb server on a display it chooses itself (-displayfd), so that tests
// running side by side never meet; stopped when destroyed.
class XvfbServer {
 public:
  XvfbServer() = default;
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Starts the server, 1280 x 1024 in true colour, with `extra` arguments
  // after the usual ones; false with a reason when it cannot be.
  bool start(std::string& why, const std::vector<std::string>& extra = {});
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Runs a shell command with its output thrown away; true when it exits 0.
bool run_quietly(const std::string& cmd);

// A 32-bit picture of an X window as the server holds it (xwd's format).
struct XPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB
};

// Reads the xwd dump of a true-colour window; false when it is not one.
bool read_xwd(const std::string& path, XPicture& pic);

}  // namespace arkn::testing
