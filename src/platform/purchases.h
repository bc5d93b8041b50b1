#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace quill {

/// A consumable that the store sells.
struct Product {
  std::string id;
  std::string price;  ///< a decimal number
  std::string currencyCode;
};

/// Something paid for, which the service keeps until it is confirmed.
struct Purchase {
  std::string productId;
  std::string transactionId;
  std::string accountId;

  /// It can be redeemed, so it must never reach a log.
  std::string Receipt() const;
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { UserCancelled, PaymentDeclined };

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailure reason) = 0;
  /// The service wants its checkout shown, which ends in `Pay` or `Refuse`.
  virtual void OnCheckout(const Product& product) = 0;
  /// The purchase stays among `Unconfirmed` until it is confirmed, also over a restart.
  virtual void ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

/// Stands in for a phone's purchase service. It moves no money, and only the practice server honours its
/// receipts.
class SandboxPurchases {
 public:
  /// Unconfirmed purchases are kept in `file`. `nonce` makes this run's transaction ids its own.
  SandboxPurchases(const std::filesystem::path& file, std::string nonce, PurchaseListener& listener);

  void Initialize(const std::vector<std::string>& productIds);
  const std::vector<Product>& Products() const { return mProducts; }
  /// Null when there is none.
  const Product* FindProduct(std::string_view id) const;

  void InitiatePurchase(const Product& product, std::string accountId);
  bool IsCheckingOut() const { return mCheckout.has_value(); }
  void Pay();
  void Refuse(PurchaseFailure reason);

  /// Least recently sent first.
  const std::vector<Purchase>& Unconfirmed() const { return mUnconfirmed; }
  void NoteSent(const std::string& transactionId);
  void Confirm(const std::string& transactionId);

 private:
  struct Checkout {
    Product product;
    std::string accountId;
  };

  void Save();

  Settings mFile;
  std::string mNonce;
  PurchaseListener& mListener;
  std::vector<Product> mProducts;
  std::vector<Purchase> mUnconfirmed;
  std::optional<Checkout> mCheckout;
};

}  // namespace quill
