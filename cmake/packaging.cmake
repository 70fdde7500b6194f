# Installation of the shipped programs (judge_ship_program) and their manual pages, the files a
# Debian package needs beside them, the Debian package made from it, and an uninstall target.

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/wrap_words.cmake)

get_property(JUDGE_SHIPPED_PROGRAMS GLOBAL PROPERTY JUDGE_SHIPPED_PROGRAMS)
# The build's one list of what it ships, for the scripts that check each program (CI's plain
# builds): one path a line, in shipped-programs.txt (shipped-programs-CONFIG.txt where the
# generator builds several configurations).
list(TRANSFORM JUDGE_SHIPPED_PROGRAMS REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE
  shipped_program_files)
list(JOIN shipped_program_files "\n" shipped_program_lines)
get_property(judge_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(judge_multi_config)
  set(shipped_programs_file shipped-programs-$<CONFIG>.txt)
else()
  set(shipped_programs_file shipped-programs.txt)
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/${shipped_programs_file}
  CONTENT "${shipped_program_lines}\n")
set(JUDGE_PACKAGE_NAME quadrect-checker)
# The maintainer named in the Debian package: -DJUDGE_PACKAGE_MAINTAINER when configuring, or the
# environment variable of that name, which also reaches a workflow preset (that takes no -D).
set(JUDGE_PACKAGE_MAINTAINER
  "Seed 572a1000 maintainers <maintainers@users.noreply.c-seed-572a1000.example>"
  CACHE STRING "Maintainer named in the Debian package")
if(DEFINED ENV{JUDGE_PACKAGE_MAINTAINER})
  set(JUDGE_PACKAGE_MAINTAINER "$ENV{JUDGE_PACKAGE_MAINTAINER}" CACHE STRING
    "Maintainer named in the Debian package" FORCE)
endif()
# The same permissions whatever the umask of the machine that installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The folders an installation creates are noted beside its manifest (install_folders.txt, or
# install_folders_<component>.txt for one component's installation, as CPack makes them), so that
# uninstall removes them again once they are empty, and never a folder that was there before. An
# installation over an earlier one keeps the earlier one's notes of the folders that still hold
# a file of its manifest.
set(JUDGE_INSTALL_FOLDERS ${PROJECT_BINARY_DIR}/install_folders.txt)
install(CODE "set(judge_folders_note [[${JUDGE_INSTALL_FOLDERS}]])
  set(judge_earlier_manifest [[${PROJECT_BINARY_DIR}/install_manifest.txt]])" ALL_COMPONENTS)
install(CODE [[
  if(CMAKE_INSTALL_COMPONENT)
    foreach(list IN ITEMS judge_folders_note judge_earlier_manifest)
      string(REGEX REPLACE "[.]txt$" "_${CMAKE_INSTALL_COMPONENT}.txt" ${list} "${${list}}")
    endforeach()
  endif()
  set(judge_noted_folders)
  if(EXISTS "${judge_folders_note}" AND EXISTS "${judge_earlier_manifest}")
    file(STRINGS "${judge_folders_note}" judge_earlier_folders)
    file(STRINGS "${judge_earlier_manifest}" judge_earlier_files)
    foreach(folder IN LISTS judge_earlier_folders)
      foreach(file IN LISTS judge_earlier_files)
        string(FIND "${file}" "${folder}/" at)
        if(at EQUAL 0 AND EXISTS "$ENV{DESTDIR}${file}")
          string(APPEND judge_noted_folders "${folder}\n")
          break()
        endif()
      endforeach()
    endforeach()
  endif()
  file(WRITE "${judge_folders_note}" "${judge_noted_folders}")
  # Notes the folder that an installation into destination (relative to the prefix, or absolute)
  # is about to create, and those of its parents that do not exist either. As in the manifest,
  # the names leave out DESTDIR, under which they are made.
  function(judge_note_new_folders destination)
    if(IS_ABSOLUTE "${destination}")
      set(folder "${destination}")
    else()
      set(folder "${CMAKE_INSTALL_PREFIX}/${destination}")
    endif()
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
    while(NOT EXISTS "$ENV{DESTDIR}${folder}")
      file(APPEND "${judge_folders_note}" "${folder}\n")
      cmake_path(GET folder PARENT_PATH parent)
      if(parent STREQUAL folder)
        break()
      endif()
      set(folder "${parent}")
    endwhile()
  endfunction()
]] ALL_COMPONENTS)

# install(...) with its DESTINATION noted as above, first: every installation goes through it.
function(judge_install)
  cmake_parse_arguments(PARSE_ARGV 0 arg "EXCLUDE_FROM_ALL" "DESTINATION;COMPONENT" "")
  set(component)
  if(arg_COMPONENT)
    set(component COMPONENT ${arg_COMPONENT})
  endif()
  if(arg_EXCLUDE_FROM_ALL)
    list(APPEND component EXCLUDE_FROM_ALL)
  endif()
  install(CODE "judge_note_new_folders([[${arg_DESTINATION}]])" ${component})
  install(${ARGN})
endfunction()

judge_install(TARGETS ${JUDGE_SHIPPED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The time the release files carry (the changelog's date, the files' times in the archives): that
# of the commit, so that every build of one commit gives the same bytes. SOURCE_DATE_EPOCH, when
# set, takes precedence; a source archive without git gives its files the commit's time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(JUDGE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE JUDGE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
  endif()
  if(NOT git_status EQUAL 0 OR NOT JUDGE_SOURCE_DATE_EPOCH)
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt JUDGE_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()

# The manual pages carry the project's version in their footer. They are installed compressed,
# as Debian keeps them, where gzip is at hand (-n: the same bytes on every build). Windows has no
# man: its release gets them as HTML, made with mandoc where it is installed.
find_program(JUDGE_GZIP gzip)
find_program(JUDGE_MANDOC mandoc)
mark_as_advanced(JUDGE_GZIP JUDGE_MANDOC)
if(JUDGE_GZIP)
  set(JUDGE_MANUAL_PAGE_SUFFIX .gz)
else()
  set(JUDGE_MANUAL_PAGE_SUFFIX "")
endif()
function(judge_compress file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${JUDGE_GZIP} -9nkf ${file}
    DEPENDS ${file}
    VERBATIM)
endfunction()
set(JUDGE_MANUAL_PAGES)
set(installed_pages)
set(html_pages)
# Each page's SEE ALSO names every other shipped program (@JUDGE_SEE_ALSO@), in the order of the
# alphabet, so that a new program reaches every page.
function(judge_see_also program output)
  set(others ${JUDGE_SHIPPED_PROGRAMS})
  list(REMOVE_ITEM others ${program})
  list(SORT others)
  list(TRANSFORM others REPLACE "-" "\\\\-")
  list(TRANSFORM others REPLACE "(.+)" ".BR \\1 (1)")
  list(JOIN others ",\n" see_also)
  set(${output} "${see_also}" PARENT_SCOPE)
endfunction()
foreach(program IN LISTS JUDGE_SHIPPED_PROGRAMS)
  set(configured ${PROJECT_BINARY_DIR}/man/${program}.1)
  judge_see_also(${program} JUDGE_SEE_ALSO)
  configure_file(${PROJECT_SOURCE_DIR}/man/${program}.1.in ${configured} @ONLY)
  list(APPEND JUDGE_MANUAL_PAGES ${configured})
  if(JUDGE_GZIP)
    judge_compress(${configured})
  endif()
  list(APPEND installed_pages ${configured}${JUDGE_MANUAL_PAGE_SUFFIX})
  if(JUDGE_MANDOC)
    add_custom_command(OUTPUT ${configured}.html
      COMMAND ${JUDGE_MANDOC} -T html ${configured} > ${configured}.html
      DEPENDS ${configured}
      VERBATIM)
    list(APPEND html_pages ${configured}.html)
  endif()
endforeach()

if(WIN32)
  # A Windows release is a folder with the programs in bin/, the licence and a README for Windows
  # at the top, and the manual pages as HTML in doc/.
  set(JUDGE_WINDOWS_README ${PROJECT_SOURCE_DIR}/packaging/windows/README.md)
  judge_install(FILES LICENSE ${JUDGE_WINDOWS_README} DESTINATION .)
  if(html_pages)
    add_custom_target(manual_pages ALL DEPENDS ${html_pages})
    judge_install(FILES ${html_pages} DESTINATION doc)
  endif()
else()
  include(${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
  add_custom_target(manual_pages ALL DEPENDS ${installed_pages} ${JUDGE_DEBIAN_DOCUMENTS})
  judge_install(FILES ${installed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Removes every file that the last installation from this build folder put in place, and the
# folders it created that are empty then.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -DFOLDERS=${JUDGE_INSTALL_FOLDERS} -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  COMMENT "Removing the installed files"
  VERBATIM)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME ${JUDGE_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "quadrect and checker authors")
set(CPACK_PACKAGE_CONTACT "${JUDGE_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "rectangle packing solver and distance-and-time answer checker for judges")
# The long description names every shipped program with the one-line summary of its manual page
# (its NAME section), wrapped for Debian's 80 columns. CPack strips the last line of its blanks
# unless a line end follows it.
function(judge_manual_page_summary program output)
  file(READ ${PROJECT_SOURCE_DIR}/man/${program}.1.in page)
  string(REGEX REPLACE ".*\n\\.SH NAME\n" "" name_section "${page}")
  string(FIND "${name_section}" "\n.SH" end)
  string(SUBSTRING "${name_section}" 0 ${end} name_section)
  string(REGEX REPLACE "[ \n]+" " " name_section "${name_section}")
  if(NOT name_section MATCHES "^${program} \\\\- (.+)$")
    message(FATAL_ERROR "man/${program}.1.in has no NAME section '${program} \\- summary'")
  endif()
  string(REPLACE "\\-" "-" summary "${CMAKE_MATCH_1}")
  set(${output} "${summary}" PARENT_SCOPE)
endfunction()
set(program_lines)
foreach(program IN LISTS JUDGE_SHIPPED_PROGRAMS)
  judge_manual_page_summary(${program} summary)
  string(REGEX MATCHALL "[^ ]+" words "${program}: ${summary}")
  judge_wrap_words("${words}" " - " "   " 78 item)
  string(APPEND program_lines "\n${item}")
endforeach()
set(CPACK_PACKAGE_DESCRIPTION
  "Stand-alone programs for judging solutions to a programming problem: a solver
and one answer checker with the same verdicts in the calling convention of
each kind of judge.${program_lines}
")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build/")
if(NOT WIN32)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # One package of everything installed, the component debian (the lintian override) included.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
  set(CPACK_COMPONENTS_ALL Unspecified debian)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JUDGE_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${JUDGE_DEBIAN_ARCHITECTURE})
  # Dependencies come from the shared libraries the programs load: none when they are linked
  # statically. Finding them takes dpkg-shlibdeps and file (scripts/bootstrap package).
  find_program(JUDGE_DPKG_SHLIBDEPS dpkg-shlibdeps)
  find_program(JUDGE_FILE file)
  mark_as_advanced(JUDGE_DPKG_SHLIBDEPS JUDGE_FILE)
  if(JUDGE_DPKG_SHLIBDEPS AND JUDGE_FILE)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
  # CPack knows no Built-Using field: the package it made is given one afterwards.
  if(JUDGE_DEBIAN_BUILT_USING)
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-built-using.cmake)
    set(CPACK_JUDGE_DEBIAN_BUILT_USING "${JUDGE_DEBIAN_BUILT_USING}")
  endif()
  set(CPACK_JUDGE_SOURCE_DATE_EPOCH ${JUDGE_SOURCE_DATE_EPOCH})
endif()

include(CPack)

# The release files of every platform (cmake --workflow --preset dist): this build's Debian
# package, the arm64 package and the Windows ZIP from cross builds made beside it, the source
# archive from git, and SHA256SUMS, all in JUDGE_DIST_DIR; cmake/dist.cmake says how.
option(JUDGE_DIST "Add the target dist, which makes the release files of every platform" OFF)
if(JUDGE_DIST)
  set(JUDGE_DIST_DIR ${PROJECT_SOURCE_DIR}/build/dist CACHE PATH "Where dist puts the release files")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/dist-settings.cmake CONTENT [[
set(SOURCE_DIR "@PROJECT_SOURCE_DIR@")
set(BUILD_DIR "@PROJECT_BINARY_DIR@")
set(WORK_DIR "@PROJECT_BINARY_DIR@/dist-work")
set(DIST_DIR "@JUDGE_DIST_DIR@")
set(GENERATOR "@CMAKE_GENERATOR@")
set(PACKAGE_NAME "@JUDGE_PACKAGE_NAME@")
set(VERSION "@PROJECT_VERSION@")
set(PROGRAMS "@JUDGE_SHIPPED_PROGRAMS@")
set(SOURCE_DATE_EPOCH "@JUDGE_SOURCE_DATE_EPOCH@")
set(CPACK "@CMAKE_CPACK_COMMAND@")
]] @ONLY)
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${PROJECT_BINARY_DIR}/dist-settings.cmake
            -P ${CMAKE_CURRENT_LIST_DIR}/dist.cmake
    USES_TERMINAL
    VERBATIM)
  add_dependencies(dist ${JUDGE_SHIPPED_PROGRAMS} manual_pages)
endif()
