# Compiled-in resources: images, icons, emoji, licences and translations in
# `orviadesk_resources`; the fonts in `orviadesk_fonts` (large, so kept apart
# from what the tests link).

# orvia_add_big_resources(<target> <name> <qrc> [NO_COMPRESS] [DEPENDS <files>...])
# Qt 6.4's qt_add_resources has no BIG_RESOURCES: without it rcc turns every
# byte into C++ that takes a minute to compile. rcc's two passes write the data
# straight into an object file, which every user of <target> links.
# NO_COMPRESS: files that compression would not shrink past rcc's threshold, so that rcc
# keeps them as they are anyway; it spares each pass compressing them for nothing.
function(orvia_add_big_resources target name qrc)
  cmake_parse_arguments(arg "NO_COMPRESS" "" "DEPENDS" ${ARGN})
  set(options --name ${name})
  if(arg_NO_COMPRESS)
    list(APPEND options --no-compress)
  elseif(NOT QT_FEATURE_zstd)
    list(APPEND options --no-zstd)
  endif()
  set(pass1 ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qrc_${name}_pass1.cpp)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/.rcc/qrc_${name}.o)
  add_custom_command(OUTPUT ${pass1}
    COMMAND Qt6::rcc ${options} --pass 1 --output ${pass1} ${qrc}
    DEPENDS ${qrc} ${arg_DEPENDS} Qt6::rcc VERBATIM)
  add_library(${name}_pass1 OBJECT ${pass1})
  set_target_properties(${name}_pass1 PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name}_pass1 PRIVATE Qt6::Core)
  add_custom_command(OUTPUT ${object}
    COMMAND Qt6::rcc ${options} --pass 2 --temp $<TARGET_OBJECTS:${name}_pass1> --output ${object} ${qrc}
    DEPENDS ${name}_pass1 $<TARGET_OBJECTS:${name}_pass1> ${qrc} ${arg_DEPENDS} Qt6::rcc VERBATIM)
  add_custom_target(${name}_rcc DEPENDS ${object})
  add_dependencies(${target} ${name}_rcc)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_libraries(${target} PRIVATE ${object})
  else()
    target_link_libraries(${target} INTERFACE ${object})
  endif()
endfunction()

# Shared, the resources are linked once, into a library of their own, instead of into every
# program (ORVIA_SHARED_LIBS); it holds nothing but their objects.
function(orvia_resource_library target)
  if(ORVIA_LIBRARY_TYPE STREQUAL "SHARED")
    add_library(${target} SHARED)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    orvia_library_type(${target} LOADED_ONLY)
  else()
    add_library(${target} ${ARGN})
  endif()
endfunction()

file(GLOB ORVIA_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/languages/*.ts)
file(GLOB_RECURSE ORVIA_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/data/image/*.svg ${PROJECT_SOURCE_DIR}/data/image/*.png
  ${PROJECT_SOURCE_DIR}/data/licenses/* ${PROJECT_SOURCE_DIR}/data/assistant/*.rc)

orvia_resource_library(orviadesk_resources STATIC)
target_link_libraries(orviadesk_resources PUBLIC Qt6::Core)
qt_add_resources(orviadesk_resources orviadesk_data PREFIX "/" BASE ${PROJECT_SOURCE_DIR}
  FILES ${ORVIA_DATA_FILES})
# Shaders baked into Qt shader packages (qrc:/data/shaders/NAME.frag.qsb, NAME.vert.qsb).
find_package(Qt6 6.4 REQUIRED COMPONENTS ShaderTools)
file(GLOB ORVIA_SHADER_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/data/shaders/*.frag
  ${PROJECT_SOURCE_DIR}/data/shaders/*.vert)
qt_add_shaders(orviadesk_resources orviadesk_shaders PREFIX "/" BASE ${PROJECT_SOURCE_DIR} FILES ${ORVIA_SHADER_FILES})
qt_add_translations(orviadesk_resources
  TS_FILES ${ORVIA_TS_FILES}
  RESOURCE_PREFIX /data/languages
  LRELEASE_OPTIONS -silent)

# Icons and emoji from the pinned npm packages (./scripts/install-deps runs npm ci):
# only the icons the manifest names and the images the emoji catalogue lists are
# copied in. Generated at configure time, again only when an input changes.
find_program(ORVIA_PYTHON python3 REQUIRED)
set(_assets_dir ${PROJECT_BINARY_DIR}/generated/assets)
set(ORVIA_ICON_MANIFEST ${PROJECT_SOURCE_DIR}/data/image/icons.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/scripts/gen-assets.py ${ORVIA_ICON_MANIFEST} ${PROJECT_SOURCE_DIR}/package-lock.json)
execute_process(
  COMMAND ${ORVIA_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/gen-assets.py
    --node-modules ${PROJECT_SOURCE_DIR}/node_modules --lock ${PROJECT_SOURCE_DIR}/package-lock.json
    --icons ${ORVIA_ICON_MANIFEST} --out ${_assets_dir}
  RESULT_VARIABLE _assets_result)
if(NOT _assets_result EQUAL 0)
  message(FATAL_ERROR "The icon and emoji resources could not be generated (see above).")
endif()
# The generator rewrites the whole folder, its list included, whenever an input changes.
orvia_add_big_resources(orviadesk_resources orviadesk_assets ${_assets_dir}/assets.qrc)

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
list(TRANSFORM _font_files REPLACE "^${_font_dir}/(.*)$" "    <file>\\1</file>" OUTPUT_VARIABLE _font_entries)
list(JOIN _font_entries "\n" _font_entries)
file(CONFIGURE OUTPUT ${_font_dir}/fonts.qrc
  CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${_font_entries}\n  </qresource>\n</RCC>\n")

orvia_resource_library(orviadesk_fonts INTERFACE)
get_target_property(_fonts_type orviadesk_fonts TYPE)
if(_fonts_type STREQUAL "SHARED_LIBRARY")
  target_link_libraries(orviadesk_fonts PUBLIC Qt6::Core)
else()
  target_link_libraries(orviadesk_fonts INTERFACE Qt6::Core)
endif()
# Fonts are compressed already: rcc's compression of them (seconds of zstd in each pass) never
# reaches its threshold, and the object is the same without it.
orvia_add_big_resources(orviadesk_fonts orviadesk_font_files ${_font_dir}/fonts.qrc NO_COMPRESS DEPENDS ${_font_files})

# The default ring and message sounds, synthesised by our own script. The SIP library looks for them
# in "sounds/vantrope" of the package's share folder, which sits beside bin/: build/share in the
# build tree, <prefix>/share once installed.
include(GNUInstallDirs)
set(ORVIA_SOUNDS_DIR ${PROJECT_BINARY_DIR}/share/sounds/vantrope)
set(ORVIA_SOUND_FILES ${ORVIA_SOUNDS_DIR}/ring.wav ${ORVIA_SOUNDS_DIR}/incoming_chat.wav)
add_custom_command(OUTPUT ${ORVIA_SOUND_FILES}
  COMMAND ${ORVIA_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/gen-sounds.py ${ORVIA_SOUNDS_DIR}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/gen-sounds.py VERBATIM)
add_custom_target(orviadesk_sounds DEPENDS ${ORVIA_SOUND_FILES})
add_dependencies(orviadesk orviadesk_sounds)
install(TARGETS orviadesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ORVIA_LIBRARY_TYPE STREQUAL "SHARED")
  # The program's own libraries, in a folder of their own.
  set(_libs vantrope orviadesk_core orviadesk_resources orviadesk_fonts)
  install(TARGETS ${_libs} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/orviadesk)
  set_target_properties(${_libs} PROPERTIES INSTALL_RPATH "$ORIGIN")
  set_target_properties(orviadesk PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/orviadesk")
endif()
install(FILES ${ORVIA_SOUND_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/sounds/vantrope)
