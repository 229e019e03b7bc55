// Loaded with LD_PRELOAD into a program that draws with SDL, it stands in for SDL_RenderPresent. Once the
// first frame has been shown it writes one line to the file that FIRST_FRAME_REPORT names, and ends the
// program:
//   SECONDS PEAK_KB RESIDENT_KB
// SECONDS counts from FIRST_FRAME_LAUNCHED_NS, a reading of the monotonic clock taken just before the launch;
// the sizes are the peak and the present resident memory, as /proc/self/status gives them.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

struct SDL_Renderer;

namespace {

long MemoryOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

double SecondsSinceLaunch() {
  const char* launched = std::getenv("FIRST_FRAME_LAUNCHED_NS");
  if (!launched) return -1;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long nanoseconds = now.tv_sec * 1'000'000'000LL + now.tv_nsec - std::atoll(launched);
  return static_cast<double>(nanoseconds) * 1e-9;
}

void Report() {
  const double seconds = SecondsSinceLaunch();
  const char* path = std::getenv("FIRST_FRAME_REPORT");
  if (FILE* file = path ? std::fopen(path, "w") : stderr) {
    std::fprintf(file, "%.4f %ld %ld\n", seconds, MemoryOf("VmHWM"), MemoryOf("VmRSS"));
    if (file != stderr) std::fclose(file);
  }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  Report();
  // Nothing after the first frame is being measured, and the game would run on.
  _exit(0);
}
