#pragma once

#include "services/data_management/ISaveHandler.h"

namespace Game::Modules::DataManagement {

// Saves and loads through an exchangeable back end. Its operations throw until one has been set.
class SaveUtility {
 public:
  static SaveUtility& Instance();
  static void SetInstance(std::unique_ptr<SaveUtility> instance);

  // From the settings store and from the files, whichever back end is set.
  static void Clear(const std::string& key);

  void SetHandler(std::unique_ptr<ISaveHandler> saveHandler) { _saveHandler = std::move(saveHandler); }

  template <class T>
  bool Save(const T& data, const std::string& key) {
    return Handler().Save(data, key);
  }

  template <class T>
  std::shared_ptr<T> LoadFile(const std::string& key) const {
    return Handler().LoadFile<T>(key);
  }

  bool HasSave(const std::string& key) const { return Handler().HasSave(key); }
  void ClearSave(const std::string& key) { Handler().ClearSave(key); }

 private:
  ISaveHandler& Handler() const;

  std::unique_ptr<ISaveHandler> _saveHandler;
};

}  // namespace Game::Modules::DataManagement
