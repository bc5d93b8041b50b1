# Runs on every build: the script sees for itself what was added, changed or removed.
add_custom_target(quill_art
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/assets/build_art.py
          ${CMAKE_CURRENT_LIST_DIR} ${QUILL_RESOURCE_DIR}/art
  COMMENT "Rendering art"
  VERBATIM)
add_dependencies(quill_assets quill_art)
