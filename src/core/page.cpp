/*
 * Opens the shared toast and message boxes, and wires the ways in which a page closes. A box is
 * pushed first and filled afterwards.
 */
#include "core/page.h"

#include "core/pages/tips_page.h"

namespace quill {

void ShowTips(const std::string& content, float closeDelay) { UITipsPage::Show(content, closeDelay); }

void ShowMessageBox(enMessageBoxType type, std::string title, std::string content,
                    HandleMessageBoxDelegate callback) {
  // When the push yields no page, nothing is shown and `callback` is never called.
  if (const auto page = UGUITools::Push<UIMessageBoxPage>(UGUITools::S_MESSAGEBOX())) {
    page->OpenMessageBox(type, std::move(title), std::move(content), std::move(callback));
  }
}

void ShowClosingBox(enMessageBoxType type, std::string title, std::string content,
                    std::function<void()> onOk) {
  const auto page = UGUITools::Push<UIMessageBoxPage>(UGUITools::S_MESSAGEBOX());
  if (!page) return;
  // The box closes itself, not the oldest box of its path: another may lie beneath it.
  page->OpenMessageBox(type, std::move(title), std::move(content),
                       [box = page->GetNode(), onOk = std::move(onOk)](enBoxType pressed) {
                         // The pop comes before `onOk`, so whatever `onOk` opens comes after it.
                         // Cancel stops here.
                         if (box) UGUITools::PopPage(box);
                         if (pressed == enBoxType::OK && onOk) onOk();
                       });
}

void PopOnClick(const Ref<Button>& button, std::string_view path, std::string_view sound) {
  // The path is copied because the handler outlives this call, and the view may not.
  const auto pop = [inside = button->GetNode(), page = std::string(path)] {
    if (!UGUITools::PopPageOf(inside)) UGUITools::Pop(page);
  };
  OnClick(button, button.Get(), pop, sound);
}

void ClosePageOf(const Component& script) { UGUITools::PopPageOf(script.GetNode()); }

}  // namespace quill
