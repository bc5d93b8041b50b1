/*
 * Downloads web addresses with libcurl, each request on a thread of its own that starts in the
 * constructor. The thread runs `Transfer`, stores the error and the body, and sets `mDone` last;
 * until then the getters hand out an empty string, so the owner can poll without a lock.
 * Destroying a request asks the thread to stop, wakes it from its poll and joins it.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <stop_token>
#include <thread>

namespace quill {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 250;
constexpr const char* kProtocols = "http,https";

class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(std::string url, HttpLimits limits)
      : mUrl(std::move(url)), mLimits(limits), mThread([this](std::stop_token stop) {
          mError = Transfer(stop);
          // A failed download leaves no partial body.
          if (!mError.empty()) mBody = {};
          mDone = true;
        }) {}

  bool IsDone() const override { return mDone; }
  float Progress() const override { return mDone ? 1 : mProgress.load(); }
  const std::string& Error() const override { return mDone ? mError : mNothing; }
  const std::string& Body() const override { return mDone ? mBody : mNothing; }

 private:
  /// Returns the error.
  std::string Transfer(const std::stop_token& stop) {
    if (!IsWebAddress(mUrl)) return "Not an http or https address";
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!easy || !multi) return "The download could not start";
    Configure(easy.get());

    // Declared after `multi`, so it is destroyed first, and its destructor waits for a callback
    // under way: the wakeup cannot reach a freed handle.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
      MeasureProgress(easy.get());
      // Sleeps until there is traffic, a wakeup or the timeout. A wakeup sent just before the call
      // is not lost; it makes the poll return at once.
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
    // Copied now, because the message does not survive removing the handle. There is none when the
    // loop was stopped early.
    const CURLcode result = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy.get());

    if (result == CURLE_OK) return {};
    // The first comes from `Append` refusing data, the second from an announced length above the
    // limit.
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return "The download is too large";
    return mDetail[0] != '\0' ? mDetail : curl_easy_strerror(result);
  }

  void Configure(CURL* easy) {
    const long patience = mLimits.patience.count();
    curl_easy_setopt(easy, CURLOPT_URL, mUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or more becomes an error instead of a body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quill");
    // Curl must not use signals for its timeouts while other threads run.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, patience);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Gives up after this many seconds below one byte a second. A slow download that keeps moving
    // has no time limit.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, patience);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mLimits.bodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, mDetail);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  /// Checks the limit too, because a server need not announce the length.
  static std::size_t Append(char* data, std::size_t, std::size_t size, void* request) {
    auto& self = *static_cast<CurlRequest*>(request);
    // A body of exactly the limit passes: with 900 bytes held and a limit of 1000, a piece of 100
    // is taken and one of 101 ends the transfer.
    if (self.mBody.size() + size > self.mLimits.bodyBytes) return CURL_WRITEFUNC_ERROR;
    self.mBody.append(data, size);
    return size;
  }

  void MeasureProgress(CURL* easy) {
    curl_off_t total = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without an announced length the total is not positive, and the progress stays at 0.
    if (total > 0) mProgress = std::min(1.0f, static_cast<float>(mBody.size()) / static_cast<float>(total));
  }

  const std::string mUrl;
  const HttpLimits mLimits;
  // The getters return references, so the empty string has to live as long as the request.
  const std::string mNothing;
  std::string mBody;  ///< with the error, the thread's own until `mDone`
  std::string mError;
  char mDetail[CURL_ERROR_SIZE] = {};
  std::atomic<float> mProgress = 0;
  std::atomic<bool> mDone = false;
  // Last, so that the other members exist before the thread starts, and it is joined before they
  // are destroyed.
  std::jthread mThread;
};

class CurlHttp final : public Http {
 public:
  explicit CurlHttp(HttpLimits limits) : mLimits(limits) {}
  std::unique_ptr<HttpRequest> Get(const std::string& url) override {
    return std::make_unique<CurlRequest>(url, mLimits);
  }

 private:
  HttpLimits mLimits;
};

}  // namespace

std::unique_ptr<Http> MakeHttp(HttpLimits limits) { return std::make_unique<CurlHttp>(limits); }

bool IsWebAddress(std::string_view url) {
  // Unsigned, so that bytes from 0x80 up, as in UTF-8, pass.
  if (std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; })) return false;
  const auto hasScheme = [url](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  return hasScheme("http://") || hasScheme("https://");
}

}  // namespace quill
