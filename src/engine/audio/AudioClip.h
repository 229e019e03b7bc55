#pragma once

#include <string>

// A file of assets/sounds, by its name without the extension. Playing a clip with no name does nothing.
struct AudioClip {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AudioClip&) const = default;
};
