#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/purchases.h"

namespace quill {

/// Listens to the purchase service for as long as the application runs, and sees to it that every purchase
/// is credited. The service lets go of a purchase once it is recorded in the purchases file, which clients of
/// one computer share; the record goes when the server has answered for it.
class StorePurchases : public QuillMonoSingleton<StorePurchases>, private PurchaseListener {
 public:
  /// The chips of the product at each position.
  static constexpr std::string_view m_ProductNamesForShow[] = {"1,000,000",  "2,750,000",  "6,500,000",
                                                               "14,000,000", "30,000,000", "80,000,000"};

  /// The service, started if need be; null when it could not start.
  SandboxPurchases* Controller();
  /// None for a product that is not ours.
  std::optional<std::size_t> PositionOf(std::string_view productId) const;
  /// The server has taken the account on this connection.
  void OnSignedIn();

 private:
  /// What holds for one connection only.
  struct Delivery {
    bool isSignedIn = false;
    std::set<std::string> sent;         ///< transaction ids
    std::vector<std::string> awaiting;  ///< those of them not yet confirmed
    int unanswered = 0;
  };

  void OnCreated() override;
  void Send(Purchase purchase);
  void SendNextKept();
  void OnCredited();

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailure reason) override;
  void OnCheckout(const Product& product) override;
  PurchaseProcessing ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override;

  std::vector<std::string> m_NameChangeProductIds;
  std::optional<PurchaseFile> mRecords;
  std::optional<SandboxPurchases> m_Controller;
  bool mIsReady = false;
  Delivery mDelivery;
};

}  // namespace quill
