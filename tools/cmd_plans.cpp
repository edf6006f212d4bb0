// arkn-batch plans IN.dat -o FILE: the position plans of a model as an SVG
// picture, a PNG of the window's own pixels, or an animated GIF of the cycle.
#include <cstdio>
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "kinematics/module_message.h"
#include "model/access.h"
#include "picture_size.h"
#include "plan_gif.h"
#include "plan_windows/plan_pictures.h"
#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/png_file.h"

namespace arkn::batch {
namespace {

// An option not given keeps the value set here, and for most of them that means the model's own
// setting stays in force.
struct PlansArgs {
  std::string in, out;
  std::string pos;    // "N", "all", or empty: the model's own selection
  std::string frame;  // "photo", "cinema", or empty: the model's own mode
  bool numbers = false, grid = false, colour = false;
  std::string size = "640x480";
  double fps = 0;
};

// Decides the size limits as well as the writer that run_plans calls.
enum class Format { Svg, Png, Gif };

// The picture's kind by the ending of its name.
Format format_of(const std::string& out) {
  if (has_ending(out, ".svg")) return Format::Svg;
  if (has_ending(out, ".png")) return Format::Png;
  if (has_ending(out, ".gif")) return Format::Gif;
  throw CommandError(out + ": the picture's name must end in .svg, .png or .gif");
}

// WxH within the screen for pixels, within 16-bit pixels for SVG; a plan
// needs more than its 30 pixels of margins.
PictureSize size_of(const std::string& text, Format f) {
  const bool svg = f == Format::Svg;
  // A PNG or GIF is taken from the 640 x 480 screen and cannot be larger than it; an SVG is not
  // bound by the screen.
  return parse_picture_size(text, {40, svg ? 30000 : 640, svg ? 30000 : 480});
}

// The options over the model's own settings.
void apply_options(const PlansArgs& a, MODEL& m) {
  // Changes only the copy of the model in memory. The flags can switch a setting on but not off:
  // without --grid, a model that has the grid still shows it.
  PLAN_POL& p = m.plan_pol;
  if (a.pos == "all") {
    p.pos_mode = 0;
  } else if (!a.pos.empty()) {
    int k = -1;
    char tail = 0;
    // The %c catches anything after the number, so only a result of 1 is a plain number: "7" gives
    // 1, "7x" gives 2 and "x" gives 0. In a model of 12 positions, 0 to 11 are accepted.
    if (std::sscanf(a.pos.c_str(), "%d%c", &k, &tail) != 1 || k < 0 || k >= pos_count(m))
      throw CommandError("--pos " + a.pos + ": give a position from 0 to " +
                         std::to_string(pos_count(m) - 1) + ", or all");
    p.pos_mode = 1;
    // Clears the model's own selection first, so that exactly one position is left.
    p.pos_sel.fill(0);
    p.pos_sel[static_cast<std::size_t>(k)] = 1;
  }
  if (a.frame == "photo") p.frame_mode = 0;
  if (a.frame == "cinema") p.frame_mode = 1;
  if (a.numbers) p.numbering = 1;
  if (a.grid) p.coord_grid = 1;
  if (a.colour) p.colouring = 1;
}

// The screen for the pixel pictures, with the font of the vector numbers.
void open_screen() {
  // VGAHI gives the 640 x 480 pixels that size_of allows for. Whoever calls this closes the screen
  // again with closegraph.
  int driver = VGA, mode = VGAHI;
  initgraph(driver, mode);
  std::string error;
  if (graphresult() != grOk || !load_screen_fonts(error))
    throw CommandError("cannot start the drawing screen: " + error);
}

// Draws the plan on the screen and copies its viewport out as RGB. The viewport must already be
// set to the size `s`, since the pixels are appended one after another and have to fill exactly
// width * height places.
void write_png_picture(MODEL& m, const std::string& out, PictureSize s) {
  open_screen();
  plan_windows::draw_plan_screen(m);
  RgbImage img{s.width, s.height, {}};
  const Framebuffer& fb = *framebuffer();
  for (const std::uint8_t index : plan_windows::viewport_pixels(m.plan_pol)) {
    // Goes through the screen's current palette, so the file has the colours the window would
    // show. This needs the framebuffer, hence closegraph only after the loop.
    const Rgb c = ega_rgb(fb.palette[index & 15]);
    img.rgb.insert(img.rgb.end(), {c.r, c.g, c.b});
  }
  closegraph();
  std::string error;
  if (!write_png(out, img, error)) throw CommandError(out + ": cannot write: " + error);
}

void write_gif_picture(MODEL& m, const std::string& out, PictureSize s, double fps) {
  open_screen();
  // All frames are made while the screen is open; the encoding after that needs only the frames
  // and the size.
  const auto frames = plan_windows::plan_frames(m, fps);
  closegraph();
  // Without this check, a selection with no positions would reach the encoder as an empty
  // animation.
  if (frames.empty()) throw CommandError(out + ": no position of the model is selected for drawing");
  const std::string bytes = encode_gif(frames, s.width, s.height);
  if (bytes.empty()) throw CommandError(out + ": the GIF encoder failed");
  write_text_file(out, bytes);
}

// The name and the size are checked before the model is read, so a mistake there costs no work and
// writes no file. The options come next, then the viewport, and the drawing last because it reads
// both from the model.
void run_plans(const PlansArgs& a) {
  const Format f = format_of(a.out);
  const PictureSize s = size_of(a.size, f);
  auto model = std::make_unique<MODEL>(read_model_file(a.in));
  apply_options(a, *model);
  plan_windows::picture_viewport(model->plan_pol, s.width, s.height);
  // Has a name so that it lives to the end of the function and covers the drawing in every branch.
  const ModuleMessagesOnStderr module_messages;
  switch (f) {
    case Format::Svg:
      write_text_file(a.out, plan_windows::plan_svg(*model));
      break;
    case Format::Png:
      write_png_picture(*model, a.out, s);
      break;
    case Format::Gif:
      write_gif_picture(*model, a.out, s, a.fps);
      break;
  }
}

}  // namespace

void add_plans_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "plans",
      "Draw the position plans of a model: an SVG picture (one path per vector, numbers as\n"
      "text, coordinates = model coordinates times the scale, y negated), a PNG of the very\n"
      "pixels of the plans window, or an animated GIF of the cycle, one frame per position.\n"
      "The options default to the model's own plan settings.");
  // Held by the callback too, since parsing fills the fields after this function has returned.
  auto a = std::make_shared<PlansArgs>();
  cmd->add_option("IN.dat", a->in, "model file to read")->required();
  cmd->add_option("-o", a->out, "picture to write: .svg, .png or .gif")->required();
  cmd->add_option("--pos", a->pos, "the one position N to draw, or all");
  cmd->add_option("--frame", a->frame, "photo: positions over each other; cinema: one each")
      ->check(CLI::IsMember({"photo", "cinema"}));
  cmd->add_flag("--numbers", a->numbers, "write the vector numbers");
  cmd->add_flag("--grid", a->grid, "draw the axes and the coordinate lines");
  cmd->add_flag("--colour", a->colour, "a colour per position (photo) or per contour (cinema)");
  cmd->add_option("--size", a->size, "picture size WxH in pixels (default 640x480)");
  // The range excludes 0, so an `fps` of 0 can only mean that the option was not given. Only the
  // GIF branch uses the value; the other formats ignore it.
  cmd->add_option("--fps", a->fps, "GIF frames per second (default: the model's time table)")
      ->check(CLI::Range(0.1, 100.0));
  cmd->callback([a] { run_plans(*a); });
}

}  // namespace arkn::batch
