/*
 * Plays a hand's result on a timer: `Hold` stores it, `Begin` sets the first deadline, and
 * `OnUpdate` takes one step per deadline until `Finish` reports the end. Deadlines run on
 * `Time::Now`, the check for a long absence on `Time::Real`.
 */
#include "tables/common/result_sequencer.h"

#include <limits>

#include "engine/engine.h"
#include "tables/common/member_list.h"

namespace quill {
namespace {

constexpr double kStepTime = 4;
constexpr double kTimeToUncontestedPot = 1.5;
/// A longer pause between two frames means that the client was away, and what came meanwhile is late.
constexpr double kLongestFrame = 0.5;

}  // namespace

void ResultSequencer::SetResultData(SC_SUBS_COMP_CARDS_RES compCardsRes) {
  Hold(std::move(compCardsRes));
  Begin();
}

void ResultSequencer::Hold(SC_SUBS_COMP_CARDS_RES compCardsRes) {
  mResultData = std::move(compCardsRes);
  const double sinceLastFrame = Time::Real() - mLastFrame;
  // A negative `mLastFrame` means no frame has run yet, so no delay is assumed. A gap of 3 seconds
  // counts in full, one of 0.3 as none.
  mBehind = mLastFrame >= 0 && sinceLastFrame > kLongestFrame ? sinceLastFrame : 0;
  mStepIndex = 0;
  mIsDoTing = true;
  // Keeps `OnUpdate` waiting until `Begin` sets a real deadline.
  mNextToThingTime = std::numeric_limits<double>::infinity();
}

void ResultSequencer::Begin() {
  const bool isShowdown = mResultData.GameResult.empty() || mResultData.GameResult.front().winNoticeType != 0;
  // A showdown that is 6 seconds behind gets a deadline 2 seconds in the past, so its first pot
  // shows on the next update.
  mNextToThingTime =
      Time::Now() + (isShowdown ? kStepTime : kTimeToUncontestedPot) - std::exchange(mBehind, 0);
  if (isShowdown && OnShowPlayerCard) OnShowPlayerCard(mResultData);
}

// When 3 seconds behind, asking for 2 returns 0 and leaves 1 for `Begin`.
double ResultSequencer::CatchUp(double seconds) {
  const double taken = std::min(seconds, mBehind);
  mBehind -= taken;
  return seconds - taken;
}

void ResultSequencer::Stop() {
  if (std::exchange(mIsDoTing, false) && OnSetFinalJetton)
    OnSetFinalJetton(mResultData.AllPlayerCmpRes, true);
}

void ResultSequencer::ReplaceFinalJetton(const std::string& playerId, std::int64_t jetton) {
  const auto replaceIn = [&](std::vector<CmpPlayer>& players) {
    for (CmpPlayer& player : players) {
      if (player.playerid == playerId) player.totalJetton = jetton;
    }
  };
  // The figure sits in the final list and again inside each pot, so both are patched.
  replaceIn(mResultData.AllPlayerCmpRes);
  for (PotCmpRes& pot : mResultData.GameResult) replaceIn(pot.CmpPlayerList);
}

const JackpotRes* ResultSequencer::MyJackpot() const {
  const std::vector<JackpotRes>& wins = mResultData.AllJackpotWinRes;
  const auto mine = std::ranges::find(wins, MemberList::MyChair(), &JackpotRes::CharId);
  return mine == wins.end() || MemberList::IsWatch() ? nullptr : &*mine;
}

void ResultSequencer::OnUpdate() {
  mLastFrame = Time::Real();
  if (!mIsDoTing || Time::Now() <= mNextToThingTime) return;
  // By the schedule, so that a late sequence takes a step a frame until it is on time.
  mNextToThingTime += kStepTime;
  const std::vector<PotCmpRes>& pots = mResultData.GameResult;
  // With two pots, steps 1 and 2 show them and step 3 finishes.
  if (++mStepIndex > pots.size()) return Finish();
  if (!OnShowPot) return;
  if (mStepIndex == 1) PlayWinSound();
  OnShowPot(pots[mStepIndex - 1], mStepIndex == pots.size());
}

void ResultSequencer::Finish() {
  mIsDoTing = false;
  if (!OnEnd) return;
  OnEnd();
  const bool isShowJackPot = ProcessJackpotWin();
  if (OnSetFinalJetton) OnSetFinalJetton(mResultData.AllPlayerCmpRes, !isShowJackPot);
}

}  // namespace quill
