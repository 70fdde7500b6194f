# Run by CPack after it made the Debian package: adds the Built-Using field, which CPack has no
# variable for, and builds the package again with dpkg-deb, members sorted and no time later than
# the commit's, so that the same commit gives the same bytes.
find_program(dpkg_deb dpkg-deb REQUIRED)
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_JUDGE_SOURCE_DATE_EPOCH})
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/built-using)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${dpkg_deb} --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${tree}/DEBIAN/control control)
  string(REPLACE "\nDescription:" "\nBuilt-Using: ${CPACK_JUDGE_DEBIAN_BUILT_USING}\nDescription:"
    control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  execute_process(COMMAND ${dpkg_deb} --root-owner-group --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
