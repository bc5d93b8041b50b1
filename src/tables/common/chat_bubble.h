#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/text.h"

namespace quill {

/// Shows what a seat's player said, a phrase or an animated emoticon, for a few seconds.
class ChatBubble : public Component {
 public:
  /// What the bubble must leave in view; the parts that are hidden do not count.
  using Covered = std::function<std::vector<Ref<Node>>()>;

  /// An emoticon without pictures is logged and shows nothing.
  void SetShow(bool isEmotion, const std::string& showContent);
  /// Asked whenever the bubble is shown. It stands above those parts, else beside them, nearer the middle of
  /// the screen first, else below them; where none of these is on the screen it waits, unseen. A bubble
  /// marked `mAsideFirst` tries the side nearer the middle before it tries above.
  void KeepClearOf(Covered covered) { mCovered = std::move(covered); }

  void Bind(Binder& binder) override;

 private:
  void OnBound() override { mHome = GetNode()->LocalPosition(); }
  void OnUpdate() override;
  bool ShowEmoticon(const std::string& name);
  void ShowPhrase(const std::string& phrase);
  void StandClear();
  /// Where the bubble's parts are now, in world space: the emoticon, or the phrase with its tail.
  Rect ShownBounds() const;

  Ref<Image> mContentBack;
  Ref<Node> mContentTail;
  Ref<Text> mContentWord;
  Ref<Image> mContentEmotion;
  Covered mCovered;
  Vec2 mHome;                ///< the bubble's place when nothing is in its way
  bool mAsideFirst = false;  ///< where above stands another seat, or the table's corner
  bool mIsEmotion = false;
  double showUntilTime = 0;
};

}  // namespace quill
