/*
 * Holds the machine's small dialogs and the turning that they share. The base sets the angle of
 * "Root" at creation without a tween, then follows the layout's whirl event with one. The tip and
 * the message box are created first and filled by their Open methods afterwards, so their handlers
 * read the current fields when they run.
 */
#include "tables/sevenpoker/pages/game6_dialogs.h"

#include "core/page.h"
#include "tables/sevenpoker/game6_config.h"
#include "tables/sevenpoker/game6_position_change.h"

namespace quill {
namespace {

constexpr float kPortraitAngle = 90;
constexpr float kTipSeconds = 2;
constexpr float kTipUnfoldSeconds = 0.25f;
constexpr float kTipMargins = 140;

}  // namespace

QUILL_SCRIPT(UIGame6TipsPage)
QUILL_SCRIPT(UIGame6TishiPage)
QUILL_SCRIPT(UIGame6RulesPage)

void UIGame6DialogBase::OnCreated() {
  UIGame6PositionChange* layout = UIGame6PositionChange::GetInstanceWithoutCreate();
  // Without a layout there is nothing to follow: the root keeps the angle it has and no handler is
  // added.
  if (!layout) return;
  WhirlRoot(false);
  layout->onWhirlEvent.Add(this, [this] { WhirlRoot(true); });
}

void UIGame6DialogBase::WhirlRoot(bool isPlayTween) {
  // Finishes a turn that is still running, so that it can't go on writing the angle against the
  // new one.
  mRotateTweenBase.Complete();
  const Ref<Node> root = GetNode()->Find("Root");
  // The portrait edition's cashier may have turned the screen itself upright.
  const bool liesOnItsSide = UIGame6PositionChange::GetInstance().IsPortrait() && !Screen::IsPortrait();
  // A portrait layout on a landscape screen gives 90 degrees. On an upright screen the same layout
  // gives 0, since a further turn would lay the dialog on its side.
  const float angle = liesOnItsSide ? kPortraitAngle : 0;
  if (!isPlayTween) return root->SetAngle(angle);
  mRotateTweenBase = Animate().LocalRotate(root, {0, 0, angle}, UIGame6PositionChange::TIME_TWEEN);
}

void UIGame6TipsPage::Bind(Binder& binder) { QUILL_BIND(binder, mContentText, mContentImage); }

void UIGame6TipsPage::OpenTipsPage(const std::string& strContent) {
  mContentText->SetText(strContent);
  // The text has to be set first, because the width is measured from it: a text 300 wide gets an
  // image 440 wide.
  mContentImage->GetNode()->SetWidth(mContentText->PreferredWidth() + kTipMargins);
  Animate().ScaleY(mContentImage, 1, kTipUnfoldSeconds);
  // The two seconds include the unfolding, so the notice stands at full height for about 1.75. It
  // is popped by page name, not through this object.
  After(kTipSeconds, [] { UGUITools::Pop(UIGame6Config::S_GAME6_TIPSPAGE); });
}

void UIGame6TishiPage::Bind(Binder& binder) {
  QUILL_BIND(binder, mTitleText, mContentText, mOkButton, mCancelButton, mSingleOkButton, mCloseButton);
}

void UIGame6TishiPage::OnCreated() {
  UIGame6DialogBase::OnCreated();
  PopOnClick(mCloseButton, UIGame6Config::S_GAME6_TISHIPAGE);
  AnswerOnClick(mOkButton, enBoxType::OK);
  AnswerOnClick(mSingleOkButton, enBoxType::OK);
  AnswerOnClick(mCancelButton, enBoxType::CANCEL);
}

void UIGame6TishiPage::AnswerOnClick(const Ref<Button>& button, enBoxType answer) {
  const auto callBack = [this, answer] {
    // Looks the callback up at the press, not when the button is wired, because OnCreated runs
    // before OpenMessageBox supplies it. With an empty callback the press has no effect beyond its
    // sound.
    if (mCallback) mCallback(answer);
  };
  OnClick(button, this, callBack, SoundConfig::CLOSE);
}

void UIGame6TishiPage::OpenMessageBox(enMessageBoxType messageboxType, std::string strTitle,
                                      std::string strContent, HandleMessageBoxDelegate callback) {
  mCallback = std::move(callback);
  mTitleText->SetText(std::move(strTitle));
  mContentText->SetText(std::move(strContent));
  // Both OK-only types swap the pair for the single button, which gives the same OK answer. With
  // the no-close type the callback is then the one way out that the box offers.
  const bool okOnly = messageboxType == enMessageBoxType_OK || messageboxType == enMessageBoxType_OK_NO_CLOSE;
  mOkButton->SetActive(!okOnly);
  mCancelButton->SetActive(!okOnly);
  mSingleOkButton->SetActive(okOnly);
  mCloseButton->SetActive(messageboxType != enMessageBoxType_OK_NO_CLOSE);
}

void UIGame6RulesPage::OnCreated() {
  // Each entry is a page with its left and right buttons. The empty ones end the row, so the first
  // page has no way back and the third no way on.
  WireLeaves({{mPg1, {}, mPage1RightBtn}, {mPg2, mPage2LeftBtn, mPage2RightBtn}, {mPg3, mPage3LeftBtn, {}}},
             UIGame6Config::S_GAME6_RULERPAGE, MachineClip(enSound_SevenPoker::SevenPoker_CLICK));
}

}  // namespace quill
