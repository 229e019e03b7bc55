#include "content/launch/LaunchContent.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumName.h"
#include "gameplay/colors/ColorConfig.h"

namespace Game::MainGame {
namespace {

constexpr const char* SKELETON = "logo";
// The same on every screen, so that the transition's logo melts into the home screen's.
constexpr Vec2 PLACE{0.5f, 0.595f};

// The bones of a snake begin with the name of its colour: "Red.body3".
void Dress(Skeleton& skeleton, const Gameplay::ColorData& look) {
  const std::string snake = EnumName(look.color) + ".";
  for (const SkeletonData::Bone& bone : SkeletonData::Load(SKELETON).bones) {
    if (bone.name == snake + "head") skeleton.SetSkin(bone.name, look.head);
    if (bone.name.starts_with(snake + "body")) skeleton.SetSkin(bone.name, look.body);
    if (bone.name == snake + "joint") skeleton.SetSkin(bone.name, look.tailJoint);
    if (bone.name == snake + "tail") skeleton.SetSkin(bone.name, look.tail);
  }
}

}  // namespace

theme::Widget<SkeletonGraphic> AddLogo(Object& parent) {
  const auto logo = theme::Make<SkeletonGraphic>(parent, "Logo", SKELETON).Size(900, 1000).At(PLACE);
  const auto palette = Catalogue::Require<Gameplay::ColorConfig>(Gameplay::ColorConfig::PATH);
  for (const Gameplay::ColorData& look : palette->colors) Dress(logo->skeleton, look);
  return logo;
}

}  // namespace Game::MainGame
