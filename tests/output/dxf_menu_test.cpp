// The DXF export menu of the File pull-down: every item writes what the
// batch tool writes for the same model.
#include <filesystem>
#include <string>

#include "shell_fixture.h"
#include "support/run_program.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;

struct DxfItem {
  const char* key;       // the item's hot key
  const char* file;      // what it writes
  const char* batch;     // the batch tool's options for the same file
  const char* message;   // the bottom row from column 2
};

const DxfItem kItems[] = {
    {"Alt+1", "ark_dxf.dxf", "", "Записан файл:  ark_dxf.dxf"},
    {"Alt+2", "ark_gr.dxf", "", " Записан файл: ark_gr.dxf "},
    {"Alt+3", "ark_gr.dxf", "--family sums", " Записан файл: ark_gr.dxf "},
    {"Alt+4", "ark_gr.dxf", "--family angles", " Записан файл: ark_gr.dxf "},
    {"Alt+5", "ark_gr.dxf", "--family reduced", " Записан файл: ark_gr.dxf "},
    {"Alt+6", "ark_gr.dxf", "--family indicators", " Записан файл: ark_gr.dxf "},
};

class DxfMenu : public ShellTest, public ::testing::WithParamInterface<DxfItem> {};

TEST_P(DxfMenu, TheItemWritesTheBatchToolsDrawing) {
  const DxfItem& item = GetParam();
  fs::copy_file(ARKN_BINARY_DIR "/examples/six_bar.dat", at("six.dat"));
  start({"six.dat"});
  play("key Alt+A\nkey Alt+4");
  ASSERT_EQ(stack(), (std::vector<int>{104, 0, 23}));
  EXPECT_EQ(cells(4, 7, 28), " 1 Планы положений          ");
  EXPECT_EQ(cells(9, 7, 28), " 6 Динамические показатели  ");
  const int cur_pos = root().model.cur_pos;
  play(std::string("key ") + item.key);
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.cur_pos, cur_pos);
  const std::string message = item.message;
  int chars = 0;
  for (unsigned char ch : message) chars += (ch & 0xC0) != 0x80;
  EXPECT_EQ(cells(root().control.rows - 1, 2, chars), message);
  fs::create_directory(at("batch"));
  const testing::Outcome o = testing::run_shell(
      "cd '" + at("").string() + "' && " ARKN_BINARY_DIR "/arkn-batch dxf six.dat --dir batch " +
          item.batch,
      at("batch.out"), at("batch.err"));
  ASSERT_EQ(o.code, 0) << o.err;
  ASSERT_TRUE(fs::exists(at(item.file)));
  EXPECT_EQ(testing::file_bytes(at(item.file)), testing::file_bytes(at("batch") / item.file));
}

INSTANTIATE_TEST_SUITE_P(Items, DxfMenu, ::testing::ValuesIn(kItems));

}  // namespace
}  // namespace arkn::shell
