# quill_doc_examples(sources_var include_dir_var markdown...)
# Writes each ```cpp block of the given Markdown files out as a file of its own, so that the examples are built
# with the tests and cannot go stale. A block whose fence names a file of src/ (```cpp services/gift_page.h,
# ```cpp services/gift_page.cpp) becomes that file: a header below the folder returned in include_dir_var, a
# source in sources_var. Once src/ has that file itself, the product builds it and the block is not built a second
# time. Any other ```cpp block becomes a source. A compiler error points at the Markdown file and line. The ```xml
# blocks go into the header doc_templates.h, as the array kDocTemplates of where each stands and what it says, for
# a test to build them. Editing a file configures anew.
#
# A block that would not be built where a reader expects it to be is an error with file and line: an indented
# fence, a fence of tildes or of more than three backticks, another spelling of cpp or xml (```c++, ```CPP), a
# fence with a language inside a block, a block never closed, and a file with carriage returns.
function(quill_doc_examples sources_var include_dir_var)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/doc_examples)
  set(fence "```")
  set(sources)
  set(written)
  set(named)
  set(templates)
  foreach(markdown IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${markdown})
    file(READ ${markdown} text)
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${markdown})
    get_filename_component(stem ${markdown} NAME_WE)

    # Reading as text turns CR LF into LF, so the carriage returns are looked for in the bytes. Up to the first
    # of them, the text and the bytes agree.
    file(READ ${markdown} bytes HEX)
    set(carriage -1)
    set(seen 0)
    while(TRUE)
      string(FIND "${bytes}" "0d" at)
      if(at EQUAL -1)
        break()
      endif()
      math(EXPR position "${seen} + ${at}")
      math(EXPR odd "${position} % 2")
      if(NOT odd)
        math(EXPR carriage "${position} / 2")
        break()
      endif()
      # Half of one byte and half of the next.
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${bytes}" ${at} -1 bytes)
      math(EXPR seen "${seen} + ${at}")
    endwhile()
    if(NOT carriage EQUAL -1)
      string(SUBSTRING "${text}" 0 ${carriage} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks line)
      math(EXPR line "${line} + 1")
      message(FATAL_ERROR "${shown}:${line}: a carriage return. The docs end their lines with a line feed only; "
        "convert the file (dos2unix) so that its blocks are read as they are shown")
    endif()

    # Every line now follows a line feed, and the number of line feeds up to a position is the number of its line.
    set(text "\n${text}")
    set(count 0)
    set(offset 0)
    set(line 0)
    set(counted 0)
    set(inside FALSE)
    while(TRUE)
      # The next line that starts, perhaps after blanks, like a fence.
      string(SUBSTRING "${text}" ${offset} -1 rest)
      string(REGEX MATCH "\n[ \t]*(```|~~~)[^\n]*" found "${rest}")
      if(NOT found)
        break()
      endif()
      string(FIND "${rest}" "${found}" start)
      math(EXPR start "${offset} + ${start}")
      string(LENGTH "${found}" found_length)
      math(EXPR offset "${start} + ${found_length}")
      math(EXPR span "${start} + 1 - ${counted}")
      string(SUBSTRING "${text}" ${counted} ${span} between)
      string(REGEX MATCHALL "\n" breaks "${between}")
      list(LENGTH breaks more)
      math(EXPR line "${line} + ${more}")
      math(EXPR counted "${start} + 1")
      string(SUBSTRING "${found}" 1 -1 opening)

      if(opening MATCHES "^[ \t]")
        message(FATAL_ERROR "${shown}:${line}: an indented fence. Start the fence at the start of its line, "
          "outside any list, so that its block is built or plainly not code")
      endif()
      if(NOT opening MATCHES "^```([^`]|$)")
        message(FATAL_ERROR "${shown}:${line}: write the fence with three backticks, as ${fence}cpp or ${fence}")
      endif()
      string(SUBSTRING "${opening}" 3 -1 info)
      string(STRIP "${info}" info)

      if(inside)
        if(NOT info STREQUAL "")
          message(FATAL_ERROR "${shown}:${line}: a fence with a language inside the block of line ${block_line}; "
            "close that block first")
        endif()
        set(inside FALSE)
        if(language STREQUAL "")
          continue()
        endif()
        math(EXPR body_length "${start} + 1 - ${body_start}")
        string(SUBSTRING "${text}" ${body_start} ${body_length} body)
      else()
        set(inside TRUE)
        set(block_line ${line})
        math(EXPR body_line "${line} + 1")
        math(EXPR body_start "${offset} + 1")
        string(REGEX REPLACE "[ \t].*$" "" language "${info}")
        string(LENGTH "${language}" language_length)
        string(SUBSTRING "${info}" ${language_length} -1 name)
        string(STRIP "${name}" name)
        string(TOLOWER "${language}" lower)
        if(NOT language MATCHES "^(cpp|xml)$")
          if(lower MATCHES "^(c|cc|cxx|c\\+\\+|cpp|h|hh|hpp|hxx|h\\+\\+|xml)$"
             OR lower MATCHES "^(cpp|c\\+\\+|xml)[^a-z]")
            message(FATAL_ERROR "${shown}:${line}: a ${fence}${language} block is not built. Write ${fence}cpp "
              "(or ${fence}xml for a template)")
          endif()
          set(language "")
        elseif(language STREQUAL "xml" AND NOT name STREQUAL "")
          message(FATAL_ERROR "${shown}:${line}: a ${fence}xml block is a template and goes into no file of "
            "src/; leave out \"${name}\"")
        elseif(NOT name STREQUAL "" AND NOT name MATCHES "^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*\\.(h|cpp)$")
          message(FATAL_ERROR "${shown}:${line}: \"${name}\" is no file of src/; name a header or a source "
            "below src/, such as services/gift_page.h")
        endif()
        continue()
      endif()

      if(language STREQUAL "xml")
        string(APPEND templates "    {\"${shown}\", ${body_line}, R\"xml(${body})xml\"},\n")
        continue()
      endif()
      math(EXPR count "${count} + 1")
      if(NOT name STREQUAL "")
        if(name IN_LIST named)
          message(FATAL_ERROR "${shown}:${block_line}: a second block of ${name}")
        endif()
        list(APPEND named ${name})
        if(EXISTS ${PROJECT_SOURCE_DIR}/src/${name})
          message(STATUS "${shown}:${block_line}: src/${name} is built with the product; its block is not")
          continue()
        endif()
      endif()
      if(name MATCHES "\\.h$")
        set(file ${out}/include/${name})
      elseif(NOT name STREQUAL "")
        set(file ${out}/src/${name})
        list(APPEND sources ${file})
      else()
        set(file ${out}/${stem}_${count}.cpp)
        list(APPEND sources ${file})
      endif()
      # Written only when it changes, so that configuring again rebuilds nothing.
      quill_write_if_changed(${file} "#line ${body_line} \"${shown}\"\n${body}")
      list(APPEND written ${file})
    endwhile()
    if(inside)
      message(FATAL_ERROR "${shown}:${block_line}: a block that is never closed")
    endif()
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
