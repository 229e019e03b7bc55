#include "shell/widgets/CenteredGridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Game::MainGame {

Vec2 CenteredGridLayoutGroup::PreferredSize() const {
  const Vec2 padding{GetPadding().Horizontal(), GetPadding().Vertical()};
  if (ChildCount() == 0) return padding;
  const int columns = ColumnCount();
  return SizeOf(columns, RowsFor(columns)) + padding;
}

void CenteredGridLayoutGroup::Arrange() {
  const int columns = ColumnCount();
  const Vec2 corner{GetPadding().left, GetPadding().top};
  for (int i = 0; i < ChildCount(); ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, ChildCount() - row * columns);
    const Vec2 margin = (Room() - SizeOf(inRow, RowsFor(columns))) / 2.0f;
    PlaceChild(*Children()[i], corner + margin + (_cellSize + _spacing) * Vec2(i % columns, row), _cellSize);
  }
}

Vec2 CenteredGridLayoutGroup::SizeOf(int columns, int rows) const {
  const Vec2 cells(columns, rows);
  return _cellSize * cells + _spacing * (cells - 1.0f);
}

Vec2 CenteredGridLayoutGroup::Room() const {
  return RectOf(*this).Size() - Vec2(GetPadding().Horizontal(), GetPadding().Vertical());
}

int CenteredGridLayoutGroup::WidestFit() const {
  int columns = _minColumns;
  while (columns < _maxColumns && SizeOf(columns + 1, 1).x <= Room().x) ++columns;
  return columns;
}

int CenteredGridLayoutGroup::ColumnCount() const {
  if (!_autoCalculateColumns) return std::max(_minColumns, _maxColumns);
  const auto errorOf = [this](int columns) {
    return std::abs(static_cast<float>(RowsFor(columns)) / static_cast<float>(columns) - 1);
  };
  int squarest = _minColumns;
  for (int columns = _minColumns + 1, widest = WidestFit(); columns <= widest; ++columns) {
    if (errorOf(columns) < errorOf(squarest)) squarest = columns;
  }
  return squarest;
}

}  // namespace Game::MainGame
