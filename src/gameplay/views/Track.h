#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Game::MainGame::Gameplay {

// Straight lines through points, measured along their length. Whatever slides in single file shares one.
class Track {
 public:
  Track() = default;
  explicit Track(const std::vector<Vec2>& points);

  void Append(Vec2 point);
  float Length() const { return _distances.back(); }
  float DistanceOf(std::size_t index) const { return _distances[index]; }
  // A distance beyond either end gives that end.
  Vec2 PointAt(float distance) const;
  // Replaces `points` by the stretch between two distances, with its corners.
  void Cut(float from, float to, std::vector<Vec2>& points) const;

 private:
  std::size_t FirstBeyond(float distance) const;

  std::vector<Vec2> _points;
  std::vector<float> _distances;
};

}  // namespace Game::MainGame::Gameplay
