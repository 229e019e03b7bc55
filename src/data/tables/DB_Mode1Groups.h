/*
 * Describes the rows of level tables that share one column layout, with the table's identifier as
 * a template argument. Each alias at the end is thus a separate row class bound to its own table.
 * Getters go from a fixed position to a column, and from that column's name to the cell, so both
 * tables' files must list their columns in the order given here.
 */
#pragma once

#include "data/tables/TypedRow.h"

namespace Game::Service::Database {

// A row of a level table. These tables differ only in their identifier.
template <std::uint64_t ID>
class LevelRow : public TypedRow<LevelRow<ID>> {
  using Base = TypedRow<LevelRow>;

 public:
  // Fills only the upper half; the lower half stays 0, which is also how a loaded table identifies
  // itself.
  static constexpr DataId TABLE_ID{ID};

  using Base::Base;

  // The base class depends on the template argument, so its members are found only through
  // `Base::`, and `template` is needed for `<int>` to be read as a type argument.
  int Level() const { return Base::template Read<int>(LevelColumn()); }
  int MinAttemptToEasy() const { return Base::template Read<int>(MinAttemptToEasyColumn()); }
  std::string Pack_0() const { return Base::template Read<std::string>(Pack_0Column()); }
  std::string Pack_1() const { return Base::template Read<std::string>(Pack_1Column()); }
  std::string Reward() const { return Base::template Read<std::string>(RewardColumn()); }
  std::string Pack_2() const { return Base::template Read<std::string>(Pack_2Column()); }
  std::string Pack_3() const { return Base::template Read<std::string>(Pack_3Column()); }
  std::string Pack_4() const { return Base::template Read<std::string>(Pack_4Column()); }
  std::string Pack_5() const { return Base::template Read<std::string>(Pack_5Column()); }
  std::string Pack_6() const { return Base::template Read<std::string>(Pack_6Column()); }
  std::string Pack_7() const { return Base::template Read<std::string>(Pack_7Column()); }
  std::string Pack_8() const { return Base::template Read<std::string>(Pack_8Column()); }
  std::string Pack_9() const { return Base::template Read<std::string>(Pack_9Column()); }
  std::string Pack_10() const { return Base::template Read<std::string>(Pack_10Column()); }

  static const Column& LevelColumn() { return Base::ColumnAt(1); }
  static const Column& MinAttemptToEasyColumn() { return Base::ColumnAt(2); }
  static const Column& Pack_0Column() { return Base::ColumnAt(3); }
  static const Column& Pack_1Column() { return Base::ColumnAt(4); }
  // Sits between the packs, so the position of a pack is not one fixed step from its number:
  // Pack_1 is at 1 + 3 = 4, but from Pack_2 on it is the number plus 4, as in 10 + 4 = 14 for
  // Pack_10.
  static const Column& RewardColumn() { return Base::ColumnAt(5); }
  static const Column& Pack_2Column() { return Base::ColumnAt(6); }
  static const Column& Pack_3Column() { return Base::ColumnAt(7); }
  static const Column& Pack_4Column() { return Base::ColumnAt(8); }
  static const Column& Pack_5Column() { return Base::ColumnAt(9); }
  static const Column& Pack_6Column() { return Base::ColumnAt(10); }
  static const Column& Pack_7Column() { return Base::ColumnAt(11); }
  static const Column& Pack_8Column() { return Base::ColumnAt(12); }
  static const Column& Pack_9Column() { return Base::ColumnAt(13); }
  static const Column& Pack_10Column() { return Base::ColumnAt(14); }
};

using DB_Mode1Group1 = LevelRow<0x4b0a8c62f7e1d935>;
using DB_Mode1Group2 = LevelRow<0xd8472f19b3a5e60c>;

}  // namespace Game::Service::Database
