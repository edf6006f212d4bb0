#pragma once
// Counts every allocation of the test program that includes it: the global
// operator new is replaced here, so include it from one file of a program only.
#include <atomic>
#include <cstdlib>
#include <new>

namespace arkn::test {

// The allocations made so far by the program.
inline std::atomic<long> g_allocations{0};

}  // namespace arkn::test

void* operator new(std::size_t n) {
  ++arkn::test::g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
