#pragma once

#include <functional>
#include <optional>

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "platform/purchases.h"

namespace quill {

/// The sandbox's stand-in for a phone's payment screen: the player decides how the payment goes.
class SandboxCheckoutPage : public Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/Special/SandboxCheckoutPage";
  using Outcome = std::function<void(std::optional<PurchaseFailure> failure)>;

  /// `outcome` is told exactly once; losing the page counts as cancelling.
  void Open(const Product& product, Outcome outcome);

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnDestroyed() override { Tell(PurchaseFailure::UserCancelled); }
  void Tell(std::optional<PurchaseFailure> failure);

  Ref<Button> mCloseButton;
  Ref<Button> mPayButton;
  Ref<Button> mDeclineButton;
  Ref<Text> mPriceText;
  Outcome mOutcome;
};

}  // namespace quill
