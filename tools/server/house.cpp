#include "server/house.h"

#include "server/services/services.h"

namespace quill::server {
namespace {

/// No client sends anything near this; a peer that does is hung up on.
constexpr std::size_t kLongestFrame = 64 * 1024;

}  // namespace

House::House(std::uint64_t seed, std::int64_t startUnixTime)
    : mFloor(seed, startUnixTime), mRooms(mFloor), mSignIn(mRouter, mFloor, mRooms), mNews(mFloor) {
  ServeProfile(mRouter, mFloor);
  ServeRoomLists(mRouter, mFloor, mRooms);
  ServeVisits(mRouter, mRooms);
  ServeCashier(mRouter, mFloor);
  ServeStore(mRouter, mFloor);
  ServeMail(mRouter, mFloor);
  ServeRecords(mRouter, mFloor);
}

std::uint64_t House::Open() {
  mConnections[++mLastConnection] = {};
  return mLastConnection;
}

void House::Close(std::uint64_t connection) {
  if (Connection* closing = Find(connection)) mSignIn.Release(*closing);
  mConnections.erase(connection);
}

Connection* House::Find(std::uint64_t connection) {
  const auto found = mConnections.find(connection);
  return found == mConnections.end() ? nullptr : &found->second;
}

void House::Receive(Connection& connection, std::string_view frame) {
  if (frame.size() > kLongestFrame) {
    connection.isEnded = true;
    mSignIn.Release(connection);
  }
  if (!connection.isEnded) mRouter.Route(connection, frame);
}

}  // namespace quill::server
