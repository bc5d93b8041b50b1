#include "core/text/drop_down.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/canvas.h"
#include "engine/templates.h"

namespace quill {
namespace {

/// The outermost node above `node` that has a canvas: the page that holds it, or the scene's own screen.
const Node& PageOf(const Node& node) {
  const Node* page = &node;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    if (above->GetComponent<Canvas>()) page = above.Get();
  }
  return *page;
}

}  // namespace

QUILL_SCRIPT(UIDropDown)

void UIDropDown::Bind(Binder& binder) {
  QUILL_BIND(binder, mDropDownBtn, mDropDownImgBtn, hideImageBtn, mListViewGo, mItemPrefab, mCurText,
             valueLists);
}

void UIDropDown::OnBound() {
  if (mCurText->GetText().empty() && !valueLists.empty()) mCurText->SetText(valueLists.front());
}

void UIDropDown::OnShown() {
  for (const Ref<Button>& button : {mDropDownBtn, mDropDownImgBtn, hideImageBtn}) {
    button->onClick.Set(this, &UIDropDown::HandleDropDownBtnClick);
  }
  // A list that was open when its page was hidden would otherwise come back without its backdrop.
  ClosListView();
}

void UIDropDown::OnHidden() {
  for (const Ref<Button>& button : {mDropDownBtn, mDropDownImgBtn, hideImageBtn})
    button->onClick.Remove(this);
}

void UIDropDown::AddOneOption(std::string value) {
  if (mCurText->GetText().empty()) mCurText->SetText(value);
  valueLists.push_back(std::move(value));
}

void UIDropDown::ChangeListViewStatus() { mListViewGo->IsActive() ? ClosListView() : OpenListView(); }

void UIDropDown::OpenListView() {
  // Only now has the field surely been laid out: a field that stretches with its line is as wide as that.
  mListViewGo->SetWidth(GetNode()->Width() / mListViewGo->Scale().x);
  RaiseListView();
  hideImageBtn->SetActive(true);
  const int count = static_cast<int>(valueLists.size());
  for (int i = 0; i < count; ++i) {
    const Ref<Node> row = Clone(mItemPrefab, mListViewGo);
    row->SetLocalPosition({0, -mItemHeight * static_cast<float>(i)});
    InitItem(row, i);
  }
  mListViewGo->SetHeight(count > 0 ? mItemHeight * static_cast<float>(count) : mListViewEmptyHeight);
  mListViewGo->SetActive(true);
}

void UIDropDown::InitItem(const Ref<Node>& itemTf, int itemIndex) {
  const std::string& option = valueLists.at(itemIndex);
  itemTf->Find("Item_Text")->GetComponent<Text>()->SetText(option);
  itemTf->Find("Item_Checkmark")->GetComponent<Graphic>()->SetEnabled(option == mCurText->GetText());
  itemTf->GetComponent<Button>()->onClick.Set(this, [this, itemTf] { HandleItemOnClick(itemTf); });
  itemTf->SetName(std::to_string(itemIndex));
  itemTf->SetActive(true);
}

void UIDropDown::HandleItemOnClick(const Ref<Node>& itemGo) {
  const std::string picked = itemGo->Find("Item_Text")->GetComponent<Text>()->GetText();
  mCurText->SetText(picked);
  onValueChange(picked);
  ClosListView();
  const auto option = std::ranges::find(valueLists, mCurText->GetText());
  if (option != valueLists.end()) onItemEvent(static_cast<int>(option - valueLists.begin()));
}

void UIDropDown::RaiseListView() {
  // A page may have given each of its canvases an order of its own, the list's among them. The lists of the
  // page do not count, or each opening would lift the next higher, over the pages that come later.
  const Ref<Canvas> popup = mListViewGo->GetComponentInParent<Canvas>();
  std::optional<int> above;
  for (const Ref<Canvas>& canvas : PageOf(*GetNode()).GetComponentsInChildren<Canvas>()) {
    const Ref<Node> holder = canvas->GetNode()->Parent();
    if (!holder || !holder->GetComponent<UIDropDown>())
      above = std::max(above.value_or(INT_MIN), canvas->SortingOrder() + 1);
  }
  if (above) popup->SetSortingOrder(*above);
}

void UIDropDown::ClosListView() {
  hideImageBtn->SetActive(false);
  mListViewGo->DestroyChildren();
  mListViewGo->SetActive(false);
}

}  // namespace quill
