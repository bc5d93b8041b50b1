#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// The names under which the application's states are registered.
inline constexpr std::string_view kStateLaunch = "CStateLaunch";
inline constexpr std::string_view kStateLogo = "CStateLogo";
inline constexpr std::string_view kStateDownload = "CStateDownload";
inline constexpr std::string_view kStateLogin = "CStateLogin";
inline constexpr std::string_view kStateHome = "CStateHome";
inline constexpr std::string_view kStateGame = "CStateGame";

class IState {
 public:
  virtual ~IState() = default;
  virtual void InitializeState() {}
  virtual void UninitializeState() {}
  /// Every frame while on top.
  virtual void UpdateState() {}
  virtual void OnStateEnter() {}
  virtual void OnStateLeave() {}
  /// Another state was pushed on top of this one.
  virtual void OnStateOverride() {}
  /// The state above this one was popped.
  virtual void OnStateResume() {}
};

/// The application's named states, on a stack. A change waits for the next frame, so that a handler never
/// loses its scene.
class CStateMachine {
 public:
  using State = std::shared_ptr<IState>;
  struct NamedState {
    std::string_view name;
    State state;
  };

  /// Registers the states in order, and pushes the first.
  static void Init(const std::vector<NamedState>& states);
  /// Unregisters every state, in the order of registration.
  static void Clean();
  /// A name keeps its first state.
  static void RegisterState(std::string_view name, State state);
  static State UnRegisterState(std::string_view name);

  static void Push(std::string_view name);
  static void Push(const State& state);
  static State PopState();
  static State TopState();
  /// Leaves every state, top first, and resumes none.
  static void Clear();

  /// The last request of a frame wins.
  static void ChangeState(std::string_view nextStateName, bool changeImmediately = false);
  /// As `ChangeState`, but leaves and enters the state again when it is the current one: the game state,
  /// for a table of another game.
  static void RestartState(std::string_view nextStateName);
  static void ExecuteChangeState();
  static void Update();
  /// Empty until the first change has been carried out.
  static const std::string& GetCurrentState();
  static bool IsIn(std::string_view name) { return GetCurrentState() == name; }
};

}  // namespace quill
