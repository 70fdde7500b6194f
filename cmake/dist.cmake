# Makes the release files of every platform, run by the target dist of a Release build for this
# machine (the dist preset), whose settings it reads:
#   cmake -DSETTINGS=<build>/dist-settings.cmake -P cmake/dist.cmake
#
# In DIST_DIR: the Debian packages of this machine (from the build that runs this) and of arm64,
# the Windows x86-64 ZIP (both cross-built in WORK_DIR, Release, no tests), the source archive
# from git, and SHA256SUMS. scripts/check-release-files then runs every program in them. Every
# time in them is the commit's, and archive members are sorted, so that each run from one commit
# gives the same bytes.
include(${SETTINGS})
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
file(REMOVE_RECURSE ${DIST_DIR})
file(MAKE_DIRECTORY ${DIST_DIR})

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(debian_package build_dir)
  run(${CPACK} -G DEB --config ${build_dir}/CPackConfig.cmake -B ${build_dir}/dist-package)
  file(GLOB package ${build_dir}/dist-package/*.deb)
  file(COPY ${package} DESTINATION ${DIST_DIR})
endfunction()

function(cross_build name)
  set(build_dir ${WORK_DIR}/${name})
  message(STATUS "dist: the ${name} build in ${build_dir}")
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build_dir} -G ${GENERATOR} --no-warn-unused-cli
      -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/${ARGN}.cmake
      -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DJUDGE_DIST=OFF)
  run(${CMAKE_COMMAND} --build ${build_dir})
endfunction()

# A ZIP of an installation, under a folder of the archive's name.
function(zip_installation build_dir name)
  set(stage ${build_dir}/dist-stage)
  file(REMOVE_RECURSE ${stage})
  run(${CMAKE_COMMAND} --install ${build_dir} --strip --prefix ${stage}/${name})
  file(GLOB_RECURSE members RELATIVE ${stage} ${stage}/*)
  list(SORT members)
  string(REPLACE ";" "\n" member_lines "${members}")
  file(WRITE ${build_dir}/dist-members "${member_lines}\n")
  run(touch -h -d @${SOURCE_DATE_EPOCH} ${stage}/${name} ${members} WORKING_DIRECTORY ${stage})
  run(${CMAKE_COMMAND} -E tar cf ${DIST_DIR}/${name}.zip --format=zip
      --files-from=${build_dir}/dist-members WORKING_DIRECTORY ${stage})
endfunction()

message(STATUS "dist: the Debian package of this machine")
debian_package(${BUILD_DIR})

cross_build(arm64 aarch64-linux-gnu)
debian_package(${WORK_DIR}/arm64)

cross_build(windows-x64 x86_64-w64-mingw32)
zip_installation(${WORK_DIR}/windows-x64 ${PACKAGE_NAME}-${VERSION}-windows-x64)

# The source is what the commit holds, never a build folder or a file left in the checkout.
message(STATUS "dist: the source archive")
run(git -C ${SOURCE_DIR} archive --format=tar.gz --prefix=${PACKAGE_NAME}-${VERSION}/
    -o ${DIST_DIR}/${PACKAGE_NAME}-${VERSION}.tar.gz HEAD)

file(GLOB release_files RELATIVE ${DIST_DIR} ${DIST_DIR}/*)
list(SORT release_files)
set(sums "")
foreach(file IN LISTS release_files)
  file(SHA256 ${DIST_DIR}/${file} sum)
  string(APPEND sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${DIST_DIR}/SHA256SUMS "${sums}")

# What a stripped static program cannot show of its hardening, the compile commands of the three
# builds show (scripts/check-hardening says why).
run(bash ${SOURCE_DIR}/scripts/check-hardening --compiled ${BUILD_DIR} ${WORK_DIR}/arm64
    ${WORK_DIR}/windows-x64)
run(bash ${SOURCE_DIR}/scripts/check-release-files ${DIST_DIR} ${VERSION} ${PROGRAMS})
