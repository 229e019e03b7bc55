#pragma once

#include <string>
#include <vector>

#include "foundation/patterns/PersistentSingleton.h"
#include "platform/services/DocumentStore.h"

namespace Game::SDK {

// One field of a document.
struct FirestoreItem {
  std::string key;
  nlohmann::json value;
};

// Writes and reads documents. A failure of the store fails the task.
class FirestoreManager : public PersistentSingleton<FirestoreManager> {
 public:
  void Init();
  // Throws until Init has found the store.
  Platform::DocumentStore& DB() const;

  // Fields that are not named keep their values. A key that is named twice fails the task.
  Task<> AddData(std::string collectionId, std::string documentId, std::vector<FirestoreItem> items);
  // These two only log what they read.
  Task<> ReadDataFromDocument(std::string collectionId, std::string documentId);
  Task<> ReadDataFromCollection(std::string collectionId);
  Task<std::vector<Platform::DocumentSnapshot>> Query(Platform::DocumentQuery query);

 private:
  Platform::DocumentStore* _db = nullptr;
  nlohmann::json _items;
};

}  // namespace Game::SDK
