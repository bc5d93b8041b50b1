#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"

namespace quill {

struct Element;
struct TrackProperty;

/// The keyframes of one property of one node.
class Track {
 public:
  /// As many numbers as the property has.
  using Value = std::array<float, 4>;

  /// Throws `TemplateError`.
  explicit Track(const Element& element);

  /// Finds the node below `root`, and notes its present value as the one at rest. Throws `TemplateError`.
  void Attach(Node& root);
  float EndTime() const { return mKeys.back().time; }
  bool HasSameTarget(const Track& other) const;

  Value At(float seconds) const;
  Value Current() const;
  const Value& Rest() const { return mRest; }
  void Write(const Value& value) const;
  /// A property without values in between is `to` at once.
  Value Mix(const Value& from, const Value& to, float share) const;

 private:
  struct Keyframe {
    float time = 0;
    Value value{};
    Ease ease = Ease::Linear;  ///< of the way to this key
  };

  Keyframe ReadKey(std::string_view text, Ease ease) const;

  std::string mWhere;
  std::string mPath;
  const TrackProperty* mProperty = nullptr;
  std::vector<Keyframe> mKeys;
  Ref<Node> mNode;
  Value mRest{};
};

/// Tracks that play together under a name.
struct Clip {
  /// Throws `TemplateError`.
  explicit Clip(const Element& element);

  std::string name;
  std::vector<Track> tracks;
  float length = 0;
  bool loops = false;
};

}  // namespace quill
