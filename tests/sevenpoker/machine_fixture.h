/*
 * Runs the seven-card machine against a server that the test itself plays, and reads the outcome
 * off the screen. Enter signs in, sends a room snapshot and empties the recorded traffic; then Say
 * delivers server messages and Asked returns what the client has sent. Restore and Say share mSeq,
 * so a snapshot restarts the numbering that later messages continue. The free functions read
 * cards, buttons and sound from the running game.
 */
#pragma once

#include "engine/graphic.h"
#include "net/protocol/json.h"
#include "support/driver_test.h"
#include "support/frames.h"
#include "support/sign_in.h"

namespace quill {

inline constexpr const char* kBet = "UIGame6UserBar.mBetButton";
inline constexpr const char* kFold = "UIGame6UserBar.mFoldButton";
inline constexpr const char* kStop = "UIGame6Root.mStopWinButoon";
inline constexpr const char* kCash = "UIGame6Chips.mCashText";
inline constexpr const char* kCredit = "@Credit";

inline std::string PayRow(int row) { return fmt::format("UIGame6Chips.mJappyValueTexts[{}]", row); }

/// The cards on the felt, such as "1S ? 13H"; a greyed one is in brackets.
inline std::string Cards(Driver& game) {
  Strings cards;
  for (const Ref<Node>& card : game.FindAll("UIGame6Poker.mPokerHandImg")) {
    const Ref<Image> image = card->GetComponent<Image>();
    // The prefix is cut before the cover is looked at, so even a covered card needs a sprite name
    // at least as long as the prefix, or substr throws.
    const std::string face = image->GetSprite().Name().substr(std::string_view("Game6Poker/").size());
    const bool covered = card->Parent()->Find("Cover")->IsShown();
    cards.push_back(covered ? "?" : image->GetColor() == kWhite ? face : "(" + face + ")");
  }
  return fmt::format("{}", fmt::join(cards, " "));
}

inline bool IsLit(Driver& game, const Target& button) { return game.Find(button)->Opacity() == 1; }

// The background music loops as well, so it is left out; otherwise this would be true with no
// effect running.
inline bool IsEffectLooping(Driver& game) {
  return std::ranges::any_of(game.GetAudio().channels, [](const RecordingAudio::Channel& channel) {
    return channel.loop && !channel.clip.empty() && channel.clip != "sevenpoker_bg";
  });
}

/// What a room-enter answer says about the machine. The signed-in account is "1001".
struct Snapshot {
  int state = 1;
  std::string player =
      R"("playerid":"1001","playerNickName":"alice","totalJetton":500,"allPacketJetton":9000)";
  // Unlike player and settings, which are bare members, this is a whole object with its braces,
  // because Restore pastes it in as a value.
  std::string result = "{}";
  std::string settings = R"("blind":10,"coinToCash":20)";
  int seq = 10;
  bool reconnect = false;
};

/// A machine whose server is the test.
class ScriptedMachineTest : public DriverTest {
 protected:
  Driver& Enter(const Snapshot& snapshot = {}, DriverOptions options = {}, const SignInOptions& who = {}) {
    options.peer = Peer::Script;
    SignIn(Start(std::move(options)), "alice", who);
    Restore(snapshot);
    Game().Until("UIGame6Root.mExitButton");
    Game().Frames(2);
    // This call and the next empty their records, so a later Asked or Sounds holds just what
    // happened after entering.
    Game().Sent();
    Game().Sounds();
    return Game();
  }

  void Restore(const Snapshot& snapshot) {
    mSeq = snapshot.seq;
    const std::string room = fmt::format(
        R"({{{},"gameStatus":{{"gameUniqueId":77,"gameStatus":{},"logicSeq":{},)"
        R"("nowPlayer":{{{}}},"mWinGet":[0,5,10,15,20,30,50,100,200,500,1000],"bBet":[100,200,300,400],)"
        R"("fullSet":12,"gameResult":{}}}}})",
        snapshot.settings, snapshot.state, snapshot.seq, snapshot.player, snapshot.result);
    Game().Recv(fmt::format(R"({{"cmd":31,"body":{{"result":true,"gameid":"6","roomid":"7","isReconnect":{},)"
                            R"("roomInfo":{{"fixRoomPrivate":{}}}}}}})",
                            snapshot.reconnect, Embedded(room)));
  }

  /// The next numbered message, from its other members.
  void Say(int sub, std::string_view members) {
    // The number goes up by two before it is sent: after a snapshot at 10 the messages carry 12,
    // 14 and so on. After a message that is no step of the table, the caller must set mSeq back by
    // two.
    Game().Recv(GameFrame("6", sub, fmt::format(R"({{{},"logicSeq":{}}})", members, mSeq += 2)));
  }

  /// The game messages sent since the last call, each as its sub-command and its record.
  Strings Asked() {
    Strings asked;
    for (const std::string& frame : Game().Sent(11)) {
      const auto message = FromJson<ClientProto::CS_CMD_GAME_MESSAGE>(frame).value();
      asked.push_back(fmt::format("{} {}", message.subcmd, message.body.privatedata));
    }
    return asked;
  }

  int mSeq = 0;
};

}  // namespace quill
