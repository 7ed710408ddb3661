# The application classes (static library `orviadesk_core`), the QML module
# `Vantrope` and the thin executable `orviadesk`.

file(GLOB_RECURSE ORVIA_CORE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/base/*.cpp ${PROJECT_SOURCE_DIR}/base/*.h
  ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
  ${PROJECT_SOURCE_DIR}/model/*.cpp ${PROJECT_SOURCE_DIR}/model/*.h
  ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h
  ${PROJECT_SOURCE_DIR}/tool/*.cpp ${PROJECT_SOURCE_DIR}/tool/*.h)
list(FILTER ORVIA_CORE_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")

add_library(orviadesk_core ${ORVIA_LIBRARY_TYPE} ${ORVIA_CORE_SOURCES})
orvia_library_type(orviadesk_core)
target_include_directories(orviadesk_core PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(orviadesk_core PUBLIC
  APPLICATION_NAME="orviadesk"
  APPLICATION_VERSION="${PROJECT_VERSION}")

# The branch the build was made from, shown in the about texts.
execute_process(COMMAND git rev-parse --abbrev-ref HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  OUTPUT_VARIABLE ORVIA_GIT_BRANCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT ORVIA_GIT_BRANCH)
  set(ORVIA_GIT_BRANCH "unknown")
endif()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/app/AppState.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  GIT_BRANCH_NAME="${ORVIA_GIT_BRANCH}")
# Country names in the user's language come from ICU's locale data.
find_package(ICU REQUIRED COMPONENTS uc)
target_link_libraries(orviadesk_core PUBLIC
  vantrope orviadesk_resources ICU::uc
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Qml Qt6::Quick Qt6::QuickControls2
  Qt6::Svg Qt6::Multimedia Qt6::Sql Qt6::DBus Qt6::OpenGL Qt6::NetworkAuth Qt6::Concurrent)
# Downloaded codecs come as bzip2 archives.
find_package(BZip2 REQUIRED)
target_link_libraries(orviadesk_core PRIVATE PkgConfig::XCB BZip2::BZip2)
orvia_warnings(orviadesk_core)
orvia_pch(orviadesk_core)

# Hosts of the web pages the views link to (contact, terms of use, privacy policy).
set(ORVIA_PROVIDER_HOST "www.orviadesk.org" CACHE STRING "Host of the provider's contact page")
set(ORVIA_MAKER_HOST "www.orviadesk.org" CACHE STRING "Host of the terms-of-use and privacy-policy pages")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/base/constants/Constants.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  ORVIA_PROVIDER_HOST="${ORVIA_PROVIDER_HOST}" ORVIA_MAKER_HOST="${ORVIA_MAKER_HOST}")
orvia_unity(orviadesk_core)

# QML views, compiled ahead of time into the module Vantrope 1.0 at qrc:/qt/qml/Vantrope/.
file(GLOB_RECURSE ORVIA_QML_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/view/*.qml ${PROJECT_SOURCE_DIR}/view/*.js)

# The style singletons. Themes is a singleton of the module's type list. The
# others are registered from their files at run time (tool/ViewSetup.cpp):
# DefaultStyle, Typography and FileViewStyle read other singletons of the
# module, which every singleton of a module that imports the module waits for
# (Qt 6.4 reports the cycle); the back end also makes private instances of
# DefaultStyle and AppIcons, which a "pragma Singleton" file refuses.
set_source_files_properties(view/Style/Themes.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
# The views' logging categories, a singleton of the type list as well: it imports nothing of the module.
set_source_files_properties(view/Control/Tool/LogCategories.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
foreach(name DefaultStyle Typography FileViewStyle AppIcons)
  set_source_files_properties(view/Style/${name}.qml PROPERTIES QT_QML_SKIP_QMLDIR_ENTRY TRUE)
endforeach()

# An archive even with ORVIA_SHARED_LIBS: as a shared library its compiled views' objects were
# not found again in the compiler cache by another clone.
add_library(orviadesk_qml STATIC)
# Qt's qmlcachegen, run so that its output is the same from build to build.
get_target_property(ORVIA_QMLCACHEGEN Qt6::qmlcachegen LOCATION)
# Its libraries name its version in the key of the wrapper's cache.
get_target_property(ORVIA_QT_QML_LIBRARY Qt6::Qml LOCATION)
get_filename_component(ORVIA_QT_LIBRARY_DIR ${ORVIA_QT_QML_LIBRARY} DIRECTORY)
configure_file(cmake/qmlcachegen-stable.in ${PROJECT_BINARY_DIR}/qmlcachegen-stable @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set_target_properties(orviadesk_qml PROPERTIES QT_QMLCACHEGEN_EXECUTABLE ${PROJECT_BINARY_DIR}/qmlcachegen-stable)
qt_add_qml_module(orviadesk_qml
  URI Vantrope
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Vantrope
  NO_PLUGIN
  QML_FILES ${ORVIA_QML_FILES})
target_link_libraries(orviadesk_qml PUBLIC Qt6::Qml Qt6::Quick)
orvia_qml_pch(orviadesk_qml)
orvia_unity(orviadesk_qml GENERATED "/\\.rcc/qmlcache/.*_(qml|js)\\.cpp$")

add_executable(orviadesk ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(orviadesk PRIVATE orviadesk_core orviadesk_qml orviadesk_resources orviadesk_fonts)
orvia_warnings(orviadesk)
set_target_properties(orviadesk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
