# cmake/this_build.cmake, the source of content::ThisBuild(), in the cases a
# build meets: a git checkout, a folder outside git, a commit given by the
# builder, a rerun that must not touch the file (or everything relinks), and
# a commit that cannot go into a C++ string.
#
#   cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<scratch> -P this_build_test.cmake
set(script "${SOURCE_DIR}/cmake/this_build.cmake")
set(out "${WORK_DIR}/this_build.cpp")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/not a checkout")
# The scratch folder may lie inside a checkout (a build folder does): git must
# not find that one from "not a checkout".
set(ENV{GIT_CEILING_DIRECTORIES} "${WORK_DIR}")

function(write_version source commit)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${source}" "-DOUTPUT=${out}" -DVERSION=1.2.3
                          "-DCOMMIT=${commit}" -P "${script}"
                  RESULT_VARIABLE failed ERROR_VARIABLE errors)
  set(failed "${failed}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  if(EXISTS "${out}")
    file(READ "${out}" written)
    set(written "${written}" PARENT_SCOPE)
  endif()
endfunction()

function(expect_commit source commit pattern)
  write_version("${source}" "${commit}")
  if(failed OR NOT written MATCHES "GameVersion build\\{\"1\\.2\\.3\", \"${pattern}\"\\}")
    message(FATAL_ERROR "from '${source}' with COMMIT '${commit}': wanted ${pattern}, got:\n${written}${errors}")
  endif()
endfunction()

expect_commit("${SOURCE_DIR}" "" "[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f](-dirty)?")
expect_commit("${WORK_DIR}/not a checkout" "" "unknown")
expect_commit("${WORK_DIR}/not a checkout" "abc123-release" "abc123-release")

# The same again: the file keeps its time, so nothing is rebuilt.
file(TIMESTAMP "${out}" first "%s%f")
execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1.1)
expect_commit("${WORK_DIR}/not a checkout" "abc123-release" "abc123-release")
file(TIMESTAMP "${out}" second "%s%f")
if(NOT first STREQUAL second)
  message(FATAL_ERROR "an unchanged commit rewrote '${out}'")
endif()

write_version("${WORK_DIR}/not a checkout" "a\"b")
if(NOT failed OR NOT errors MATCHES "may hold only")
  message(FATAL_ERROR "a commit with a quote was taken:\n${written}${errors}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
