# Test and benchmark objects that do not name the clone's folder: ccache (scripts/build) reuses
# an object for a clone elsewhere only when its command line holds no absolute path of the clone.
# The tests find their files at run time instead (tests/common/TestPaths.h).

# Qt6::Test hands every target that links it, itself or through Qt6::QuickTest or Qt6::TestPrivate,
# the target's folders as QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR, for QFINDTESTDATA, which
# no test uses. An imported target belongs to the folder that found it: tests/ and bench/ each
# include this file.
find_package(Qt6 REQUIRED COMPONENTS Test QuickTest)
get_target_property(_orvia_qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _orvia_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS ${_orvia_qt_test_definitions})

# orvia_test_build_file(<test> <definition> <target>): <definition> holds the file <target> builds
# as a path from the build folder, for testpaths::buildPath(); <test> is built after it.
function(orvia_test_build_file test definition target)
  target_compile_definitions(${test} PRIVATE
    ${definition}="$<PATH:RELATIVE_PATH,$<TARGET_FILE:${target}>,${PROJECT_BINARY_DIR}>")
  add_dependencies(${test} ${target})
endfunction()
