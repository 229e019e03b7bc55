#pragma once

#include <utility>
#include <vector>

// Keeps what has been used and let go, so that the next use reuses its memory: a string keeps its room, a
// map's node its allocation, a record its texts'. A use that starts while another is under way takes one of
// its own. The last one given back is the first taken.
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
