if(PM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PM_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
  # The libraries get coverage and the sanitizers; each fuzz target links
  # libFuzzer's main itself (fuzz/CMakeLists.txt).
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
