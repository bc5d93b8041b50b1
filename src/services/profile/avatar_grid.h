#pragma once

#include "engine/graphic.h"

namespace quill {

/// Fills `grid` with a copy of the inactive `cellTemplate` for every avatar, the account's own selected.
/// A tap selects its cell at once and asks the server for that avatar.
void FillAvatarGrid(const Ref<Node>& grid, const Ref<Node>& cellTemplate);

/// Shows the account's avatar; a number without a picture leaves the image as it is.
void ShowOwnAvatar(const Ref<Image>& image);

}  // namespace quill
