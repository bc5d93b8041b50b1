#pragma once

#include "engine/widgets/input_field.h"

namespace quill {

/// From now on, whatever is typed, pasted or put into `field` turns to lower case at once.
void KeepLowerCase(const Ref<InputField>& field);

}  // namespace quill
