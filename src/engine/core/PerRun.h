#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace detail {

template <class T>
inline T* s_perRun = nullptr;

void AtRunEnd(void (*release)());
void EndRun();
[[noreturn]] void ThrowNotProvided(const std::type_info& type);

}  // namespace detail

// Makes `value` this run's T, in place of any earlier one. This is how an interface gets its form.
template <class T, class Form>
Form& ProvidePerRun(std::unique_ptr<Form> value) {
  Form& form = *value;
  delete std::exchange(detail::s_perRun<T>, value.release());
  detail::AtRunEnd([] {
    delete detail::s_perRun<T>;
    detail::s_perRun<T> = nullptr;
  });
  return form;
}

// The run's one T, made on first use and destroyed with the Engine, newest first. It stands in for every
// mutable static, so that a second run in one process starts as clean as the first.
template <class T>
T& PerRun() {
  if (detail::s_perRun<T>) return *detail::s_perRun<T>;
  if constexpr (std::is_default_constructible_v<T>) {
    return ProvidePerRun<T>(std::make_unique<T>());
  } else {
    detail::ThrowNotProvided(typeid(T));
  }
}

// Never makes one.
template <class T>
T* FindPerRun() {
  return detail::s_perRun<T>;
}

// Takes this run's T away, as on a device that has none.
template <class T>
void WithdrawPerRun() {
  delete std::exchange(detail::s_perRun<T>, nullptr);
}
