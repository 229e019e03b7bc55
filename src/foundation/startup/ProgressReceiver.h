#pragma once

#include <functional>

namespace DUZ {

// Is told how far something has come, from 0 to 1.
using ProgressReceiver = std::function<void(float)>;

}  // namespace DUZ
