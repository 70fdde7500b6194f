# The programs hardened: every program reads a contestant's output, which is hostile input, so
# each is built as a distribution builds its packages (dpkg-buildflags with hardening=+all, and
# more): position-independent, so that it loads at a random address; the relocated data made
# read-only before main (full RELRO); code and constants in separate segments, so that no constant
# is executable; a stack protector, stack clash probes, fortified C library calls and control-flow
# protection (CET landing pads on x86-64, BTI and return-address signing on ARM64); on Windows,
# high-entropy ASLR and DEP. Each flag is taken where the toolchain accepts it, so that an older
# one still builds; JUDGE_HARDENING=OFF builds without any of them. What it costs a test, and what
# won it back, is measured in bench/README.md.
#
# Sets judge_hardening_compile_options, judge_hardening_link_options and judge_pie_link_option,
# and adds the first two to every target; judge_check_links and judge_linker_check_options serve
# cmake/quick_start_link.cmake too.
option(JUDGE_HARDENING
  "Build the programs hardened (PIE, RELRO, stack protector, fortify, CET/BTI)" ON)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
# A flag that ld does not know is a warning, which --fatal-warnings turns into the failure that a
# check needs.
if(NOT WIN32 AND NOT APPLE)
  set(judge_linker_check_options -Wl,--fatal-warnings)
endif()
# Sets VARIABLE (a cached result) to whether a program links with the link options that follow.
function(judge_check_links variable)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${ARGN})
  check_cxx_source_compiles("int main() { return 0; }" ${variable})
endfunction()
# Appends to the list OUT each of the flags that follow which the compiler (KIND COMPILES) or the
# linker (KIND LINKS) accepts.
function(judge_accepted_flags kind out)
  # -Werror=format-security is ignored, with a warning, without -Wformat.
  set(CMAKE_REQUIRED_FLAGS -Wformat)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "JUDGE_${kind}_WITH${flag}" accepted)
    if(kind STREQUAL COMPILES)
      check_cxx_compiler_flag(${flag} ${accepted})
    else()
      judge_check_links(${accepted} ${judge_linker_check_options} ${flag})
    endif()
    if(${accepted})
      list(APPEND ${out} ${flag})
    endif()
  endforeach()
  set(${out} ${${out}} PARENT_SCOPE)
endfunction()

set(judge_hardening_compile_options)
set(judge_hardening_link_options)
set(judge_pie_link_option)
if(JUDGE_HARDENING)
  check_cxx_source_compiles("#ifndef __x86_64__\n#error\n#endif\nint main() {}" JUDGE_FOR_X86_64)
  check_cxx_source_compiles("#ifndef __aarch64__\n#error\n#endif\nint main() {}" JUDGE_FOR_ARM64)
  set(wanted -fstack-protector-strong -Wformat -Werror=format-security)
  if(NOT WIN32)
    list(APPEND wanted -fPIE -fstack-clash-protection)
  endif()
  if(JUDGE_FOR_X86_64)
    list(APPEND wanted -fcf-protection)
  elseif(JUDGE_FOR_ARM64)
    list(APPEND wanted -mbranch-protection=standard)
  endif()
  judge_accepted_flags(COMPILES judge_hardening_compile_options ${wanted})
  # Fortified calls need the optimiser (without it the C library warns and does nothing), and
  # AddressSanitizer checks the same calls itself. Level 3 where the compiler has it; the C
  # library falls back to level 2 where it does not. A compiler may define a level of its own.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    list(APPEND judge_hardening_compile_options
      "$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=3>")
  endif()
  if(WIN32)
    # MinGW-w64's stack protector and fortified calls live in libssp, which the driver links
    # only when it sees the flag.
    judge_accepted_flags(LINKS judge_hardening_link_options
      -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat -fstack-protector-strong)
  elseif(NOT APPLE)
    judge_accepted_flags(LINKS judge_hardening_link_options
      -Wl,-z,relro -Wl,-z,now -Wl,-z,separate-code -Wl,-z,noexecstack)
    judge_accepted_flags(LINKS judge_pie_link_option -pie)
    # A position-independent program relocates its pointers at every start: packed as DT_RELR
    # (binutils 2.38 on x86-64; not yet on ARM64), they take far less room and time.
    judge_accepted_flags(LINKS judge_hardening_link_options -Wl,-z,pack-relative-relocs)
  endif()
endif()
# The project's own code, the libraries that the tests link included, and every program.
add_compile_options(${judge_hardening_compile_options})
add_link_options(${judge_hardening_link_options})
