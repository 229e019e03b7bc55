/*
 * Checks two pools of scene objects. ObjectSpawner rents instances by address and kind, keeps free
 * ones under a root object of its own, and builds new ones from catalogue templates. PoolHandler
 * clones the children of its own object and takes a clone back when it is disabled. Handles turn
 * false once their object is destroyed, so the tests run frames after a destruction and then look
 * at the handles.
 */
#include <gmock/gmock.h>

#include "engine/assets/Catalogue.h"
#include "engine/scene/Scenes.h"
#include "foundation/pool/ObjectSpawner.h"
#include "foundation/pool/PoolHandler.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using Modules::Pool::PoolComponent;
using Modules::Pool::PoolHandler;
using testing::HasSubstr;
using testing::ThrowsMessage;

void BuildNothing(Object&) {}

class ObjectSpawnerTest : public EngineTest {
 protected:
  ObjectSpawnerTest() { Catalogue::AddTemplate("Tile", BuildNothing); }

  Handle<PoolObject> Rent(EPool kind = EPool::Temporary) {
    return ObjectSpawner::Rent("Tile", kind, *_board);
  }
  // The root is looked up anew at each call because clearing destroys it and a later rent makes
  // another.
  static Object* Root() { return PerRun<World>().Kept().FindChild("Game Object Spawner"); }

  Handle<Object> _board = Object::Create("Board");
};

TEST_F(ObjectSpawnerTest, OnlyTheFirstLoadOfATemplateWaits) {
  const auto first = ObjectSpawner::GetAsync("Tile", EPool::Temporary);
  const auto second = ObjectSpawner::GetAsync({.runtimeKey = "Tile"}, EPool::Temporary);
  EXPECT_FALSE(first.IsDone());
  const Handle<PoolObject> tile = Await(first);
  // Both requests were made before the template had loaded, and each still gets an instance of its
  // own.
  EXPECT_NE(tile, Await(second));
  EXPECT_EQ(tile->id, "Tile");
  EXPECT_EQ(tile->poolType, EPool::Temporary);
  EXPECT_EQ(tile->GetObject().Parent(), Root());

  Handle<PoolObject> third;
  ObjectSpawner::Get("Tile", [&](PoolObject& obj) { third = obj; }, EPool::Temporary);
  // The template is loaded by now, so the callback has run before Get returns.
  EXPECT_TRUE(third);
}

TEST_F(ObjectSpawnerTest, AFailedOrCancelledRentCanBeTriedAgain) {
  EXPECT_THROW(Await(ObjectSpawner::GetAsync("Late", EPool::Temporary)), std::runtime_error);
  Catalogue::AddTemplate("Late", BuildNothing);
  EXPECT_THROW(
      Await(ObjectSpawner::GetAsync("Late", EPool::Temporary, CancellationToken::AlreadyCancelled())),
      Cancelled);
  EXPECT_TRUE(Await(ObjectSpawner::GetAsync("Late", EPool::Temporary)));
}

TEST_F(ObjectSpawnerTest, AReturnedInstanceIsRentedAgainButOnlyOnce) {
  const auto first = Rent();
  const auto last = Rent();
  ObjectSpawner::Return(first);
  // The second return, by way of the object, must not add the instance to the free ones again, or
  // two renters would share it.
  ObjectSpawner::Return(first->GetObject());
  EXPECT_FALSE(first->GetObject().IsActiveSelf());
  EXPECT_EQ(first->GetObject().Parent(), Root());
  EXPECT_EQ(Rent(), first);
  EXPECT_TRUE(first->GetObject().IsActiveInScene());
  EXPECT_NE(Rent(), first);
  ObjectSpawner::Return(last);
  EXPECT_EQ(Rent(), last);
}

TEST_F(ObjectSpawnerTest, AnAddressUnderTwoKindsHasTwoPools) {
  const auto temporary = Rent();
  const auto permanent = Rent(EPool::Permanent);
  EXPECT_EQ(Logged("Pool id 'Tile' already exists in Temporary."), 1);
  ObjectSpawner::ReturnAll();
  // Both instances are free here, so getting this one shows that the kinds do not mix.
  EXPECT_EQ(Rent(EPool::Permanent), permanent);
  ObjectSpawner::ClearPool(EPool::Temporary);
  RunFrames();
  EXPECT_FALSE(temporary);
  EXPECT_TRUE(permanent->GetObject().IsActiveSelf());
}

TEST_F(ObjectSpawnerTest, ClearingDestroysRentedAndFreeInstancesAlike) {
  ObjectSpawner::ClearAll();
  // Clearing when nothing was rented must not create the root.
  EXPECT_EQ(Root(), nullptr);
  const auto rented = Rent();
  const auto free = Rent();
  ObjectSpawner::Return(free);
  ObjectSpawner::ClearAll();
  // The rented instance went with its pool, so returning it must not bring it back for the next
  // rent.
  ObjectSpawner::Return(rented);
  // A template replaced after the clearing is the one that the next rent builds.
  Catalogue::AddTemplate("Tile", [](Object& tile) { tile.AddChild("Leaf"); });
  const auto fresh = Rent();
  RunFrames();
  EXPECT_FALSE(rented || free);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->GetObject().FindChild("Leaf"));
}

TEST_F(ObjectSpawnerTest, InstancesThatWereDestroyedElsewhereAreForgotten) {
  const auto kept = Rent();
  Rent()->GetObject().Destroy();
  RunFrames();
  ObjectSpawner::Return(kept);
  kept->GetObject().Destroy();
  // The free instance was just destroyed and no frame has run since. If it were handed out here,
  // the handle would be false after the next frame.
  const auto fresh = Rent();
  RunFrames();
  EXPECT_TRUE(fresh);
}

TEST_F(ObjectSpawnerTest, DestroySparesPermanentPoolsUnlessEverythingGoes) {
  const auto temporary = Rent();
  const auto permanent = Rent(EPool::Permanent);
  const auto another = Rent();
  ObjectSpawner::Destroy(false);
  RunFrames();
  EXPECT_FALSE(temporary || another);
  EXPECT_TRUE(permanent);
  // The pool rented from last went too: the next rent comes from a new one, which clearing reaches.
  const auto again = Rent();
  ObjectSpawner::ClearPool(EPool::Temporary);
  RunFrames();
  EXPECT_FALSE(again);
  ObjectSpawner::Destroy(true);
  RunFrames();
  EXPECT_FALSE(permanent);
  EXPECT_EQ(Root(), nullptr);
  // Renting after everything was destroyed builds the root and the pool again.
  EXPECT_TRUE(Rent());
}

class PoolHandlerTest : public EngineTest {
 protected:
  PoolHandlerTest() {
    _list.AddChild("Slot", BuildNothing).SetActive(false);
    _list.AddChild("Plus", BuildNothing).SetActive(false);
  }

  Handle<Object> Show(int templateIndex) {
    // Disabling is what frees a clone, so the clone is enabled to count as in use.
    Object& clone = _pool.Get(templateIndex).GetObject();
    clone.SetActive(true);
    return clone;
  }

  Object& _list = Object::Create("List");
  // This must stay below _list, since members are initialised in the order of declaration and the
  // handler is added to that object.
  PoolHandler& _pool = _list.Add<PoolHandler>();
};

TEST_F(PoolHandlerTest, ADisabledCloneIsReusedForAnyTemplateButADestroyedOneIsNot) {
  const auto slot = Show(0);
  // Clones are numbered in one count across the templates, so the first Plus follows Slot0 as
  // Plus1.
  EXPECT_EQ(Show(1)->Name(), "Plus1");
  slot->SetActive(false);
  EXPECT_EQ(Show(1), slot);
  // Two templates and two clones fill places 0 to 3, and a reused clone moves to the end.
  EXPECT_EQ(slot->SiblingIndex(), 3);
  slot->Destroy();
  RunFrames();
  EXPECT_EQ(Show(0)->Name(), "Slot2");
}

TEST_F(PoolHandlerTest, ClearDestroysTheClonesOrKeepsThemInOrder) {
  const auto destroyed = Show(0);
  _pool.Clear();
  const auto first = Show(1);
  const auto second = Show(0);
  RunFrames();
  EXPECT_FALSE(destroyed);
  // The number starts again at 0 once the clones have been destroyed.
  EXPECT_EQ(first->Name(), "Plus0");

  _pool._overwritePool = true;
  _pool.Clear();
  // Hiding a clone that is free already does not free it a second time.
  second->SetActive(false);
  // The kept clones come back oldest first whatever template is asked for: this one was made from
  // Plus.
  EXPECT_EQ(Show(0), first);
  EXPECT_EQ(Show(0), second);
  // Both kept clones are in use again, so a third has to be made.
  EXPECT_NE(Show(0), second);
  EXPECT_LT(first->SiblingIndex(), second->SiblingIndex());
}

TEST_F(PoolHandlerTest, AMissingTemplateNamesItsHandler) {
  // The list has two templates, so 2 is the first index out of range.
  EXPECT_THAT([&] { _pool.Get(2); }, ThrowsMessage<std::out_of_range>(HasSubstr("List")));
  // A pool that keeps its clones does not take its children for templates.
  Object& keeper = Object::Create("Keeper");
  keeper.AddChild("Slot", BuildNothing);
  auto& pool = keeper.Add<PoolHandler>();
  pool._overwritePool = true;
  EXPECT_THAT([&] { pool.Get(0); }, ThrowsMessage<std::out_of_range>(HasSubstr("Keeper")));
}

}  // namespace
}  // namespace Game
