#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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
/// What the buyer's side answers for a purchase that it has been handed.
enum class PurchaseProcessing { Complete, Pending };

/// Purchases kept in a file that several clients of one computer share. Each change is made under a lock, to
/// what the file holds at that moment, and replaces it whole, so that no client undoes what another wrote.
class PurchaseFile {
 public:
  explicit PurchaseFile(std::filesystem::path file);

  /// Least recently sent first. Empty when the file is missing or unreadable.
  std::vector<Purchase> Read() const;
  /// Applies `change` to what the file holds. An error leaves the file as it was, and says why; so do a lock
  /// that cannot be taken and a file that is there but cannot be read, which is never written over.
  [[nodiscard]] std::error_code Change(const std::function<void(std::vector<Purchase>&)>& change);
  /// Adds one that the file does not hold yet, as the least recently sent.
  [[nodiscard]] std::error_code Add(const Purchase& purchase);
  /// Makes it the most recently sent.
  [[nodiscard]] std::error_code MoveToEnd(const std::string& transactionId);
  [[nodiscard]] std::error_code Remove(const std::vector<std::string>& transactionIds);

 private:
  std::filesystem::path mFile;
  std::filesystem::path mLock;
};

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailure reason) = 0;
  /// The service wants its checkout shown, which ends in `Pay` or `Refuse`.
  virtual void OnCheckout(const Product& product) = 0;
  /// A pending purchase is handed over again at the next `Initialize`, also after a restart.
  virtual PurchaseProcessing ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

/// Stands in for a phone's purchase service. It moves no money, and only the practice server honours its
/// receipts. Like the real thing, it keeps what it has been paid for until the buyer's side takes it.
class SandboxPurchases {
 public:
  /// The service's own records are kept in `file`. `nonce` makes this run's transaction ids its own.
  SandboxPurchases(const std::filesystem::path& file, std::string nonce, PurchaseListener& listener);
  /// Makes a last try to record what it could not.
  ~SandboxPurchases();
  SandboxPurchases(const SandboxPurchases&) = delete;
  SandboxPurchases& operator=(const SandboxPurchases&) = delete;

  /// Hands over again what is pending.
  void Initialize(const std::vector<std::string>& productIds);
  const std::vector<Product>& Products() const { return mProducts; }
  /// Null when there is none.
  const Product* FindProduct(std::string_view id) const;

  void InitiatePurchase(const Product& product, std::string accountId);
  bool IsCheckingOut() const { return mCheckout.has_value(); }
  void Pay();
  void Refuse(PurchaseFailure reason);

 private:
  struct Checkout {
    Product product;
    std::string accountId;
  };

  /// Writes to the file what it holds only in memory, as far as it can.
  void Record();
  /// Forgets the purchase once it is complete.
  void Deliver(const Purchase& purchase);

  PurchaseFile mFile;
  std::string mNonce;
  int mSerial = 0;
  PurchaseListener& mListener;
  std::vector<Product> mProducts;
  std::optional<Checkout> mCheckout;
  /// Paid for, and not yet in the file.
  std::vector<Purchase> mUnrecorded;
};

}  // namespace quill
