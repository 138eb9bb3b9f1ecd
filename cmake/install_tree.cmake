# The demo installation: folders of data/ laid beside the built executables,
# so the game runs from the build folder as from an installed one. Each file
# is copied again when it changes; a new file is picked up at the next build
# (the glob is re-checked). Files removed from data/ stay in the build folder
# until it is cleaned.

if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  set(ZALVORA_INSTALL_TREE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
  set(ZALVORA_INSTALL_TREE_DIR ${CMAKE_BINARY_DIR})
endif()

add_custom_target(zalvora_install_tree)
add_dependencies(zalvora zalvora_install_tree)
add_dependencies(zalvora-headless zalvora_install_tree)

# Copies data/<folder> to <build>/<folder>, file by file.
function(zalvora_install_folder folder)
  set(from ${CMAKE_SOURCE_DIR}/data/${folder})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  set(outputs)
  foreach(file IN LISTS files)
    set(to ${ZALVORA_INSTALL_TREE_DIR}/${folder}/${file})
    add_custom_command(
      OUTPUT ${to}
      COMMAND ${CMAKE_COMMAND} -E copy ${from}/${file} ${to}
      DEPENDS ${from}/${file}
      COMMENT "Installing ${folder}/${file}"
      VERBATIM)
    list(APPEND outputs ${to})
  endforeach()
  add_custom_target(zalvora_install_${folder} DEPENDS ${outputs})
  add_dependencies(zalvora_install_tree zalvora_install_${folder})
endfunction()

zalvora_install_folder(lang)
zalvora_install_folder(cup)
zalvora_install_folder(logo)

# Compiles every world source folder data/world/<folder> into
# <build>/world/<folder> with zalvora-worldc, again whenever one of its source
# files or the compiler changes. The compiler replaces the whole folder, so
# removed sources leave nothing behind.
function(zalvora_compile_worlds)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/data/world/*)
  set(outputs)
  foreach(src IN LISTS entries)
    if(IS_DIRECTORY ${src})
      get_filename_component(folder ${src} NAME)
      file(GLOB_RECURSE deps CONFIGURE_DEPENDS ${src}/*)
      set(out ${ZALVORA_INSTALL_TREE_DIR}/world/${folder})
      add_custom_command(
        OUTPUT ${out}/data.pak
        COMMAND zalvora-worldc ${src} ${out}
        DEPENDS zalvora-worldc ${deps}
        COMMENT "Compiling world ${folder}"
        VERBATIM)
      list(APPEND outputs ${out}/data.pak)
    endif()
  endforeach()
  add_custom_target(zalvora_install_world DEPENDS ${outputs})
  add_dependencies(zalvora_install_tree zalvora_install_world)
endfunction()

zalvora_compile_worlds()
