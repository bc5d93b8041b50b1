/*
 * Plays the client through its screen, as a person would. Step waits out the thinking time and
 * then signs in, browses the lobby or plays, depending on the state of the game. Each of these
 * tries the taps that lead towards the wanted game and falls back on TapAnything, which also comes
 * up as a whim. Nodes are pressed only if nothing covers them, and NoteInput runs before each
 * input so that its listener can tell what followed from it. All chance comes from the stage's
 * random source, so the order of the draws is part of what a seed replays.
 */
#include "sim/player.h"

#include "core/state_machine.h"
#include "core/ugui_tools.h"
#include "engine/pointer.h"
#include "model/lobby_manager.h"
#include "sim/overlays.h"

namespace quill::sim {
namespace {

constexpr double kMostThinking = 1.6;
constexpr double kMostMusing = 9;
constexpr int kMusingPercent = 6;
constexpr int kWhimPercent = 15;
constexpr int kDoubleTapPercent = 20;
constexpr int kDragPercent = 20;
constexpr int kLongestDrag = 250;

// A target that is listed twice is twice as likely.
constexpr const char* kConfirmations[] = {"UIMessageBoxPage.mOkButton", "UIGame6TishiPage.mOkButton"};
constexpr const char* kTableMoves[] = {"UIGame4Player.mSitdownButton",
                                       "UIGame5Player.mSitdownButton",
                                       "UITakeCoinPage.mBuyBtn",
                                       "UIGame4TurnBar.mTurnOperTapArray",
                                       "UIGame5TurnBar.mTurnOperTapArray",
                                       "@CallButton",
                                       "@CheckButton",
                                       "UIGame4ConfirmPage.mConfirmButton",
                                       "UIGame5ConfirmPage.mConfirmButton"};
constexpr const char* kMachineMoves[] = {"UIGame6UserBar.mBetButton", "UIGame6UserBar.mBetButton",
                                         "UIGame6UserBar.mConvertButton", "UIGame6Root.mStopWinButoon"};
/// Offered too briefly, or among too many others, for a whim to find them.
constexpr const char* kSideMoves[] = {"FourthPeek.mBigCardGo",         "UIGame4Root.mAddChipsButton",
                                      "UIGame5Root.mAddChipsButton",   "UIGame4BackPage.mQuickSeatButton",
                                      "UIGame6UserBar.mCoinOutButton", "UIGame6UserBar.mFullHouseBtn",
                                      "UIGame6UserBar.mFoldButton",    "UIGame6EditFULPage.mConfirmButton"};
constexpr const char* kRooms[] = {"UIRoomPageItem.mRoomPageItemButton",
                                  "UIRoomDuominoPageItem.mRoomPageItemButton",
                                  "UIRoomSevenPageItem.mJoinButton"};
constexpr const char* kWaysHome[] = {"UIRoomPage.mHomeButton", "UIRoomDuominoPage.mHomeButton",
                                     "UIRoomSevenPage.mHomeButton"};

std::string_view ListOf(std::string_view gameId) {
  if (gameId == kTexasGameId) return UGUITools::S_ROOMPAGE_TEXAS;
  return gameId == kDominoGameId ? UGUITools::S_ROOMPAGE_DOMINO : UGUITools::S_ROOMPAGE_SEVENPOKER;
}

/// The topmost of those that wait for the player.
Ref<Node> OpenPage() {
  Ref<Node> top;
  for (const Ref<Node>& page : UGUITools::GetPages()) {
    // Later pages overwrite earlier ones, so the last that does not close by itself wins.
    if (!ClosesItself(page->Name())) top = page;
  }
  return top;
}

void CollectPressable(const Node& parent, std::vector<Ref<Node>>& found) {
  const auto takesPresses = [](const auto& component) {
    return dynamic_cast<PressHandler*>(&*component) || dynamic_cast<DragHandler*>(&*component);
  };
  for (const auto& child : parent.OwnedChildren()) {
    // A hidden node hides all that is below it, so its branch is skipped whole.
    if (!child->IsShown()) continue;
    if (std::ranges::any_of(child->Components(), takesPresses)) found.emplace_back(&*child);
    CollectPressable(*child, found);
  }
}

bool IsInReach(const Ref<Node>& node) {
  const std::vector<Sighting> seen = node ? SightAll(node) : std::vector<Sighting>();
  // Only the last sighting counts, and it must have no obstacle. A null node has no sightings and
  // is out of reach.
  return !seen.empty() && seen.back().Obstacle().empty();
}

std::string PathOf(const Ref<Node>& node, int depth = 4) {
  // Goes up at most three parents, which gives a path such as "A > B > C > D" that stays short in
  // the journal.
  return depth > 1 && node->Parent() ? PathOf(node->Parent(), depth - 1) + " > " + node->Name()
                                     : node->Name();
}

}  // namespace

void Player::Step() {
  if (mStage.game.Now() < mNextMove) return;
  // Read once, so a tap that changes the state does not set off a second handler in the same step.
  const std::string state = mStage.game.State();
  if (state == kStateLogin) SignIn();
  if (state == kStateHome) Browse();
  if (state == kStateGame) Play();
  mNextMove = mStage.Later(0, mStage.random.Percent(kMusingPercent) ? kMostMusing : kMostThinking);
}

void Player::SignIn() {
  Driver& game = mStage.game;
  // An announcement is answered first, and any other open page gets taps until the login page is
  // free.
  if (TapOneOf(std::array{"UIAnnouncementPage.mYesButton"})) return;
  if (OpenPage()) return TapAnything();
  for (const auto& [field, text] : {std::pair{"UILoginPage.mUserNameInputField", kAccount},
                                    std::pair{"UILoginPage.mPasswordInputField", "secret1"}}) {
    if (!game.IsVisible(field)) return TapAnything();
    // A field that is already right is passed over, and after one wrong field the step ends. Name,
    // password and button therefore take at least three steps, and text that was lost is typed
    // again.
    if (game.Text(field) == text) continue;
    if (IsInReach(game.Find(field)) && game.Pages().empty()) game.Type(field, text);
    return;
  }
  TapOneOf(std::array{"UILoginPage.mLoginButton"});
}

void Player::Browse() {
  const Ref<Node> page = OpenPage();
  const std::string tile = "@" + mWanted;
  // Without a page, the tile of the wanted game is the way on; on that game's list, a room; on any
  // other page, the button back home.
  const auto pursue = [&] {
    if (!page) return TapOneOf(std::array{tile.c_str()});
    return page->Name() == ListOf(mWanted) ? TapOneOf(kRooms) : TapOneOf(kWaysHome);
  };
  // In 30 of 100 steps a whim replaces the pursuit, which is then not tried at all. Otherwise
  // anything is tapped only if the pursuit found nothing in reach.
  if (mStage.random.Percent(2 * kWhimPercent) || !pursue()) TapAnything();
}

void Player::Play() {
  const std::string gameId = LobbyManager::GetInstance().roomEnterBody->gameid;
  if (mStage.random.Percent(kWhimPercent)) return TapAnything();
  if (gameId != mWanted) {
    // A confirmation that is already up is answered before Escape is pressed again.
    if (TapOneOf(kConfirmations)) return;
    NoteInput("escape");
    return mStage.game.PressKey(Key::Escape);
  }
  if (mStage.random.Percent(kWhimPercent) && TapOneOf(kSideMoves)) return;
  const bool hasMoved = gameId == kSevenPokerGameId ? TapOneOf(kMachineMoves) : TapOneOf(kTableMoves);
  // An open page may be what keeps the moves out of reach. With no page open, the player simply
  // waits for his turn.
  if (!hasMoved && OpenPage()) TapAnything();
}

bool Player::TapOneOf(std::span<const char* const> targets) {
  std::vector<Ref<Node>> nodes;
  // Every node that a target matches gets its own chance, so a target with many matches is tapped
  // more often.
  for (const Target target : targets) std::ranges::copy(target.Candidates(), std::back_inserter(nodes));
  return TapOneOf(std::move(nodes));
}

bool Player::TapOneOf(std::vector<Ref<Node>> nodes) {
  mStage.random.Shuffle(nodes);
  const auto node = std::ranges::find_if(nodes, IsInReach);
  if (node == nodes.end()) return false;
  // What has just come up is looked at before it is pressed, and may be gone by then.
  if (!mStage.game.Settle(*node)) return true;
  // Each further tap has a chance of one in five, so a third follows in 4 of 100 cases, and only
  // while the node is still there to be pressed.
  do {
    NoteInput("tap " + PathOf(*node));
    mStage.game.Tap(*node);
  } while (mStage.random.Percent(kDoubleTapPercent) && IsInReach(*node) && mStage.game.Settle(*node));
  return true;
}

void Player::TapAnything() {
  const Ref<Node> page = OpenPage();
  std::vector<Ref<Node>> nodes;
  CollectPressable(page ? *page : mStage.game.GetEngine().Root(), nodes);
  // CollectPressable lists only what lies below its parent, so the page itself is added here.
  if (page) nodes.push_back(page);
  if (nodes.empty() || !mStage.random.Percent(kDragPercent)) return void(TapOneOf(std::move(nodes)));

  const Ref<Node> node = mStage.random.Pick(nodes);
  if (!IsInReach(node) || !mStage.game.Settle(node)) return;
  const auto distance = [this] {
    return static_cast<float>(mStage.random.Between(-kLongestDrag, kLongestDrag));
  };
  // Braces evaluate from left to right, so x is always drawn before y and a seed repeats the same
  // drag.
  const Vec2 by{distance(), distance()};
  NoteInput(fmt::format("drag {} by {} {}", PathOf(node), by.x, by.y));
  mStage.game.Drag(node, by);
  // A button answers the release, which comes at the end of the gesture.
  mOnInput();
}

void Player::NoteInput(std::string_view what) {
  mOnInput();
  // Counts drags and the Escape key as well as taps.
  ++mTaps;
  mStage.Note(what);
}

}  // namespace quill::sim
