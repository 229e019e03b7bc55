/*
 * Works out a figure's pose from its set-up values and the clip whose turn it is, and draws the
 * bones that can be seen. Nothing runs per frame: Draw and PoseOf first call RefreshPose, which
 * returns at once while `_poseHoldsUntil` lies ahead. Whatever alters the track or the skin goes
 * through Change, which voids that time and tells the listener. The track is kept in order of
 * start, since the current clip is found by binary search.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"

namespace {

using Data = SkeletonData;

// The bones' properties while a pose is worked out. One list serves every skeleton, since a board has
// hundreds and only the pose that comes of them is kept.
struct PoseProperties {
  std::vector<Data::Properties> bones;
};

// Alpha multiplies down the chain, so 0.5 within 0.5 gives 0.25, and a bone with alpha 0 hides its
// children too.
Skeleton::BonePose PoseWithin(const Skeleton::BonePose& parent, const Data::Properties& own) {
  const Vec2 scale = Vec2(own[Data::ScaleX], own[Data::ScaleY]) * own[Data::Scale];
  const Affine local = Affine::Of({own[Data::X], own[Data::Y]}, own[Data::Rotation], scale);
  return {parent.placement * local, parent.alpha * own[Data::Alpha]};
}

// Compares exactly: a bone that is turned or scaled even slightly takes a transform of its own.
bool IsOnlyShifted(const Affine& placement) { return placement.x == Vec2(1, 0) && placement.y == Vec2(0, 1); }

}  // namespace

// The sprites are copied from the bones, so that SetSkin dresses this figure and leaves the shared
// data alone.
Skeleton::Skeleton(const SkeletonData& data) : _data(&data), _pose(data.bones.size()) {
  _skin.reserve(data.bones.size());
  for (const Data::Bone& bone : data.bones) _skin.push_back(bone.sprite);
  _pieces.reserve(data.bones.size());
}

// The clip is looked up before the track is replaced, so an unknown name throws and leaves the
// track as it was.
void Skeleton::Play(std::string_view clip, bool loop) {
  _track = {{&_data->GetClip(clip), loop, Time::Now()}};
  Change();
}

void Skeleton::Queue(std::string_view clip, bool loop, Seconds delay) {
  // If the last clip starts at 10 and lasts 2, a delay of 0.5 gives 12.5 when asked at 11, but
  // 15.5 when asked at 15.
  const double free = _track.empty() ? 0 : _track.back().start + _track.back().clip->duration;
  _track.push_back({&_data->GetClip(clip), loop, std::max(free, Time::Now()) + delay.count()});
  Change();
}

void Skeleton::ClearTrack() {
  _track.clear();
  Change();
}

void Skeleton::Change() {
  // Voided before the listener is called, so that a pose it asks for is already the new one.
  _poseHoldsUntil = 0;
  if (_onChange) _onChange();
}

std::string_view Skeleton::CurrentClip() const {
  const Entry* entry = CurrentEntry();
  return entry ? entry->clip->name : std::string_view();
}

void Skeleton::SetSkin(std::string_view bone, Sprite sprite) {
  _skin[_data->BoneIndex(bone)] = sprite;
  // The new sprite may belong to a hidden bone, for which it has not been prepared yet.
  _hiddenReady.reset();
  Change();
}

// The reference is to the skeleton's own pose, which the next refresh overwrites.
const Skeleton::BonePose& Skeleton::PoseOf(std::string_view bone) {
  RefreshPose();
  return _pose[_data->BoneIndex(bone)];
}

void Skeleton::Draw(Batcher& batcher, const Affine& transform, float unit, Color tint) {
  RefreshPose();
  _data->mostPieces = std::max(_data->mostPieces, static_cast<int>(_pieces.size()));
  bool hasBaseTransform = false;
  for (const auto& [size, bone, isOnlyShifted] : _pieces) {
    const BonePose& pose = _pose[bone];
    const Vec2 origin = pose.placement.origin * unit;
    if (!isOnlyShifted) batcher.SetTransform(transform * Affine{pose.placement.x, pose.placement.y, origin});
    // Shifted pieces share the base transform, set again only after a piece that had its own.
    // Shifted, shifted, turned, shifted makes three calls: base, own, base.
    if (isOnlyShifted && !hasBaseTransform) batcher.SetTransform(transform);
    hasBaseTransform = isOnlyShifted;
    const Rect rect = Rect::Around(isOnlyShifted ? origin : Vec2(0), size * unit);
    batcher.DrawSprite(_skin[bone], rect, tint.WithAlpha(tint.a * pose.alpha));
  }
  PrepareHidden(batcher, transform, unit);
}

// A clip may show a bone that the pose hides now, such as closed eyes, so its sprite is put in the atlas with
// the first drawing, where the pose places it, rather than in the frame that shows it.
void Skeleton::PrepareHidden(Batcher& batcher, const Affine& transform, float unit) {
  // The last piece drawn may have left its own transform in place.
  batcher.SetTransform(transform);
  if (batcher.StaysReady(_hiddenReady)) return;
  bool allInSight = true;
  for (std::size_t i = 0; i < _pose.size(); ++i) {
    if (!_skin[i] || _pose[i].alpha > 0) continue;
    const Affine& placement = _pose[i].placement;
    batcher.SetTransform(transform * Affine{placement.x, placement.y, placement.origin * unit});
    allInSight &= batcher.Prepare(_skin[i], Rect::Around(Vec2(0), _skin[i].Size() * unit));
  }
  // What was out of sight is made ready once it comes into sight.
  if (!allInSight) _hiddenReady.reset();
}

const Skeleton::Entry* Skeleton::CurrentEntry() const {
  // Finds the first entry that starts after now; the one before it is current. With starts at 0
  // and 5, the second is current from exactly 5. Null means that none has begun.
  const auto next = std::ranges::upper_bound(_track, Time::Now(), {}, &Entry::start);
  return next == _track.begin() ? nullptr : &next[-1];
}

void Skeleton::RefreshPose() {
  if (Time::Now() < _poseHoldsUntil) return;
  auto& properties = PerRun<PoseProperties>().bones;
  // Another skeleton may have left the shared list at a different size. Each bone then starts from
  // its set-up values, so that nothing of an earlier clip lingers in properties the new one does
  // not move.
  properties.resize(_data->bones.size());
  std::ranges::transform(_data->bones, properties.begin(), &Data::Bone::setup);
  const Entry* entry = CurrentEntry();
  _poseHoldsUntil = entry ? ApplyClip(*entry, properties) : Time::NEVER;
  const auto next = std::ranges::upper_bound(_track, Time::Now(), {}, &Entry::start);
  // A queued clip must end the hold even when the current one has come to rest.
  if (next != _track.end()) _poseHoldsUntil = std::min(_poseHoldsUntil, next->start);
  PlaceBones(properties);
}

// Gives the time at which the clip next changes anything.
double Skeleton::ApplyClip(const Entry& entry, std::vector<Data::Properties>& properties) const {
  const double duration = entry.clip->duration;
  const double elapsed = Time::Now() - entry.start;
  // Five seconds into a clip of 2, a loop is at 1 and a clip played once stays at 2.
  const float time =
      static_cast<float>(entry.loop ? std::fmod(elapsed, duration) : std::min(elapsed, duration));
  // Starting from the duration makes a loop refresh when it wraps, even if no channel changes
  // before then. A channel in mid-blend gives the present time, so the pose is worked out anew at
  // the next request.
  float holdsUntil = entry.clip->duration;
  for (const Data::Channel& channel : entry.clip->channels) {
    const Data::Channel::Sample sample = channel.At(time);
    properties[channel.bone][channel.property] = sample.value;
    holdsUntil = std::min(holdsUntil, sample.holdsUntil);
  }
  return !entry.loop && elapsed >= duration ? Time::NEVER : Time::Now() + (holdsUntil - time);
}

void Skeleton::PlaceBones(const std::vector<Data::Properties>& properties) {
  _pieces.clear();
  for (std::size_t i = 0; i < _pose.size(); ++i) {
    const int parent = _data->bones[i].parent;
    // Reads the parent's pose from this same pass, which is why parents must come before their
    // children.
    const BonePose& pose = _pose[i] =
        PoseWithin(parent == Data::NO_PARENT ? BonePose() : _pose[parent], properties[i]);
    if (_skin[i] && pose.alpha > 0)
      _pieces.push_back({_skin[i].Size(), static_cast<int>(i), IsOnlyShifted(pose.placement)});
  }
}
