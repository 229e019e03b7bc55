#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"

class Batcher;

// One figure and the track of clips that it plays, in game time. It has no update: the pose is worked out
// when it is asked for, and kept for as long as the clip holds still. An unknown clip or bone throws.
class Skeleton {
 public:
  // Art units, in the skeleton's space.
  struct BonePose {
    Affine placement;
    float alpha = 1;
  };

  // The data must outlive it, as what SkeletonData::Load gives does.
  explicit Skeleton(const SkeletonData& data);
  // Its listener belongs to whatever holds it.
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  // At once, in place of all that was on the track. A clip that does not loop stays on its last pose.
  void Play(std::string_view clip, bool loop);
  // Begins `delay` after one pass of the track's last clip, or after now if that is later.
  void Queue(std::string_view clip, bool loop, Seconds delay = 0s);
  // Back to the set-up pose.
  void ClearTrack();
  // Empty in the set-up pose.
  std::string_view CurrentClip() const;

  // Dresses a bone in another sprite, such as a recoloured form of its own.
  void SetSkin(std::string_view bone, Sprite sprite);
  Sprite Skin(std::string_view bone) const { return _skin[_data->BoneIndex(bone)]; }

  const BonePose& PoseOf(std::string_view bone);
  int MostPieces() const { return _data->mostPieces; }
  // When time alone will next change the pose that was last drawn or asked for; never once the track's clips
  // have come to rest.
  double PoseHoldsUntil() const { return _poseHoldsUntil; }
  // Called whenever a clip or a skin is set, which the next pose shows.
  void OnChange(std::function<void()> listener) { _onChange = std::move(listener); }
  // `unit` is local units to an art unit.
  void Draw(Batcher& batcher, const Affine& transform, float unit, Color tint = {});

 private:
  struct Entry {
    const SkeletonData::Clip* clip;
    bool loop;
    double start;
  };

  // A bone whose sprite can be seen in the pose; its sprite and pose are the skeleton's own. One that is only
  // shifted needs no transform of its own.
  struct Piece {
    Vec2 size;
    int bone;
    bool isOnlyShifted;
  };

  const Entry* CurrentEntry() const;
  void RefreshPose();
  double ApplyClip(const Entry& entry, std::vector<SkeletonData::Properties>& properties) const;
  void PlaceBones(const std::vector<SkeletonData::Properties>& properties);
  void Change();
  void PrepareHidden(Batcher& batcher, const Affine& transform, float unit);

  const SkeletonData* _data;
  std::vector<Sprite> _skin;
  std::vector<Entry> _track;

  std::vector<BonePose> _pose;
  std::vector<Piece> _pieces;
  double _poseHoldsUntil = 0;
  std::function<void()> _onChange;
  // What the hidden bones' sprites are ready for.
  ArtReadiness _hiddenReady;
};
