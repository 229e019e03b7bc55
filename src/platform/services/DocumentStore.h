#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace Platform {

struct DocumentSnapshot {
  std::string id;
  bool exists = false;
  nlohmann::json fields = nlohmann::json::object();
  bool hasPendingWrites = false;
};

// The documents of one collection that pass every filter, in the order of their ids unless a field is named.
// A document that lacks a filter's field, or the field to order by, is left out.
struct DocumentQuery {
  enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  struct Filter {
    std::string field;
    Comparison comparison = Comparison::Equal;
    nlohmann::json value;
  };

  std::string collection;
  std::vector<Filter> filters;
  std::optional<std::string> orderBy;
  bool descending = false;
  std::optional<std::size_t> limit;
};

// Collections of documents, each a JSON object. The tasks fail with ServiceError.
class DocumentStore {
 public:
  virtual ~DocumentStore() = default;

  // Fields that are not named keep their values, also within nested objects.
  virtual Task<> Merge(std::string collection, std::string id, nlohmann::json fields) = 0;
  virtual Task<DocumentSnapshot> Read(std::string collection, std::string id) = 0;
  virtual Task<std::vector<DocumentSnapshot>> Query(DocumentQuery query) = 0;
};

}  // namespace Platform
