#pragma once

#include "core/text/loc_manager.h"
#include "engine/binder.h"

namespace quill {

/// Keeps the label of its node in the current language. A template adds the right kind with `key="KEY_NAME"`.
/// Code that writes such a label itself disables this component first.
class LocText : public Component {
 public:
  /// Refreshes every localised label that is shown; the others follow when they are shown.
  static void ChangeAllTexts();

  void changeText();
  /// 0 goes back to the template's text.
  void SetLocId(int id);

  int locID = 0;  ///< from 1 on, it takes the place of `locType`

 protected:
  void OnBound() override;
  void OnShown() override { changeText(); }
  void OnStart() override { changeText(); }

 private:
  virtual TextId CurrentId() const = 0;
};

/// A localised label of the table whose ids are `Id`.
template <class Id>
class LocTextOf : public LocText {
 public:
  using LocText::SetLocId;
  void SetLocId(Id locLan) { SetLocId(static_cast<int>(locLan)); }

  void Bind(Binder& binder) override { QUILL_BIND(binder, locID, locType); }

  Id locType{};

 private:
  TextId CurrentId() const override { return locID >= 1 ? static_cast<Id>(locID) : locType; }
};

class UGUILocText final : public LocTextOf<enLanguage> {};
class UGUIGame5LocText final : public LocTextOf<enLanguage_Domino> {};
class UGUIGame6LocText final : public LocTextOf<enLanguage_7Poker> {};

}  // namespace quill
