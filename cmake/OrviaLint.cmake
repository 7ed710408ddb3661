# Type information for qmllint (scripts/qmllint), built into ${ORVIA_LINT_IMPORT_DIR}.
#
# The program registers its C++ types and singletons, and the style singletons, at run time, so the
# module's own qmltypes cannot describe them. The headers of lint/ name them again for the tooling
# alone: one header per import name, run through moc and qmltyperegistrar here and never compiled,
# so nothing of what the program registers changes. Their members come from moc's description of
# every header of the application's classes.

set(ORVIA_LINT_DIR ${PROJECT_BINARY_DIR}/lint)
set(ORVIA_LINT_IMPORT_DIR ${ORVIA_LINT_DIR}/qml)
set(_lint_moc_dir ${ORVIA_LINT_DIR}/moc)

# moc reads the application's headers as AUTOMOC does: same include folders and definitions.
set(_lint_moc_options ${_lint_moc_dir}/options.rsp)
file(GENERATE OUTPUT ${_lint_moc_options} CONTENT
  "$<$<BOOL:$<TARGET_PROPERTY:orviadesk_core,INCLUDE_DIRECTORIES>>:-I$<JOIN:$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:orviadesk_core,INCLUDE_DIRECTORIES>>,\n-I>\n>$<$<BOOL:$<TARGET_PROPERTY:orviadesk_core,COMPILE_DEFINITIONS>>:-D$<JOIN:$<TARGET_PROPERTY:orviadesk_core,COMPILE_DEFINITIONS>,\n-D>\n>")

# orvia_lint_moc_json(<header> <output variable>): moc's JSON description of one header.
function(orvia_lint_moc_json header out_var)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
  set(out ${_lint_moc_dir}/${rel}.moc.cpp)
  add_custom_command(OUTPUT ${out} ${out}.json
    COMMAND Qt6::moc --output-json -nn @${_lint_moc_options} -o ${out} ${header}
    DEPENDS ${header} ${_lint_moc_options} Qt6::moc
    COMMENT "Describing ${rel} for qmllint" VERBATIM)
  set(${out_var} ${out}.json PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _lint_app_headers CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/base/*.h ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/model/*.h
  ${PROJECT_SOURCE_DIR}/core/*.h ${PROJECT_SOURCE_DIR}/tool/*.h)
set(_lint_app_json)
foreach(header IN LISTS _lint_app_headers)
  orvia_lint_moc_json(${header} json)
  list(APPEND _lint_app_json ${json})
endforeach()
set(_lint_app_metatypes ${_lint_moc_dir}/orviadesk_metatypes.json)
set(_lint_app_json_list ${_lint_moc_dir}/orviadesk_json_files.txt)
set(_lint_app_header_list ${_lint_moc_dir}/orviadesk_headers.txt)
list(JOIN _lint_app_json "\n" _lint_lines)
file(CONFIGURE OUTPUT ${_lint_app_json_list} CONTENT "${_lint_lines}\n" @ONLY)
list(JOIN _lint_app_headers "\n" _lint_lines)
file(CONFIGURE OUTPUT ${_lint_app_header_list} CONTENT "${_lint_lines}\n" @ONLY)
add_custom_command(OUTPUT ${_lint_app_metatypes}
  COMMAND Qt6::moc --collect-json -o ${_lint_app_metatypes} @${_lint_app_json_list}
  COMMAND ${CMAKE_COMMAND} -DMETATYPES=${_lint_app_metatypes} -DHEADERS=${_lint_app_header_list}
    -P ${PROJECT_SOURCE_DIR}/cmake/OrviaLintTemplateBases.cmake
  DEPENDS ${_lint_app_json} ${_lint_app_json_list} ${_lint_app_headers} ${_lint_app_header_list}
    ${PROJECT_SOURCE_DIR}/cmake/OrviaLintTemplateBases.cmake Qt6::moc
  COMMENT "Collecting the application's types for qmllint" VERBATIM)

# Qt's own descriptions, for the base classes of ours.
set(_lint_qt_metatypes_dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBS}/metatypes)
set(_lint_foreign ${_lint_app_metatypes})
foreach(module core gui widgets qml qmlmodels quick)
  file(GLOB json ${_lint_qt_metatypes_dir}/qt6${module}_*_metatypes.json)
  list(APPEND _lint_foreign ${json})
endforeach()
list(JOIN _lint_foreign "," _lint_foreign_arg)

# Our classes derive from Qt Quick's items and models.
set(_lint_depends "depends QtQuick auto\n")

# One module of qmltypes per header of lint/.
file(GLOB _lint_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lint/*.h)
list(REMOVE_ITEM _lint_headers ${PROJECT_SOURCE_DIR}/lint/QmlForeign.h)
set(_lint_outputs)
foreach(header IN LISTS _lint_headers)
  get_filename_component(uri ${header} NAME_WE)
  orvia_lint_moc_json(${header} json)
  set(module_dir ${ORVIA_LINT_IMPORT_DIR}/${uri})
  set(qmltypes ${module_dir}/${uri}.qmltypes)
  add_custom_command(OUTPUT ${qmltypes}
    COMMAND ${CMAKE_COMMAND} -DDESCRIPTION=${json} -DMETATYPES=${_lint_app_metatypes} -DHEADER=${header}
      -P ${PROJECT_SOURCE_DIR}/cmake/OrviaLintForeignCheck.cmake
    COMMAND Qt6::qmltyperegistrar --generate-qmltypes=${qmltypes} --import-name=${uri}
      --major-version=1 --minor-version=0 --foreign-types=${_lint_foreign_arg}
      -o ${ORVIA_LINT_DIR}/${uri}_registration_unused.cpp ${json}
    DEPENDS ${json} ${_lint_app_metatypes} ${PROJECT_SOURCE_DIR}/cmake/OrviaLintForeignCheck.cmake
      Qt6::qmltyperegistrar
    COMMENT "Writing the qmllint types of ${uri}" VERBATIM)
  list(APPEND _lint_outputs ${qmltypes})
  if(NOT uri STREQUAL "Vantrope")
    file(CONFIGURE OUTPUT ${module_dir}/qmldir CONTENT "module ${uri}\ntypeinfo ${uri}.qmltypes\n${_lint_depends}" @ONLY)
  endif()
endforeach()

# Vantrope: the module's files, read from the sources so that a view edited since the last build is
# seen as it is; the C++ types above; and the style files the program registers as singletons from
# their files at run time (the ones left out of the module's qmldir). Those files have no "pragma
# Singleton", so each is named through a singleton of the lint folder that only derives from it.
file(RELATIVE_PATH _lint_to_sources ${ORVIA_LINT_IMPORT_DIR}/Vantrope ${PROJECT_SOURCE_DIR})
if(NOT _lint_to_sources MATCHES "/$")
  string(APPEND _lint_to_sources "/")
endif()
set(_lint_qmldir "module Vantrope\ntypeinfo Vantrope.qmltypes\n${_lint_depends}")
foreach(file IN LISTS ORVIA_QML_FILES)
  if(NOT file MATCHES "\\.qml$")
    continue()
  endif()
  get_filename_component(name ${file} NAME_WE)
  get_source_file_property(singleton ${PROJECT_SOURCE_DIR}/${file} QT_QML_SINGLETON_TYPE)
  get_source_file_property(run_time ${PROJECT_SOURCE_DIR}/${file} QT_QML_SKIP_QMLDIR_ENTRY)
  if(run_time)
    get_filename_component(folder ${file} DIRECTORY)
    file(CONFIGURE OUTPUT ${ORVIA_LINT_IMPORT_DIR}/Vantrope/singleton/${name}.qml CONTENT
      "pragma Singleton\nimport \"../${_lint_to_sources}${folder}\" as Source\n\nSource.${name} {}\n" @ONLY)
    string(APPEND _lint_qmldir "singleton ${name} 1.0 singleton/${name}.qml\n")
  elseif(singleton)
    string(APPEND _lint_qmldir "singleton ${name} 1.0 ${_lint_to_sources}${file}\n")
  else()
    string(APPEND _lint_qmldir "${name} 1.0 ${_lint_to_sources}${file}\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${ORVIA_LINT_IMPORT_DIR}/Vantrope/qmldir CONTENT "${_lint_qmldir}" @ONLY)

add_custom_target(orviadesk_lint_types ALL DEPENDS ${_lint_outputs})
