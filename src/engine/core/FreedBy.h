#pragma once

#include <memory>

// Calls a C library's own function for freeing what one of its calls has made.
template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* held) const {
    Free(held);
  }
};

// Owns what a C library has made, and frees it with that library's function: FreedBy<char, SDL_free>.
template <class T, auto Free>
using FreedBy = std::unique_ptr<T, FreeWith<Free>>;
