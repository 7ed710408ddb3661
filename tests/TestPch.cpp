// Compiles the tests' and the benchmarks' precompiled headers (cmake/OrviaTests.cmake,
// bench/CMakeLists.txt); nothing of its own.
