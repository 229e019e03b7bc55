/*
 * Turns a skeleton's JSON into bones and clips with names resolved to indexes, and samples a
 * clip's channels over time. Parse reads the bones first, since parents and clips refer to them by
 * name. Load keeps each result for the run and hands out a reference to it. Faults are thrown
 * while reading, so that sampling can rely on keys that exist and are in order.
 */
#include "engine/animation/SkeletonData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <stdexcept>

#include "engine/assets/AssetFiles.h"
#include "engine/core/PerRun.h"
#include "engine/tween/Ease.h"

namespace {

using Json = nlohmann::json;
using Data = SkeletonData;

// In the order of the Property enum, because ReadProperty casts the index found here. BLEND_NAMES
// is tied to Blend in the same way.
constexpr std::array<std::string_view, Data::PROPERTY_COUNT> PROPERTY_NAMES{
    "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"};
constexpr std::array<std::string_view, 3> BLEND_NAMES{"smooth", "linear", "step"};

// A map keeps its elements where they are as more are added, so references given out by Load stay
// good.
struct LoadedSkeletons {
  std::map<std::string, SkeletonData> byName;
};

// The first match wins if a name occurs twice.
template <class Range, class Projection = std::identity>
int IndexOf(const Range& range, std::string_view name, std::string_view kind, Projection nameOf = {}) {
  const auto found = std::ranges::find(range, name, nameOf);
  if (found == range.end()) throw std::runtime_error(fmt::format("There is no {} \"{}\".", kind, name));
  return static_cast<int>(found - range.begin());
}

Data::Property ReadProperty(std::string_view name) {
  return static_cast<Data::Property>(IndexOf(PROPERTY_NAMES, name, "property"));
}

Data::Bone ReadBone(const Json& json, const Data& data) {
  Data::Bone bone{.name = json.at("name")};
  for (const auto& [member, value] : json.items()) {
    if (member == "parent") {
      // Only the bones read so far can be found, so a parent that comes later in the file, or a
      // bone that names itself, throws here. That secures the order PlaceBones needs.
      bone.parent = data.BoneIndex(value.get<std::string>());
    } else if (member == "sprite") {
      bone.sprite = Sprite(value.get<std::string>());
    } else if (member != "name") {
      // Any other member must be the name of a property, so a misspelt one throws instead of being
      // ignored.
      bone.setup[ReadProperty(member)] = value;
    }
  }
  return bone;
}

Data::Key ReadKey(const Json& json) {
  // Without a third element, as in [0.1, 0], the index is 0, which is smooth.
  const int blend = json.size() > 2 ? IndexOf(BLEND_NAMES, json[2].get<std::string>(), "blend") : 0;
  return {json.at(0), json.at(1), static_cast<Data::Blend>(blend)};
}

std::vector<Data::Key> ReadKeys(const Json& json) {
  // A lone number becomes a single key at time 0, which holds throughout the clip.
  if (json.is_number()) return {{.value = json}};
  std::vector<Data::Key> keys;
  for (const Json& key : json) keys.push_back(ReadKey(key));
  // At searches by time and reads a key without checking that there is one. Two keys at the same
  // time are allowed and make a jump: from that time on the later one counts.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Data::Key::time)) {
    throw std::runtime_error(fmt::format("The keys {} are none, or out of order.", json.dump()));
  }
  return keys;
}

Data::Clip ReadClip(const std::string& name, const Json& json, const Data& data) {
  Data::Clip clip{name, json.at("duration")};
  // A looping clip takes its time modulo the duration, which has no result for 0.
  if (clip.duration <= 0) throw std::runtime_error(fmt::format("The clip \"{}\" takes no time.", name));
  for (const auto& [bone, properties] : json.at("bones").items()) {
    for (const auto& [property, keys] : properties.items()) {
      clip.channels.push_back({data.BoneIndex(bone), ReadProperty(property), ReadKeys(keys)});
    }
  }
  return clip;
}

}  // namespace

// Before the first key its value holds, and after the last key that one's value holds for good. A
// step, or two equal values, holds until the next key. Otherwise the value is moving, so it holds
// no longer than `time` itself. Linear keys [0, 1] and [0.1, 0] give 0.75 at 0.025.
SkeletonData::Channel::Sample SkeletonData::Channel::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return {next->value, next->time};
  const Key& last = next[-1];
  if (next == keys.end()) return {last.value, std::numeric_limits<float>::infinity()};
  if (last.blend == Blend::Step || last.value == next->value) return {last.value, next->time};
  const float share = InverseLerp(last.time, next->time, time);
  return {Lerp(last.value, next->value, last.blend == Blend::Smooth ? Ease::InOutSine(share) : share), time};
}

SkeletonData SkeletonData::Parse(std::string_view text) {
  const Json json = Json::parse(text);
  SkeletonData data;
  for (const Json& bone : json.at("bones")) data.bones.push_back(ReadBone(bone, data));
  for (const auto& [name, clip] : json.at("clips").items()) data.clips.push_back(ReadClip(name, clip, data));
  return data;
}

// A file that fails to parse leaves no entry, so a later call reads it again. The error is thrown
// on with the file's path in front.
const SkeletonData& SkeletonData::Load(const std::string& name) {
  auto& loaded = PerRun<LoadedSkeletons>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const std::string file = fmt::format("animations/{}.json", name);
  try {
    return loaded.emplace(name, Parse(AssetFiles::Read(file))).first->second;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
  }
}

int SkeletonData::BoneIndex(std::string_view name) const { return IndexOf(bones, name, "bone", &Bone::name); }

// Skeletons keep the address of the clip, so `clips` must not change while any of them plays.
const SkeletonData::Clip& SkeletonData::GetClip(std::string_view name) const {
  return clips[IndexOf(clips, name, "clip", &Clip::name)];
}
