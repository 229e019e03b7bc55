#pragma once

#include <string>
#include <vector>

// What an outside service has been told so far, one text for each event: `level_end level="1" play_count=1`.
// The parameters keep their order, and a text differs from a number by its quotes.
std::vector<std::string> Reports(const std::string& service);
