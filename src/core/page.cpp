#include "core/page.h"

#include "core/pages/tips_page.h"

namespace quill {

void ShowTips(const std::string& content, float closeDelay) { UITipsPage::Show(content, closeDelay); }

void ShowMessageBox(enMessageBoxType type, std::string title, std::string content,
                    HandleMessageBoxDelegate callback) {
  if (const auto page = UGUITools::Push<UIMessageBoxPage>(UGUITools::S_MESSAGEBOX())) {
    page->OpenMessageBox(type, std::move(title), std::move(content), std::move(callback));
  }
}

void ShowClosingBox(enMessageBoxType type, std::string title, std::string content,
                    std::function<void()> onOk) {
  ShowMessageBox(type, std::move(title), std::move(content), [onOk = std::move(onOk)](enBoxType pressed) {
    UGUITools::Pop(UGUITools::S_MESSAGEBOX());
    if (pressed == enBoxType::OK && onOk) onOk();
  });
}

void PopOnClick(const Ref<Button>& button, std::string_view path, std::string_view sound) {
  const auto pop = [page = std::string(path)] { UGUITools::Pop(page); };
  OnClick(button, button.Get(), pop, sound);
}

}  // namespace quill
