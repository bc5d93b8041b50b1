/*
 * Lays the seven cards by switching slots, faces and covers on and off, and runs the animations
 * that deal, flip and reveal them. A card shows its face when its slot is active and its cover is
 * not, so the two are set separately. mCurHandCard holds the codes last laid and tells the deal
 * where to go on and the win highlight where to look. Flips and reveals share one sequence handle,
 * so starting one stops the other; the deal and the win highlight are handed to the caller as
 * sequences to run.
 */
#include "tables/sevenpoker/game6_poker.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui.h"

namespace quill {
namespace {

using enum enSound_SevenPoker;

constexpr Color colorCardGray = Color::Grey(125 / 255.0f);
constexpr std::array kAllSlots{0, 1, 2, 3, 4, 5, 6};
constexpr std::array kRevealOrder{6, 1, 3};
constexpr float kFlipSpeed = 2;
constexpr float kFlipSeconds = 0.6f;
constexpr float kSettleSeconds = 0.14f;
constexpr Vec2 kLaidScale{0.86f, 0.86f};
constexpr Vec2 kTurnedScale{0.2f, 1};

bool LiesFaceDown(int slot) { return slot == 1 || slot == 3; }

/// What a deal leaves on the table, by the number of cards.
struct Laying {
  std::vector<int> open;
  std::vector<int> covered;
  std::vector<int> turned;
};

// With 5 cards, slots 0 and 2 lie open, 1 and 3 to 6 are covered, and slot 4 is then turned. The
// turned slots are also among the covered ones, so that a flip starts face down. With 7 cards
// nothing is covered here, and slots 1, 3 and 6 keep the covers they had. Any other number, such
// as 4 or 8, covers all slots.
Laying LayingOf(std::size_t cards) {
  const std::vector<int> all(kAllSlots.begin(), kAllSlots.end());
  switch (cards) {
    case 3: return {{}, all, {0, 2}};
    case 5: return {{0, 2}, {1, 3, 4, 5, 6}, {4}};
    case 6: return {{0, 2, 4}, {1, 3, 5, 6}, {5}};
    case 7: return {{0, 2, 4, 5}, {}, {}};
    default: return {{}, all, {}};
  }
}

UIGame6Poker::Cards FirstSeven(UIGame6Poker::Cards cards) {
  cards.resize(std::min(cards.size(), kAllSlots.size()));
  return cards;
}

}  // namespace

QUILL_SCRIPT(UIGame6Poker)

void UIGame6Poker::Bind(Binder& binder) {
  QUILL_BIND(binder, mPokerHandImg, mPokerMaskImg, mLogoImg, mWinImg, mFulImg);
}

void UIGame6Poker::Init(const Cards& pokers, bool isShowAni) {
  StopCardAnimator();
  GetPokerFromServer(pokers, isShowAni);
}

// The turned cards must come last. Each ShowHandCard stops the running sequence, so a later call
// would cut off the flip.
void UIGame6Poker::GetPokerFromServer(const Cards& pokers, bool isPlayAni) {
  ShowLogo(false);
  SetHandCard(pokers);
  Laying laying = LayingOf(pokers.size());
  ShowHandCard(false, std::move(laying.open));
  HideHandCard(laying.covered);
  ShowHandCard(isPlayAni, std::move(laying.turned));
}

void UIGame6Poker::SetHandCard(const Cards& pokers) {
  SetAllCardWhite();
  mCurHandCard = FirstSeven(pokers);
  for (const int slot : kAllSlots) {
    const bool held = slot < std::ssize(mCurHandCard);
    Slot(slot)->SetActive(held);
    if (held) SetFace(slot, mCurHandCard[slot]);
    // An empty slot at an odd index also loses its cover. The covers of slots 0, 2, 4 and 6 are
    // left alone.
    if (!held && slot % 2 == 1) mPokerMaskImg[slot]->SetActive(false);
  }
}

void UIGame6Poker::ShowLogo(bool isShow) {
  mLogoImg->SetActive(isShow);
  mWinImg->SetActive(false);
  mFulImg->SetActive(false);
  // Taking the hand away also empties mCurHandCard, so the next deal starts again at slot 0.
  if (isShow) SetHandCard({});
}

// The whole hand is laid at once and just its last card bounces, so calls with a growing hand look
// like a deal. An empty hand stops before the index of the last card is taken, which would be -1.
void UIGame6Poker::ShowPokerAni(const Cards& pokers) {
  ShowLogo(false);
  SetHandCard(pokers);
  if (mCurHandCard.empty()) return;
  const int last = static_cast<int>(mCurHandCard.size()) - 1;
  mPokerMaskImg[last]->SetActive(LiesFaceDown(last));
  Settle(last, kLaidScale);
}

// Goes on where mCurHandCard ends: with 3 cards on show and 5 given, it lays slots 3 and 4. The
// arguments are taken by value because they are still needed after the waits. `speed` must not be
// 0 and `atc` must be callable; it is called even when there was nothing to lay.
Sequence UIGame6Poker::ShowCardAni2(Cards pokers, float speed, std::function<void()> atc) {
  pokers = FirstSeven(std::move(pokers));
  ShowLogo(false);
  SetAllCardWhite();
  for (const int slot : kAllSlots) {
    mPokerMaskImg[slot]->SetActive(LiesFaceDown(slot));
    if (slot >= std::ssize(pokers)) Slot(slot)->SetActive(false);
  }
  for (int slot = static_cast<int>(mCurHandCard.size()); slot < std::ssize(pokers); ++slot) {
    const int code = pokers[slot];
    Slot(slot)->SetActive(true);
    SetFace(slot, code);
    // Code 0 is laid face down in whichever slot it comes. A code that is neither 0 nor has a
    // picture is laid without a sound.
    if (code == 0) mPokerMaskImg[slot]->SetActive(true);
    if (code == 0 || UIGame6Config::GetPokerSprite(code)) PlayMachineSound(SevenPoker_CARD_DEALER);
    Settle(slot, kLaidScale);
    co_await Seconds{1 / speed};
  }
  // The hand is recorded after the last card, so a deal that is stopped midway leaves the old
  // count, and the next one starts from there.
  mCurHandCard = std::move(pokers);
  atc();
}

Sequence UIGame6Poker::SelectWinCard(Cards pokers) {
  co_await Seconds{UIGame6Config::TWEEN_SELECT_WITE_TIME};
  if (mCurHandCard.size() < pokers.size()) {
    LogError("error win card from server");
    co_return;
  }
  for (const Ref<Image>& card : mPokerHandImg) card->SetColor(colorCardGray);
  // Cards are matched by code, not by slot. A code that is not in the hand is passed over, and one
  // that is held twice lights its first slot.
  for (const int code : pokers) {
    const auto held = std::ranges::find(mCurHandCard, code);
    if (held != mCurHandCard.end()) mPokerHandImg[held - mCurHandCard.begin()]->SetColor(kWhite);
  }
}

void UIGame6Poker::ShowLastThreeCard(bool isHaveAni) {
  if (!isHaveAni) return ShowHandCard(false, {kAllSlots.begin(), kAllSlots.end()});
  StopCardAnimator();
  mCardAniCor = StartSequence(Reveal());
}

// A flip that is stopped midway does not reach its own Straighten, so every slot's animator is
// reset here.
void UIGame6Poker::StopCardAnimator() {
  mCardAniCor.Stop();
  for (const int slot : kAllSlots) Straighten(slot);
}

// A code without a picture leaves the slot's old face in place.
void UIGame6Poker::SetFace(int slot, int code) {
  if (Sprite face = UIGame6Config::GetPokerSprite(code)) mPokerHandImg[slot]->SetSprite(std::move(face));
}

void UIGame6Poker::SetAllCardWhite() {
  for (const Ref<Image>& card : mPokerHandImg) card->SetColor(kWhite);
}

void UIGame6Poker::HideHandCard(std::span<const int> slots) {
  for (const int slot : slots) mPokerMaskImg[slot]->SetActive(true);
}

void UIGame6Poker::ShowHandCard(bool isHaveAni, std::vector<int> slots) {
  StopCardAnimator();
  if (isHaveAni) {
    mCardAniCor = StartSequence(Flip(std::move(slots)));
  } else {
    for (const int slot : slots) Uncover(slot);
  }
}

void UIGame6Poker::Uncover(int slot) { mPokerMaskImg[slot]->SetActive(false); }

void UIGame6Poker::Straighten(int slot) { Slot(slot)->GetComponent<Animator>()->Reset(); }

void UIGame6Poker::Settle(int slot, Vec2 fromScale) {
  // An older bounce on the same slot would go on changing the scale, so it ends before the new one
  // starts.
  KillTweensOf(Slot(slot));
  Slot(slot)->SetScale(fromScale);
  Animate().Scale(Slot(slot), 1, kSettleSeconds);
}

// The cards turn one after another at 0.6 seconds each, so two take 1.2. The animations are named
// by slot, from Card0 on. The cover goes once the animator has been reset, and the face then
// stands straight.
Sequence UIGame6Poker::Flip(std::vector<int> slots) {
  for (const int slot : slots) {
    const Ref<Animator> animator = Slot(slot)->GetComponent<Animator>();
    animator->SetSpeed(kFlipSpeed);
    animator->Play("Card" + std::to_string(slot));
    PlayMachineSound(SevenPoker_CARD_FLIPPING);
    co_await Seconds{kFlipSeconds};
    Straighten(slot);
    Uncover(slot);
  }
}

Sequence UIGame6Poker::Reveal() {
  for (const int slot : kRevealOrder) {
    // A card that already lies open does not bounce, but still takes its 0.15 seconds, so the
    // reveal lasts equally long for every hand.
    if (mPokerMaskImg[slot]->IsActive()) Settle(slot, kTurnedScale);
    Uncover(slot);
    co_await Seconds{UIGame6Config::TWEEN_SHOWCARD_TIME};
  }
}

}  // namespace quill
