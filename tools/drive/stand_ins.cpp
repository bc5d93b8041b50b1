/*
 * Implements substitutes for sound, web requests and pings that note what they were asked and
 * answer from preset data. CannedHttp::Get settles its answer at once through AnswerTo, and the
 * CannedRequest then withholds it until the shared clock has passed the answer's duration. An
 * address on this machine that the table does not cover is really fetched, before Get returns.
 */
#include "drive/stand_ins.h"

#include <thread>

namespace quill {
namespace {

constexpr double kClipSeconds = 0.5;
constexpr std::chrono::seconds kLoopbackPatience{2};

class CannedRequest final : public HttpRequest {
 public:
  CannedRequest(CannedHttp::Answer answer, std::shared_ptr<const Clock> clock)
      : mAnswer(std::move(answer)), mClock(std::move(clock)), mStart(mClock->RealTime()) {}

  // Strictly greater, so even an answer of 0 seconds stays pending until the clock has moved.
  bool IsDone() const override { return Elapsed() > mAnswer.seconds; }
  float Progress() const override {
    if (IsDone()) return 1;
    // Guards the division for an answer of 0 seconds. With a duration of 2, half a second gives
    // 0.25.
    return mAnswer.seconds > 0 ? static_cast<float>(Elapsed() / mAnswer.seconds) : 0;
  }
  const std::string& Error() const override { return mAnswer.error; }
  const std::string& Body() const override { return mAnswer.body; }

 private:
  double Elapsed() const { return mClock->RealTime() - mStart; }

  CannedHttp::Answer mAnswer;
  std::shared_ptr<const Clock> mClock;
  double mStart;
};

/// Blocks, or virtual time would run far ahead of the transfer.
CannedHttp::Answer FetchNow(const std::string& url) {
  const auto request = MakeHttp()->Get(url);
  // Measured on the steady clock, since a virtual clock stands still while this loop blocks.
  const auto deadline = std::chrono::steady_clock::now() + kLoopbackPatience;
  while (!request->IsDone()) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The real wait ends after two seconds, but the answer carries the usual patience as its
      // duration, so on the request's own clock the timeout takes that long.
      return {.error = "Timed out", .seconds = static_cast<double>(HttpLimits().patience.count())};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return {request->Body(), request->Error()};
}

CannedHttp::Answer AnswerTo(const std::string& url,
                            const std::map<std::string, CannedHttp::Answer>& answers) {
  if (!IsWebAddress(url)) return {.error = "Not an http or https address"};
  // Tries the whole address first and then ever shorter tails, which makes the first hit the
  // longest match.
  for (std::size_t from = 0; from < url.size(); ++from) {
    if (const auto found = answers.find(url.substr(from)); found != answers.end()) return found->second;
  }
  if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:")) return FetchNow(url);
  return {.error = "Could not resolve host"};
}

class CannedPing final : public Ping {
 public:
  explicit CannedPing(std::optional<int> roundTrip) : mRoundTrip(roundTrip) {}
  std::optional<int> RoundTrip() override { return mRoundTrip; }

 private:
  std::optional<int> mRoundTrip;
};

}  // namespace

void RecordingAudio::Play(int channel, const std::filesystem::path& clip, bool loop) {
  played.push_back(clip.stem());
  // The whole channel is replaced, so its volume has to be carried over by hand.
  channels.at(channel) = {played.back(), loop, channels.at(channel).volume, mClock->RealTime()};
}

void RecordingAudio::PlayOver(int, const std::filesystem::path& clip) { played.push_back(clip.stem()); }

bool RecordingAudio::IsPlaying(int channel) const {
  const Channel& state = channels.at(channel);
  // A looping clip plays until its name is cleared; any other started at 3.0 has ended at 3.5.
  return !state.clip.empty() && (state.loop || mClock->RealTime() < state.start + kClipSeconds);
}

std::unique_ptr<HttpRequest> CannedHttp::Get(const std::string& url) {
  requested.push_back(url);
  return std::make_unique<CannedRequest>(AnswerTo(url, answers), mClock);
}

std::unique_ptr<Ping> CannedPinger::Send(const std::string& host) {
  hosts.push_back(host);
  return std::make_unique<CannedPing>(host.empty() ? std::nullopt : roundTrip);
}

}  // namespace quill
