// Writes the seed corpora of the fuzz targets and the dictionary of the JSON
// targets: arkn_fuzz_seeds DIR, one directory per corpus in DIR and
// DIR/fields.dict.
//
// The model seeds are the default model and variants of it that reach the
// paths a foreign file opens: counts beyond their tables, vector numbers
// outside 1..50, non-finite numbers, broken texts, a short file, and models
// followed by the image of a piston-stroke law. The other formats get their
// default image and a few telling variants.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/spase_dat.h"
#include "dynamics/dvs.h"
#include "json/json_format.h"
#include "json/json_writer.h"
#include "model/byte_image.h"
#include "model/field_offsets.h"
#include "model/model.h"
#include "record_kinds.h"

namespace arkn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes a whole file; false on any failure.
bool write_file(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Counts and orders far outside their tables.
void wild_counts(MODEL& m) {
  m.n_contur = 32767;
  m.n_pos = -3;
  m.n_arg = 100;
  m.n_used_vec = -1;
  m.cur_pos = 500;
  m.contur_order = {5, -1, 6, 32767, 2, 2};
  m.dinam.n_force = 9;
  m.dinam.n_moment = -9;
  m.zav.n_graf = 40;
  for (CONTUR& c : m.conturs) c.n_vec = 11;
}

// Vector numbers and parameter codes outside their ranges everywhere.
void wild_vectors(MODEL& m) {
  const std::int16_t bad[] = {0, -1, 51, 32767, -32768};
  int k = 0;
  auto next = [&] { return bad[k++ % 5]; };
  for (CONTUR& c : m.conturs) {
    for (auto& v : c.vec) v = next();
    for (auto& v : c.unk_vec) v = next();
    c.unk_par = {7, -1, 3};
    c.start_vec = next();
  }
  for (Vector& v : m.vectors) {
    for (auto& l : v.link_vec) l = next();
    v.link_par = {9, -2, 0};
    v.link_op = {6, -1, 5};
    v.mass.n_mass = 3;
  }
  for (Arg& a : m.args) {
    a.vec = next();
    a.par = 12;
  }
  for (Force& f : m.dinam.forces) f.app_vec = next();
}

// Non-finite values in every table of doubles the calculation reads.
void non_finite(MODEL& m) {
  const double values[] = {__builtin_nan(""), __builtin_inf(), -__builtin_inf(), -0.0, 1e308};
  int k = 0;
  for (Arg& a : m.args)
    for (double& x : a.value) x = values[k++ % 5];
  for (Vector& v : m.vectors)
    for (double& x : v.par) x = values[k++ % 5];
  for (double& x : m.time_arg.value) x = values[k++ % 5];
}

// Every given flag cleared or set, and all positions in use.
void flags(MODEL& m) {
  m.time_arg.given.fill(0);
  for (Arg& a : m.args) a.given.fill(1);
  m.n_pos = 72;
  m.space_mode = 1;
  m.deriv_mode = 0;
}

// Texts without terminator and with control bytes.
void broken_texts(MODEL& m) {
  m.theme.bytes.fill('\x01');
  std::memset(m.file_name.bytes.data(), 'z', m.file_name.bytes.size());
  m.prn_op.report_file.bytes.fill(0);
  m.zav.codes.bytes.fill('\xFF');
}

// A spatial four-bar (RSSR) whose set of functions has no closed-form module:
// the contour goes to Newton's method, which mutations then feed with any
// lengths, angles and sets.
void general_closing(MODEL& m) {
  m.space_mode = 1;
  m.n_contur = 1;
  m.vectors[1].par = {0.1, 0, 0};
  m.vectors[2].par = {0.35, 0.35, -0.415};
  m.vectors[3].par = {0.3, 0, 1.914};
  m.vectors[4].par = {0.356, -0.344, -2.678};
  CONTUR& c = m.conturs[m.contur_order[0]];
  c.n_vec = 4;
  c.vec = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0};
  c.unk_vec = {2, 2, 3};
  c.unk_par = {1, 2, 2};
  c.module = 20;
  m.args[0].vec = 1;
  m.args[0].par = 1;
  m.args[0].value[71] = 6.283185307179586;
}

// The dictionary of the JSON target: every field name, quoted.
std::string dictionary() {
  MODEL m;
  std::set<std::string> names;
  for (const auto& [path, span] : field_offsets(m).fields) {
    std::size_t cut = path.find_last_of('.');
    std::string name = path.substr(cut == std::string::npos ? 0 : cut + 1);
    names.insert(name.substr(0, name.find('[')));
  }
  std::string dict;
  for (const std::string& n : names) dict += "\"\\\"" + n + "\\\"\"\n";
  for (const char* t : {"\\\"hex\\\"", "\\\"bits\\\"", "\\\"-0\\\"", "\\\"nan\\\"", "\\\"-inf\\\"", "0x"})
    dict += std::string("\"") + t + "\"\n";
  return dict;
}

// One seed per record kind of the dump target: its kind byte, then its default image.
bool record_seeds(const std::string& dir) {
  bool ok = true;
  for (int kind = 0; kind < kRecordKinds; ++kind) {
    with_record_kind(kind, [&]<class R>(std::type_identity<R>) {
      Bytes seed{static_cast<std::uint8_t>(kind)};
      Bytes image = to_image(R{});
      seed.insert(seed.end(), image.begin(), image.end());
      ok = write_file(dir + "/kind" + std::to_string(kind) + ".bin", seed) && ok;
    });
  }
  return ok;
}

// A law that drives vector 2 over 36 positions, and one with wild values.
std::vector<Law_14> law_variants() {
  Law_14 good;
  good.law_n = 36;
  good.law_vec = 2;
  good.law_so = 0.1;
  good.law_l0 = 0.05;
  good.law_to = 0.02;
  good.law_a = 0.001;
  Law_14 wild;
  wild.law_n = 32767;
  wild.law_vec = -1;
  wild.law_so = __builtin_inf();
  wild.law_to = __builtin_nan("");
  return {Law_14{}, good, wild};
}

// Engine-diagram files: no diagram, one four-stroke engine, a count past the records.
std::vector<Bytes> dvs_variants() {
  std::vector<Bytes> files;
  for (int count : {0, 1, 3, 9}) {
    std::int16_t n = static_cast<std::int16_t>(count);
    Bytes b;
    ByteWriter w(b);
    w("n_dvs", n);
    for (int i = 0; i < std::min<int>(n, 3); ++i) {
      DVS d;
      d.strokes = static_cast<std::int16_t>(i % 2);
      d.crank_vec = 1;
      d.piston_vec = 2;
      d.bore = 0.08;
      w("dvs", d);
    }
    files.push_back(b);
  }
  return files;
}

// Lines of every event kind of a ui script, good and bad.
const char* const kScripts[] = {
    "key Alt+F\nkey Enter\ntext Проба пера\nwait 100\nshot a.png\nclose\n",
    "# a comment\n\nclick 10 20 right\ndown 1 2\nmove 3 4\nup 5 6 middle\n",
    "key Ctrl+PgDn\nkey Shift+Tab\nkey F10\nkey nosuch\nclick x y\nwait -1\nfrob\n",
};

// Writes the seeds of the formats besides the model: law, engine diagrams,
// configuration, ui scripts and the JSON of the root record.
bool format_seeds(const std::string& dir) {
  bool ok = true;
  int k = 0;
  for (const Law_14& law : law_variants()) {
    Bytes image = to_image(law);
    ok = write_file(dir + "/law/law" + std::to_string(k) + ".l14", image) && ok;
    // The same law after the default model: the law tail of the model targets.
    Bytes with_tail = to_image(MODEL{});
    with_tail.insert(with_tail.end(), image.begin(), image.end());
    ok = write_file(dir + "/model/law_tail" + std::to_string(k++) + ".dat", with_tail) && ok;
  }
  k = 0;
  for (const Bytes& b : dvs_variants()) ok = write_file(dir + "/dvs/dvs" + std::to_string(k++) + ".dvs", b) && ok;
  Bytes root = to_image(SPASE_DAT{});
  ok = write_file(dir + "/config/default.cfg", root) && ok;
  root.resize(406 + 1163);  // ends inside the model's first argument
  ok = write_file(dir + "/config/short.cfg", root) && ok;
  k = 0;
  for (const char* s : kScripts)
    ok = write_file(dir + "/script/s" + std::to_string(k++) + ".txt", Bytes(s, s + std::strlen(s))) && ok;
  const std::string json = format_json(record_to_json(SPASE_DAT{}));
  ok = write_file(dir + "/json_root/default.json", Bytes(json.begin(), json.end())) && ok;
  return ok;
}

// Writes every corpus and the dictionary under `out`; 0 or 1 as an exit code.
int make_seeds(const std::string& out) {
  for (const char* sub : {"model", "records", "law", "dvs", "config", "script", "json_root"})
    std::filesystem::create_directories(out + "/" + sub);
  const std::string dir = out + "/model", record_dir = out + "/records";
  const std::string dict_file = out + "/fields.dict";
  struct Seed {
    const char* name;
    std::function<void(MODEL&)> change;
  };
  const Seed seeds[] = {{"default", [](MODEL&) {}},   {"wild_counts", wild_counts},
                        {"wild_vectors", wild_vectors}, {"non_finite", non_finite},
                        {"flags", flags},               {"broken_texts", broken_texts},
                        {"general_closing", general_closing}};
  bool ok = true;
  for (const Seed& s : seeds) {
    MODEL m;
    s.change(m);
    ok = write_file(dir + "/" + s.name + ".dat", to_image(m)) && ok;
  }
  Bytes head = to_image(MODEL{});
  head.resize(1163);  // ends inside the first argument
  ok = write_file(dir + "/short.dat", head) && ok;
  ok = record_seeds(record_dir) && ok;
  ok = format_seeds(out) && ok;
  std::string dict = dictionary();
  ok = write_file(dict_file, Bytes(dict.begin(), dict.end())) && ok;
  if (!ok) std::fprintf(stderr, "arkn_fuzz_seeds: cannot write the seeds\n");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace arkn

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: arkn_fuzz_seeds DIR\n");
    return 2;
  }
  return arkn::make_seeds(argv[1]);
}
