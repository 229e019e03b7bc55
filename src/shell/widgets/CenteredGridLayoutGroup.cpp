/*
 * Lays children out row by row in cells of one size and centres each row on its own. ColumnCount
 * feeds both the preferred size and the arrangement, so the two agree.
 */
#include "shell/widgets/CenteredGridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Game::MainGame {

Vec2 CenteredGridLayoutGroup::PreferredSize() const {
  const Vec2 padding{GetPadding().Horizontal(), GetPadding().Vertical()};
  // SizeOf would still count the width of the columns in an empty grid.
  if (ChildCount() == 0) return padding;
  const int columns = ColumnCount();
  return SizeOf(columns, RowsFor(columns)) + padding;
}

void CenteredGridLayoutGroup::CopyStateFrom(const Component& original) {
  LayoutGroup::CopyStateFrom(original);
  // The cast is unchecked, so the original must be of this class.
  const auto& other = static_cast<const CenteredGridLayoutGroup&>(original);
  SetCellSize(other.m_CellSize);
  SetSpacing(other.m_Spacing);
  SetAutoCalculateColumns(other.m_AutoCalculateColumns);
  SetMinColumns(other.m_MinColumns);
  SetMaxColumns(other.m_MaxColumns);
}

void CenteredGridLayoutGroup::Arrange() {
  const int columns = ColumnCount();
  const Vec2 corner{GetPadding().left, GetPadding().top};
  for (int i = 0; i < ChildCount(); ++i) {
    const int row = i / columns;
    // With 5 children in 3 columns, row 1 holds min(3, 5 - 3) = 2 and gets a wider side margin.
    // The top margin uses the full row count and is the same for all rows.
    const int inRow = std::min(columns, ChildCount() - row * columns);
    const Vec2 margin = (Room() - SizeOf(inRow, RowsFor(columns))) / 2.0f;
    PlaceChild(*Children()[i], corner + margin + (m_CellSize + m_Spacing) * Vec2(i % columns, row),
               m_CellSize);
  }
}

Vec2 CenteredGridLayoutGroup::SizeOf(int columns, int rows) const {
  const Vec2 cells(columns, rows);
  // There is one gap fewer than cells: 3 cells of 100 with a spacing of 10 take 320.
  return m_CellSize * cells + m_Spacing * (cells - 1.0f);
}

Vec2 CenteredGridLayoutGroup::Room() const {
  return RectOf(*this).Size() - Vec2(GetPadding().Horizontal(), GetPadding().Vertical());
}

int CenteredGridLayoutGroup::WidestFit() const {
  // The minimum holds even where it does not fit.
  int columns = m_MinColumns;
  while (columns < m_MaxColumns && SizeOf(columns + 1, 1).x <= Room().x) ++columns;
  return columns;
}

int CenteredGridLayoutGroup::ColumnCount() const {
  if (!m_AutoCalculateColumns) return std::max(m_MinColumns, m_MaxColumns);
  // Measures how far the grid is from square. For 6 children, 2 columns give |3/2 - 1| = 0.5 and 3
  // give |2/3 - 1| = 0.33, so 3 wins. A tie keeps the fewer columns. m_MinColumns must be at least
  // 1, as it is a divisor here.
  const auto errorOf = [this](int columns) {
    return std::abs(static_cast<float>(RowsFor(columns)) / static_cast<float>(columns) - 1);
  };
  int squarest = m_MinColumns;
  for (int columns = m_MinColumns + 1, widest = WidestFit(); columns <= widest; ++columns) {
    if (errorOf(columns) < errorOf(squarest)) squarest = columns;
  }
  return squarest;
}

}  // namespace Game::MainGame
