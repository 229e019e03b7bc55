#pragma once

#include <string>
#include <typeinfo>

// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}
