/*
 * Binds accounts to connections and keeps a lost player's place for a while. A connection and its
 * account point at each other: Attach sets both pointers, Release clears both, and LogIn, Resume
 * and signing out go through these two. LogIn issues a token, which Resume accepts in place of a
 * password until signing out clears it or another login replaces it. When an account in a room
 * loses its connection, Release starts a countdown that Resume cancels; if it runs out, the room
 * is left.
 */
#include "server/services/sign_in.h"

#include <fmt/format.h>

#include <algorithm>

namespace quill::server {
namespace {

using namespace ClientProto;

constexpr Millis kPlaceKeptFor{120'000};
constexpr std::size_t kLongestName = 32;

constexpr std::string_view kStoreEdition = "org.example.parlor";
constexpr std::string_view kLiveEdition = "org.example.live";
constexpr std::string_view kSkin11Edition = "org.example.skin11";

constexpr Phrase kWelcome{
    "Welcome to the Quill practice room.\n\nAll chips here are play money. They cannot be bought or cashed "
    "in, "
    "and everything is forgotten when the server stops.\n\nThe other players at the tables are bots. Sit "
    "down "
    "wherever you like, and enjoy the games!",
    "ยินดีต้อนรับสู่ห้องฝึกเล่นของ Quill\n\nชิปทั้งหมดที่นี่เป็นเงินสมมุติ ซื้อหรือแลกเป็นเงินจริงไม่ได้ "
    "และข้อมูลทุกอย่างจะหายไปเมื่อปิดเซิร์ฟเวอร์\n\nผู้เล่นคนอื่นที่โต๊ะเป็นบอต เลือกที่นั่งได้ตามใจชอบ ขอให้สนุก!",
    "Selamat datang di ruang latihan Quill.\n\nSemua chip di sini adalah uang mainan. Chip tidak bisa dibeli "
    "atau diuangkan, dan semuanya hilang saat server berhenti.\n\nPemain lain di meja adalah bot. Duduklah "
    "di "
    "mana saja, dan selamat bermain!"};

// Registering and logging in share this check, since logging in can also create an account.
bool AreUsable(const std::string& name, const std::string& password) {
  return HasLengthUpTo(name, kLongestName) && !password.empty();
}

SC_CMD_GAMELIST GamesFor(std::string_view edition) {
  SC_CMD_GAMELIST list{.body = {{{"4", "Texas Hold'em"}, {"5", "QiuQiu"}, {"6", "Seven Poker"}}}};
  // These two editions get a fourth entry; any other edition string, known or not, gets the three
  // games alone.
  if (edition == kStoreEdition || edition == kSkin11Edition) {
    list.body.gamelist.push_back({"1000", "org.example.classic:https://example.org/classic"});
  }
  return list;
}

}  // namespace

// The handlers capture `this`, so the object must stay at its address for as long as the router
// can call them.
SignIn::SignIn(Router& router, Floor& floor, Rooms& rooms)
    : mFloor(floor), mRooms(rooms), mRandom(floor.chance.Branch("tokens")) {
  router.OnAnybody<CS_GET_URL_AD>([](Connection&, const auto&) { return SC_GET_URL_AD{}; });
  // Before sign-in there is no account to hold the choice, so it waits on the connection until
  // Attach hands it over.
  router.OnAnybody<CS_LANGUAGE_CHOOSE>([](Connection& connection, const auto& choice) {
    if (connection.account)
      connection.account->language = choice.language;
    else
      connection.language = choice.language;
  });
  router.OnAnybody<CS_CMD_REGISTER>(
      [this](Connection&, const auto& request) { return Register(request.body); });
  router.OnAnybody<CS_CMD_LOGIN>(
      [this](Connection& from, const auto& request) { LogIn(from, request.body); });
  router.OnAnybody<CS_CMD_RECONNECT_LOGIN>(
      [this](Connection& from, const auto& request) { Resume(from, request.body); });
  router.On<CS_CMD_LOGIN_OUT>([this](Account& account, const auto&) {
    // The place is given up at once instead of after the countdown, and with the token cleared
    // Resume refuses the account.
    mRooms.Leave(account);
    account.token.clear();
    Release(*account.connection);
  });
  router.On<CS_CMD_RULES_NEWS>([](Account& account, const auto& request) {
    return SC_CMD_RULES_NEWS{.body = {true, request.body.isRules, account.Say(kWelcome)}};
  });
}

void SignIn::Release(Connection& connection) {
  // Taking and clearing the pointer in one step makes a second call for the same connection do
  // nothing.
  Account* account = std::exchange(connection.account, nullptr);
  if (!account) return;
  account->connection = nullptr;
  if (!account->room) return;
  account->room->Mute(*account);
  // The callback holds a pointer to the account, which must outlive the countdown of 120,000 ms,
  // or two minutes.
  account->absence.Start(kPlaceKeptFor, [this, account] { mRooms.Leave(*account); });
}

// Only creates the account; the client still has to log in.
SC_CMD_REGISTER SignIn::Register(const CS_CMD_REGISTER_body& request) {
  if (!AreUsable(request.account, request.password))
    return {.body = {false, ToText(Reason::NameOrPasswordMissing)}};
  if (mFloor.FindAccount(request.account)) return {.body = {false, ToText(Reason::NameTaken)}};
  mFloor.CreateAccount(request.account, request.password);
  return {.body = {true}};
}

void SignIn::LogIn(Connection& connection, const CS_CMD_LOGIN_body& request) {
  const auto refuse = [&](Reason reason) {
    connection.Send(SC_CMD_LOGIN{.body = {.errmsg = ToText(reason)}});
  };
  if (!AreUsable(request.account, request.password)) return refuse(Reason::NameOrPasswordMissing);
  Account* account = mFloor.FindAccount(request.account);
  if (!account) {
    // An unknown name is registered on the spot with the given password, which then passes the
    // check below.
    account = &mFloor.CreateAccount(request.account, request.password);
    // A longer name leaves the nickname to be chosen.
    if (HasLengthUpTo(request.account, kLongestNickname)) account->nickname = request.account;
  }
  if (account->password != request.password) return refuse(Reason::WrongPassword);

  // The notice must go out before Attach, after which the account's connection is the new one.
  // Logging in again over the same connection sends no notice.
  if (account->connection && account->connection != &connection) {
    account->Send(SC_CMD_KICK_RELOGIN{.reason = static_cast<int>(Reason::SignedInElsewhere)});
  }
  Attach(connection, *account);
  // A seated player keeps the chair; a watcher's visit ends.
  if (account->room && !account->room->IsPlayer(*account)) mRooms.Leave(*account);
  // Overrides a choice that Attach has just carried over, so at login the request's language wins.
  account->language = request.language;
  // Sixteen hex digits, padded with zeros: 255 becomes 00000000000000ff.
  account->token = fmt::format("{:016x}", mRandom.Next());
  // That edition's cashier has no form for it.
  if (request.appId == kLiveEdition && !account->bank)
    account->bank = {"BCA", "0000111122", account->ShownName()};

  connection.Send(SC_CMD_LOGIN{.body = {.result = true,
                                        .data = {.account = account->name,
                                                 .name = account->nickname,
                                                 .id = account->id,
                                                 .icon = account->icon,
                                                 .coin = account->Balance(),
                                                 .token = account->token},
                                        .isShowCashier = true,
                                        .isShowChat = true,
                                        .isShowChat_game5 = true,
                                        .isChips = request.appId == kStoreEdition}});
  connection.Send(GamesFor(request.appId));
}

void SignIn::Resume(Connection& connection, const CS_CMD_RECONNECT_LOGIN_body& request) {
  const auto account = std::ranges::find(mFloor.Accounts(), request.playerId, &Account::id);
  // The test for an empty token keeps an account that has signed out from matching a request whose
  // token is empty too.
  if (account == mFloor.Accounts().end() || account->token.empty() || account->token != request.token) {
    return connection.Send(SC_CMD_RECONNECT_LOGIN{});
  }
  Attach(connection, *account);
  connection.Send(SC_CMD_RECONNECT_LOGIN{.body = {.result = true, .isBindServer = account->room != nullptr}});
  if (!account->room) return;
  // This must follow Attach: if the account still held an older connection, Attach released it and
  // thereby started the countdown.
  account->absence.Cancel();
  account->room->OnResumed(*account);
  account->room->Show(*account, Room::Occasion::Restore);
}

void SignIn::Attach(Connection& connection, Account& account) {
  // Frees the connection from its previous account, then the account from its previous connection.
  // If the two were already bound together, the first call clears both pointers and the second is
  // skipped.
  Release(connection);
  if (account.connection) Release(*account.connection);
  connection.account = &account;
  account.connection = &connection;
  // Taking the choice empties it, so it is not applied again to the next account on this
  // connection.
  if (connection.language) account.language = *std::exchange(connection.language, std::nullopt);
}

}  // namespace quill::server
