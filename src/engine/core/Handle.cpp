#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

void detail::ThrowStaleHandle(const std::type_info& pointerType) {
  throw std::logic_error("Followed a handle whose target is missing or destroyed: " + TypeName(pointerType));
}
