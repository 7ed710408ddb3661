# Test programs: one executable per feature folder of tests/.
#
# orvia_add_test(<name> ...) compiles the test's files into an object library
# <name>, so that target_* lines on <name> keep working. At the end of the
# feature folder (tests/<folder>, its subfolders included) one executable
# links the objects of all its tests with a generated main() that runs the
# test named by its first argument; each test's own main() is renamed at
# compile time. ctest runs "<folder program> <name> [arguments...]".
#
# A sanitizer build registers and builds only the tests of its pass: the
# "threads" label under ThreadSanitizer, the library's tests ("library") and
# the tests with real peers ("peers") under AddressSanitizer. Tests that need
# the QML module or the program itself carry no "peers": under the sanitizer
# the module would double that build.

# In the cache, so that bench/ (a folder beside tests/) sees them too.
set(ORVIA_TEST_RUNNER ${PROJECT_SOURCE_DIR}/tests/run-test CACHE INTERNAL "")
set(ORVIA_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests CACHE INTERNAL "")

# Windows under Xvfb render on the GUI thread: with Qt's render thread, waitForRendering's
# signal spy can be destroyed while that thread still delivers a frame to it (a crash in Qt,
# not in our code). Benchmarks run outside ctest keep the threaded loop.
set(ORVIA_XVFB_ENV QSG_RENDER_LOOP=basic CACHE INTERNAL "")

# Two files of one folder that define a class of the same name differently link silently
# into one program. With ORVIA_TEST_ODR_CHECK the tests' objects are compiled for link-time
# optimisation, and the link of each folder's program fails on such a class (-Wodr).
option(ORVIA_TEST_ODR_CHECK "Fail the link of a folder's test program on a class defined twice differently" OFF)

# What each sanitizer pass builds: `cmake --build <dir> --target threads_tests` (or asan_tests).
add_custom_target(threads_tests)
add_custom_target(asan_tests)

# scripts/test runs the sanitizer passes after the plain build: there each test runs in the
# passes that take it, and the plain build builds and runs only the others.
option(ORVIA_PLAIN_PASS "Build and register only the tests that no sanitizer pass runs" OFF)

# Whether a test with these labels belongs to this build's pass.
function(_orvia_test_in_pass out labels)
  set(in TRUE)
  if(ORVIA_TSAN AND NOT "threads" IN_LIST labels)
    set(in FALSE)
  elseif(ORVIA_ASAN AND NOT "library" IN_LIST labels AND NOT "peers" IN_LIST labels)
    set(in FALSE)
  elseif(ORVIA_PLAIN_PASS AND ("threads" IN_LIST labels OR "library" IN_LIST labels OR "peers" IN_LIST labels))
    set(in FALSE)
  endif()
  set(${out} ${in} PARENT_SCOPE)
endfunction()

# Outside the sanitizer builds the tests' programs are linked without debug information
# (tests/CMakeLists.txt), so their objects are compiled without it, and without the
# optimisation the tests do not need (-O1 also warns wrongly of uninitialised values in the
# fixtures): a third off their share of a build from a cold cache.
function(_orvia_test_compile_options target)
  if(NOT ORVIA_TSAN AND NOT ORVIA_ASAN)
    target_compile_options(${target} PRIVATE -g0 $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
  elseif(ORVIA_TSAN)
    # The tests' own code mostly waits on the code under test, which keeps its optimisation:
    # unoptimised, their objects compile in a fifth less time. Line tables stay for the reports.
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# What every test program links besides its tests: under ThreadSanitizer, the start of other
# programs in a memory of their own (tests/common/UnsharedChildMemory.cpp).
function(_orvia_test_program target)
  if(ORVIA_TSAN)
    target_link_libraries(${target} PRIVATE orvia_tsan_unshared_children)
  endif()
endfunction()

# The objects of the feature folders read tests/TestEntry.h after their precompiled headers:
# tests/CMakeLists.txt gives this rule to the folders, and not to the headers themselves.
set(ORVIA_TEST_COMPILE_RULE
  "<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -include ${ORVIA_TESTS_DIR}/TestEntry.h -o <OBJECT> -c <SOURCE>")

# Precompiled Qt headers for the tests' objects, one for the tests of the library alone and
# one for those of the whole core, compiled with the tests' own options, Qt Test's headers
# included (OrviaTestPaths keeps the test's folders out of its definitions). Each is built only
# for a test that reuses it: a pass without tests of the library alone needs no header of theirs.
function(_orvia_test_pch_target target library)
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${ORVIA_TESTS_DIR}/TestPch.cpp)
  target_link_libraries(${target} PRIVATE ${library} Qt6::Test)
  orvia_warnings(${target})
  _orvia_test_compile_options(${target})
  orvia_pch(${target})
  target_precompile_headers(${target} PRIVATE <QTest> <QSignalSpy> <QTemporaryDir> <QProcess>)
endfunction()
function(orvia_add_test_pch_targets)
  _orvia_test_pch_target(orvia_test_pch_library vantrope)
  _orvia_test_pch_target(orvia_test_pch_core orviadesk_core)
endfunction()
function(_orvia_test_pch target library_only)
  if(library_only)
    target_precompile_headers(${target} REUSE_FROM orvia_test_pch_library)
  else()
    target_precompile_headers(${target} REUSE_FROM orvia_test_pch_core)
  endif()
endfunction()

# The ctest entry of a test: the runner, the mode, the program and its arguments.
function(_orvia_test_entry entry xvfb timeout labels environment program)
  set(mode offscreen)
  if(xvfb)
    set(mode xvfb)
    list(PREPEND environment ${ORVIA_XVFB_ENV})
  endif()
  if(NOT timeout)
    set(timeout 120)
  endif()
  add_test(NAME ${entry} COMMAND ${ORVIA_TEST_RUNNER} ${mode} ${program} ${ARGN})
  set_tests_properties(${entry} PROPERTIES TIMEOUT ${timeout} LABELS "${labels}")
  # Under ThreadSanitizer a program that draws windows (the views' tests) takes about a gigabyte
  # and keeps two cores busy: each counts twice against ctest's -j, so that the pass's many
  # tests at a time still fit the machine's memory.
  if(ORVIA_TSAN AND xvfb)
    set_tests_properties(${entry} PROPERTIES PROCESSORS 2)
  endif()
  if(environment)
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# orvia_add_test(<name> SOURCES ... [LIBS ...] [XVFB] [LIBRARY_ONLY] [OWN_EXECUTABLE]
#                [TIMEOUT s] [LABELS ...] [ARGS ...])
# LIBRARY_ONLY: the test needs our SIP library alone, and links nothing of the application.
# OWN_EXECUTABLE: the test keeps an executable <name> of its own (files that cannot share
# one program with the folder's other tests, such as one source built twice).
# ARGS: arguments after the test's name on its command line.
# ORVIA_TEST_LABELS, set in a folder, holds labels every test of the folder carries.
function(orvia_add_test name)
  cmake_parse_arguments(T "XVFB;LIBRARY_ONLY;OWN_EXECUTABLE" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  list(APPEND T_LABELS ${ORVIA_TEST_LABELS})
  _orvia_test_in_pass(in_pass "${T_LABELS}")
  if(in_pass)
    set(exclude "")
  else()
    set(exclude EXCLUDE_FROM_ALL)
  endif()

  if(T_OWN_EXECUTABLE)
    add_executable(${name} ${exclude} ${T_SOURCES})
    _orvia_test_program(${name})
    set(program $<TARGET_FILE:${name}>)
  else()
    file(RELATIVE_PATH folder ${ORVIA_TESTS_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" folder "${folder}")
    string(MAKE_C_IDENTIFIER "orvia_tests_${folder}" program_target)
    if(in_pass)
      # A header that several tests of the folder list (a fixture with Q_OBJECT) is compiled
      # by moc once for the program, with the first of them.
      get_property(taken GLOBAL PROPERTY ORVIA_TEST_HEADERS_OF_${program_target})
      set(sources "")
      foreach(source IN LISTS T_SOURCES)
        get_filename_component(path ${source} ABSOLUTE)
        if(path MATCHES "\\.h$")
          if(path IN_LIST taken)
            continue()
          endif()
          set_property(GLOBAL APPEND PROPERTY ORVIA_TEST_HEADERS_OF_${program_target} ${path})
        endif()
        list(APPEND sources ${source})
      endforeach()
      set(T_SOURCES ${sources})
    endif()
    add_library(${name} OBJECT ${exclude} ${T_SOURCES})
    string(MAKE_C_IDENTIFIER "orvia_test_main_${name}" entry_point)
    target_compile_definitions(${name} PRIVATE ORVIA_TEST_ENTRY=${entry_point})
    if(ORVIA_TEST_ODR_CHECK)
      target_compile_options(${name} PRIVATE -flto=auto -Wodr)
    endif()
    set(program $<TARGET_FILE:${program_target}> ${name})
    if(in_pass)
      get_property(members GLOBAL PROPERTY ORVIA_TESTS_OF_${program_target})
      if(NOT members)
        # A deferred call reads its arguments when it runs: give it their values now.
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${ORVIA_TESTS_DIR}/${folder}]]
          CALL _orvia_add_folder_program ${program_target})")
      endif()
      set_property(GLOBAL APPEND PROPERTY ORVIA_TESTS_OF_${program_target} ${name})
      set_property(GLOBAL APPEND PROPERTY ORVIA_TEST_ENTRY_POINTS_OF_${program_target} "${name}:${entry_point}")
    endif()
  endif()
  if(T_LIBRARY_ONLY)
    target_link_libraries(${name} PRIVATE vantrope Qt6::Test ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE orviadesk_core Qt6::Test ${T_LIBS})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  orvia_warnings(${name})
  _orvia_test_compile_options(${name})
  _orvia_test_pch(${name} "${T_LIBRARY_ONLY}")
  orvia_moc_without_pch(${name})
  # A test of several sources compiles them in batches, as the libraries do: most of each
  # object's time went to the same headers. In a batch a fixture class of one source, holding
  # a helper of that source's anonymous namespace, is no longer in the main file, which GCC
  # would report.
  # Under ThreadSanitizer the batches keep the sources' order, and so the order in which the
  # test's registered classes run. Qt 6.4 starts a program through clone() with the parent's
  # memory shared, which GCC's sanitizer does not follow: batched in name order, tst_account and
  # tst_chat once reported races on the main thread's stack, on locals that a blocking call's
  # job uses in the SIP thread, after a test had started a server. The test programs now give
  # such a child a memory of its own (tests/common/UnsharedChildMemory.cpp); the order stays
  # as the tests were written. The tests' own code is unoptimised there, so a batch leaves
  # their frames as they were.
  if(ORVIA_TSAN)
    orvia_unity(${name} IN_ORDER)
  else()
    orvia_unity(${name})
  endif()
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  set_target_properties(${name} PROPERTIES ORVIA_TEST_IN_PASS ${in_pass} ORVIA_TEST_PROGRAM "${program}")
  if(NOT in_pass)
    return()
  endif()
  _orvia_test_entry(${name} "${T_XVFB}" "${T_TIMEOUT}" "${T_LABELS}" "" ${program} ${T_ARGS})
  if(T_OWN_EXECUTABLE)
    _orvia_test_in_passes(${name} "${T_LABELS}")
  elseif("threads" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY ORVIA_THREADS_PROGRAMS ${program_target})
  endif()
endfunction()

# The sanitizer passes' targets build the program of a test of theirs.
function(_orvia_test_in_passes program labels)
  if("threads" IN_LIST labels)
    add_dependencies(threads_tests ${program})
  endif()
  if(ORVIA_ASAN)
    add_dependencies(asan_tests ${program})
  endif()
endfunction()

# orvia_add_test_run(<ctest name> TEST <name> [XVFB] [TIMEOUT s] [LABELS ...] [ENVIRONMENT ...] [ARGS ...])
# One more ctest entry for a test added before: its program with other arguments or environment.
function(orvia_add_test_run entry)
  cmake_parse_arguments(R "XVFB" "TEST;TIMEOUT" "LABELS;ENVIRONMENT;ARGS" ${ARGN})
  get_target_property(in_pass ${R_TEST} ORVIA_TEST_IN_PASS)
  _orvia_test_in_pass(run_in_pass "${R_LABELS}")
  if(NOT in_pass OR NOT run_in_pass)
    return()
  endif()
  get_target_property(program ${R_TEST} ORVIA_TEST_PROGRAM)
  _orvia_test_entry(${entry} "${R_XVFB}" "${R_TIMEOUT}" "${R_LABELS}" "${R_ENVIRONMENT}" ${program} ${R_ARGS})
endfunction()

# The single-source tests of a feature folder compile in batches of ORVIA_UNITY_BATCH, as the
# several-source tests do: most of each test's object time went to the same headers, paid once a
# batch. Only tests with the same settings share a batch (their definitions but the entry point,
# options, include folders, libraries and precompiled header): each batch is compiled in its
# first test's target, which takes the others' sources, and renames each test's main() in turn.
# Each test still runs only its own main(); under ThreadSanitizer as well, since a batch of
# tests changes no test's own order (orvia_add_test).
function(_orvia_batch_folder_tests program_target members)
  if(NOT ORVIA_UNITY)
    return()
  endif()
  set(keys "")
  foreach(test IN LISTS members)
    get_target_property(sources ${test} SOURCES)
    get_target_property(source_dir ${test} SOURCE_DIR)
    list(LENGTH sources count)
    if(NOT count EQUAL 1)
      continue()
    endif()
    get_filename_component(path ${sources} ABSOLUTE BASE_DIR ${source_dir})
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    orvia_unity_keeps_own_object(own ${path} ${source_dir})
    # AUTOMOC also reads a header beside the source, which would then belong to another target.
    get_filename_component(stem ${path} NAME_WLE)
    get_filename_component(folder ${path} DIRECTORY)
    if(own OR EXISTS ${folder}/${stem}.h)
      continue()
    endif()
    get_target_property(definitions ${test} COMPILE_DEFINITIONS)
    list(FILTER definitions EXCLUDE REGEX "^ORVIA_TEST_ENTRY=")
    set(settings "${source_dir}|${definitions}")
    foreach(property COMPILE_OPTIONS INCLUDE_DIRECTORIES LINK_LIBRARIES PRECOMPILE_HEADERS_REUSE_FROM
                     COMPILE_FLAGS MANUALLY_ADDED_DEPENDENCIES RUNTIME_OUTPUT_DIRECTORY)
      get_target_property(value ${test} ${property})
      string(APPEND settings "|${value}")
    endforeach()
    string(MD5 key "${settings}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(tests_${key} "")
    endif()
    list(APPEND tests_${key} ${test})
    set(path_${test} ${path})
  endforeach()

  set(unity_dir ${CMAKE_CURRENT_BINARY_DIR}/unity/${program_target})
  set(number 0)
  foreach(key IN LISTS keys)
    list(SORT tests_${key})
    list(LENGTH tests_${key} count)
    set(index 0)
    while(index LESS count)
      list(SUBLIST tests_${key} ${index} ${ORVIA_UNITY_BATCH} batch_tests)
      math(EXPR index "${index} + ${ORVIA_UNITY_BATCH}")
      list(LENGTH batch_tests size)
      if(size LESS 2)
        continue()
      endif()
      list(GET batch_tests 0 first)
      set(batch ${unity_dir}/tests_${number}.cpp)
      math(EXPR number "${number} + 1")
      set(content "// Generated: one object for these tests of one folder.\n")
      foreach(test IN LISTS batch_tests)
        string(MAKE_C_IDENTIFIER "orvia_test_main_${test}" entry_point)
        file(RELATIVE_PATH rel ${unity_dir} ${path_${test}})
        string(APPEND content "#undef ORVIA_TEST_ENTRY\n#define ORVIA_TEST_ENTRY ${entry_point}\n#include \"${rel}\"\n")
        if(NOT test STREQUAL first)
          set_property(TARGET ${test} PROPERTY SOURCES "")
          target_sources(${first} PRIVATE ${path_${test}})
        endif()
      endforeach()
      # Written only when it changes, so the batch's object stays up to date. moc's step of a
      # built tree reruns on a change of its folder's CMakeLists.txt or sources only: a batch
      # that changed drops its stamp, so that moc reads the sources the target took.
      set(old_content "")
      if(EXISTS ${batch})
        file(READ ${batch} old_content)
      endif()
      if(NOT old_content STREQUAL content)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
        get_target_property(binary_dir ${first} BINARY_DIR)
        file(REMOVE ${binary_dir}/${first}_autogen/timestamp)
      endif()
      get_target_property(source_dir ${first} SOURCE_DIR)
      foreach(test IN LISTS batch_tests)
        set_source_files_properties(${path_${test}} DIRECTORY ${source_dir} PROPERTIES HEADER_FILE_ONLY ON)
      endforeach()
      target_sources(${first} PRIVATE ${batch})
    endwhile()
  endforeach()
endfunction()

# Deferred to the end of a feature folder: its executable.
function(_orvia_add_folder_program program_target)
  get_property(members GLOBAL PROPERTY ORVIA_TESTS_OF_${program_target})
  get_property(entry_points GLOBAL PROPERTY ORVIA_TEST_ENTRY_POINTS_OF_${program_target})
  set(declarations "")
  set(table "")
  foreach(pair IN LISTS entry_points)
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 test)
    list(GET pair 1 entry_point)
    string(APPEND declarations "int ${entry_point}(int, char **);\n")
    string(APPEND table "    {\"${test}\", ${entry_point}},\n")
  endforeach()
  _orvia_batch_folder_tests(${program_target} "${members}")
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${program_target}_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT [[
// Generated: runs the test of this folder that the first argument names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

@declarations@
namespace {
struct Test {
	const char *name;
	int (*run)(int, char **);
};
const Test kTests[] = {
@table@};

const Test *find(const char *name) {
	for (const Test &test : kTests)
		if (name && std::strcmp(name, test.name) == 0) return &test;
	return nullptr;
}

// The test sees itself called by its own name, as a program of its own would be: Qt names
// the application (and so its temporary and test-mode folders) after argv[0].
int run(const Test &test, int argc, char **argv) {
	static std::string program;
	const char *slash = std::strrchr(argv[0], '/');
	program = std::string(argv[0], slash ? size_t(slash - argv[0] + 1) : 0) + test.name;
	argv[0] = program.data();
	return test.run(argc, argv);
}
} // namespace

int main(int argc, char **argv) {
	if (const Test *test = argc > 1 ? find(argv[1]) : nullptr) {
		// A test that starts its own program again (a second instance, a child mode)
		// gives it no test name: the child finds its test here.
		setenv("ORVIA_TEST", test->name, 1);
		argv[1] = argv[0];
		return run(*test, argc - 1, argv + 1);
	}
	if (const Test *test = find(std::getenv("ORVIA_TEST"))) return run(*test, argc, argv);
	std::fprintf(stderr, "usage: %s <test> [arguments...]\ntests:\n", argv[0]);
	for (const Test &test : kTests)
		std::fprintf(stderr, "  %s\n", test.name);
	return 2;
}
]] @ONLY)
  add_executable(${program_target} ${main})
  target_link_libraries(${program_target} PRIVATE ${members})
  _orvia_test_program(${program_target})
  _orvia_test_compile_options(${program_target})
  if(ORVIA_TEST_ODR_CHECK)
    target_link_options(${program_target} PRIVATE -flto=auto -Wodr -Werror=odr)
  endif()
  orvia_warnings(${program_target})
  # A test that looks for files beside its program (the sounds in bin/) asked for a folder.
  set(output_dir "")
  foreach(test IN LISTS members)
    get_target_property(dir ${test} RUNTIME_OUTPUT_DIRECTORY)
    if(dir)
      if(output_dir AND NOT output_dir STREQUAL dir)
        message(FATAL_ERROR "${program_target}: its tests ask for two output folders (${output_dir}, ${dir})")
      endif()
      set(output_dir ${dir})
    endif()
  endforeach()
  if(output_dir)
    set_target_properties(${program_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${output_dir})
  endif()
  get_property(threads_programs GLOBAL PROPERTY ORVIA_THREADS_PROGRAMS)
  set(labels "")
  if(program_target IN_LIST threads_programs)
    set(labels threads)
  endif()
  _orvia_test_in_passes(${program_target} "${labels}")
endfunction()
