/*
 * Marks a tab by toggling its "Mark" node and recolouring the text of its "Value" node; the tab
 * must have both.
 */
#include "core/widgets/tab_look.h"

#include "engine/text.h"

namespace quill {
namespace {

constexpr Color kChosenCaption = Color::FromRgb(0x2b1d05);
constexpr Color kOtherCaption = Color::FromRgb(0xf4f1e8);

}  // namespace

void MarkTab(const NodeArg& tab, bool chosen) {
  tab->Find("Mark")->SetActive(chosen);
  tab->Find("Value")->GetComponent<Text>()->SetColor(chosen ? kChosenCaption : kOtherCaption);
}

}  // namespace quill
