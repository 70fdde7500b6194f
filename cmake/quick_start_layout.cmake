# Writes the linker script of a static-pie program laid out for a quick start:
#   cmake -DCOMPILER=<c++> -DFLAGS=<link flags> -DSTARTUP_CODE=<list> -DOUTPUT=<script>
#         -P cmake/quick_start_layout.cmake
#
# Linked with code and constants apart (-z separate-code), GNU ld lays a program out in four
# segments: the headers and relocations (read-only), the code, the constants (read-only again) and
# the writable data. Each is mapped at every start and faults in on its own. Taken from the
# linker's own default script, with the constants moved up beside the headers, the program has
# three: the constants stay read-only and apart from the code, and the start of the program maps
# one piece fewer. The code that every run reaches comes first: .fini beside .init, and then the
# code of the objects in STARTUP_CODE (archive:member a line, from bench/startup_code.py), so that
# a run touches a few neighbouring pages of code rather than pages all over it. Writes nothing if
# the default script does not have the expected shape (then the programs keep the linker's
# layout).
file(REMOVE ${OUTPUT})
set(probe ${OUTPUT}.probe.cpp)
file(WRITE ${probe} "int main() { return 0; }\n")
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${COMPILER} ${flags} -Wl,--verbose ${probe} -o ${OUTPUT}.probe
  OUTPUT_VARIABLE verbose ERROR_QUIET RESULT_VARIABLE status)
file(REMOVE ${probe} ${OUTPUT}.probe)
if(NOT status EQUAL 0)
  return()
endif()
string(REGEX MATCH "\n=+\n(.*)\n=+\n" script "${verbose}")
set(script "${CMAKE_MATCH_1}")

# The constants: from .rodata to the last read-only exception section, as one block.
set(rodata_start "  .rodata         :")
set(rodata_last "  .exception_ranges   : ONLY_IF_RO { *(.exception_ranges*) }\n")
set(rodata_segment "  . = SEGMENT_START(\"rodata-segment\"")
string(FIND "${script}" "${rodata_start}" first)
string(FIND "${script}" "${rodata_last}" last)
string(FIND "${script}" "${rodata_segment}" segment)
# The code starts at the page boundary before .init, where the constants go.
string(FIND "${script}" "  . = ALIGN(CONSTANT (MAXPAGESIZE));\n  .init" code)
if(first LESS 0 OR last LESS first OR segment LESS 0 OR code LESS 0 OR segment GREATER first
   OR code GREATER segment)
  return()
endif()
string(LENGTH "${rodata_last}" last_length)
math(EXPR block_length "${last} + ${last_length} - ${first}")
string(SUBSTRING "${script}" ${first} ${block_length} constants)
# Everything from the rodata segment's start to the end of the block goes; the constants go in
# before the code's page boundary.
string(SUBSTRING "${script}" 0 ${segment} before_segment)
string(FIND "${before_segment}" "\n" line_start REVERSE)
math(EXPR after_block "${last} + ${last_length}")
string(SUBSTRING "${script}" 0 ${code} head)
math(EXPR middle_length "${line_start} + 1 - ${code}")
string(SUBSTRING "${script}" ${code} ${middle_length} middle)
string(SUBSTRING "${script}" ${after_block} -1 tail)
# The few bytes of .fini, which every run reaches at its exit, go on the first page of the code
# beside .init, which every run has touched at its start, rather than on a page of their own at
# the end of the code.
# (Each block ends with the fill pattern of its processor, if it has one.)
string(REGEX MATCH "  \\.init +:\n  {\n    KEEP [^\n]*\n  }[^\n]*\n" init "${middle}")
string(REGEX MATCH "  \\.fini +:\n  {\n    KEEP [^\n]*\n  }[^\n]*\n" fini "${middle}")
string(FIND "${middle}" "${init}" init_at)
string(FIND "${middle}" "${fini}" fini_at)
if(init AND fini AND fini_at GREATER init_at)
  string(REPLACE "${fini}" "" middle "${middle}")
  string(REPLACE "${init}" "${init}${fini}" middle "${middle}")
endif()
file(STRINGS ${STARTUP_CODE} startup_objects REGEX "^[^#]")
set(startup_code "")
foreach(object IN LISTS startup_objects)
  string(APPEND startup_code "    *${object}(.text .text.*)\n")
endforeach()
set(code_start "    *(.text.unlikely .text.*_unlikely .text.unlikely.*)\n")
string(FIND "${middle}" "${code_start}" code_start_at)
if(code_start_at GREATER_EQUAL 0)
  string(REPLACE "${code_start}" "${startup_code}${code_start}" middle "${middle}")
endif()
file(WRITE ${OUTPUT} "${head}${constants}${middle}${tail}\n")
