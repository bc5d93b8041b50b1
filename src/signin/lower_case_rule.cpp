#include "signin/lower_case_rule.h"

#include "platform/letter_case.h"

namespace quill {

void KeepLowerCase(const Ref<InputField>& field) {
  // Setting an equal text raises nothing, so the rule's own change ends here.
  field->onValueChanged.Add(field.Get(), [field] { field->SetText(ToLowerUnicode(field->GetText())); });
}

}  // namespace quill
