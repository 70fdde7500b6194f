# GoogleTest built with the project from Debian's GoogleTest sources (package googletest), for
# targets that have no packaged GoogleTest library, such as Windows with MinGW-w64. It gives the
# same targets as find_package(GTest): GTest::gtest and GTest::gtest_main.
set(JUDGE_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows' own threading primitives rather than winpthread's.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${JUDGE_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
