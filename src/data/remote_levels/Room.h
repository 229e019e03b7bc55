#pragma once

#include <boost/describe/class.hpp>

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
BOOST_DESCRIBE_STRUCT(Room, (), (id, data))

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
BOOST_DESCRIBE_STRUCT(RoomData, (), (part, rooms))

}  // namespace Game::RemoteLevel
