/*
 * Starts the purchase service and carries a purchase from checkout to the server's credit.
 * ProcessPurchase writes it to the purchases file before Send claims it; OnCredited removes it
 * once the outstanding claims are answered, and SendNextKept takes up the next one left in the
 * file. mDelivery tracks the claims of the current connection and is reset with it, so an
 * unanswered claim can be sent again after the next sign-in. mRecords and m_Controller are empty
 * until Controller has run.
 */
#include "services/store/store_purchases.h"

#include "core/page.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "net/network_manager.h"
#include "services/store/checkout_page.h"

namespace quill {
namespace {

// The order is shared with m_ProductNamesForShow: the product at index 0 is shown as "1,000,000",
// so both lists must change together.
constexpr std::string_view kProductTemplates[] = {"PF.new.10000gold",  "PF.new.25000gold",
                                                  "PF.new.50000gold",  "PF.new.100000gold",
                                                  "PF.new.200000gold", "PF.new.500000gold"};
/// For an edition without a prefix of its own.
constexpr std::string_view kDefaultPrefix = Editions::NORMAL_APP_ID[0];

}  // namespace

void StorePurchases::OnCreated() {
  // Opening or closing a connection clears the signed-in flag, the sent ids and the count, so
  // nothing is claimed until OnSignedIn runs again.
  const auto forgetConnection = [this] { mDelivery = {}; };
  NetworkManager::ConnectEvent().Add(this, forgetConnection);
  NetworkManager::CloseEvent().Add(this, forgetConnection);
  LobbyManager::GetInstance().onStoreCredit.Add(this, &StorePurchases::OnCredited);
}

// Once ready, it returns the existing service. Before that, each call builds the ids, the records
// and the service anew, so a call after a failed start is another attempt.
SandboxPurchases* StorePurchases::Controller() {
  if (mIsReady) {
    LogInfo("initialized ok");
    return &*m_Controller;
  }
  const std::string prefix = Editions::GetProductIdsPrefixByPackageId();
  // Without this, another attempt would append the same ids again.
  m_NameChangeProductIds.clear();
  for (const std::string_view name : kProductTemplates) {
    // With the prefix "abc" the first template becomes "abc.new.10000gold".
    m_NameChangeProductIds.push_back(Replace(name, "PF", prefix.empty() ? kDefaultPrefix : prefix));
  }
  const std::string nonce =
      fmt::format("{}-{}", Time::Unix(), Random::Range(0, std::numeric_limits<int>::max()));
  // The records must exist before Initialize, because ProcessPurchase writes to them as soon as
  // the service hands over a purchase.
  mRecords.emplace(GetPlatform().dataDir / "purchases");
  m_Controller.emplace(GetPlatform().dataDir / "sandbox-purchases", nonce,
                       static_cast<PurchaseListener&>(*this));
  LogInfo("start initiialize now");
  m_Controller->Initialize(m_NameChangeProductIds);
  // OnInitialized sets mIsReady, so the result is null unless that was called during Initialize.
  return mIsReady ? &*m_Controller : nullptr;
}

std::optional<std::size_t> StorePurchases::PositionOf(std::string_view productId) const {
  const auto found = std::ranges::find(m_NameChangeProductIds, productId);
  if (found == m_NameChangeProductIds.end()) return {};
  return found - m_NameChangeProductIds.begin();
}

void StorePurchases::OnSignedIn() {
  // Set first, because SendNextKept and ProcessPurchase send nothing without it.
  mDelivery.isSignedIn = true;
  if (mIsReady || (Editions::IsShowStore() && Controller())) SendNextKept();
}

void StorePurchases::Send(Purchase purchase) {
  // The set keeps SendNextKept from claiming a purchase twice on this connection; the list
  // collects the ids to remove when the answers are in.
  mDelivery.sent.insert(purchase.transactionId);
  mDelivery.awaiting.push_back(purchase.transactionId);
  ++mDelivery.unanswered;
  // SendNextKept reads from the front, so at the end of the file an unanswered claim does not hold
  // up the others on the next connection. A failure is only logged, and the claim still goes out.
  if (const std::error_code error = mRecords->MoveToEnd(purchase.transactionId))
    LogError("The purchases could not be reordered: {}", error.message());
  NetworkManager::SendRecord(ClientProto::CS_SUBS_ADD_CHIPS{.productId = purchase.productId,
                                                            .receipt = purchase.Receipt(),
                                                            .transactionID = purchase.transactionId});
}

void StorePurchases::SendNextKept() {
  // Kept purchases go one at a time, each after the earlier claims have been answered.
  if (!mDelivery.isSignedIn || mDelivery.unanswered > 0) return;
  for (const Purchase& kept : mRecords->Read()) {
    // Records of other accounts are passed over and stay in the file.
    const bool isMine = kept.accountId == LoginManager::GetInstance().MyId();
    if (isMine && !mDelivery.sent.contains(kept.transactionId)) return Send(kept);
  }
}

void StorePurchases::OnCredited() {
  // An answer names no purchase, so only the last one tells that each has been credited.
  if (mDelivery.unanswered == 0 || --mDelivery.unanswered > 0) return;
  // Kept, one that is credited is claimed once more and the server answers again without paying twice.
  if (const std::error_code error = mRecords->Remove(std::exchange(mDelivery.awaiting, {})))
    LogError("Credited purchases could not be forgotten: {}", error.message());
  SendNextKept();
}

void StorePurchases::OnInitialized() {
  mIsReady = true;
  LogInfo("initialized success");
  LogInfo("Available items:");
  for (const Product& product : m_Controller->Products()) {
    LogInfo("{}-{}-{}", product.id, product.currencyCode, product.price);
  }
  for (const Product& product : m_Controller->Products()) {
    LogInfo("id: {0}\nstore-specific id: {0}\ntype: Consumable\nenabled: enabled\n", product.id);
  }
}

void StorePurchases::OnInitializeFailed(InitializationFailure reason) {
  constexpr std::string_view kHints[] = {"Billing disabled!", "No products available for purchase!",
                                         "Is your App correctly uploaded on the relevant publisher console?"};
  LogInfo("Billing failed to initialize!");
  // The reason is used as an index, so the hints must keep the order of InitializationFailure.
  LogError("{}", kHints[static_cast<int>(reason)]);
}

void StorePurchases::OnCheckout(const Product& product) {
  const Ref<SandboxCheckoutPage> page = UGUITools::Push<SandboxCheckoutPage>(SandboxCheckoutPage::kPath);
  page->Open(product, [this](std::optional<PurchaseFailure> failure) {
    // An empty failure means that the player chose to pay.
    failure ? m_Controller->Refuse(*failure) : m_Controller->Pay();
  });
}

PurchaseProcessing StorePurchases::ProcessPurchase(const Purchase& purchase) {
  LogInfo("Purchase OK: {}", purchase.productId);
  LogInfo("Receipt: ***");
  // The record is added before Send, which moves it within the file, and before Complete is
  // returned.
  if (const std::error_code error = mRecords->Add(purchase)) {
    // The service hands it over again at the next start, when the disk may have room.
    LogError("A purchase could not be recorded: {}", error.message());
    LocManager& texts = LocManager::GetInstance();
    ShowClosingBox(enMessageBoxType_OK, texts.GetText("KEY_STORE_NOT_RECORDED_TITLE"),
                   texts.GetText("KEY_STORE_NOT_RECORDED"));
    return PurchaseProcessing::Pending;
  }
  // Otherwise it goes with the kept ones, once its buyer is signed in again.
  if (mDelivery.isSignedIn && purchase.accountId == LoginManager::GetInstance().MyId()) Send(purchase);
  return PurchaseProcessing::Complete;
}

void StorePurchases::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
  LogInfo("purcase faild{}", product.id);
  LogInfo("Store specific error code: {}",
          reason == PurchaseFailure::UserCancelled ? "UserCancelled" : "PaymentDeclined");
  // A checkout that went with its scene leaves no store for the box to speak of.
  if (Engine::Get().Find(UGUITools::S_BANKPAGE())) {
    ShowClosingBox(enMessageBoxType_OK, "Purchase Failed", "Purchase failed");
  }
}

}  // namespace quill
