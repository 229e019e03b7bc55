#pragma once

#include <memory>
#include <string>
#include <string_view>

// Which objects of a JSON text carry a "$type" member. With None it is neither written nor heeded.
enum class TypeNames { None, WhenDerived, Always };

// A record as JSON text, for code that does not want to compile the JSON library. The record's own source
// file includes Json.h and says `template struct JsonRecord<TheRecord>;`.
template <class T>
struct JsonRecord {
  static std::string Write(const T& record, TypeNames names = TypeNames::None);
  // Null for a JSON null. Throws for a text that is no T.
  static std::shared_ptr<T> Read(std::string_view text, TypeNames names = TypeNames::None);
};

// The kinds that may always stand where a Base is declared, in every run without registering them: a
// specialisation says `using Kinds = std::tuple<Derived...>;`.
template <class Base>
struct JsonKinds;

// The same for a type that is only known at run time.
struct RecordType {
  template <class T>
  static RecordType Of() {
    return {[](const void* record, TypeNames names) {
              return JsonRecord<T>::Write(*static_cast<const T*>(record), names);
            },
            [](std::string_view text, TypeNames names) -> std::shared_ptr<void> {
              return JsonRecord<T>::Read(text, names);
            }};
  }

  std::string (*write)(const void* record, TypeNames names);
  std::shared_ptr<void> (*read)(std::string_view text, TypeNames names);
};
