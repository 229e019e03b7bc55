#pragma once

#include <array>
#include <string>
#include <string_view>

#include "fuzz/Stage.h"

namespace Fuzz {

// One kind of input from outside. The game may refuse an input; any other failure is a fault, and throws.
struct Target {
  // Gives whether the input was taken. The stage keeps running from one input to the next.
  bool Read(Stage& stage, const std::string& input) const;
  // Plays the whole game with the input, from its launch. That is a thousand times slower.
  void Play(Stage& stage, const std::string& input) const;

  // Also that of its folder in corpus/.
  std::string_view name;
  bool (*read)(Stage&, const std::string&);
  // None for an input that the game never asks for.
  void (*play)(Stage&, const std::string&) = nullptr;
};

extern const Target LEVEL, REMOTE, RECORD, REWARD, ENCRYPTED;
inline constexpr std::array TARGETS{&LEVEL, &REMOTE, &RECORD, &REWARD, &ENCRYPTED};

}  // namespace Fuzz
