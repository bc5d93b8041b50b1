#pragma once

#include <functional>
#include <vector>

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "platform/purchases.h"

namespace quill {

/// One product of the store.
class UIStorePageItem : public Component {
 public:
  void SetProduct(std::string_view storeName, const Product& product,
                  std::function<void(const std::string& productId)> purchaseCallback, const Sprite& picture);

  void Bind(Binder& binder) override;

 private:
  Ref<Text> m_ChipsValueText;
  Ref<Text> m_ChipsMoneyText;
  Ref<Text> m_CurrencyCodeText;
  Ref<Image> m_ChipsShowImage;
  Ref<Button> m_BuyButton;
};

/// Offers the chip products. What happens after the player's yes is up to `StorePurchases`.
class UIStorePage : public Component {
 public:
  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void OnFocusChanged(bool focused) override;
  void AddProductItems(const std::vector<Product>& products);
  static void PurchaseButtonClick(const std::string& productID);

  Ref<Button> m_CloseButton;
  Ref<Node> m_ProductContent;
  Ref<Node> m_ProductTemplate;
  std::vector<Sprite> m_ChipsImageSprites;
};

}  // namespace quill
