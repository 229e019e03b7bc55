/*
 * Checks how long the Catalogue keeps what it has made, and what becomes of an instance whose
 * parent is gone. An asset is made by the function added under its name and survives ReleaseUnused
 * while a caller holds it.
 */
#include "engine/assets/Catalogue.h"
#include "engine/core/Cancellation.h"
#include "support/EngineTest.h"

namespace {

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, AnAssetIsOfOneTypeAndIsDroppedOnlyOnceNothingHoldsIt) {
  Catalogue::Add<int>("Number", [] { return 7; });
  EXPECT_EQ(Catalogue::Find<std::string>("Number"), nullptr);
  auto held = Catalogue::Find<int>("Number");
  Catalogue::ReleaseUnused();
  EXPECT_TRUE(Catalogue::IsLoaded("Number"));
  EXPECT_EQ(Catalogue::Find<int>("Number"), held) << "What is in use is never made twice.";

  held.reset();
  Catalogue::ReleaseUnused();
  EXPECT_FALSE(Catalogue::IsLoaded("Number"));
  // Releasing drops the asset but not its maker, so it can be found again.
  EXPECT_EQ(*Catalogue::Find<int>("Number"), 7);
}

TEST_F(CatalogueTest, AnInstanceForAParentThatHasGoneIsCancelled) {
  Catalogue::AddTemplate("Thing", [](Object&) {});
  Object& parent = Object::Create("Parent");
  const Handle<Object> handle = parent;
  parent.Destroy();
  // The parent has to be gone before the instance is asked for, so a frame passes first.
  RunFrames();
  const auto task = Catalogue::InstantiateAsync("Thing", handle);
  RunFrames();
  ASSERT_TRUE(task.IsDone());
  EXPECT_THROW(task.Result(), Cancelled);
}

}  // namespace
