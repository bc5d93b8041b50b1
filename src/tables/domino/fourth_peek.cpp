/*
 * Runs the reveal of the fourth domino as one timed sequence: covered, open to dragging,
 * uncovered, shown large, then flown to its place in the hand. Peek leads through these and awaits
 * ClosingCardTween, which lays the domino, calls Stop and reports through onLaid. enCurHandleType
 * tells HandleBigCardEvent which stage a tap falls in. Left alone, the whole takes about 9.3
 * seconds.
 */
#include "tables/domino/fourth_peek.h"

#include "core/page.h"
#include "net/protocol/client_proto.h"
#include "net/protocol/domino_proto.h"
#include "net/protocol/json.h"

namespace quill::Game5 {
namespace {

constexpr float kCoveredTime = 1;
constexpr float kSqueezeTime = 4;
constexpr float kUncoveredTime = 1;
constexpr float kLargeTime = 1;
constexpr float kClosingTime = 2;
/// The end of the closing, in which the domino moves.
constexpr float kClosingFlightTime = 0.9f;
constexpr float kPauseBeforeSlide = 0.3f;
constexpr float kPopTime = 0.3f;
constexpr double kDoubleTapTime = 2;

}  // namespace

QUILL_SCRIPT(FourthPeek)

void FourthPeek::Bind(Binder& binder) {
  QUILL_BIND(binder, mHand, mBigCardGo, mCuopai2D, mCard, mFourthCard, mHint, mFaceButtons);
}

void FourthPeek::OnBound() {
  // Kept from the layout, because the closing flight moves this piece and every new peek has to
  // start from the same place and size.
  mBigCardOriginPostion = mFourthCard->GetNode()->LocalPosition();
  mFourthCardScale = mFourthCard->GetNode()->Scale();
  for (const Ref<Button>& face : mFaceButtons) face->onClick.Add(this, [this] { mBigCardGo->ThisClick(); });
}

void FourthPeek::ShowFourthCard(int code) {
  // Clears whatever an earlier peek left before the node is shown again.
  Stop();
  SetActive(true);
  mCheckCardCor = StartSequence(Peek(code));
}

bool FourthPeek::Stop() {
  mFlight.Kill();
  enCurHandleType = ECurHandleType::temp;
  mBigCardGo->RemoveAllClick();
  mFourthCard->SetActive(false);
  for (const Ref<Node>& part : mCuopai2D) part->SetActive(false);
  // Read before the node is hidden, so the caller learns whether a peek was on screen.
  const bool wasRunning = IsActive();
  SetActive(false);
  return wasRunning;
}

Sequence FourthPeek::Peek(int code) {
  enCurHandleType = ECurHandleType::cuopai;
  // A tap from an earlier peek must not count as the first of a double tap.
  mOnclickTimeFirst.reset();
  mHint->SetActive(true);
  mBigCardGo->SetActive(true);
  mBigCardGo->Cover();
  mBigCardGo->StartClick([this] { HandleBigCardEvent(); });
  mBigCardGo->GetNode()->SetScale(0.4f);
  mFlight = Animate().Scale(mBigCardGo, 1, kPopTime).SetEase(Ease::OutBack);
  co_await Seconds{kCoveredTime};

  for (const Ref<Node>& part : mCuopai2D) part->SetActive(true);
  // The face is drawn before StartDrag lets the cover move off it.
  mCard->SpliceCard(code);
  mBigCardGo->StartDrag();
  co_await Seconds{kSqueezeTime};
  // Puts the cover aside even if it was never pulled far enough; if it was, this sets the same
  // places again.
  mBigCardGo->StopDrag();
  co_await Seconds{kUncoveredTime};

  for (const Ref<Node>& part : mCuopai2D) part->SetActive(false);
  mFourthCard->GetNode()->SetLocalPosition(mBigCardOriginPostion);
  mFourthCard->GetNode()->SetScale(mFourthCardScale);
  mFourthCard->SpliceCard(code);
  mFourthCard->SetActive(true);
  enCurHandleType = ECurHandleType::paizhuozi;
  co_await Seconds{kLargeTime};

  auto closing = ClosingCardTween();
  co_await closing;
}

Sequence FourthPeek::ClosingCardTween() {
  enCurHandleType = ECurHandleType::temp;
  mBigCardGo->RemoveAllClick();
  mBigCardGo->SetActive(false);
  mHint->SetActive(false);
  // The delay is 2 - 0.9 = 1.1 s, so the flight ends as the wait below does, and LayFourth takes
  // over from a piece that has arrived.
  mFlight = mHand->FlyToFourthPlace(mFourthCard->GetNode(), kClosingFlightTime)
                .SetDelay(kClosingTime - kClosingFlightTime);
  co_await Seconds{kClosingTime};
  mHand->LayFourth(mFourthCard->Code());
  mFourthCard->SetActive(false);
  co_await Seconds{kPauseBeforeSlide};
  // Everything is reset before onLaid, so its handler finds the peek already over.
  Stop();
  onLaid();
}

void FourthPeek::HandleBigCardEvent() {
  // Each tap replaces the last one. Taps at 0, 3 and 4 s make a double tap of the last two, since
  // the first came more than 2 s before the second.
  const std::optional<double> lastTap = std::exchange(mOnclickTimeFirst, Time::Real());
  // While the domino is covered or being squeezed, a double tap is needed and ends the sequence.
  // Once it is shown large, one tap is enough and the sequence runs on.
  if (enCurHandleType == ECurHandleType::cuopai) {
    if (!lastTap || Time::Real() - *lastTap > kDoubleTapTime) return;
    mCheckCardCor.Stop();
  }
  // With the handler gone, further taps do not send the request again during this peek.
  mBigCardGo->RemoveAllClick();
  UGUITools::SendGameMessageReq(ClientProto::CMD_GAME_MESSAGE, kDominoGameId,
                                DominoProto::SUBS_SHOW_LAST_CARD,
                                ToJson(DominoProto::CS_SUBS_SHOW_LAST_CARD{}));
}

}  // namespace quill::Game5
