/*
 * Builds small object trees, steps the engine with RunFrames and compares what the components
 * wrote into a shared diary with the expected order of hooks. The diary is emptied at each
 * reading, so an expectation covers just the hooks since the last one. Other components probe
 * memory, lookups during construction and creation during a teardown. The later tests load scenes
 * registered in the Catalogue and use handles to see which objects outlive the change.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <tuple>

#include "engine/assets/Catalogue.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Writes each of its hooks into a diary.
class Probe : public Component {
 public:
  // The diary is held by reference and must outlive the probe, whose last hook still writes to it.
  Probe(std::string& diary, std::string name) : _diary(diary), _name(std::move(name)) {}

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  int value = 0;

 private:
  void Note(const char* hook) { _diary += _name + "." + hook + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    Note("start");
    if (onStart) onStart();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  // Clone hands over live state through this hook. Just the value is carried across, not the two
  // callbacks, and the cast relies on the original being a Probe as well.
  void CopyStateFrom(const Component& original) override {
    value = static_cast<const Probe&>(original).value;
  }

  void Update() override {
    Note("update");
    if (onUpdate) onUpdate();
  }

  std::string& _diary;
  std::string _name;
};

// Takes `Size` bytes aligned to `Align`, filled with its mark, and writes on its end whether they are still
// whole.
template <std::size_t Size, std::size_t Align = alignof(std::max_align_t)>
class Ballast : public Component {
 public:
  Ballast(std::string& diary, char mark) : _diary(diary), _mark(mark) { _bytes.fill(mark); }
  // An intact block writes its mark and a space, a damaged one adds an exclamation mark: "a "
  // against "a! ".
  ~Ballast() override { _diary += std::string(1, _mark) + (IsWhole() ? " " : "! "); }

  bool IsWhole() const {
    // A neighbour that overlaps this block would overwrite some marks, and a wrongly placed block
    // fails the address test.
    return reinterpret_cast<std::uintptr_t>(this) % Align == 0 &&
           std::ranges::all_of(_bytes, [this](char byte) { return byte == _mark; });
  }

 private:
  std::string& _diary;
  char _mark;
  // Aligning this member raises the alignment of the whole class, which is why IsWhole can test
  // the address of the component itself.
  alignas(Align) std::array<char, Size> _bytes;
};

// Looks for its own kind while it is being made, as a singleton that finds or makes itself does.
class Seeker : public Component {
 public:
  Seeker() : found(Scenes::Find<Seeker>()) {}
  Seeker* found;
};

// Leaves an heir behind when it goes, as a singleton that is asked for during a teardown does.
class Testator : public Component {
  void OnDestroy() override { Object::Create("Heir"); }
};

// Throws while Add is constructing it, after room for it has been found, so Add has to back out
// without leaving a component behind.
class Faulty : public Component {
 public:
  Faulty() { throw std::runtime_error("faulty"); }
};

class ObjectTest : public EngineTest {
 protected:
  // Members of this class are destroyed before those of its base, so the engine must go first.
  // Otherwise the hooks and destructors it triggers would write into a diary that no longer
  // exists.
  ~ObjectTest() override { _engine.reset(); }

  std::string TakeDiary() { return std::exchange(_diary, {}); }

  Object& CreatePair() {
    return Object::Create("A", [this](Object& root) {
      root.Add<Probe>(_diary, "a");
      root.AddChild("B").Add<Probe>(_diary, "b");
    });
  }

  std::string _diary;
};

TEST_F(ObjectTest, HooksRunInOrderFromCreationToDestruction) {
  Object& object = CreatePair();
  EXPECT_EQ(TakeDiary(), "a.create b.create a.enable b.enable ");
  RunFrames();
  EXPECT_EQ(TakeDiary(), "a.start b.start a.update b.update ");

  // Going inactive and active again repeats disable and enable but not create or start, and the
  // frame in between brings no update.
  object.SetActive(false);
  RunFrames();
  object.SetActive(true);
  _engine->SetPaused(true);
  EXPECT_EQ(TakeDiary(), "a.disable b.disable a.enable b.enable a.pause b.pause ");

  // Destroy leaves the object running to the end of the frame, hence one more update before the
  // disable. The second frame adds nothing, and the pause does not hold updates back.
  object.Destroy();
  RunFrames(2);
  EXPECT_EQ(TakeDiary(), "a.update b.update a.disable b.disable a.destroy b.destroy ");
}

TEST_F(ObjectTest, ADismissedObjectIsDisabledAtOnceAndDestroyedAtTheEndOfTheFrame) {
  Object& object = CreatePair();
  RunFrames();
  TakeDiary();
  const Handle<Object> handle = object;

  // Unlike Destroy, this disables at once: the next frame brings no update, and searches skip the
  // object although handles to it still hold.
  object.Dismiss();
  EXPECT_EQ(TakeDiary(), "a.disable b.disable ");
  EXPECT_EQ(Scenes::Find<Probe>(), nullptr);
  EXPECT_TRUE(handle);
  EXPECT_TRUE(object.IsDoomed());

  RunFrames();
  EXPECT_EQ(TakeDiary(), "a.destroy b.destroy ");
  EXPECT_FALSE(handle);
}

// Nor does a start run in the frame that made its component, or for one that is disabled by then.
TEST_F(ObjectTest, AStartWaitsForAFrameInWhichItsComponentIsEnabled) {
  Object& object = CreatePair();
  object.Get<Probe>().onStart = [this] { Object::Create("C").Add<Probe>(_diary, "c"); };
  object.Child(0).SetActive(false);
  TakeDiary();
  RunFrames();
  // The probe c is made and enabled inside a's start, yet its own start waits for the next frame.
  // The disabled b gets neither start nor update.
  EXPECT_EQ(TakeDiary(), "a.start c.create c.enable a.update ");
  object.Child(0).SetActive(true);
  RunFrames();
  // Since b is enabled again later than c was, it follows c in both the starts and the updates.
  EXPECT_EQ(TakeDiary(), "b.enable c.start b.start a.update c.update b.update ");
}

TEST_F(ObjectTest, AnObjectThatWasNeverActiveGetsNoHook) {
  Object::Create("A", [this](Object& root) {
    root.Add<Probe>(_diary, "a");
    root.SetActive(false);
  }).Destroy();
  RunFrames();
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(ObjectTest, AHandleHoldsToTheEndOfTheFrameAndThrowsAfterwards) {
  Object& object = CreatePair();
  const Handle<Probe> probe = object.Child(0).Get<Probe>();
  object.Destroy();
  EXPECT_TRUE(probe);

  RunFrames();
  CreatePair();  // Takes over the freed slots.
  // The new pair may sit in the very slots of the old one, so a handle that knew just its slot
  // would now point to a stranger.
  EXPECT_FALSE(probe);
  EXPECT_THROW((void)probe->value, std::logic_error);
}

TEST_F(ObjectTest, AnUpdateMayDisableAnotherOrFailWithoutHarmToTheRest) {
  Object& object = CreatePair();
  object.AddChild("C").Add<Probe>(_diary, "c");
  RunFrames();
  // The failure is raised after b has been disabled in mid-round: b must be skipped in this same
  // frame, c must still run, and the exception ends up in the list of failures instead of leaving
  // RunFrames.
  object.Get<Probe>().onUpdate = [&] {
    object.Child(0).SetActive(false);
    throw std::runtime_error("broken");
  };
  TakeDiary();

  RunFrames();
  EXPECT_EQ(TakeDiary(), "a.update b.disable c.update ");
  EXPECT_THAT(TakeFailures(), ElementsAre("broken"));
}

// Small ones share their object's memory, and large, over-aligned or late ones have their own: none may
// overlap another, and none may go before its object, which a task of theirs may keep.
TEST_F(ObjectTest, ComponentsOfAnySizeKeepTheirMemoryUntilTheirObjectGoes) {
  Object& object = Object::Create("Ballast");
  // One failure comes before the first component and one between others, so a failed Add must
  // leave the memory usable in both places. Neither counts among the six.
  EXPECT_THROW(object.Add<Faulty>(), std::runtime_error);
  auto& first = object.Add<Ballast<8>>(_diary, 'a');
  const Handle<Component> aligned = object.Add<Ballast<24, 16>>(_diary, 'b');
  object.Add<Ballast<500>>(_diary, 'c');
  EXPECT_THROW(object.Add<Faulty>(), std::runtime_error);
  object.Add<Ballast<8, 64>>(_diary, 'd');
  object.Add<Ballast<200>>(_diary, 'e');
  object.Add<Ballast<8>>(_diary, 'f');
  EXPECT_EQ(object.ComponentCount(), 6);

  // Remove empties the handle and hides the component from Find at once, but its destructor runs
  // with the others. That is why b still appears in the final diary.
  aligned->Remove();
  EXPECT_FALSE(aligned);
  EXPECT_EQ((object.Find<Ballast<24, 16>>()), nullptr);
  // While this is held, the destroyed object's components are not destructed, so the diary stays
  // empty and first may still be read. Its object takes no more children, though.
  auto memory = first.KeepMemory();
  object.Destroy();
  RunFrames();
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_TRUE(first.IsWhole());
  EXPECT_THROW(first.GetObject().AddChild("Late"), std::logic_error);

  memory.reset();
  EXPECT_EQ(TakeDiary(), "a b c d e f ");
}

TEST_F(ObjectTest, AComponentMaySearchTheSceneWhileItIsMade) {
  Object& object = Object::Create("Seekers");
  const auto& first = object.Add<Seeker>();
  // A component cannot be found before its constructor has finished, so the first finds nothing
  // and the second finds the first, not itself.
  const auto& second = object.Add<Seeker>();
  EXPECT_EQ(first.found, nullptr);
  EXPECT_EQ(second.found, &first);
}

TEST_F(ObjectTest, AChildFollowsItsParentsPlacement) {
  Object& parent = Object::Create("Parent");
  Object& child = parent.AddChild("Child");
  child.SetLocalPosition({1, 0});
  EXPECT_EQ(child.Position(), Vec2(1, 0));

  parent.SetLocalPosition({10, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale(2);
  // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0) to
  // (10, 2).
  EXPECT_LT(glm::distance(child.Position(), Vec2(10, 2)), 1e-5f);
  // The way back undoes this in reverse: (6, 0) less (10, 0) is (-4, 0), turned back it is (0, 4),
  // and halved (0, 2).
  child.SetPosition({6, 0});
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec2(0, 2)), 1e-5f);
  // A parent below its own child would close a loop.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(ObjectTest, ASiblingIndexMovesAChildAmongItsSiblings) {
  Object& parent = Object::Create("Parent");
  for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);
  const auto order = [&] {
    std::string names;
    for (int i = 0; i < parent.ChildCount(); ++i) names += parent.Child(i).Name();
    return names;
  };
  // The moves build on each other. The index counts places after the child has been taken out: b
  // leaves "acd" and goes in at 2, giving "acbd". An index past the end, such as 99, means the
  // last place.
  const std::vector<std::tuple<std::string, int, std::string>> moves{
      {"b", 2, "acbd"}, {"d", 1, "adcb"}, {"b", 0, "badc"}, {"a", 99, "bdca"}, {"c", 2, "bdca"}};
  for (const auto& [name, index, expected] : moves) {
    Object& child = *parent.FindChild(name);
    child.SetSiblingIndex(index);
    EXPECT_EQ(order(), expected) << name << " to " << index;
    EXPECT_EQ(child.SiblingIndex(), std::min(index, 3));
  }
}

TEST_F(ObjectTest, ACloneHasItsOwnComponentsWithTheLiveState) {
  Object& original = CreatePair();
  original.Child(0).Get<Probe>().value = 5;
  original.Child(0).SetActive(false);
  TakeDiary();

  Object& copy = original.Clone(Scenes::Active());
  // The copy of B is inactive like its original, so it gets no hooks, yet its value is carried
  // over.
  EXPECT_EQ(TakeDiary(), "a.create a.enable ");
  EXPECT_EQ(copy.Child(0).Get<Probe>().value, 5);

  Object& late = original.AddChild("Late");
  late.SetLocalPosition({7, 0});
  // Late now stands where B stood, so matching children by index would give its position to the
  // copy's first child.
  late.SetSiblingIndex(0);
  EXPECT_EQ(original.Clone(Scenes::Active()).Child(0).LocalPosition(), Vec2(0, 0))
      << "A child that came later has no counterpart to give its state to.";
}

TEST_F(ObjectTest, AHeldBackSceneReplacesTheOldOneOnlyWhenAllowedAndKeptObjectsStay) {
  Catalogue::AddScene("Next", [this](Object& root) { root.AddChild("N").Add<Probe>(_diary, "n"); });
  const Handle<Object> old = Object::Create("Old");
  const Handle<Object> kept = Object::Create("Kept");
  kept->KeepAcrossScenes();

  const auto load = Scenes::Load("Next", SceneMode::Single, false);
  RunFrames(5);
  // A load that is held back stops at 0.9, with nothing of the new scene to be found, until it is
  // allowed to go on.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(old);
  EXPECT_EQ(Scenes::Find<Probe>(), nullptr);

  load->AllowActivation();
  RunFrames();
  EXPECT_TRUE(load->IsActive());
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scenes::Active().Name(), "Next");
  EXPECT_NE(Scenes::Find<Probe>(), nullptr);
}

TEST_F(ObjectTest, WhatAClosingScenesHooksCreateMovesInWithTheNewScene) {
  Catalogue::AddScene("Next", [](Object&) {});
  // The heir is created while the old scene is being torn down and must not vanish with it.
  Object::Create("Old").Add<Testator>();
  Scenes::Load("Next");
  RunFrames(2);
  EXPECT_EQ(Scenes::Active().Name(), "Next");
  EXPECT_NE(Scenes::Active().FindChild("Heir"), nullptr);
}

TEST_F(ObjectTest, AHeldBackLoadThatNobodyHoldsIsLetGoAndTheOpenSceneStays) {
  Catalogue::AddScene("Next", [](Object&) {});
  auto load = Scenes::Load("Next", SceneMode::Single, false);
  RunFrames(3);
  // A weak pointer watches the load without keeping it alive, so it shows whether anything else
  // still owns it after the reset.
  const std::weak_ptr<SceneLoad> left = load;
  load.reset();
  RunFrames();
  EXPECT_TRUE(left.expired());
  EXPECT_NE(Scenes::Active().Name(), "Next");
}

TEST_F(ObjectTest, AnUnknownSceneFailsItsLoadAndLeavesTheOpenOne) {
  const Handle<Object> old = Object::Create("Old");
  const auto load = Scenes::Load("Nowhere");
  RunFrames(3);
  EXPECT_TRUE(load->HasFailed());
  EXPECT_TRUE(old);
}

}  // namespace
