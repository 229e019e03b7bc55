/*
 * Keeps one SaveUtility per run and routes its operations through Handler() to the back end it
 * owns. Clear bypasses that back end and so works before one is set.
 */
#include "services/data_management/SaveUtility.h"

#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "services/data_management/EncryptedSaveService.h"

namespace Game::Modules::DataManagement {

SaveUtility& SaveUtility::Instance() { return PerRun<SaveUtility>(); }

void SaveUtility::SetInstance(std::unique_ptr<SaveUtility> instance) {
  // Passing null gives a fresh instance without a back end, whose operations throw until
  // SetHandler is called.
  ProvidePerRun<SaveUtility>(instance ? std::move(instance) : std::make_unique<SaveUtility>());
}

void SaveUtility::Clear(const std::string& key) {
  Settings::DeleteKey(key);
  // No file can be stored under a key that is no plain file name.
  if (EncryptedSaveService::IsPlainKey(key)) Files::Remove(EncryptedSaveService::PathOf(key));
}

ISaveHandler& SaveUtility::Handler() const {
  if (!_saveHandler) throw std::logic_error("SaveUtility has no back end: call SetHandler first.");
  return *_saveHandler;
}

}  // namespace Game::Modules::DataManagement
