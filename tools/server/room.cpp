/*
 * Decides which of a room's messages reach each visitor. A frame made in `Tell` goes to `Deliver`,
 * which drops it, holds it while the visitor's scene loads, or appends it to the connection's
 * outbox. `Show` opens that path with a full picture of the room, `Mute` closes it, and
 * `NoteReady` releases what was held. An account must be admitted before any of these, because
 * `VisitorOf` counts on finding it.
 */
#include "server/room.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quill::server {
namespace {

constexpr Millis kSceneLoadTime{1000};
/// The latest message may be on its way for so long.
constexpr Millis kDeliveryTime{1000};
/// The machine's client counts one itself for each tap, so the numbers go up in twos.
constexpr int kLogicSeqStep = 2;

}  // namespace

Room::Room(Floor& floor, const RoomPlan& plan, Random random)
    : mFloor(floor), mPlan(plan), mRandom(random), mQuietSince(floor.clock.Now()) {
  // Credits are priced in it, and bets and raises counted in steps of it.
  if (plan.stake <= 0) throw std::invalid_argument(fmt::format("room {} has no stake", plan.id));
}

void Room::Admit(Account& account) {
  mVisitors.emplace_back(account, mFloor.clock);
  account.room = this;
  OnAdmitted();
}

void Room::Show(const Account& account, Occasion occasion) {
  const std::string id = std::to_string(mPlan.id);
  ClientProto::SC_CMD_ROOM_ENTER message{.body = {.result = true,
                                                  .gameid = ToText(mPlan.game),
                                                  .roomid = id,
                                                  .roomInfo = {id, mPlan.type, mPlan.seats},
                                                  .isReconnect = occasion == Occasion::Restore}};
  Describe(account, message.body);
  message.body.roomInfo.curMember = static_cast<int>(message.body.memberlist.size());
  // A refresh takes the ordinary path, so during loading it queues behind the frames already held
  // and keeps its place among them.
  if (occasion == Occasion::Refresh) return Tell(account, message);

  // Empties the queue of an earlier load, whose frames are older than the picture about to be
  // sent.
  Mute(account);
  account.Send(message);
  Visitor& visitor = VisitorOf(account);
  visitor.isListening = true;
  if (occasion == Occasion::Arrival)
    visitor.loading.Start(kSceneLoadTime, [this, &account] { NoteReady(account); });
}

void Room::Mute(const Account& account) {
  Visitor& visitor = VisitorOf(account);
  visitor.isListening = false;
  visitor.loading.Cancel();
  visitor.held.clear();
}

void Room::NoteReady(const Account& account) {
  Visitor& visitor = VisitorOf(account);
  // With the timer still pending, `Deliver` would put each frame straight back into `held`.
  visitor.loading.Cancel();
  for (std::string& frame : std::exchange(visitor.held, {})) Deliver(account, std::move(frame));
}

// A differing number alone proves nothing, as the last message may still be travelling. With the
// room at 8 and the client at 6, nothing happens 400 ms after the last advance; from 1000 ms on
// the room is restored.
void Room::CatchUp(const Account& account, std::optional<int> logicSeq) {
  if (VisitorOf(account).loading.IsPending()) return;
  if (!logicSeq) return Show(account, Occasion::Arrival);
  const bool isQuiet = mFloor.clock.Now() - mQuietSince >= kDeliveryTime;
  if (*logicSeq != mLogicSeq && isQuiet) Show(account, Occasion::Restore);
}

void Room::Dismiss(Account& account) {
  // Goes before `OnDismissed`, so that whatever the subclass then tells all visitors skips the one
  // leaving. `account.room` still points here during that call.
  mVisitors.remove_if([&](const Visitor& visitor) { return &visitor.account == &account; });
  OnDismissed(account);
  account.room = nullptr;
}

TableView Room::Inspect(const Account& account) const {
  TableView view{.gameId = ToText(mPlan.game),
                 .roomId = std::to_string(mPlan.id),
                 .logicSeq = mLogicSeq,
                 .quietSince = mQuietSince};
  Reveal(account, view);
  return view;
}

int Room::AdvanceLogicSeq() {
  mQuietSince = mFloor.clock.Now();
  return mLogicSeq += kLogicSeqStep;
}

std::vector<const Account*> Room::Visitors() const {
  std::vector<const Account*> accounts;
  for (const Visitor& visitor : mVisitors) accounts.push_back(&visitor.account);
  return accounts;
}

Cards Room::Shuffled(Cards deck, const RiggedDeal& rigged) {
  Cards placed = rigged.board;
  for (const auto& [chair, cards] : rigged.hands) placed.insert(placed.end(), cards.begin(), cards.end());
  for (int card : placed) {
    // A domino may be given either way up.
    const bool isTurned = mPlan.game == Game::Domino && card / 10 > card % 10;
    // The deck lists the smaller half first, so a rigged 63 has to be erased as 36.
    std::erase(deck, isTurned ? card % 10 * 10 + card / 10 : card);
  }
  mRandom.Shuffle(deck);
  return deck;
}

// The top of the deck is the end of the vector. Surplus placed cards are cut off from the back,
// and a deck that runs out makes `at` throw.
Cards Room::Draw(Cards& deck, int count, Cards placed) {
  while (std::ssize(placed) < count) {
    placed.push_back(deck.at(deck.size() - 1));
    deck.pop_back();
  }
  placed.resize(count);
  return placed;
}

Room::Visitor& Room::VisitorOf(const Account& account) {
  return *std::ranges::find(mVisitors, &account, [](const Visitor& visitor) { return &visitor.account; });
}

void Room::Deliver(const Account& account, std::string frame) {
  Visitor& visitor = VisitorOf(account);
  if (!visitor.isListening || !account.connection) return;
  (visitor.loading.IsPending() ? visitor.held : account.connection->outbox).push_back(std::move(frame));
}

}  // namespace quill::server
