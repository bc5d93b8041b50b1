/*
 * Parses attribute text into typed values and connects template names to component fields. A
 * Binder is made for one name and handed to the component's `Bind`, which offers its fields in
 * turn; the first that matches is filled or read, depending on the mode. Text that does not fit is
 * refused with std::invalid_argument.
 */
#include "engine/binder.h"

#include <charconv>
#include <stdexcept>

#include "engine/markup.h"

namespace quill {
namespace {

[[noreturn]] void RefuseValue(std::string_view text, std::string_view kind) {
  throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, kind));
}

template <class T>
void ParseNumber(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text has to be consumed: "12px" stops at the p and is refused, though `value` is 12
  // by then. Empty text, a leading space and a number out of range fail as well.
  if (result.ec != std::errc{} || result.ptr != end) RefuseValue(text, "number");
}

/// A single number stands for all of them.
void ParseNumbers(std::string_view text, std::initializer_list<float*> values) {
  const std::vector<std::string_view> words = SplitList(text, ' ');
  if (words.size() != 1 && words.size() != values.size()) {
    RefuseValue(text, fmt::format("list of {} numbers", values.size()));
  }
  std::size_t index = 0;
  // With one word the index is taken modulo 1, so "4" fills all four insets. Empty text has no
  // words and was refused above, so the modulus is not zero.
  for (float* value : values) ParseNumber(words[index++ % words.size()], *value);
}

/// The first descendant of that name, outside `searched`.
Ref<Node> FindBeside(Node& parent, const Node* searched, std::string_view name) {
  if (parent.Name() == name) return &parent;
  for (const auto& child : parent.OwnedChildren()) {
    // `searched` can only be a direct child of `parent`, so deeper levels get nullptr.
    if (Ref<Node> found = child.get() == searched ? nullptr : FindBeside(*child, nullptr, name)) return found;
  }
  return {};
}

}  // namespace

void ParseValue(std::string_view text, std::string& value) { value = text; }
void ParseValue(std::string_view text, int& value) { ParseNumber(text, value); }
void ParseValue(std::string_view text, std::int64_t& value) { ParseNumber(text, value); }
void ParseValue(std::string_view text, float& value) { ParseNumber(text, value); }
void ParseValue(std::string_view text, Vec2& value) { ParseNumbers(text, {&value.x, &value.y}); }
void ParseValue(std::string_view text, Vec3& value) { ParseNumbers(text, {&value.x, &value.y, &value.z}); }

void ParseValue(std::string_view text, Insets& value) {
  ParseNumbers(text, {&value.left, &value.top, &value.right, &value.bottom});
}

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") RefuseValue(text, "true or false");
  value = text == "true";
}

void ParseValue(std::string_view text, Color& value) {
  const std::optional<Color> color = text == "none" ? kClear : ParseHexColor(text);
  if (!color) RefuseValue(text, "colour");
  value = *color;
}

void ParseValue(std::string_view text, Sprite& value) {
  value = Sprite::Load(text);
  if (!value) RefuseValue(text, "sprite");
}

// The pieces are views into `text`, whose characters have to outlive them.
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator behind it, and remove_prefix must not go beyond the end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    const std::size_t first = piece.find_first_not_of(' ');
    if (first != piece.npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
  }
  return pieces;
}

std::optional<std::vector<Ref<Node>>> Binder::Read(Component& component, std::string_view field) {
  Binder binder(Mode::Read, field);
  component.Bind(binder);
  // A field that holds a plain value matches too, and gives an empty list instead of none.
  if (!binder.mMatched) return {};
  return std::move(binder.mRead);
}

std::optional<std::string> Binder::FieldOf(Component& component, const Node& node) {
  Binder names(Mode::Names, {});
  component.Bind(names);
  for (const std::string& name : names.mNames) {
    Binder reader(Mode::Read, name);
    component.Bind(reader);
    const auto found =
        std::ranges::find_if(reader.mRead, [&](const Ref<Node>& read) { return read == &node; });
    if (found == reader.mRead.end()) continue;
    // Empty references are read as null entries, so the position in mRead is the index in the
    // list.
    return reader.mIsList ? fmt::format("{}[{}]", name, found - reader.mRead.begin()) : name;
  }
  return {};
}

bool Binder::Wants(std::string_view name) {
  if (mMatched || name != mName) return false;
  return mMatched = true;
}

int Binder::PositionIn(std::string_view names) {
  const auto isBoundary = [&](std::size_t at) {
    return at >= names.size() || names[at] == ',' || names[at] == ' ';
  };
  // A hit counts only as a whole name: "Size" inside "startSize" follows a letter and is passed
  // over. The commas before a hit give its index, so "speed" in "lifetime, speed, fade" is 1.
  for (std::size_t at = names.find(mName); !mMatched && at != names.npos; at = names.find(mName, at + 1)) {
    if ((at > 0 && !isBoundary(at - 1)) || !isBoundary(at + mName.size())) continue;
    mMatched = true;
    return static_cast<int>(std::count(names.begin(), names.begin() + at, ','));
  }
  return -1;
}

Ref<Node> Binder::TargetNode() const {
  if (mMode == Mode::Node) return mNode;
  if (!mText.starts_with('@')) Refuse("takes a node, written @Name");
  const std::string_view path = mText.substr(1);
  const std::size_t slash = path.find('/');
  const Node* searched = nullptr;
  // Climbs from the node through its ancestors, so the smallest enclosing branch with a match
  // wins, and skips the branch it came from. For "@Panel/Title" a Panel without a Title does not
  // end the search; the climb goes on.
  for (Ref<Node> around = mNode; around; searched = around.Get(), around = around->Parent()) {
    Ref<Node> found = FindBeside(*around, searched, path.substr(0, slash));
    if (found && slash != path.npos) found = found->Find(path.substr(slash + 1));
    if (found) return found;
  }
  Refuse(fmt::format("finds no node {}", mText));
}

void Binder::Refuse(std::string_view why) const { throw std::invalid_argument(std::string(why)); }

}  // namespace quill
