#pragma once

#include <array>
#include <cstdint>

#include "core/text/loc_manager.h"
#include "engine/text.h"
#include "engine/widgets/button.h"
#include "net/protocol/texaspoker_proto.h"
#include "tables/common/bars/table_game.h"

namespace quill {

/// The three stakes of the jackpot side bet. It hears the server's answers only while it is shown.
class BuyJackpot : public Component {
 public:
  /// A stake of 0 or less has no button.
  void SetMoney(std::int64_t iMoney_1, std::int64_t iMoney_2, std::int64_t iMoney_3);
  void Init() { SetBuyChoose(0); }
  /// Marks that stake; 0 or less marks none, and an amount that is no stake changes nothing.
  void SetBuyChoose(std::int64_t buyNumber);

  void Bind(Binder& binder) override;

 protected:
  struct Tips {
    TextId notEnough, bought, refused, cancelled;
  };
  struct Stake {
    Ref<Button> button;
    Ref<Node> checkImg;
    Ref<Text> text;
    std::int64_t money = 0;
  };

  BuyJackpot(TableGame game, Tips tips) : mGame(std::move(game)), mTips(tips) {}
  void OnShown() override;
  void OnHidden() override;
  virtual void ShowStake(const Stake& stake, bool isBought);

 private:
  void HandleStakeEvent(const Stake& stake);
  void SendBuyJackpot(std::int64_t iCoin) const;
  void HandBuyJackpotEvent(const TexaspokerProto::SC_SUBS_BUY_JACKPOT& answer);

  std::array<Stake, 3> mStakes;
  TableGame mGame;
  Tips mTips;
};

}  // namespace quill
