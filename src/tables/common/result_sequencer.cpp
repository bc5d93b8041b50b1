#include "tables/common/result_sequencer.h"

#include <limits>

#include "engine/engine.h"
#include "tables/common/member_list.h"

namespace quill {
namespace {

constexpr double kStepTime = 4;
constexpr double kTimeToUncontestedPot = 1.5;

}  // namespace

void ResultSequencer::SetResultData(SC_SUBS_COMP_CARDS_RES compCardsRes) {
  Hold(std::move(compCardsRes));
  Begin();
}

void ResultSequencer::Hold(SC_SUBS_COMP_CARDS_RES compCardsRes) {
  mResultData = std::move(compCardsRes);
  mStepIndex = 0;
  mIsDoTing = true;
  mNextToThingTime = std::numeric_limits<double>::infinity();
}

void ResultSequencer::Begin() {
  const bool isShowdown = mResultData.GameResult.empty() || mResultData.GameResult.front().winNoticeType != 0;
  mNextToThingTime = Time::Now() + (isShowdown ? kStepTime : kTimeToUncontestedPot);
  if (isShowdown && OnShowPlayerCard) OnShowPlayerCard(mResultData);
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
  replaceIn(mResultData.AllPlayerCmpRes);
  for (PotCmpRes& pot : mResultData.GameResult) replaceIn(pot.CmpPlayerList);
}

const JackpotRes* ResultSequencer::MyJackpot() const {
  const std::vector<JackpotRes>& wins = mResultData.AllJackpotWinRes;
  const auto mine = std::ranges::find(wins, MemberList::MyChair(), &JackpotRes::CharId);
  return mine == wins.end() || MemberList::IsWatch() ? nullptr : &*mine;
}

void ResultSequencer::OnUpdate() {
  if (!mIsDoTing || Time::Now() <= mNextToThingTime) return;
  mNextToThingTime = Time::Now() + kStepTime;
  const std::vector<PotCmpRes>& pots = mResultData.GameResult;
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
