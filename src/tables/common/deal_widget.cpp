/*
 * Records where each card rests when the widget is bound, and animates cards between those places
 * and the dealer. Play only sets a due time; OnUpdate launches the card once game time has passed
 * it, and the flight ends in OnLanded. The calls that act on the whole hand go through InitDate
 * first, so that no waiting throw starts afterwards.
 */
#include "tables/common/deal_widget.h"

#include "engine/ui.h"

namespace quill {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kGrowTime = 0.4f;
constexpr float kFoldTime = 1;
constexpr float kScaleAtDealer = 0.5f;
/// A thrown card turns by this many degrees on its way.
constexpr float kTwist = 120;

}  // namespace

QUILL_SCRIPT(DealWidget)

void DealWidget::Bind(Binder& binder) { QUILL_BIND(binder, mPokerImage, mTargetPokerImage, mShrinksAtFold); }

void DealWidget::OnBound() {
  for (const Ref<Image>& image : mPokerImage) {
    const Ref<Node>& node = image->GetNode();
    mCards.push_back({node, node->LocalPosition(), node->Scale(), node->Angle()});
  }
}

void DealWidget::Play(int iIndex, float fDelay) {
  Card& card = mCards.at(iIndex);
  card.flight.Kill();
  // Three steps make the card due in 0.75 s; a negative delay counts as none.
  card.due = Time::Now() + std::max(fDelay, 0.f) * kStepTime;
  card.node->SetActive(false);
}

void DealWidget::ShowImmediately(int count) {
  InitDate();
  for (int i = 0; i < count && i < std::ssize(mCards); ++i) {
    PutBack(mCards[i]);
    mCards[i].node->SetActive(true);
  }
}

void DealWidget::PlayFold() {
  InitDate();
  for (Card& card : mCards) {
    card.flight = Animate().Timeline();
    card.flight.Append(Animate().Move(card.node, mTargetPokerImage->WorldPosition(), kFoldTime));
    // This ease starts slowly: halfway through, the card has lost only a sixteenth of its opacity.
    card.flight.Join(Animate().FadeNode(card.node, 0, kFoldTime).SetEase(Ease::InQuart));
    if (mShrinksAtFold) card.flight.Join(Animate().Scale(card.node, card.scale * kScaleAtDealer, kGrowTime));
    // The reference stays valid because mCards grows only in OnBound.
    card.flight.OnComplete([&card] {
      card.node->SetActive(false);
      // The card is hidden at the dealer, faded out, so its place and opacity are restored for the
      // next showing.
      PutBack(card);
    });
  }
}

void DealWidget::InitDate() {
  for (Card& card : mCards) {
    card.due = -1;
    card.flight.Kill();
    card.node->SetOpacity(1);
  }
}

void DealWidget::Clear() {
  InitDate();
  for (const Card& card : mCards) {
    card.node->SetActive(false);
    PutBack(card);
  }
}

void DealWidget::OnUpdate() {
  for (int i = 0; i < std::ssize(mCards); ++i) {
    if (mCards[i].due >= 0 && Time::Now() > mCards[i].due) Launch(i);
  }
}

void DealWidget::Launch(int index) {
  Card& card = mCards[index];
  // Cleared first, or the next frame would launch the card again.
  card.due = -1;
  card.node->SetWorldPosition(mTargetPokerImage->WorldPosition());
  card.node->SetScale(card.scale * kScaleAtDealer);
  // Starts kTwist ahead; the spin below takes that off, so the card lands at its own angle.
  card.node->SetAngle(card.angle + kTwist);
  card.node->SetOpacity(1);
  card.node->SetActive(true);
  card.flight = Animate()
                    .Timeline()
                    .Append(Animate().LocalMove(card.node, card.place, kFlightTime))
                    .Join(Animate().Scale(card.node, card.scale, kGrowTime))
                    .Join(Animate().Spin(card.node, -kTwist, kFlightTime))
                    .OnComplete([this, index] { OnLanded(index); });
}

// Leaves the due time and the visibility alone; those are the caller's to set.
void DealWidget::PutBack(const Card& card) {
  card.node->SetLocalPosition(card.place);
  card.node->SetScale(card.scale);
  card.node->SetAngle(card.angle);
  card.node->SetOpacity(1);
}

}  // namespace quill
