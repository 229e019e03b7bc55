#pragma once

#include <optional>
#include <typeindex>

namespace Game::Service::Database {

// Marks a record as data.
struct IData {};

template <class TDataId>
class IDataWithId : public IData {
 public:
  virtual ~IDataWithId() = default;

  virtual TDataId Id() const = 0;
};

// Marks a field of such a record, and may name the type that it is stored as.
struct DataPropertyAttribute {
  std::optional<std::type_index> FieldType;
};

}  // namespace Game::Service::Database
