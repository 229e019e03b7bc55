/*
 * Reads, replaces, extends, renames and removes files with POSIX calls, whose errno becomes a
 * std::system_error. Where a missing file is an ordinary answer, ENOENT is told apart from the
 * other errors. Write fills a draft beside the target, syncs it and renames it over the target,
 * while Append writes in place and cuts the file back when that fails.
 */
#include "engine/storage/Files.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/storage/FileDescriptor.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowErrno(const char* action, const std::string& path) {
  // Building the message may change errno, so it is saved first.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + path);
}

// Gives the folder that the file is in.
std::string MakeFolderOf(const std::string& path) {
  const fs::path folder = fs::absolute(path).parent_path();
  fs::create_directories(folder);
  return folder;
}

// Reports are appended to often, so the folder is made only when it is missing.
FileDescriptor OpenToAppend(const std::string& path) {
  constexpr int FLAGS = O_WRONLY | O_CREAT | O_APPEND;
  FileDescriptor file(path, FLAGS);
  // With O_CREAT, ENOENT points to a missing folder on the way, not to the missing file.
  if (file.IsOpen() || errno != ENOENT) return file;
  MakeFolderOf(path);
  return FileDescriptor(path, FLAGS);
}

bool WriteAll(const FileDescriptor& file, std::string_view content) {
  while (!content.empty()) {
    // One call may take only part of the content: if 4 of 10 bytes go out, the next round offers
    // the other 6. A call that a signal interrupts is repeated.
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

bool WriteAndSync(const std::string& path, std::string_view content) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // Without the sync, a crash soon after Write's rename could leave the new name on content that
  // never reached the disk.
  return file.IsOpen() && WriteAll(file, content) && fsync(file.Number()) == 0;
}

}  // namespace

std::string InDataDir(std::string_view file) { return fs::path(Engine::Options().dataDir) / file; }

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::uintmax_t> SizeOf(const std::string& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) == 0) return static_cast<std::uintmax_t>(status.st_size);
  if (errno == ENOENT) return std::nullopt;
  ThrowErrno("read", path);
}

std::optional<std::string> Read(const std::string& path) {
  const FileDescriptor file(path, O_RDONLY);
  if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
  if (!file.IsOpen()) ThrowErrno("read", path);
  std::string content;
  std::array<char, 16384> buffer;
  // A count of 0 is the end of the file and ends the loop.
  while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) ThrowErrno("read", path);
    if (count > 0) content.append(buffer.data(), count);
  }
  return content;
}

void Write(const std::string& path, std::string_view content) {
  const std::string folder = MakeFolderOf(path);
  // The draft shares the target's folder because rename cannot cross file systems.
  const std::string draft = path + ".draft";
  if (!WriteAndSync(draft, content) || rename(draft.c_str(), path.c_str()) != 0) {
    // The unlink may change errno, and the first failure is the one to report.
    const int error = errno;
    unlink(draft.c_str());
    errno = error;
    ThrowErrno("write", path);
  }
  // The new name is durable only once its folder is. A failure is passed over: the old file or the new one
  // survives whole either way.
  fsync(FileDescriptor(folder, O_RDONLY | O_DIRECTORY).Number());
}

void Append(const std::string& path, std::string_view content) {
  const FileDescriptor file = OpenToAppend(path);
  if (!file.IsOpen()) ThrowErrno("write", path);
  const off_t oldSize = lseek(file.Number(), 0, SEEK_END);
  if (WriteAll(file, content)) return;
  const int error = errno;
  // After a successful cut the error of the write is reported, otherwise that of the cut.
  if (ftruncate(file.Number(), oldSize) == 0) errno = error;
  ThrowErrno("write", path);
}

void Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) ThrowErrno("rename", from + " to " + to);
}

void Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno("remove", path);
}

}  // namespace Files
