#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

// Bones and the clips that move them, as a file of assets/animations gives them:
//
//   {"bones": [{"name": "head", "sprite": "board/snake_head"},
//              {"name": "eye", "parent": "head", "sprite": "board/eye", "x": 24}],
//    "clips": {"wink": {"duration": 2, "bones": {"eye": {"scaleY": [[0, 1], [0.1, 0], [0.2, 1]]}}}}}
//
// Bones are drawn in their order, and a parent comes before its children. The properties are "x" and "y" in
// art units, "rotation", "scale", "scaleX", "scaleY" and "alpha". In a clip each is one value, or a list of
// keys: [time, value] or [time, value, blend], where the blend to the next key is "smooth" (the default),
// "linear" or "step".
struct SkeletonData {
  enum Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, PROPERTY_COUNT };
  using Properties = std::array<float, PROPERTY_COUNT>;

  static constexpr int NO_PARENT = -1;

  struct Bone {
    std::string name;
    int parent = NO_PARENT;
    Sprite sprite;
    Properties setup{0, 0, 0, 1, 1, 1, 1};
  };

  enum class Blend { Smooth, Linear, Step };

  struct Key {
    float time = 0;
    float value = 0;
    Blend blend = Blend::Smooth;
  };

  struct Channel {
    struct Sample {
      float value;
      // The value does not change before this time.
      float holdsUntil;
    };

    Sample At(float time) const;

    int bone = 0;
    Property property = X;
    std::vector<Key> keys;
  };

  struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
  };

  // These throw an error that names the fault.
  static SkeletonData Parse(std::string_view json);
  // By its file's name without ".json". It is read once, and stays for the run.
  static const SkeletonData& Load(const std::string& name);
  int BoneIndex(std::string_view name) const;
  const Clip& GetClip(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Clip> clips;
  // The most sprites that a pose of it has shown so far in the run. It is only the room that a frame keeps
  // for one of its skeletons, so that a blink need not draw the world anew, and changes no picture.
  mutable int mostPieces = 0;
};
