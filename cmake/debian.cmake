# What the Debian package carries beside the programs and their pages: the architecture, the
# Built-Using field of a static link, the copyright file, the changelog and the lintian override.
# Sets JUDGE_DEBIAN_ARCHITECTURE, JUDGE_DEBIAN_BUILT_USING and JUDGE_DEBIAN_DOCUMENTS (the files
# made at build time) and installs the documents, the override in the component debian only.

# dpkg names the architecture of this machine; a cross build names its target's.
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    set(JUDGE_DEBIAN_ARCHITECTURE arm64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
    set(JUDGE_DEBIAN_ARCHITECTURE amd64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
    set(JUDGE_DEBIAN_ARCHITECTURE i386)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^armv7")
    set(JUDGE_DEBIAN_ARCHITECTURE armhf)
  endif()
else()
  find_program(JUDGE_DPKG dpkg)
  mark_as_advanced(JUDGE_DPKG)
  if(JUDGE_DPKG)
    execute_process(COMMAND ${JUDGE_DPKG} --print-architecture
      OUTPUT_VARIABLE JUDGE_DEBIAN_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()

# A program linked statically carries code of the C and C++ libraries, so Debian asks the package
# to name their source packages and versions. They are found from the library files that the
# compiler links: their package, or, for a cross toolchain's package, the source it was built from.
#   judge_built_using(<library file> <source package pattern> <output variable>)
find_program(JUDGE_DPKG_QUERY dpkg-query)
mark_as_advanced(JUDGE_DPKG_QUERY)
function(judge_built_using library source_pattern output)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
    OUTPUT_VARIABLE file OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REAL_PATH "${file}" file)
  execute_process(COMMAND ${JUDGE_DPKG_QUERY} -S ${file}
    OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "No Debian package holds ${file}, which the static programs link")
  endif()
  string(REGEX REPLACE ":[^:]*$" "" owner "${owner}")
  string(REGEX REPLACE ", .*" "" owner "${owner}")
  execute_process(
    COMMAND ${JUDGE_DPKG_QUERY} -W "-f=\${source:Package} (= \${source:Version})\n\${Built-Using}"
            ${owner}
    OUTPUT_VARIABLE fields)
  string(REGEX MATCH "^[^\n]*" source "${fields}")
  string(REGEX MATCH "\n.*" built_using "${fields}")
  if(NOT source MATCHES "^${source_pattern} ")
    string(REGEX MATCH "(^|[\n, ])(${source_pattern} \\(= [^)]+\\))" source "${built_using}")
    set(source ${CMAKE_MATCH_2})
  endif()
  if(NOT source)
    message(FATAL_ERROR "${owner}, which holds ${file}, names no source package ${source_pattern}")
  endif()
  set(${output} "${source}" PARENT_SCOPE)
endfunction()
if(JUDGE_LINKS_FOR_QUICK_START AND JUDGE_DPKG_QUERY AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  judge_built_using(libc.a glibc c_library)
  judge_built_using(libstdc++.a "gcc-[0-9]+" cxx_library)
  set(JUDGE_DEBIAN_BUILT_USING "${c_library}, ${cxx_library}")
endif()

set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${JUDGE_PACKAGE_NAME})
set(debian_dir ${PROJECT_BINARY_DIR}/debian)

# The copyright file in Debian's machine-readable format, with the licence text of LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]*)" copyright_line "${licence_text}")
set(copyright_holders "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^[^\n]*\n\nCopyright[^\n]*\n\n" "" licence_text "${licence_text}")
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
file(CONFIGURE OUTPUT ${debian_dir}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${JUDGE_PACKAGE_NAME}

Files: *
Copyright: ${copyright_holders}
License: Expat

License: Expat
${licence_text}
")

# A native package's changelog: one entry for the project's version, dated by the commit.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${JUDGE_SOURCE_DATE_EPOCH})
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
file(CONFIGURE OUTPUT ${debian_dir}/changelog CONTENT
"${JUDGE_PACKAGE_NAME} (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION} of quadrect and checker.

 -- ${JUDGE_PACKAGE_MAINTAINER}  ${changelog_date}
")

# The programs are static on purpose. Hardened, they are static-pie, which lintian takes for
# shared libraries that link no C library: the tag it gives them then is the one overridden.
if(JUDGE_LINKS_STATIC_PIE)
  set(static_tag shared-library-lacks-prerequisites)
  set(static_note "\n# They are static-pie: position-independent, with no loader to name.")
else()
  set(static_tag statically-linked-binary)
  set(static_note "")
endif()
file(CONFIGURE OUTPUT ${debian_dir}/lintian-overrides CONTENT
"# A judge starts the checker once for every test of every submission, so its start-up is part of
# every verdict's cost: linked statically, a run maps no loader and no shared C++ runtime. The
# libraries linked in are named in Built-Using.${static_note}
${JUDGE_PACKAGE_NAME}: ${static_tag}
")

set(JUDGE_DEBIAN_DOCUMENTS ${debian_dir}/changelog.gz)
if(JUDGE_GZIP)
  judge_compress(${debian_dir}/changelog)
  judge_install(FILES ${debian_dir}/changelog.gz DESTINATION ${doc_dir})
else()
  set(JUDGE_DEBIAN_DOCUMENTS)
  judge_install(FILES ${debian_dir}/changelog DESTINATION ${doc_dir})
endif()
judge_install(FILES ${debian_dir}/copyright DESTINATION ${doc_dir})
# The override speaks to lintian about the package alone: a plain installation leaves it out, and
# the package takes it in as the component debian (packaging.cmake).
judge_install(FILES ${debian_dir}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${JUDGE_PACKAGE_NAME}
  COMPONENT debian EXCLUDE_FROM_ALL)
