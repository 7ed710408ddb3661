#pragma once
// Included after the precompiled headers in every object of tests/ (cmake/OrviaTests.cmake):
// the main() of a test that shares its folder's program is renamed to its entry point there.
// A definition of main on the command line would make the compiler refuse those headers.
#ifdef ORVIA_TEST_ENTRY
#define main ORVIA_TEST_ENTRY
#endif
