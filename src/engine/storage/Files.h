#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole files. Failures throw std::system_error, with the path in the message.
namespace Files {

// The path of a file in this run's data folder.
std::string InDataDir(std::string_view file);

// Any error, such as a folder that cannot be searched, counts as absence. `SizeOf` tells the two apart.
bool Exists(const std::string& path);
// In bytes; none when there is no such file.
std::optional<std::uintmax_t> SizeOf(const std::string& path);
// None when there is no such file.
std::optional<std::string> Read(const std::string& path);
// Makes the folders on the way. A crash or a full disk leaves the old content or the new, never a mixture.
void Write(const std::string& path, std::string_view content);
// Makes the folders on the way. It does not wait for the disk, and a failure leaves the file as it was.
void Append(const std::string& path, std::string_view content);
// Takes the place of any file of the new name.
void Rename(const std::string& from, const std::string& to);
// A missing file is no failure.
void Remove(const std::string& path);

}  // namespace Files
