// Any bytes as a model in the running program: every window kind that has a
// handler is opened on it in turn, gets a few keys and clicks made from the
// bytes after the model, and is closed again. The program runs headless in a
// directory of its own; a window that ends the program starts a fresh run
// for the next kind.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "model/byte_image.h"
#include "model/model.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/script.h"
#include "shell/entry.h"
#include "shell/handler.h"
#include "shell/main_loop.h"
#include "shell/shell_windows.h"
#include "shell/window_kinds.h"
#include "shell/window_table.h"

namespace arkn::shell {
namespace {

// Events a byte stands for: the keys the windows react to, and clicks.
constexpr const char* kEvents[] = {
    "key Up",    "key Down",  "key Left",   "key Right", "key Tab",  "key Space", "key Enter",
    "key Esc",   "key PgUp",  "key PgDn",   "key Home",  "key End",  "key Del",   "key Backspace",
    "key Ins",   "key F1",    "key F2",     "key F5",    "key 0",    "key 1",     "key 2",
    "key 5",     "key 9",     "key -",      "key .",     "key *",    "key =",     "key e",
    "key L",     "key A",     "key B",      "key _",     "key Shift+Tab", "key Ctrl+PgDn",
};
constexpr std::size_t kEventKinds = std::size(kEvents);
// Events per window; every eighth byte value is a click instead.
constexpr std::size_t kEventsPerWindow = 10;

// The directory the runs work in (the pictures under the windows, files the
// dialogs write), made once and removed when the fuzzer ends.
std::filesystem::path g_work_dir;

void remove_work_dir() {
  std::error_code ec;
  std::filesystem::remove_all(g_work_dir, ec);
}

void enter_work_dir() {
  if (!g_work_dir.empty()) return;
  char dir[] = "/tmp/arkn_fuzz_windows_XXXXXX";
  if (mkdtemp(dir) == nullptr || chdir(dir) != 0) std::abort();
  g_work_dir = dir;
  std::atexit(remove_work_dir);
}

// The script of window k: events from the bytes after the model, taken in
// turn from where the previous window stopped.
std::string events_of(std::span<const std::uint8_t> keys, std::size_t k) {
  std::string script;
  if (keys.empty()) return script;
  for (std::size_t i = 0; i < kEventsPerWindow; ++i) {
    const std::size_t at = (k * kEventsPerWindow + i) % keys.size();
    const std::uint8_t b = keys[at];
    if (b % 8 == 7) {
      const std::uint8_t b2 = keys[(at + 1) % keys.size()];
      script += "click " + std::to_string(b2 * 640 / 256) + " " + std::to_string(b * 480 / 256) +
                (b2 % 2 ? " right\n" : "\n");
    } else {
      script += std::string(kEvents[b % kEventKinds]) + "\n";
    }
  }
  return script;
}

// One run of the program on the model image.
class Run {
 public:
  explicit Run(std::span<const std::uint8_t> image) {
    use_backend(Script{});
    root_ = std::make_unique<SPASE_DAT>();
    int code = 0;
    running_ = begin_run({"arkn"}, *root_, {}, code);
    from_image(root_->model, image);
    loop_ = std::make_unique<MainLoop>(*root_);
    if (running_) loop_->start();
  }
  ~Run() {
    loop_.reset();
    end_run(*root_);
    set_backend(nullptr);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  bool running() const { return running_; }

  // Opens `h` in front, plays `script` and closes every window but the bar.
  void exercise(Handler h, const std::string& script) {
    win_insert();
    windows()[0] = {h, nullptr};
    send(0, kMsgOpen, *root_);
    use_backend(parse_script(script));
    while (running_ && !backend_->finished()) running_ = loop_->pass();
    if (!running_) return;
    while (windows().has(1)) {
      if (windows()[0].handler == menu_bar) win_to_front(1);
      send(0, kMsgClose, *root_);
      win_remove_front();
    }
  }

 private:
  void use_backend(Script s) {
    backend_ = std::make_unique<HeadlessBackend>(std::move(s), HeadlessOptions{{}, false});
    set_backend(backend_.get());
  }

  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<SPASE_DAT> root_;
  std::unique_ptr<MainLoop> loop_;
  bool running_ = false;
};

}  // namespace
}  // namespace arkn::shell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  using namespace arkn::shell;
  enter_work_dir();
  const std::span<const std::uint8_t> in(data, size);
  const auto image = in.first(std::min(size, kModelFileSize));
  const auto keys = size > kModelFileSize ? in.subspan(kModelFileSize) : in.last(0);
  auto run = std::make_unique<Run>(image);
  for (int k = 0; k < kind_count(); ++k) {
    const Win kind = static_cast<Win>(k);
    const Handler h = handler_of(kind);
    if (h == nullptr || kind == Win::MenuBar) continue;
    if (!run->running()) run = std::make_unique<Run>(image);
    if (!run->running()) break;
    run->exercise(h, events_of(keys, static_cast<std::size_t>(k)));
  }
  return 0;
}
