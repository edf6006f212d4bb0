#pragma once
// Private state shared by the input files of the platform layer.

namespace arkn {

// Forgets the mouse cursor: not shown, nothing saved, first use again.
void reset_cursor();

}  // namespace arkn
