#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// The colours of arrows and portal pairs. Level texts hold them by number.
enum class ColorID {
  None,
  Red,
  Blue,
  Green,
  Yellow,
  Purple,
  Pink,
  Cyan,
  DarkGreen,
  Orange,
  Lime,
  DarkViolet,
  Black
};
BOOST_DESCRIBE_ENUM(ColorID, None, Red, Blue, Green, Yellow, Purple, Pink, Cyan, DarkGreen, Orange, Lime,
                    DarkViolet, Black)

}  // namespace Game::Enum
