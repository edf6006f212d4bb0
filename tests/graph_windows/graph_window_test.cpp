// The graph windows end to end: opened from the Editor pull-down, drawn on
// the scale of their panel, kept inside it whatever the model holds.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

#include "app/root_file.h"
#include "graphs/frame_fit.h"
#include "model/cp866.h"
#include "model/model_file.h"
#include "model/units.h"
#include "platform/graphics.h"
#include "shell/window_table.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

constexpr const char* kCrankSlider = ARKN_BINARY_DIR "/examples/crank_slider.dat";

// True when a pixel of colour `color` lies within one pixel of (x, y).
bool near_color(int x, int y, unsigned color) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (getpixel(x + dx, y + dy) == color) return true;
  return false;
}

class GraphWindow : public ShellTest {
 protected:
  // The colour every pixel just left, right and below the panel has, or -1
  // when they differ (something was drawn over the window around it). Above
  // it is the menu row, body-coloured right of its items.
  static int ring_color(const ZAV& z) {
    int color = -2;
    const int l = z.box[0] - 1, r = z.box[1] + 1, t = z.box[2], b = z.box[3] + 1;
    auto take = [&](int x, int y) {
      const int c = static_cast<int>(getpixel(x, y));
      if (color == -2)
        color = c;
      else if (color != c)
        color = -1;
    };
    for (int x = l; x <= r; ++x) take(x, b);
    for (int x = z.box[0] - 1 + 28 * 8; x <= r; ++x) take(x, z.box[2] - 1);
    for (int y = t; y <= b; ++y) take(l, y), take(r, y);
    return color;
  }
};

// The slider travel of the central crank-slider: crank 0.1 m, rod 0.4 m.
double slider_travel(double phi) {
  return 0.1 * std::cos(phi) + std::sqrt(0.16 - 0.01 * std::sin(phi) * std::sin(phi));
}

TEST_F(GraphWindow, TheSliderTravelIsPlottedOnThePanelsScaleWithinOnePixel) {
  start({kCrankSlider});
  root().model.zav.n_graf = 1;  // the travel alone, in black
  root().model.cur_pos = 5;
  play("key Alt+H\nkey Alt+A");
  ASSERT_EQ(stack().front(), 19);
  EXPECT_TRUE(on_screen(" Зависимости параметров "));
  EXPECT_TRUE(on_screen("Нумерация осей  Настройка"));
  const MODEL& m = root().model;
  const Graf& g = m.zav.graf[0];
  const double fx = unit_factor(m.units, kAngle), fy = unit_factor(m.units, kLength);
  for (int k = 0; k < 72; ++k) {
    const double phi = 2 * std::numbers::pi * k / 71;
    const auto p = screen_point(g, phi * fx, slider_travel(phi) * fy);
    EXPECT_TRUE(near_color(p[0], p[1], 0)) << "position " << k << " at " << p[0] << "," << p[1];
  }
  EXPECT_EQ(m.cur_pos, 5) << "the current position is restored";
  EXPECT_DOUBLE_EQ(m.vectors[1].par[1], 2 * std::numbers::pi * 5 / 71) << "and solved again";
  EXPECT_DOUBLE_EQ(m.vectors[3].par[0], slider_travel(2 * std::numbers::pi * 5 / 71));
  EXPECT_EQ(ring_color(m.zav), static_cast<int>(getpixel(m.zav.box[0] - 1, m.zav.box[3] + 1)));
}

// Every point of the travel against the panel's present scale; `upto` < 72:
// the points after it are not drawn yet.
void expect_travel_drawn(const MODEL& m, int upto, const std::string& when) {
  const Graf& g = m.zav.graf[0];
  const double fx = unit_factor(m.units, kAngle), fy = unit_factor(m.units, kLength);
  for (int k = 0; k < 72; ++k) {
    const double phi = 2 * std::numbers::pi * k / 71;
    const auto p = screen_point(g, phi * fx, slider_travel(phi) * fy);
    if (k <= upto) {
      EXPECT_TRUE(near_color(p[0], p[1], 0)) << when << ": position " << k;
    } else if (k > upto + 1 && std::abs(p[1] - to_pixel(g.y0)) > 2) {  // off the X axis
      EXPECT_EQ(getpixel(p[0], p[1]), 7u) << when << ": position " << k;
    }
  }
}

TEST_F(GraphWindow, TheCurveGrowsWhileTheCalculationRuns) {
  start({kCrankSlider});
  root().model.zav.n_graf = 1;
  play("key Alt+H\nkey Alt+A");
  play("click 140 8\nkey Down\nkey Enter");  // Пуск → " Плавное    движение "
  ASSERT_EQ(stack().front(), 41);
  for (int k = 1; k <= 30; ++k) ASSERT_TRUE(idle_pass());
  const int at = root().model.cur_pos;
  ASSERT_GE(at, 29);
  expect_travel_drawn(root().model, at, "half way");
  while (stack().front() == 41) ASSERT_TRUE(idle_pass());
  expect_travel_drawn(root().model, 71, "at the end");
}

// The dependencies window behind the sums window, both growing while the
// calculation runs: the one behind never draws over the one in front.
TEST_F(GraphWindow, AWindowBehindDrawsNothingOverTheWindowsInFront) {
  start({kCrankSlider});
  root().model.zav.n_graf = 1;
  play("key Alt+H\nkey Alt+A");
  root().model.zav.graf[0].y_vec = 3;  // the travel, as before
  play("click 100 8\nkey Alt+B");  // Редактор → " B Сложение параметров     "
  ASSERT_EQ(stack().front(), 20);
  play("click 140 8\nkey Down\nkey Enter");
  while (stack().front() == 41) ASSERT_TRUE(idle_pass());
  const MODEL& m = root().model;
  const Graf& travel = m.zav.graf[0];
  const Graf& sum = m.sum_par.graf[0];
  const double fx = unit_factor(m.units, kAngle), fy = unit_factor(m.units, kLength);
  int checked = 0;
  for (int k = 0; k < 72; ++k) {
    const double phi = 2 * std::numbers::pi * k / 71;
    const auto p = screen_point(travel, phi * fx, slider_travel(phi) * fy);
    const bool in_front = p[0] >= m.sum_par.box[0] && p[0] <= m.sum_par.box[1] &&
                          p[1] >= m.sum_par.box[2] && p[1] <= m.sum_par.box[3];
    if (!in_front || std::abs(p[1] - to_pixel(sum.y0)) < 5 || std::abs(p[0] - to_pixel(sum.x0)) < 5)
      continue;
    ++checked;
    EXPECT_EQ(getpixel(p[0], p[1]), 7u) << "position " << k << " shows through";
  }
  EXPECT_GT(checked, 30);
}

// A change drawn while the numbering dialog covers part of the panel: when
// the dialog closes, the part under it comes back as it was, and the window,
// in front again, draws itself anew.
TEST_F(GraphWindow, BackInFrontTheWindowRedrawsWhatACoveringWindowPutBack) {
  start({kCrankSlider});
  MODEL& m = root().model;
  m.zav.n_graf = 1;
  play("key Alt+H\nkey Alt+A\nkey Enter");
  ASSERT_EQ(stack()[0], 191);
  ASSERT_EQ(stack()[1], 19);
  const tui::Okno& dialog = *windows()[0].win;
  std::vector<std::array<int, 2>> covered;  // the travel's points under the dialog
  const double fx = unit_factor(m.units, kAngle), fy = unit_factor(m.units, kLength);
  for (int k = 0; k < 72; ++k) {
    const double phi = 2 * std::numbers::pi * k / 71;
    const auto p = screen_point(m.zav.graf[0], phi * fx, slider_travel(phi) * fy);
    if (p[0] >= dialog.px && p[0] < dialog.px + dialog.pw_total && p[1] >= dialog.py &&
        p[1] < dialog.py + dialog.ph_total)
      covered.push_back(p);
  }
  ASSERT_GT(covered.size(), 5u);
  m.zav.graf[0].y_type = 1;  // the slider's speed instead of its travel
  send(1, kMsgModelChanged, root());
  play("key Esc");
  ASSERT_EQ(stack().front(), 19);
  idle_pass();
  int off_axis = 0;
  for (const auto& p : covered) {
    if (std::abs(p[0] - to_pixel(m.zav.graf[0].x0)) <= 2) continue;  // on the Y axis
    ++off_axis;
    EXPECT_NE(getpixel(p[0], p[1]), 0u) << "the old travel at " << p[0] << "," << p[1];
  }
  EXPECT_GT(off_axis, 3);
}

TEST_F(GraphWindow, MovedAndZoomedTheWindowDrawsOnItsNewPanel) {
  start({kCrankSlider});
  root().model.zav.n_graf = 1;
  play("key Alt+H\nkey Alt+A");
  const auto before = root().model.zav.box;
  play("key Ctrl+F5\nkey Right\nkey Right\nkey Down\nkey Enter");
  const auto moved = root().model.zav.box;
  EXPECT_EQ(moved[0], before[0] + 16);
  EXPECT_EQ(moved[2], before[2] + 16);
  expect_travel_drawn(root().model, 71, "moved");
  play("key F5");
  const auto zoomed = root().model.zav.box;
  EXPECT_GT(zoomed[1] - zoomed[0], moved[1] - moved[0]);
  EXPECT_GT(zoomed[3] - zoomed[2], moved[3] - moved[2]);
  expect_travel_drawn(root().model, 71, "zoomed");
  play("key F5");
  EXPECT_EQ(root().model.zav.box, moved) << "back at its place and size";
  expect_travel_drawn(root().model, 71, "restored");
}

// Made smaller than the margins of its panel, a window shows an empty panel
// or none, and writes nothing outside itself.
TEST_F(GraphWindow, AWindowSmallerThanItsMarginsDrawsNothingOutside) {
  for (const char* key : {"Alt+A", "Alt+E"}) {
    start({kCrankSlider});
    std::vector<unsigned> desktop;  // the screen before the window opens
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) desktop.push_back(getpixel(x, y));
    play(std::string("key Alt+H\nkey ") + key);
    std::string shrink = "key Shift+F5";
    for (int i = 0; i < 44; ++i) shrink += "\nkey Left";
    for (int i = 0; i < 17; ++i) shrink += "\nkey Up";
    play(shrink + "\nkey Enter");
    ASSERT_TRUE(running()) << key;
    const tui::Okno* w = windows()[0].win;
    ASSERT_NE(w, nullptr);
    EXPECT_LE(w->width, 10) << key;
    // Below the window and its shadow the desktop is as it was (its menu row
    // keeps the width of its items).
    const int below = w->py + w->ph_total, right = w->px + w->pw_total;
    int changed = 0;
    for (int y = w->py; y < 400; ++y)
      for (int x = w->px; x < 400; ++x)
        if ((y >= below || (x >= right && y > w->py + 2 * 16 + 4)) && getpixel(x, y) != desktop[static_cast<std::size_t>(y * 640 + x)])
          ++changed;
    EXPECT_EQ(changed, 0) << key;
    finish();
  }
}

TEST_F(GraphWindow, EachFamilyOpensFromTheEditorPullDown) {
  const struct {
    const char* key;
    int number;
    const char* title;
  } cases[] = {
      {"Alt+A", 19, " Зависимости параметров "},
      {"Alt+B", 20, " Сложение параметров "},
      {"Alt+C", 25, " Разность углов векторов "},
      {"Alt+D", 26, " Прив.нагрузки и инерц.хар-ки "},
      {"Alt+E", 27, " Подбор динамических характеристик "},
  };
  for (const auto& c : cases) {
    start({kCrankSlider});
    play(std::string("key Alt+H\nkey ") + c.key);
    EXPECT_EQ(stack().front(), c.number) << c.title;
    EXPECT_TRUE(on_screen(c.title)) << c.title;
    finish();
  }
}

// A damaged model: the panel shows what it can and nothing leaves it.
TEST_F(GraphWindow, DamagedSeriesStayInsideThePanel) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    void (*damage)(MODEL&, double, double);
  } cases[] = {
      {"NaN crank", [](MODEL& m, double n, double) { m.vectors[1].par[0] = n; }},
      {"infinite crank", [](MODEL& m, double, double i) { m.vectors[1].par[0] = i; }},
      {"huge crank", [](MODEL& m, double, double) { m.vectors[1].par[0] = 1e300; }},
      {"travel drawn at a pixel per metre",  // its range is below 1e-5 of its magnitude
       [](MODEL& m, double, double) {
         m.vectors[1].par[0] = 4000, m.vectors[2].par[0] = 1e9, m.zav.n_graf = 1;
       }},
      {"constant series",
       [](MODEL& m, double, double) {
         m.zav.graf[0].y_vec = 2;
         m.zav.graf[0].y_par = 0;
       }},
      {"count above 6", [](MODEL& m, double, double) { m.zav.n_graf = 40; }},
      {"negative count", [](MODEL& m, double, double) { m.zav.n_graf = -3; }},
      {"no position selected",
       [](MODEL& m, double, double) {
         m.zav.draw_sel = 1;
         m.zav.pos_sel.fill(0);
       }},
      {"no position in use", [](MODEL& m, double, double) { m.n_pos = 0; }},
      {"axis vector out of range", [](MODEL& m, double, double) { m.zav.graf[0].x_vec = 900; }},
      {"unknown axis type", [](MODEL& m, double, double) { m.zav.graf[1].y_type = 77; }},
  };
  for (const auto& c : cases) {
    start({kCrankSlider});
    c.damage(root().model, nan, inf);
    play("key Alt+H\nkey Alt+A\nkey Down");
    ASSERT_TRUE(running()) << c.what;
    const ZAV& z = root().model.zav;
    EXPECT_EQ(ring_color(z), static_cast<int>(getpixel(z.box[0] - 1, z.box[3] + 1))) << c.what;
    EXPECT_EQ(getpixel(z.box[0], z.box[3]), 7u) << c.what << ": the panel is filled";
    finish();
  }
}

TEST_F(GraphWindow, AWindowOfTheStoredListOpensAtStart) {
  SPASE_DAT stored;
  ASSERT_EQ(load_model(stored.model, kCrankSlider), 1);
  stored.model.zav.n_graf = 1;
  const std::int16_t list[] = {19, 23, 0};
  ASSERT_EQ(write_config_file(stored, list), 1);
  start();
  EXPECT_EQ(stack(), (std::vector<int>{19, 23, 0}));
  EXPECT_TRUE(on_screen(" Зависимости параметров "));
  expect_travel_drawn(root().model, 71, "restored at start");
}

// The value after the first `label` of a text, as printed.
std::string value_after(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return "(no " + label + ")";
  std::istringstream in(text.substr(at + label.size()));
  std::string v;
  in >> v;
  return v;
}

// The crank-slider with masses and a resisting load on the piston, reduced
// to the crank's rotation: its indicators under window 27 and in the report.
TEST_F(GraphWindow, TheIndicatorsUnderTheirPanelAreThoseOfTheReport) {
  start({kCrankSlider});
  MODEL& m = root().model;
  m.vectors[1].mass.j_axes[2] = 0.002;
  m.vectors[2].mass.m = {2, 0};
  m.vectors[2].mass.dl = {0.16, 0};
  m.vectors[3].mass.m = {3, 0};
  m.dinam.n_force = 1;
  Force& f = m.dinam.forces[0];
  f.app_vec = 3, f.dir_vec = 3, f.value[0] = 200, f.value[71] = 200;
  m.dinam.dinam_2.graf[0].y_vec = 1;
  m.dinam.dinam_2.graf[0].y_par = 1;
  ASSERT_EQ(save_model(m, at("loaded.dat").string(), ""), 1);
  play("key Alt+H\nkey Alt+E");
  ASSERT_EQ(stack().front(), 27);
  std::string shown;
  for (int r = 20; r <= 26; ++r) shown += cells(r, 13, 52) + "\n";
  const std::string cmd = "'" ARKN_BINARY_DIR "/arkn-batch' report '" + at("loaded.dat").string() +
                          "' --sections dynamics > '" + at("report.txt").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(at("report.txt"));
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string useful = value_after(shown, "Момент полезн.сопротивления:");
  EXPECT_NE(useful, "0") << shown;
  EXPECT_EQ(useful, value_after(report, "Момент полезн.сопротивления:")) << shown << report;
  EXPECT_EQ(value_after(shown, "Мощность компрессора:"),
            value_after(report, "Мощность компрессора:"));
  EXPECT_EQ(value_after(shown, "Скорость установ. движения:"),
            value_after(report, "Скорость установившегося движения:"));
}

}  // namespace
}  // namespace arkn::shell
