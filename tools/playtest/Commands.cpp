/*
 * Turns a line of text into a call on the Driver and answers with the game's state as JSON. Read
 * finds the first word in COMMANDS, and that entry's reader takes its parameters from Arguments
 * and returns an Action, which Answer then runs. Whatever throws, in reading or in running, ends
 * up as "error" beside the state. CommandHelp is built from the same table, so a new entry appears
 * there by itself.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr float LARGEST_NUMBER = 1e6f;

// A line's words, taken from left to right. One that is missing or does not fit throws.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : _words(line) {}

  // Skips blanks before it looks, so spaces at the end of a line do not pass for one more word.
  bool IsAtEnd() { return (_words >> std::ws).eof(); }

  std::string Word() {
    std::string word;
    if (!(_words >> word)) throw std::invalid_argument("Something is missing.");
    return word;
  }

  // Takes all that is left, inner spaces included, so a file name or a level's JSON needs no
  // quotes. It has to be a command's last parameter.
  std::string Rest() {
    if (IsAtEnd()) throw std::invalid_argument("Something is missing.");
    std::string rest;
    std::getline(_words, rest);
    return std::string(Strings::Trim(rest));
  }

  int Integer() {
    const std::string word = Word();
    if (const auto value = Strings::ParseInt(word)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is no whole number.", word));
  }

  float Number(float least = -LARGEST_NUMBER) {
    const std::string word = Word();
    const auto value = Strings::ParseFloat(word);
    // NaN fails the comparisons and infinity exceeds the upper bound, so neither gets through,
    // whatever ParseFloat accepts.
    if (value && *value >= least && *value <= LARGEST_NUMBER) return *value;
    throw std::invalid_argument(
        fmt::format("\"{}\" is no number from {} to {}.", word, least, LARGEST_NUMBER));
  }

  // Zero is allowed, and Driver::Wait still runs one frame for it.
  Seconds Duration() { return Seconds(Number(0)); }

  Finger FingerAction() {
    const std::string word = Word();
    if (word == "down") return Finger::Down;
    if (word == "move") return Finger::Move;
    if (word == "up") return Finger::Up;
    throw std::invalid_argument(fmt::format("A finger cannot \"{}\".", word));
  }

 private:
  std::istringstream _words;
};

// A line is read whole before anything is done, so that a faulty one changes nothing.
using Action = std::function<void(Driver&, Json& answer)>;

// The two packs are deduced apart, so a std::string can be handed to a parameter of type const
// std::string&. The values are copied into the action, which runs after the Arguments are gone.
template <class... Parameters, class... Values>
Action Call(void (Driver::*method)(Parameters...), Values... values) {
  return [=](Driver& driver, Json&) { (driver.*method)(values...); };
}

Action ReadUntil(Arguments& arguments) {
  const std::string panel = arguments.Word();
  // "until HomePanel" waits up to 30 seconds, "until HomePanel 5" up to 5.
  const Seconds limit = arguments.IsAtEnd() ? 30s : arguments.Duration();
  return [=](Driver& driver, Json&) { driver.Until(panel, limit); };
}

Action ReadPress(Arguments& arguments) {
  // Read in a statement of its own, because C++ does not fix the order in which a call's arguments
  // are evaluated, and the panel must come before the button.
  const std::string panel = arguments.Word();
  return Call(&Driver::Press, panel, arguments.Word());
}

Action ReadTouch(Arguments& arguments) {
  const int id = arguments.Integer();
  const Finger action = arguments.FingerAction();
  // Within braces the order is fixed from left to right, so x is read before y.
  return Call(&Driver::Touch, id, action, Vec2{arguments.Number(), arguments.Number()});
}

Action ReadLevel(Arguments& arguments) {
  const int number = arguments.Integer();
  return Call(&Driver::PlayLevel, number, arguments.Rest());
}

// Unlike the other actions, this one has a result of its own to put into the answer.
Action ReadScreenshot(Arguments& arguments) {
  return [file = arguments.Rest()](Driver& driver, Json& answer) {
    answer["drawCalls"] = driver.Screenshot(file);
  };
}

struct Command {
  // The trim drops the space that a command without parameters would leave after its name.
  std::string Usage() const { return std::string(Strings::Trim(fmt::format("{} {}", name, parameters))); }

  std::string_view name;
  std::string_view parameters;
  // A plain function pointer, so a lambda in the table can capture nothing.
  Action (*read)(Arguments&);
};

// "state" does nothing, since each answer carries the state anyway.
constexpr Command COMMANDS[] = {
    {"state", "", [](Arguments&) -> Action { return [](Driver&, Json&) {}; }},
    {"wait", "SECONDS", [](Arguments& given) { return Call(&Driver::Wait, given.Duration()); }},
    {"until", "PANEL [SECONDS]", ReadUntil},
    {"press", "PANEL BUTTON", ReadPress},
    {"tap", "X Y",
     [](Arguments& given) { return Call(&Driver::Tap, Vec2Int{given.Integer(), given.Integer()}); }},
    {"touch", "ID down|move|up PX PY", ReadTouch},
    {"level", "N JSON", ReadLevel},
    {"background", "", [](Arguments&) { return Call(&Driver::Background); }},
    {"foreground", "", [](Arguments&) { return Call(&Driver::Foreground); }},
    {"low-memory", "", [](Arguments&) { return Call(&Driver::LowMemory); }},
    {"screenshot", "FILE", ReadScreenshot},
};

Action Read(const std::string& line) {
  Arguments arguments(line);
  const std::string name = arguments.IsAtEnd() ? "" : arguments.Word();
  const auto command = std::ranges::find(COMMANDS, name, &Command::name);
  if (command == std::end(COMMANDS))
    throw std::runtime_error(fmt::format("There is no command \"{}\".", name));
  // Readers report a bad word as invalid_argument, which is thrown again here with the usage
  // added. An unknown command has no usage to show, so it is thrown before this block.
  try {
    Action action = command->read(arguments);
    // "wait 2 3" fails here: 2 is read as the duration and 3 is left over.
    if (!arguments.IsAtEnd()) throw std::invalid_argument("There are too many words.");
    return action;
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{} Usage: {}", error.what(), command->Usage()));
  }
}

// A missing value becomes null and its key stays, so each answer has the same keys of state.
template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

Json ToJson(const GameState& state) {
  return {{"time", state.time},
          {"panels", state.panels},
          {"buttons", state.buttons},
          {"level", OrNull(state.level)},
          {"loaded", OrNull(state.loaded)},
          {"resources", OrNull(state.resources)},
          {"hearts", OrNull(state.hearts)},
          {"arrowsLeft", OrNull(state.arrowsLeft)},
          {"countdown", OrNull(state.countdown)},
          {"arrows", OrNull(state.arrows)},
          {"tracers", OrNull(state.tracers)},
          {"canTap", OrNull(state.canTap)},
          {"orthoSize", OrNull(state.orthoSize)},
          {"camera", state.camera ? Json{state.camera->x, state.camera->y} : Json()},
          {"failures", state.failures}};
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
  Json answer = Json::object();
  try {
    // Read only parses, and the second pair of brackets runs the action. An action that fails
    // halfway may have moved the game on already, which the state below then shows.
    Read(line)(driver, answer);
  } catch (const std::exception& error) {
    answer["error"] = error.what();
  }
  // A key of the state replaces one of the same name, so an action must not answer under a name
  // that ToJson uses.
  answer.update(ToJson(driver.State()));
  // An error may quote bytes that are no UTF-8.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandHelp() {
  std::string help;
  for (const Command& command : COMMANDS) help += fmt::format("  {}\n", command.Usage());
  return help;
}

}  // namespace Playtest
