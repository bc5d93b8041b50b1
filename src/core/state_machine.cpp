/*
 * Keeps the application's states in a registry by name and the active ones on a stack, both in the
 * running engine's state. `ChangeState` and `RestartState` only note a request, which `Update`
 * carries out at the start of the next frame by replacing the top of the stack. The calls that
 * push and pop act at once and tell the states involved.
 */
#include "core/state_machine.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/engine.h"

namespace quill {
namespace {

struct Machine {
  std::vector<std::pair<std::string, CStateMachine::State>> s_registedStates;
  std::vector<CStateMachine::State> s_stateStack;
  // Empty while no change is requested.
  std::optional<std::string> s_nextStateName;
  bool s_isRestart = false;  ///< of the next state, when it is the current one
  std::string s_curruntStateName;
};

Machine& TheMachine() { return Engine::Get().State<Machine>(); }

CStateMachine::State Registered(std::string_view name) {
  for (const auto& [registeredName, state] : TheMachine().s_registedStates) {
    if (registeredName == name) return state;
  }
  return nullptr;
}

CStateMachine::State LeaveTop() {
  CStateMachine::State top = CStateMachine::TopState();
  if (!top) return nullptr;
  // Off the stack before its handler runs, so `OnStateLeave` already finds the state beneath on
  // top. The local pointer keeps the state alive meanwhile.
  TheMachine().s_stateStack.pop_back();
  top->OnStateLeave();
  return top;
}

}  // namespace

void CStateMachine::Init(const std::vector<NamedState>& states) {
  // All are registered before the first is entered, so its handler can already name the others.
  for (const auto& [name, state] : states) RegisterState(name, state);
  if (!states.empty()) Push(states.front().name);
}

// The name is copied because erasing moves the entries while the name is still being compared.
void CStateMachine::Clean() {
  const auto& registry = TheMachine().s_registedStates;
  while (!registry.empty()) UnRegisterState(std::string(registry.front().first));
}

void CStateMachine::RegisterState(std::string_view name, State state) {
  // An empty name, a null state or a name already taken is ignored without a call to
  // `InitializeState`.
  if (name.empty() || !state || Registered(name)) return;
  state->InitializeState();
  TheMachine().s_registedStates.emplace_back(name, std::move(state));
}

CStateMachine::State CStateMachine::UnRegisterState(std::string_view name) {
  // Holds the state past its removal, so that it can be returned. The stack is not touched.
  State state = Registered(name);
  if (!state) return nullptr;
  state->UninitializeState();
  std::erase_if(TheMachine().s_registedStates, [name](const auto& entry) { return entry.first == name; });
  return state;
}

void CStateMachine::Push(std::string_view name) { Push(Registered(name)); }

void CStateMachine::Push(const State& state) {
  if (!state) return;
  // The old top hears of it while it is still on top.
  if (const State top = TopState()) top->OnStateOverride();
  TheMachine().s_stateStack.push_back(state);
  state->OnStateEnter();
}

CStateMachine::State CStateMachine::PopState() {
  State popped = LeaveTop();
  if (const State top = TopState()) top->OnStateResume();
  return popped;
}

CStateMachine::State CStateMachine::TopState() {
  const auto& stack = TheMachine().s_stateStack;
  return stack.empty() ? nullptr : stack.back();
}

void CStateMachine::Clear() {
  while (TopState()) LeaveTop();
}

void CStateMachine::ChangeState(std::string_view nextStateName, bool changeImmediately) {
  if (nextStateName.empty()) return;
  TheMachine().s_nextStateName = nextStateName;
  // Drops the restart wish of an earlier request that this one replaces.
  TheMachine().s_isRestart = false;
  if (changeImmediately) ExecuteChangeState();
}

void CStateMachine::RestartState(std::string_view nextStateName) {
  if (nextStateName.empty()) return;
  TheMachine().s_nextStateName = nextStateName;
  TheMachine().s_isRestart = true;
}

void CStateMachine::ExecuteChangeState() {
  Machine& machine = TheMachine();
  if (!machine.s_nextStateName) return;
  // The request is taken out before any handler runs, so a change asked for in a handler stays for
  // the next execution. The current name is set by then too: `OnStateLeave` already reads the new
  // one.
  machine.s_curruntStateName = *std::exchange(machine.s_nextStateName, std::nullopt);
  const bool isRestart = std::exchange(machine.s_isRestart, false);
  const State next = Registered(machine.s_curruntStateName);
  if (!next || (next == TopState() && !isRestart)) return;
  // Only the top is replaced. With A below B, a change to C makes B leave, A resume and be
  // overridden again, and C enter.
  PopState();
  Push(next);
}

void CStateMachine::Update() {
  // The change goes first, so a state entered here also gets its first update in this frame.
  ExecuteChangeState();
  if (const State top = TopState()) top->UpdateState();
}

const std::string& CStateMachine::GetCurrentState() { return TheMachine().s_curruntStateName; }

}  // namespace quill
