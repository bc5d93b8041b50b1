/*
 * Lays out a centred row of dots and swaps pictures as the page changes. A tap leaves the dots
 * alone and asks the linked view for the page; a `PagedView` then reports the turn back through
 * `ShowPage`.
 */
#include "core/widgets/page_indicator.h"

#include "core/widgets/pointer_relays.h"
#include "engine/graphic.h"
#include "engine/templates.h"

namespace quill {

QUILL_SCRIPT(PageIndicator)

void PageIndicator::Bind(Binder& binder) {
  QUILL_BIND(binder, defaultState, selectedState, interactive, space);
}

void PageIndicator::Build(int count) {
  if (!defaultState || !selectedState) return;
  GetNode()->DestroyChildren();
  const float step = defaultState.Size().x + space;
  for (int i = 0; i < count; ++i) {
    const Ref<Node> dot = Node::Create("PageItem", GetNode());
    // `m_prevPage` outlives a rebuild, so the new row must mark that dot itself: `ShowPage`
    // returns early for the same index.
    dot->AddComponent<Image>()->SetSprite(i == m_prevPage ? selectedState : defaultState);
    dot->SetSize(defaultState.Size());
    // Three dots with a step of 20 stand at -20, 0 and 20.
    dot->SetLocalPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step, 0});
    if (!interactive) continue;
    EventTriggerListener::Get(dot)->onClick.Add(this, [this, dot] { OnPageItemClick(dot); });
  }
}

void PageIndicator::ShowDot(int index, const Sprite& picture) {
  if (const Ref<Node> dot = GetNode()->Child(index)) dot->GetComponent<Image>()->SetSprite(picture);
}

void PageIndicator::ShowPage(int pageIndex) {
  if (pageIndex == m_prevPage) return;
  ShowDot(m_prevPage, defaultState);
  ShowDot(pageIndex, selectedState);
  m_prevPage = pageIndex;
}

void PageIndicator::OnPageItemClick(const Ref<Node>& dot) {
  if (mLinked && Controls::TouchCount() <= 1) m_IPage->ShowPage(dot->SiblingIndex());
}

}  // namespace quill
