#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "net/protocol/client_services.h"
#include "net/protocol/json.h"
#include "server/scheduler.h"
#include "server/services/ledger.h"
#include "server/wording.h"

namespace quill::server {

class Room;
struct Account;

/// The client refuses a longer nickname, and a name plate has room for no more.
inline constexpr std::size_t kLongestNickname = 12;

/// One client's socket, as the rules see it.
struct Connection {
  std::vector<std::string> outbox;
  /// Who is signed in on it.
  Account* account = nullptr;
  /// A language chosen before anybody signed in on it, for the account that does.
  std::optional<Language> language;
  bool isEnded = false;

  template <class Message>
  void Send(const Message& message) {
    outbox.push_back(ToJson(message));
  }
};

/// A person or a bot, and all that the house keeps for them.
struct Account {
  explicit Account(Scheduler& clock) : absence(clock) {}

  std::string name;
  std::string password;
  std::string id;
  std::string token;
  std::string nickname;
  std::string icon = "0";
  Language language{};
  bool isBot = false;

  /// The chips outside any table or machine.
  Chips wallet = 0;
  Connection* connection = nullptr;
  Room* room = nullptr;
  /// Runs while the account holds a place in a room but no client shows it.
  Timer absence;

  std::optional<ClientProto::bankInfo> bank;
  Ledger ledger;
  /// Both newest first.
  std::deque<ClientProto::MailItem> inbox;
  std::deque<ClientProto::MailItem> sentMail;
  /// The latest hands as JSON texts, oldest first.
  std::map<Game, std::vector<std::string>> hands;

  /// The wallet and the stack at a table.
  [[nodiscard]] Chips Balance() const;
  /// Until a nickname is chosen, as much of the sign-in name as a nickname may have.
  [[nodiscard]] std::string ShownName() const {
    return nickname.empty() ? std::string(FirstCharacters(name, kLongestNickname)) : nickname;
  }
  [[nodiscard]] std::string Say(const Phrase& phrase) const { return phrase.In(language); }

  /// Lost when the account is not connected.
  template <class Message>
  void Send(const Message& message) const {
    if (connection) connection->Send(message);
  }
};

/// Command 11 around a game's own record.
template <class Record>
[[nodiscard]] ClientProto::SC_CMD_GAME_MESSAGE GameMessage(Game game, int subcommand, const Record& record) {
  return {.gameid = ToText(game), .subcmd = subcommand, .body = {ToJson(record)}};
}

/// Appends to a list that forgets its oldest item beyond `most`.
template <class T>
void Remember(std::vector<T>& list, T item, std::size_t most) {
  if (list.size() >= most) list.erase(list.begin());
  list.push_back(std::move(item));
}

}  // namespace quill::server
