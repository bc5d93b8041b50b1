#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/signal.h"
#include "net/protocol/poker7_proto.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/machine_money.h"
#include "tables/sevenpoker/number_counter.h"

namespace quill {

/// The machine's numbers: credit, cash, bets, bonuses and the pay table, and how they present and pay out a
/// win. Hand types and rows may be any number from the wire.
class UIGame6Chips : public Component {
 public:
  /// The rows of the pay table.
  enum enJoppyType {
    RoyalFlush,
    FiveOfKind,
    StraightFlush,
    FourOfKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfKind,
    TwoPair,
    AcePair,
  };
  static constexpr int kRows = 10;
  /// The row of a hand type; the nearest row for a type that has none.
  static int NearestRow(int cardType);

  /// Ends every count, flash and highlight; `clearGame` also takes the last game's numbers away.
  void Init(bool clearGame);
  /// Fills the display at room entry, all but the credit and the cash.
  void SetChipsInfo(const Poker7Proto::SC_SUBS_GAME_STATUS& status);
  /// The bets, and the pay and FUL bonus that they earn in that `enGameState`.
  void SetChipsCount(int gameState, bool animate, std::span<const std::int64_t> bets);
  /// Keeps and shows the base pay, by hand type.
  void SetJappyValue(std::vector<std::int64_t> basePay);
  /// The murni prizes, lowest row first.
  void SetChipsPrize(std::span<const std::int64_t> prizes);
  void SetTFBetValue(const std::string& scale);
  void SetFulShow(int card);
  /// 0 clears it.
  void SetShadowBonusValue(std::int64_t value);

  // Presenting a result (game6_chips_wins.cpp).

  /// When the jackpot's light has stopped on its row; the root then offers SAVE.
  Signal<> mJappyStopped;

  /// Sweeps the light from one row to the other, and then raises `mJappyStopped`.
  void PlayJappyBonus(int startRow, int endRow, std::int64_t amount);
  void SetFullWin(std::int64_t amount);
  void SetMurinWin(std::int64_t amount, int cardType, std::int64_t plainWin);
  void SetShadowWin(std::int64_t amount);
  void SetOnlyWin(std::int64_t amount, int cardType);
  /// Marks the row as the one that pays a jackpot.
  void SetJappyValue(int row);
  void SetValueRed(int row, std::int64_t amount);

  // Each of these drains a prize into the credit, and gives the seconds that it will take.

  float EndJappyWin(int amountRow, int markedRow, std::int64_t amount);
  float EndFullWIn(std::int64_t amount);
  float EndMurinWin(std::int64_t amount, int cardType, std::int64_t plainWin);
  float EndShadowWin(std::int64_t amount);
  float EndOnlyWin(std::int64_t amount, int cardType);

  void Bind(Binder& binder) override;

 private:
  friend class MachineMoney;

  // The credit and the cash labels, which only `MachineMoney` writes.
  void SetMoney(MachineMoney& money) { mMoney = &money; }
  void SetTFCrditValue(std::int64_t credit, bool count);
  void SetCash(std::int64_t cash, bool count);
  void ShowCash() { mCashText->SetActive(true); }
  void HideCash() { mCashText->SetActive(false); }
  /// The win count of the credit label; the seconds that it takes.
  float CountCreditTo(std::int64_t credit);

  static constexpr Color kWinColor = Color::FromRgb(0xff4550);

  void OnDestroyed() override { mCounter.StopAll(); }

  Ref<Text> RowName(int row) const;
  Ref<Text> CreditLabel() const;
  void ShowPay(std::int64_t multiplier, bool animate);
  void ShowFulBonus(std::int64_t bonus, bool animate);
  void Highlight(int row, bool lit);
  void ControlTextFlashing(const Ref<Text>& label, float seconds = UIGame6Config::TWEEN_FLASHING_TIME_TEXT);
  void StopFlashing(const Ref<Text>& label);
  void OnlyJPTextFlash();
  void StopJappyTween();

  Sequence RunJackpotLight(int startRow, int endRow, std::int64_t amount);
  void FlashRow(int row);
  /// Empty when the hand has no murni prize.
  Ref<Text> MurniLabel(int cardType) const;
  /// Without a label, only the credit counts.
  float Drain(const Ref<Text>& label, std::int64_t amount, Digits digits = Digits::Grouped);

  /// The first child of each of these two captions holds its number.
  Ref<Text> mTFCrditText;
  Ref<Text> mTFBetText;
  Ref<Text> mTFFULText;
  Ref<Text> mCashText;
  Ref<Text> mBonusCountText;
  Ref<Text> mBonusShadowText;
  Ref<Text> mJappyPointText;
  std::vector<Ref<Text>> mChipsCountTexts;  ///< the murni prizes, by row
  std::vector<Ref<Text>> mChipsValueTexts;  ///< the bets
  std::array<Ref<Text>, kRows> mJappyValueTexts;
  /// A child for each row, with a "Name" and a "Mask".
  Ref<Node> mJackPotRoot;

  MachineMoney* mMoney = nullptr;
  std::vector<std::int64_t> mBasePay;
  NumberCounter mCounter{*this};
  std::vector<Ref<Text>> mFlashing;
  SequenceHandle mJappyAniCor;
};

}  // namespace quill
