/*
 * Reads the cells of a notification row into plain fields. The row's number is not kept here:
 * NotificationTable reads it and files the entity under it.
 */
#pragma once

#include "data/tables/Table.h"

namespace Game::Service::Database {

// One row of the push-notification table.
struct NotificationEntity {
  static constexpr const char* CONTENT = "Content";
  static constexpr const char* MESSAGE = "Message";
  static constexpr const char* HOUR = "Hour";
  static constexpr const char* CONTEXTTYPE = "ContextType";

  NotificationEntity() = default;
  explicit NotificationEntity(const Row& row)
      : content(row.Get<std::string>(CONTENT)),
        message(row.Get<std::string>(MESSAGE)),
        hour(row.Get<float>(HOUR)),
        contextType(row.Get<std::string>(CONTEXTTYPE)) {}

  std::string content;
  std::string message;
  // Read as a float, so an hour of 7.5 keeps its half.
  float hour = 0;
  std::string contextType;
};

}  // namespace Game::Service::Database
