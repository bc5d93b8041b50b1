#pragma once

#include <list>
#include <utility>

#include "net/protocol/client_rooms.h"
#include "server/floor.h"
#include "server/practice_inspector.h"
#include "server/room_plan.h"

namespace quill::server {

/// A table or a machine, and the visitors to whom it sends its numbered messages.
class Room {
 public:
  /// Why a visitor is sent the whole room.
  enum class Occasion {
    /// The client is about to load the scene, and would lose what is sent meanwhile.
    Arrival,
    /// After a reconnect or a gap in the numbers.
    Restore,
    Refresh,
  };

  Room(Floor& floor, const RoomPlan& plan, Random random);
  virtual ~Room() = default;

  [[nodiscard]] const RoomPlan& Plan() const { return mPlan; }
  [[nodiscard]] bool HasVisitors() const { return !mVisitors.empty(); }

  /// The visitor hears nothing until `Show`.
  void Admit(Account& account);
  /// Sends command 31, and from then on all that happens.
  void Show(const Account& account, Occasion occasion);
  /// The account's client no longer shows the room; its place is kept.
  void Mute(const Account& account);
  /// Any request to the room proves that the visitor's scene has loaded.
  void NoteReady(const Account& account);
  /// Shows the room again to a client that should have reached the present number by now and has not, or that
  /// shows no room at all.
  void CatchUp(const Account& account, std::optional<int> logicSeq);
  /// Settles up with the visitor, who is sent nothing more.
  void Dismiss(Account& account);

  /// The visitor has a new connection, and is about to be shown the room.
  virtual void OnResumed(const Account& /*account*/) {}
  virtual void HandleGameMessage(Account& sender, int subcommand, std::string_view record) = 0;
  /// The chips in the room that count towards the account's balance.
  [[nodiscard]] virtual Chips StackOf(const Account& account) const = 0;
  [[nodiscard]] virtual Chips TotalChips() const = 0;
  /// Those who play, bots included.
  [[nodiscard]] virtual int Players() const = 0;
  /// Whether the account has a seat or the machine, and does not merely watch.
  [[nodiscard]] virtual bool IsPlayer(const Account& account) const = 0;

  [[nodiscard]] TableView Inspect(const Account& account) const;
  void Rig(RiggedDeal deal) { mRiggedDeal = std::move(deal); }

 protected:
  virtual void OnAdmitted() = 0;
  virtual void OnDismissed(Account& account) = 0;
  /// Fills in the members and the room's private settings, as this viewer may see them.
  virtual void Describe(const Account& viewer, ClientProto::SC_CMD_ROOM_ENTER_body& room) const = 0;
  virtual void Reveal(const Account& account, TableView& view) const = 0;

  [[nodiscard]] int LogicSeq() const { return mLogicSeq; }
  int AdvanceLogicSeq();
  [[nodiscard]] std::vector<const Account*> Visitors() const;

  template <class Message>
  void Tell(const Account& visitor, const Message& message) {
    Deliver(visitor, ToJson(message));
  }
  template <class Message>
  void TellAll(const Message& message) {
    for (const Account* visitor : Visitors()) Tell(*visitor, message);
  }
  /// Sends each visitor the game record that `recordFor(visitor)` gives, under the next number.
  template <class RecordFor>
  void Publish(int subcommand, RecordFor recordFor) {
    AdvanceLogicSeq();
    Repeat(subcommand, recordFor);
  }
  /// As `Publish`, under the current number.
  template <class RecordFor>
  void Repeat(int subcommand, RecordFor recordFor) {
    for (const Account* visitor : Visitors()) {
      auto record = recordFor(*visitor);
      record.logicSeq = mLogicSeq;
      Tell(*visitor, GameMessage(mPlan.game, subcommand, record));
    }
  }

  /// What was rigged for the deal that now begins.
  [[nodiscard]] std::optional<RiggedDeal> TakeRiggedDeal() {
    return std::exchange(mRiggedDeal, std::nullopt);
  }
  /// `deck` in random order, without the cards that `rigged` has placed.
  [[nodiscard]] Cards Shuffled(Cards deck, const RiggedDeal& rigged);
  /// `placed`, brought to `count` cards from the top of the deck.
  [[nodiscard]] static Cards Draw(Cards& deck, int count, Cards placed);

  Floor& mFloor;
  const RoomPlan mPlan;
  Random mRandom;

 private:
  struct Visitor {
    Visitor(Account& visitor, Scheduler& clock) : account(visitor), loading(clock) {}

    Account& account;
    bool isListening = false;
    /// Runs while the scene loads; until then frames are held back.
    Timer loading;
    std::vector<std::string> held;
  };

  Visitor& VisitorOf(const Account& account);
  void Deliver(const Account& account, std::string frame);

  std::list<Visitor> mVisitors;
  int mLogicSeq = 2;
  Millis mQuietSince;
  std::optional<RiggedDeal> mRiggedDeal;
};

}  // namespace quill::server
