/*
 * Makes writes to disk fail for the lifetime of an object, through a file size limit or through
 * permissions, and undoes it on destruction.
 */
#include "support/DiskTrouble.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

void SetWritable(const fs::path& folder, bool writable) {
  const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
  fs::permissions(folder, fs::perms::owner_write, change);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry, fs::perms::owner_write, change);
  }
}

// Root overrides permissions through capabilities, which it can lay down and take up again.
void SetRootOverride(bool allowed) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capget, &header, sets);
  // The permitted set stays whole, which is what allows a later call to make the two capabilities
  // effective again.
  sets[0].effective =
      sets[0].permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
  syscall(SYS_capset, &header, sets);
}

}  // namespace

FullDisk::FullDisk(rlim_t room) {
  // By default this signal ends the process. Ignored, it leaves the write to fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &_limit);
  // The hard limit is kept, because a process without privileges could not raise it again
  // afterwards.
  const rlimit little{.rlim_cur = room, .rlim_max = _limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &little);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &_limit); }

ReadOnlyFolder::ReadOnlyFolder(std::string path) : _path(std::move(path)) {
  SetWritable(_path, false);
  SetRootOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  SetRootOverride(true);
  SetWritable(_path, true);
}
