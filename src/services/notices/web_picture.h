#pragma once

#include <string>

#include "engine/graphic.h"

namespace quill {

/// Downloads a picture into `image` and then shows that. A failure is logged and leaves the image alone.
Sequence LoadWebPicture(std::string url, Ref<Image> image);

}  // namespace quill
