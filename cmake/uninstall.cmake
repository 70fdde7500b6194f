# Removes every file listed in an installation's manifest (install_manifest.txt), then the folders
# that the installation noted as created (install_folders.txt) wherever they are empty now, as
# `cmake --build BUILD --target uninstall` does after `cmake --install BUILD`. A folder that was
# there before the installation is never noted, so it stays, empty or not. Both lists leave out
# DESTDIR: set to what the installation had, it is put before every name again.
#   cmake -DMANIFEST=<install_manifest.txt> [-DFOLDERS=<install_folders.txt>] -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (install from this build first)")
endif()
file(STRINGS "${MANIFEST}" installed_files)
foreach(name IN LISTS installed_files)
  set(file "$ENV{DESTDIR}${name}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()

if(NOT FOLDERS OR NOT EXISTS "${FOLDERS}")
  return()
endif()
file(STRINGS "${FOLDERS}" created_folders)
# A folder's path is longer than its parent's: the longest first empties the parents in time.
set(by_length)
foreach(folder IN LISTS created_folders)
  string(LENGTH "${folder}" length)
  math(EXPR key "100000 + ${length}")
  list(APPEND by_length "${key}|${folder}")
endforeach()
list(SORT by_length ORDER DESCENDING)
foreach(entry IN LISTS by_length)
  string(REGEX REPLACE "^[0-9]+[|]" "$ENV{DESTDIR}" folder "${entry}")
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(NOT left)
      message(STATUS "Removing the empty folder ${folder}")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${FOLDERS}")
