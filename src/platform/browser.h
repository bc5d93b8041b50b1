#pragma once

#include <memory>
#include <string>

namespace quill {

class Browser {
 public:
  virtual ~Browser() = default;
  /// Opens an http or https address; any other is logged and refused.
  void Open(const std::string& url);

 private:
  virtual void Launch(const std::string& url) = 0;
};

std::unique_ptr<Browser> MakeSystemBrowser();

}  // namespace quill
