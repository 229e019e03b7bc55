/*
 * Checks that spares hand back what was given last first, with its memory, and an empty value once
 * they run out. Memory is told by its address, both for strings and for the nodes of a map.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Spares.h"

namespace {

// A short string may lie inside the object itself, and its address would then not move along with
// it.
const std::string LONG_TEXT = "longer than any text kept in place";

TEST(SparesTest, WhatIsGivenBackIsTakenAgainWithItsMemoryLastFirst) {
  Spares<std::string> spares;
  EXPECT_EQ(spares.Take(), "");

  std::string first = LONG_TEXT + "1";
  std::string second = LONG_TEXT + "2";
  const char* firstMemory = first.data();
  const char* secondMemory = second.data();
  spares.GiveBack(std::move(first));
  spares.GiveBack(std::move(second));

  const std::string taken = spares.Take();
  EXPECT_EQ(taken.data(), secondMemory);
  EXPECT_EQ(taken, LONG_TEXT + "2");
  EXPECT_EQ(spares.Take().data(), firstMemory);
  EXPECT_EQ(spares.Take(), "");
}

TEST(SparesTest, AMapsNodeGoesBackInUnderAnotherKey) {
  std::map<std::string, std::string> map{{"a", LONG_TEXT}};
  const std::string* entry = &map.at("a");
  const char* text = entry->data();
  Spares<std::map<std::string, std::string>::node_type> spares;
  spares.GiveBack(map.extract(map.begin()));

  // One character shorter, so it fits the memory that the node's text already has.
  const std::string shorter = LONG_TEXT.substr(1);
  auto node = spares.Take();
  ASSERT_FALSE(node.empty());
  node.key() = "b";
  node.mapped() = shorter;
  map.insert(std::move(node));
  EXPECT_EQ(&map.at("b"), entry);
  EXPECT_EQ(map.at("b").data(), text);
  EXPECT_TRUE(spares.Take().empty());
}

}  // namespace
