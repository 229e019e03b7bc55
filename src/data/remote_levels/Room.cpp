/*
 * Unpacks a room's text on request, and finds rooms by identifier through an index.
 */
#include "data/remote_levels/Room.h"

#include "foundation/toolkit/Compressor.h"

namespace Game::RemoteLevel {

std::optional<std::string> Room::GetDataDecompressed() const {
  return Modules::Compression::Compressor::Decompress(data);
}

Room RoomData::GetRoom(const std::string& roomID) {
  // Built by the first lookup, so `rooms` must be filled before it. Later changes do not reach a
  // filled index.
  if (_dictionary.empty()) {
    for (const Room& room : rooms) _dictionary.try_emplace(room.id, room);
  }
  const auto found = _dictionary.find(roomID);
  return roomID.empty() || found == _dictionary.end() ? Room() : found->second;
}

}  // namespace Game::RemoteLevel
