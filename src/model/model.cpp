/*
 * Sets the defaults of a new model that need code points or loops.
 */
#include "model/model.h"

#include "model/cp866.h"

namespace arkn {

MODEL::MODEL()
    : author(cp866(kDefaultAuthorUtf8)),
      theme(cp866("Проба пера")),
      file_name("14-1p.dat") {
  for (int i = 0; i < kMaxContur; ++i) contur_order[i] = static_cast<std::int16_t>(i);
  // Numbering starts at 1 because vector 0 is the work vector.
  for (int i = 0; i < kUsedVecSlots; ++i) used_vec[i] = static_cast<std::int16_t>(i + 1);
  time_arg.value[n_pos - 1] = 10.0;
}

}  // namespace arkn
