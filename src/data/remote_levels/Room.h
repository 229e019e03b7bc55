#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game::RemoteLevel {

// One level text, as stored, with the key under which it was found.
struct Room {
  bool IsValid() const { return !id.empty() && !data.empty(); }
  std::optional<std::string> GetDataDecompressed() const;

  std::string id;
  std::string data;
};

// The rooms of one part of a pack.
class RoomData {
 public:
  // The first room of that identifier, or an empty one.
  Room GetRoom(const std::string& roomID);

  int part = 0;
  std::vector<Room> rooms;

 private:
  std::map<std::string, Room> _dictionary;
};

void to_json(nlohmann::json& json, const Room& room);
void from_json(const nlohmann::json& json, Room& room);
void to_json(nlohmann::json& json, const RoomData& data);
void from_json(const nlohmann::json& json, RoomData& data);

}  // namespace Game::RemoteLevel
