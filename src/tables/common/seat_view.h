#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/text/loc_manager.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "tables/common/deal_widget.h"
#include "tables/common/table_records.h"
#include "tables/common/timer_ring.h"

namespace quill {

class TableRoot;

/// What a taken seat shows in both games: head, name, stack, dealer mark, timer and a line for the hand type
/// or the fee. Each game adds its cards, bet marker and win effect. "Shared/Table/SeatPlate" has the parts.
class SeatView : public Component {
 public:
  static constexpr Color mColorCardGray = Color::FromBytes(125, 125, 125);
  static constexpr Color mColorCardWhite = kWhite;
  static constexpr Color mColorHeadGray = Color::FromBytes(80, 80, 80);

  /// Keeps a copy of the member, which so outlives the room's list.
  virtual void SetDisplay(const RoomMember& roomMember);
  /// Clears the view for a new hand. An override clears the game's own parts and calls this.
  virtual void InitStatus();

  std::string GetPlayerId() const { return mRoomMember ? mRoomMember->id : std::string(); }
  std::int64_t GetPlayerJetton() const { return mRoomMember ? mRoomMember->jetton : 0; }
  void SetNickName(const std::string& nickName);
  /// Stores the stack, in the room's member list too, and shows it. Only domino counts with `isPlayAni`.
  void SetChips(std::int64_t iChips, bool isPlayAni = false);
  /// The same; a player of the hand without chips is shown as all-in.
  void SetGoldDisplay(std::int64_t iGold, bool isPlaying, bool isPlayAni = false);
  void SetNotShowAllInEffect();
  void MakeHeadGray(bool isGray);
  void WaitNextGame(bool isWait);
  /// The table whose profile page a tap on the head opens; set with the seat's.
  void SetTable(const Ref<TableRoot>& table) { mTable = table; }
  /// After `delayTime` seconds, or at once; either way it replaces a text that waits.
  void SetCardTypeAndFeeShow(std::string text, float delayTime);

  /// The dealer mark when it is shown.
  Ref<Node> FindActiveDTransform() const;
  /// The mark slides here from `oldDTra`.
  void SetDPlayer(bool isDPlayer, const Ref<Node>& oldDTra, bool isImmediately);
  void HideZhuangjia() { mZhangJiaImage->SetActive(false); }
  void PlayTimeCutDown(int iCurTime, int iTotalTime);
  void CloseTimeCutDownAnimation();
  /// May be empty.
  const Ref<DealWidget>& GetSendCardAni() const { return mSendCardAnimation; }

  /// Greys the head and shows the word. An override greys the cards and calls this.
  virtual void FoldHandCard();
  /// Shows the round's whole bet with the last action, an `enTPBetState`.
  virtual void UserHeadShow(int betState, std::int64_t iChip, bool isImmediately) = 0;
  virtual void ResultShowHandCard(const std::vector<int>& handCardArray) = 0;
  virtual void AllGray() = 0;
  virtual void ProcessResultPokerInfo(const CmpPlayer& cmpPlayer, const std::vector<int>& showKeyCard) = 0;
  virtual void ResultShowWinAnimation(const PotCmpRes& potCmpRes) = 0;
  virtual void InitPlayerWin() = 0;
  virtual void PlayGetChipAnimation(std::int64_t iAddChips, std::int64_t iTotalChips,
                                    std::int64_t feeJetton) = 0;
  /// What a chat bubble at the seat must leave in view: the cards shown face up, and the win.
  virtual std::vector<Ref<Node>> ResultParts() const = 0;

  void Bind(Binder& binder) override;

 protected:
  void OnBound() override;
  /// Writes the stack's label.
  virtual void ShowChips(std::int64_t iChips, bool isPlayAni);
  /// Writes "All-in" there.
  virtual void ShowAllIn() = 0;
  /// Avatar 0 for an icon that names none.
  void SetHead(const std::string& icon);
  void ShowFee(TextId feeText, std::int64_t feeJetton, float delayTime);
  /// Clears the view, and shows head, name, winnings, fee and fold of a past hand's player.
  void ShowPastPlayer(const TexaspokerProto::hisMemberInfo& memberInfo, bool isZhuang, TextId feeText);
  /// The word over the head for an `enTPBetState`; none for 0.
  void ShowAction(int betState);
  /// The same for a bet of the round.
  void ShowBetAction(int betState);
  /// At the end of a round; a fold's word stays for the hand.
  void ClearRoundAction();

  Ref<Image> mHeadImage;  ///< its child "touxiang" is the all-in effect
  Ref<Text> mNickName;
  Ref<Text> mCardTypeAndFee;
  Ref<Node> mCardTypeAndFeeRoot;  ///< optional: a plate that is shown only with a text
  Ref<Image> mZhangJiaImage;
  Ref<Node> mWaitText;
  Ref<Text> mChipsText;
  Ref<TimerRing> mTimeCutdown;
  Ref<Button> mHeadButton;
  Ref<DealWidget> mSendCardAnimation;
  std::optional<RoomMember> mRoomMember;
  Vec2 mInitPos;  ///< the dealer mark's local place

 private:
  void OnUpdate() override;
  void ShowCardTypeAndFee(const std::string& text);
  void HandleHeadEvent();

  std::array<Ref<Node>, 8> mActionArray;  ///< by bet state, from fold on; "Shared/Table/Actions" has them
  std::string mCardTypeAndFeeShowStr;
  double mCardTypeAndFeeShowTime = -1;
  Tween mDealerMarkMove;
  Ref<TableRoot> mTable;
};

}  // namespace quill
