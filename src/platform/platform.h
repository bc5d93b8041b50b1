#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/device.h"
#include "platform/push.h"

namespace quill {

class Audio;
class Browser;
class Clock;
class CredentialStore;
class Http;
class Pinger;
class Settings;
class TextShaper;
class WebSocketFactory;
class Window;

/// Everything outside the program. A test swaps the members that it wants to control, and may share them
/// with the next client to play a restart.
struct Platform {
  std::filesystem::path resourceDir;
  std::filesystem::path dataDir;
  std::uint32_t randomSeed = 0;
  Device device;
  PushClient push;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<TextShaper> text;
  std::shared_ptr<Window> window;
  std::shared_ptr<Audio> audio;
  std::shared_ptr<Http> http;
  std::shared_ptr<WebSocketFactory> sockets;
  std::shared_ptr<Pinger> pinger;
  std::shared_ptr<Settings> settings;
  std::shared_ptr<CredentialStore> credentials;
  std::shared_ptr<Browser> browser;
};

/// The real thing, with a window of `size`.
Platform MakeDesktopPlatform(Device device, Vec2 size, std::filesystem::path dataDir);

/// The same without what a person would notice: no window, audio, browser or credential store.
Platform MakeBarePlatform(Device device, std::filesystem::path dataDir);

/// The built-in resources, found from the executable.
std::filesystem::path FindResourceDir();
/// The user's data folder for Quill, by the XDG rules.
std::filesystem::path DefaultDataDir();

}  // namespace quill
