/*
 * Gives typed access to the item table's rows. A getter asks the table for the column at a fixed
 * position, then reads the row's cell by that column's name. The positions here must therefore
 * match the order of the columns in the table's file, while the names in the file may differ from
 * the getters'.
 */
#pragma once

#include "data/enums/ResourceType.h"
#include "data/tables/TypedRow.h"

namespace Game::Service::Database {

// An item that a reward can name. The item of a token has its resource's name as its ID.
class DB_Item : public TypedRow<DB_Item> {
 public:
  static constexpr DataId TABLE_ID{0x7c1f4a9e52d03b68};

  using TypedRow::TypedRow;

  // Stored as the enumerator's name. A blank cell gives the enumeration's zero value, and a name
  // that does not parse throws.
  Enum::ResourceCategoryType Category() const { return Read<Enum::ResourceCategoryType>(CategoryColumn()); }
  std::string ID() const { return Read(IDColumn()); }
  std::string Title() const { return Read(TitleColumn()); }
  Enum::ResourceType ResourceType() const { return Read<Enum::ResourceType>(ResourceTypeColumn()); }
  std::string Description() const { return Read(DescriptionColumn()); }
  std::string BigIcon() const { return Read(BigIconColumn()); }
  std::string SmallIcon() const { return Read(SmallIconColumn()); }
  std::string ItemIcon() const { return Read(ItemIconColumn()); }
  std::string Texture() const { return Read(TextureColumn()); }

  // Counting starts at 1 because position 0 is the built-in "name" column.
  static const Column& CategoryColumn() { return ColumnAt(1); }
  static const Column& IDColumn() { return ColumnAt(2); }
  static const Column& TitleColumn() { return ColumnAt(3); }
  static const Column& ResourceTypeColumn() { return ColumnAt(4); }
  static const Column& DescriptionColumn() { return ColumnAt(5); }
  static const Column& BigIconColumn() { return ColumnAt(6); }
  static const Column& SmallIconColumn() { return ColumnAt(7); }
  static const Column& ItemIconColumn() { return ColumnAt(8); }
  static const Column& TextureColumn() { return ColumnAt(9); }
};

}  // namespace Game::Service::Database
