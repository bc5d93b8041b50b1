#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace quill {

class Text;

/// Why a command of the driver failed.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something on the screen: `Class.field`, `Class.field[2]`, `@Name`, `@"a name"`, `"visible text"`, or a
/// node or component in hand.
class Target {
 public:
  /// Throws `DriveError` when the text is none of those.
  Target(std::string_view text);
  Target(const char* text) : Target(std::string_view(text)) {}
  Target(const std::string& text) : Target(std::string_view(text)) {}
  Target(const Ref<Node>& node) : mName("@" + node->Name()), mNode(node) {}
  template <std::derived_from<Component> T>
  Target(const Ref<T>& component) : Target(component->GetNode()) {}

  const std::string& Name() const { return mName; }
  /// The shown nodes that it names, whether or not they can be seen.
  std::vector<Ref<Node>> Candidates() const;

 private:
  enum class Kind { Node, Name, Label, Binding };

  void ParseBinding(std::string_view text);
  std::vector<Ref<Node>> BoundNodes() const;

  Kind mKind = Kind::Node;
  std::string mName;
  Ref<Node> mNode;
  std::string mText;  ///< the node's name, the label's text or the class
  std::string mField;
  std::optional<std::size_t> mIndex;
};

/// The target that is a label with exactly this text.
Target Label(std::string_view text);

/// A node that the player can see: shown, not transparent, and at least partly on the screen and inside its
/// masks. It may be covered.
struct Sighting {
  Ref<Node> node;
  Vec2 center;  ///< a screen point
  Rect clip;

  /// Why a press at the centre would not reach the node; empty when it would.
  std::string Obstacle() const;
};

/// Back to front.
std::vector<Sighting> SightAll(const Target& target);
/// The visible labels with a text, not an icon, on or below `root`, back to front.
std::vector<Ref<Text>> VisibleLabels(const Node& root);
/// What a player reads on the label: its text without markup and without the isolate marks around names,
/// which draw as nothing.
std::string SeenText(const Text& label);

/// Reads a text in double quotes, with the escapes \" \\ and \n, off the front of `rest`.
std::string TakeQuoted(std::string_view& rest);

}  // namespace quill
