# The stand-in asset folder for development runs, written into <build>/assets: the three
# translation files, each text its own key, and the two empty coupon maps
# (scripts/make-stand-in-assets.sh), and the stand-in
# art, images sized as the screens lay them out (src/app/StandInArt.h, drawn by the small
# program gravenook_stand_in_art). Part of the default build, so the run command and the
# end-to-end tests always find it.
set(GRAVENOOK_STAND_IN_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(_stand_in_outputs
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_kr.json
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_en.json
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_jp.json
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_cpon.json
  ${GRAVENOOK_STAND_IN_ASSETS_DIR}/translationGN_cpon2.json)
add_custom_command(
  OUTPUT ${_stand_in_outputs}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/make-stand-in-assets.sh ${GRAVENOOK_STAND_IN_ASSETS_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-stand-in-assets.sh
  COMMENT "Writing the stand-in translations into ${GRAVENOOK_STAND_IN_ASSETS_DIR}"
  VERBATIM)

add_executable(gravenook_stand_in_art src/app/make_stand_in_art.cpp)
target_link_libraries(gravenook_stand_in_art PRIVATE gravenook_engine PkgConfig::SDL)
set(_stand_in_art_stamp ${CMAKE_BINARY_DIR}/stand-in-art.stamp)
add_custom_command(
  OUTPUT ${_stand_in_art_stamp}
  # A sanitized build's leak check would fail the build for what the font library keeps.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:gravenook_stand_in_art> ${GRAVENOOK_STAND_IN_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${_stand_in_art_stamp}
  DEPENDS gravenook_stand_in_art ${CMAKE_SOURCE_DIR}/src/app/StandInArt.h
  COMMENT "Drawing the stand-in art into ${GRAVENOOK_STAND_IN_ASSETS_DIR}"
  VERBATIM)

add_custom_target(stand_in_assets ALL DEPENDS ${_stand_in_outputs} ${_stand_in_art_stamp})
# The run command builds only the program; it needs the folder all the same.
add_dependencies(gravenook stand_in_assets)
