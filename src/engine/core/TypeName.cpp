/*
 * Demangles a type's name and drops its scopes, so that a::B<c::D> gives B<c::D>.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

std::string TypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  const auto scopeEnd = name.rfind("::", name.find('<'));
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}
