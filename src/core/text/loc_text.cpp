#include "core/text/loc_text.h"

#include "core/strings.h"
#include "engine/templates.h"
#include "engine/text.h"

namespace quill {
namespace {

void AddLocText(Node& node, enLanguage id) { node.AddComponent<UGUILocText>()->locType = id; }
void AddLocText(Node& node, enLanguage_Domino id) { node.AddComponent<UGUIGame5LocText>()->locType = id; }
void AddLocText(Node& node, enLanguage_7Poker id) { node.AddComponent<UGUIGame6LocText>()->locType = id; }

void ApplyKey(Node& node, std::string_view key) {
  // A shared template passes on an empty key for a caption that its user leaves out.
  if (key.empty()) return;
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
