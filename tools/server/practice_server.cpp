#include "server/practice_server.h"

#include <utility>

#include "server/house.h"

namespace quill {

PracticeServer::PracticeServer(std::uint64_t seed, std::int64_t startUnixTime)
    : mHouse(std::make_unique<server::House>(seed, startUnixTime)) {}

PracticeServer::~PracticeServer() = default;

PracticeServer::ConnectionId PracticeServer::Open() { return mHouse->Open(); }

void PracticeServer::Close(ConnectionId connection) { mHouse->Close(connection); }

void PracticeServer::Receive(ConnectionId connection, std::string_view frame) {
  if (server::Connection* sender = mHouse->Find(connection)) mHouse->Receive(*sender, frame);
}

void PracticeServer::AdvanceTo(std::chrono::milliseconds elapsed) {
  mHouse->GetFloor().clock.AdvanceTo(elapsed);
}

std::vector<std::string> PracticeServer::TakeFrames(ConnectionId connection) {
  server::Connection* receiver = mHouse->Find(connection);
  if (!receiver) return {};
  return std::exchange(receiver->outbox, {});
}

bool PracticeServer::IsClosed(ConnectionId connection) const {
  const server::Connection* found = mHouse->Find(connection);
  return !found || (found->isEnded && found->outbox.empty());
}

}  // namespace quill
