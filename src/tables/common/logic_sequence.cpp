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
  if (!mIsAwaiting && ahead >= 0 && ahead <= kWindow) {
    mLogicSeq = seq;
    return false;
  }
  // The answer to the revert under way brings this message's effect too.
  if (IsAnswerDue()) return true;
  LogWarning("ProcessNeedRevertGame:{}:{}", seq, Current());
  AskForState();
  return true;
}

bool LogicSequence::IsAnswerDue() const { return mIsAwaiting && Time::Real() < mAskedAt + kRevertPatience; }

void LogicSequence::AwaitState() {
  mIsAwaiting = true;
  mAskedAt = Time::Real();
}

void LogicSequence::AskForState() {
  if (IsAnswerDue()) return;
  mIsAwaiting = true;
  mAskedAt = Time::Real();
  NetworkManager::SetSendHeartBeatTime(mAskedAt + kHeartBeatHoldBack);
  NetworkManager::SendRevertGame();
}

}  // namespace quill
