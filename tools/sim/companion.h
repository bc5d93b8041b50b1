#pragma once

#include "server/practice_server.h"
#include "sim/stage.h"

namespace quill::sim {

/// A second person, without a client, who follows the player from table to table and does what no bot does:
/// comes and goes in the middle of a hand.
class Companion {
 public:
  explicit Companion(Stage& stage);
  void Step();

 private:
  template <class Message>
  void Send(const Message& message);
  void Move(const TableView& table);

  Stage& mStage;
  PracticeServer& mServer;
  PracticeServer::ConnectionId mConnection;
  double mNextMove = 0;
};

}  // namespace quill::sim
