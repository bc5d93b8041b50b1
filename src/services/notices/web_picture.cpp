/*
 * Waits for a download, decodes its body and shows the result; a failed download and an
 * undecodable body both end as an empty sprite, tested once.
 */
#include "services/notices/web_picture.h"

#include "platform/log.h"

namespace quill {

Sequence LoadWebPicture(std::string url, Ref<Image> image) {
  Download download(url);
  co_await download;
  const bool arrived = download.Error().empty();
  const Sprite picture = arrived ? Sprite::Decode(download.Body()) : Sprite();
  if (!picture) {
    LogError("Could not load the picture at {}: {}", url, arrived ? "it is no picture" : download.Error());
    co_return;
  }
  image->SetSprite(picture);
  image->SetActive(true);
}

}  // namespace quill
