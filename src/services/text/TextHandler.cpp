/*
 * Formats at run time and hands the result to the virtual one-string SetText, so a widget
 * overriding only that gets both.
 */
#include "services/text/TextHandler.h"

#include <fmt/args.h>

namespace Game::Modules::Text {

void TextHandler::SetText(const std::string& format, const std::vector<std::string>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  SetText(fmt::vformat(format, store));
}

}  // namespace Game::Modules::Text
