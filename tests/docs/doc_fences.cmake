# cmake -DDOC_EXAMPLES=cmake/DocExamples.cmake -DWORK=folder [-DGENERATOR=Ninja] -P doc_fences.cmake
# Configures a small project over one Markdown file for each case below, and checks that the blocks of the docs
# are built as their fences say, and that a block that would not be built stops the configure at its line.
string(ASCII 13 cr)
set(fence "```")

# Each case: a name, the Markdown, and what the configure must print: an error, or "built:" and the files written.
set(names indented plusplus upper tilde crlf open nested xml_name bad_name twice built product)
set(indented_md "# Probe\n\n1. A step:\n\n   ${fence}cpp\n   int a;\n   ${fence}\n")
set(indented_out "probe.md:5: an indented fence")
set(plusplus_md "# Probe\n\n${fence}c++\nint a;\n${fence}\n")
set(plusplus_out "probe.md:3: a ${fence}c\\+\\+ block is not built")
set(upper_md "# Probe\n\n${fence}CPP\nint a;\n${fence}\n")
set(upper_out "probe.md:3: a ${fence}CPP block is not built")
set(tilde_md "# Probe\n\n~~~cpp\nint a;\n~~~\n")
set(tilde_out "probe.md:3: write the fence with three backticks")
set(crlf_md "# Probe\n\nText${cr}\n${fence}cpp${cr}\nint a;${cr}\n${fence}${cr}\n")
set(crlf_out "probe.md:3: a carriage return")
set(open_md "# Probe\n\n${fence}cpp\nint a;\n")
set(open_out "probe.md:3: a block that is never closed")
set(nested_md "${fence}text\nsome\n${fence}cpp\nint a;\n${fence}\n")
set(nested_out "probe.md:3: a fence with a language inside the block of line 1")
set(xml_name_md "${fence}xml Page.xml\n<node/>\n${fence}\n")
set(xml_name_out "probe.md:1: a ${fence}xml block is a template and goes into no file of src/")
set(bad_name_md "${fence}cpp ../outside.h\nint a;\n${fence}\n")
set(bad_name_out "probe.md:1: \"../outside.h\" is no file of src/")
set(twice_md "${fence}cpp x/y.h\nint a;\n${fence}\n\n${fence}cpp x/y.h\nint b;\n${fence}\n")
set(twice_out "probe.md:5: a second block of x/y.h")
string(CONCAT built_md "a\n${fence}sh\nls\n${fence}\n\n${fence}\ntree\n${fence}\n\n"
  "${fence}cpp x/y.h\n#pragma once\n${fence}\n\n${fence}cpp x/y.cpp\nint y;\n${fence}\n\n"
  "${fence}cpp\nint z;\n${fence}\n\n${fence}xml\n<node/>\n${fence}\n")
set(built_out "built: include/doc_templates.h include/x/y.h probe_3.cpp src/x/y.cpp\n")
set(product_md "${built_md}")
set(product_src x/y.h x/y.cpp)
string(CONCAT product_out "probe.md:10: src/x/y.h is built with the product; its block is not.*"
  "probe.md:14: src/x/y.cpp is built with the product; its block is not.*"
  "built: include/doc_templates.h probe_3.cpp\n")

string(CONCAT project "cmake_minimum_required(VERSION 3.20)\nproject(probe NONE)\ninclude(${DOC_EXAMPLES})\n"
  "quill_doc_examples(sources headers \${PROJECT_SOURCE_DIR}/probe.md)\n"
  "set(out \${CMAKE_CURRENT_BINARY_DIR}/doc_examples)\nfile(GLOB_RECURSE made RELATIVE \${out} \${out}/*)\n"
  "list(SORT made)\nlist(JOIN made \" \" made)\nmessage(STATUS \"built: \${made}\")\n")

set(failed)
foreach(name IN LISTS names)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/CMakeLists.txt "${project}")
  file(WRITE ${dir}/probe.md "${${name}_md}")
  foreach(source IN LISTS ${name}_src)
    file(WRITE ${dir}/src/${source} "")
  endforeach()
  set(generator)
  if(GENERATOR)
    set(generator -G ${GENERATOR})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${generator} -S ${dir} -B ${dir}/build OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  # Messages are wrapped at the blanks, and the blanks after a full stop doubled.
  string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
  string(REGEX REPLACE "[ \n]+" " " expected "${${name}_out}")
  if(NOT said MATCHES "${expected}")
    list(APPEND failed ${name})
    message("${name}: expected ${${name}_out}\n--- got:\n${out}${err}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Wrong for: ${failed}")
endif()
list(JOIN names " " shown)
message("As expected: ${shown}")
