/*
 * Ties labels to text ids and rewrites them when the language changes. A template's `key` is
 * looked up in `LocManager`, and the type of the id found decides which of the three label
 * components the node gets. Each rewrite asks the label for its id again, so a changed `locID` or
 * `locType` counts from the next one.
 */
#include "core/text/loc_text.h"

#include "core/strings.h"
#include "engine/templates.h"
#include "engine/text.h"

namespace quill {
namespace {

template <class Label, class Id>
void NameText(Node& node, Id id) {
  // A component that is there already takes the new id, so no second one of its kind is added.
  const Ref<Label> scripted = node.GetComponent<Label>();
  (scripted ? scripted : node.AddComponent<Label>())->locType = id;
}

void AddLocText(Node& node, enLanguage id) { NameText<UGUILocText>(node, id); }
void AddLocText(Node& node, enLanguage_Domino id) { NameText<UGUIGame5LocText>(node, id); }
void AddLocText(Node& node, enLanguage_7Poker id) { NameText<UGUIGame6LocText>(node, id); }

void ApplyKey(Node& node, std::string_view key) {
  std::visit([&node](auto id) { AddLocText(node, id); }, LocManager::GetInstance().GetTextId(key));
}

const AttributeRegistration kKeyAttribute{"key", ApplyKey};

}  // namespace

QUILL_SCRIPT(UGUILocText)
QUILL_SCRIPT(UGUIGame5LocText)
QUILL_SCRIPT(UGUIGame6LocText)

void LocText::ChangeAllTexts() {
  for (const Ref<LocText>& label : Engine::Get().Root().GetComponentsInChildren<LocText>()) {
    if (label->IsShown()) label->changeText();
  }
}

void LocText::changeText() {
  GetComponent<Text>()->SetText(Replace(LocManager::GetInstance().GetText(CurrentId()), "<br>", "\n"));
}

void LocText::SetLocId(int id) {
  locID = id;
  changeText();
}

// A page's hooks run before those of its labels, and may measure them.
void LocText::OnBound() {
  if (IsEnabled()) changeText();
}

}  // namespace quill
