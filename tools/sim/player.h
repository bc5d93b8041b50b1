#pragma once

#include <functional>
#include <span>

#include "sim/stage.h"

namespace quill::sim {

/// A restless person: mostly taps what leads to the next hand, and otherwise whatever can be tapped.
class Player {
 public:
  /// `onInput` runs before each tap or key.
  Player(Stage& stage, std::function<void()> onInput) : mStage(stage), mOnInput(std::move(onInput)) {}

  /// Heads for a room of that game, leaving any other.
  void Want(std::string gameId) { mWanted = std::move(gameId); }
  void Step();
  int Taps() const { return mTaps; }

 private:
  void SignIn();
  void Browse();
  void Play();
  bool TapOneOf(std::span<const char* const> targets);
  bool TapOneOf(std::vector<Ref<Node>> nodes);
  /// Or drags it.
  void TapAnything();
  void NoteInput(std::string_view what);

  Stage& mStage;
  std::function<void()> mOnInput;
  std::string mWanted;
  double mNextMove = 0;
  int mTaps = 0;
};

}  // namespace quill::sim
