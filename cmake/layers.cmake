# The two layers of the engine.
#   zalvora_platform<suffix>: src/platform and the built-in files; the only
#     code that sees SDL and the decoders, which it links PRIVATE, so their
#     include paths never reach what links it.
#   zalvora_engine<suffix>: the game (core, world, sim, script, render,
#     frontend) on top of the platform's own API.
# ARGN: extra C++ compile options for both (the fuzz build's instrumentation).
file(GLOB ZALVORA_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
file(GLOB_RECURSE ZALVORA_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/core/*.cpp
  ${CMAKE_SOURCE_DIR}/src/world/*.cpp
  ${CMAKE_SOURCE_DIR}/src/sim/*.cpp
  ${CMAKE_SOURCE_DIR}/src/script/*.cpp
  ${CMAKE_SOURCE_DIR}/src/render/*.cpp
  ${CMAKE_SOURCE_DIR}/src/frontend/*.cpp)
set(ZALVORA_PLATFORM_LIBS
  PkgConfig::SDL2 PkgConfig::VORBISFILE PNG::PNG JPEG::JPEG ZLIB::ZLIB)

function(zalvora_add_layers suffix)
  set(platform zalvora_platform${suffix})
  set(game zalvora_engine${suffix})
  add_library(${platform} STATIC ${ZALVORA_PLATFORM_SOURCES} ${ZALVORA_EMBED_SOURCES})
  target_include_directories(${platform} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${platform} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${ZALVORA_WARNINGS} ${ARGN}>)
  target_link_libraries(${platform} PRIVATE ${ZALVORA_PLATFORM_LIBS})

  add_library(${game} STATIC ${ZALVORA_GAME_SOURCES})
  target_compile_options(${game} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${ZALVORA_WARNINGS} ${ARGN}>)
  target_link_libraries(${game} PUBLIC ${platform})
endfunction()
