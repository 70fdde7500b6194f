# Removes every file listed in an installation's manifest (install_manifest.txt), as
# `cmake --build BUILD --target uninstall` does after `cmake --install BUILD`.
#   cmake -DMANIFEST=<install_manifest.txt> -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (install from this build first)")
endif()
file(STRINGS "${MANIFEST}" installed_files)
foreach(file IN LISTS installed_files)
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()
