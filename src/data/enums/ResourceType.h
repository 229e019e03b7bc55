/*
 * Names the resources and the groups of items, and describes them to Boost.Describe so that code
 * can go between a member and its name.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Enum {

// Saved records, reward strings and analytics hold these by name, so a member is never renamed.
enum class ResourceType {
  None,
  CoinToken,
  HintToken,
  SkipToken,
  RulerToken,
  FreezeToken,
  HammerToken,
  MagicToken,
  ShuffleToken,
  AddSlotToken,
  RemoveAdToken,
  ConstraintBlock,
  LayerBlock,
  IceBlock,
  StarBlock,
  LockKey,
  Gate,
  TimeBomb,
  AdToken,
  FreeToken,
  ReviveToken,
  // ResourceData::Add passes over this one, while Set and Use still change its count.
  LiveToken,
  BlockPassToken,
  LifeToken,
  LivePackToken
};
// A new member has to be added here as well as above, or it has no name to be stored under.
BOOST_DESCRIBE_ENUM(ResourceType, None, CoinToken, HintToken, SkipToken, RulerToken, FreezeToken, HammerToken,
                    MagicToken, ShuffleToken, AddSlotToken, RemoveAdToken, ConstraintBlock, LayerBlock,
                    IceBlock, StarBlock, LockKey, Gate, TimeBomb, AdToken, FreeToken, ReviveToken, LiveToken,
                    BlockPassToken, LifeToken, LivePackToken)

enum class ResourceCategoryType { None, Resource };
BOOST_DESCRIBE_ENUM(ResourceCategoryType, None, Resource)

enum class ItemGroupType { BackGround, Bolt, Board };
BOOST_DESCRIBE_ENUM(ItemGroupType, BackGround, Bolt, Board)

}  // namespace Game::Enum
