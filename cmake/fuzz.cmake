# libFuzzer targets, one per tests/fuzz/*.cpp, each linked with its own copy
# of the engine built for fuzzing (clang only).
if(ZALVORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZALVORA_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  set(ZALVORA_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -g)
  zalvora_add_layers(_fuzz -fsanitize=fuzzer-no-link ${ZALVORA_FUZZ_FLAGS})

  add_library(zalvora_worldc_fuzz STATIC ${ZALVORA_WORLDC_SOURCES})
  target_include_directories(zalvora_worldc_fuzz PUBLIC ${CMAKE_SOURCE_DIR}/tools/worldc)
  target_compile_options(zalvora_worldc_fuzz PRIVATE -fsanitize=fuzzer-no-link ${ZALVORA_FUZZ_FLAGS})

  file(GLOB ZALVORA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp)
  set(ZALVORA_FUZZ_TARGETS "")
  foreach(_src IN LISTS ZALVORA_FUZZ_SOURCES)
    get_filename_component(_name ${_src} NAME_WE)
    add_executable(${_name} ${_src})
    target_compile_options(${_name} PRIVATE ${ZALVORA_WARNINGS} -fsanitize=fuzzer ${ZALVORA_FUZZ_FLAGS})
    target_link_options(${_name} PRIVATE -fsanitize=fuzzer ${ZALVORA_FUZZ_FLAGS})
    target_link_libraries(${_name} PRIVATE zalvora_engine_fuzz)
    # The level fixture of the tests loads the demo world from this build's
    # installation tree, which every target may use.
    target_sources(${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/sim/demo_level.cpp)
    target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${_name} PRIVATE ZALVORA_BUILD_DIR="${ZALVORA_INSTALL_TREE_DIR}")
    add_dependencies(${_name} zalvora_install_tree)
    if(_name STREQUAL "fuzz_worldc")
      target_link_libraries(${_name} PRIVATE zalvora_worldc_fuzz)
    endif()
    list(APPEND ZALVORA_FUZZ_TARGETS ${_name})
  endforeach()
  add_custom_target(fuzz_targets DEPENDS ${ZALVORA_FUZZ_TARGETS})
endif()
