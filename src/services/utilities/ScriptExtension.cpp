/*
 * Turns vectors, pads numbers with zeros and places slots in rows and columns. Both slot functions
 * centre their slots on a point through FirstSlotOffset, then step by the pitch, which is the
 * slot's size plus the gap.
 */
#include "services/utilities/ScriptExtension.h"

#include "engine/core/Affine.h"

namespace Game::Modules::Utilities::ScriptExtension {
namespace {

// Where the first of `count` slots lies when they are centred on 0.
float FirstSlotOffset(int count, float pitch) { return pitch * static_cast<float>(1 - count) / 2; }

}  // namespace

Vec2 Rotate(Vec2 vector, float angle) { return Affine::Of(Vec2(0), angle, Vec2(1)).Direction(vector); }

std::string ConvertToLevelFormat(int number, int totalFigure) {
  std::string text = std::to_string(number);
  const int digits = number > 0 ? static_cast<int>(text.size()) : 0;
  // 7 with a totalFigure of 3 becomes 007, and a number that is already longer stays whole.
  for (int figure = digits; figure < totalFigure; ++figure) text.insert(0, ZERO);
  return text;
}

float GetSlotPositionX(float centerPosX, int totalSlot, int totalActiveSlot, int columnIndex, float slotWidth,
                       float spaceX, SlotAlignment alignment) {
  const float pitch = slotWidth + spaceX;
  const float left = FirstSlotOffset(totalSlot, pitch);
  // With 5 places, 3 active slots and a pitch of 10, left is -20 and the first active slot lies at
  // -20, -10 or 0.
  const float firstActive[] = {left, FirstSlotOffset(totalActiveSlot, pitch),
                               -left - pitch * (totalActiveSlot - 1)};
  // The enum repeats left, centre, right for each vertical group, so the remainder picks the
  // column: MiddleRight is 5 and gives 2.
  return centerPosX + firstActive[static_cast<int>(alignment) % 3] + pitch * columnIndex;
}

float GetSlotPositionY(float centerPosY, int totalSlot, int rowIndex, float slotHeight, float space) {
  const float pitch = slotHeight + space;
  return centerPosY - FirstSlotOffset(totalSlot, pitch) - pitch * rowIndex;
}

}  // namespace Game::Modules::Utilities::ScriptExtension
