if(PM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PM_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  # The libraries get coverage and the sanitizers; each fuzz target links
  # libFuzzer's main itself (fuzz/CMakeLists.txt).
  # clang 14 cannot assemble some coroutines with coverage and the "function"
  # check together ("Cannot represent a difference across sections"); that
  # check only concerns calls through mistyped function pointers.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
