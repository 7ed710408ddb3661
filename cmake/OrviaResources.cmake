# Compiled-in resources: images, emoji, licences and translations in
# `orviadesk_resources`; the fonts in `orviadesk_fonts` (large, so kept apart
# from what the tests link).

file(GLOB ORVIA_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/languages/*.ts)
file(GLOB_RECURSE ORVIA_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/data/image/*.svg ${PROJECT_SOURCE_DIR}/data/image/*.png
  ${PROJECT_SOURCE_DIR}/data/licenses/*)

add_library(orviadesk_resources STATIC)
target_link_libraries(orviadesk_resources PUBLIC Qt6::Core)
qt_add_resources(orviadesk_resources orviadesk_data PREFIX "/" BASE ${PROJECT_SOURCE_DIR}
  FILES ${ORVIA_DATA_FILES})
qt_add_translations(orviadesk_resources
  TS_FILES ${ORVIA_TS_FILES}
  RESOURCE_PREFIX /data/languages
  LRELEASE_OPTIONS -silent)

# Fonts come from Debian's font packages and are copied in at build time.
set(ORVIA_FONT_SOURCES
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Italic.ttf
  /usr/share/fonts/truetype/noto/NotoSans-BoldItalic.ttf)
set(ORVIA_EMOJI_FONT /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
set(_font_dir ${PROJECT_BINARY_DIR}/generated/resources)
set(_font_files)
foreach(src IN LISTS ORVIA_FONT_SOURCES)
  get_filename_component(name ${src} NAME)
  configure_file(${src} ${_font_dir}/font/NotoSans/${name} COPYONLY)
  list(APPEND _font_files ${_font_dir}/font/NotoSans/${name})
endforeach()
configure_file(${ORVIA_EMOJI_FONT} ${_font_dir}/emoji/font/NotoColorEmoji.ttf COPYONLY)
list(APPEND _font_files ${_font_dir}/emoji/font/NotoColorEmoji.ttf)

add_library(orviadesk_fonts STATIC)
target_link_libraries(orviadesk_fonts PUBLIC Qt6::Core)
qt_add_resources(orviadesk_fonts orviadesk_font_files PREFIX "/" BASE ${_font_dir}
  BIG_RESOURCES FILES ${_font_files})
