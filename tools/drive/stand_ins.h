#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/ping.h"

namespace quill {

/// Plays nothing and notes everything. A clip that does not loop counts as playing for half a second.
class RecordingAudio final : public Audio {
 public:
  struct Channel {
    std::string clip;  ///< empty once stopped
    bool loop = false;
    float volume = 1;
    double start = 0;
  };

  explicit RecordingAudio(std::shared_ptr<const Clock> clock) : mClock(std::move(clock)) {}

  /// Clips by name, without folder and extension.
  std::vector<std::string> played;
  std::array<Channel, kChannels> channels;

  void Play(int channel, const std::filesystem::path& clip, bool loop) override;
  void PlayOver(int channel, const std::filesystem::path& clip) override;
  void Stop(int channel) override { channels.at(channel).clip.clear(); }
  bool IsPlaying(int channel) const override;
  void SetVolume(int channel, float volume) override { channels.at(channel).volume = volume; }

 private:
  std::shared_ptr<const Clock> mClock;
};

class RecordingBrowser final : public Browser {
 public:
  std::vector<std::string> opened;

 private:
  void Launch(const std::string& url) override { opened.push_back(url); }
};

/// Answers from a table. An address without an answer is fetched for real when it is on this machine, and
/// otherwise fails.
class CannedHttp final : public Http {
 public:
  struct Answer {
    std::string body;
    std::string error;
    double seconds = 0;  ///< it takes a frame at least
  };

  explicit CannedHttp(std::shared_ptr<const Clock> clock) : mClock(std::move(clock)) {}

  /// By the end of the address: "/server.dat" answers for every host. The longest match counts.
  std::map<std::string, Answer> answers;
  std::vector<std::string> requested;

  std::unique_ptr<HttpRequest> Get(const std::string& url) override;

 private:
  std::shared_ptr<const Clock> mClock;
};

class CannedPinger final : public Pinger {
 public:
  /// In milliseconds; none never answers.
  std::optional<int> roundTrip = 20;
  std::vector<std::string> hosts;

  std::unique_ptr<Ping> Send(const std::string& host) override;
};

}  // namespace quill
