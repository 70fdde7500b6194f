# The tests of the Windows build, which run under the emulator (wine).
#
# GoogleTest is built with the project from Debian's GoogleTest sources (package googletest), since
# there is no MinGW-w64 package of the library. It gives the same targets as find_package(GTest):
# GTest::gtest and GTest::gtest_main.
set(JUDGE_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows' own threading primitives rather than winpthread's.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${JUDGE_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The first program that wine starts sets up its prefix (WINEPREFIX, or ~/.wine), which takes
# longer than the test discovery after each build waits: it is done here, once. Its output goes to
# a file, not a pipe: the services that wine starts with the prefix keep their inherited handles
# open for as long as the wine server runs.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  execute_process(COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd.exe /c exit
    INPUT_FILE /dev/null
    OUTPUT_FILE ${CMAKE_BINARY_DIR}/wine-prefix-setup.log
    ERROR_FILE ${CMAKE_BINARY_DIR}/wine-prefix-setup.log)
endif()
