#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/text/text_ids.h"
#include "engine/text.h"
#include "engine/widgets/button.h"
#include "tables/sevenpoker/game6_root.h"

namespace quill {

/// The machine's buttons. The root says which are on, and a press calls the root.
class UIGame6UserBar : public Component {
 public:
  enum class CoinLayout {
    Convert = 1,  ///< no game runs: the one button that starts the machine
    InAndOut,
    InOnly,  ///< during a hand
  };

  /// The root that a press calls; it sets itself here when it builds the bar.
  Ref<UIGame6Root> mRoot;
  /// Whether the one who taps may work the controls; the root says.
  std::function<bool()> mMayPress;

  /// Hides the buttons from a watcher and shows them to others. The cash beside them is the root's.
  void Init(UIGame6Root::GameState role);

  void ShowBetFoldButton(bool bet, bool fold);
  void HideBFButton() { ShowBetFoldButton(false, false); }
  /// Switches BET on, and leaves FOLD as it is.
  void ShowBFButton();
  /// Turns BET into SAVE.
  void ShowSaveButton();
  /// Switches BET and FOLD on a second from now.
  void ShowBetFoldButtonAfterSendCard();
  /// Coin out comes and goes with it.
  void ShowFulButton(bool enabled);
  void ShowCoinButton(bool slide, CoinLayout layout);
  /// The first bet of a game: BET, the full-house button and the coins in and out.
  void OfferFirstBet();
  /// A machine that waits for cash: only the button that converts it.
  void OfferCoinIn();

  void Bind(Binder& binder) override;

 private:
  enum class MainAction { None, Bet, Save };

  void OnCreated() override;
  void OnUpdate() override;
  void SetCaption(enLanguage_7Poker caption);
  void SetMainAction(MainAction action);
  void DoButtonLocalMovexX(const Ref<Button>& button, float x, bool slide);

  void HandleMainEvent();
  void HandleLogoEvent();
  void HandleBetEvent();
  void HandleFlodEvent();
  void HandleSaveEvent();
  void HandleFullHouseOpenEvent();
  void HandleConvertEvent();
  void HandleCoinOutEvent();
  void HandleRefreshEvent();

  Ref<Button> mBetButton;
  Ref<Button> mFoldButton;
  std::vector<Ref<Button>> mCardAsBetButton;
  Ref<Button> mLogoAsBetButton;
  Ref<Button> mFullHouseBtn;
  /// These three slide out of their parents, which clip them.
  Ref<Button> mConvertButton;
  Ref<Button> mCoinInButton;
  Ref<Button> mCoinOutButton;
  Ref<Button> mCrditAsCoinButton;
  Ref<Button> mCashRefreshButton;
  Ref<Node> mCoinBtnRoot;
  Ref<Node> mFullCahRoot;
  Sprite mFULBtnSprite;
  Sprite mGrayBtnSprite;

  MainAction mMainAction = MainAction::None;
  bool IsShowBet = true;
  bool IsShowFold = true;
  bool mFulEnabled = false;
  /// When the last deal began, on the real-time clock, while BET and FOLD wait to come back.
  std::optional<double> WillShowBetTime;
};

}  // namespace quill
