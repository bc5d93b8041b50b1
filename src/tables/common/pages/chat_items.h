#pragma once

#include <string>
#include <vector>

#include "core/text/table_rows.h"
#include "engine/text.h"
#include "engine/widgets/button.h"

namespace quill {

class ChatPage;

/// One emoticon of the chat page.
class ChatEmotionItem : public Component {
 public:
  /// Without a picture of the row's name, the cell keeps its template's.
  void SetDisplay(const QuillGame::ChatEmojItem& chatEmojItem, const std::vector<Sprite>& spriteLists);

  void Bind(Binder& binder) override;

  Ref<ChatPage> mFather;

 private:
  void OnCreated() override;
  void HandleItemEvent();

  Ref<Image> mIconImage;
  Ref<Button> mItemButton;
  std::string mSpriteName;
};

/// One phrase of the chat page.
class ChatShortMsgItem : public Component {
 public:
  void SetDisplay(const QuillGame::ChatCommonItem& chatCommonItem);

  void Bind(Binder& binder) override;

  Ref<ChatPage> mFather;

 private:
  void OnCreated() override;
  void HandleItemEvent();

  Ref<Text> mItemText;
  Ref<Button> mItemButton;
};

}  // namespace quill
