# Warnings are errors-in-waiting: every target of ours builds clean under these.
function(pm_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
endfunction()
