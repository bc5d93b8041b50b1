#pragma once

#include <fmt/format.h>

#include "core/state_machine.h"
#include "core/ugui_tools.h"
#include "drive/driver.h"
#include "net/protocol/client_account.h"

namespace quill {

/// Who signs in. The practice server reads only the password; the rest is what the script peer answers.
struct SignInOptions {
  std::string password = "secret1";
  std::string id = "1001";
  std::optional<std::string> nickname;  ///< the name by default; an empty one opens the nickname page
  std::int64_t coin = 5'000'000;
  /// The members of the reply's body after `result` and `data`.
  std::string flags = R"("isShowCashier":true,"isShowChat":true,"isShowChat_game5":true,"gameId":[4,5,6])";
  std::string games =
      R"([{"gameid":"4","name":"Texas"},{"gameid":"5","name":"Domino"},{"gameid":"6","name":"Seven"}])";
};

namespace sign_in {

/// Takes the request from `Sent`; with the script peer, answers it too.
inline void Exchange(Driver& game, int command, const std::string& reply) {
  game.UntilSent(command);
  if (game.GetPeer() == Peer::Script) game.Recv(reply);
}

inline std::string LoginReply(std::string_view name, const SignInOptions& who) {
  return fmt::format(R"({{"cmd":1,"body":{{"result":true,"data":{{"account":"{}","name":"{}","id":"{}",)"
                     R"("icon":"1","coin":{},"token":"token-{}"}}{}{}}}}})",
                     name, who.nickname.value_or(std::string(name)), who.id, who.coin, who.id,
                     who.flags.empty() ? "" : ",", who.flags);
}

}  // namespace sign_in

/// Runs until the login page is connected and nothing covers it.
inline void ReachLoginPage(Driver& game) {
  game.Until("UILoginPage.mLoginButton");
  game.UntilTrue([&] { return game.GetLink().IsConnected(); }, Driver::kPatience, "a connection");
  game.Frames(3);
  // The advert is asked for only once in a run.
  if (!game.Sent(ClientProto::CMD_GET_URL_AD).empty() && game.GetPeer() == Peer::Script) {
    game.Recv(R"({"cmd":83,"isShow":false,"url":""})");
  }
  game.UntilTrue([&] { return !game.HasPage(UGUITools::S_NETWORKPAGE); }, Driver::kPatience,
                 "the advert's answer");
}

/// Signs in as a player does and reaches the lobby, with any peer. The lobby's own requests stay in `Sent`.
inline void SignIn(Driver& game, std::string_view name = "alice", const SignInOptions& who = {}) {
  using namespace ClientProto;
  ReachLoginPage(game);
  game.Type("UILoginPage.mUserNameInputField", name);
  game.Type("UILoginPage.mPasswordInputField", who.password);
  game.Tap("UILoginPage.mLoginButton");
  sign_in::Exchange(game, CMD_LOGIN, sign_in::LoginReply(name, who));
  if (game.GetPeer() == Peer::Script) game.Recv(R"({"cmd":3,"body":{"gamelist":)" + who.games + "}}");

  const auto isAnnouncing = [&] { return game.HasPage(UGUITools::S_ANNOUNCEMENTPAGE); };
  game.UntilTrue([&] { return isAnnouncing() || game.State() != kStateLogin; }, Driver::kPatience,
                 "the game list");
  if (isAnnouncing()) {
    sign_in::Exchange(game, CMD_QUERY_RULES_NEWS,
                      R"({"cmd":66,"body":{"result":true,"isRules":true,"content":"Play fair."}})");
    game.TapWhenReady("UIAnnouncementPage.mYesButton");
  }
  // A player who still has a seat goes on to that table.
  game.UntilTrue([&] { return game.State() != kStateLogin; }, Driver::kPatience, "the lobby");
  sign_in::Exchange(game, CMD_QUERY_CURRENTFIXROOM, R"({"cmd":46,"body":{"isInRoom":false}})");
  game.Frames(3);
}

}  // namespace quill
