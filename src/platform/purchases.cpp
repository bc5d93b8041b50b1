/*
 * Plays a store in which a checkout is opened, then paid or refused, and the outcome goes to a
 * listener. A paid purchase is written to a file before it is delivered, and leaves it once the
 * listener answers anything but Pending; initializing delivers again what is left. Purchases that
 * the file did not take wait in memory and are retried at the next initialization, payment or
 * destruction. Changes to the file read, alter and save it under one lock, so that clients sharing
 * it keep each other's entries.
 */
#include "platform/purchases.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

#include "platform/log.h"
#include "platform/private_files.h"

namespace quill {
namespace {

constexpr std::string_view kUnconfirmedKey = "unconfirmed";
/// By the product's position; any further one costs as much as the last.
constexpr const char* kPrices[] = {"0.99", "2.49", "4.99", "9.99", "19.99", "49.99"};

// Reads three quoted strings per purchase and stops at the first incomplete group, keeping those
// before it.
std::vector<Purchase> Parse(const Settings& file) {
  std::istringstream kept(file.GetString(kUnconfirmedKey));
  std::vector<Purchase> purchases;
  Purchase purchase;
  while (kept >> std::quoted(purchase.productId) >> std::quoted(purchase.transactionId) >>
         std::quoted(purchase.accountId)) {
    purchases.push_back(purchase);
  }
  return purchases;
}

// Needs no separators, since the quotation marks delimit: one purchase may read
// "gems""sandbox-n-1""7".
std::string Written(const std::vector<Purchase>& purchases) {
  std::ostringstream kept;
  for (const Purchase& purchase : purchases) {
    kept << std::quoted(purchase.productId) << std::quoted(purchase.transactionId)
         << std::quoted(purchase.accountId);
  }
  return kept.str();
}

}  // namespace

std::string Purchase::Receipt() const {
  return fmt::format(R"({{"store":"sandbox","productId":"{}","transactionID":"{}"}})", productId,
                     transactionId);
}

PurchaseFile::PurchaseFile(std::filesystem::path file)
    : mFile(std::move(file)), mLock(mFile.string() + ".lock") {}

std::vector<Purchase> PurchaseFile::Read() const {
  const FileLock lock(mLock);
  return Parse(Settings(mFile, Settings::IfUnreadable::Keep));
}

// `change` runs with the lock held and must not call this class for the same file: a second flock
// through another descriptor waits even within one process.
std::error_code PurchaseFile::Change(const std::function<void(std::vector<Purchase>&)>& change) {
  // Unlocked, or over a file whose purchases are not known, a change could undo what another wrote.
  const FileLock lock(mLock);
  if (lock.Error()) return lock.Error();
  Settings file(mFile, Settings::IfUnreadable::Keep);
  if (file.ReadError()) return file.ReadError();
  std::vector<Purchase> purchases = Parse(file);
  change(purchases);
  file.SetString(kUnconfirmedKey, Written(purchases));
  return file.SaveError();
}

// Newest first. A transaction that is already kept counts as success, so a caller may repeat an
// Add.
std::error_code PurchaseFile::Add(const Purchase& purchase) {
  return Change([&](std::vector<Purchase>& kept) {
    if (std::ranges::find(kept, purchase.transactionId, &Purchase::transactionId) == kept.end())
      kept.insert(kept.begin(), purchase);
  });
}

// The others keep their order: moving b in a, b, c gives a, c, b. An unknown id changes nothing.
std::error_code PurchaseFile::MoveToEnd(const std::string& transactionId) {
  return Change([&](std::vector<Purchase>& kept) {
    std::stable_partition(kept.begin(), kept.end(),
                          [&](const Purchase& one) { return one.transactionId != transactionId; });
  });
}

std::error_code PurchaseFile::Remove(const std::vector<std::string>& transactionIds) {
  return Change([&](std::vector<Purchase>& kept) {
    std::erase_if(kept,
                  [&](const Purchase& one) { return std::ranges::count(transactionIds, one.transactionId); });
  });
}

SandboxPurchases::SandboxPurchases(const std::filesystem::path& file, std::string nonce,
                                   PurchaseListener& listener)
    : mFile(file), mNonce(std::move(nonce)), mListener(listener) {}

SandboxPurchases::~SandboxPurchases() { Record(); }

void SandboxPurchases::Initialize(const std::vector<std::string>& productIds) {
  mProducts.clear();
  for (const std::string& id : productIds) {
    // The size before the insertion is the position: the first product costs 0.99, and the eighth
    // has min(7, 5) = 5, so 49.99.
    mProducts.push_back({id, kPrices[std::min(mProducts.size(), std::size(kPrices) - 1)], "USD"});
  }
  if (mProducts.empty()) return mListener.OnInitializeFailed(InitializationFailure::NoProductsAvailable);
  mListener.OnInitialized();
  // Written first, so that the file holds all it will take; the loop below adds only what is still
  // in memory alone.
  Record();
  std::vector<Purchase> pending = mFile.Read();
  for (const Purchase& unrecorded : mUnrecorded) {
    if (std::ranges::find(pending, unrecorded.transactionId, &Purchase::transactionId) == pending.end())
      pending.push_back(unrecorded);
  }
  // Walks a separate list, because Deliver erases from mUnrecorded.
  for (const Purchase& purchase : pending) Deliver(purchase);
}

// The pointer leads into mProducts and dangles after the next Initialize.
const Product* SandboxPurchases::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(mProducts, id, &Product::id);
  return found == mProducts.end() ? nullptr : &*found;
}

void SandboxPurchases::InitiatePurchase(const Product& product, std::string accountId) {
  // Set before the callback, so the listener may pay or refuse from within it. A checkout still
  // open is replaced without a callback.
  mCheckout = {product, std::move(accountId)};
  mListener.OnCheckout(product);
}

void SandboxPurchases::Pay() {
  // Taken out first, so that a second Pay or Refuse finds nothing to settle.
  const std::optional<Checkout> checkout = std::exchange(mCheckout, std::nullopt);
  if (!checkout) return;
  // Add takes equal ids for the same purchase, so clients sharing a file need different nonces.
  const Purchase purchase{checkout->product.id, fmt::format("sandbox-{}-{}", mNonce, ++mSerial),
                          checkout->accountId};
  // A real service keeps its records elsewhere. The sandbox's may fail, and then it holds the purchase in
  // memory until it can write it.
  Record();
  if (const std::error_code error = mFile.Add(purchase)) {
    LogError("The sandbox could not keep a purchase: {}", error.message());
    mUnrecorded.push_back(purchase);
  }
  Deliver(purchase);
}

void SandboxPurchases::Refuse(PurchaseFailure reason) {
  if (const auto checkout = std::exchange(mCheckout, std::nullopt))
    mListener.OnPurchaseFailed(checkout->product, reason);
}

void SandboxPurchases::Record() {
  // An error code is true on failure, so this drops just the purchases that were written.
  std::erase_if(mUnrecorded, [this](const Purchase& purchase) { return !mFile.Add(purchase); });
}

// Forgets a purchase only after the listener has processed it. If the program ends in between, the
// purchase is delivered again, so the listener must expect repeats.
void SandboxPurchases::Deliver(const Purchase& purchase) {
  if (mListener.ProcessPurchase(purchase) == PurchaseProcessing::Pending) return;
  std::erase_if(mUnrecorded,
                [&](const Purchase& one) { return one.transactionId == purchase.transactionId; });
  if (const std::error_code error = mFile.Remove({purchase.transactionId})) {
    LogError("The sandbox could not forget a purchase: {}", error.message());
  }
}

}  // namespace quill
