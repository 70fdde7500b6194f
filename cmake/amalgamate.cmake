# Writes one program's sources as one self-contained C++ file for judges, which compile a single
# file with a compile line of their own:
#
#   cmake -DMANIFEST=<file> -P amalgamate.cmake
#
# The manifest, written by judge_source() (cmake/judge_source.cmake), sets OUTPUT, DEPFILE, NAME,
# DESCRIPTION, VERSION, SOURCE_ROOT, INCLUDE_DIRECTORIES, SOURCES, X86_64_SOURCES and
# X86_64_DEFINITIONS. The file holds, in this order: a header comment; under a standard older
# than C++17, one #error and nothing else; otherwise the JUDGE_VERSION macro, every system include
# once, every project header once, each after the headers it includes, with its #pragma once
# dropped, then every source in the order given, its includes dropped. The x86-64 sources, the
# headers that only they include, their system includes and their macros are kept inside
# "#if defined(__x86_64__)", so that the one file builds on every architecture.
#
# One file merges what the compiler kept apart: the names with internal linkage of all units. A
# name declared at file level in the anonymous namespace (or static) of one unit and declared
# again at file level in another unit, or in a header that unit does not include, stops the
# generation with both places named; so does a macro that a source defines and leaves defined,
# since it would reach every later unit. Declarations are found by the project's layout, which
# clang-format keeps: they start in the first column, anonymous namespaces close with
# "}  // namespace"; the compilation of the file is the final check.

cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})
include(${CMAKE_CURRENT_LIST_DIR}/wrap_words.cmake)

set(x86_64_guard "defined(__x86_64__)")

# Lines are handled as CMake list elements, whose separator is the semicolon and whose brackets
# group elements; the three are replaced by control characters while the file is a list.
string(ASCII 1 semicolon_mark)
string(ASCII 2 open_bracket_mark)
string(ASCII 3 close_bracket_mark)

function(read_lines path out)
  file(READ ${path} content)
  string(REPLACE ";" "${semicolon_mark}" content "${content}")
  string(REPLACE "[" "${open_bracket_mark}" content "${content}")
  string(REPLACE "]" "${close_bracket_mark}" content "${content}")
  string(REGEX REPLACE "\n$" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(restore_marks text out)
  string(REPLACE "${semicolon_mark}" ";" text "${text}")
  string(REPLACE "${open_bracket_mark}" "[" text "${text}")
  string(REPLACE "${close_bracket_mark}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(relative_name path out)
  file(RELATIVE_PATH relative ${SOURCE_ROOT} ${path})
  set(${out} ${relative} PARENT_SCOPE)
endfunction()

# A quoted include is looked for beside the including file first, then in the include
# directories, as the compiler does.
function(resolve_include name including_file out)
  get_filename_component(beside ${including_file} DIRECTORY)
  foreach(directory IN ITEMS ${beside} ${INCLUDE_DIRECTORIES})
    if(EXISTS ${directory}/${name})
      get_filename_component(found ${directory}/${name} REALPATH)
      set(${out} ${found} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  relative_name(${including_file} including)
  message(FATAL_ERROR "${NAME}: \"${name}\", included by ${including}, is in none of the include "
                      "directories: ${INCLUDE_DIRECTORIES}")
endfunction()

# The names that a file declares at file level: internal ones (in an anonymous namespace, or
# static) and the others. Names inside a named namespace are qualified and cannot collide.
function(declared_names path out_internal out_external)
  read_lines(${path} lines)
  set(scope file)
  set(internal)
  set(external)
  foreach(marked IN LISTS lines)
    restore_marks("${marked}" line)
    if(line MATCHES "^namespace {")
      set(scope anonymous)
      continue()
    elseif(line MATCHES "^namespace [A-Za-z_:]+ {")
      set(scope named)
      continue()
    elseif(line MATCHES "^}  // namespace")
      set(scope file)
      continue()
    endif()
    if(scope STREQUAL "named" OR NOT line MATCHES "^[A-Za-z_[]"
       OR line MATCHES "^(template|using namespace|static_assert|public|private|protected)[ :<(]")
      continue()
    endif()
    string(REGEX REPLACE "\\[\\[[A-Za-z_:(), \"]*\\]\\] *" "" line "${line}")
    string(REGEX REPLACE "__attribute__ *\\(\\(([^()]|\\([^()]*\\))*\\)\\) *" "" line "${line}")
    string(REGEX REPLACE "^__extension__ +" "" line "${line}")
    set(is_internal FALSE)
    if(scope STREQUAL "anonymous" OR line MATCHES "^static ")
      set(is_internal TRUE)
    endif()
    if(line MATCHES "^(struct|class|union|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)")
      set(name ${CMAKE_MATCH_2})
    elseif(line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) =")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^([^(=;{[]*[^(=;{[:A-Za-z0-9_])?([A-Za-z_][A-Za-z0-9_]*) *[(=;{[]")
      # The name before the first parenthesis, initialiser, brace or bracket; a member defined
      # outside its class (Class::Name) has a colon before it and does not match.
      if(CMAKE_MATCH_2 STREQUAL "operator")
        continue()
      endif()
      set(name ${CMAKE_MATCH_2})
    else()
      continue()
    endif()
    if(is_internal)
      list(APPEND internal ${name})
    else()
      list(APPEND external ${name})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES internal)
  list(REMOVE_DUPLICATES external)
  set(${out_internal} "${internal}" PARENT_SCOPE)
  set(${out_external} "${external}" PARENT_SCOPE)
endfunction()

# The project headers that a file includes directly, resolved.
function(project_includes path out)
  read_lines(${path} lines)
  set(found)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      resolve_include(${CMAKE_MATCH_1} ${path} header)
      list(APPEND found ${header})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The file's lines without includes and #pragma once, as one text. The blank lines that followed
# a dropped line go with it, and so do those at the start and the end.
function(body path out_body out_system_includes)
  read_lines(${path} lines)
  set(text "")
  set(system_includes)
  set(dropped FALSE)
  set(last_blank TRUE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      list(APPEND system_includes "${CMAKE_MATCH_1}")
      set(dropped TRUE)
      continue()
    elseif(line MATCHES "^[ \t]*#[ \t]*(include[ \t]*\"|pragma[ \t]+once)")
      set(dropped TRUE)
      continue()
    endif()
    if(line STREQUAL "")
      if(last_blank AND dropped)
        continue()
      endif()
      set(last_blank TRUE)
    else()
      set(last_blank FALSE)
      set(dropped FALSE)
    endif()
    string(APPEND text "${line}\n")
  endforeach()
  string(REGEX REPLACE "^\n+" "" text "${text}")
  string(REGEX REPLACE "\n\n+$" "\n" text "${text}")
  set(${out_body} "${text}" PARENT_SCOPE)
  set(${out_system_includes} "${system_includes}" PARENT_SCOPE)
endfunction()

function(unit_heading path out)
  relative_name(${path} relative)
  string(REPEAT "-" 97 rule)
  set(${out} "\n// ${rule}\n// ${relative}\n\n" PARENT_SCOPE)
endfunction()

# The words as comment lines of at most 100 characters, each after the prefix.
function(comment_lines words prefix out)
  judge_wrap_words("${words}" "${prefix}" "${prefix}" 100 text)
  set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

# A source's macros must not outlive it: every later unit of the file would see them.
function(check_macros_undone path)
  read_lines(${path} lines)
  set(defined)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND defined ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[ \t]*#[ \t]*undef[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(REMOVE_ITEM defined ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(defined)
    relative_name(${path} relative)
    list(JOIN defined ", " names)
    message(FATAL_ERROR "${NAME}: ${relative} leaves defined ${names}, which one file would "
                        "carry into every later unit: #undef each at the end of the source")
  endif()
endfunction()

# Appends the header, after the headers it includes, to the section (plain or x86_64), unless an
# earlier source has brought it in already. The headers reached from a source, directly or not,
# are collected in the global property closure_<source>.
function(add_header header section source)
  set_property(GLOBAL APPEND PROPERTY closure_${source} ${header})
  get_property(visiting GLOBAL PROPERTY visiting_headers)
  if(header IN_LIST visiting)
    relative_name(${header} relative)
    message(FATAL_ERROR "${NAME}: ${relative} includes itself, through ${visiting}")
  endif()
  get_property(added GLOBAL PROPERTY added_headers)
  set_property(GLOBAL APPEND PROPERTY visiting_headers ${header})
  project_includes(${header} includes)
  foreach(include IN LISTS includes)
    add_header(${include} ${section} ${source})
  endforeach()
  set_property(GLOBAL PROPERTY visiting_headers ${visiting})
  if(NOT header IN_LIST added)
    set_property(GLOBAL APPEND PROPERTY added_headers ${header})
    body(${header} text system_includes)
    unit_heading(${header} heading)
    set_property(GLOBAL APPEND_STRING PROPERTY headers_${section} "${heading}${text}")
    set_property(GLOBAL APPEND PROPERTY system_includes_${section} ${system_includes})
  endif()
endfunction()

function(add_source source section)
  check_macros_undone(${source})
  set_property(GLOBAL PROPERTY closure_${source})
  project_includes(${source} includes)
  foreach(include IN LISTS includes)
    add_header(${include} ${section} ${source})
  endforeach()
  body(${source} text system_includes)
  unit_heading(${source} heading)
  set_property(GLOBAL APPEND_STRING PROPERTY sources_${section} "${heading}${text}")
  set_property(GLOBAL APPEND PROPERTY system_includes_${section} ${system_includes})
endfunction()

# Fails on a name with internal linkage in one source that another source, or a header that the
# source does not include, declares at file level too.
function(check_internal_names)
  set(collisions "")
  set(all_sources ${SOURCES} ${X86_64_SOURCES})
  get_property(headers GLOBAL PROPERTY added_headers)
  foreach(file IN LISTS all_sources headers)
    declared_names(${file} internal_${file} external_${file})
  endforeach()
  foreach(source IN LISTS all_sources)
    get_property(closure GLOBAL PROPERTY closure_${source})
    foreach(other IN LISTS all_sources headers)
      if(other STREQUAL source OR other IN_LIST closure)
        continue()
      endif()
      foreach(name IN LISTS internal_${source})
        if(name IN_LIST internal_${other} OR name IN_LIST external_${other})
          relative_name(${source} here)
          relative_name(${other} there)
          string(APPEND collisions "\n  ${name}: local to ${here}, declared in ${there} too")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(collisions)
    message(FATAL_ERROR "${NAME}: one file would hold both declarations of each of these names, "
                        "so one of each pair needs another name:${collisions}")
  endif()
endfunction()

function(include_lines names out)
  set(c_headers)
  set(cxx_headers)
  foreach(name IN LISTS names)
    if(name MATCHES "\\.h$")
      list(APPEND c_headers ${name})
    else()
      list(APPEND cxx_headers ${name})
    endif()
  endforeach()
  list(SORT c_headers)
  list(SORT cxx_headers)
  set(groups "")
  foreach(group IN ITEMS c_headers cxx_headers)
    set(lines "")
    foreach(name IN LISTS ${group})
      string(APPEND lines "#include <${name}>\n")
    endforeach()
    if(NOT lines STREQUAL "")
      list(APPEND groups "${lines}")
    endif()
  endforeach()
  list(JOIN groups "\n" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(source IN LISTS SOURCES)
  add_source(${source} plain)
endforeach()
foreach(source IN LISTS X86_64_SOURCES)
  add_source(${source} x86_64)
endforeach()
check_internal_names()

get_property(plain_includes GLOBAL PROPERTY system_includes_plain)
get_property(x86_64_includes GLOBAL PROPERTY system_includes_x86_64)
list(REMOVE_DUPLICATES plain_includes)
list(REMOVE_DUPLICATES x86_64_includes)
list(REMOVE_ITEM x86_64_includes ${plain_includes})
include_lines("${plain_includes}" plain_include_lines)
include_lines("${x86_64_includes}" x86_64_include_lines)
set(x86_64_macro_lines "")
foreach(macro IN LISTS X86_64_DEFINITIONS)
  string(APPEND x86_64_macro_lines "#define ${macro}\n")
endforeach()
foreach(part IN ITEMS headers_plain sources_plain headers_x86_64 sources_x86_64)
  get_property(${part} GLOBAL PROPERTY ${part})
endforeach()

set(origins)
foreach(source IN LISTS SOURCES X86_64_SOURCES)
  relative_name(${source} relative)
  list(APPEND origins ${relative})
endforeach()
comment_lines("${origins}" "//   " origin_lines)
if(X86_64_SOURCES)
  set(x86_64_note "// The x86-64 variants are kept inside \"#if ${x86_64_guard}\" and left out elsewhere.\n")
else()
  set(x86_64_note "")
endif()

# Under an older standard the compiler meets the #error alone: everything else is inside its #else,
# so that the user reads one line that says how to build the file, not pages of errors. Hydro takes
# a file's language from its name, and its default for an unknown one is C++14.
get_filename_component(stem ${NAME} NAME_WLE)
set(standard_guard "__cplusplus < 201703L")
set(text "// ${NAME}: ${DESCRIPTION}, version ${VERSION}.
//
// One self-contained C++17 file for judges, generated by cmake/amalgamate.cmake (the target
// judge-sources) from
${origin_lines}// Do not edit it: change those sources and generate it again. It needs nothing but the C++
// standard library and POSIX, and builds without warnings with g++ and clang++, C++17 or later:
//   g++ -Wall -O2 -std=c++17 -static ${NAME}
// Under an older standard it stops at once, with one error that says how to build it.
${x86_64_note}
#if ${standard_guard}
#error \"${NAME} needs C++17: compile it with -std=c++17 (on Hydro, name it ${stem}.cc.cc17o2)\"
#else

#define JUDGE_VERSION \"${VERSION}\"
")
if(NOT plain_include_lines STREQUAL "")
  string(APPEND text "\n${plain_include_lines}")
endif()
if(NOT x86_64_include_lines STREQUAL "" OR NOT x86_64_macro_lines STREQUAL "")
  string(APPEND text "\n#if ${x86_64_guard}\n${x86_64_include_lines}${x86_64_macro_lines}#endif\n")
endif()
string(APPEND text "${headers_plain}${sources_plain}")
if(NOT "${headers_x86_64}${sources_x86_64}" STREQUAL "")
  string(APPEND text "\n#if ${x86_64_guard}\n${headers_x86_64}${sources_x86_64}\n#endif  // ${x86_64_guard}\n")
endif()
string(APPEND text "\n#endif  // ${standard_guard}\n")
restore_marks("${text}" text)
file(WRITE ${OUTPUT} "${text}")

# Every file read, for the build tool to generate the file again when one of them changes.
get_property(headers GLOBAL PROPERTY added_headers)
set(dependencies "")
foreach(file IN LISTS SOURCES X86_64_SOURCES headers)
  string(REPLACE " " "\\ " file "${file}")
  string(APPEND dependencies " \\\n  ${file}")
endforeach()
string(REPLACE " " "\\ " escaped_output "${OUTPUT}")
file(WRITE ${DEPFILE} "${escaped_output}:${dependencies}\n")
