#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "foundation/save/ISaveHandler.h"
#include "foundation/save/SaveData.h"

namespace DUZ::SaveLoadData {

// The player's records: one instance of each type for the run, stored under the type's name. A change is seen
// by everybody at once, and is stored when somebody calls Save.
class PlayerSave {
 public:
  PlayerSave();

  static PlayerSave& Instance() { return PerRun<PlayerSave>(); }

  // A record that is missing is made and stored. So is one that cannot be read, after its text is set aside.
  template <std::derived_from<SaveData> T>
  static T& Get() {
    PlayerSave& store = Instance();
    const auto cached = store._cachedData.find(typeid(T));
    return cached != store._cachedData.end() ? static_cast<T&>(*cached->second.record) : store.Open<T>();
  }

  // Does nothing for a record that was never read.
  template <std::derived_from<SaveData> T>
  static void Save() {
    Instance().Save(typeid(T));
  }

  static void SaveAll();

  template <std::derived_from<SaveData> T>
  static void Clear() {
    Instance().Clear(typeid(T));
  }

 private:
  struct Entry {
    std::shared_ptr<SaveData> record;
    std::function<void()> save;
  };

  template <class T>
  T& Open() {
    const auto stored = std::static_pointer_cast<T>(Load(RecordType::Of<T>(), TypeName<T>()));
    const auto record = stored ? stored : std::make_shared<T>();
    _cachedData[typeid(T)] = {record, [this, record] { _saveHandler->Save(*record, TypeName<T>()); }};
    if (!stored) {
      record->Init();
      Save(typeid(T));
    }
    return *record;
  }

  std::shared_ptr<void> Load(const RecordType& type, const std::string& key);
  void Save(const std::type_info& type);
  void Clear(const std::type_info& type);

  std::map<std::type_index, Entry> _cachedData;
  // Somebody may still hold a reference to a record that was cleared.
  std::vector<std::shared_ptr<SaveData>> _cleared;
  std::unique_ptr<ISaveHandler> _saveHandler;
};

}  // namespace DUZ::SaveLoadData

namespace Game {
using DUZ::SaveLoadData::PlayerSave;
}
