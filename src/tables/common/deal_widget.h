#pragma once

#include <limits>
#include <vector>

#include "engine/graphic.h"
#include "engine/tween.h"

namespace quill {

/// Flies a seat's cards or dominoes from the dealer to their places, and back at a fold.
class DealWidget : public Component {
 public:
  /// From one card of a deal to the next.
  static constexpr int kStepMilliseconds = 250;
  static constexpr float kStepTime = kStepMilliseconds / 1000.f;
  /// From the last throw of a deal until the player may look.
  static constexpr float kPauseAfterDeal = 0.5f;
  /// The milliseconds left of a deal that has only begun.
  static constexpr int kWholeDeal = std::numeric_limits<int>::max();

  /// Hides card `iIndex`, which leaves the dealer after `fDelay` steps.
  void Play(int iIndex, float fDelay);
  /// Cancels every flight, and shows the first `count` cards at their places.
  void ShowImmediately(int count);
  void ShowImmediately() { ShowImmediately(static_cast<int>(mCards.size())); }
  void PlayFold();
  /// Cancels every flight; the cards stay shown or hidden where they are.
  void InitDate();
  /// Cancels every flight, and hides the cards at their places.
  void Clear();

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;
  /// A dealt card has come to rest.
  virtual void OnLanded(int /*index*/) {}

  std::vector<Ref<Image>> mPokerImage;

 private:
  struct Card {
    Ref<Node> node;
    Vec2 place;
    Vec2 scale;
    float angle = 0;
    double due = -1;  ///< game time; negative when no flight waits
    Tween flight = {};
  };

  void OnUpdate() override;
  void Launch(int index);
  static void PutBack(const Card& card);

  /// Where the dealer's hands are.
  Ref<Node> mTargetPokerImage;
  bool mShrinksAtFold = false;
  std::vector<Card> mCards;
};

}  // namespace quill
