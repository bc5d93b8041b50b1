#pragma once

#include "engine/text.h"

namespace quill {

/// Grows the label of its node, and a background with it, to fit the text.
class UGUITextAdaptBkg : public Component {
 public:
  enum class EnExpanDirection { Horizontal, Vertical };

  void Bind(Binder& binder) override;

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void OnFixedUpdate() override;
  void Fit();

  Ref<Node> m_bkgRectTf;
  float m_MinTextWidthSize = 80;
  float m_MinTextHeightSize = 24;
  float m_MinBkgWidthSize = 100;
  float m_MinBkgHeightSize = 24;
  EnExpanDirection m_CurExpanDirectionType = EnExpanDirection::Horizontal;
  float m_MonitorTime = 0.5f;  ///< seconds between two checks
  Ref<Text> m_CurText;
  Ref<Node> m_CurRectTf;
  double m_CurTime = 0;        ///< the real time of the next check
  float m_BkgOffsetValue = 0;  ///< by how much the background is the longer
};

}  // namespace quill
