#include "services/cashier/cashier.h"

#include "core/editions.h"
#include "core/ugui_tools.h"
#include "services/cashier/bank_page.h"

namespace quill {

void OpenCashier(bool isFromGameIn, bool isLobby, const std::string& tbcode) {
  const std::string_view path =
      Editions::IsLiveOnDevice() ? UGUITools::S_BANKPAGE_ORVANE() : UGUITools::S_BANKPAGE();
  // The store has no cashier on it, and opens by itself.
  if (const Ref<UIBankPage> page = UGUITools::Push<UIBankPage>(path))
    page->OpenBankPage(isFromGameIn, isLobby, tbcode);
}

}  // namespace quill
