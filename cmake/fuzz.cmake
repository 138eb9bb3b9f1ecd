# libFuzzer targets, one per tests/fuzz/*.cpp, each linked with its own copy
# of the engine built for fuzzing (clang only).
if(ZALVORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZALVORA_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  set(ZALVORA_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -g)
  zalvora_add_layers(_fuzz -fsanitize=fuzzer-no-link ${ZALVORA_FUZZ_FLAGS})

  file(GLOB ZALVORA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp)
  set(ZALVORA_FUZZ_TARGETS "")
  foreach(_src IN LISTS ZALVORA_FUZZ_SOURCES)
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${_name} ${_src})
    target_compile_options(${_name} PRIVATE ${ZALVORA_WARNINGS} -fsanitize=fuzzer ${ZALVORA_FUZZ_FLAGS})
    target_link_options(${_name} PRIVATE -fsanitize=fuzzer ${ZALVORA_FUZZ_FLAGS})
    target_link_libraries(${_name} PRIVATE zalvora_engine_fuzz)
    list(APPEND ZALVORA_FUZZ_TARGETS ${_name})
  endforeach()
  add_custom_target(fuzz_targets DEPENDS ${ZALVORA_FUZZ_TARGETS})
endif()
