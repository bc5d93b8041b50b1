/*
 * Fills the store with one item per known product and starts a purchase once the player confirms.
 * OnCreated gets the running service from StorePurchases and clones the template for its products.
 * A press on an item hands the product id to PurchaseButtonClick, which looks the product up
 * again, so the page itself holds no purchase state.
 */
#include "services/store/store_page.h"

#include "core/page.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "services/store/store_purchases.h"

namespace quill {

QUILL_SCRIPT(UIStorePageItem)
QUILL_SCRIPT(UIStorePage)

void UIStorePageItem::Bind(Binder& binder) {
  QUILL_BIND(binder, m_ChipsValueText, m_ChipsMoneyText, m_CurrencyCodeText, m_ChipsShowImage, m_BuyButton);
}

void UIStorePageItem::SetProduct(std::string_view storeName, const Product& product,
                                 std::function<void(const std::string&)> purchaseCallback,
                                 const Sprite& picture) {
  m_ChipsValueText->SetText(std::string(storeName));
  m_ChipsMoneyText->SetText(product.price);
  m_CurrencyCodeText->SetText(product.currencyCode);
  m_ChipsShowImage->SetSprite(picture);
  // The lambda owns the callback and a copy of the id, because product is a reference that may not
  // outlive this call.
  OnClick(m_BuyButton, this, [buy = std::move(purchaseCallback), id = product.id] { buy(id); });
}

void UIStorePage::Bind(Binder& binder) {
  QUILL_BIND(binder, m_CloseButton, m_ProductContent, m_ProductTemplate, m_ChipsImageSprites);
}

void UIStorePage::OnCreated() {
  OnClick(
      m_CloseButton, this, [this] { ClosePageOf(*this); }, SoundConfig::CLOSE);
  // Without a running service the page opens with no items.
  if (const SandboxPurchases* service = StorePurchases::GetInstance().Controller())
    AddProductItems(service->Products());
}

void UIStorePage::OnFocusChanged(bool focused) {
  // The time spent on a payment screen is not the server's silence.
  if (focused) NetworkManager::SetGetHeartBeatTimeNow();
}

void UIStorePage::AddProductItems(const std::vector<Product>& products) {
  if (products.empty()) LogError("Have no products form server.");
  for (const Product& product : products) {
    const std::optional<std::size_t> position = StorePurchases::GetInstance().PositionOf(product.id);
    // The position also selects the name and the picture, so a product without one cannot be
    // shown.
    if (!position) continue;
    // Products beyond the last picture share it: with 4 pictures, position 5 uses picture 3.
    const Sprite& picture = m_ChipsImageSprites.at(std::min(*position, m_ChipsImageSprites.size() - 1));
    Clone(m_ProductTemplate, m_ProductContent)
        ->GetComponent<UIStorePageItem>()
        ->SetProduct(StorePurchases::m_ProductNamesForShow[*position], product, PurchaseButtonClick, picture);
  }
}

void UIStorePage::PurchaseButtonClick(const std::string& productID) {
  StorePurchases& purchases = StorePurchases::GetInstance();
  SandboxPurchases* service = purchases.Controller();
  // Only one checkout runs at a time; a press in the meantime is logged and dropped.
  if (service && service->IsCheckingOut()) return LogInfo("Please wait, purchase in progress");
  const Product* product = service ? service->FindProduct(productID) : nullptr;
  if (!product) {
    service ? LogError("No product has id {}", productID) : LogError("Purchasing is not initialized");
    return ShowTips("Store error");
  }
  // The position exists here, because AddProductItems makes items only for products that have one.
  const std::string_view amount =
      StorePurchases::m_ProductNamesForShow[purchases.PositionOf(productID).value()];
  // The callback takes a copy of the product, since the box is answered later and the pointer came
  // from the service.
  ShowClosingBox(enMessageBoxType_OK_CACNEL, "BUY", fmt::format("Do you want to buy {} chips ?", amount),
                 [service, chosen = *product] {
                   service->InitiatePurchase(chosen, LoginManager::GetInstance().MyId());
                 });
}

}  // namespace quill
