/*
 * Sends news to all accounts from a timer that restarts itself every ten seconds. Each issue
 * carries the jackpot's holder and amount. In a round of nine issues, the first also brings a tip
 * and the fifth a big win made up from random picks.
 */
#include "server/services/news.h"

#include "server/bot_names.h"

namespace quill::server {
namespace {

using namespace ClientProto;

constexpr Millis kInterval{10'000};
constexpr int kIssuesPerRound = 9;
constexpr int kBigWinTemplate = 208;
/// From a straight to four of a kind.
constexpr std::array kBigHands{5, 6, 7, 8};

constexpr std::array<Phrase, 2> kTips{{
    {"Welcome to Quill. All chips here are play money.", "ยินดีต้อนรับสู่ Quill ชิปทั้งหมดที่นี่เป็นเงินสมมุติ",
     "Selamat datang di Quill. Semua chip di sini adalah uang mainan."},
    {"Place a jackpot stake at the table to win with a great hand.", "ลงเดิมพันแจ็กพอตที่โต๊ะ แล้วลุ้นรางวัลเมื่อได้ไพ่ใหญ่",
     "Pasang taruhan jackpot di meja untuk menang dengan kartu besar."},
}};

}  // namespace

News::News(Floor& floor) : mFloor(floor), mRandom(floor.chance.Branch("news")), mTimer(floor.clock) {
  // The first issue comes after one interval, not at once. Capturing `this` works because the
  // timer is a member and cancels its call when destroyed.
  mTimer.Start(kInterval, [this] { Publish(); });
}

void News::Publish() {
  mFloor.Announce(SC_CMD_JACKPOT_PUSH{.body = {mFloor.jackpot.Holder(), mFloor.jackpot.Shown()}});
  if (mIssue % kIssuesPerRound == 0) {
    // Dividing by the round length moves one tip further each round: issues 0, 9 and 18 show tips
    // 0, 1 and 0.
    const Phrase& tip = kTips[mIssue / kIssuesPerRound % kTips.size()];
    // Sent account by account, since the wording depends on the account.
    for (const Account& account : mFloor.Accounts())
      account.Send(SC_CMD_ROLLING_BROADMSG{.body = {"0" + account.Say(tip)}});
  } else if (mIssue % kIssuesPerRound == kIssuesPerRound / 2) {
    mFloor.Announce(
        SC_CMD_MARQUEE_MSG{.body = {kBigWinTemplate,
                                    ToText(Game::Holdem),
                                    {mRandom.Pick(kBotNames), std::to_string(mRandom.Between(301, 340)),
                                     std::to_string(mRandom.Between(50, 400) * 10'000),
                                     std::to_string(mRandom.Pick(kBigHands))}}});
  }
  ++mIssue;
  // A timer fires once, so without this line the news would stop after one issue.
  mTimer.Start(kInterval, [this] { Publish(); });
}

}  // namespace quill::server
