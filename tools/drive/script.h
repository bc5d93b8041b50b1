#pragma once

#include <ostream>
#include <string_view>

namespace quill {

class Driver;

/// False for an empty line and for a comment.
bool IsCommand(std::string_view line);
/// Carries out one line of a script and prints its output; throws when it fails.
void RunCommand(Driver& driver, std::string_view line, std::ostream& out);

}  // namespace quill
