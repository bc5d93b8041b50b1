#include "tables/common/chat_bubble.h"

#include <algorithm>
#include <optional>
#include <vector>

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
/// Between the bubble and what it stands clear of.
constexpr float kClearance = 6;

Rect WorldBounds(const Node& node) { return node.LocalToWorld().Bounds(node.LocalRect()); }

Rect Joined(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

bool IsOnScreen(const Rect& rect) {
  const Vec2 reach = kDesignSize / 2 - Vec2{kScreenMargin, kScreenMargin};
  return rect.min.x >= -reach.x && rect.min.y >= -reach.y && rect.max.x <= reach.x && rect.max.y <= reach.y;
}

bool Overlaps(const Rect& a, const Rect& b) { return !a.Intersect(b).IsEmpty(); }

/// How far `shown` must move along `direction`, a unit step up, down, left or right, to pass every part in
/// its way.
Vec2 PastAll(const Rect& shown, const std::vector<Rect>& parts, Vec2 direction) {
  Vec2 by;
  // Each push goes further the same way, so no part is passed twice.
  for (std::size_t push = 0; push < parts.size(); ++push) {
    const Rect at = Moved(shown, by);
    const auto inWay = std::ranges::find_if(parts, [&](const Rect& part) { return Overlaps(at, part); });
    if (inWay == parts.end()) break;
    const float step = direction.x > 0   ? inWay->max.x + kClearance - at.min.x
                       : direction.x < 0 ? at.max.x + kClearance - inWay->min.x
                       : direction.y > 0 ? inWay->max.y + kClearance - at.min.y
                                         : at.max.y + kClearance - inWay->min.y;
    by = by + direction * step;
  }
  return by;
}

/// How far `shown` must move to leave `parts` in view, in the order of `ChatBubble::KeepClearOf`.
std::optional<Vec2> WayClear(const Rect& shown, const std::vector<Rect>& parts, bool isAsideFirst) {
  if (std::ranges::none_of(parts, [&](const Rect& part) { return Overlaps(shown, part); })) return Vec2{};
  const Vec2 inwards{shown.Center().x < 0 ? 1.0f : -1.0f, 0};
  const Vec2 up{0, 1};
  for (const Vec2 direction :
       {isAsideFirst ? inwards : up, isAsideFirst ? up : inwards, inwards * -1, up * -1}) {
    const Vec2 by = PastAll(shown, parts, direction);
    const Rect at = Moved(shown, by);
    if (IsOnScreen(at) && std::ranges::none_of(parts, [&](const Rect& part) { return Overlaps(at, part); })) {
      return by;
    }
  }
  return std::nullopt;
}

}  // namespace

QUILL_SCRIPT(ChatBubble)

void ChatBubble::Bind(Binder& binder) {
  QUILL_BIND(binder, mContentBack, mContentTail, mContentWord, mContentEmotion, mAsideFirst);
}

void ChatBubble::SetShow(bool isEmotion, const std::string& showContent) {
  if (isEmotion && !ShowEmoticon(showContent)) return LogWarning("No emoticon is called {}", showContent);
  mIsEmotion = isEmotion;
  GetNode()->SetLocalPosition(mHome);
  if (!isEmotion) ShowPhrase(showContent);
  mContentBack->SetActive(!isEmotion);
  mContentEmotion->SetActive(isEmotion);
  showUntilTime = Time::Real() + (isEmotion ? kEmoticonTime : kPhraseTime);
  SetActive(true);
  StandClear();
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
  if (Time::Real() > showUntilTime) return SetActive(false);
  StandClear();
}

Rect ChatBubble::ShownBounds() const {
  if (mIsEmotion) return WorldBounds(*mContentEmotion->GetNode());
  return Joined(WorldBounds(*mContentBack->GetNode()), WorldBounds(*mContentTail));
}

/// The parts in the way are asked every frame: cards turn over, and a seat moves round the table.
void ChatBubble::StandClear() {
  std::vector<Rect> covered;
  if (mCovered) {
    for (const Ref<Node>& part : mCovered()) {
      if (part->IsShown()) covered.push_back(WorldBounds(*part));
    }
  }
  const Ref<Node>& node = GetNode();
  const Vec2 home = node->Parent()->LocalToWorld() * mHome;
  const std::optional<Vec2> by =
      WayClear(Moved(ShownBounds(), home - node->WorldPosition()), covered, mAsideFirst);
  node->SetWorldPosition(home + by.value_or(Vec2{}));
  node->SetOpacity(by ? 1 : 0);
  // The tail points down at the head, which it still does from above.
  mContentTail->SetActive(!mIsEmotion && by && by->x == 0 && by->y >= 0);
}

}  // namespace quill
