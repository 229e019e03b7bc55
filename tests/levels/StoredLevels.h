#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "levels/Level.h"

namespace LevelMaker {

inline const std::filesystem::path LEVEL_FOLDER = QUILLMORE_SOURCE_DIR "/assets/levels";
inline const std::filesystem::path OUTLINES_FILE = QUILLMORE_SOURCE_DIR "/tools/levels/outlines.txt";

std::string StoredText(int number);

// Every shipped level by its number, read from its file.
const std::map<int, Level>& StoredLevels();

}  // namespace LevelMaker
