# Writes the C++ source of content::ThisBuild(): the release version and the
# commit the sources came from. Run as a script on every build, so a new
# commit is noticed without a configure; the file is rewritten only when what
# it says changes, so an unchanged build recompiles nothing.
#
#   cmake -DSOURCE_DIR=<checkout> -DOUTPUT=<file.cpp> -DVERSION=0.1.0 [-DCOMMIT=<id>] -P this_build.cmake
#
# COMMIT, when given and not empty, is used as it is (a build from a source
# archive that knows its commit); otherwise git is asked, and a checkout git
# cannot read, or no git at all, gives "unknown".
if(NOT COMMIT)
  set(COMMIT "unknown")
  find_program(GIT_EXECUTABLE git)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE head RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT failed AND head MATCHES "^[0-9a-f]+$")
      set(COMMIT "${head}")
      # Tracked files that differ from the commit: the binary is not that commit.
      execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                      OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
      if(NOT failed AND NOT changes STREQUAL "")
        string(APPEND COMMIT "-dirty")
      endif()
    endif()
  endif()
endif()
# Both end up in a C++ string literal.
foreach(text IN ITEMS VERSION COMMIT)
  if(NOT "${${text}}" MATCHES "^[A-Za-z0-9._+-]+$")
    message(FATAL_ERROR "this_build.cmake: ${text} '${${text}}' may hold only letters, digits and ._+-")
  endif()
endforeach()

set(source "// Written by cmake/this_build.cmake at build time; do not edit.
#include \"content/app_identity.h\"

namespace content {

const engine::GameVersion& ThisBuild() {
  static const engine::GameVersion build{\"${VERSION}\", \"${COMMIT}\"};
  return build;
}

}  // namespace content
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
  if(previous STREQUAL source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${source}")
