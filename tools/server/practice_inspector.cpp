#include "server/practice_inspector.h"

#include <stdexcept>

#include "server/house.h"
#include "server/practice_server.h"

namespace quill {
namespace {

server::Account& Require(server::House& house, std::string_view name) {
  server::Account* account = house.GetFloor().FindAccount(name);
  if (!account) throw std::invalid_argument("no account is named " + std::string(name));
  return *account;
}

}  // namespace

std::optional<TableView> PracticeInspector::TableOf(std::string_view account) const {
  const server::Account* visitor = mServer.mHouse->GetFloor().FindAccount(account);
  if (!visitor || !visitor->room) return std::nullopt;
  return visitor->room->Inspect(*visitor);
}

std::int64_t PracticeInspector::BalanceOf(std::string_view account) const {
  return Require(*mServer.mHouse, account).Balance();
}

std::int64_t PracticeInspector::TotalChips() const { return mServer.mHouse->TotalChips(); }

void PracticeInspector::SetWallet(std::string_view account, std::int64_t chips) {
  server::Chips& wallet = Require(*mServer.mHouse, account).wallet;
  mServer.mHouse->GetFloor().till.Pay(wallet, chips - wallet);
}

void PracticeInspector::Rig(std::string_view account, RiggedDeal deal) {
  server::Room* room = Require(*mServer.mHouse, account).room;
  if (!room) throw std::invalid_argument(std::string(account) + " is in no room");
  room->Rig(std::move(deal));
}

}  // namespace quill
