// Every list that the server fills builds rows only for what is in view, however long the answer, and a row
// scrolled into view shows its own item.

#include <functional>

#include "engine/text.h"
#include "engine/widgets/recycled_list.h"
#include "support/driver_test.h"
#include "support/enter_room.h"
#include "support/frames.h"
#include "support/sign_in.h"

namespace quill {
namespace {

// Far more than fits a screen. The hands' "totalrec":3000 and the hold'em range 1001-4000, which
// is also 3000 rooms, are written out below and must change with this number.
constexpr int kRows = 3000;

/// A JSON list of `kRows` items, each made by `item` from its index.
std::string Rows(const std::function<std::string(int)>& item) {
  // Joins the items with commas, none before the first.
  std::string rows = "[";
  for (int row = 0; row < kRows; ++row) rows += (row ? "," : "") + item(row);
  return rows + "]";
}

// One list to test: how to reach its page, the answer that fills it, and the texts that prove
// which end is in view.
struct LongList {
  const char* name;
  std::function<void(Driver&)> open;
  std::string answer;
  /// A node inside the scrolling list.
  Target list;
  /// What the first and the last item show, and no other.
  std::string first;
  // Must differ from the text of all other items, or the checks at either end would prove nothing.
  std::string last;
};

const LongList kLists[] = {
    {"records, days", [](Driver& game) { game.TapWhenReady("UILobby.mTransactionButton"); },
     R"({"cmd":67,"body":{"result":true,"info":)" + Rows([](int row) {
       return fmt::format(R"({{"transdate":"Day {}","dep":"1","wd":"0","wl":"0"}})", row);
     }) + "}}",
     "UIBankRecordPage.mTransItemContent", "Day 0", fmt::format("Day {}", kRows - 1)},
    {"records, a day's hands", [](Driver& game) { game.TapWhenReady("UILobby.mTransactionButton"); },
     R"({"cmd":70,"body":{"result":true,"hal":1,"totalrec":3000,"queryDate":"2026-01-05","info":)" +
         Rows([](int row) {
           return fmt::format(R"({{"time":"Hand {}","refStr":"TX","chair":"3","card":"[3:KD-2D]"}})", row);
         }) +
         "}}",
     "UIBankRecordPage.mWlItemContent", "Hand 0", fmt::format("Hand {}", kRows - 1)},
    {"cashier bonus",
     [](Driver& game) {
       game.TapWhenReady("UILobby.mCashierButton");
       // The cashier's own answer has to come before its bonus button is tapped.
       game.Recv(R"({"cmd":60,"body":{"result":true}})");
       game.TapWhenReady("BankForm.mDepositBonusBtn");
     },
     R"({"cmd":65,"body":{"result":true,"bonus":)" + Rows([](int row) {
       return fmt::format(R"({{"time":"Bonus {}","amount":1,"bonus":2}})", row);
     }) + "}}",
     "BankForm.mBonusItemContent", "Bonus 0", fmt::format("Bonus {}", kRows - 1)},
    {"machines", [](Driver& game) { OpenList(game, "6"); },
     GameFrame("6", 12, R"({"roomType":7,"roomList":)" + Rows([](int row) {
                          // Ids run from 100000 to 102999, the last being 100000 + 3000 - 1.
                          return fmt::format(R"({{"roomId":{},"royal":5,"hisToday":[8,16]}})", 100000 + row);
                        }) + "}"),
     "UIRoomSevenPage.mTableScroll", "100000", fmt::format("{}", 100000 + kRows - 1)},
    {"hold'em rooms", [](Driver& game) { OpenList(game, "4"); },
     R"({"cmd":28,"body":{"gameid":"4","roomType":2,"roomList":{"roomId":"1001-4000",)"
     R"("minMax":[{"min":2000,"max":20000,"room":"1001-4000"}],"blind":[{"small":50,"big":100,"room":"1001-4000"}]}}})",
     "UIRoomPage.mTableScroll", "1001", "4000"},
};

void PrintTo(const LongList& list, std::ostream* out) { *out << list.name; }

class LongListTest : public DriverTest, public testing::WithParamInterface<LongList> {};

TEST_P(LongListTest, BuildsTheRowsInViewAndShowsEachItemInItsRow) {
  const LongList& list = GetParam();
  Driver& game = Start({.peer = Peer::Script});
  SignIn(game);
  // The page is opened before the answer arrives, so that it is there to take it.
  list.open(game);
  game.Wait(1);
  game.Recv(list.answer);
  game.Wait(0.5);
  const Ref<RecycledList> view = game.Get<RecycledList>(list.list);
  // Counts texts, not rows, because each list has its own kind of row.
  const auto labels = [&] { return view->GetNode()->GetComponentsInChildren<Text>(true).size(); };
  const std::size_t built = labels();
  // Leaves room for several texts in a row, yet is far below one for each of the 3000 items.
  EXPECT_LT(built, 400u);
  EXPECT_TRUE(game.IsVisible(Label(list.first)));
  EXPECT_FALSE(game.IsVisible(Label(list.last)));

  // The second number, 0, is the end of the list. The jump skips the rows between, so the ones in
  // view must be filled anew.
  view->SetNormalizedPosition({1, 0});
  game.Frames(2);
  // An equal count shows that rows were reused for the last items and not added.
  EXPECT_EQ(labels(), built);
  EXPECT_TRUE(game.IsVisible(Label(list.last)));
  EXPECT_FALSE(game.IsVisible(Label(list.first)));
}

INSTANTIATE_TEST_SUITE_P(Lists, LongListTest, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<LongList>& info) {
                           // Test names allow neither blanks nor punctuation, so "cashier bonus"
                           // becomes "cashierbonus". The cast is needed because isalnum is
                           // undefined for negative characters.
                           std::string name;
                           for (const char letter : std::string_view(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                           return name;
                         });

}  // namespace
}  // namespace quill
