#pragma once

#include <string>

#include "engine/graphic.h"
#include "engine/tween.h"
#include "tables/domino/domino_judge.h"

namespace quill::Game5 {

/// One domino on the screen, face up or down: "Shared/Domino/Piece".
class DominoPiece : public Component {
 public:
  /// Shows the face at once. A code that is no domino is logged, and leaves the back.
  void SpliceCard(int code);
  /// Turns it over after `delay`, unless it lies face up already.
  void TurnUp(int code, float delay = 0);
  /// Face down, and without marks.
  void Reset();
  /// `kNoDomino` while it lies face down.
  int Code() const { return mCode; }

  void SetGray(bool isGray);
  /// The frame of a domino that decided a pot.
  void SetKey(bool isKey) { mSelectPoker->SetActive(isKey); }

  void Bind(Binder& binder) override;

 private:
  void Draw(int code);
  void DrawHalf(Image& half, int pips) const;
  void SetTurn(float degrees);

  Ref<Image> mBody;
  Ref<Image> mPokerUp;
  Ref<Image> mPokerDown;
  Ref<Node> mSelectPoker;
  std::string mArt;  ///< the folder of its pictures

  int mCode = kNoDomino;
  Tween mTurn;
};

}  // namespace quill::Game5
