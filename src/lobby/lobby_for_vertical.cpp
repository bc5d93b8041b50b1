/*
 * Wires and shows the portrait lobby's controls in pairs, one for each orientation. OnCreated
 * gives both buttons of a pair the same action through Wire, and Furnish gives both the same
 * visibility through Show, so the two layouts cannot drift apart.
 */
#include "core/page.h"
#include "lobby/lobby_page.h"
#include "lobby/machines/machine_list_page.h"
#include "lobby/service_pages.h"

namespace quill {

/// The lobby of the portrait edition. It has every control twice, once for each way of holding the phone,
/// and offers the seven-card machines alone.
class UILobbyForVertical final : public LobbyPage {
 public:
  void Bind(Binder& binder) override {
    QUILL_BIND(binder, m_MailButtonH, m_MailButtonV, m_SettingButtonH, m_SettingButtonV, m_TransactionButtonH,
               m_TransactionButtonV, m_CashierButtonH, m_CashierButtonV, m_PlayButtonH, m_PlayButtonV,
               m_TileButtonH, m_TileButtonV, m_CachierFatherH, m_CachierFatherV);
  }

 private:
  void OnCreated() override {
    Wire(m_MailButtonH, m_MailButtonV, service_pages::OpenMail);
    Wire(m_SettingButtonH, m_SettingButtonV, service_pages::OpenSettings);
    Wire(m_TransactionButtonH, m_TransactionButtonV, service_pages::OpenRecords);
    Wire(m_CashierButtonH, m_CashierButtonV, service_pages::OpenCashier);
    // The play button and the tile are two ways to the same list.
    Wire(m_PlayButtonH, m_PlayButtonV, OpenMachineList);
    Wire(m_TileButtonH, m_TileButtonV, OpenMachineList);
  }

  void Furnish() override {
    // Each orientation has its own parent node for the cashier offer, so it is made twice.
    service_pages::OfferCashier(m_CachierFatherH);
    service_pages::OfferCashier(m_CachierFatherV);
    Show(m_MailButtonH, m_MailButtonV, HasMail());
    Show(m_TransactionButtonH, m_TransactionButtonV, !Editions::IsShowStore());
  }

  // `open` is a plain function pointer, so it takes free functions without arguments; a lambda
  // that captures something would not fit.
  void Wire(const Ref<Button>& landscape, const Ref<Button>& portrait, void (*open)()) {
    OnClick(landscape, this, open);
    OnClick(portrait, this, open);
  }

  // Taking NodeArg lets the callers pass their buttons directly.
  static void Show(const NodeArg& landscape, const NodeArg& portrait, bool shown) {
    landscape->SetActive(shown);
    portrait->SetActive(shown);
  }

  // H is the landscape copy and V the portrait one, the order in which Wire and Show take them. A
  // new control needs both fields, both names in Bind and a call to Wire.
  Ref<Button> m_MailButtonH, m_MailButtonV;
  Ref<Button> m_SettingButtonH, m_SettingButtonV;
  Ref<Button> m_TransactionButtonH, m_TransactionButtonV;
  Ref<Button> m_CashierButtonH, m_CashierButtonV;
  Ref<Button> m_PlayButtonH, m_PlayButtonV;
  Ref<Button> m_TileButtonH, m_TileButtonV;
  Ref<Node> m_CachierFatherH, m_CachierFatherV;
};

QUILL_SCRIPT(UILobbyForVertical)

}  // namespace quill
