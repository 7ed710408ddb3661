// Compiles the tests' precompiled headers (cmake/OrviaTests.cmake); nothing of its own.
