// tui-demo: the toolkit on the screen. In a window when there is a display,
// or headless from a script of input events with pictures of the screen.
//
//   tui-demo [--rows 25|30] [--script FILE] [--shots DIR] [--shot FILE]
//
// With --script the events of FILE are played without a window; `shot`
// lines of the script save pictures (relative names go to --shots). --shot
// saves a last picture when the demo ends.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/graphics.h"
#include "platform/graphics_start.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/png_file.h"
#include "platform/sdl_window.h"
#include "tui/demo/demo.h"

namespace {

struct Options {
  int rows = 30;
  std::string script;
  std::string shots;
  std::string shot;
};

bool parse_args(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--rows" && has_value) o.rows = std::atoi(argv[++i]);
    else if (a == "--script" && has_value) o.script = argv[++i];
    else if (a == "--shots" && has_value) o.shots = argv[++i];
    else if (a == "--shot" && has_value) o.shot = argv[++i];
    else return false;
  }
  return o.rows == 25 || o.rows == 30;
}

// The back end: the script's, or a window.
std::unique_ptr<arkn::Backend> make_backend(const Options& o, std::string& error) {
  if (!o.script.empty()) {
    std::ifstream in(o.script);
    if (!in) {
      error = "cannot read " + o.script;
      return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    arkn::Script script = arkn::parse_script(text.str());
    for (const arkn::ScriptError& e : script.errors)
      std::fprintf(stderr, "%s:%d: %s\n", o.script.c_str(), e.line, e.message.c_str());
    return std::make_unique<arkn::HeadlessBackend>(std::move(script),
                                                   arkn::HeadlessOptions{o.shots, true});
  }
  return arkn::SdlWindow::open("ARKN tui-demo", error);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse_args(argc, argv, opt)) {
    std::fprintf(stderr, "usage: tui-demo [--rows 25|30] [--script FILE] [--shots DIR] [--shot FILE]\n");
    return 2;
  }
  std::string error;
  std::unique_ptr<arkn::Backend> backend = make_backend(opt, error);
  if (!backend) {
    std::fprintf(stderr, "tui-demo: %s\n", error.c_str());
    return 1;
  }
  arkn::set_backend(backend.get());

  auto root = std::make_unique<arkn::SPASE_DAT>();
  root->config.vga_hi = opt.rows == 30 ? 1 : 0;
  const arkn::GraphicsStart start = arkn::start_graphics(*root);
  if (!start.ok) {
    std::fprintf(stderr, "tui-demo: %s\n", start.message.c_str());
    return start.exit_code ? start.exit_code : 1;
  }

  using namespace arkn::tui::demo;
  Demo d{*root, {}};
  arkn::Control& c = d.control();
  arkn::poll(c);  // the first poll resets the mouse and reads the keyboard flags
  paint_desktop(d);
  d.open(menu_bar);
  d.open(note_window);
  d.open(plan_window);
  d.open(dialog_window);
  arkn::cursor(arkn::kCursorShow, c);
  while (d.pass()) {
    arkn::poll(c);
    if (c.mouse_event && !c.btn_left) arkn::cursor(arkn::kCursorFollow, c);
  }
  arkn::cursor(arkn::kCursorHide, c);

  int code = 0;
  if (!opt.shot.empty() && !arkn::save_screen_png(opt.shot, error)) {
    std::fprintf(stderr, "tui-demo: %s\n", error.c_str());
    code = 1;
  }
  if (auto* h = dynamic_cast<arkn::HeadlessBackend*>(backend.get())) {
    for (const std::string& e : h->errors()) std::fprintf(stderr, "tui-demo: %s\n", e.c_str());
    if (!h->errors().empty()) code = 1;
  }
  arkn::closegraph();
  arkn::set_backend(nullptr);
  return code;
}
