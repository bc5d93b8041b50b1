/*
 * Draws a domino from a body picture and two pip pictures, and turns it over. SpliceCard and
 * TurnUp both end in Draw, which sets the pictures and mCode together, so Code() tells what is on
 * screen and not what a turn is still heading for.
 */
#include "tables/domino/domino_piece.h"

#include "engine/ui.h"
#include "tables/common/seat_view.h"

namespace quill::Game5 {
namespace {

constexpr float kHalfTurnTime = 0.15f;
constexpr float kEdgeOn = 90;
constexpr std::array kPipNames{"One", "Two", "Three", "Four", "Five", "Six"};

bool IsDomino(int code) {
  // Each half may have 0 to 6 pips, so 64 passes while 70 and kNoDomino do not.
  return code >= 0 && TopOf(code) <= std::ssize(kPipNames) && BottomOf(code) <= std::ssize(kPipNames);
}

}  // namespace

QUILL_SCRIPT(DominoPiece)

void DominoPiece::Bind(Binder& binder) {
  QUILL_BIND(binder, mBody, mPokerUp, mPokerDown, mSelectPoker, mArt);
}

void DominoPiece::SpliceCard(int code) {
  // A turn still running would otherwise draw its own code over this one later.
  mTurn.Kill();
  SetTurn(0);
  Draw(code);
}

void DominoPiece::TurnUp(int code, float delay) {
  // During the first half of a turn mCode is still the old one, so a repeated call starts the turn
  // again.
  if (code == mCode) return;
  mTurn.Kill();
  const auto turn = [this](float degrees) { SetTurn(degrees); };
  mTurn = Animate()
              .Timeline()
              .AppendInterval(delay)
              .Append(Animate().Value(0, kEdgeOn, kHalfTurnTime, turn).SetEase(Ease::InQuad))
              .AppendCallback([this, code] { Draw(code); })
              .Append(Animate().Value(kEdgeOn, 0, kHalfTurnTime, turn));
}

void DominoPiece::Reset() {
  SpliceCard(kNoDomino);
  SetGray(false);
  SetKey(false);
}

void DominoPiece::SetGray(bool isGray) {
  GetNode()->SetShade(isGray ? SeatView::mColorCardGray : SeatView::mColorCardWhite);
}

void DominoPiece::Draw(int code) {
  const bool isFace = IsDomino(code);
  if (!isFace && code != kNoDomino) LogError("No domino has the code {}", code);
  mCode = isFace ? code : kNoDomino;
  mBody->SetSprite(Sprite::Load(mArt + (isFace ? "/Card_Front" : "/Card_Back")));
  DrawHalf(*mPokerUp, isFace ? TopOf(code) : 0);
  DrawHalf(*mPokerDown, isFace ? BottomOf(code) : 0);
}

void DominoPiece::DrawHalf(Image& half, int pips) const {
  // A blank half has no picture and is hidden; 3 pips take index 2, "Three".
  half.SetActive(pips > 0);
  if (pips > 0) half.SetSprite(Sprite::Load(mArt + "/Card_Point_" + kPipNames[pips - 1]));
}

// The node's own angle is passed back in, so a tilted piece stays tilted while it turns.
void DominoPiece::SetTurn(float degrees) { GetNode()->SetRotation({0, degrees, GetNode()->Angle()}); }

}  // namespace quill::Game5
