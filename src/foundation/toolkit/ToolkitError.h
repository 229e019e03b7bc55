#pragma once

#include <stdexcept>

namespace Plovex::Core::Toolkit {

// Input that cannot be decoded, decrypted or unpacked, or a key that does not fit.
class ToolkitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Plovex::Core::Toolkit
