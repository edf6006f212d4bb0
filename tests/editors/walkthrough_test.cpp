// The README's walkthrough "Build a four-bar in the editor": its script,
// played from the default model, saves a model that is the four-bar of the
// examples field by field and computes the same table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "json/model_json.h"
#include "kinematics/calc_driver.h"
#include "model/field_visitor.h"
#include "model/model.h"
#include "model/model_file.h"
#include "model/model_ops.h"
#include "model/module_recognition.h"
#include "run_program.h"

namespace arkn {
namespace {

// Every leaf of a record with its path, numbers as doubles.
struct Leaf {
  std::string path;
  double number = 0;
  std::string text;
};

struct Flatten : FieldWalker<Flatten> {
  using FieldWalker<Flatten>::operator();
  std::vector<Leaf> leaves;
  std::vector<std::string> path;

  std::string here(const char* name) const {
    std::string p;
    for (const std::string& s : path) p += s;
    return name ? p + "." + name : p;
  }
  void enter_record(const char* name) { path.push_back(name ? std::string(".") + name : ""); }
  void leave_record(const char*) { path.pop_back(); }
  void enter_array(const char* name, std::size_t) { path.push_back(name ? std::string(".") + name : ""); }
  void leave_array(const char*, std::size_t) { path.pop_back(); }
  void enter_element(std::size_t i) { path.push_back("[" + std::to_string(i) + "]"); }
  void leave_element(std::size_t) { path.pop_back(); }
  void operator()(const char* name, std::int16_t& v) { leaves.push_back({here(name), double(v), {}}); }
  void operator()(const char* name, std::uint8_t& v) { leaves.push_back({here(name), double(v), {}}); }
  void operator()(const char* name, double& v) { leaves.push_back({here(name), v, {}}); }
  template <std::size_t N, std::size_t Pad>
  void operator()(const char* name, Text<N, Pad>& t) { leaves.push_back({here(name), 0, t.str()}); }
};

std::vector<Leaf> leaves_of(MODEL& m) {
  Flatten f;
  visit(f, m);
  return f.leaves;
}

// The model as the editor leaves it: completed, and position 0 solved.
void solve_as_the_editor(MODEL& m) {
  complete_args(m);
  recognise_modules(m);
  m.cur_pos = 0;
  solve_position(m);
}

// What the comparison leaves out, copied over from the example: the names
// and the mode of the file dialogs, entries past the counts (a list field
// that loses values keeps whatever stood there) and the third unknown of a
// planar contour.
void ignore_what_is_not_the_model(const MODEL& example, MODEL& built) {
  built.theme = example.theme;
  built.file_name = example.file_name;
  built.file_mode = example.file_mode;
  for (std::size_t k = static_cast<std::size_t>(std::max<int>(built.n_contur, 0));
       k < built.contur_order.size(); ++k)
    built.contur_order[k] = example.contur_order[k];
  for (std::size_t c = 0; c < built.conturs.size(); ++c) {
    CONTUR& b = built.conturs[c];
    for (std::size_t k = static_cast<std::size_t>(std::max<int>(b.n_vec, 0)); k < b.vec.size(); ++k)
      b.vec[k] = example.conturs[c].vec[k];
    if (built.space_mode == 0) {
      b.unk_vec[2] = example.conturs[c].unk_vec[2];
      b.unk_par[2] = example.conturs[c].unk_par[2];
    }
  }
}

TEST(Walkthrough, TheBuiltFourBarIsTheExampleFieldByFieldAndComputesItsTable) {
  const auto dir = testing::test_output_dir("walkthrough");
  testing::InDirectory in(dir);
  const std::string batch = "'" ARKN_BINARY_DIR "/arkn-batch'";
  const auto ui = testing::run_shell(
      batch + " ui --keys '" ARKN_SOURCE_DIR "/docs/four_bar_walkthrough.keys'", dir / "ui.out",
      dir / "ui.err");
  ASSERT_EQ(ui.code, 0) << ui.err;
  auto built = std::make_unique<MODEL>();
  ASSERT_EQ(load_model(*built, "my_four_bar.dat"), 1) << "the walkthrough saves the model";

  auto example = std::make_unique<MODEL>();
  std::string error;
  ASSERT_TRUE(model_from_json(testing::file_bytes(ARKN_SOURCE_DIR "/examples/four_bar.json"),
                              *example, error))
      << error;
  solve_as_the_editor(*example);
  solve_as_the_editor(*built);
  ignore_what_is_not_the_model(*example, *built);

  const std::vector<Leaf> want = leaves_of(*example), got = leaves_of(*built);
  ASSERT_EQ(want.size(), got.size());
  int differing = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Degrees typed in are divided by the display factor: the same angle to
    // the last bits.
    const double tolerance = 1e-12 * std::max(1.0, std::abs(want[i].number));
    if (want[i].text != got[i].text || !(std::abs(want[i].number - got[i].number) <= tolerance ||
                                         (std::isnan(want[i].number) && std::isnan(got[i].number)))) {
      ADD_FAILURE() << want[i].path << ": example " << want[i].number << want[i].text << ", built "
                    << got[i].number << got[i].text;
      if (++differing > 20) break;
    }
  }

  const auto table_built = testing::run_shell(batch + " table my_four_bar.dat", dir / "t1.out", dir / "t1.err");
  const auto table_example = testing::run_shell(
      batch + " table '" ARKN_BINARY_DIR "/examples/four_bar.dat'", dir / "t2.out", dir / "t2.err");
  ASSERT_EQ(table_built.code, 0) << table_built.err;
  EXPECT_EQ(table_built.out, table_example.out);
  EXPECT_FALSE(table_built.out.empty());
}

}  // namespace
}  // namespace arkn
