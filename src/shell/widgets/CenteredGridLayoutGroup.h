#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Game::MainGame {

// A grid that is as square as its width allows, with every row centred, the short last one too.
class CenteredGridLayoutGroup : public LayoutGroup {
 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { SetProperty(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { SetProperty(_spacing, spacing); }
  // Switched off, the grid has the larger of the two column limits.
  bool AutoCalculateColumns() const { return _autoCalculateColumns; }
  void SetAutoCalculateColumns(bool on) { SetProperty(_autoCalculateColumns, on); }
  int MinColumns() const { return _minColumns; }
  void SetMinColumns(int columns) { SetProperty(_minColumns, std::max(columns, 1)); }
  int MaxColumns() const { return _maxColumns; }
  void SetMaxColumns(int columns) { SetProperty(_maxColumns, std::max(columns, 1)); }

  Vec2 PreferredSize() const override;

 protected:
  void Arrange() override;

 private:
  int ChildCount() const { return static_cast<int>(Children().size()); }
  int RowsFor(int columns) const { return (ChildCount() + columns - 1) / columns; }
  Vec2 SizeOf(int columns, int rows) const;
  Vec2 Room() const;
  int WidestFit() const;
  int ColumnCount() const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  bool _autoCalculateColumns = true;
  int _minColumns = 1;
  int _maxColumns = 10;
};

}  // namespace Game::MainGame
