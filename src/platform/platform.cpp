#include "platform/platform.h"

#include <malloc.h>

#include <cstdlib>
#include <random>

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/credentials.h"
#include "platform/http.h"
#include "platform/ping.h"
#include "platform/private_files.h"
#include "platform/settings.h"
#include "platform/text_shaper.h"
#include "platform/websocket.h"
#include "platform/window.h"

namespace quill {
namespace {

constexpr int kMappedBlock = 128 << 10;

/// The XDG rules ignore a variable that is not an absolute path.
std::optional<std::filesystem::path> PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value != '/') return std::nullopt;
  return value;
}

}  // namespace

Platform MakeBarePlatform(Device device, std::filesystem::path dataDir) {
  // Bitmaps come and go at the window's size. Left to itself, the allocator raises its threshold for mapping
  // a block to the largest that was freed, and from then on such bitmaps fragment the heap, which only grows;
  // a fixed threshold keeps them mapped, and gives each back when it goes.
  mallopt(M_MMAP_THRESHOLD, kMappedBlock);
  MakePrivateFolder(dataDir);
  return {.resourceDir = FindResourceDir(),
          .dataDir = dataDir,
          .randomSeed = std::random_device()(),
          .device = std::move(device),
          .clock = MakeSystemClock(),
          .text = MakeTextShaper(),
          .http = MakeHttp(),
          .sockets = MakeWebSocketFactory(),
          .pinger = MakePinger(),
          .settings = std::make_shared<Settings>(dataDir / "settings.txt")};
}

Platform MakeDesktopPlatform(Device device, Vec2 size, std::filesystem::path dataDir) {
  Platform platform = MakeBarePlatform(std::move(device), std::move(dataDir));
  platform.window = OpenWindow("Quill", size);
  // After the window: the audio thread starts a part of SDL, which two threads must not do at once.
  platform.audio = OpenAudio();
  platform.credentials = OpenKeyring(platform.device.appId);
  platform.browser = MakeSystemBrowser();
  return platform;
}

std::filesystem::path FindResourceDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quill";
}

std::filesystem::path DefaultDataDir() {
  if (const auto data = PathFromEnvironment("XDG_DATA_HOME")) return *data / "quill";
  return PathFromEnvironment("HOME").value_or(".") / ".local" / "share" / "quill";
}

}  // namespace quill
