#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quill {

struct PushMessage {
  std::string sender;
  std::optional<std::string> notificationBody;
};

/// The client's end of a push service. The desktop has none, so nothing arrives unless it is delivered here.
class PushClient {
 public:
  std::function<void(const std::string& token)> onToken;
  std::function<void(const PushMessage& message)> onMessage;

  void Subscribe(std::string topic) { mTopics.push_back(std::move(topic)); }
  const std::vector<std::string>& Topics() const { return mTopics; }

  void DeliverToken(const std::string& token) const {
    if (onToken) onToken(token);
  }
  void DeliverMessage(const PushMessage& message) const {
    if (onMessage) onMessage(message);
  }

 private:
  std::vector<std::string> mTopics;
};

}  // namespace quill
