/*
 * Keeps, by address, a maker for each asset and the asset itself once it has been asked for.
 * Adding stores only the maker; FindAsset runs it on the first request and shares the result until
 * ReleaseUnused lets it go. The entries belong to the run, so all the functions here work on the
 * same catalogue.
 */
#include "engine/assets/Catalogue.h"

#include <stdexcept>

#include "engine/assets/AssetFiles.h"
#include "engine/scene/Scenes.h"

void Catalogue::AddTemplate(std::string address, Template build) {
  Add<Template>(std::move(address), [build = std::move(build)] { return build; });
}

void Catalogue::AddScene(std::string address, Template build) {
  Add<SceneAsset>(std::move(address), [build = std::move(build)] { return SceneAsset{build}; });
}

// The file is read when the maker runs, so a missing one throws then and not here.
void Catalogue::AddText(std::string address, std::string assetFile) {
  Add<TextAsset>(std::move(address),
                 [file = std::move(assetFile)] { return TextAsset{AssetFiles::Read(file)}; });
}

void Catalogue::Remove(std::string_view address) { PerRun<Catalogue>()._entries.erase(std::string(address)); }

bool Catalogue::Has(std::string_view address) { return FindEntry(address) != nullptr; }

bool Catalogue::IsLoaded(std::string_view address) {
  const Entry* entry = FindEntry(address);
  return entry && entry->asset;
}

void Catalogue::ReleaseUnused() {
  for (auto& [address, entry] : PerRun<Catalogue>()._entries) {
    // A count of 1 means that the catalogue alone holds the asset; one not yet made counts 0. The
    // entry stays, so the next request makes the asset again.
    if (entry.asset.use_count() == 1) entry.asset.reset();
  }
}

Object& Catalogue::Instantiate(const std::string& address, Object& parent) {
  // Null both for an unknown address and for one that holds another type.
  auto build = Find<Template>(address);
  if (!build) throw std::runtime_error("There is no template at the address " + address + ".");
  return parent.AddChild(address, std::move(build));
}

// Address and parent are taken by value because the coroutine goes on after the caller's arguments
// may be gone.
Task<Handle<Object>> Catalogue::InstantiateAsync(std::string address, Handle<Object> parent,
                                                 CancellationToken token) {
  co_await NextFrame(token);
  // The parent may have been destroyed during the frame waited for.
  if (!parent) throw Cancelled();
  co_return Instantiate(address, *parent);
}

void Catalogue::AddEntry(std::string address, Entry entry) {
  // Replaces whatever was at the address; those who share the old asset keep it.
  PerRun<Catalogue>()._entries.insert_or_assign(std::move(address), std::move(entry));
}

Catalogue::Entry* Catalogue::FindEntry(std::string_view address) {
  auto& entries = PerRun<Catalogue>()._entries;
  const auto found = entries.find(address);
  return found == entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Catalogue::AddressesOf(const std::type_info& type) {
  std::vector<std::string> addresses;
  for (const auto& [address, entry] : PerRun<Catalogue>()._entries) {
    if (*entry.type == type) addresses.push_back(address);
  }
  return addresses;
}

// The type must match exactly, since the asset is passed on as an untyped pointer. If the maker
// throws, nothing is stored and the next request tries again.
std::shared_ptr<const void> Catalogue::FindAsset(std::string_view address, const std::type_info& type) {
  Entry* entry = FindEntry(address);
  if (!entry || *entry->type != type) return nullptr;
  if (!entry->asset) entry->asset = entry->make();
  return entry->asset;
}
