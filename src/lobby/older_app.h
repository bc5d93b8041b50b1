#pragma once

// The service's older application, which the game list may name as one more game.

namespace quill::older_app {

bool IsListed();
/// A message box that offers to open it, or to download it when it is not installed.
void Offer();

}  // namespace quill::older_app
