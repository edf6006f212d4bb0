// arkn-batch plans: the SVG in model units times the scale, the PNG and the
// GIF frames with the joints where the closed form puts them, and refusals.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "model/model_file.h"
#include "plan_windows/plan_pictures.h"
#include "platform/png_file.h"
#include "plans/plan_extents.h"
#include "plans/view_fit.h"
#include "run_program.h"

namespace arkn::plan_windows {
namespace {

namespace fs = std::filesystem;

// Each test runs arkn-batch as a separate program on the crank-slider example, then reads back
// what it wrote: the SVG by a regular expression, the PNG and the GIF through their decoders.
// Expected joints come from the closed form in metres. They become pixels through a view computed
// here with the same model, picture size and position choice as the run, so those three must agree
// between the options and the call to fitted(). Exit codes and error output cover the refusals.
const std::string kModel = std::string(ARKN_BINARY_DIR) + "/examples/crank_slider.dat";

class PlansBatch : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::test_output_dir("plans_batch"); }
  // The options go to the shell unquoted, so one string can hold several; a path inside them needs
  // quotes of its own, as the model's path has here.
  testing::Outcome plans(const std::string& options) {
    return testing::run_shell(std::string(ARKN_BINARY_DIR) + "/arkn-batch plans '" + kModel + "' " + options,
                              dir_ / "out.txt", dir_ / "err.txt");
  }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
  // The view the tool fits for `width` x `height` pixels, with `pos` alone
  // drawn (or all positions for -1).
  static PLAN_POL fitted(int width, int height, int pos) {
    auto m = std::make_unique<MODEL>();
    EXPECT_EQ(load_model(*m, kModel), 1);
    if (pos >= 0) {
      m->plan_pol.pos_mode = 1;
      m->plan_pol.pos_sel.fill(0);
      m->plan_pol.pos_sel[static_cast<std::size_t>(pos)] = 1;
    }
    // The viewport has to be set before plan_extents, which fits the scale to it. The selection
    // above matters too, since the extents cover the drawn positions only.
    picture_viewport(m->plan_pol, width, height);
    m->cur_pos = 0;
    plan_extents(*m);
    return m->plan_pol;
  }
  // The crank's tip and the slider's joint at position k, metres.
  static std::pair<Point2, Point2> joints(int k) {
    // 72 positions make 71 steps of a full turn, so positions 0 and 71 coincide.
    const double theta = 2 * std::numbers::pi * k / 71;
    const Point2 tip{0.1 * std::cos(theta), 0.1 * std::sin(theta)};
    // 0.16 is the rod's 0.4 m squared. At k = 0 the tip is (0.1, 0) and the slider lies at 0.1 +
    // 0.4 = 0.5.
    return {tip, {tip.x + std::sqrt(0.16 - tip.y * tip.y), 0}};
  }
  fs::path dir_;
};

TEST_F(PlansBatch, SvgCoordinatesAreModelCoordinatesTimesTheScale) {
  ASSERT_EQ(plans("-o '" + at("plan.svg") + "' --pos 10 --numbers").code, 0);
  const std::string svg = testing::file_bytes(dir_ / "plan.svg");
  // The run names no size, so this holds only while the tool's default picture is 640 x 480.
  // Position 10 alone sets the extents, and so the scale.
  const double scale = fitted(640, 480, 10).scale;
  // Every solid path is one vector: its shaft first, then its head.
  std::vector<Point2> ends;
  // Groups 3 and 4 are the shaft's end. The last group may also take in a closing quote, which
  // std::stod ignores because it stops at the first character that is no part of a number.
  const std::regex shaft(R"(<path d="M (\S+) (\S+) L (\S+) (\S+))");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), shaft); it != std::sregex_iterator(); ++it)
    ends.push_back({std::stod((*it)[3]), std::stod((*it)[4])});
  ASSERT_EQ(ends.size(), 3u) << "three vectors, no axes";
  const auto [tip, slider] = joints(10);
  // SVG's y axis points down, hence the minus. At k = 10 the tip is about (0.063, 0.077) m and the
  // slider about 0.456 m along x; the third vector closes the contour at the origin.
  const Point2 expected[] = {{tip.x * scale, -tip.y * scale}, {slider.x * scale, 0}, {0, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(ends[static_cast<std::size_t>(i)].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(ends[static_cast<std::size_t>(i)].y, expected[i].y, 1e-9) << i;
  }
  EXPECT_NE(svg.find(">1  </text>"), std::string::npos) << "the numbers as text";
}

TEST_F(PlansBatch, ThePngHoldsTheWindowsPixels) {
  ASSERT_EQ(plans("-o '" + at("plan.png") + "' --size 400x300").code, 0);
  RgbImage img;
  std::string error;
  ASSERT_TRUE(read_png(at("plan.png"), img, error)) << error;
  ASSERT_EQ(img.width, 400);
  ASSERT_EQ(img.height, 300);
  const PLAN_POL view = fitted(400, 300, -1);
  // Searches the 3 x 3 pixels round the projected point, which absorbs rounding. The indices are
  // not bounded, so the point must project at least one pixel inside the picture.
  auto black_near = [&](const Point2& p) {
    const Point2 s = project(view, false, p.x, p.y, 0);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        // Three bytes a pixel, rows of 400: pixel (10, 20) starts at (20 * 400 + 10) * 3 = 24030.
        const std::size_t i = (static_cast<std::size_t>(std::lround(s.y) + dy) * 400 +
                               static_cast<std::size_t>(std::lround(s.x) + dx)) * 3;
        if (img.rgb[i] == 0 && img.rgb[i + 1] == 0 && img.rgb[i + 2] == 0) return true;
      }
    return false;
  };
  for (const int k : {0, 20, 50}) {
    EXPECT_TRUE(black_near(joints(k).first)) << k;
    EXPECT_TRUE(black_near(joints(k).second)) << k;
  }
}

TEST_F(PlansBatch, TheGifShowsOneFramePerPositionInCinema) {
  ASSERT_EQ(plans("-o '" + at("plan.gif") + "' --frame cinema --size 320x240 --fps 10").code, 0);
  int error = 0;
  GifFileType* gif = DGifOpenFileName(at("plan.gif").c_str(), &error);
  ASSERT_NE(gif, nullptr);
  // Slurping reads every frame into SavedImages; ImageCount and the raster bits are used only
  // after it.
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->SWidth, 320);
  ASSERT_EQ(gif->ImageCount, 72);
  const PLAN_POL view = fitted(320, 240, -1);
  const GifColorType* colours = gif->SColorMap->Colors;
  // The raster holds one colour index a pixel, looked up in the global colour map. The row length
  // of 320 assumes that each frame covers the whole picture.
  auto black_at = [&](int frame, const Point2& p) {
    const Point2 s = project(view, false, p.x, p.y, 0);
    const GifByteType* px = gif->SavedImages[frame].RasterBits;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const GifColorType c = colours[px[(std::lround(s.y) + dy) * 320 + std::lround(s.x) + dx]];
        if (c.Red == 0 && c.Green == 0 && c.Blue == 0) return true;
      }
    return false;
  };
  for (const int k : {5, 30, 60}) {
    EXPECT_TRUE(black_at(k, joints(k).first)) << k;
    // 36 positions away is about half a turn, 36/71 of 360° or some 182.5°, so this tip lies
    // opposite and must be gone from a frame that was cleared.
    EXPECT_FALSE(black_at(k, joints((k + 36) % 72).first)) << "only position " << k;
    GraphicsControlBlock gcb;
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, k, &gcb), GIF_OK);
    // GIF delays count hundredths of a second: 100 / 10 frames a second gives 10.
    EXPECT_EQ(gcb.DelayTime, 10);
  }
  DGifCloseFile(gif, &error);
}

TEST_F(PlansBatch, APhotographGifGrowsAndTakesItsPaceFromTheTimeTable) {
  ASSERT_EQ(plans("-o '" + at("plan.gif") + "' --frame photo --size 320x240").code, 0);
  int error = 0;
  GifFileType* gif = DGifOpenFileName(at("plan.gif").c_str(), &error);
  ASSERT_NE(gif, nullptr);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  ASSERT_EQ(gif->ImageCount, 72);
  // 72 positions in one second: 1/71 s each, given as the shortest delay a
  // viewer keeps, 2 hundredths.
  GraphicsControlBlock gcb;
  ASSERT_EQ(DGifSavedExtensionToGCB(gif, 30, &gcb), GIF_OK);
  EXPECT_EQ(gcb.DelayTime, 2);
  // The last frame differs from the first only by what was drawn over it.
  const GifByteType* first = gif->SavedImages[0].RasterBits;
  const GifByteType* last = gif->SavedImages[71].RasterBits;
  int only_in_first = 0, more_in_last = 0;
  for (int i = 0; i < 320 * 240; ++i) {
    // Index 7 counts as undrawn in both tallies. A photograph only adds to the picture, so nothing
    // drawn in frame 0 may be undrawn in frame 71, while the other 71 positions must add well over
    // a few stray pixels.
    if (first[i] != 7 && last[i] == 7) ++only_in_first;
    if (first[i] == 7 && last[i] != 7) ++more_in_last;
  }
  EXPECT_EQ(only_in_first, 0);
  EXPECT_GT(more_in_last, 1000);
  DGifCloseFile(gif, &error);
}

TEST_F(PlansBatch, RefusesWhatItCannotDrawAndWritesNothing) {
  // Each entry breaks one thing: the file type, a position one past the last (71), a position that
  // is no number, a size too small, a size too large, an unknown frame mode. The @ stands for the
  // output path.
  const char* bad[] = {"-o '@.jpg'", "-o '@.svg' --pos 72", "-o '@.svg' --pos x",
                       "-o '@.png' --size 10x10", "-o '@.png' --size 800x600", "-o '@.svg' --frame film"};
  for (const char* b : bad) {
    std::string options = b;
    // Only the first @ is replaced, so each entry may hold just one.
    options.replace(options.find('@'), 1, at("p"));
    const testing::Outcome r = plans(options);
    EXPECT_EQ(r.code, 2) << b;
    EXPECT_FALSE(r.err.empty()) << b;
  }
  // All the runs share the stem p, which no other test here writes, so one look at the end covers
  // them all.
  for (const char* ext : {".jpg", ".svg", ".png"}) EXPECT_FALSE(fs::exists(at(std::string("p") + ext)));
}

}  // namespace
}  // namespace arkn::plan_windows
