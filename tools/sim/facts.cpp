/*
 * Reads the client's screen and the server's table into pairs of strings, worded alike so that
 * comparing the two is enough to find a difference. Reader does all its work in its constructor:
 * it settles first whether both sides agree on the place, and only then goes on to the lobby, the
 * table or the machine. Each of these adds its facts to one list, which ReadFacts hands out. What
 * the screen cannot be held to at the moment, such as the pot during a result, is left out rather
 * than added as equal.
 */
#include "sim/facts.h"

#include <fmt/ranges.h>

#include <numeric>

#include "core/money.h"
#include "core/state_machine.h"
#include "core/ugui_tools.h"
#include "engine/binder.h"
#include "engine/graphic.h"
#include "model/lobby_manager.h"
#include "model/login_manager.h"
#include "net/protocol/poker7_proto.h"
#include "tables/common/card_config.h"
#include "tables/common/table_root.h"
#include "tables/domino/domino_piece.h"
#include "tables/sevenpoker/game6_config.h"

namespace quill::sim {
namespace {

using Names = std::vector<std::string>;
using Phase = TableView::Phase;

std::string Money(std::int64_t chips) { return MoneyConvert::GetThousandsSeparator(chips); }
/// No label is up for nothing.
std::string MoneyIfAny(std::int64_t chips) { return chips > 0 ? Money(chips) : ""; }
std::string Joined(const Names& names) { return fmt::format("{}", fmt::join(names, " ")); }

std::vector<Ref<Node>> Bound(Component& component, std::string_view field) {
  std::optional<std::vector<Ref<Node>>> nodes = Binder::Read(component, field);
  // Throwing keeps a misspelt or renamed field from passing for an empty label.
  if (!nodes) throw DriveError(fmt::format("{} binds no field {}", component.TypeName(), field));
  return std::move(*nodes);
}

/// The labels that can be seen on and below the nodes.
std::string TextOf(const std::vector<Ref<Node>>& nodes) {
  Names texts;
  for (const Ref<Node>& node : nodes) {
    // A hidden node adds nothing, whatever its labels say.
    for (const Ref<Text>& label : node->IsShown() ? VisibleLabels(*node) : std::vector<Ref<Text>>())
      texts.push_back(SeenText(*label));
  }
  return Joined(texts);
}

/// Also while it is off the screen, as it may be in a layout that turns.
std::string LabelOf(const Target& target) {
  Names texts;
  // Every candidate must carry a Text itself, since its children are not searched.
  for (const Ref<Node>& node : target.Candidates()) texts.push_back(SeenText(*node->GetComponent<Text>()));
  return Joined(texts);
}

bool IsShownDown(const TableView& table, const TableView::Seat& seat) {
  const auto contends = [](const TableView::Seat& each) { return each.isInHand && !each.hasFolded; };
  // Cards are opened only if at least two players are left. When two of three have folded, the
  // count is 1 and the winner's cards stay closed.
  return table.phase == Phase::Result && contends(seat) && std::ranges::count_if(table.seats, contends) > 1;
}

class Reader {
 public:
  explicit Reader(Stage& stage) : mGame(stage.game), mBalance(stage.house.BalanceOf(kAccount)) {
    const std::optional<TableView> table = stage.Table();
    const auto room = mGame.State() == kStateGame ? LobbyManager::GetInstance().roomEnterBody : nullptr;
    // A mere onlooker whose client is back in the lobby is not expected at the table, even if the
    // server still has him there. One who holds a chair is.
    const bool isExpected = table && (room || table->ownChair >= 0);
    const std::string shown = room ? room->gameid + "/" + room->roomid : "lobby";
    Add(Topic::Place, "place", shown, isExpected ? table->gameId + "/" + table->roomId : "lobby");
    // Further facts would compare two different places. This also protects the dereferences below:
    // a room without a table reads as a room against "lobby" and returns here, so past this line a
    // room implies a table.
    if (facts.back().shown != facts.back().truth) return;
    if (!room) {
      ReadLobby();
    } else if (table->gameId == kSevenPokerGameId) {
      ReadMachine(*table);
    } else {
      ReadTable(*table);
    }
  }

  std::vector<Fact> facts;

 private:
  void Add(Topic topic, std::string about, std::string shown, std::string truth) {
    facts.push_back({topic, std::move(about), std::move(shown), std::move(truth)});
  }

  void ReadLobby() {
    // The bar above the machines counts in another unit.
    if (mGame.HasPage(UGUITools::S_ROOMPAGE_SEVENPOKER)) return;
    Add(Topic::Balance, "balance", mGame.Text("UIPlayerInfo.mChipsText"), Money(mBalance));
  }

  void ReadTable(const TableView& table) {
    const Ref<TableRoot> root = TableRoot::GetInstance();
    const auto isTaken = [&](int chair) { return root->IsHavePlayer(chair); };
    std::vector<int> shown;
    std::vector<int> truth;
    // Goes through the chairs in ascending order, while the truth keeps the order of table.seats.
    // As the lists are compared as text, the server's seats must be in chair order too.
    for (int chair = 0; chair < LobbyManager::GetInstance().roomEnterBody->roomInfo.maxmember; ++chair) {
      if (isTaken(chair)) shown.push_back(chair);
    }
    for (const TableView::Seat& seat : table.seats) {
      truth.push_back(seat.chair);
      // A player whom the screen lacks has no seat to read; the difference shows in the taken
      // chairs instead.
      if (const Ref<TableSeat> place = root->GetRightGamePlayer(seat.playerId)) ReadSeat(table, seat, *place);
    }
    Add(Topic::Seat, "taken chairs", fmt::to_string(shown), fmt::to_string(truth));
    // A table shows the balance only in the buy-in dialog, which takes it from here.
    Add(Topic::Balance, "balance", Money(LoginManager::GetInstance().MyCoin()), Money(mBalance));

    // The turn bar is named after the game, so id "5" looks for UIGame5TurnBar. An open
    // confirmation page counts as well, because the move is still the player's to make.
    const bool offersMove = mGame.IsVisible(fmt::format("UIGame{}TurnBar.mTurnOperTapArray", table.gameId)) ||
                            mGame.HasPage(root->Kind().pages.confirm);
    Add(Topic::Turn, "own turn", fmt::to_string(offersMove), fmt::to_string(table.IsOwnTurn()));
    // The start value fixes the type of the sum; a plain 0 would add up the chips in an int.
    const std::int64_t pot = std::accumulate(table.pots.begin(), table.pots.end(), std::int64_t{0});
    if (table.phase != Phase::Result && table.gameId == kDominoGameId) {
      // The domino label is padded to nine digits and is never blank: a pot of 1500 reads
      // "000001500", where the other table's label is empty for a pot of nothing.
      Add(Topic::Pot, "pot", LabelOf("PotPiles.mTableJackPotText"), fmt::format("{:09}", pot));
    } else if (table.phase != Phase::Result) {
      Add(Topic::Pot, "pot", LabelOf("PotBox.mGame4ChipsText"), MoneyIfAny(pot));
    }
    Add(Topic::Cards, "board", Faces(Target("Board.mTablePokerArray").Candidates()), Faces(table.board));
  }

  void ReadSeat(const TableView& table, const TableView::Seat& seat, const TableSeat& place) {
    SeatView& view = *place.View();
    const auto about = [&](std::string_view what) { return fmt::format("{} of chair {}", what, seat.chair); };
    Add(Topic::Seat, about("name"), TextOf(Bound(view, "mNickName")), seat.name);
    // The own cards and those of a showdown are expected in full; of any other seat, only the
    // cards it has thrown.
    const bool isOpen = seat.chair == table.ownChair || IsShownDown(table, seat);
    const std::vector<int>& cards = isOpen ? seat.cards : seat.thrown;
    if (table.gameId == kDominoGameId) {
      Add(Topic::Cards, about("dominoes"), fmt::to_string(Dominoes(view)), fmt::to_string(cards));
    } else {
      Add(Topic::Cards, about("cards"), Faces(Bound(view, "mUnOpenPokerArray")), Faces(cards));
    }
    // The server has paid the pots, and the screen is only about to.
    if (table.phase == Phase::Result) return;
    const std::string allIn = LocManager::GetInstance().GetText(enLanguage::KEY_GAME4_USER_GOLD_ALLIN);
    const std::string stack = TextOf(Bound(view, "mChipsText"));
    // The label may hold the all-in wording in place of a number, which counts as a stack of
    // nothing.
    Add(Topic::Stack, about("stack"), stack == allIn ? "0" : stack, Money(seat.stack));
    Add(Topic::Bet, about("bet"), TextOf(Bound(view, "mPlayerChip")), MoneyIfAny(seat.bet));
  }

  /// Those that lie face up.
  static std::vector<int> Dominoes(SeatView& view) {
    std::vector<int> codes;
    for (const auto& piece : Bound(view, "mHand").at(0)->GetComponentsInChildren<Game5::DominoPiece>()) {
      if (piece->Code() != Game5::kNoDomino) codes.push_back(piece->Code());
    }
    return codes;
  }

  // Both overloads end in sprite names, which makes the server's card codes comparable with the
  // images on screen.
  static std::string Faces(const std::vector<int>& cards) {
    Names faces;
    for (const int card : cards) faces.push_back(UIGame4Config::GetPokerSprite(card).Name());
    return Joined(faces);
  }
  static std::string Faces(const std::vector<Ref<Node>>& cards) {
    Names faces;
    for (const Ref<Node>& card : cards) {
      const Sprite face = card->GetComponent<Image>()->GetSprite();
      // Hidden cards and card backs are dropped without a gap, so the order of the open cards is
      // compared but not their positions.
      if (card->IsShown() && face != UIGame4Config::GetPokerBack()) faces.push_back(face.Name());
    }
    return Joined(faces);
  }

  void ReadMachine(const TableView& table) {
    Add(Topic::Stack, "credit", LabelOf("@Credit"), Money(table.credit));
    Add(Topic::Seat, "player", LabelOf("UIGame6Root.mPlayerNameText"),
        table.seats.empty() ? "" : table.seats.front().name);
    // An idle machine shows a hand of its own invention.
    if (table.machineState == Poker7Proto::enGameState_noStart) return;
    if (table.ownChair >= 0) {
      std::string cash = LabelOf("UIGame6Chips.mCashText");
      // Drops the wording before the amount: "x 1,200" becomes "1,200". A label without digits
      // becomes empty and so differs from any amount.
      cash.erase(0, cash.find_first_of("0123456789"));
      Add(Topic::Balance, "cash", cash, Money(mBalance));
    }
    // Checked in one direction only: the button must be lit when a bet is due, and nothing is
    // claimed about it at other times.
    if (table.IsOwnTurn() && table.phase != Phase::Result) {
      const std::vector<Ref<Node>> bet = Target("UIGame6UserBar.mBetButton").Candidates();
      Add(Topic::Turn, "BET", !bet.empty() && bet.front()->Opacity() == 1 ? "lit" : "off", "lit");
    }
    Names shown;
    Names truth;
    for (const Ref<Node>& card : Target("UIGame6Poker.mPokerHandImg").Candidates()) {
      // Covered cards keep their place as "?", unlike at the tables, so a card that is uncovered
      // in the wrong position is noticed. On the server's side a 0 marks a covered card.
      const bool isCovered = card->Parent()->Find("Cover")->IsShown();
      shown.push_back(isCovered ? "?" : card->GetComponent<Image>()->GetSprite().Name());
    }
    for (const int card : table.board)
      truth.push_back(card == 0 ? "?" : UIGame6Config::GetPokerSprite(card).Name());
    Add(Topic::Cards, "cards", Joined(shown), Joined(truth));
  }

  Driver& mGame;
  std::int64_t mBalance;
};

}  // namespace

std::vector<Fact> ReadFacts(Stage& stage) { return Reader(stage).facts; }

}  // namespace quill::sim
