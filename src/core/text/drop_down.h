#pragma once

#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

namespace ClientProto {
enum enLanguageType : int;
}

/// A drop-down list of texts (template "Shared/DropDown"), which also serves as the language selector.
class UIDropDown : public Component {
 public:
  using HandleDropDelegate = Signal<int>;
  using HandleOnValueChange = Signal<const std::string&>;

  /// The stored language code; without one, the code of the device's language.
  static std::string GetLanguageName();
  /// The language as the server is told it: an unknown code counts as Indonesian.
  static ClientProto::enLanguageType GetLanguageType();
  /// Makes the offered languages the options, and shows the current one.
  void ShowLanguages();
  /// For a selector's `onItemEvent`: stores that language, raises the language-change event and refreshes the
  /// localised labels. Telling the server is left to the page.
  static void ChooseLanguage(int index);

  /// The first option is shown while nothing else is.
  void AddOneOption(std::string value);
  void HandleDropDownBtnClick() { ChangeListViewStatus(); }
  void HandleItemOnClick(const Ref<Node>& itemGo);
  void ChangeListViewStatus();
  void OpenListView();
  void ClosListView();
  void InitItem(const Ref<Node>& itemTf, int itemIndex);

  void Bind(Binder& binder) override;

  Ref<Text> mCurText;
  HandleDropDelegate onItemEvent;     ///< the picked option's index, once the list has closed
  HandleOnValueChange onValueChange;  ///< the picked option's text

 protected:
  void OnBound() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  /// Above everything on the page that holds the list; a page opened later still covers it.
  void RaiseListView();

  static constexpr float mItemHeight = 32;
  static constexpr float mListViewEmptyHeight = 8;

  Ref<Button> mDropDownBtn;
  Ref<Button> mDropDownImgBtn;
  Ref<Button> hideImageBtn;  ///< behind the open list
  Ref<Node> mListViewGo;
  Ref<Node> mItemPrefab;
  std::vector<std::string> valueLists;
};

}  // namespace quill
