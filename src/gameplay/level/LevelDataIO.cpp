#include "gameplay/level/LevelDataIO.h"

#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "foundation/json/Json.h"
#include "foundation/loader/AssetLoader.h"
#include "platform/services/JsonObject.h"

namespace Game::MainGame::Gameplay {

// A cell as a text spells it.
struct CellRecord {
  int x = 0;
  int y = 0;
};

BOOST_DESCRIBE_STRUCT(CellRecord, (), (x, y))
BOOST_DESCRIBE_STRUCT(ArrowData, (), (nodes, color))
BOOST_DESCRIBE_STRUCT(WayBlockerData, (), (position, lockTime))
BOOST_DESCRIBE_STRUCT(BlackHoleData, (), (position))
BOOST_DESCRIBE_STRUCT(PortalData, (), (pos1, pos2, colorID))
BOOST_DESCRIBE_STRUCT(LevelData, (), (size, timeLimit, name, arrows, wayBlockers, blackHoles, portals))

}  // namespace Game::MainGame::Gameplay

template <>
struct nlohmann::adl_serializer<Vec2Int> {
  static void from_json(const Json& json, Vec2Int& cell) {
    const auto record = FromJson<Game::MainGame::Gameplay::CellRecord>(json);
    cell = {record.x, record.y};
  }
};

namespace Game::MainGame::Gameplay::LevelDataIO {

namespace {

struct Ops;

// Where a value of the text goes, and how; none for a value that is passed over.
struct Slot {
  void* target = nullptr;
  const Ops* ops = nullptr;
};

// What a field's type takes from the text. A null entry is a kind of value that it does not take.
struct Ops {
  bool (*number)(void* target, std::int64_t value) = nullptr;
  bool (*text)(void* target, const std::string& value) = nullptr;
  // A record names the slot of a member, and refuses a member that it has met already.
  bool (*member)(void* target, std::string_view name, std::uint64_t& met, Slot& slot) = nullptr;
  // A list is emptied first, and then gains an element for each value. A cell is emptied too.
  void (*clear)(void* target) = nullptr;
  Slot (*element)(void* target) = nullptr;
  // An optional is made where a value comes, and keeps nothing for a null.
  Slot (*made)(void* target) = nullptr;
};

template <class T>
const Ops& OpsOf();

template <class T>
Slot SlotOf(T& value) {
  return {&value, &OpsOf<T>()};
}

// An int, or an enumeration by its number.
template <class T>
bool TakeWhole(void* target, std::int64_t value) {
  using Whole =
      typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  if (!std::in_range<Whole>(value)) return false;
  *static_cast<T*>(target) = static_cast<T>(value);
  return true;
}

// A cell is spelt as its two coordinates, either of which may be left out, and is then 0.
bool CellMember(void* target, std::string_view name, std::uint64_t& met, Slot& slot) {
  auto& cell = *static_cast<Cell*>(target);
  const std::uint64_t bit = name == "x" ? 1 : name == "y" ? 2 : 0;
  slot = bit == 0 ? Slot{} : SlotOf(bit == 1 ? cell.x : cell.y);
  return !(std::exchange(met, met | bit) & bit);
}

constexpr std::size_t FEW_ELEMENTS = 8;

template <class T>
constexpr Ops MakeOps() {
  Ops ops;
  if constexpr (std::is_same_v<T, int>) {
    ops.number = TakeWhole<int>;
  } else if constexpr (std::is_enum_v<T>) {
    ops.number = TakeWhole<T>;
    ops.text = [](void* target, const std::string& name) {
      const std::optional<T> value = ParseEnum<T>(name);
      if (value) *static_cast<T*>(target) = *value;
      return value.has_value();
    };
  } else if constexpr (std::is_same_v<T, std::string>) {
    ops.text = [](void* target, const std::string& value) {
      *static_cast<std::string*>(target) = value;
      return true;
    };
  } else if constexpr (std::is_same_v<T, Cell>) {
    ops.clear = [](void* target) { *static_cast<Cell*>(target) = {}; };
    ops.member = CellMember;
  } else if constexpr (detail::FormOf<T, std::optional>) {
    ops.made = [](void* target) { return SlotOf(static_cast<T*>(target)->emplace()); };
  } else if constexpr (detail::FormOf<T, std::vector>) {
    ops.clear = [](void* target) { static_cast<T*>(target)->clear(); };
    ops.element = [](void* target) {
      auto& list = *static_cast<T*>(target);
      // The text does not say how many elements follow; most lists of a level have a few.
      if (list.capacity() == 0) list.reserve(FEW_ELEMENTS);
      return SlotOf(list.emplace_back());
    };
  } else {
    static_assert(detail::Described<T>);
    ops.member = [](void* target, std::string_view name, std::uint64_t& met, Slot& slot) {
      bool once = true;
      slot = {};
      std::uint64_t bit = 1;
      boost::mp11::mp_for_each<detail::FieldsOf<T>>([&](auto field) {
        if (name == field.name) {
          once = !(std::exchange(met, met | bit) & bit);
          slot = SlotOf(static_cast<T*>(target)->*field.pointer);
        }
        bit <<= 1;
      });
      return once;
    };
  }
  return ops;
}

template <class T>
const Ops& OpsOf() {
  static constexpr Ops OPS = MakeOps<T>();
  return OPS;
}

// Reads a level's text straight into its records, with no tree of its nodes between, since a large board has
// tens of thousands. It gives up on whatever it cannot be sure to read as the tree is read: a value that does
// not fit, a key met twice in one object, a fraction, a fault of syntax. The tree then reads the text anew,
// and says what is wrong with it in its own words.
class StraightReader {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit StraightReader(LevelData& level) : _next(SlotOf(level)) {}

  // A null keeps the value that is there, as the tree's reading does.
  bool null() {
    Next();
    return true;
  }
  bool boolean(bool /*value*/) { return PassedOver(); }
  bool number_integer(number_integer_t value) { return Number(value); }
  bool number_unsigned(number_unsigned_t value) {
    return std::in_range<std::int64_t>(value) ? Number(static_cast<std::int64_t>(value)) : PassedOver();
  }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) { return PassedOver(); }
  bool binary(binary_t& /*value*/) { return PassedOver(); }
  bool string(string_t& value) {
    const Slot slot = Made(Next());
    return !slot.ops || (slot.ops->text && slot.ops->text(slot.target, value));
  }

  bool start_object(std::size_t /*size*/) {
    const Slot slot = Made(Next());
    if (slot.ops && !slot.ops->member) return false;
    if (slot.ops && slot.ops->clear) slot.ops->clear(slot.target);
    _open.push_back({slot, false});
    return true;
  }
  bool key(string_t& name) {
    Open& object = _open.back();
    _next = {};
    return !object.slot.ops || object.slot.ops->member(object.slot.target, name, object.met, _next);
  }
  bool end_object() {
    _open.pop_back();
    return true;
  }
  bool start_array(std::size_t /*size*/) {
    const Slot slot = Made(Next());
    if (slot.ops && !slot.ops->element) return false;
    if (slot.ops) slot.ops->clear(slot.target);
    _open.push_back({slot, true});
    return true;
  }
  bool end_array() {
    _open.pop_back();
    return true;
  }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) {
    return false;
  }

 private:
  // An object or an array that has begun, and the members that it has had.
  struct Open {
    Slot slot;
    bool isArray = false;
    std::uint64_t met = 0;
  };

  // The slot of the value that has come: an array's next element, or the member last named.
  Slot Next() {
    if (_open.empty() || !_open.back().isArray) return std::exchange(_next, {});
    const Slot& array = _open.back().slot;
    return array.ops ? array.ops->element(array.target) : Slot{};
  }

  static Slot Made(Slot slot) { return slot.ops && slot.ops->made ? slot.ops->made(slot.target) : slot; }

  bool Number(std::int64_t value) {
    const Slot slot = Made(Next());
    return !slot.ops || (slot.ops->number && slot.ops->number(slot.target, value));
  }

  // Only a value that is not read may be of a kind that none of the records takes.
  bool PassedOver() { return !Next().ops; }

  Slot _next;
  std::vector<Open> _open;
};

}  // namespace

std::string AddressOf(int level) { return fmt::format("{}{}", LV, level); }

int CountShipped() {
  int count = 0;
  while (Catalogue::Has(AddressOf(count + 1))) ++count;
  return count;
}

Task<LevelData> GetLevelData(int level) {
  const auto asset = co_await AssetLoader::GetAssetAsync<TextAsset>(AddressOf(level));
  if (!asset) throw std::runtime_error(fmt::format("Level {} is not shipped.", level));
  co_return Deserialize(asset->text);
}

LevelData Deserialize(std::string_view json) {
  LevelData level;
  if (StraightReader reader(level); Json::sax_parse(json, &reader)) return level;
  return FromJson<LevelData>(Platform::ParseJsonOrThrow(json));
}

}  // namespace Game::MainGame::Gameplay::LevelDataIO
