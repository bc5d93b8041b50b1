/*
 * Serves the cashier pages: the rules, the player's bank details, deposits, withdrawals and the
 * list of past transfers. Bank details must be stored before anything else is offered, and both
 * AnswerQuery and Move check for them. Move is the one place here that changes a balance, and it
 * records each change in the account's ledger, from which StatusOf later builds its list.
 */
#include "server/services/services.h"

namespace quill::server {
namespace {

using namespace ClientProto;
using Transfer = Ledger::Transfer;

// Bounds deposits and withdrawals alike. The rules text spells out the same figure in three
// languages, so they must change together.
constexpr Chips kLargestTransfer = 1'000'000'000;
constexpr std::size_t kLongestAccountText = 60;

constexpr Phrase kRules{
    "This is a practice cashier, and everything in it is play money.\n\n"
    "• Never send real money: the house account shown here does not exist.\n"
    "• Make up your bank account. Do not enter a real one.\n"
    "• A deposit of up to 1,000,000,000 is credited at once.\n"
    "• A withdrawal takes chips from your balance and pays nothing.\n"
    "• You can send one deposit and one withdrawal a minute.",
    "นี่คือแคชเชียร์สำหรับฝึกเล่น ทุกรายการเป็นเงินสมมุติ\n\n"
    "• ห้ามโอนเงินจริง บัญชีที่แสดงที่นี่ไม่มีอยู่จริง\n"
    "• โปรดสมมุติบัญชีธนาคารขึ้นมา อย่ากรอกบัญชีจริง\n"
    "• ยอดฝากไม่เกิน 1,000,000,000 จะเข้าทันที\n"
    "• การถอนจะหักชิปจากยอดคงเหลือ และไม่มีการจ่ายเงิน\n"
    "• ฝากและถอนได้อย่างละหนึ่งครั้งต่อนาที",
    "Ini kasir latihan, dan semua isinya adalah uang mainan.\n\n"
    "• Jangan kirim uang sungguhan: rekening yang ditampilkan di sini tidak ada.\n"
    "• Gunakan rekening karangan. Jangan masukkan rekening asli.\n"
    "• Deposit hingga 1,000,000,000 langsung masuk.\n"
    "• Penarikan mengurangi saldo chip dan tidak membayar apa pun.\n"
    "• Anda bisa mengirim satu deposit dan satu penarikan per menit."};
constexpr Phrase kDeposit{"Deposit", "ฝาก", "Deposit"};
constexpr Phrase kWithdrawal{"Withdrawal", "ถอน", "Penarikan"};
constexpr Phrase kDone{"Completed", "สำเร็จ", "Selesai"};

// Walks the ledger backwards, since it is kept oldest first and the page gets the newest on top.
// Move records a transfer only after paying it, so there is no pending state to show and each row
// says it is completed.
SC_CMD_QUERY_BANK_STATUS StatusOf(const Account& account) {
  SC_CMD_QUERY_BANK_STATUS status;
  const auto& transfers = account.ledger.Transfers();
  for (auto transfer = transfers.rbegin(); transfer != transfers.rend(); ++transfer) {
    status.body.trans.push_back({DateTimeText(transfer->unixTime), Grouped(transfer->amount),
                                 account.Say(transfer->kind == Transfer::Deposit ? kDeposit : kWithdrawal),
                                 account.Say(kDone)});
  }
  return status;
}

// Without bank details the query type is ignored and the client is told to show the form for
// entering them. An unknown type gets an error text rather than silence.
void AnswerQuery(const Floor& floor, const Account& account, int queryType) {
  if (!account.bank)
    return account.Send(SC_CMD_QUERY_BANK{.body = {.result = true, .isShowInsertBank = true}});
  switch (queryType) {
    case enQueryBankType_DEPOSIT:
      return account.Send(SC_CMD_QUERY_BANK_DEPOSIT{.body = {*account.bank,
                                                             {"Sample Bank", "0000333344", "Quill Practice"},
                                                             DateText(floor.clock.UnixTime())}});
    case enQueryBankType_WITHDRAW:
      return account.Send(SC_CMD_QUERY_BANK_WITHDRAW{.body = {*account.bank, account.wallet}});
    case enQueryBankType_STATUS: return account.Send(StatusOf(account));
    default: return account.Send(SC_CMD_QUERY_BANK{.body = {.errmsg = ToText(Reason::NoData)}});
  }
}

// Both answers begin with a result and an error text and carry the new balance, so one body serves
// deposits and withdrawals. Each check comes before the first change, so a refusal leaves both
// wallet and ledger as they were.
template <class Answer>
Answer Move(Floor& floor, Account& account, Transfer kind, Chips amount) {
  const auto refusal = [](Reason reason) { return Answer{.body = {false, ToText(reason)}}; };
  if (!account.bank) return refusal(Reason::BadBankAccount);
  // Zero and negative amounts must stop here, because the sign is applied below: a withdrawal of
  // -100 would pass the balance check and add 100.
  if (amount <= 0 || amount > kLargestTransfer) return refusal(Reason::AmountOutOfRange);
  // Withdrawing the whole wallet is allowed; one chip more is not.
  if (kind == Transfer::Withdrawal && amount > account.wallet) return refusal(Reason::BalanceTooLow);
  floor.till.Pay(account.wallet, kind == Transfer::Deposit ? amount : -amount);
  // The amount is stored without a sign, and `kind` alone tells the direction. Ledger::Days sums
  // the two kinds separately on that basis.
  account.ledger.AddTransfer(floor.clock.UnixTime(), kind, amount);
  // The balance is read after the payment, so the client sees the new figure.
  return {.body = {.result = true, .playerJetton = account.Balance()}};
}

}  // namespace

// Some handlers hold a reference to `floor`, which must therefore live as long as they can be
// called.
void ServeCashier(Router& router, Floor& floor) {
  router.On<CS_CMD_BANK_RULE>([](Account& account, const auto&) {
    return SC_CMD_BANK_RULE{.body = {true, account.Say(kRules)}};
  });
  router.On<CS_CMD_QUERY_BANK>(
      [&](Account& account, const auto& request) { AnswerQuery(floor, account, request.body.queryType); });

  router.On<CS_CMD_INSERT_BANK>([](Account& account, const auto& request) -> SC_CMD_INSERT_BANK {
    const bankInfo& bank = request.body.bank;
    // All three texts are checked before any is stored, so the account keeps its earlier details
    // whole when the new ones are refused.
    for (const std::string& text : {bank.bankName, bank.accNumber, bank.accName}) {
      if (!HasLengthUpTo(text, kLongestAccountText)) return {.body = {false, ToText(Reason::BadBankAccount)}};
    }
    account.bank = bank;
    return {.body = {true}};
  });

  router.On<CS_CMD_DOING_BANK_DEPOSIT>([&](Account& account, const auto& request) {
    return Move<SC_CMD_DOING_BANK_DEPOSIT>(floor, account, Transfer::Deposit, request.body.depositAmount);
  });
  router.On<CS_CMD_DOING_BANK_WITHDRAW>([&](Account& account, const auto& request) {
    return Move<SC_CMD_DOING_BANK_WITHDRAW>(floor, account, Transfer::Withdrawal,
                                            request.body.withdrawAmount);
  });
}

}  // namespace quill::server
