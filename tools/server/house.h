#pragma once

#include <map>

#include "server/rooms.h"
#include "server/router.h"
#include "server/services/news.h"
#include "server/services/sign_in.h"

namespace quill::server {

/// The whole card room: its connections, and the services that their requests are routed to.
class House {
 public:
  House(std::uint64_t seed, std::int64_t startUnixTime);

  [[nodiscard]] std::uint64_t Open();
  void Close(std::uint64_t connection);
  [[nodiscard]] Connection* Find(std::uint64_t connection);
  void Receive(Connection& connection, std::string_view frame);

  [[nodiscard]] Floor& GetFloor() { return mFloor; }
  [[nodiscard]] Chips TotalChips() const { return mFloor.TotalChips() + mRooms.TotalChips(); }

 private:
  Floor mFloor;
  Rooms mRooms;
  Router mRouter;
  SignIn mSignIn;
  News mNews;
  std::map<std::uint64_t, Connection> mConnections;
  std::uint64_t mLastConnection = 0;
};

}  // namespace quill::server
