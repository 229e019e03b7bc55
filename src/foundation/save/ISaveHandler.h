#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonRecord.h"

namespace DUZ::SaveLoadData {

// Where PlayerSave keeps its records. A missing entry loads as null; one that cannot be read throws.
class ISaveHandler {
 public:
  virtual ~ISaveHandler() = default;

  virtual void ClearSave(const std::string& key) = 0;
  virtual bool HasSave(const std::string& key) const = 0;
  // Moves an entry to a key of its own, where nothing will overwrite it, and returns that key.
  virtual std::string SetAside(const std::string& key) = 0;

  template <class T>
  bool Save(const T& data, const std::string& key) {
    return Store(RecordType::Of<T>(), &data, key, TypeNames::None);
  }

  template <class T>
  std::shared_ptr<T> LoadFile(const std::string& key) const {
    return std::static_pointer_cast<T>(LoadFile(RecordType::Of<T>(), key));
  }

  std::shared_ptr<void> LoadFile(const RecordType& type, const std::string& key) const {
    return Load(type, key, TypeNames::None);
  }

  // With these two, derived types come back as themselves.
  template <class T>
  bool SavePolymorphic(const T& data, const std::string& key) {
    return Store(RecordType::Of<T>(), &data, key, TypeNames::Always);
  }

  std::shared_ptr<void> LoadPolyMorphic(const RecordType& type, const std::string& key) const {
    return Load(type, key, TypeNames::Always);
  }

 private:
  virtual bool Store(const RecordType& type, const void* data, const std::string& key, TypeNames names) = 0;
  virtual std::shared_ptr<void> Load(const RecordType& type, const std::string& key,
                                     TypeNames names) const = 0;
};

}  // namespace DUZ::SaveLoadData
