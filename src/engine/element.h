#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// A fault in a template; the message starts with its file and line.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(const std::string& where, std::string_view what)
      : std::runtime_error(where + ": " + std::string(what)) {}
};

/// One element of a template, with its includes, parameters and styles worked in.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    std::string where;  ///< "file:line" at which it was written
  };

  std::string tag;
  std::string where;
  std::vector<Attribute> attributes;
  std::vector<Element> children;

  const Attribute* Find(std::string_view name) const;
  /// Empty when absent.
  std::string_view Get(std::string_view name) const;
};

}  // namespace quill
