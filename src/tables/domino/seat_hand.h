#pragma once

#include <array>
#include <vector>

#include "engine/text.h"
#include "tables/common/deal_widget.h"
#include "tables/domino/domino_piece.h"

namespace quill::Game5 {

/// The four dominoes in front of a seat, and the points of their two pairs. The deal widget of the same node
/// flies them in face down.
class SeatHand : public Component {
 public:
  void Clear();
  /// In the server's order.
  const std::vector<int>& Codes() const { return mHandCardFromServer; }
  /// The code of the domino that came last; `kNoDomino` before the fourth deal.
  int FourthCode() const { return mFourthCardCount; }
  DominoPiece& FourthPiece() const { return *mOpenPokerArray.back(); }
  /// The dominoes that lie face up, and the plates of their points, shown or not.
  std::vector<Ref<Node>> FaceUp() const;
  /// Whether these are the four dominoes held, in any order.
  bool HoldsAll(const std::vector<int>& codes) const;

  /// Takes the player's hand without showing more of it. With `isMixed` a new one lies in a random order.
  void SetHandCard(std::vector<int> codes, bool isMixed);
  /// Turns the first dominoes up; once they all are, they slide into order.
  void ShowHandCard(int cardCount);
  /// Slides them into the server's order, and then shows the points.
  void CarMoveTween();
  /// The same at once, and face up.
  void RectAllCardPstion();
  /// Turns another player's dominoes over.
  void ResultShowHandCard(std::vector<int> codes);

  /// Moves a larger picture of the fourth domino, whose parent has the seat's scale, onto its place.
  Tween FlyToFourthPlace(const Ref<Node>& picture, float duration);
  /// Leaves that place empty, even if its domino was still being dealt. A hand that already holds `code`
  /// elsewhere closes up.
  void LiftFourth(int code);
  /// Shows that place face up.
  void LayFourth(int code);

  void AllGray();
  /// Lights the dominoes that count, and frames those that decided the pot.
  void MarkWinning(const std::vector<int>& cardList, const std::vector<int>& showKeyCard);

  void Bind(Binder& binder) override;

 private:
  void OnBound() override;
  void Take(std::vector<int> codes);
  void FindExternCard();
  void ShowCardPoint(int cardCount);

  std::array<Ref<DominoPiece>, kAllDominoes> mOpenPokerArray;
  std::array<Ref<Text>, 2> mCardPointText;  ///< each on a plate of its own
  Ref<DealWidget> mSendCardAnimation;

  std::array<Vec2, kAllDominoes> mOriginCardPostion;
  std::vector<int> mHandCardFromServer;
  std::vector<int> mCurHandCard;  ///< the same in the order in which they lie
  int mFourthCardCount = kNoDomino;
  Tween mSlide;
};

}  // namespace quill::Game5
