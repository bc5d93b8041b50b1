# Runs on every build: the script sees for itself what was added, changed or removed.
add_custom_target(quill_sound
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/assets/build_sound.py
          ${CMAKE_CURRENT_LIST_DIR} ${QUILL_RESOURCE_DIR}/sound
  COMMENT "Rendering sounds"
  VERBATIM)
add_dependencies(quill_assets quill_sound)
