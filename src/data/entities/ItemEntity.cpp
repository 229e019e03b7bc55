/*
 * Reads an item row cell by cell into typed fields, and can print the result as a short text.
 */
#include "data/entities/ItemEntity.h"

#include <fmt/core.h>

#include "data/tables/Table.h"

namespace Game::Service::Database {

ItemEntity::ItemEntity(const Row& row)
    : type(row.Get<Enum::ResourceCategoryType>(TYPE)),
      id(row.Get<std::string>(ID)),
      description(row.Get<std::string>(DESCRIPTION)),
      title(row.Get<std::string>(TITLE)),
      bigIcon(row.Get<std::string>(BIGICON)),
      smallIcon(row.Get<std::string>(SMALLICON)),
      itemIcon(row.Get<std::string>(ITEMICON)),
      texture(row.Get<std::string>(TEXTURE)),
      resourceType(row.Get<Enum::ResourceType>(RESOURCETYPE)) {}

// The enum values appear by name: category Resource, id "coin" and type CoinToken give "Resource
// coin CoinToken".
std::string ItemEntity::ToString() const {
  return fmt::format("{0} {1} {2}", EnumName(type), id, EnumName(resourceType));
}

}  // namespace Game::Service::Database
