#pragma once

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "model/event_args.h"

namespace quill {

/// The account's days, and for a chosen day its hands, ten to a page. The rows of the answers are kept here;
/// each list builds rows only for those in view.
class UIBankRecordPage : public Component {
 public:
  void OpenBankRecordPage();

  void Bind(Binder& binder) override;

 private:
  void OnCreated() override;
  void SetBottleTotal(std::int64_t totalDp, std::int64_t totalWd, std::int64_t totalWl);
  void HandleQueryTransEvent(const EventArgs_QueryTrans& answer);
  void ProcessQueryBank(const std::shared_ptr<const ClientProto::SC_CMD_QUERY_TRANS_ALL>& days);
  void ProcessQueryBank(const std::optional<ClientProto::SC_CMD_QUERY_TRANS_WINLOSE>& hands);
  void TurnPage(int by);

  Ref<Button> mBackButton;
  Ref<Text> mTransforTitleText;
  Ref<Node> mTransItemContent;
  Ref<Node> mTransItemTemplate;
  Ref<Node> mBottleTotal;
  Ref<Node> mWinLoseWindow;
  Ref<Text> mWinLoseDateText;
  Ref<Node> mWlItemContent;
  Ref<Node> mWlItemTemplate;
  Ref<Button> mWinloseCloseBtn;
  Ref<Button> nextBtn;
  Ref<Button> preBtn;
  Ref<Text> pageShowText;
  std::vector<Ref<Node>> pelkApkThings;  ///< hidden in the live edition on a phone
  std::vector<Ref<Node>> oldApkThings;   ///< shown only there
  std::string queryDate;
  int nowPage = 1;
  /// Where they are, in the server's answer.
  std::shared_ptr<const std::vector<ClientProto::transAllInfo>> mDays;
  ClientProto::PackedList<ClientProto::transWinLoseInfo> mHands;
};

/// On a day's win or loss: a tap asks for that day's hands.
class UIBankRecordPageWlClick : public Pressable {
 private:
  void Activate() override;
};

}  // namespace quill
