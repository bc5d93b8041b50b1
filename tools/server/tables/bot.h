#pragma once

#include "server/practice_inspector.h"
#include "server/random.h"
#include "server/rules/betting.h"

namespace quill::server {

/// A legal move for a bot whose `confidence` in its cards is 0 to 100.
[[nodiscard]] Move ChooseBotMove(const Options& options, int confidence, RiggedDeal::Bots manner,
                                 Random& random);

}  // namespace quill::server
