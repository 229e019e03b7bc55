#pragma once

// Turns records into JSON and back. A record lists its stored fields with BOOST_DESCRIBE_STRUCT; a field may
// be a number, a text, an enumeration, an optional, a shared pointer, a vector, a map, another record, or
// anything with a `to_json` and a `from_json`. This header is slow to compile: include it from sources only.

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include <concepts>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumName.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "foundation/json/JsonRecord.h"

using Json = nlohmann::json;
// Keeps its members in the order they were written.
using OrderedJson = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Members are matched by name. Unknown ones are passed over, and a field whose member is missing or null
// keeps its value. An enumeration is read from its number or its name. Anything that does not fit throws.
template <class T>
void ReadJson(const Json& json, T& value, TypeNames names = TypeNames::None);

// An enumeration is written as its number, and as its name where it is the key of a map.
template <class T>
OrderedJson ToJson(const T& value, TypeNames names = TypeNames::None);

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

namespace detail {

inline constexpr const char* TYPE_MEMBER = "$type";

template <class T, template <class...> class Form>
concept FormOf = boost::mp11::mp_similar<T, Form<int>>::value;

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
using FieldsOf =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

[[noreturn]] void ThrowMisfit(const Json& json, std::string_view expected);
[[noreturn]] void ThrowUnregistered(const std::string& name, const std::type_info& declared);
long long ReadWholeNumber(const Json& json);
// A key that is a whole number gives that number, any other itself.
Json KeyAsValue(const std::string& key);

// How one kind is written and read where its Base is declared.
template <class Base>
struct DerivedEntry {
  OrderedJson (*write)(const Base&, TypeNames);
  std::shared_ptr<Base> (*read)(const Json&, TypeNames);
};

template <class Base, class Derived>
DerivedEntry<Base> EntryOf();

// The types that may stand where a Base is declared.
template <class Base>
struct DerivedTypes {
  using Entry = DerivedEntry<Base>;

  DerivedTypes() {
    if constexpr (requires { typename JsonKinds<Base>::Kinds; }) {
      Add(static_cast<typename JsonKinds<Base>::Kinds*>(nullptr));
    }
  }

  template <class... Derived>
  void Add(std::tuple<Derived...>* /*kinds*/) {
    ((entries[TypeName<Derived>()] = EntryOf<Base, Derived>()), ...);
  }

  const Entry& Get(const std::string& name) const {
    const auto found = entries.find(name);
    if (found == entries.end()) ThrowUnregistered(name, typeid(Base));
    return found->second;
  }

  std::map<std::string, Entry> entries;
};

template <class T>
T ReadInteger(const Json& json) {
  const long long number = ReadWholeNumber(json);
  if (!std::in_range<T>(number)) ThrowMisfit(json, "a number in range");
  return static_cast<T>(number);
}

// An enumeration that lists its names takes none of the numbers between them, unless it is a set of flags (it
// has `|`): then any number made of its members' bits fits.
template <class Enum>
bool IsMember(Enum value) {
  using Number = std::underlying_type_t<Enum>;
  if constexpr (requires {
                  { value | value } -> std::same_as<Enum>;
                }) {
    Number bits = 0;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto member) { bits |= static_cast<Number>(member.value); });
    return (static_cast<Number>(value) & ~bits) == 0;
  } else {
    return boost::describe::enum_to_string(value, nullptr) != nullptr;
  }
}

template <class Enum>
Enum ReadEnum(const Json& json) {
  constexpr bool named = boost::describe::has_describe_enumerators<Enum>::value;
  if (!json.is_string()) {
    const auto value = static_cast<Enum>(ReadInteger<std::underlying_type_t<Enum>>(json));
    if constexpr (named) {
      if (!IsMember(value)) ThrowMisfit(json, TypeName<Enum>());
    }
    return value;
  }
  if constexpr (named) {
    if (const auto value = ParseEnum<Enum>(json.get<std::string>())) return *value;
  }
  ThrowMisfit(json, TypeName<Enum>());
}

template <class Key>
Key ReadKey(const std::string& key) {
  return FromJson<Key>(std::is_same_v<Key, std::string> ? Json(key) : KeyAsValue(key));
}

template <class Key>
std::string WriteKey(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return EnumName(key);
  } else if constexpr (std::is_integral_v<Key>) {
    return std::to_string(key);
  } else {
    return key;
  }
}

template <class Map>
void ReadMap(const Json& json, Map& map, TypeNames names) {
  if (!json.is_object()) ThrowMisfit(json, "an object");
  map.clear();
  for (const auto& member : json.items()) {
    ReadJson(member.value(), map[ReadKey<typename Map::key_type>(member.key())], names);
  }
}

template <class T>
void ReadVector(const Json& json, std::vector<T>& vector, TypeNames names) {
  if (!json.is_array()) ThrowMisfit(json, "an array");
  vector.clear();
  vector.reserve(json.size());
  for (const Json& element : json) {
    T value{};
    ReadJson(element, value, names);
    vector.push_back(std::move(value));
  }
}

// The name of the derived type that the object claims to be, if it does.
template <class T>
std::optional<std::string> DerivedName(const Json& json, TypeNames names) {
  if (names == TypeNames::None || !json.contains(TYPE_MEMBER)) return std::nullopt;
  const auto name = json.at(TYPE_MEMBER).get<std::string>();
  return name == TypeName<T>() ? std::nullopt : std::optional(name);
}

template <class T>
void ReadFields(const Json& json, T& record, TypeNames names) {
  if (!json.is_object()) ThrowMisfit(json, "an object");
  if (const auto name = DerivedName<T>(json, names)) ThrowUnregistered(*name, typeid(T));
  boost::mp11::mp_for_each<FieldsOf<T>>([&](auto field) {
    const auto member = json.find(field.name);
    if (member != json.end()) ReadJson(*member, record.*field.pointer, names);
  });
}

template <class T>
std::shared_ptr<T> ReadShared(const Json& json, TypeNames names) {
  if (json.is_null()) return nullptr;
  if (const auto name = DerivedName<T>(json, names)) {
    return PerRun<DerivedTypes<T>>().Get(*name).read(json, names);
  }
  if constexpr (std::is_abstract_v<T>) {
    ThrowMisfit(json, "an object that names its type");
  } else {
    auto value = std::make_shared<T>();
    ReadJson(json, *value, names);
    return value;
  }
}

template <class T>
OrderedJson WriteFields(const T& record, TypeNames names, bool named) {
  OrderedJson json = OrderedJson::object();
  if (named) json[TYPE_MEMBER] = TypeName<T>();
  if constexpr (Described<T>) {
    boost::mp11::mp_for_each<FieldsOf<T>>(
        [&](auto field) { json[field.name] = ToJson(record.*field.pointer, names); });
  }
  return json;
}

template <class T>
OrderedJson WriteRecord(const T& record, TypeNames names) {
  if (typeid(record) == typeid(T)) return WriteFields(record, names, names == TypeNames::Always);
  return PerRun<DerivedTypes<T>>().Get(TypeName(typeid(record))).write(record, names);
}

}  // namespace detail

template <class T>
void ReadJson(const Json& json, T& value, TypeNames names) {
  if (json.is_null()) return;
  if constexpr (std::is_enum_v<T>) {
    value = detail::ReadEnum<T>(json);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    value = detail::ReadInteger<T>(json);
  } else if constexpr (detail::FormOf<T, std::optional>) {
    ReadJson(json, value.emplace(), names);
  } else if constexpr (detail::FormOf<T, std::shared_ptr>) {
    value = detail::ReadShared<std::remove_const_t<typename T::element_type>>(json, names);
  } else if constexpr (detail::FormOf<T, std::vector>) {
    detail::ReadVector(json, value, names);
  } else if constexpr (detail::JsonMap<T>) {
    detail::ReadMap(json, value, names);
  } else if constexpr (detail::Described<T>) {
    detail::ReadFields(json, value, names);
  } else {
    json.get_to(value);
  }
}

template <class T>
OrderedJson ToJson(const T& value, TypeNames names) {
  if constexpr (detail::FormOf<T, std::optional> || detail::FormOf<T, std::shared_ptr>) {
    return value ? ToJson(*value, names) : OrderedJson();
  } else if constexpr (detail::FormOf<T, std::vector>) {
    OrderedJson json = OrderedJson::array();
    for (const typename T::value_type& element : value) json.push_back(ToJson(element, names));
    return json;
  } else if constexpr (detail::JsonMap<T>) {
    OrderedJson json = OrderedJson::object();
    for (const auto& [key, element] : value) json[detail::WriteKey(key)] = ToJson(element, names);
    return json;
  } else if constexpr (detail::Described<T> || std::is_abstract_v<T>) {
    return detail::WriteRecord(value, names);
  } else {
    return value;
  }
}

// Lets a Derived be written and read where a Base is declared. A "$type" can make nothing else.
template <class Base, std::derived_from<Base> Derived>
void RegisterJsonType() {
  PerRun<detail::DerivedTypes<Base>>().entries[TypeName<Derived>()] = detail::EntryOf<Base, Derived>();
}

namespace detail {

template <class Base, class Derived>
DerivedEntry<Base> EntryOf() {
  static_assert(std::derived_from<Derived, Base> && Described<Derived>);
  return {[](const Base& record, TypeNames names) {
            return WriteFields(static_cast<const Derived&>(record), names, names != TypeNames::None);
          },
          [](const Json& json, TypeNames names) -> std::shared_ptr<Base> {
            return ReadShared<Derived>(json, names);
          }};
}

}  // namespace detail

template <class T>
std::string JsonRecord<T>::Write(const T& record, TypeNames names) {
  return ToJson(record, names).dump();
}

template <class T>
std::shared_ptr<T> JsonRecord<T>::Read(std::string_view text, TypeNames names) {
  return detail::ReadShared<T>(Json::parse(text), names);
}
