# The stand-in asset folder for development runs: the three translation files, each text its
# own key, written into <build>/assets by scripts/make-stand-in-assets.sh. Part of the default
# build, so the run command and the end-to-end test always find it.
set(GRAVENOOK_STAND_IN_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(_stand_in_outputs
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_kr.json
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_en.json
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_jp.json)
add_custom_command(
  OUTPUT ${_stand_in_outputs}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/make-stand-in-assets.sh ${GRAVENOOK_STAND_IN_ASSETS_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-stand-in-assets.sh
  COMMENT "Writing the stand-in assets into ${GRAVENOOK_STAND_IN_ASSETS_DIR}"
  VERBATIM)
add_custom_target(stand_in_assets ALL DEPENDS ${_stand_in_outputs})
# The run command builds only the program; it needs the folder all the same.
add_dependencies(gravenook stand_in_assets)
