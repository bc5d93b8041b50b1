#pragma once

#include <functional>
#include <string>

#include "drive/driver.h"
#include "net/network_manager.h"
#include "server/practice_inspector.h"
#include "support/frames.h"

namespace quill {

/// Keeps an account playing in its room of the practice server, by requests and not by taps: it sits down,
/// calls everything, and at a machine bets and saves.
class AutoPlayer {
 public:
  using Sender = std::function<void(const std::string& frame)>;

  /// Through the client that `game` drives.
  AutoPlayer(Driver& game, std::string account)
      : AutoPlayer(game, std::move(account), [&game](const std::string& frame) {
          game.GetEngine();
          NetworkManager::Send(frame);
        }) {}
  AutoPlayer(Driver& game, std::string account, Sender send)
      : mInspector(game.GetServer()), mAccount(std::move(account)), mSend(std::move(send)) {}

  void Enter(std::string_view gameId, int room) const {
    mSend(fmt::format(R"({{"cmd":31,"body":{{"gameid":"{}","roomid":"{}","takeInJetton":-1}}}})", gameId,
                      room));
  }
  TableView Table() const { return mInspector.TableOf(mAccount).value_or(TableView{}); }

  /// Makes the move that is due, if any; call it now and then.
  void Act() {
    constexpr int kAwaitsSave = 10;
    const TableView table = Table();
    if (table.gameId == "6") {
      if (table.credit == 0 && table.machineState < kAwaitsSave)
        return mSend(GameFrame("6", 1, R"({"callCoinCount":1})"));
      if (table.IsOwnTurn())
        mSend(GameFrame("6", table.machineState == kAwaitsSave ? 8 : 4, R"({"betType":5})"));
    } else if (table.ownChair < 0) {
      mInspector.SetWallet(mAccount, 1'000'000);
      mSend(R"({"cmd":29,"body":{"chair":-1,"takeInJetton":20000}})");
    } else if (table.IsOwnTurn()) {
      mSend(GameFrame(table.gameId, 4, R"({"betType":4})"));
    }
  }

 private:
  PracticeInspector mInspector;
  std::string mAccount;
  Sender mSend;
};

}  // namespace quill
