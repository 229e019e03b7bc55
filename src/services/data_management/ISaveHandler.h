/*
 * Lets callers save and load by type while a back end implements only untyped virtual calls. Save
 * and LoadFile pair the object with its RecordType, so Store and Load need no templates.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/json/JsonRecord.h"

namespace Game::Modules::DataManagement {

// A back end of SaveUtility. Where nothing is stored, loading gives null.
class ISaveHandler {
 public:
  virtual ~ISaveHandler() = default;

  virtual void ClearSave(const std::string& key) = 0;
  virtual bool HasSave(const std::string& key) const = 0;

  template <class T>
  bool Save(const T& data, const std::string& key) {
    return Store(RecordType::Of<T>(), &data, key);
  }

  template <class T>
  std::shared_ptr<T> LoadFile(const std::string& key) const {
    // The cast checks nothing, so Load must return null or an object of the very type asked for.
    return std::static_pointer_cast<T>(Load(RecordType::Of<T>(), key));
  }

 private:
  virtual bool Store(const RecordType& type, const void* data, const std::string& key) = 0;
  virtual std::shared_ptr<void> Load(const RecordType& type, const std::string& key) const = 0;
};

}  // namespace Game::Modules::DataManagement
