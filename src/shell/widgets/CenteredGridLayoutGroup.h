#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Game::MainGame {

// A grid that is as square as its width allows, with every row centred, the short last one too.
class CenteredGridLayoutGroup : public LayoutGroup {
 public:
  Vec2 CellSize() const { return m_CellSize; }
  void SetCellSize(Vec2 size) { SetProperty(m_CellSize, size); }
  Vec2 Spacing() const { return m_Spacing; }
  void SetSpacing(Vec2 spacing) { SetProperty(m_Spacing, spacing); }
  // Switched off, the grid has the larger of the two column limits.
  bool AutoCalculateColumns() const { return m_AutoCalculateColumns; }
  void SetAutoCalculateColumns(bool on) { SetProperty(m_AutoCalculateColumns, on); }
  int MinColumns() const { return m_MinColumns; }
  void SetMinColumns(int columns) { SetProperty(m_MinColumns, std::max(columns, 1)); }
  int MaxColumns() const { return m_MaxColumns; }
  void SetMaxColumns(int columns) { SetProperty(m_MaxColumns, std::max(columns, 1)); }

  Vec2 PreferredSize() const override;

 protected:
  void Arrange() override;
  void CopyStateFrom(const Component& original) override;

 private:
  int ChildCount() const { return static_cast<int>(Children().size()); }
  int RowsFor(int columns) const { return (ChildCount() + columns - 1) / columns; }
  Vec2 SizeOf(int columns, int rows) const;
  Vec2 Room() const;
  int WidestFit() const;
  int ColumnCount() const;

  Vec2 m_CellSize{100};
  Vec2 m_Spacing{0};
  bool m_AutoCalculateColumns = true;
  int m_MinColumns = 1;
  int m_MaxColumns = 10;
};

}  // namespace Game::MainGame
