# Installation of both programs and their manual pages, and the Debian package made from it.

include(GNUInstallDirs)

install(TARGETS quadrect checker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages carry the project's version in their footer. They are installed compressed,
# as Debian keeps them, where gzip is at hand (-n: the same bytes on every build). Windows has no
# man.
find_program(JUDGE_GZIP gzip)
mark_as_advanced(JUDGE_GZIP)
if(JUDGE_GZIP)
  set(JUDGE_MANUAL_PAGE_SUFFIX .gz)
else()
  set(JUDGE_MANUAL_PAGE_SUFFIX "")
endif()
set(installed_pages)
foreach(page quadrect.1 checker.1)
  set(configured ${PROJECT_BINARY_DIR}/man/${page})
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.in ${configured} @ONLY)
  if(JUDGE_GZIP)
    add_custom_command(OUTPUT ${configured}.gz
      COMMAND ${JUDGE_GZIP} -9nkf ${configured}
      DEPENDS ${configured}
      COMMENT "Compressing the manual page ${page}"
      VERBATIM)
  endif()
  list(APPEND installed_pages ${configured}${JUDGE_MANUAL_PAGE_SUFFIX})
endforeach()
if(NOT WIN32)
  add_custom_target(manual_pages ALL DEPENDS ${installed_pages})
  install(FILES ${installed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(JUDGE_PACKAGE_MAINTAINER
  "Seed 572a1000 maintainers <maintainers@users.noreply.c-seed-572a1000.example>"
  CACHE STRING "Maintainer named in the Debian package")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_PACKAGE_NAME quadrect-checker)
set(CPACK_PACKAGE_VENDOR "quadrect and checker maintainers")
set(CPACK_PACKAGE_CONTACT "${JUDGE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "rectangle packing solver and distance-and-time answer checker for judges")
set(CPACK_PACKAGE_DESCRIPTION
  "Two stand-alone programs for judging solutions to a programming problem.
quadrect reads four rectangles and prints the smallest enclosing area that five
placement patterns reach, with every enclosing rectangle of that area.
checker compares a contestant's distance and time with the reference answer
within an absolute tolerance of 0.02 in 80-bit extended arithmetic, and reports
its verdict through its exit code, on standard error, or in a result file.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JUDGE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg names the architecture of this machine; a cross build names its target's.
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^armv7")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
  endif()
endif()
# Dependencies come from the shared libraries the programs load: none when they are linked
# statically. Finding them takes dpkg-shlibdeps and file (scripts/bootstrap package).
find_program(JUDGE_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(JUDGE_FILE file)
mark_as_advanced(JUDGE_DPKG_SHLIBDEPS JUDGE_FILE)
if(JUDGE_DPKG_SHLIBDEPS AND JUDGE_FILE)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build/")

include(CPack)
