#pragma once

#include "net/protocol/client_account.h"
#include "server/rooms.h"
#include "server/router.h"

namespace quill::server {

/// Ties accounts to connections: registering, signing in and out, resuming.
class SignIn {
 public:
  SignIn(Router& router, Floor& floor, Rooms& rooms);

  /// The connection no longer speaks for its account, whose place in a room is kept for a while.
  void Release(Connection& connection);

 private:
  ClientProto::SC_CMD_REGISTER Register(const ClientProto::CS_CMD_REGISTER_body& request);
  void LogIn(Connection& connection, const ClientProto::CS_CMD_LOGIN_body& request);
  void Resume(Connection& connection, const ClientProto::CS_CMD_RECONNECT_LOGIN_body& request);
  void Attach(Connection& connection, Account& account);

  Floor& mFloor;
  Rooms& mRooms;
  Random mRandom;
};

}  // namespace quill::server
