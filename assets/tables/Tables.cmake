# The configuration tables: CSV in; the id enums, the decoder and the binary files of CsvBin/ out.
set(table_folder ${CMAKE_CURRENT_LIST_DIR})
set(table_tool ${PROJECT_SOURCE_DIR}/tools/assets/tables.py)
set(table_code ${QUILL_GENERATED_DIR}/core/text)

set(table_sources Localization language language_domino language_7poker Ruzavi99Sound 7pokerSound ChatCommon ChatEmoj)
list(TRANSFORM table_sources REPLACE ".+" "${QUILL_RESOURCE_DIR}/CsvBin/\\0.bytes" OUTPUT_VARIABLE table_binaries)
list(TRANSFORM table_sources REPLACE ".+" "${table_folder}/\\0.csv")
file(GLOB extra_texts CONFIGURE_DEPENDS ${table_folder}/extra/*.csv)

add_custom_command(OUTPUT ${table_code}/text_ids.h
  COMMAND Python3::Interpreter ${table_tool} ${table_folder} --ids ${table_code}/text_ids.h
  DEPENDS ${table_tool} ${table_sources}
  COMMENT "Generating the text and sound ids")

add_custom_command(OUTPUT ${table_code}/tables.pb.h ${table_code}/tables.pb.cc
  COMMAND protobuf::protoc --proto_path=${table_folder} --cpp_out=${table_code} tables.proto
  DEPENDS ${table_folder}/tables.proto
  COMMENT "Generating the table decoder")

add_custom_target(quill_table_code DEPENDS ${table_code}/text_ids.h ${table_code}/tables.pb.cc)

# Changes with the set of extra files, so that removing one encodes the tables again.
file(CONFIGURE OUTPUT ${table_code}/extra_texts.txt CONTENT "${extra_texts}")

add_custom_command(OUTPUT ${table_binaries}
  COMMAND Python3::Interpreter ${table_tool} ${table_folder} --binaries ${QUILL_RESOURCE_DIR}/CsvBin
    --protoc $<TARGET_FILE:protobuf::protoc>
  DEPENDS ${table_tool} ${table_folder}/tables.proto ${table_sources} ${extra_texts} ${table_code}/extra_texts.txt
  COMMENT "Encoding the configuration tables")

add_custom_target(quill_tables DEPENDS ${table_binaries})
add_dependencies(quill_assets quill_tables)
