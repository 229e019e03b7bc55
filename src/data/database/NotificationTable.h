/*
 * Files the push-notification rows under their number and hands them out as copies. A repeated
 * number keeps its first row; an unknown one gives empty texts and hour 0.
 */
#pragma once

#include "data/database/DataTable.h"
#include "data/entities/NotificationEntity.h"
#include "data/tables/DB_PushNotification.h"

namespace Game::Service::Database {

// The texts of push notifications, by their number.
class NotificationTable : public KeyedDataTable<int, NotificationEntity> {
 public:
  static constexpr const char* ID = "ID";

  void GetDatabase() override {
    for (const auto& row : DB_PushNotification::MetaDefault()->Rows()) Add(row->Get<int>(ID), *row);
  }
  NotificationEntity GetItem(int id) const { return Get(id); }
};

}  // namespace Game::Service::Database
