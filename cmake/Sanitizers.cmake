# Sanitizer builds. DELVYN_SANITIZE=ON (or "address") instruments everything for AddressSanitizer
# and UndefinedBehaviorSanitizer; DELVYN_SANITIZE=thread for ThreadSanitizer. DELVYN_FUZZ (clang)
# instruments everything for libFuzzer coverage with AddressSanitizer and UndefinedBehaviorSanitizer,
# so the fuzz targets link the same libraries the game does.
set(DELVYN_SANITIZE OFF CACHE STRING "OFF, ON/address (ASan + UBSan) or thread (TSan)")

if(DELVYN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  # GCC warns that ThreadSanitizer does not model the fences Boost.Asio's handlers use.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-tsan)
  endif()
  add_link_options(-fsanitize=thread)
elseif(DELVYN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(DELVYN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DELVYN_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
