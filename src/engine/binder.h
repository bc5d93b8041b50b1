#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace quill {

// The values that an attribute can hold. Each throws when the text is none of its kind.
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, Vec2& value);
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Insets& value);
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, Sprite& value);
/// The trimmed, non-empty pieces between separators.
std::vector<std::string_view> SplitList(std::string_view text, char separator);

/// Carries one attribute or binding of a template to the field of its name, or reads such a field back.
///
/// A field is a `Ref` to a node or component, a value that `ParseValue` reads, an enum (by number), or an
/// optional, vector or array of those.
class Binder {
 public:
  /// The nodes that a component's field refers to; none when it has no such field.
  static std::optional<std::vector<Ref<Node>>> Read(Component& component, std::string_view field);
  /// The field of the component that refers to the node, as a template binds it: "mOkButton" or
  /// "mNumberButton[2]"; none when no field does.
  static std::optional<std::string> FieldOf(Component& component, const Node& node);

  template <class T>
  void Field(std::string_view name, T& field) {
    if (mMode == Mode::Names) {
      mNames.emplace_back(name);
    } else if (Wants(name)) {
      Take(field);
    }
  }
  /// `names` lists the fields' names, with commas between them.
  template <class... T>
  void Fields(std::string_view names, T&... fields) {
    if (mMode == Mode::Names) {
      for (const std::string_view name : SplitList(names, ',')) mNames.emplace_back(name);
      return;
    }
    int skip = PositionIn(names);
    if (skip >= 0) ((skip-- == 0 ? Take(fields) : void()), ...);
  }
  /// A field that a template sets by one of a few words.
  template <class T>
  void Choice(std::string_view name, T& field, std::initializer_list<std::pair<std::string_view, T>> words) {
    Property(name, [&](std::string_view text) {
      for (const auto& [word, value] : words) {
        if (word == text) return void(field = value);
      }
      Refuse("is not one of its words");
    });
  }
  /// An attribute that is no plain field.
  template <class Setter>
  void Property(std::string_view name, Setter set) {
    if (Wants(name) && mMode == Mode::Text) set(mText);
  }

 private:
  friend class TemplateBuilder;
  enum class Mode { Text, Node, Read, Names };

  Binder(Mode mode, std::string_view name) : mMode(mode), mName(name) {}
  bool Wants(std::string_view name);
  int PositionIn(std::string_view names);
  Ref<Node> TargetNode() const;
  [[noreturn]] void Refuse(std::string_view why) const;

  template <class T>
  void Take(Ref<T>& field) {
    if constexpr (std::is_same_v<T, Node>) {
      mMode == Mode::Read ? mRead.push_back(field) : void(field = TargetNode());
    } else if (mMode == Mode::Read) {
      mRead.push_back(field ? field->GetNode() : nullptr);
    } else if (!(field = TargetNode()->template GetComponent<T>())) {
      Refuse("names a node without the component that the field needs");
    }
  }
  template <class T>
  void Take(std::optional<T>& field) {
    if (mMode != Mode::Read) Take(field.emplace());
  }
  template <class T>
  void Take(std::vector<T>& list) {
    if (mMode == Mode::Read) {
      mIsList = true;
      for (T& item : list) Take(item);
    } else if (mMode == Mode::Node) {
      const std::size_t index = mIndex.value_or(list.size());
      if (index >= list.size()) list.resize(index + 1);
      Take(list[index]);
    } else {
      list.clear();
      for (std::string_view item : SplitList(mText, ',')) {
        mText = item;
        Take(list.emplace_back());
      }
    }
  }
  template <class T, std::size_t N>
  void Take(std::array<T, N>& array) {
    std::vector<T> list(array.begin(), array.end());
    if constexpr (requires(T item) { item.Get(); }) {
      while (mMode == Mode::Node && !list.empty() && !list.back()) list.pop_back();
    }
    Take(list);
    if (list.size() > N) Refuse("is one more than the field holds");
    std::copy(list.begin(), list.end(), array.begin());
  }
  template <class T>
  void Take(T& field) {
    if (mMode == Mode::Read) return;
    if (mMode == Mode::Node) Refuse("is a value, so no node can be bound to it");
    if constexpr (std::is_enum_v<T>) {
      int number = 0;
      ParseValue(mText, number);
      field = static_cast<T>(number);
    } else {
      ParseValue(mText, field);
    }
  }

  Mode mMode;
  std::string_view mName;
  std::string_view mText;
  Ref<Node> mNode;  ///< the node to bind, or the one from which "@Name" is looked up
  std::optional<std::size_t> mIndex;
  std::vector<Ref<Node>> mRead;
  bool mIsList = false;  ///< what was read is a list
  std::vector<std::string> mNames;
  bool mMatched = false;
};

}  // namespace quill

/// Inside `Bind`: offers the fields to templates under their own names.
#define QUILL_BIND(binder, ...) (binder).Fields(#__VA_ARGS__, __VA_ARGS__)
