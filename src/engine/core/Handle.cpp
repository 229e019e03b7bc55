/*
 * Keeps the throw and its message out of the Handle template.
 */
#include "engine/core/Handle.h"

#include "engine/core/TypeName.h"

void detail::ThrowStaleHandle(const std::type_info& pointerType) {
  throw StaleHandle("Followed a handle whose target is missing or destroyed: " + TypeName(pointerType));
}
