#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

namespace Game::Modules::ObjectState {

// A key of any hashable type. Texts are equal by their letters and pointers by their address; other keys must
// also be of one type.
class AnyKey {
 public:
  struct Hash {
    std::size_t operator()(const AnyKey& key) const { return key._hash; }
  };

  template <class T>
  using Stored = std::conditional_t<std::constructible_from<std::string, T>, std::string,
                                    std::conditional_t<std::is_pointer_v<T>, const void*, T>>;

  template <class T>
  AnyKey(T key)
      : _value(Stored<T>(std::move(key))),
        _hash(std::hash<Stored<T>>()(std::any_cast<const Stored<T>&>(_value))),
        _equals(&Equals<Stored<T>>) {}

  bool operator==(const AnyKey& other) const {
    return _value.type() == other._value.type() && _equals(_value, other._value);
  }

 private:
  template <class T>
  static bool Equals(const std::any& a, const std::any& b) {
    return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
  }

  std::any _value;
  std::size_t _hash;
  bool (*_equals)(const std::any&, const std::any&);
};

}  // namespace Game::Modules::ObjectState
