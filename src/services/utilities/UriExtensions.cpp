/*
 * Joins pieces onto an address in order, trimming the slashes at each joint first, so an empty
 * piece leaves one slash at the end.
 */
#include "services/utilities/UriExtensions.h"

#include <fmt/core.h>

namespace Game::Modules::Utilities::UriExtensions {

std::string Append(std::string uri, const std::vector<std::string>& paths) {
  for (std::string_view path : paths) {
    while (uri.ends_with('/')) uri.pop_back();
    while (path.starts_with('/')) path.remove_prefix(1);
    uri = fmt::format("{0}/{1}", uri, path);
  }
  return uri;
}

}  // namespace Game::Modules::Utilities::UriExtensions
