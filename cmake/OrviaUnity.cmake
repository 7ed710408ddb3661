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
# ALLOW_GENERATED: a generated source may join a batch.
function(orvia_unity_keeps_own_object out path source_dir)
  set(properties ORVIA_NO_UNITY COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES COMPILE_FLAGS HEADER_FILE_ONLY)
  if(NOT "ALLOW_GENERATED" IN_LIST ARGN)
    list(APPEND properties GENERATED)
  endif()
  set(own FALSE)
  foreach(property IN LISTS properties)
    get_source_file_property(value ${path} DIRECTORY ${source_dir} ${property})
    if(value)
      set(own TRUE)
    endif()
  endforeach()
  set(${out} ${own} PARENT_SCOPE)
endfunction()

# GENERATED <regex>: the generated sources whose paths match it are batched too, by their folder
# in the build tree (the compiled views: each of their objects spent half its time loading the
# precompiled header).
# IN_ORDER: one run of batches over the sources in the order given, whatever their folders, and
# none when a source keeps an object of its own; the objects' static initialisers then run in
# the order of the sources, as without batches (a test's registered classes run in that order).
function(orvia_unity target)
  cmake_parse_arguments(U "IN_ORDER" "GENERATED" "" ${ARGN})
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
    set(root ${PROJECT_SOURCE_DIR})
    set(allow "")
    if(U_GENERATED AND path MATCHES "${U_GENERATED}")
      set(root ${PROJECT_BINARY_DIR})
      set(allow ALLOW_GENERATED)
    endif()
    orvia_unity_keeps_own_object(own ${path} ${source_dir} ${allow})
    if(own AND U_IN_ORDER)
      return()
    elseif(own)
      continue()
    endif()
    file(RELATIVE_PATH rel ${root} ${path})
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
