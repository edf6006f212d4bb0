/*
 * Runs an X server as a child process and turns xwd dumps into plain pixels for tests. start
 * forks, and the child becomes Xvfb, which writes the display number it chose into a pipe. The
 * parent reads that number up to the newline and keeps it as the display name, while the
 * destructor stops the child through the stored process id.
 */
#include "xvfb_server.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace arkn::testing {

XvfbServer::~XvfbServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Waiting after the signal reaps the child, so no zombie outlives the object.
    waitpid(pid_, nullptr, 0);
  }
}

bool XvfbServer::start(std::string& why, const std::vector<std::string>& extra) {
  int fds[2];
  if (pipe(fds) != 0) return why = "no pipe", false;
  pid_ = fork();
  if (pid_ < 0) return why = "cannot fork", false;
  if (pid_ == 0) {
    close(fds[0]);
    std::vector<std::string> args = {"Xvfb",         "-displayfd", std::to_string(fds[1]),
                                     "-screen",      "0",          "1280x1024x24",
                                     "-nolisten",    "tcp"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("Xvfb", argv.data());
    // Reached when execvp fails. _exit skips the exit handlers and stream buffers inherited from
    // the test process.
    _exit(127);
  }
  // With the parent's write end closed, a child that dies gives end of file at once instead of a
  // ten-second wait.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (::poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return why = "Xvfb did not start (is it installed?)", false;
  display_ = ":" + number;
  return true;
}

bool run_quietly(const std::string& cmd) {
  return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0;
}

bool read_xwd(const std::string& path, XPicture& pic) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto card = [&b](std::size_t i) {
    const std::size_t o = 4 * i;
    return o + 4 <= b.size() ? std::uint32_t{b[o]} << 24 | std::uint32_t{b[o + 1]} << 16 |
                                   std::uint32_t{b[o + 2]} << 8 | b[o + 3]
                             : 0u;
  };
  const std::uint32_t header = card(0), bpp = card(11), line = card(12), ncolors = card(19);
  if (card(1) != 7 || card(2) != 2 || bpp != 32) return false;
  pic.width = static_cast<int>(card(4));
  pic.height = static_cast<int>(card(5));
  // Pixels follow the header and a colour table of 12 bytes an entry.
  const std::size_t start = header + 12u * ncolors;
  if (b.size() < start + std::size_t{line} * static_cast<std::size_t>(pic.height)) return false;
  const bool lsb = card(7) == 0;
  pic.rgb.clear();
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const std::uint8_t* p = &b[start + std::size_t{line} * y + 4u * x];
      const std::uint32_t v = lsb ? p[0] | p[1] << 8 | p[2] << 16 : p[3] | p[2] << 8 | p[1] << 16;
      pic.rgb.push_back(v & 0xFFFFFF);
    }
  return true;
}

}  // namespace arkn::testing
