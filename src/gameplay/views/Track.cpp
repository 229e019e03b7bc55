/*
 * Stores a running distance beside each point, so that a place on the line is found by binary
 * search. PointAt and Cut need at least one point.
 */
#include "gameplay/views/Track.h"

namespace Game::MainGame::Gameplay {

Track::Track(const std::vector<Vec2>& points) {
  _points.reserve(points.size() + 1);
  _distances.reserve(points.size() + 1);
  for (Vec2 point : points) Append(point);
}

void Track::Append(Vec2 point) {
  _distances.push_back(_points.empty() ? 0 : Length() + glm::distance(_points.back(), point));
  _points.push_back(point);
}

std::size_t Track::FirstBeyond(float distance) const {
  return std::ranges::upper_bound(_distances, distance) - _distances.begin();
}

Vec2 Track::PointAt(float distance) const {
  // With points at 0, 3 and 5, distance 4 gives index 2 and a place halfway along the last
  // stretch. Points that coincide are skipped together, so the stretch used has a length above
  // zero.
  const std::size_t next = FirstBeyond(distance);
  if (next == 0) return _points.front();
  if (next == _points.size()) return _points.back();
  return Lerp(_points[next - 1], _points[next],
              InverseLerp(_distances[next - 1], _distances[next], distance));
}

void Track::Cut(float from, float to, std::vector<Vec2>& points) const {
  points.assign(1, PointAt(from));
  // Corners exactly at `from` or `to` are left out, since PointAt already supplies both ends.
  for (auto i = FirstBeyond(from); i < _points.size() && _distances[i] < to; ++i)
    points.push_back(_points[i]);
  if (to > from) points.push_back(PointAt(to));
}

}  // namespace Game::MainGame::Gameplay
