#pragma once

#include <utility>
#include <vector>

// Keeps what a container has let go, so that its next contents reuse that memory: a string keeps its room,
// and a map's node its allocation. The last one given back is the first taken.
template <class T>
class Spares {
 public:
  // A new one when none is kept.
  T Take() {
    if (_kept.empty()) return T();
    T item = std::move(_kept.back());
    _kept.pop_back();
    return item;
  }

  void GiveBack(T item) { _kept.push_back(std::move(item)); }

 private:
  std::vector<T> _kept;
};
