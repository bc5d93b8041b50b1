#pragma once

#include <vector>

#include "core/state_machine.h"

namespace quill {

/// The application's six states, the launch state first.
std::vector<CStateMachine::NamedState> MakeStates();

}  // namespace quill
