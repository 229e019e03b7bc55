#pragma once

#include <cstdint>

// Counts the calls of operator new, in every thread, while it is switched on. The program replaces the global
// operator new for it, so it sees every allocation of C++ code, but none of the C libraries that use malloc.
namespace Bench::Allocations {

void Start();
// The calls since Start.
std::int64_t Stop();

}  // namespace Bench::Allocations
