#pragma once

#include <string_view>
#include <vector>

#include "core/text/loc_text.h"
#include "core/widgets/pointer_relays.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "tables/common/bars/table_game.h"
#include "tables/common/pages/raise_range.h"
#include "tables/common/table_records.h"

namespace quill {

/// The raise page: chooses the amount of a bet or raise, and sends one action at most. A game adds its
/// presets.
class ConfirmPage : public Component {
 public:
  /// "RaiseButton" makes it a raise, anything else a bet.
  /// `raiseStep` is the step of the slider: the big blind.
  virtual void OpenConfirmPage(std::string_view strDes, const TurnNotice& noticeBet, std::int64_t raiseStep);
  void Close();

  void Bind(Binder& binder) override;

 protected:
  /// Text ids of the game's own table, for the top preset and the slider's title.
  struct TopTexts {
    template <class Id>
    TopTexts(Id buttonText, Id titleText)
        : button(static_cast<int>(buttonText)), title(static_cast<int>(titleText)) {}
    int button, title;
  };
  struct Options {
    float shownX = 0;
    TopTexts wholeStack, capped;
    /// Whether the amount of a bet includes what the player has put in during the round, as a raise's does.
    bool betIsRoundTotal = true;
  };

  ConfirmPage(TableGame game, Options options) : mGame(std::move(game)), mOptions(options) {}
  void OnCreated() override;
  virtual void OnChangeBet(std::int64_t betValue);

  /// Makes `button` choose `amount`, or greys it.
  void OfferPreset(const Ref<Button>& button, bool isOffered, std::int64_t amount);
  static void SetButtonEnable(bool on, const Ref<Button>& button);
  void SetBet(std::int64_t amount) { Show(mRange.Exact(amount)); }

  TableGame mGame;
  RaiseRange mRange;
  std::int64_t mConfirmValue = 0;

 private:
  bool IsCapped() const { return mNoticeBet.iAllInMost < mNoticeBet.iMyJetton; }
  /// The part of the amount that is on the table already.
  std::int64_t AlreadyIn() const;
  void ShowLabels();
  void ChangeSliderValue(float iValue);
  void Show(RaiseRange::Choice choice);
  void ProcessChangeSliderTouchSlider(const PointerEvent& event);
  void HandleSliderEvent(float fValue);
  void HandleAllInEvent() { SetBet(mRange.most); }
  void HandleFoldEvent();
  void HandleCheckEvent();
  void HandleCallEvent();
  void HandleConfirmEvent();
  void SendAndClose(int betType, std::int64_t betCount);

  Ref<Node> mRootImage;
  Ref<Node> mBarObj;
  Ref<Button> mFoldButton;
  Ref<Button> mCheckButton;
  Ref<Button> mCallButton;
  Ref<Button> mConfirmButton;
  Ref<Text> mCallText;
  Ref<Text> mTotalText;
  Ref<Button> mAllInButton;
  Ref<LocText> mSliderTitle;
  std::vector<Ref<Node>> mSliderShowImage;
  Ref<Node> mAllInEffect;
  Ref<Node> mAllInText;
  Ref<ButtonPointerDown> mSlideButton;
  Ref<Text> mNumPercent9;
  Ref<Text> mNumPercent7;
  Ref<Text> mNumPercent4;
  Ref<Node> mDianDianFather;

  Options mOptions;
  TurnNotice mNoticeBet;
  Tween mSlide;
  bool mIsBet = false;
  bool mIsClosing = false;
};

}  // namespace quill
