#pragma once

#include "engine/audio/AudioClip.h"

namespace Game::Modules::Sound {

// The asset that names the effects of the buttons and the board.
struct SoundData {
  static constexpr const char* PATH = "SoundData";

  AudioClip clickSfx;
  // A tapped arrow is blocked and runs back.
  AudioClip tapSfx;
  // An arrow leaves the board.
  AudioClip moveSfx;
};

}  // namespace Game::Modules::Sound
