#pragma once

#include <string>

#include "engine/text.h"

namespace quill {

/// Shows what a seat's player said, a phrase or an animated emoticon, for a few seconds.
class ChatBubble : public Component {
 public:
  /// An emoticon without pictures is logged and shows nothing.
  void SetShow(bool isEmotion, const std::string& showContent);

  void Bind(Binder& binder) override;

 private:
  void OnUpdate() override;
  bool ShowEmoticon(const std::string& name);
  void ShowPhrase(const std::string& phrase);

  Ref<Image> mContentBack;
  Ref<Node> mContentTail;
  Ref<Text> mContentWord;
  Ref<Image> mContentEmotion;
  double showUntilTime = 0;
};

}  // namespace quill
