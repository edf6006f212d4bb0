// Any bytes as a model file: read as the program reads one, then everything
// that runs on a model opened from a file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "model/byte_image.h"
#include "model/model.h"
#include "model/model_ops.h"
#include "report/report_body.h"
#include "report/report_sections.h"
#include "report/report_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  auto model = std::make_unique<MODEL>();
  // Like load_model: at most the record's size, the rest keeps the defaults.
  from_image(*model, std::span<const std::uint8_t>(data, std::min(size, kModelFileSize)));
  complete_args(*model);
  // The whole report, every section, as the output dialog can ask for it.
  std::string unused;
  select_sections(model->prn_op, "all", unused);
  StringReport report;
  write_report_body(*model, report);
  return 0;
}
