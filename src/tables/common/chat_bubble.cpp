#include "tables/common/chat_bubble.h"

#include "core/strings.h"
#include "core/widgets/sprite_animation.h"
#include "engine/canvas.h"
#include "engine/ui.h"

namespace quill {
namespace {

constexpr double kPhraseTime = 3;
constexpr double kEmoticonTime = 4;
constexpr float kEmoticonFps = 6;

/// The template scales the label by this much.
constexpr float kWordScale = 0.75f;
constexpr float kLeastWidth = 100;
constexpr float kPadding = 30;
constexpr float kWidestWord = 520;
constexpr std::size_t kLongestPhrase = 200;
constexpr float kScreenMargin = 8;

}  // namespace

QUILL_SCRIPT(ChatBubble)

void ChatBubble::Bind(Binder& binder) {
  QUILL_BIND(binder, mContentBack, mContentTail, mContentWord, mContentEmotion);
}

void ChatBubble::SetShow(bool isEmotion, const std::string& showContent) {
  if (isEmotion && !ShowEmoticon(showContent)) return LogWarning("No emoticon is called {}", showContent);
  if (!isEmotion) ShowPhrase(showContent);
  mContentBack->SetActive(!isEmotion);
  mContentTail->SetActive(!isEmotion);
  mContentEmotion->SetActive(isEmotion);
  showUntilTime = Time::Real() + (isEmotion ? kEmoticonTime : kPhraseTime);
  SetActive(true);
}

bool ChatBubble::ShowEmoticon(const std::string& name) {
  const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
  if (!std::ranges::all_of(name, isPlain)) return false;
  std::vector<Sprite> frames = UISpriteAnimation::LoadFrames("Emoticon/" + name);
  if (frames.empty()) return false;
  const Ref<UISpriteAnimation> animation = mContentEmotion->GetComponent<UISpriteAnimation>();
  animation->SpriteFrames = std::move(frames);
  animation->Loop = true;
  animation->FPS = kEmoticonFps;
  animation->PlayFromStart(true);
  return true;
}

void ChatBubble::ShowPhrase(const std::string& phrase) {
  mContentWord->SetText(Replace(Utf8Truncate(phrase, kLongestPhrase), "\n", " "));
  const float wordWidth = std::min(mContentWord->PreferredWidth(), kWidestWord);
  const float width = std::max(wordWidth * kWordScale + kPadding, kLeastWidth);
  mContentWord->GetNode()->SetWidth(std::max(wordWidth + 1, kLeastWidth));

  const Ref<Node>& back = mContentBack->GetNode();
  back->SetWidth(width);
  // A long phrase of a seat at the side moves inwards.
  const float reach = (kDesignSize.x - width) / 2 - kScreenMargin;
  const float x = GetNode()->WorldPosition().x;
  back->SetLocalX(std::clamp(x, -reach, reach) - x);
}

void ChatBubble::OnUpdate() {
  if (Time::Real() > showUntilTime) SetActive(false);
}

}  // namespace quill
