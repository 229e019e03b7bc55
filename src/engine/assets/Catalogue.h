#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

struct TextAsset {
  std::string text;
};

// Everything shipped with the game, by address: templates, scenes, texts and data assets. An asset is made
// when it is first asked for, and then stays loaded. Asking for an unknown address, or for another type,
// gives null.
class Catalogue {
 public:
  // Replaces whatever stood at that address.
  template <class T>
  static void Add(std::string address, std::function<T()> make) {
    AddEntry(std::move(address),
             {&typeid(T), [make = std::move(make)] { return std::make_shared<const T>(make()); }});
  }
  static void AddTemplate(std::string address, Template build);
  static void AddScene(std::string address, Template build);
  static void AddText(std::string address, std::string assetFile);
  static void Remove(std::string_view address);

  static bool Has(std::string_view address);
  // The addresses of the assets of that type, in order. It makes none of them.
  template <class T>
  static std::vector<std::string> Addresses() {
    return AddressesOf(typeid(T));
  }

  template <class T>
  static std::shared_ptr<const T> Find(std::string_view address) {
    return std::static_pointer_cast<const T>(FindAsset(address, typeid(T)));
  }

  // For an asset that the game cannot do without: it throws in place of giving null.
  template <class T>
  static std::shared_ptr<const T> Require(std::string_view address) {
    if (auto asset = Find<T>(address)) return asset;
    throw std::runtime_error("There is no asset at the address " + std::string(address) + ".");
  }

  // An asset that is already loaded comes without a wait; any other answer comes on the next frame.
  template <class T>
  static Task<std::shared_ptr<const T>> Load(std::string address, CancellationToken token = {}) {
    if (!IsLoaded(address)) co_await NextFrame(token);
    token.ThrowIfCancelled();
    co_return Find<T>(address);
  }

  static bool IsLoaded(std::string_view address);
  // Drops the assets that nothing else holds. They are made again when they are next asked for.
  static void ReleaseUnused();

  // Builds the template at that address under `parent`, in a child named after the address. Throws when there
  // is none.
  static Object& Instantiate(const std::string& address, Object& parent);
  // The same on the next frame. It is cancelled if the parent has gone by then.
  static Task<Handle<Object>> InstantiateAsync(std::string address, Handle<Object> parent,
                                               CancellationToken token = {});

 private:
  struct Entry {
    const std::type_info* type;
    std::function<std::shared_ptr<const void>()> make;
    std::shared_ptr<const void> asset;
  };

  static void AddEntry(std::string address, Entry entry);
  static Entry* FindEntry(std::string_view address);
  static std::vector<std::string> AddressesOf(const std::type_info& type);
  static std::shared_ptr<const void> FindAsset(std::string_view address, const std::type_info& type);

  std::map<std::string, Entry, std::less<>> _entries;
};
