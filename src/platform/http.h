#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quill {

/// A GET that runs off the main thread. Destroying it cancels it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  virtual bool IsDone() const = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  /// Once done: empty on success. A cut transfer and a status of 400 or more are errors.
  virtual const std::string& Error() const = 0;
  virtual const std::string& Body() const = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  /// Only http and https, also after a redirect; any other address ends in an error.
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

struct HttpLimits {
  std::size_t bodyBytes = 32 << 20;
  std::chrono::seconds patience{15};  ///< for connecting, and for a transfer that stands still
};

std::unique_ptr<Http> MakeHttp(HttpLimits limits = {});

/// Whether `url` is an http or https address.
bool IsWebAddress(std::string_view url);

}  // namespace quill
