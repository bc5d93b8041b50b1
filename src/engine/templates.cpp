/*
 * Turns a tree of parsed elements into live nodes with their components. Instantiate,
 * InstantiateText and Clone all end in TemplateBuilder::Build, which makes three passes: Create
 * makes and attaches nodes and components, Configure hands the remaining attributes and child
 * elements to the components, and RunHooks calls OnBound. The passes share mBuilt, a list with
 * parents before their children. Two registries, filled by static registration objects, map the
 * names in a template to component classes and attribute handlers.
 */
#include "engine/templates.h"

#include <map>

#include "engine/element.h"
#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/lifecycle.h"
#include "engine/template_library.h"

namespace quill {
namespace {

using Attribute = Element::Attribute;

// Filled before `main`, and only read afterwards.
auto& Scripts() {
  // A function's own static exists from its first use, so registrations in other source files may
  // run in any order. The keys are views, so a registered name must live as long as the program,
  // as a string literal does.
  static std::map<std::string_view, ScriptRegistration::Class> scripts;
  return scripts;
}
auto& AttributeHandlers() {
  static std::map<std::string_view, AttributeRegistration::Handler> handlers;
  return handlers;
}

struct Tag {
  std::string_view name;
  // Script names separated by spaces, attached in this order.
  std::string_view components;
};

constexpr Tag kTags[] = {
    {"node", ""},
    {"scene", ""},
    {"page", "Canvas CanvasScaler"},
    {"canvas", "Canvas"},
    {"image", "Image"},
    {"text", "Text"},
    {"button", "Button"},
    {"toggle", "Toggle"},
    {"slider", "Slider"},
    {"input", "InputField"},
    {"scroll", "ScrollView"},
    {"row", "RowLayout"},
    {"column", "ColumnLayout"},
    {"grid", "GridLayout"},
    {"particles", "Particles"},
};

// A null result also marks a child element as one for its parent's components rather than a node
// of its own.
const Tag* FindTag(std::string_view name) {
  const auto found = std::ranges::find(kTags, name, &Tag::name);
  return found == std::end(kTags) ? nullptr : found;
}

struct Anchoring {
  std::string_view name;
  Vec2 min;
  // An entry with one point is pinned to it: "left" gets min and max {0, 0.5}. An axis on which
  // the two differ stretches.
  Vec2 max = min;
};

// "center" must stay first, because Frame takes entry 0 as its default.
constexpr Anchoring kAnchorings[] = {
    {"center", {0.5f, 0.5f}},
    {"left", {0, 0.5f}},
    {"right", {1, 0.5f}},
    {"top", {0.5f, 1}},
    {"bottom", {0.5f, 0}},
    {"top-left", {0, 1}},
    {"top-right", {1, 1}},
    {"bottom-left", {0, 0}},
    {"bottom-right", {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},
    {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},
    {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
};

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

// Tries a known name, then two corners separated by a comma, then a single point. The result's
// name is a view of the given text and is valid only as long as that is.
Anchoring ParseAnchoring(std::string_view text) {
  const auto named = std::ranges::find(kAnchorings, text, &Anchoring::name);
  if (named != std::end(kAnchorings)) return *named;
  const std::vector<std::string_view> corners = SplitList(text, ',');
  if (corners.size() == 2) return {text, Parsed<Vec2>(corners[0]), Parsed<Vec2>(corners[1])};
  return {text, Parsed<Vec2>(text)};
}

/// What the attributes say about a node's rectangle; they depend on each other, so it is set in one go.
struct Frame {
  Anchoring anchors = kAnchorings[0];
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size;
  Insets inset;

  // False means that the name is not about the rectangle and may be tried elsewhere. Of attributes
  // that set the same value the later wins: `dock` followed by `pivot` keeps the anchors of the
  // dock but not its pivot.
  bool Read(std::string_view name, std::string_view value) {
    if (name == "pos") {
      ParseValue(value, position);
    } else if (name == "size") {
      ParseValue(value, size);
    } else if (name == "inset") {
      ParseValue(value, inset);
    } else if (name == "anchor" || name == "pivot" || name == "dock") {
      const Anchoring anchoring = ParseAnchoring(value);
      if (name != "pivot") anchors = anchoring;
      // The middle of the anchors: "fill-top" gives {0.5, 1}, "top-left" gives {0, 1}.
      if (name != "anchor") pivot = (anchoring.min + anchoring.max) / 2;
    } else {
      return false;
    }
    return true;
  }

  void ApplyTo(Node& node) {
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 high{inset.right, inset.top};
    for (const int axis : {0, 1}) {
      // A pinned axis keeps its `size` and ignores the inset.
      if (anchors.min[axis] == anchors.max[axis]) continue;
      // On a stretched axis the insets replace `size`. With left 10, right 30 and a pivot of 0.5,
      // the size becomes -40 and the position moves by 10 - 20 = -10.
      size[axis] = -low[axis] - high[axis];
      position[axis] += low[axis] + size[axis] * pivot[axis];
    }
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
  }
};

/// Runs `step`, and gives what it throws the attribute's file and line.
template <class Step>
void At(const Attribute& attribute, Step step) {
  try {
    step();
  } catch (const TemplateError&) {
    // Caught first, so that an error which already knows its place keeps it.
    throw;
  } catch (const std::exception& error) {
    throw TemplateError(attribute.where,
                        fmt::format("{}=\"{}\": {}", attribute.name, attribute.value, error.what()));
  }
}

}  // namespace

/// Makes the nodes of one template: first all of them, then their fields, then their hooks.
class TemplateBuilder {
 public:
  static Ref<Node> Build(std::shared_ptr<const Element> root, const Ref<Node>& parent, std::string_view name,
                         bool isClone) {
    TemplateBuilder builder(std::move(root), isClone);
    try {
      builder.Create(*builder.mRoot, parent ? *parent : Lifecycle::Get().Root());
      // A node's components are added after its children are made, so a binding to a script
      // further up can only be resolved once the whole tree stands.
      for (const Built& built : builder.mBuilt) builder.Configure(built);
    } catch (...) {
      // The list is empty when the root's own tag was unknown; then nothing has been attached.
      if (!builder.mBuilt.empty()) builder.Top().Destroy();
      throw;
    }
    Node& top = builder.Top();
    // Set after the attributes were read, so that these two override what the template says.
    if (!name.empty()) top.mName = name;
    if (isClone) top.mActive = true;
    builder.RunHooks();
    return &top;
  }

  static const std::shared_ptr<const Element>& SourceOf(const Node& node) { return node.mSource; }

 private:
  struct Built {
    // Points into the tree that mRoot keeps alive.
    const Element* element;
    Node* node;
    // What neither Frame nor the node itself took, except `script`.
    std::vector<const Attribute*> forComponents;
  };

  TemplateBuilder(std::shared_ptr<const Element> root, bool isClone)
      : mRoot(std::move(root)), mIsClone(isClone) {}
  // Create lists a node before its children, so the first entry is the root. Needs at least one
  // entry.
  Node& Top() const { return *mBuilt.front().node; }

  void Create(const Element& element, Node& parent) {
    const Tag* tag = FindTag(element.tag);
    if (!tag) throw TemplateError(element.where, "there is no element " + element.tag);
    std::unique_ptr<Node> owned(new Node(element.tag));
    Node& node = *owned;
    // Points at this element but shares ownership of the whole tree, so a later Clone can start
    // from any node.
    node.mSource = {mRoot, &element};
    parent.Adopt(std::move(owned));
    // Listed before its attributes are read: if one of them throws, Build can still find the top
    // node and destroy it.
    Built& built = mBuilt.emplace_back(Built{&element, &node});

    Frame frame;
    for (const Attribute& attribute : element.attributes) {
      At(attribute, [&] {
        if (frame.Read(attribute.name, attribute.value) || SetOnNode(node, attribute.name, attribute.value))
          return;
        if (attribute.name != "script") built.forComponents.push_back(&attribute);
      });
    }
    // Waits for all attributes, since anchors, pivot and inset may be written in any order.
    frame.ApplyTo(node);

    // Components come last, so that none hears of its node's making before its fields are filled.
    for (const Element& child : element.children) {
      if (FindTag(child.tag)) Create(child, node);
    }
    AddComponents(element, *tag, node);
  }

  static bool SetOnNode(Node& node, std::string_view name, std::string_view value) {
    Binder binder(Binder::Mode::Text, name);
    // Names and fields pair up by position. `angle` sets only the z part of what `rotation` sets
    // whole.
    binder.mText = value;
    binder.Fields("name, active, scale, angle, rotation, opacity, shade, clip, hit", node.mName, node.mActive,
                  node.mScale, node.mRotation.z, node.mRotation, node.mOpacity, node.mShade, node.mClips,
                  node.mBlocksPointer);
    return binder.mMatched;
  }

  static void AddComponents(const Element& element, const Tag& tag, Node& node) {
    const auto find = [&](std::string_view name) {
      const auto script = Scripts().find(name);
      if (script == Scripts().end())
        throw TemplateError(element.where, fmt::format("there is no script {}", name));
      return script->second;
    };
    // Made before the tag's widgets, so that a script derived from a widget can take its place: a
    // button whose script is a subclass of Button gets no plain Button besides. They still come
    // last in the node's list.
    std::vector<std::unique_ptr<Component>> scripts;
    for (const std::string_view name : SplitList(element.Get("script"), ' '))
      scripts.push_back(find(name).make());

    auto& components = node.mComponents;
    const bool painted = element.Find("fill") || element.Find("stroke") || element.Find("sprite");
    if (painted && tag.name != "image" && tag.name != "particles") components.push_back(find("Image").make());
    for (const std::string_view name : SplitList(tag.components, ' ')) {
      const ScriptRegistration::Class widget = find(name);
      const auto isSubclass = [&](const auto& script) { return widget.isInstance(*script); };
      if (std::ranges::none_of(scripts, isSubclass)) components.push_back(widget.make());
    }
    // `enabled` is meant for the scripts, or without any for the last widget only. A filled button
    // without scripts holds Image and Button, so the index is 1 and the Image stays on. It must be
    // worked out before the scripts are moved in.
    const std::size_t firstSwitched =
        scripts.empty() && !components.empty() ? components.size() - 1 : components.size();
    std::ranges::move(scripts, std::back_inserter(components));
    for (std::size_t i = 0; i < components.size(); ++i) {
      components[i]->mNode = &node;
      if (i >= firstSwitched && element.Get("enabled") == "false") components[i]->mEnabled = false;
    }
  }

  void Configure(const Built& built) const {
    // First, so that the components which they add can be bound.
    for (const Attribute* attribute : built.forComponents) {
      const auto handler = AttributeHandlers().find(attribute->name);
      if (handler != AttributeHandlers().end())
        At(*attribute, [&] { handler->second(*built.node, attribute->value); });
    }
    for (const Attribute* attribute : built.forComponents) {
      // AddComponents has dealt with `enabled`, and the loop above with attributes that have a
      // handler.
      if (attribute->name == "enabled" || AttributeHandlers().contains(attribute->name)) continue;
      At(*attribute, [&] {
        if (attribute->name != "bind") return SetField(*built.node, *attribute);
        for (const std::string_view field : SplitList(attribute->value, ' ')) BindNode(*built.node, field);
      });
    }
    for (const Element& child : built.element->children) {
      const auto reads = [&](const auto& component) { return component->ReadElement(child); };
      // Create has already made the children with a known tag. Any other goes to the first
      // component that accepts it.
      if (FindTag(child.tag) || std::ranges::any_of(built.node->mComponents, reads)) continue;
      throw TemplateError(child.where, "there is no element " + child.tag);
    }
  }

  static void SetField(Node& node, const Attribute& attribute) {
    bool matched = false;
    // Every component is offered the value, so two that share a field name both take it. One match
    // is enough.
    for (const auto& component : node.mComponents) {
      Binder binder(Binder::Mode::Text, attribute.name);
      binder.mText = attribute.value;
      binder.mNode = &node;
      component->Bind(binder);
      matched |= binder.mMatched;
    }
    if (!matched) throw std::invalid_argument("nothing on this element has such a field");
  }

  /// `field` is "mField", "mField[2]" or either after "Class.".
  void BindNode(Node& node, std::string_view field) const {
    std::string_view className;
    if (const std::size_t dot = field.find('.'); dot != field.npos) {
      className = field.substr(0, dot);
      field.remove_prefix(dot + 1);
    }
    const std::size_t bracket = field.find('[');
    Binder binder(Binder::Mode::Node, field.substr(0, bracket));
    binder.mNode = &node;
    if (bracket != field.npos) {
      // Takes what lies between the brackets, the closing one being the last character: in
      // "mRows[2]" the bracket is at 5 of 8 characters, which leaves one character from 6, the
      // "2".
      const int index = Parsed<int>(field.substr(bracket + 1, field.size() - bracket - 2));
      if (index < 0) throw std::invalid_argument("the index is negative");
      binder.mIndex = index;
    }

    // Searches from the node itself up to the template's top and no further, so the nearest match
    // wins and a binding cannot reach a script outside.
    for (Node* holder = &node; holder != Top().mParent; holder = holder->mParent) {
      for (const auto& component : holder->mComponents) {
        if (className.empty() || component->TypeName() == className) component->Bind(binder);
        if (binder.mMatched) return;
      }
    }
    // A clone may start below the script that its bindings name, so there a missing field is no
    // error.
    if (!mIsClone) throw std::invalid_argument(fmt::format("no script around it has a field {}", field));
  }

  void RunHooks() const {
    // Gathered beforehand, because a hook that adds a component would disturb a loop over the
    // node's own list. Parents' hooks run before those of their children.
    std::vector<Component*> components;
    for (const Built& built : mBuilt) {
      for (const auto& component : built.node->mComponents) components.push_back(component.get());
    }
    // Until all are bound the nodes count as hidden, whatever a hook switches on.
    Top().mHeld = true;
    for (Component* component : components) Engine::Get().Guard([&] { component->OnBound(); });
    // Must be lifted before Refresh, or the nodes would still count as hidden there.
    Top().mHeld = false;
    if (Top().mParent) Top().mParent->NotifyChildrenChanged();
    Lifecycle::Get().Refresh(Top());
  }

  std::shared_ptr<const Element> mRoot;
  // Makes the top node active and lets bindings without a match pass.
  bool mIsClone;
  std::deque<Built> mBuilt;
};

Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent, std::string_view name) {
  std::shared_ptr<const Element> root = TemplateLibrary::Get().Load(path);
  return root ? TemplateBuilder::Build(std::move(root), parent, name, false) : nullptr;
}

Ref<Node> InstantiateText(std::string_view xml, const Ref<Node>& parent) {
  return TemplateBuilder::Build(TemplateLibrary::Get().FromText(xml), parent, {}, false);
}

// Builds anew from the prototype's element and its children, so changes made to the prototype
// since then are not carried over.
Ref<Node> Clone(const NodeArg& prototype, const NodeArg& parent) {
  const std::shared_ptr<const Element>& source = TemplateBuilder::SourceOf(*prototype.Get());
  if (!source) throw std::logic_error(prototype->Name() + " was not made from a template");
  return TemplateBuilder::Build(source, parent.Get(), {}, true);
}

ScriptRegistration::ScriptRegistration(std::string_view name, Class scriptClass) {
  // The first registration of a name stays; emplace ignores a later one.
  Scripts().emplace(name, scriptClass);
}

AttributeRegistration::AttributeRegistration(std::string_view name, Handler handler) {
  // Names that Frame or the node takes, such as `pos` or `scale`, never reach a handler, and
  // neither does `script`.
  AttributeHandlers().emplace(name, handler);
}

}  // namespace quill
