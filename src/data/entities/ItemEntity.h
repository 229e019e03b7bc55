#pragma once

#include <string>

#include "data/enums/ResourceType.h"

namespace Game::Service::Database {

class Row;

// One row of the item table.
struct ItemEntity {
  static constexpr const char* TYPE = "Category";
  static constexpr const char* ID = "ID";
  static constexpr const char* DESCRIPTION = "Description";
  static constexpr const char* TITLE = "Title";
  static constexpr const char* BIGICON = "BigIcon";
  static constexpr const char* SMALLICON = "SmallIcon";
  static constexpr const char* ITEMICON = "ItemIcon";
  static constexpr const char* TEXTURE = "Texture";
  static constexpr const char* RESOURCETYPE = "ResourceType";

  ItemEntity() = default;
  explicit ItemEntity(const Row& row);

  std::string ToString() const;

  Enum::ResourceCategoryType type = Enum::ResourceCategoryType::None;
  // Reward strings name the item by it.
  std::string id;
  // A key of the string table. An item from outside the game may have the words themselves.
  std::string description;
  std::string title;
  // Addresses of sprites in the catalogue.
  std::string bigIcon;
  std::string smallIcon;
  std::string itemIcon;
  std::string texture;
  // What granting the item adds to.
  Enum::ResourceType resourceType = Enum::ResourceType::None;
};

}  // namespace Game::Service::Database
