#include "engine/core/PerRun.h"

#include <stdexcept>
#include <vector>

#include "engine/core/TypeName.h"

namespace detail {
namespace {

std::vector<void (*)()> s_releases;

}  // namespace

void AtRunEnd(void (*release)()) { s_releases.push_back(release); }

void EndRun() {
  // A destructor may bring back something that has already gone; that is then released again.
  while (!s_releases.empty()) {
    const auto release = s_releases.back();
    s_releases.pop_back();
    release();
  }
}

void ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("No " + TypeName(type) + " has been provided for this run.");
}

}  // namespace detail
