# Cross-building for Linux on ARM64 with Debian's aarch64-linux-gnu toolchain, GoogleTest from
# Debian's arm64 multiarch packages, and the tests run on this machine under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Packages and libraries are looked for under the arm64 multiarch folders only
# (/usr/lib/aarch64-linux-gnu, where libgtest-dev:arm64 puts GoogleTest) and in the toolchain's own
# tree, never in the host's /usr/lib/x86_64-linux-gnu; build tools come from the host.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Every executable, the tests included, is linked statically (static-pie when hardened; the
# cmake/quick_start_link.cmake picks the flag): it then runs under qemu-user with no arm64 loader or
# shared libraries to find, and the programs that the tests start run the same way through the
# kernel's binfmt_misc entry for arm64 (scripts/bootstrap arm64 registers it).
set(JUDGE_STATIC_EXECUTABLES ON)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

set(binfmt_entry /proc/sys/fs/binfmt_misc/qemu-aarch64)
if(EXISTS ${binfmt_entry})
  file(STRINGS ${binfmt_entry} binfmt_state LIMIT_COUNT 1)
endif()
if(NOT CMAKE_IN_TRY_COMPILE AND NOT binfmt_state STREQUAL "enabled")
  message(WARNING "arm64 programs do not start on this machine (no enabled binfmt_misc entry for "
                  "qemu-aarch64), so the tests that run the checker and quadrect will fail; "
                  "scripts/bootstrap arm64 makes the entry")
endif()
