/*
 * Fills one message box template for four kinds of question and passes the answer to the caller's
 * callback. The buttons are wired once in `OnCreated`; they look up `mCallback` at the tap, so
 * `OpenMessageBox` can supply it later.
 */
#include "core/pages/message_box_page.h"

#include "core/page.h"
#include "core/text/loc_text.h"

namespace quill {
namespace {

void ReplaceCaption(const Ref<Button>& button, enLanguage caption) {
  button->GetNode()->GetComponentInChildren<UGUILocText>(true)->SetLocId(caption);
}

}  // namespace

QUILL_SCRIPT(UIMessageBoxPage)

void UIMessageBoxPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mCloseButton, mOkButton, mSingleOkButton, mCancelButton, mTitleText, mContentText);
}

void UIMessageBoxPage::OnCreated() {
  // Makes the handler of a button: the outer call fixes which answer it reports. Both OK buttons
  // report the same one, so the callback need not know which set was shown.
  const auto answers = [this](enBoxType pressed) { return [this, pressed] { Answer(pressed); }; };
  PopOnClick(mCloseButton, UGUITools::S_MESSAGEBOX());
  OnClick(mOkButton, this, answers(enBoxType::OK), SoundConfig::CLOSE);
  OnClick(mSingleOkButton, this, answers(enBoxType::OK), SoundConfig::CLOSE);
  OnClick(mCancelButton, this, answers(enBoxType::CANCEL), SoundConfig::CLOSE);
}

void UIMessageBoxPage::OpenMessageBox(enMessageBoxType type, std::string title, std::string content,
                                      HandleMessageBoxDelegate callback) {
  mCallback = std::move(callback);
  mTitleText->SetText(std::move(title));
  mContentText->SetText(std::move(content));

  // `enMessageBoxType_READ_CLOSE` is the two-button layout with other captions. For
  // `enMessageBoxType_OK_NO_CLOSE`, only the single OK button remains.
  const bool twoButtons = type == enMessageBoxType_OK_CACNEL || type == enMessageBoxType_READ_CLOSE;
  mOkButton->SetActive(twoButtons);
  mCancelButton->SetActive(twoButtons);
  mSingleOkButton->SetActive(!twoButtons);
  mCloseButton->SetActive(type != enMessageBoxType_OK_NO_CLOSE);
  if (type == enMessageBoxType_READ_CLOSE) {
    ReplaceCaption(mOkButton, enLanguage::KEY_UNREAD_MESSAGE_READ);
    ReplaceCaption(mCancelButton, enLanguage::KEY_UNREAD_MESSAGE_CLOSE);
  }
}

void UIMessageBoxPage::SetContent(std::string content) { mContentText->SetText(std::move(content)); }

void UIMessageBoxPage::SetSingleOkCaption(enLanguage caption) { ReplaceCaption(mSingleOkButton, caption); }

void UIMessageBoxPage::Answer(enBoxType pressed) {
  // Without a callback, a tap on OK or Cancel only plays its sound.
  if (mCallback) mCallback(pressed);
}

}  // namespace quill
