/*
 * Fits a label and its background to the text along one axis by polling. After each m_MonitorTime
 * of real time a fixed update compares the text's preferred length with the label's node and, on a
 * difference, resizes both nodes. OnCreated fetches what Fit measures, and OnStart derives the
 * surplus that Fit adds to the background.
 */
#include "core/text/text_adapt_bkg.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/templates.h"

namespace quill {
namespace {

constexpr float kFitTolerance = 0.0375f;

}  // namespace

QUILL_SCRIPT(UGUITextAdaptBkg)

void UGUITextAdaptBkg::Bind(Binder& binder) {
  QUILL_BIND(binder, m_bkgRectTf, m_MinTextWidthSize, m_MinTextHeightSize, m_MinBkgWidthSize,
             m_MinBkgHeightSize, m_CurExpanDirectionType, m_MonitorTime);
}

void UGUITextAdaptBkg::OnCreated() {
  m_CurText = GetComponent<Text>();
  m_CurRectTf = GetNode();
}

void UGUITextAdaptBkg::OnStart() {
  m_CurTime = Time::Real();
  m_BkgOffsetValue = m_CurExpanDirectionType == EnExpanDirection::Vertical
                         ? m_MinBkgHeightSize - m_MinTextHeightSize
                         : m_MinBkgWidthSize - m_MinTextWidthSize;
}

void UGUITextAdaptBkg::OnFixedUpdate() {
  const double now = Time::Real();
  if (now <= m_CurTime) return;
  m_CurTime = now + m_MonitorTime;
  Fit();
}

void UGUITextAdaptBkg::Fit() {
  const bool vertical = m_CurExpanDirectionType == EnExpanDirection::Vertical;
  float Vec2::*const length = vertical ? &Vec2::y : &Vec2::x;
  const float preferred = vertical ? m_CurText->PreferredHeight() : m_CurText->PreferredWidth();
  if (std::abs(preferred - m_CurRectTf->Size().*length) <= kFitTolerance) return;

  Vec2 text{m_MinTextWidthSize, m_MinTextHeightSize};
  Vec2 background{m_MinBkgWidthSize, m_MinBkgHeightSize};
  // With the default widths 80 and 100 the surplus is 20: a text 130 wide gives a label of 130 and
  // a background of 150, one 50 wide leaves both at their minimum.
  if (preferred > text.*length) {
    text.*length = preferred;
    background.*length = preferred + m_BkgOffsetValue;
  }
  m_CurRectTf->SetSize(text);
  m_bkgRectTf->SetSize(background);
}

}  // namespace quill
