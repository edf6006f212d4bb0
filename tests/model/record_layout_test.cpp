// Pins the byte layout of every file record: the offset and size of each field
// the format fixes, and the total size of each record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/spase_dat.h"
#include "model/byte_image.h"
#include "model/field_offsets.h"

namespace arkn {
namespace {

// One expected field of the file image. The offset counts from the start of the root record, and
// the size is the number of bytes in the image, which may differ from sizeof because the image has
// no alignment padding.
struct Pinned {
  // Looked up as a key in the map that field_offsets() builds, so it must match that spelling
  // exactly, indexes included.
  const char* path;
  std::size_t offset;
  std::size_t size;
};

// Offsets within the root record; the model starts at 406.
constexpr std::size_t M = 406;
// A vector record takes 278 bytes, so this is 406 + 4318 + 278 = 5002. Using an element other than
// the first checks the record's stride together with the offsets inside it.
constexpr std::size_t kVec1 = M + 4318 + 278;        // vectors[1]
// Two contour records of 90 bytes are skipped: 406 + 3778 + 180 = 4364.
constexpr std::size_t kCont2 = M + 3778 + 2 * 90;    // conturs[2]
// This is 406 + 18496 = 18902. Inside it the reaction tables are stored row by row with ten
// doubles to a row, so element [2][3] lies 2 * 80 + 3 * 8 = 184 bytes into its table.
constexpr std::size_t kDin = M + 18496;              // dinam
// A force is an 872-byte Arg followed by 44 bytes of its own, 916 in total, which puts the second
// force at 18902 + 1958 + 916 = 21776.
constexpr std::size_t kForce1 = kDin + 1958 + 916;   // dinam.forces[1]
// A moment adds 10 bytes to the 872 of its Arg: two 16-bit numbers and six plane letters. The
// third one starts at 18902 + 4706 + 2 * 882 = 25372.
constexpr std::size_t kMoment2 = kDin + 4706 + 2 * 882;
// The last part of dinam, at 18902 + 8354 = 27256; its 18498 bytes run to the end of the dinam
// record.
constexpr std::size_t kD2 = kDin + 8354;             // dinam.dinam_2
// The graphs of this record follow a 1002-byte head and take 2916 bytes each, so the second one is
// at 27256 + 1002 + 2916 = 31174.
constexpr std::size_t kGd1 = kD2 + 1002 + 2916;      // dinam.dinam_2.graf_d[1]
constexpr std::size_t kZav = M + 46000;
// Six graphs of 126 bytes follow a 246-byte head, and 246 + 756 = 1002 is the size of the whole
// record. The fourth graph starts at 46406 + 246 + 378 = 47030.
constexpr std::size_t kGraf3 = kZav + 246 + 3 * 126;  // zav.graf[3]
constexpr std::size_t kPlan = M + 45446;
// These options take 98 bytes and end exactly where the plan record begins: 45348 + 98 = 45446.
constexpr std::size_t kPrn = M + 45348;
// Follows the 65 bytes of control: 104 + 65 = 169.
constexpr std::size_t kCfg = 169;
// Two 16-bit counts and the 100-byte window list come before control, hence 2 + 2 + 100 = 104.
constexpr std::size_t kCtl = 104;
// The second argument, at 406 + 1162 + 872 = 2440. An Arg is a 26-byte head, 72 flags of 2 bytes,
// 72 doubles and a graph: 26 + 144 + 576 + 126 = 872.
constexpr std::size_t kArg = M + 1162 + 872;           // args[1]

// The root rows join without gaps: the model ends at 406 + 49086 = 49492, three dvs records of 112
// bytes reach 49828, and the law's 36 bytes end the image at 49864. Within the records the table
// is a selection, so a field without a row is checked just through the position of the fields
// after it. Multi-byte fields may sit at odd offsets, such as control.btn_left at 115. Changing a
// number here means that existing files would be read differently.
const Pinned kLayout[] = {
    // Root record.
    {"n_windows", 0, 2}, {"n_dvs", 2, 2}, {"window_list", 4, 100}, {"control", 104, 65},
    {"config", 169, 237}, {"model", 406, 49086}, {"dvs", 49492, 336}, {"law_14", 49828, 36},
    // Control.
    {"control.ctrl_up", kCtl + 0, 1}, {"control.shift_up", kCtl + 1, 1},
    {"control.insert_off", kCtl + 6, 1}, {"control.num_off", kCtl + 8, 1},
    {"control.key", kCtl + 9, 1}, {"control.scan", kCtl + 10, 1},
    {"control.btn_left", kCtl + 11, 2}, {"control.btn_middle", kCtl + 15, 2},
    {"control.move_x", kCtl + 19, 2}, {"control.mouse_x", kCtl + 23, 2},
    {"control.mouse_buttons", kCtl + 27, 2}, {"control.key_event", kCtl + 29, 2},
    {"control.mouse_event", kCtl + 31, 2}, {"control.cursor_color", kCtl + 33, 2},
    {"control.cols", 139, 2}, {"control.rows", 141, 2}, {"control.max_x", kCtl + 39, 2},
    {"control.max_y", kCtl + 41, 2}, {"control.ind_page", kCtl + 43, 2},
    {"control.ind_col", kCtl + 47, 2}, {"control.cell_w", kCtl + 49, 8},
    {"control.cell_h", kCtl + 57, 8},
    // Config.
    {"config.palette", kCfg + 0, 32}, {"config.desktop_attr", 201, 1},
    {"config.desktop_char", 202, 1}, {"config.win_body", kCfg + 34, 1},
    {"config.win_spare2", kCfg + 38, 1}, {"config.menu_body", kCfg + 39, 1},
    {"config.menu_spare2", kCfg + 43, 1}, {"config.menu_selected", kCfg + 44, 1},
    {"config.menu_sel_disabled", kCfg + 47, 1}, {"config.field_normal", kCfg + 48, 1},
    {"config.field_cursor", kCfg + 50, 1}, {"config.vga", kCfg + 53, 2},
    {"config.vga_hi", kCfg + 55, 2}, {"config.page", 226, 1}, {"config.cursor_pos", 229, 2},
    {"config.cursor_shape", 231, 2}, {"config.reserved_text", kCfg + 65, 30},
    {"config.prog_dir_copy", kCfg + 95, 30}, {"config.driver_dir", kCfg + 125, 30},
    {"config.cmd_file", 324, 41}, {"config.prog_dir", 365, 41},
    // MODEL top level.
    {"model.author", M + 0, 32}, {"model.theme", M + 32, 32}, {"model.file_name", M + 64, 42},
    {"model.deriv_mode", M + 106, 2}, {"model.space_mode", M + 108, 2},
    {"model.zero_pos", M + 110, 2}, {"model.n_contur", M + 112, 2},
    {"model.contur_order", M + 114, 12}, {"model.n_used_vec", M + 126, 2},
    {"model.used_vec", M + 128, 102}, {"model.n_pos", M + 230, 2}, {"model.cur_pos", M + 232, 2},
    {"model.n_arg", M + 234, 2}, {"model.file_mode", M + 236, 2}, {"model.units", M + 238, 52},
    {"model.time_arg", M + 290, 872}, {"model.args", M + 1162, 2616},
    {"model.conturs", M + 3778, 540}, {"model.vectors", M + 4318, 14178},
    {"model.dinam", M + 18496, 26852}, {"model.prn_op", M + 45348, 98},
    {"model.plan_pol", M + 45446, 542}, {"model.z_v", M + 45988, 12},
    {"model.zav", M + 46000, 1002}, {"model.sum_par", M + 47002, 1082},
    {"model.angle", M + 48084, 1002},
    // ED_IZM.
    {"model.units.u_len", M + 238, 2}, {"model.units.u_aacc", M + 238 + 18, 2},
    {"model.units.sig_digits", M + 238 + 20, 16}, {"model.units.frac_digits", M + 238 + 36, 16},
    // Arg.
    {"model.args[1].vec", kArg + 0, 2}, {"model.args[1].par", kArg + 2, 2},
    {"model.args[1].mark", kArg + 6, 2}, {"model.args[1].text_rows", kArg + 8, 2},
    {"model.args[1].grid", kArg + 12, 2}, {"model.args[1].same_scale", kArg + 16, 2},
    {"model.args[1].graph_box", kArg + 18, 8}, {"model.args[1].given", kArg + 26, 144},
    {"model.args[1].value", kArg + 170, 576}, {"model.args[1].graf", kArg + 746, 126},
    // CONTUR and Close_Contur.
    {"model.conturs[2].n_vec", kCont2 + 0, 2}, {"model.conturs[2].vec", kCont2 + 2, 20},
    {"model.conturs[2].module", kCont2 + 22, 2}, {"model.conturs[2].variant", kCont2 + 24, 8},
    {"model.conturs[2].change_pos", kCont2 + 32, 8}, {"model.conturs[2].unk_vec", kCont2 + 40, 6},
    {"model.conturs[2].unk_par", kCont2 + 46, 6}, {"model.conturs[2].start_vec", kCont2 + 52, 2},
    {"model.conturs[2].xo", kCont2 + 54, 8}, {"model.conturs[2].yo", kCont2 + 62, 8},
    {"model.conturs[2].zo", kCont2 + 70, 8}, {"model.conturs[2].close", kCont2 + 78, 12},
    {"model.conturs[2].close.open", kCont2 + 78, 2}, {"model.conturs[2].close.vec", kCont2 + 80, 2},
    {"model.conturs[2].close.delta", kCont2 + 82, 8},
    // Vector, LOCAL, Mass.
    {"model.vectors[1].link_vec", kVec1 + 0, 6}, {"model.vectors[1].link_par", kVec1 + 6, 6},
    {"model.vectors[1].link_op", kVec1 + 12, 6}, {"model.vectors[1].link_k", kVec1 + 18, 24},
    {"model.vectors[1].link_prev", kVec1 + 42, 24}, {"model.vectors[1].par", kVec1 + 66, 24},
    {"model.vectors[1].vel", kVec1 + 90, 24}, {"model.vectors[1].acc", kVec1 + 114, 24},
    {"model.vectors[1].local", kVec1 + 138, 26}, {"model.vectors[1].mass", kVec1 + 164, 114},
    {"model.vectors[1].mass.n_mass", kVec1 + 164, 2}, {"model.vectors[1].mass.m", kVec1 + 166, 16},
    {"model.vectors[1].mass.j_axes", kVec1 + 182, 24},
    {"model.vectors[1].mass.j_prod", kVec1 + 206, 24},
    {"model.vectors[1].mass.dl", kVec1 + 230, 16}, {"model.vectors[1].mass.da", kVec1 + 246, 16},
    {"model.vectors[1].mass.db", kVec1 + 262, 16},
    // Dinam.
    {"model.dinam.n_force", kDin + 2, 2}, {"model.dinam.n_moment", kDin + 4, 2},
    {"model.dinam.mass_sum", kDin + 6, 8}, {"model.dinam.mass_center", kDin + 14, 24},
    {"model.dinam.reac_rod", kDin + 38, 480}, {"model.dinam.reac_rod[2][3]", kDin + 38 + 160 + 24, 8},
    {"model.dinam.reac_joint", kDin + 518, 480}, {"model.dinam.reac_a", kDin + 998, 480},
    {"model.dinam.reac_b", kDin + 1478, 480}, {"model.dinam.forces", kDin + 1958, 2748},
    {"model.dinam.moments", kDin + 4706, 2646}, {"model.dinam.pr_n_i", kDin + 7352, 1002},
    {"model.dinam.dinam_2", kDin + 8354, 18498},
    // Force and Moment.
    {"model.dinam.forces[1].given", kForce1 + 26, 144},
    {"model.dinam.forces[1].app_vec", kForce1 + 872, 2},
    {"model.dinam.forces[1].dir_vec", kForce1 + 874, 2},
    {"model.dinam.forces[1].dir_a", kForce1 + 876, 8},
    {"model.dinam.forces[1].dir_b", kForce1 + 884, 8}, {"model.dinam.forces[1].Lr", kForce1 + 892, 8},
    {"model.dinam.forces[1].Ar", kForce1 + 900, 8}, {"model.dinam.forces[1].Br", kForce1 + 908, 8},
    {"model.dinam.moments[2].app_vec", kMoment2 + 872, 2},
    {"model.dinam.moments[2].plane", kMoment2 + 874, 2},
    {"model.dinam.moments[2].plane_codes", kMoment2 + 876, 6},
    // Dinam_2 and Graf_Dinam_2.
    {"model.dinam.dinam_2.graf_d", kD2 + 1002, 17496},
    {"model.dinam.dinam_2.graf_d[1].red_vec", kGd1 + 0, 2},
    {"model.dinam.dinam_2.graf_d[1].red_rot", kGd1 + 2, 2},
    {"model.dinam.dinam_2.graf_d[1].coord", kGd1 + 4, 576},
    {"model.dinam.dinam_2.graf_d[1].f_red", kGd1 + 580, 576},
    {"model.dinam.dinam_2.graf_d[1].m_red", kGd1 + 1156, 576},
    {"model.dinam.dinam_2.graf_d[1].f_use", kGd1 + 1732, 8},
    {"model.dinam.dinam_2.graf_d[1].dm_red", kGd1 + 1740, 576},
    {"model.dinam.dinam_2.graf_d[1].f_bal", kGd1 + 2316, 576},
    {"model.dinam.dinam_2.graf_d[1].j_fly", kGd1 + 2892, 8},
    {"model.dinam.dinam_2.graf_d[1].w_mean", kGd1 + 2900, 8},
    {"model.dinam.dinam_2.graf_d[1].irreg", kGd1 + 2908, 8},
    // Prn_op.
    {"model.prn_op.report_file", kPrn + 0, 42}, {"model.prn_op.to_printer", kPrn + 42, 2},
    {"model.prn_op.to_file", kPrn + 46, 2}, {"model.prn_op.positions_sel", kPrn + 50, 2},
    {"model.prn_op.vectors_sel", kPrn + 52, 2}, {"model.prn_op.s_model", kPrn + 58, 2},
    {"model.prn_op.s_params", kPrn + 66, 2}, {"model.prn_op.s_angles", kPrn + 74, 2},
    {"model.prn_op.s_increments", kPrn + 80, 2}, {"model.prn_op.s_reduced", kPrn + 88, 2},
    {"model.prn_op.s_reactions", kPrn + 94, 2}, {"model.prn_op.to_dxf", kPrn + 96, 2},
    // PLAN_POL.
    {"model.plan_pol.colouring", kPlan + 10, 2}, {"model.plan_pol.pos_sel", kPlan + 12, 144},
    {"model.plan_pol.vec_sel", kPlan + 156, 102}, {"model.plan_pol.view_x1", kPlan + 258, 2},
    {"model.plan_pol.view_y2", kPlan + 264, 2}, {"model.plan_pol.zoom_mode", kPlan + 266, 2},
    {"model.plan_pol.frag", kPlan + 270, 8}, {"model.plan_pol.screen_cx", kPlan + 278, 8},
    {"model.plan_pol.org_z", kPlan + 310, 8}, {"model.plan_pol.scale", kPlan + 334, 8},
    {"model.plan_pol.fit_scale", kPlan + 342, 8}, {"model.plan_pol.view_a", kPlan + 350, 8},
    {"model.plan_pol.view_b", kPlan + 358, 8}, {"model.plan_pol.rot", kPlan + 366, 72},
    {"model.plan_pol.centre_x", kPlan + 438, 8}, {"model.plan_pol.auto_x", kPlan + 462, 8},
    {"model.plan_pol.ext", kPlan + 494, 48},
    // Z_v.
    {"model.z_v.zv_vec", M + 45988, 2}, {"model.z_v.zv_kind", M + 45990, 2},
    {"model.z_v.zv_scale", M + 45992, 8},
    // ZAV and Graf.
    {"model.zav.codes", kZav + 0, 80}, {"model.zav.draw_sel", kZav + 80, 2},
    {"model.zav.view", kZav + 82, 2}, {"model.zav.n_graf", kZav + 84, 2},
    {"model.zav.grid", kZav + 88, 2}, {"model.zav.scale_mode", kZav + 90, 2},
    {"model.zav.equal_xy", kZav + 92, 2}, {"model.zav.pos_sel", kZav + 94, 144},
    {"model.zav.box", kZav + 238, 8}, {"model.zav.graf", kZav + 246, 756},
    {"model.zav.graf[3].op", kGraf3 + 0, 2}, {"model.zav.graf[3].x_vec", kGraf3 + 2, 2},
    {"model.zav.graf[3].y_par", kGraf3 + 12, 2}, {"model.zav.graf[3].x0", kGraf3 + 14, 8},
    {"model.zav.graf[3].y0", kGraf3 + 22, 8}, {"model.zav.graf[3].x_shift", kGraf3 + 30, 8},
    {"model.zav.graf[3].x_prev", kGraf3 + 46, 8}, {"model.zav.graf[3].x_cur", kGraf3 + 54, 8},
    {"model.zav.graf[3].y_cur", kGraf3 + 70, 8}, {"model.zav.graf[3].y_min", kGraf3 + 78, 8},
    {"model.zav.graf[3].x_min", kGraf3 + 94, 8}, {"model.zav.graf[3].x_max", kGraf3 + 102, 8},
    {"model.zav.graf[3].kx", kGraf3 + 110, 8}, {"model.zav.graf[3].ky", kGraf3 + 118, 8},
    {"model.sum_par.ops", M + 47002 + 1002, 80},
    // DVS and Law_14.
    {"dvs[1].strokes", 49492 + 112, 2}, {"dvs[1].force_no", 49492 + 114, 2},
    {"dvs[1].piston_vec", 49492 + 118, 2}, {"dvs[1].in_open", 49492 + 120, 8},
    {"dvs[1].ex_close", 49492 + 144, 8}, {"dvs[1].ign_adv", 49492 + 160, 8},
    {"dvs[1].inj_phase", 49492 + 168, 8}, {"dvs[1].bore", 49492 + 176, 8},
    {"dvs[1].compr", 49492 + 184, 8}, {"dvs[1].p_rise", 49492 + 192, 8},
    {"dvs[1].p_work", 49492 + 200, 8}, {"dvs[1].k_up", 49492 + 208, 8},
    {"dvs[1].k_down", 49492 + 216, 8},
    {"law_14.law_n", 49828, 2}, {"law_14.law_vec", 49830, 2}, {"law_14.law_so", 49832, 8},
    {"law_14.law_l0", 49840, 8}, {"law_14.law_to", 49848, 8}, {"law_14.law_a", 49856, 8},
};

TEST(RecordLayout, EveryPinnedFieldHasItsOffsetAndSize) {
  // The root object is allocated on the heap, since its image alone is nearly 50 KB.
  auto root = std::make_unique<SPASE_DAT>();
  FieldOffsets layout = field_offsets(*root);
  // The end of the walk is the total length, which catches a field added after the last pinned
  // one.
  EXPECT_EQ(layout.end, kConfigFileSize);
  for (const Pinned& p : kLayout) {
    auto it = layout.fields.find(p.path);
    // A missing path has to stop the test, because the next lines dereference the iterator. Wrong
    // offsets and sizes are just recorded, so one run reports every mismatch up to that point.
    ASSERT_NE(it, layout.fields.end()) << p.path;
    EXPECT_EQ(it->second.offset, p.offset) << p.path;
    EXPECT_EQ(it->second.size, p.size) << p.path;
  }
}

// Sizes are measured on the records themselves, apart from where they lie in the root. A change
// that moves a record's end shows up here under the name of that record.
TEST(RecordLayout, RecordSizes) {
  auto root = std::make_unique<SPASE_DAT>();
  // 406 + 49086 + 336 + 36 = 49864.
  EXPECT_EQ(image_size(*root), 49864u);
  EXPECT_EQ(image_size(root->model), kModelFileSize);
  // The second part starts at 8354 and takes 18498 bytes: 8354 + 18498 = 26852.
  EXPECT_EQ(image_size(root->model.dinam), 26852u);
  // The mass block starts at 164 and takes 114 bytes, giving 278; 51 such records fill the 14178
  // bytes of model.vectors.
  EXPECT_EQ(image_size(root->model.vectors[0]), 278u);
  // The closing data takes 12 bytes from offset 78, and six contours make up the 540 bytes of
  // model.conturs.
  EXPECT_EQ(image_size(root->model.conturs[0]), 90u);
  // A family of graphs of 1002 bytes with 80 bytes of operation codes after it.
  EXPECT_EQ(image_size(root->model.sum_par), 1082u);
  EXPECT_EQ(image_size(root->dvs[0]), 112u);
}

}  // namespace
}  // namespace arkn
