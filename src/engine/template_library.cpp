/*
 * Turns XML templates into expanded element trees. `Reader` parses a file into elements that
 * remember their place for error messages, and `Expander` builds a new tree from them, filling in
 * values, styles, repeats and included templates. An `Expander` stands for one scope, and inner
 * scopes are new objects, so their values never leak outwards. `Finish` runs once, over the
 * complete tree, because captions and marks can be settled only when no outer template can change
 * them. The library keeps styles, defines, parsed files and expanded templates for later requests.
 */
#include "engine/template_library.h"

#include <pugixml.hpp>

#include "engine/binder.h"
#include "engine/engine.h"

namespace quill {
namespace {

using Attribute = Element::Attribute;

// Includes and styles share this count. A file itself is at depth 1, so 31 levels fit below it and
// the next one throws, which is how a template or style that names itself comes to an end.
constexpr int kMaxIncludeDepth = 32;
constexpr std::string_view kCaptionAttributes[] = {"text",   "key",   "icon",    "font",        "minFont",
                                                   "weight", "color", "spacing", "lineSpacing", "align",
                                                   "valign", "wrap",  "rich",    "captionBind"};

class Reader {
 public:
  // `xml` is only viewed, so it must stay alive until `Read` has returned.
  Reader(std::string file, std::string_view xml) : mFile(std::move(file)), mXml(xml) {}

  Element Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(mXml.data(), mXml.size());
    if (!result) throw TemplateError(Where(result.offset), result.description());
    return Convert(document.document_element());
  }

 private:
  /// Offsets are asked for in ascending order.
  std::string Where(std::ptrdiff_t offset) {
    // Counting goes on from the last offset, so a whole file is scanned once: asking for 40 after
    // 25 looks at 15 characters. An offset before the last one would give the last line again.
    const std::size_t end = std::clamp<std::size_t>(offset, mOffset, mXml.size());
    mLine += std::count(mXml.begin() + mOffset, mXml.begin() + end, '\n');
    mOffset = end;
    return fmt::format("{}:{}", mFile, mLine);
  }

  Element Convert(const pugi::xml_node& node) {
    Element element{node.name(), Where(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (element.Find(attribute.name()))
        throw TemplateError(element.where, fmt::format("{} twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), element.where});
    }
    for (const pugi::xml_node& child : node.children()) {
      // The parser drops comments and blank text by default, so formatting between elements does
      // not end up here.
      if (child.type() != pugi::node_element)
        throw TemplateError(element.where, "text belongs in an attribute");
      element.children.push_back(Convert(child));
    }
    return element;
  }

  std::string mFile;
  std::string_view mXml;
  std::size_t mOffset = 0;
  std::ptrdiff_t mLine = 1;
};

std::optional<Attribute> Remove(Element& element, std::string_view name) {
  const auto place = std::ranges::find(element.attributes, name, &Attribute::name);
  if (place == element.attributes.end()) return {};
  Attribute removed = std::move(*place);
  element.attributes.erase(place);
  return removed;
}

/// Scripts and bindings add up; anything else is replaced.
void Override(Element& element, Attribute attribute) {
  const std::optional<Attribute> old = Remove(element, attribute.name);
  if (old && (old->name == "script" || old->name == "bind"))
    attribute.value = old->value + ' ' + attribute.value;
  // An overridden attribute moves to the end, so attributes stand in the order in which they were
  // last set.
  element.attributes.push_back(std::move(attribute));
}

/// The first that `matches`, of the element itself and its descendants.
template <class Matches>
Element* Search(Element& element, Matches matches) {
  if (matches(element)) return &element;
  for (Element& child : element.children) {
    if (Element* found = Search(child, matches)) return found;
  }
  return nullptr;
}

Element& NamedPart(Element& root, const Attribute& name) {
  Element* found = Search(root, [&](const Element& element) { return element.Get("name") == name.value; });
  if (!found) throw TemplateError(name.where, "the included template has no node " + name.value);
  return *found;
}

Element* FindSlot(Element& root) {
  return Search(root, [](const Element& element) { return element.Find("slot"); });
}

/// A control inside the element keeps its caption to itself.
Element* FindCaption(Element& element) {
  // A child with the mark is taken even when it is a control itself; only the inside of an
  // unmarked control is passed over. The element's own mark does not count.
  for (Element& child : element.children) {
    if (child.Find("caption")) return &child;
    if (child.tag == "button" || child.tag == "toggle" || child.tag == "input") continue;
    if (Element* found = FindCaption(child)) return found;
  }
  return nullptr;
}

/// On these `spacing` and `align` are about the children, and not about a caption.
bool IsLayout(const Element& element) {
  return element.tag == "row" || element.tag == "column" || element.tag == "grid" || element.tag == "scroll";
}

bool IsDeclaration(const Element& element) {
  return element.tag == "param" || element.tag == "style" || element.tag == "template";
}

const Element* FindDeclaration(const Element& parent, std::string_view tag, std::string_view name) {
  for (const Element& child : parent.children) {
    if (child.tag == tag && child.Get("name") == name) return &child;
  }
  return nullptr;
}

// Adds to a position that the element already has: (10, 0) shifted by (0, 30) becomes (10, 30).
// Without `pos` it starts from the default.
void Shift(Element& element, Vec2 by) {
  Vec2 position;
  if (element.Find("pos")) ParseValue(element.Get("pos"), position);
  Override(element, {"pos", fmt::format("{} {}", position.x + by.x, position.y + by.y), element.where});
}

}  // namespace

const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Get(std::string_view name) const {
  const Attribute* attribute = Find(name);
  return attribute ? std::string_view(attribute->value) : std::string_view();
}

/// Expands elements as they are written in one file, under one set of parameters.
class TemplateLibrary::Expander {
 public:
  // `outside` is a scope without values at depth 0. Nothing is passed in, so the file's parameters
  // take their defaults.
  static std::shared_ptr<const Element> ExpandWhole(TemplateLibrary& library, const Element& file) {
    const Expander outside(library, file, 0);
    Element noArguments;
    Element root = outside.Enter(file, file, noArguments).ExpandRoot(file);
    outside.Finish(root);
    return std::make_shared<const Element>(std::move(root));
  }

 private:
  Expander(TemplateLibrary& library, const Element& file, int depth)
      : mLibrary(library), mFile(file), mDepth(depth) {}

  /// The scope inside `declaration`, whose parameters are taken out of `arguments`.
  Expander Enter(const Element& file, const Element& declaration, Element& arguments) const {
    if (mDepth >= kMaxIncludeDepth) throw TemplateError(declaration.where, "includes itself");
    Expander inner(mLibrary, file, mDepth + 1);
    // A template declared within the file also sees the values of the scope that uses it. One in a
    // file of its own sees its parameters and the defines, and nothing of its user.
    if (&file != &declaration) inner.mValues = mValues;
    for (const Element& param : declaration.children) {
      if (param.tag != "param") continue;
      // Taken out, because `Include` puts whatever is left in `arguments` on the root as
      // attributes. A default may refer to parameters declared before it: with `h` defaulting to
      // "{w}", passing w="40" alone makes `h` 40 too.
      const std::optional<Attribute> given = Remove(arguments, param.Get("name"));
      inner.mValues[std::string(param.Get("name"))] =
          given ? given->value : inner.Substitute(param.Get("value"), param.where);
    }
    return inner;
  }

  // With `w` being 40, "{w} 20" becomes "40 20". Inserted values are not searched for braces
  // again, and an opening brace that is never closed stays as it is.
  std::string Substitute(std::string_view text, const std::string& where) const {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
      const std::size_t close = text.find('}', open);
      if (close == text.npos) break;
      result += text.substr(0, open);
      result += ValueOf(text.substr(open + 1, close - open - 1), where);
      text.remove_prefix(close + 1);
    }
    return result += text;
  }

  const std::string& ValueOf(std::string_view name, const std::string& where) const {
    // A parameter hides a define of the same name.
    if (const auto value = mValues.find(name); value != mValues.end()) return value->second;
    if (const auto value = mLibrary.mDefines.find(name); value != mLibrary.mDefines.end())
      return value->second;
    throw TemplateError(where, fmt::format("{} is neither a parameter nor defined in the styles", name));
  }

  Element ExpandRoot(const Element& source) const {
    std::vector<Element> expanded;
    Expand(source, expanded);
    // A condition on the root can leave no element and a repeat can produce several; both are
    // refused, since callers need a single root.
    if (expanded.size() != 1) throw TemplateError(source.where, "a template is exactly one element");
    return std::move(expanded.front());
  }

  void ExpandChildren(const Element& source, std::vector<Element>& out) const {
    for (const Element& child : source.children) {
      if (!IsDeclaration(child)) Expand(child, out);
    }
  }

  void Expand(const Element& source, std::vector<Element>& out) const {
    // Values are filled in before the conditions are tested, so that these can depend on
    // parameters. An unknown name therefore throws even in an element that its condition would
    // drop.
    Element own{source.tag, source.where};
    for (const Attribute& attribute : source.attributes) {
      own.attributes.push_back(
          {attribute.name, Substitute(attribute.value, attribute.where), attribute.where});
    }
    for (const bool wanted : {true, false}) {
      const std::optional<Attribute> condition = Remove(own, wanted ? "if" : "unless");
      // Only an empty value and "false" count as no. So if="0" keeps the element and unless="0"
      // drops it.
      if (condition && (!condition->value.empty() && condition->value != "false") != wanted) return;
    }
    if (own.tag == "repeat") return Repeat(source, own, out);
    if (own.tag == "use") return out.push_back(Include(source, std::move(own)));

    Element element{own.tag, own.where};
    // A style named like the tag comes first, then the styles in `style`, then the element's own
    // attributes; the later ones win.
    if (FindStyle(own.tag) && own.tag != "set") ApplyStyle(element, own.tag, own.where);
    // A `set` keeps its `style` unresolved until `Fill` lays it over the named part. Resolved
    // here, it would miss what that part already has.
    if (own.tag == "set") {
      element = std::move(own);
    } else {
      Overlay(element, std::move(own));
    }
    ExpandChildren(source, element.children);
    out.push_back(std::move(element));
  }

  /// Puts the styles that `own` names, then its attributes, on `element`.
  void Overlay(Element& element, Element own) const {
    if (const std::optional<Attribute> styles = Remove(own, "style")) {
      for (const std::string_view name : SplitList(styles->value, ' '))
        ApplyStyle(element, name, styles->where);
    }
    for (Attribute& attribute : own.attributes) {
      // An empty value leaves what the styles gave. A template can thus pass on an optional
      // parameter with an empty default: color="{tint}" then keeps the style's color.
      if (!attribute.value.empty()) Override(element, std::move(attribute));
    }
  }

  // The file's own styles hide shared ones of the same name.
  const Element* FindStyle(std::string_view name) const {
    if (const Element* local = FindDeclaration(mFile, "style", name)) return local;
    const auto shared = mLibrary.mStyles.find(name);
    return shared == mLibrary.mStyles.end() ? nullptr : &shared->second;
  }

  // The style's text is filled in with the values of the scope that applies it, so it can use that
  // template's parameters. Styles that it names itself go on before its own attributes, and its
  // children are appended to the element's.
  void ApplyStyle(Element& element, std::string_view name, const std::string& where) const {
    const Element* style = FindStyle(name);
    if (!style) throw TemplateError(where, fmt::format("there is no style {}", name));
    if (mDepth >= kMaxIncludeDepth) throw TemplateError(style->where, "includes itself");
    Expander inner = *this;
    ++inner.mDepth;
    Element own;
    for (const Attribute& attribute : style->attributes) {
      if (attribute.name == "name") continue;
      own.attributes.push_back(
          {attribute.name, Substitute(attribute.value, attribute.where), attribute.where});
    }
    inner.Overlay(element, std::move(own));
    inner.ExpandChildren(*style, element.children);
  }

  // `each` takes precedence over `count`. With each="a b c" and step="0 -40", the third round has
  // i = 2, n = 3 and item = c, and what it adds is shifted by (0, -80). The items are views into
  // `own`, which must outlive the loop.
  void Repeat(const Element& source, const Element& own, std::vector<Element>& out) const {
    std::vector<std::string_view> items = SplitList(own.Get("each"), ' ');
    try {
      int count = static_cast<int>(items.size());
      Vec2 step;
      if (items.empty()) ParseValue(own.Get("count"), count);
      if (own.Find("step")) ParseValue(own.Get("step"), step);
      for (int i = 0; i < count; ++i) {
        Expander inner = *this;
        inner.mValues["i"] = std::to_string(i);
        inner.mValues["n"] = std::to_string(i + 1);
        if (!items.empty()) inner.mValues["item"] = items[i];
        const std::size_t first = out.size();
        inner.ExpandChildren(source, out);
        // With a zero step nothing is shifted, so no `pos` is added to the children either.
        for (std::size_t k = first; step != Vec2{} && k < out.size(); ++k)
          Shift(out[k], step * static_cast<float>(i));
      }
    } catch (const std::invalid_argument& error) {
      throw TemplateError(own.where, error.what());
    }
  }

  Element Include(const Element& source, Element own) const {
    const std::string name = Remove(own, "template").value_or(Attribute{}).value;
    // A template declared in this file hides a file of that name, and its body is still expanded
    // against this file's styles and templates.
    const Element* local = FindDeclaration(mFile, "template", name);
    const Element* file = local ? &mFile : mLibrary.Source(name);
    if (!file) throw TemplateError(own.where, "there is no template " + name);
    const Element* body = file;
    if (local) {
      const auto found = std::ranges::find_if_not(local->children, IsDeclaration);
      if (found == local->children.end())
        throw TemplateError(local->where, "a template is exactly one element");
      body = &*found;
    }

    // `Enter` must come first: it removes the parameters from `own`, and the rest then overrides
    // the root's attributes. The children of the `use` are expanded in the present scope, so they
    // see the values of the file they are written in.
    Element root = Enter(*file, local ? *local : *file, own).ExpandRoot(*body);
    Overlay(root, std::move(own));
    Element added;
    ExpandChildren(source, added.children);
    Fill(root, std::move(added));
    return root;
  }

  /// Places the children of a `use` in what it includes.
  void Fill(Element& root, Element added) const {
    Element slotted;
    for (Element& child : added.children) {
      if (child.tag == "set") {
        const Attribute name = Remove(child, "node").value_or(Attribute{"node", "", child.where});
        Overlay(NamedPart(root, name), std::move(child));
      } else if (const std::optional<Attribute> into = Remove(child, "into")) {
        NamedPart(root, *into).children.push_back(std::move(child));
      } else if (child.tag == "clip") {  // it belongs to an animator among the root's scripts
        root.children.push_back(std::move(child));
      } else {
        slotted.children.push_back(std::move(child));
      }
    }
    // Looked for only after the loop, whose insertions may move elements and leave an earlier
    // pointer dangling.
    Element* slot = FindSlot(root);
    // When the inserted children bring a slot of their own, the outer mark goes. Otherwise the
    // next template around this one would find the outer slot first and put its children beside
    // the inner one.
    if (slot && FindSlot(slotted)) Remove(*slot, "slot");
    std::ranges::move(slotted.children, std::back_inserter((slot ? slot : &root)->children));
  }

  /// What can be done only once nothing will override an element any more.
  void Finish(Element& element) const {
    // The parent goes before its children, since `FindCaption` needs the marks that they lose in
    // their own `Finish`. A caption made here is then finished in the loop below, which resolves
    // an icon handed down to it.
    if (element.tag != "text" && !IsLayout(element)) MoveTextToCaption(element);
    Remove(element, "slot");
    Remove(element, "caption");
    if (std::optional<Attribute> icon = element.tag == "text" ? Remove(element, "icon") : std::nullopt) {
      // This runs in the scope without parameters, so the name is looked up among the defines:
      // icon="star" takes the value of `icon-star`.
      icon->value = ValueOf("icon-" + icon->value, icon->where);
      element.attributes.push_back(std::move(*icon));
    }
    for (Element& child : element.children) Finish(child);
  }

  void MoveTextToCaption(Element& element) const {
    Element* caption = FindCaption(element);
    if (!caption) {
      // Only these four call for a new caption; a color or font alone does not.
      if (!element.Find("text") && !element.Find("key") && !element.Find("icon") &&
          !element.Find("captionBind")) {
        // A button's style brings these along, whether or not the button has a caption.
        if (element.tag != "button" && element.tag != "toggle" && element.tag != "image") return;
        for (const std::string_view name : kCaptionAttributes) Remove(element, name);
        return;
      }
      caption = &element.children.emplace_back(Element{"text", element.where});
      // The styles go on first, so that what is moved down from the element overrides them. Both
      // must exist, or `ApplyStyle` throws.
      for (const std::string_view style : {"text", "caption"}) ApplyStyle(*caption, style, element.where);
      Override(*caption, {"name", "Text", element.where});
    }
    for (const std::string_view name : kCaptionAttributes) {
      std::optional<Attribute> attribute = Remove(element, name);
      // Renamed on its way down, so it adds to the caption's own `bind`, while the element's
      // `bind` stays where it is.
      if (attribute && name == "captionBind") attribute->name = "bind";
      if (attribute) Override(*caption, std::move(*attribute));
    }
  }

  TemplateLibrary& mLibrary;
  const Element& mFile;
  int mDepth;
  Named<std::string> mValues;
};

TemplateLibrary::TemplateLibrary() {
  std::error_code missing;
  // With the error code, a directory that cannot be opened reads as empty instead of throwing. The
  // order of the files does not matter, as a name defined twice is refused.
  for (const auto& entry :
       std::filesystem::directory_iterator(GetPlatform().resourceDir / "ui/Styles", missing)) {
    if (entry.path().extension() != ".xml") continue;
    for (const Element& child : Source("Styles/" + entry.path().stem().string())->children) {
      const std::string name(child.Get("name"));
      // Everything but a `define` is kept as a style, as written; its values are filled in only
      // when it is applied. The two kinds have separate names.
      const bool added = child.tag == "define" ? mDefines.emplace(name, child.Get("value")).second
                                               : mStyles.emplace(name, child).second;
      if (!added) throw TemplateError(child.where, name + " is defined twice");
    }
  }
}

TemplateLibrary& TemplateLibrary::Get() { return Engine::Get().State<TemplateLibrary>(); }

// Scopes keep pointers to these elements while further files are added, so `mSources` must not
// move its entries. A path that is not found is not remembered and is read for again.
const Element* TemplateLibrary::Source(std::string_view path) {
  if (const auto known = mSources.find(path); known != mSources.end()) return &known->second;
  const std::string file = fmt::format("{}.xml", path);
  const std::optional<std::string> xml = Engine::Get().ReadResource("ui/" + file);
  return xml ? &mSources.emplace(path, Reader(file, *xml).Read()).first->second : nullptr;
}

// When the expansion throws, nothing is stored for the path and the next call tries again from the
// parsed source.
std::shared_ptr<const Element> TemplateLibrary::Load(std::string_view path) {
  if (const auto known = mExpanded.find(path); known != mExpanded.end()) return known->second;
  const Element* source = Source(path);
  return source ? mExpanded.emplace(path, Expander::ExpandWhole(*this, *source)).first->second : nullptr;
}

std::shared_ptr<const Element> TemplateLibrary::FromText(std::string_view xml) {
  // The scopes refer to the parsed tree, a temporary that lives until `ExpandWhole` has returned.
  // The result is not stored, so each call parses anew.
  return Expander::ExpandWhole(*this, Reader("text", xml).Read());
}

}  // namespace quill
