#include "tables/common/logic_sequence.h"

#include "engine/engine.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace quill {
namespace {

constexpr int kWindow = 2;
/// A heartbeat without a number would make the server revert the table a second time.
constexpr double kHeartBeatHoldBack = 2;

}  // namespace

bool LogicSequence::ProcessNeedRevertGame(int seq) {
  const std::int64_t ahead = std::int64_t{seq} - mLogicSeq;
  if (ahead >= 0 && ahead <= kWindow) {
    mLogicSeq = seq;
    return false;
  }
  // The answer to the revert under way brings this message's effect too.
  if (mLogicSeq == kAwaitingRevert && Time::Real() < mAskedAt + kRevertPatience) return true;
  LogWarning("ProcessNeedRevertGame:{}:{}", seq, mLogicSeq);
  AskForState();
  return true;
}

void LogicSequence::AwaitState() {
  mLogicSeq = kAwaitingRevert;
  mAskedAt = Time::Real();
}

void LogicSequence::AskForState() {
  if (mLogicSeq == kAwaitingRevert && Time::Real() < mAskedAt + kRevertPatience) return;
  mLogicSeq = kAwaitingRevert;
  mAskedAt = Time::Real();
  NetworkManager::SetSendHeartBeatTime(mAskedAt + kHeartBeatHoldBack);
  NetworkManager::SendRevertGame();
}

}  // namespace quill
