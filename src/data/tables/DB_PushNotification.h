/*
 * Gives typed access to the push notification table, whose file must list its columns in the order
 * of the positions below.
 */
#pragma once

#include "data/tables/TypedRow.h"

namespace Game::Service::Database {

// The text of a push notification.
class DB_PushNotification : public TypedRow<DB_PushNotification> {
 public:
  static constexpr DataId TABLE_ID{0x95d3e07b1a6c48f2};

  using TypedRow::TypedRow;

  // A cell of the table, not the row's own identifier, which is Id().
  int ID() const { return Read<int>(IDColumn()); }
  std::string ContextType() const { return Read(ContextTypeColumn()); }
  std::string Content() const { return Read(ContentColumn()); }
  std::string Message() const { return Read(MessageColumn()); }
  // The column must be declared "float" in the file: cells are not converted, so an "int" column
  // would throw here.
  float Hour() const { return Read<float>(HourColumn()); }

  static const Column& IDColumn() { return ColumnAt(1); }
  static const Column& ContextTypeColumn() { return ColumnAt(2); }
  static const Column& ContentColumn() { return ColumnAt(3); }
  static const Column& MessageColumn() { return ColumnAt(4); }
  static const Column& HourColumn() { return ColumnAt(5); }
};

}  // namespace Game::Service::Database
