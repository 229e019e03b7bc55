#pragma once

#include <stdexcept>
#include <string>

namespace Plovex::Core::Toolkit {

// Input that cannot be decoded, decrypted or unpacked, a key that does not fit, or a type with no algorithm.
class ToolkitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a factory made, or a failure where it knows no algorithm of that type.
template <class Algorithm>
Algorithm Known(Algorithm algorithm, const std::string& kind) {
  if (!algorithm) throw ToolkitError("There is no such " + kind + ".");
  return algorithm;
}

}  // namespace Plovex::Core::Toolkit
