#include "data/remote_levels/Room.h"

#include <nlohmann/json.hpp>

#include "foundation/toolkit/Compressor.h"

namespace Game::RemoteLevel {

std::optional<std::string> Room::GetDataDecompressed() const {
  return Modules::Compression::Compressor::Decompress(data);
}

Room RoomData::GetRoom(const std::string& roomID) {
  if (_dictionary.empty()) {
    for (const Room& room : rooms) _dictionary.try_emplace(room.id, room);
  }
  const auto found = _dictionary.find(roomID);
  return roomID.empty() || found == _dictionary.end() ? Room() : found->second;
}

void to_json(nlohmann::json& json, const Room& room) { json = {{"id", room.id}, {"data", room.data}}; }

void from_json(const nlohmann::json& json, Room& room) { room = {json.value("id", ""), json.value("data", "")}; }

void to_json(nlohmann::json& json, const RoomData& data) { json = {{"part", data.part}, {"rooms", data.rooms}}; }

void from_json(const nlohmann::json& json, RoomData& data) {
  data = RoomData();
  data.part = json.value("part", 0);
  data.rooms = json.value("rooms", data.rooms);
}

}  // namespace Game::RemoteLevel
