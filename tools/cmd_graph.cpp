// arkn-batch graph IN.dat --family F: the panel of a graph family over one
// cycle, as an SVG or PNG picture or as the CSV of the values it plots.
#include <cstdio>
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "graph_points.h"
#include "graph_svg.h"
#include "graph_windows/graph_panel.h"
#include "picture_size.h"
#include "kinematics/module_message.h"
#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/png_file.h"

namespace arkn::batch {
namespace {

struct GraphArgs {
  std::string in;
  std::string family;
  std::string out;  // empty: CSV to standard output
  std::string size = "480x320";
  bool csv = false;
};

// A panel needs a few pixels beside its margins; an SVG may be large.
constexpr SizeBounds kSvgBounds{16, 8192, 8192};

// Writes `text` to `path`, or to standard output for an empty path.
void write_text(const std::string& path, const std::string& text) {
  if (path.empty()) return write_stdout(text);
  write_text_file(path, text);
}

// A header row, then one row per drawn position: pos, then X and Y of every
// series, in display units.
std::string graph_csv(const MODEL& m, int family, const GraphPoints& g) {
  std::string out = "pos";
  for (int i = 0; i < g.n_series; ++i) {
    const Graf& s = g.zav.graf[static_cast<std::size_t>(i)];
    out += ",\"" + std::to_string(i + 1) + " X " + axis_label(m, family, s, true) + "\"";
    out += ",\"" + std::to_string(i + 1) + " Y " + axis_label(m, family, s, false) + "\"";
  }
  out += '\n';
  char buf[64];
  for (const PlotPoint& p : g.points) {
    out += std::to_string(p.pos);
    for (int i = 0; i < g.n_series; ++i) {
      std::snprintf(buf, sizeof buf, ",%.17g,%.17g", p.x[static_cast<std::size_t>(i)],
                    p.y[static_cast<std::size_t>(i)]);
      out += buf;
    }
    out += '\n';
  }
  return out;
}

// The panel drawn by the graph windows' own drawing, as a PNG.
void write_png_panel(MODEL& m, int family, int w, int h, const std::string& path) {
  if (w > 640 || h > 480) throw CommandError("--size: a PNG is at most 640x480");
  std::string error;
  if (!load_screen_fonts(error)) throw CommandError(error);
  int driver = DETECT, mode = 0;
  initgraph(driver, mode);
  ZAV& z = family_record(m, family);
  z.box = {0, static_cast<std::int16_t>(w - 1), 0, static_cast<std::int16_t>(h - 1)};
  graph_windows::PanelPass pass;
  graph_windows::draw_complete(m, family, pass);
  const Framebuffer* fb = framebuffer();
  RgbImage img;
  img.width = w, img.height = h;
  const std::vector<std::uint8_t> page = page_rgb(*fb, 0);
  for (int y = 0; y < h; ++y)
    img.rgb.insert(img.rgb.end(), page.begin() + 3 * (y * fb->width),
                   page.begin() + 3 * (y * fb->width + w));
  closegraph();
  if (!write_png(path, img, error)) throw CommandError(path + ": " + error);
}

// The subcommand: checks the arguments, reads the model, writes the picture or CSV.
void run_graph(const GraphArgs& a) {
  const int family = family_of_name(a.family);
  if (family < 0)
    throw CommandError("--family " + a.family +
                       ": expected deps, sums, angles, reduced or indicators");
  const auto [w, h] = parse_picture_size(a.size, kSvgBounds);
  const bool png = has_ending(a.out, ".png"), svg = has_ending(a.out, ".svg");
  if (!a.csv && !png && !svg) throw CommandError("-o FILE.svg or FILE.png, or --csv");
  MODEL m = read_model_file(a.in);
  const ModuleMessagesOnStderr module_messages;
  if (!a.csv && png) {
    write_png_panel(m, family, w, h, a.out);
  } else {
    const GraphPoints g = graph_points(m, family, w, h);
    write_text(a.out, a.csv ? graph_csv(m, family, g) : graph_svg(m, family, g));
  }
}

}  // namespace

void add_graph_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "graph",
      "Draw the panel of a graph family over one cycle: SVG or PNG by the extension of -o,\n"
      "or with --csv the values the panel plots (display units), to stdout unless -o names a "
      "file.");
  auto args = std::make_shared<GraphArgs>();
  cmd->add_option("IN.dat", args->in, "model file to read")->required();
  cmd->add_option("--family", args->family, "deps, sums, angles, reduced or indicators")
      ->required();
  cmd->add_option("-o", args->out, "picture (.svg, .png) or CSV file to write");
  cmd->add_option("--size", args->size, "panel size in pixels, WxH (default 480x320)");
  cmd->add_flag("--csv", args->csv, "write the plotted values as CSV");
  cmd->callback([args] { run_graph(*args); });
}

}  // namespace arkn::batch
