/*
 * Reads what the client shows: nodes, texts, the state, the pages and pictures. SightAll gives the
 * visible matches back to front, and Sight takes the last, so a question about a single node means
 * the topmost. The state machine, the pages and the search for targets are static, so the methods
 * first make this client current.
 */
#include <fmt/ranges.h>

#include "core/state_machine.h"
#include "core/ugui_tools.h"
#include "drive/driver.h"
#include "engine/text.h"
#include "engine/widgets/input_field.h"

namespace quill {
namespace {

std::vector<std::string> Read(const std::vector<Ref<Text>>& labels) {
  std::vector<std::string> texts;
  for (const Ref<Text>& label : labels) texts.push_back(SeenText(*label));
  return texts;
}

}  // namespace

Sighting Driver::Sight(const Target& target) {
  GetEngine().MakeCurrent();
  const std::vector<Sighting> seen = SightAll(target);
  if (!seen.empty()) return seen.back();
  // A target with candidates exists but cannot be seen, which the message tells apart from one
  // that is not there at all. Fail does not return, so no value is needed after it.
  Fail(target.Name() + (target.Candidates().empty() ? " is not shown" : " is off screen or transparent"));
}

Ref<Node> Driver::Find(const Target& target) { return Sight(target).node; }

std::vector<Ref<Node>> Driver::FindAll(const Target& target) {
  GetEngine().MakeCurrent();
  std::vector<Ref<Node>> nodes;
  for (const Sighting& sighting : SightAll(target)) nodes.push_back(sighting.node);
  return nodes;
}

bool Driver::IsVisible(const Target& target) { return !FindAll(target).empty(); }

std::string Driver::Text(const Target& target) {
  const Ref<Node> node = Find(target);
  // The field is asked first, so that its own text is given and not that of a label inside it.
  // Below, the label type needs its namespace, because Text alone means this method here.
  if (const auto field = node->GetComponent<InputField>()) return field->GetText();
  if (const auto label = node->GetComponent<quill::Text>()) return SeenText(*label);
  return fmt::format("{}", fmt::join(Texts(node), " "));
}

std::vector<std::string> Driver::Texts() { return Read(VisibleLabels(GetEngine().Root())); }

std::vector<std::string> Driver::Texts(const Target& within) { return Read(VisibleLabels(*Find(within))); }

std::vector<std::string> Driver::CutOffTexts() {
  auto labels = VisibleLabels(GetEngine().Root());
  std::erase_if(labels, [](const auto& label) { return !label->IsCutOff(); });
  return Read(labels);
}

std::string Driver::State() {
  GetEngine().MakeCurrent();
  return CStateMachine::GetCurrentState();
}

std::vector<std::string> Driver::Pages() {
  GetEngine().MakeCurrent();
  std::vector<std::string> paths;
  for (const Ref<Node>& page : UGUITools::GetPages()) paths.push_back(page->Name());
  return paths;
}

bool Driver::HasPage(std::string_view path) { return std::ranges::count(Pages(), path) > 0; }

void Driver::Shot(const std::filesystem::path& file) {
  GetEngine().Draw();
  // Runs no frame, but throws if drawing had an exception caught, before a file is written.
  Frames(0);
  if (!mWindow->SavePng(file)) Fail("cannot write " + file.string());
}

}  // namespace quill
