# Unity builds of our static libraries: each object compiles a batch of the sources of one
# folder. Most of an object's time is its headers and the precompiled header's load, which a
# batch pays once.
#
# CMake's own UNITY_BUILD includes the sources by absolute path, so the batch's text names the
# clone and no other clone would find its object in the compiler cache: the batches here include
# them by a path relative to the batch. Batches follow folders, in name order, so that adding or
# removing a file rebuilds the batches of its folder alone.
#
# A source stays an object of its own when it has a definition, option or include folder of its
# own (that would reach its whole batch), or when it sets ORVIA_NO_UNITY (a file whose anonymous
# namespace or macros clash with its neighbours' and cannot be mended).

option(ORVIA_UNITY "Compile our static libraries in batches of sources" ON)
set(ORVIA_UNITY_BATCH 8 CACHE STRING "Sources of one folder compiled together in a unity build")

# Whether the source at <path> of the folder <source_dir> stays an object of its own.
function(orvia_unity_keeps_own_object out path source_dir)
  set(own FALSE)
  foreach(property ORVIA_NO_UNITY GENERATED COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES
                   COMPILE_FLAGS HEADER_FILE_ONLY)
    get_source_file_property(value ${path} DIRECTORY ${source_dir} ${property})
    if(value)
      set(own TRUE)
    endif()
  endforeach()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

# IN_ORDER: one run of batches over the sources in the order given, whatever their folders, and
# none when a source keeps an object of its own; the objects' static initialisers then run in
# the order of the sources, as without batches (a test's registered classes run in that order).
function(orvia_unity target)
  cmake_parse_arguments(U "IN_ORDER" "" "" ${ARGN})
  if(NOT ORVIA_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(unity_dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${target})
  set(folders "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    orvia_unity_keeps_own_object(own ${path} ${source_dir})
    if(own AND U_IN_ORDER)
      return()
    elseif(own)
      continue()
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
    get_filename_component(folder ${rel} DIRECTORY)
    if(U_IN_ORDER)
      set(folder in_order)
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(files_${key} "")
    endif()
    list(APPEND files_${key} ${path})
  endforeach()

  set(batches "")
  foreach(key IN LISTS folders)
    if(NOT U_IN_ORDER)
      list(SORT files_${key})
    endif()
    list(LENGTH files_${key} count)
    if(count LESS 2)
      continue()
    endif()
    set(index 0)
    set(number 0)
    while(index LESS count)
      math(EXPR last "${index} + ${ORVIA_UNITY_BATCH} - 1")
      if(last GREATER_EQUAL count)
        math(EXPR last "${count} - 1")
      endif()
      set(batch ${unity_dir}/${key}_${number}.cpp)
      set(content "// Generated: one object for these sources of one folder.\n")
      foreach(i RANGE ${index} ${last})
        list(GET files_${key} ${i} path)
        file(RELATIVE_PATH rel ${unity_dir} ${path})
        string(APPEND content "#include \"${rel}\"\n")
      endforeach()
      # Written only when it changes, so the batch's object stays up to date.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
      list(SUBLIST files_${key} ${index} ${ORVIA_UNITY_BATCH} members)
      set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND batches ${batch})
      math(EXPR index "${last} + 1")
      math(EXPR number "${number} + 1")
    endwhile()
  endforeach()
  target_sources(${target} PRIVATE ${batches})
endfunction()
