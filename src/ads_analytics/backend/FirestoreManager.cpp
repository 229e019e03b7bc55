/*
 * Passes document writes and queries on to the platform's document store and logs what happens.
 * Init looks the store up, and every read or write then reaches it through DB, which throws inside
 * the task when there is none. AddData gathers its fields in the shared _items before handing them
 * over as one merge.
 */
#include "ads_analytics/backend/FirestoreManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/services/JsonObject.h"
#include "platform/services/ServiceError.h"

namespace Game::SDK {
namespace {

using Platform::DocumentSnapshot;

void LogDocument(const DocumentSnapshot& document) {
  Log::Info("User: {0}", document.id);
  for (const auto& [key, value] : document.fields.items()) {
    Log::Info("=> {0}:{1}", key, Platform::PlainText(value));
  }
  if (document.hasPendingWrites) {
    Log::Warning("Document not yet synced with server.");
  } else {
    Log::Info("Document exists on server.");
  }
}

}  // namespace

void FirestoreManager::Init() { _db = FindPerRun<Platform::DocumentStore>(); }

Platform::DocumentStore& FirestoreManager::DB() const {
  if (!_db) throw Platform::ServiceError("The document store has not been started.");
  return *_db;
}

Task<> FirestoreManager::AddData(std::string collectionId, std::string documentId,
                                 std::vector<FirestoreItem> items) {
  const std::string name = GetObject().Name();
  Log::Info("{0} add new data {1}/{2} => {3}", name, collectionId, documentId, items.size());
  // Starting from a fresh object drops the fields that a call which threw halfway left behind.
  // Nothing is awaited between here and the hand-over, so the shared object holds the fields of
  // one call only.
  _items = nlohmann::json::object();
  for (FirestoreItem& item : items) {
    // The check comes before the write, so with the keys a, b, a the third item throws and nothing
    // is sent to the store.
    if (_items.contains(item.key)) throw std::invalid_argument("The field " + item.key + " is named twice.");
    _items[item.key] = std::move(item.value);
  }
  co_await DB().Merge(collectionId, documentId, std::move(_items));
  Log::Info("{} => data added to {}/{}", name, collectionId, documentId);
}

Task<> FirestoreManager::ReadDataFromDocument(std::string collectionId, std::string documentId) {
  const DocumentSnapshot document = co_await DB().Read(collectionId, documentId);
  Log::Info("User: {0}", document.id);
}

Task<> FirestoreManager::ReadDataFromCollection(std::string collectionId) {
  const auto documents = co_await Query({.collection = collectionId});
  for (const DocumentSnapshot& document : documents) LogDocument(document);
  Log::Info("Read all data from the users collection.");
}

Task<std::vector<DocumentSnapshot>> FirestoreManager::Query(Platform::DocumentQuery query) {
  co_return co_await DB().Query(std::move(query));
}

}  // namespace Game::SDK
