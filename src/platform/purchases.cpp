#include "platform/purchases.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

namespace quill {
namespace {

constexpr std::string_view kUnconfirmedKey = "unconfirmed";
constexpr std::string_view kSerialKey = "serial";
/// By the product's position; any further one costs as much as the last.
constexpr const char* kPrices[] = {"0.99", "2.49", "4.99", "9.99", "19.99", "49.99"};

}  // namespace

std::string Purchase::Receipt() const {
  return fmt::format(R"({{"store":"sandbox","productId":"{}","transactionID":"{}"}})", productId,
                     transactionId);
}

SandboxPurchases::SandboxPurchases(const std::filesystem::path& file, std::string nonce,
                                   PurchaseListener& listener)
    : mFile(file), mNonce(std::move(nonce)), mListener(listener) {
  std::istringstream kept(mFile.GetString(kUnconfirmedKey));
  Purchase purchase;
  while (kept >> std::quoted(purchase.productId) >> std::quoted(purchase.transactionId) >>
         std::quoted(purchase.accountId)) {
    mUnconfirmed.push_back(purchase);
  }
}

void SandboxPurchases::Initialize(const std::vector<std::string>& productIds) {
  mProducts.clear();
  for (const std::string& id : productIds) {
    mProducts.push_back({id, kPrices[std::min(mProducts.size(), std::size(kPrices) - 1)], "USD"});
  }
  mProducts.empty() ? mListener.OnInitializeFailed(InitializationFailure::NoProductsAvailable)
                    : mListener.OnInitialized();
}

const Product* SandboxPurchases::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(mProducts, id, &Product::id);
  return found == mProducts.end() ? nullptr : &*found;
}

void SandboxPurchases::InitiatePurchase(const Product& product, std::string accountId) {
  mCheckout = {product, std::move(accountId)};
  mListener.OnCheckout(product);
}

void SandboxPurchases::Pay() {
  const std::optional<Checkout> checkout = std::exchange(mCheckout, std::nullopt);
  if (!checkout) return;
  const int serial = mFile.GetInt(kSerialKey) + 1;
  mFile.SetInt(kSerialKey, serial);
  const Purchase purchase{checkout->product.id, fmt::format("sandbox-{}-{}", mNonce, serial),
                          checkout->accountId};
  mUnconfirmed.insert(mUnconfirmed.begin(), purchase);
  Save();
  mListener.ProcessPurchase(purchase);
}

void SandboxPurchases::Refuse(PurchaseFailure reason) {
  if (const auto checkout = std::exchange(mCheckout, std::nullopt))
    mListener.OnPurchaseFailed(checkout->product, reason);
}

void SandboxPurchases::NoteSent(const std::string& transactionId) {
  std::stable_partition(mUnconfirmed.begin(), mUnconfirmed.end(),
                        [&](const Purchase& kept) { return kept.transactionId != transactionId; });
  Save();
}

void SandboxPurchases::Confirm(const std::string& transactionId) {
  std::erase_if(mUnconfirmed, [&](const Purchase& kept) { return kept.transactionId == transactionId; });
  Save();
}

void SandboxPurchases::Save() {
  std::ostringstream kept;
  for (const Purchase& purchase : mUnconfirmed) {
    kept << std::quoted(purchase.productId) << std::quoted(purchase.transactionId)
         << std::quoted(purchase.accountId);
  }
  mFile.SetString(kUnconfirmedKey, kept.str());
}

}  // namespace quill
