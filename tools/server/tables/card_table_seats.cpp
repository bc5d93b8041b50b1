/*
 * Keeps the chairs of a card table: who sits where, which chips lie in front of them, and when the
 * next hand may begin. TakeSeat, TopUp and StandUp move chips between an account's wallet and
 * mStacks, so what one loses the other gains. AwaitPlayers schedules StartHand, which builds mHand
 * from the seated accounts and passes control to the game's BeginHand; TidySeats drops mHand, tops
 * up or removes sitters and waits again. mSeats tells who sits now and mHand->players who was
 * dealt in, and the two differ when someone comes or goes during a hand.
 */
#include <algorithm>

#include "server/bot_names.h"
#include "server/tables/card_table.h"

namespace quill::server {
namespace {

using namespace ClientProto;
using namespace TexaspokerProto;

constexpr Millis kFirstHandDelay{1500};
/// Long enough for the seats to turn round to the newcomer.
constexpr Millis kDelayAfterSitDown{3000};
// The second missed turn in a row already costs the seat, since the count is compared with >=. It
// carries over from hand to hand until the person bets in turn.
constexpr int kMostMissedTurns = 2;
constexpr std::size_t kLongestChat = 100;

}  // namespace

CardTable::CardTable(Floor& floor, const RoomPlan& plan, Random random)
    : Room(floor, plan, random), mSeats(plan.seats), mStacks(plan.seats), mStep(floor.clock) {}

// Chips still on the table go back to the till. The game's own class is already destroyed at this
// point, so the base version of TotalChips is named outright.
CardTable::~CardTable() {
  mFloor.till.chips += CardTable::TotalChips();
  for (const Seat& seat : mSeats) {
    if (seat.account && seat.account->isBot) mFloor.DismissBot(*seat.account);
  }
}

// With nine seats the order is 1, 2, 4, 5, 7, 8, then 3 and 6; chair 0 is left out. SeatBot does
// not look whether a chair is taken, so these must be empty beforehand.
void CardTable::SeatBots(int count) {
  // Every third chair comes last, so that the free ones are spread round the table.
  for (const bool thirds : {false, true}) {
    for (int chair = 1; chair < mPlan.seats && Players() < count; ++chair) {
      if ((chair % 3 == 0) == thirds) SeatBot(chair);
    }
  }
}

void CardTable::SeatBot(int chair) {
  const auto isTaken = [this](const std::string& name) {
    return std::ranges::any_of(
        mSeats, [&](const Seat& seat) { return seat.account && seat.account->nickname == name; });
  };
  std::string name = mRandom.Pick(kBotNames);
  while (isTaken(name)) name = mRandom.Pick(kBotNames);
  Account& bot = mFloor.HireBot(name, mRandom);
  const auto looksAlike = [&](const Seat& seat) { return seat.account && seat.account->icon == bot.icon; };
  // The bot is not in mSeats yet, so it cannot clash with itself. Its icon is a number in text
  // form, which moves on by one and wraps at kAvatars.
  while (std::ranges::any_of(mSeats, looksAlike))
    bot.icon = std::to_string((std::stoi(bot.icon) + 1) % kAvatars);
  bot.room = this;
  mFloor.till.Pay(bot.wallet, Chips{mRandom.Between(50, 180)} * mPlan.BigStake());
  TakeSeat(bot, chair, bot.wallet);
}

void CardTable::SitDown(Account& account, int chair, Chips buyIn) {
  if (chair == kNoChair) chair = FreeChair();
  const bool isFree = chair >= 0 && chair < mPlan.seats && !mSeats[chair].account;
  // With a most buy-in of 20000 and a wallet of 12000, a buy-in of 15000 is refused. Only the
  // asker hears of a refusal, and the sequence number does not advance.
  if (!isFree || IsPlayer(account) || buyIn < mPlan.LeastBuyIn() ||
      buyIn > std::min(mPlan.MostBuyIn(), account.wallet)) {
    return Tell(account, SC_CMD_ROOM_SITDOWN{.body = {.chair = kNoChair, .logicSeq = LogicSeq()}});
  }
  TakeSeat(account, chair, buyIn);
  AwaitPlayers(kDelayAfterSitDown);
}

void CardTable::TakeSeat(Account& account, int chair, Chips buyIn) {
  // A fresh Seat also clears the missed turns, top-up request and jackpot stake of the last
  // sitter. The stack must be set before the announcement, because MemberAt reads it.
  mSeats[chair] = {&account};
  account.wallet -= buyIn;
  mStacks[chair] = buyIn;
  AnnounceSitDown(account, {.body = {true, chair, MemberAt(chair), IsPlaying(), AdvanceLogicSeq()}});
}

void CardTable::StandUp(Account& account, Reason reason) {
  const int chair = ChairOf(account);
  if (chair == kNoChair) return;
  if (IsPlaying() && PlayerOf(account)) Forfeit(chair);
  // Forfeit may have settled the hand, so its state is read again. The player's entry stays in the
  // map, where lookups by chair still find it, but loses its account so that PlayerOf no longer
  // matches.
  if (PlayerOf(account)) {
    if (IsPlaying()) WriteLedger(chair);
    mHand->players.at(chair).account = nullptr;
  }
  account.wallet += std::exchange(mStacks[chair], 0);
  mSeats[chair] = {};
  TellAll(SC_CMD_ROOM_STANDUP{.body = {.result = true,
                                       .chair = chair,
                                       .isPlaying = IsPlaying(),
                                       .reason = ToText(reason),
                                       .logicSeq = AdvanceLogicSeq()}});
}

void CardTable::Chat(const Account& speaker, const chatContent& content) {
  if (!IsPlayer(speaker) || content.tent.empty()) return;
  TellAll(SC_CMD_CHAT{
      .body = {speaker.id, {content.type, std::string(FirstCharacters(content.tent, kLongestChat))}}});
}

void CardTable::HandleGameMessage(Account& sender, int subcommand, std::string_view record) {
  const int chair = ChairOf(sender);
  if (chair == kNoChair) return;
  if (subcommand == SUBS_SEND_BET) {
    const auto bet = FromJson<CS_SUBS_SEND_BET>(record);
    if (!bet || !IsPlaying() || mHand->chairInTurn != chair) return;
    // Even a move that is then refused shows that the person is there. A refusal repeats only the
    // notice and does not renew the turn's timer.
    mSeats[chair].missedTurns = 0;
    // The client has closed its bar, so a refused move needs a new notice.
    if (!Play(chair, {static_cast<Action>(bet->betType), bet->betCount})) PublishTurn();
  } else if (subcommand == SUBS_ADD_CHIPS) {
    if (const auto request = FromJson<TexaspokerProto::CS_SUBS_ADD_CHIPS>(record))
      TopUp(chair, request->addToJetton);
  } else if (subcommand == SUBS_BUY_JACKPOT) {
    if (const auto request = FromJson<CS_SUBS_BUY_JACKPOT>(record))
      ChooseJackpotStake(sender, chair, request->jackpotVal);
  }
}

// Raises the stack to target, which is a total and not an amount to add. A request that has to
// wait is kept in topUpTo until TidySeats carries it out.
void CardTable::TopUp(int chair, Chips target) {
  Account& account = *mSeats[chair].account;
  // A folded player need not wait, except during the result, whose final stacks the client has yet to write.
  if (PlayerOf(account) && !(IsPlaying() && mHand->betting.StakeOf(chair).hasFolded)) {
    mSeats[chair].topUpTo = target;
    return;
  }
  target = std::min({target, mPlan.MostBuyIn(), account.Balance()});
  if (target <= mStacks[chair]) return;
  // With a stack of 3000 and a target of 10000 the wallet pays 7000: std::exchange yields the old
  // stack while it stores the new one.
  account.wallet -= target - std::exchange(mStacks[chair], target);
  Publish(SUBS_ADD_CHIPS, [&](const Account& viewer) {
    return TexaspokerProto::SC_SUBS_ADD_CHIPS{chair, target, viewer.Balance()};
  });
}

// Only records the choice, which StartHand charges hand after hand until it is cancelled. Choosing
// 500 twice cancels it, as does 0. A refusal keeps the earlier choice and echoes the stake asked
// for.
void CardTable::ChooseJackpotStake(Account& account, int chair, Chips stake) {
  Chips& chosen = mSeats[chair].jackpotStake;
  const bool cancels = stake == chosen || stake == 0;
  const bool isGranted =
      cancels || (std::ranges::count(mPlan.JackpotStakes(), stake) > 0 && stake <= account.wallet);
  if (isGranted) chosen = cancels ? 0 : stake;
  Tell(account,
       GameMessage(mPlan.game, SUBS_BUY_JACKPOT, SC_SUBS_BUY_JACKPOT{isGranted, isGranted ? chosen : stake}));
}

void CardTable::OnAdmitted() { AwaitPlayers(kFirstHandDelay); }

// Does nothing while a step is pending, so later arrivals do not put off a start already
// scheduled. When the time comes, two players of any kind start a hand, and a lone person gets a
// bot and a new wait. Without a person, waiting ends until the next call.
void CardTable::AwaitPlayers(Millis delay) {
  if (mHand || mStep.IsPending()) return;
  Then(delay, [this] {
    if (Players() >= 2) return StartHand();
    const auto isPerson = [](const Seat& seat) { return seat.account && !seat.account->isBot; };
    if (std::ranges::none_of(mSeats, isPerson)) return;
    SeatBot(FreeChair());
    AwaitPlayers(kDelayAfterSitDown);
  });
}

void CardTable::StartHand() {
  const RiggedDeal rigged = TakeRiggedDeal().value_or(RiggedDeal{});
  // Rigged stacks must be in place before Betting is built from mStacks. The difference is
  // negative where the rigged stack is the smaller one.
  for (const auto& [chair, stack] : rigged.stacks) {
    if (mSeats.at(chair).account) mFloor.till.Pay(mStacks[chair], stack - mStacks[chair]);
  }
  mHand.emplace(
      Hand{mFloor.NextHandNumber(), Betting(mStacks, mPlan.BigStake()), rigged, Shuffled(NewDeck(), rigged)});
  for (int chair = 0; chair < mPlan.seats; ++chair) {
    Seat& seat = mSeats[chair];
    if (!seat.account) continue;
    Account& account = *seat.account;
    // The wallet may have shrunk since the stake was chosen, for example through a top-up.
    if (seat.jackpotStake > account.wallet) seat.jackpotStake = 0;
    mHand->players[chair] = {&account, account.ShownName(), account.icon,
                             {},       account.Balance(),   seat.jackpotStake};
    mFloor.jackpot.Buy(account.wallet, seat.jackpotStake);
  }
  // NextPlayer looks for the first player after a chair, so a rigged button starts one chair
  // earlier: with nine seats and button 4, (4 + 8) % 9 is 3, and the search yields 4 if someone
  // plays there. Adding seats - 1 keeps button 0 from going negative.
  mButton = NextPlayer(rigged.button ? *rigged.button + mPlan.seats - 1 : mButton);
  BeginHand();
}

// The hand has to go first: without it TopUp acts at once and StandUp skips the forfeit.
void CardTable::TidySeats() {
  mHand.reset();
  for (int chair = 0; chair < mPlan.seats; ++chair) {
    Seat& seat = mSeats[chair];
    if (!seat.account) continue;
    // If the most buy-in is 20000, a bot left with 300 is paid 9700, and TopUp then brings its
    // stack to 10000.
    if (seat.account->isBot && mStacks[chair] < mPlan.LeastBuyIn()) {
      seat.topUpTo = mPlan.MostBuyIn() / 2;
      mFloor.till.Pay(seat.account->wallet, seat.topUpTo - mStacks[chair]);
    }
    TopUp(chair, std::exchange(seat.topUpTo, 0));
    // Tested after the top-up, so that a person who lost everything but asked for more chips stays
    // seated.
    if (mStacks[chair] == 0) {
      StandUp(*seat.account, Reason::OutOfChips);
    } else if (seat.missedTurns >= kMostMissedTurns) {
      StandUp(*seat.account, Reason::MissedTurns);
    }
  }
  AwaitPlayers(Millis{1000});
}

Chips CardTable::StackOf(const Account& account) const {
  return IsPlayer(account) ? mStacks[ChairOf(account)] : 0;
}

Chips CardTable::TotalChips() const {
  Chips total = IsPlaying() ? mHand->betting.Total() : 0;
  for (const Chips stack : mStacks) total += stack;
  return total;
}

int CardTable::Players() const {
  return static_cast<int>(
      std::ranges::count_if(mSeats, [](const Seat& seat) { return seat.account != nullptr; }));
}

int CardTable::ChairOf(const Account& account) const {
  const auto seat = std::ranges::find(mSeats, &account, &Seat::account);
  return seat == mSeats.end() ? kNoChair : static_cast<int>(seat - mSeats.begin());
}

int CardTable::FreeChair() const {
  const auto seat = std::ranges::find(mSeats, nullptr, &Seat::account);
  return seat == mSeats.end() ? kNoChair : static_cast<int>(seat - mSeats.begin());
}

// Null without a hand, for a mere watcher, and for a newcomer in the chair of a player who left,
// since that entry does not name the newcomer. The pointer does not outlive mHand.
const CardTable::Player* CardTable::PlayerOf(const Account& account) const {
  if (!mHand) return nullptr;
  const auto player = mHand->players.find(ChairOf(account));
  return player != mHand->players.end() && player->second.account == &account ? &player->second : nullptr;
}

RoomMember CardTable::MemberAt(int chair) const {
  const Account& account = *mSeats[chair].account;
  return {.name = account.ShownName(),
          .id = account.id,
          .chair = chair,
          .icon = account.icon,
          .jetton = mStacks[chair]};
}

void CardTable::Describe(const Account& viewer, SC_CMD_ROOM_ENTER_body& room) const {
  for (int chair = 0; chair < mPlan.seats; ++chair) {
    if (mSeats[chair].account) room.memberlist.push_back(MemberAt(chair));
  }
  room.roomInfo.fastTime = mPlan.isFast;
  room.roomInfo.fixRoomPrivate = Settings(viewer);
}

void CardTable::Reveal(const Account& account, TableView& view) const {
  view.ownChair = ChairOf(account);
  view.button = mButton;
  for (int chair = 0; chair < mPlan.seats; ++chair) {
    const Account* sitter = mSeats[chair].account;
    if (!sitter) continue;
    // The reference holds only until the next emplace_back, which may move the seats.
    TableView::Seat& seat =
        view.seats.emplace_back(TableView::Seat{chair, sitter->id, sitter->ShownName(), sitter->isBot});
    seat.stack = mStacks[chair];
    const Player* player = PlayerOf(*sitter);
    if (!player) continue;
    seat.isInHand = true;
    seat.hasFolded = mHand->betting.StakeOf(chair).hasFolded;
    seat.cards = player->cards;
    seat.bet = mHand->betting.StakeOf(chair).bet;
  }
  if (!mHand) return;
  view.handNumber = mHand->number;
  view.phase = mHand->phase;
  view.chairInTurn = mHand->chairInTurn;
  view.pots = PotAmounts();
}

}  // namespace quill::server
