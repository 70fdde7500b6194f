# Judge sources: a program as one self-contained C++17 file, for judges that build a reference
# solution or a validator from a single file with their own compile line; under an older standard
# the compiler sees only one #error, which says to pass -std=c++17 and, for Hydro, which takes the
# language from the file name, to name it NAME.cc.cc17o2. They are written only by the target
# judge-sources, never by a plain build:
#
#   cmake --build <build dir> --target judge-sources      # writes <build dir>/judge/<NAME>
#
# judge_source(NAME <file name> DESCRIPTION <text>
#              INCLUDE_DIRECTORIES <directory>...
#              SOURCES <source>...
#              [X86_64_SOURCES <source>...] [X86_64_DEFINITIONS <macro>...])
#
# adds <build dir>/judge/<NAME> to judge-sources and its name to the global property
# JUDGE_SOURCES. NAME is the file's name and DESCRIPTION the program's, for its header comment
# (the project's version follows it, and is the file's JUDGE_VERSION). SOURCES, relative to the
# calling directory, are taken in the order given, the one with main among them; the platform
# layers they name are the file's, whatever system builds it. Their quoted includes are resolved
# beside the including file and then in INCLUDE_DIRECTORIES, as the compiler does. X86_64_SOURCES and X86_64_DEFINITIONS, the macros
# that select the x86-64 variants in the other sources, come into the file under a guard of
# __x86_64__, so that one file builds on every architecture. Names local to one source that another
# source declares too stop the generation (cmake/amalgamate.cmake tells how). For example:
#
#   judge_source(NAME checker-icpc.cpp DESCRIPTION "checker, ICPC output validator"
#     INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
#     SOURCES ${checker_real_sources} ${checker_common_sources} icpc.cpp
#     X86_64_SOURCES ${checker_x86_64_scan_sources}
#     X86_64_DEFINITIONS ${checker_x86_64_scan_definitions})

add_custom_target(judge-sources)
# judge/ holds the judge-ready sources alone, to be copied from; what makes them (each one's
# manifest and the list of files it came from) lies in judge-manifests/.
set(JUDGE_SOURCE_DIR ${PROJECT_BINARY_DIR}/judge)
set(JUDGE_SOURCE_MANIFEST_DIR ${PROJECT_BINARY_DIR}/judge-manifests)
set(JUDGE_AMALGAMATE ${CMAKE_CURRENT_LIST_DIR}/amalgamate.cmake)
set(JUDGE_AMALGAMATE_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/wrap_words.cmake)
# Build folders made before kept the manifests and dependency lists in judge/ itself.
file(GLOB earlier_layout ${JUDGE_SOURCE_DIR}/*.d ${JUDGE_SOURCE_DIR}/*.manifest.cmake)
if(earlier_layout)
  file(REMOVE ${earlier_layout})
endif()

function(judge_source)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;DESCRIPTION"
    "INCLUDE_DIRECTORIES;SOURCES;X86_64_SOURCES;X86_64_DEFINITIONS")
  if(NOT arg_NAME OR NOT arg_DESCRIPTION OR NOT arg_SOURCES OR NOT arg_INCLUDE_DIRECTORIES)
    message(FATAL_ERROR "judge_source needs NAME, DESCRIPTION, INCLUDE_DIRECTORIES and SOURCES")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "judge_source(${arg_NAME}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  foreach(list IN ITEMS SOURCES X86_64_SOURCES INCLUDE_DIRECTORIES)
    set(absolute)
    foreach(path IN LISTS arg_${list})
      cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
      list(APPEND absolute ${path})
    endforeach()
    set(arg_${list} ${absolute})
  endforeach()

  set(output ${JUDGE_SOURCE_DIR}/${arg_NAME})
  set(manifest ${JUDGE_SOURCE_MANIFEST_DIR}/${arg_NAME}.manifest.cmake)
  set(depfile ${JUDGE_SOURCE_MANIFEST_DIR}/${arg_NAME}.d)
  # Written only when it changes, so that configuring again generates nothing.
  file(CONFIGURE OUTPUT ${manifest} @ONLY CONTENT [==[
set(OUTPUT [[@output@]])
set(DEPFILE [[@depfile@]])
set(NAME [[@arg_NAME@]])
set(DESCRIPTION [[@arg_DESCRIPTION@]])
set(VERSION [[@PROJECT_VERSION@]])
set(SOURCE_ROOT [[@PROJECT_SOURCE_DIR@]])
set(INCLUDE_DIRECTORIES [[@arg_INCLUDE_DIRECTORIES@]])
set(SOURCES [[@arg_SOURCES@]])
set(X86_64_SOURCES [[@arg_X86_64_SOURCES@]])
set(X86_64_DEFINITIONS [[@arg_X86_64_DEFINITIONS@]])
]==])
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest} -P ${JUDGE_AMALGAMATE}
    DEPENDS ${JUDGE_AMALGAMATE} ${JUDGE_AMALGAMATE_INCLUDES} ${manifest} ${arg_SOURCES}
            ${arg_X86_64_SOURCES}
    DEPFILE ${depfile}
    COMMENT "Writing the judge source ${arg_NAME}"
    VERBATIM)
  add_custom_target(judge-source-${arg_NAME} DEPENDS ${output})
  add_dependencies(judge-sources judge-source-${arg_NAME})
  set_property(GLOBAL APPEND PROPERTY JUDGE_SOURCES ${arg_NAME})
endfunction()
