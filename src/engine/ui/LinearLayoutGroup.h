#pragma once

#include "engine/ui/LayoutGroup.h"

// A row from left to right, or a column from top to bottom. The children keep their sizes.
class LinearLayoutGroup : public LayoutGroup {
 public:
  enum class Direction { Row, Column };

  explicit LinearLayoutGroup(Direction direction, float spacing = 0)
      : _along(direction == Direction::Row ? 0 : 1), _spacing(spacing) {}

  Vec2 PreferredSize() const override;

 protected:
  void Arrange() override;

 private:
  // The index of the axis that the children follow each other on.
  int _along;
  float _spacing;
};
