/*
 * Shows one seat's dominoes and keeps them in two orders: the server's, in which they finally lie,
 * and the one in which they are turned up. SetHandCard stores the codes and ShowHandCard turns
 * them up; once the whole hand is up, CarMoveTween slides the pictures into the server's order and
 * RectAllCardPstion makes both orders the same. A slide may be under way when new codes or a throw
 * arrive, so those finish it first.
 */
#include "tables/domino/seat_hand.h"

#include "engine/ui.h"

namespace quill::Game5 {
namespace {

constexpr float kSlideTime = 0.5f;
/// From one domino of a revealed hand to the next.
constexpr float kRevealStep = 0.12f;
constexpr int kBestPoint = 9;
constexpr Color kBestPointColor = Color::FromBytes(250, 195, 48);

bool Holds(const std::vector<int>& codes, int code) { return std::ranges::find(codes, code) != codes.end(); }

}  // namespace

QUILL_SCRIPT(SeatHand)

void SeatHand::Bind(Binder& binder) { QUILL_BIND(binder, mOpenPokerArray, mCardPointText); }

void SeatHand::OnBound() {
  mSendCardAnimation = GetComponent<DealWidget>();
  // Read at binding, before a slide has moved the pictures.
  for (int i = 0; i < kAllDominoes; ++i)
    mOriginCardPostion[i] = mOpenPokerArray[i]->GetNode()->LocalPosition();
}

void SeatHand::Clear() {
  // Killed, not completed: completing would run RectAllCardPstion and lay the old hand again.
  mSlide.Kill();
  mHandCardFromServer.clear();
  mCurHandCard.clear();
  mFourthCardCount = kNoDomino;
  mSendCardAnimation->Clear();
  for (const Ref<DominoPiece>& piece : mOpenPokerArray) piece->Reset();
  ShowCardPoint(0);
}

void SeatHand::Take(std::vector<int> codes) {
  if (codes.size() > kAllDominoes) {
    LogError("A hand of {} dominoes", codes.size());
    // The pictures and their places are arrays of four, so a longer hand would run past them.
    codes.resize(kAllDominoes);
  }
  mHandCardFromServer = std::move(codes);
}

void SeatHand::SetHandCard(std::vector<int> codes, bool isMixed) {
  mSlide.Complete();
  Take(std::move(codes));
  if (mHandCardFromServer.size() == kAllDominoes) return FindExternCard();
  mCurHandCard = mHandCardFromServer;
  const int count = static_cast<int>(mCurHandCard.size());
  // Only the order of turning up is mixed; the slide afterwards sorts it. A hand of four has
  // returned above, so its fourth stays last.
  for (int i = 0; isMixed && i < count; ++i)
    std::swap(mCurHandCard[i], mCurHandCard[Random::Range(0, count)]);
}

std::vector<Ref<Node>> SeatHand::FaceUp() const {
  std::vector<Ref<Node>> pieces;
  for (const Ref<DominoPiece>& piece : mOpenPokerArray) {
    if (piece->Code() != kNoDomino) pieces.push_back(piece->GetNode());
  }
  for (const Ref<Text>& point : mCardPointText) pieces.push_back(point->GetNode()->Parent());
  return pieces;
}

bool SeatHand::HoldsAll(const std::vector<int>& codes) const {
  // The order doesn't matter, but a hand of three never passes, even if it is the one held.
  return codes.size() == kAllDominoes && std::ranges::is_permutation(codes, mHandCardFromServer);
}

void SeatHand::FindExternCard() {
  // The same four again bring no new domino: the one that came is still the fourth.
  if (mFourthCardCount != kNoDomino && Holds(mHandCardFromServer, mFourthCardCount) &&
      std::ranges::is_permutation(mCurHandCard, mHandCardFromServer))
    return;
  // A table that was rebuilt has not seen the first three, and takes the last for the new one.
  std::vector<int> lying = mCurHandCard;
  for (const int code : mHandCardFromServer) {
    if (!Holds(mCurHandCard, code)) lying.push_back(code);
  }
  // If 12, 5, 30 lie there and the server sends 5, 12, 30, 7, the result is 12, 5, 30, 7: the old
  // ones keep their places and the new one is last. If a domino lies there that the server doesn't
  // name, the server's order is taken whole.
  mCurHandCard = std::ranges::is_permutation(lying, mHandCardFromServer) ? lying : mHandCardFromServer;
  // This is the code of the fourth domino, not a count.
  mFourthCardCount = mCurHandCard.back();
}

void SeatHand::ShowHandCard(int cardCount) {
  const int held = static_cast<int>(mCurHandCard.size());
  // A count above the hand is cut to it. With three held, a count of 2 turns two up and leaves
  // them; a count of 3 also starts the slide.
  for (int i = 0; i < std::min(cardCount, held); ++i) mOpenPokerArray[i]->TurnUp(mCurHandCard[i]);
  if (cardCount >= held) CarMoveTween();
}

void SeatHand::CarMoveTween() {
  mSlide.Kill();
  if (mCurHandCard.empty()) return;
  mSlide = Animate().Timeline();
  for (std::size_t i = 0; i < mCurHandCard.size(); ++i) {
    // If 12, 5, 30 lie there and the server has 5, 12, 30, picture 0 goes to place 1 and picture 1
    // to place 0, both at the same time.
    const auto slot = std::ranges::find(mHandCardFromServer, mCurHandCard[i]) - mHandCardFromServer.begin();
    mSlide.Insert(0, Animate().LocalMove(mOpenPokerArray[i], mOriginCardPostion.at(slot), kSlideTime));
  }
  // Each picture then returns to its own place, with the face that has slid there.
  mSlide.OnComplete([this] { RectAllCardPstion(); });
}

void SeatHand::RectAllCardPstion() {
  mSlide.Kill();
  mCurHandCard = mHandCardFromServer;
  const int held = static_cast<int>(mCurHandCard.size());
  mSendCardAnimation->ShowImmediately(held);
  for (int i = 0; i < held; ++i) mOpenPokerArray[i]->SpliceCard(mCurHandCard[i]);
  ShowCardPoint(held);
}

void SeatHand::ResultShowHandCard(std::vector<int> codes) {
  Take(std::move(codes));
  mCurHandCard = mHandCardFromServer;
  const int held = static_cast<int>(mCurHandCard.size());
  mSendCardAnimation->ShowImmediately();
  for (int i = 0; i < held; ++i)
    mOpenPokerArray[i]->TurnUp(mCurHandCard[i], kRevealStep * static_cast<float>(i));
  ShowCardPoint(held);
}

Tween SeatHand::FlyToFourthPlace(const Ref<Node>& picture, float duration) {
  const Vec2 place = GetNode()->LocalToWorld() * mOriginCardPostion.back();
  // Matches the widths: a picture 120 wide that lands on a piece 60 wide, at a seat of scale 1,
  // ends at 0.5.
  const Vec2 scale = GetNode()->Scale() * (FourthPiece().GetNode()->Width() / picture->Width());
  return Animate()
      .Timeline()
      .Append(Animate().Move(picture, place, duration).SetEase(Ease::InOutQuad))
      .Join(Animate().Scale(picture, scale, duration).SetEase(Ease::InOutQuad));
}

void SeatHand::LiftFourth(int code) {
  mSlide.Complete();
  const auto thrown = std::ranges::find(mCurHandCard, code);
  // Throwing 12 from 5, 12, 30, 7 gives 5, 30, 7, 12, and the first three pictures get new faces.
  // A code that is already last, or not held, changes nothing. The size is tested first because an
  // empty hand has no last element.
  if (mCurHandCard.size() == kAllDominoes && thrown < mCurHandCard.end() - 1) {
    std::rotate(thrown, thrown + 1, mCurHandCard.end());
    for (int i = 0; i < kFirstDominoes; ++i) mOpenPokerArray[i]->SpliceCard(mCurHandCard[i]);
  }
  mSendCardAnimation->ShowImmediately(kFirstDominoes);
  FourthPiece().SetActive(false);
}

void SeatHand::LayFourth(int code) {
  mSendCardAnimation->ShowImmediately();
  // Changes only the picture and not the stored codes, so it also works for a seat whose other
  // dominoes are unknown.
  FourthPiece().SpliceCard(code);
}

void SeatHand::ShowCardPoint(int cardCount) {
  const std::array<int, 2> points = PairPoints(mHandCardFromServer);
  for (int pair = 0; pair < std::ssize(points); ++pair) {
    Text& label = *mCardPointText[pair];
    // The first label needs two dominoes and the second needs three, so 0 hides both.
    label.GetNode()->Parent()->SetActive(cardCount > pair + 1);
    label.SetText(std::to_string(points[pair]));
    label.SetColor(points[pair] == kBestPoint ? kBestPointColor : kWhite);
  }
}

void SeatHand::AllGray() {
  for (const Ref<DominoPiece>& piece : mOpenPokerArray) {
    piece->SetGray(true);
    piece->SetKey(false);
  }
}

void SeatHand::MarkWinning(const std::vector<int>& cardList, const std::vector<int>& showKeyCard) {
  for (const Ref<DominoPiece>& piece : mOpenPokerArray) {
    // Goes by the code on the picture and not by its place. Both marks are set anew on each piece,
    // so an earlier pot's marks don't remain.
    piece->SetGray(!Holds(cardList, piece->Code()));
    piece->SetKey(Holds(showKeyCard, piece->Code()));
  }
}

}  // namespace quill::Game5
