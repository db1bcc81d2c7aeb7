# Warnings are errors-in-waiting: every target of ours builds clean under these,
# with gcc and with clang, and PM_WERROR makes them errors.
function(pm_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  if(PM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # The same check under each compiler's own name: a local shadowing a local.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  else()
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
endfunction()
