#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/element.h"

namespace quill {

/// Reads template files and works in their includes, parameters, repeats and styles. Only the engine uses it.
class TemplateLibrary {
 public:
  TemplateLibrary();
  static TemplateLibrary& Get();

  /// Empty when there is no such file.
  std::shared_ptr<const Element> Load(std::string_view path);
  std::shared_ptr<const Element> FromText(std::string_view xml);

 private:
  class Expander;
  template <class T>
  using Named = std::map<std::string, T, std::less<>>;

  /// A file as it was written; null when there is none.
  const Element* Source(std::string_view path);

  Named<std::string> mDefines;
  Named<Element> mStyles;
  Named<Element> mSources;
  Named<std::shared_ptr<const Element>> mExpanded;
};

}  // namespace quill
