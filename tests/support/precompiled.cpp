// The source that the tests' precompiled header (tests/CMakeLists.txt's
// rosace_test_pch) is built with: the header alone, nothing of its own.
