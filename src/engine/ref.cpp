/*
 * Makes type names readable for the error that following an empty reference throws.
 */
#include "engine/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace quill {

std::string PlainTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // The search stops at the first '<', so that namespaces of template arguments are not cut at:
  // `quill::Ref<quill::Node>` gives `Ref<quill::Node>`.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error("followed an empty Ref: " + PlainTypeName(pointerType));
}

}  // namespace quill
