# The programs linked for a quick start: a judge starts each once for every test, so what happens
# before main counts. They are linked statically wherever the toolchain allows it (not under
# AddressSanitizer, for one): loading the shared C++ runtime would cost more than the work itself.
# Hardened, they are static-pie, relocating themselves before main with no loader. The library
# sections that nothing reaches are left out. bench/README.md has the figures.
#
# Needs cmake/hardening.cmake first. Defines judge_link_for_quick_start(TARGET), which each
# program calls after its add_executable, and writes program-flags.txt, the programs' flags for
# the C programs that the benchmarks build alike (bench/side_by_side.sh).
set(judge_static_link_option -static)
if(JUDGE_HARDENING AND NOT WIN32 AND NOT APPLE)
  judge_check_links(JUDGE_LINKS_STATIC_PIE ${judge_linker_check_options} -static-pie)
  if(JUDGE_LINKS_STATIC_PIE)
    set(judge_static_link_option -static-pie)
  endif()
endif()
set(judge_quick_start_link_options ${judge_static_link_option} -Wl,--gc-sections)
# Unhardened, an ELF program keeps its code and constants in one segment, two pieces to map at
# every start rather than four.
if(NOT JUDGE_HARDENING AND NOT WIN32 AND NOT APPLE)
  judge_check_links(JUDGE_LINKS_CODE_WITH_CONSTANTS ${judge_quick_start_link_options}
    -Wl,-z,noseparate-code)
  if(JUDGE_LINKS_CODE_WITH_CONSTANTS)
    list(APPEND judge_quick_start_link_options -Wl,-z,noseparate-code)
  endif()
endif()
# A static-pie program with its constants before its code, in three segments rather than four,
# and the code that every run reaches first (cmake/quick_start_layout.cmake says why).
if(JUDGE_LINKS_STATIC_PIE)
  set(judge_quick_start_script ${PROJECT_BINARY_DIR}/quick-start.ld)
  set(startup_code ${PROJECT_SOURCE_DIR}/cmake/startup_code.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${startup_code}
    ${PROJECT_SOURCE_DIR}/cmake/quick_start_layout.cmake)
  list(JOIN judge_hardening_link_options " " flags)
  list(JOIN judge_quick_start_link_options " " quick_start_flags)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER}
    "-DFLAGS=${flags} ${quick_start_flags}" -DSTARTUP_CODE=${startup_code}
    -DOUTPUT=${judge_quick_start_script} -P ${PROJECT_SOURCE_DIR}/cmake/quick_start_layout.cmake)
  if(EXISTS ${judge_quick_start_script})
    judge_check_links(JUDGE_LINKS_QUICK_START_LAYOUT ${judge_linker_check_options}
      ${judge_hardening_link_options} ${judge_quick_start_link_options}
      -Wl,-T,${judge_quick_start_script})
    if(JUDGE_LINKS_QUICK_START_LAYOUT)
      list(APPEND judge_quick_start_link_options -Wl,-T,${judge_quick_start_script})
    endif()
  endif()
endif()
judge_check_links(JUDGE_LINKS_FOR_QUICK_START ${judge_quick_start_link_options})
# A toolchain whose programs run under an emulator with no loader of their own (the ARM64 one)
# links every executable, the tests included, statically.
if(JUDGE_STATIC_EXECUTABLES)
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${judge_static_link_option}")
elseif(judge_pie_link_option)
  # Linked dynamically (the tests, or every program under AddressSanitizer), an executable is a
  # PIE; a static-pie one has the flag of its own, beside which clang calls -pie unused.
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:JUDGE_LINKED_STATIC>>>:-pie>")
endif()
function(judge_link_for_quick_start target)
  if(JUDGE_LINKS_FOR_QUICK_START)
    target_link_options(${target} PRIVATE ${judge_quick_start_link_options})
    set_property(TARGET ${target} PROPERTY JUDGE_LINKED_STATIC ON)
    if(JUDGE_LINKS_QUICK_START_LAYOUT)
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${judge_quick_start_script})
    endif()
  endif()
endfunction()
# The compile and link flags of the programs, for the C programs that the benchmarks build alike
# (bench/side_by_side.sh).
set(judge_program_flags ${judge_hardening_compile_options} ${judge_hardening_link_options})
if(JUDGE_LINKS_FOR_QUICK_START)
  list(APPEND judge_program_flags ${judge_quick_start_link_options})
endif()
list(JOIN judge_program_flags " " judge_program_flags)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/program-flags.txt CONTENT "${judge_program_flags}\n")
