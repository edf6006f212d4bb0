#pragma once
// The clock window's source of the local time.
#include <ctime>

namespace arkn::shell {

// Gives the broken-down local time.
using TimeSource = std::tm (*)();

// Sets where the clock reads the time (nullptr: the system's local time).
void set_time_source(TimeSource source);

}  // namespace arkn::shell
