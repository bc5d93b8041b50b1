/*
 * Shows the price of a product and reports how its payment ended. Open stores the callback; each
 * button closes the page and passes its own result to Tell, which OnDestroyed calls as well.
 */
#include "services/store/checkout_page.h"

#include "core/page.h"

namespace quill {

QUILL_SCRIPT(SandboxCheckoutPage)

void SandboxCheckoutPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mCloseButton, mPayButton, mDeclineButton, mPriceText);
}

void SandboxCheckoutPage::OnCreated() {
  const auto endsIn = [this](std::optional<PurchaseFailure> failure) {
    return [this, failure] {
      ClosePageOf(*this);
      Tell(failure);
    };
  };
  OnClick(mPayButton, this, endsIn(std::nullopt));
  OnClick(mDeclineButton, this, endsIn(PurchaseFailure::PaymentDeclined));
  OnClick(mCloseButton, this, endsIn(PurchaseFailure::UserCancelled), SoundConfig::CLOSE);
}

void SandboxCheckoutPage::Open(const Product& product, Outcome outcome) {
  mPriceText->SetText(product.price + " " + product.currencyCode);
  mOutcome = std::move(outcome);
}

void SandboxCheckoutPage::Tell(std::optional<PurchaseFailure> failure) {
  // Emptying mOutcome before the call makes a second Tell, such as the one from OnDestroyed, do
  // nothing.
  if (const Outcome outcome = std::exchange(mOutcome, nullptr)) outcome(failure);
}

}  // namespace quill
