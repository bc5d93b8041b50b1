# quill_doc_examples(sources_var include_dir_var markdown...)
# Writes each ```cpp block of the given Markdown files out as a file of its own, so that the examples are built
# with the tests and cannot go stale. A block whose fence names a header (```cpp lobby/gift_page.h) becomes that
# header, below the folder returned in include_dir_var; any other block becomes a source, returned in
# sources_var. A compiler error points at the Markdown file and line. The ```xml blocks go into the header
# doc_templates.h, as the array kDocTemplates of where each stands and what it says, for a test to build them.
# Editing a file configures anew.
function(quill_doc_examples sources_var include_dir_var)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/doc_examples)
  set(fence "```")
  set(sources)
  set(written)
  set(templates)
  foreach(markdown IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${markdown})
    file(READ ${markdown} text)
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${markdown})
    get_filename_component(stem ${markdown} NAME_WE)
    set(count 0)
    set(offset 0)
    while(TRUE)
      # The next block of either language.
      string(SUBSTRING "${text}" ${offset} -1 rest)
      string(REGEX MATCH "\n${fence}(cpp|xml)" found "${rest}")
      if(NOT found)
        break()
      endif()
      set(language ${CMAKE_MATCH_1})
      string(FIND "${rest}" "${found}" start)
      math(EXPR start "${offset} + ${start} + 1")

      # The fence's line: the language, then perhaps the name of a header.
      string(SUBSTRING "${text}" ${start} -1 rest)
      string(FIND "${rest}" "\n" line_end)
      string(SUBSTRING "${rest}" 0 ${line_end} opening)
      string(STRIP "${opening}" opening)
      string(SUBSTRING "${opening}" 6 -1 name)
      string(STRIP "${name}" name)
      math(EXPR body_start "${start} + ${line_end} + 1")
      string(SUBSTRING "${text}" ${body_start} -1 rest)
      string(FIND "${rest}" "${fence}\n" body_length)
      if(body_length EQUAL -1)
        message(FATAL_ERROR "${shown}: a ${fence}${language} block is never closed")
      endif()
      string(SUBSTRING "${rest}" 0 ${body_length} body)
      math(EXPR offset "${body_start} + ${body_length}")

      # The line of the block's first line of code, for the compiler's messages.
      string(SUBSTRING "${text}" 0 ${body_start} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks line)
      math(EXPR line "${line} + 1")

      if(language STREQUAL "xml")
        string(APPEND templates "    {\"${shown}\", ${line}, R\"xml(${body})xml\"},\n")
        continue()
      endif()
      math(EXPR count "${count} + 1")
      if(name MATCHES "\\.h$")
        set(file ${out}/include/${name})
      else()
        set(file ${out}/${stem}_${count}.cpp)
        list(APPEND sources ${file})
      endif()
      # Written only when it changes, so that configuring again rebuilds nothing.
      quill_write_if_changed(${file} "#line ${line} \"${shown}\"\n${body}")
      list(APPEND written ${file})
    endwhile()
  endforeach()

  set(file ${out}/include/doc_templates.h)
  string(CONCAT header "#pragma once\n\n#include <string_view>\n\nnamespace quill {\n\n"
    "struct DocTemplate {\n  std::string_view file;\n  int line;\n  std::string_view xml;\n};\n\n"
    "inline constexpr DocTemplate kDocTemplates[] = {\n${templates}};\n\n}  // namespace quill\n")
  quill_write_if_changed(${file} "${header}")
  list(APPEND written ${file})

  # A block that is gone leaves no file behind.
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${out}/*)
  foreach(file IN LISTS present)
    if(NOT file IN_LIST written)
      file(REMOVE ${file})
    endif()
  endforeach()

  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${include_dir_var} ${out}/include PARENT_SCOPE)
endfunction()

# Configuring again rebuilds nothing that has not changed. Pass the content quoted: it may hold semicolons.
function(quill_write_if_changed file content)
  file(WRITE ${file}.new "${content}")
  configure_file(${file}.new ${file} COPYONLY)
  file(REMOVE ${file}.new)
endfunction()
