# Compiler settings shared by every target of ours.

if(ORVIA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(ORVIA_FUZZ)
  # Coverage for libFuzzer in every object; its runtime goes into the fuzz programs alone.
  # A report of UndefinedBehaviorSanitizer ends the run, so that the fuzzer keeps the input.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ORVIA_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# ccache caches objects that use clang's precompiled headers only when those carry no time stamp.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# lld links our programs several times faster than GNU ld. GCC's link-time optimisation
# (the tests' ODR check) needs GNU ld's plug-in.
find_program(ORVIA_LLD ld.lld)
if(ORVIA_LLD AND NOT ORVIA_TEST_ODR_CHECK)
  add_link_options(-fuse-ld=lld)
endif()

# The type of our libraries (ORVIA_SHARED_LIBS). The fuzzers' instrumented library stays static.
if(ORVIA_SHARED_LIBS AND NOT ORVIA_FUZZ)
  set(ORVIA_LIBRARY_TYPE SHARED)
else()
  set(ORVIA_LIBRARY_TYPE STATIC)
endif()
# A shared library of ours exports everything, as its static archive did. Its objects compile
# with the same command as the archive's (and hit the same cache entries): no export macro.
# LOADED_ONLY: a library that no program calls, whose registrations (resources) run
# when it is loaded: Debian's GCC links with --as-needed, which would leave it out.
function(orvia_library_type target)
  cmake_parse_arguments(L "LOADED_ONLY" "" "" ${ARGN})
  if(ORVIA_LIBRARY_TYPE STREQUAL "SHARED")
    # Qt gives -fPIC to every object that uses it; CMake's own for a shared library would come
    # twice on the command line.
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)
    if(L_LOADED_ONLY)
      target_link_options(${target} INTERFACE LINKER:--no-as-needed)
    endif()
  endif()
endfunction()

# Warnings for our own code; third-party headers come in as system headers.
function(orvia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(ORVIA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Precompiled Qt headers: most of the build time of a Qt project is spent in them. Beside the
# basic types, the application, file, JSON and QML engine headers that most of the core and
# its tests read (about a seventh off each core object, a third off each test object).
function(orvia_pch target)
  target_precompile_headers(${target} PRIVATE
    <QObject> <QString> <QVariant> <QList> <QMap> <QHash> <QSharedPointer>
    <QDebug> <QThread> <QTimer> <QMutex> <QAbstractListModel> <QSortFilterProxyModel>
    <QCoreApplication> <QGuiApplication> <QDateTime> <QUrl> <QFile> <QDir> <QFileInfo> <QPointer>
    <QJsonObject> <QJsonDocument> <QJsonArray> <QJSEngine> <QQmlEngine> <QQuickWindow>
    <memory> <string> <list> <functional>)
endfunction()

# A target's mocs_compilation.cpp holds the moc output of its headers, and most tests and
# benchmarks have none (their classes are moc'ed into the sources that include the .moc): the
# empty file still loaded the precompiled header, a CPU-second and a half for each of some two
# hundred targets. A target with a header of its own keeps the header for that file.
function(orvia_moc_without_pch target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(stem ${path} NAME_WLE)
    get_filename_component(folder ${path} DIRECTORY)
    # AUTOMOC also reads a header beside a source, listed or not.
    if(path MATCHES "\\.(h|hpp)$" OR EXISTS ${folder}/${stem}.h OR EXISTS ${folder}/${stem}.hpp)
      return()
    endif()
  endforeach()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The SIP library's code is mostly the standard library's: parsing its headers takes over half of
# each object's time.
# GCC 12 then reports its known false -Warray-bounds and -Wstringop-overflow inside std::string's own code (and, at
# -O3, -Wrestrict), which it keeps silent when the header is read as a system header: AddressSanitizer checks the
# real ones.
function(orvia_library_pch target)
  # Named through the include path, so that CMake's wrapper of it is the same in every clone.
  target_precompile_headers(${target} PRIVATE <vantrope/internal/LibraryPch.h>)
  target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-restrict>")
endfunction()

# The views' ahead-of-time compiled code includes the same QML headers in every file, and
# parsing them is two thirds of each file's time.
function(orvia_qml_pch target)
  target_precompile_headers(${target} PRIVATE
    <QtQml/qqmlprivate.h> <QtQml/qjsengine.h> <QtQml/qjsprimitivevalue.h> <QtQml/qjsvalue.h>
    <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h> <QtQml/qqmlengine.h>
    <QtCore/qdatetime.h> <QtCore/qobject.h> <QtCore/qstring.h> <QtCore/qstringlist.h> <QtCore/qurl.h>
    <QtCore/qvariant.h> <QtCore/qrandom.h> <cmath> <limits> <type_traits>)
endfunction()

# The build's wrappers (moc's, qmlcachegen's) start hundreds of times: the system's interpreter,
# not a version manager's shim that PATH may find first (a tenth of a second each).
find_program(ORVIA_TOOL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ORVIA_TOOL_PYTHON)
  find_program(ORVIA_TOOL_PYTHON python3 REQUIRED)
endif()

# AUTOMOC runs moc through a cache of its output (cmake/moc-cached.in): every target that runs it
# gets the wrapper, once the whole tree is read.
function(_orvia_cached_moc_in dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc-cached)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _orvia_cached_moc_in(${subdir})
  endforeach()
endfunction()
function(orvia_cached_moc)
  get_target_property(ORVIA_MOC Qt6::moc LOCATION)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-cached.in ${PROJECT_BINARY_DIR}/moc-cached @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  _orvia_cached_moc_in(${PROJECT_SOURCE_DIR})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL orvia_cached_moc)
