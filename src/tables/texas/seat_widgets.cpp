/*
 * Drives the win label and the flying chips at a hold'em seat. UIGame4PlayerResult maps a notice
 * type to a text, fits the label to it and, for a live win, adds a pop and sparks.
 * UIGame4GetChipsAnimation sizes its label to the amount, flies it in from the pot and calls back
 * on landing. Both work on nodes that are bound first, and the label's font size is measured
 * against the size noted at binding.
 */
#include "tables/texas/seat_widgets.h"

#include "core/money.h"
#include "engine/templates.h"
#include "net/protocol/texaspoker_proto.h"

namespace quill {
namespace {

constexpr std::string_view TYPE_WIN_SINGLE = "Winner";
constexpr std::string_view TYPE_WIN_SPLIT_POT = "Split Pot Winner";
constexpr std::string_view TYPE_WIN_BIG_CHIP = "Big Chip Winner";
constexpr std::string_view TYPE_WIN_SIDE_POT = "Side Pot Winner";
constexpr std::string_view TYPE_WIN_SPLIT_SIDE_POT = "Split Side Pot Winner";
constexpr std::string_view TYPE_WIN_MAIN = "Main Pot Winner";
constexpr std::string_view TYPE_WIN_SPLIT_MAIN_POT = "Split Main Pot Winner";

constexpr float kWidestWinText = 176;
constexpr float kWinTextPadding = 26;
constexpr float kWinPopTime = 0.35f;
constexpr float kWidthAroundChips = 54;

/// By how much a label of this length is smaller than the template's.
float WinTextShrink(std::size_t letters) { return letters > 20 ? 8 : letters > 10 ? 12 : 0; }

}  // namespace

QUILL_SCRIPT(UIGame4PlayerTimeCutdown)
QUILL_SCRIPT(UIGame4Talk)
QUILL_SCRIPT(UIGame4SendCardAnimation)
QUILL_SCRIPT(UIGame4PlayerResult)
QUILL_SCRIPT(UIGame4GetChipsAnimation)

void UIGame4PlayerResult::Bind(Binder& binder) {
  QUILL_BIND(binder, mWinTextObject, mWinText, mWinParticale);
}

// Unlisted values fall back to the plain "Winner", so an unknown type from the server still gives
// a label.
std::string_view UIGame4PlayerResult::GetWinType(int iWinNoticeType) {
  using namespace TexaspokerProto;
  switch (iWinNoticeType) {
    case enwinNoticeType_NoSidePotSplitWin: return TYPE_WIN_SPLIT_POT;
    case enwinNoticeType_BigChipWin: return TYPE_WIN_BIG_CHIP;
    case enwinNoticeType_SidePotWin: return TYPE_WIN_SIDE_POT;
    case enwinNoticeType_SldePotSplitWin: return TYPE_WIN_SPLIT_SIDE_POT;
    case enwinNoticeType_HaveSidePotWin: return TYPE_WIN_MAIN;
    case enwinNoticeType_HaveSidePotSplitMainWin: return TYPE_WIN_SPLIT_MAIN_POT;
    default: return TYPE_WIN_SINGLE;
  }
}

void UIGame4PlayerResult::PlaySingleWin(int iWinNoticeType) {
  ShowLabel(GetWinType(iWinNoticeType));
  // ShowLabel has already made the node visible at its final width; only the scale is animated,
  // from 0.3 to 1, and OutBack overshoots a little before it settles.
  mWinTextObject->SetScale(0.3f);
  Animate().Scale(mWinTextObject, 1, kWinPopTime).SetEase(Ease::OutBack);
  mWinParticale->SetActive(true);
  mWinParticale->Play();
}

// The particles are not touched here, so sparks left from a live win stay until InitPlayerWin
// hides them.
void UIGame4PlayerResult::PlayJustSetWinWord(bool isWin) {
  isWin ? ShowLabel(TYPE_WIN_SINGLE) : mWinTextObject->SetActive(false);
}

void UIGame4PlayerResult::InitPlayerWin() {
  mWinTextObject->SetActive(false);
  mWinParticale->SetActive(false);
}

void UIGame4PlayerResult::ShowLabel(std::string_view text) {
  mWinText->SetText(std::string(text));
  // Starts from the size noted at binding and not from the current one, so repeated calls do not
  // shrink the text further and further.
  mWinText->SetFontSize(mOriginalWinTextSize - WinTextShrink(text.size()));
  // A preferred width of 100 gives a text 101 wide in a label of 127; one of 200 is capped at 176,
  // in a label of 202.
  const float width = std::min(mWinText->PreferredWidth() + 1, kWidestWinText);
  mWinText->GetNode()->SetWidth(width);
  mWinTextObject->SetWidth(width + kWinTextPadding);
  mWinTextObject->SetActive(true);
}

void UIGame4GetChipsAnimation::Bind(Binder& binder) {
  QUILL_BIND(binder, mTargetTrans, mRootImage, mChipsText);
}

// `onLanded` must hold a function, as it is called without a check and an empty std::function
// throws.
void UIGame4GetChipsAnimation::Play(std::int64_t iAddChips, std::function<void()> onLanded) {
  Cancel();
  mChipsText->SetText(MoneyConvert::GetThousandsSeparator(iAddChips));
  UpdateChipLength();
  const Ref<Node>& body = mRootImage->GetNode();
  // Despite its name, mTargetTrans is where the flight starts. It ends at the local origin, the
  // body's resting place under its parent.
  body->SetWorldPosition(mTargetTrans->WorldPosition());
  body->SetActive(true);
  mFlight = Animate().LocalMove(body, {}, kFlightTime).OnComplete([this, onLanded = std::move(onLanded)] {
    // Hidden before the callback, so that whatever `onLanded` shows is not hidden again by this
    // line.
    mRootImage->SetActive(false);
    onLanded();
  });
}

void UIGame4GetChipsAnimation::UpdateChipLength() {
  mRootImage->GetNode()->SetWidth(mChipsText->PreferredWidth() + kWidthAroundChips);
}

void UIGame4GetChipsAnimation::Cancel() {
  mFlight.Kill();
  mRootImage->SetActive(false);
}

}  // namespace quill
