# The demo installation laid beside the built game, so the game runs from the
# build folder as from an installed one: world/<folder> compiled from
# data/world/<folder> by zalvora-worldc, and the plain folders of data/ (cup,
# logo) copied as they are. One target, zalvora_install_tree, builds it all;
# the game and the headless runner depend on it.

set(ZALVORA_INSTALL_OUTPUTS)

# Copies data/<name>/ to ${CMAKE_BINARY_DIR}/<name>/, file by file.
function(zalvora_copy_data_folder name)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data/${name}
    ${CMAKE_SOURCE_DIR}/data/${name}/*)
  set(outputs ${ZALVORA_INSTALL_OUTPUTS})
  foreach(rel ${files})
    set(out ${CMAKE_BINARY_DIR}/${name}/${rel})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/${name}/${rel} ${out}
      DEPENDS ${CMAKE_SOURCE_DIR}/data/${name}/${rel}
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set(ZALVORA_INSTALL_OUTPUTS ${outputs} PARENT_SCOPE)
endfunction()

# Compiles every world source folder data/world/<folder> into world/<folder>.
function(zalvora_compile_worlds)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/data/world/*)
  set(outputs ${ZALVORA_INSTALL_OUTPUTS})
  foreach(src ${entries})
    if(IS_DIRECTORY ${src})
      get_filename_component(folder ${src} NAME)
      file(GLOB_RECURSE deps CONFIGURE_DEPENDS ${src}/*)
      set(out ${CMAKE_BINARY_DIR}/world/${folder})
      add_custom_command(OUTPUT ${out}/data.pak
        COMMAND zalvora-worldc ${src} ${out}
        DEPENDS zalvora-worldc ${deps}
        COMMENT "Compiling world ${folder}"
        VERBATIM)
      list(APPEND outputs ${out}/data.pak)
    endif()
  endforeach()
  set(ZALVORA_INSTALL_OUTPUTS ${outputs} PARENT_SCOPE)
endfunction()

zalvora_compile_worlds()
zalvora_copy_data_folder(cup)
zalvora_copy_data_folder(logo)

add_custom_target(zalvora_install_tree ALL DEPENDS ${ZALVORA_INSTALL_OUTPUTS})
add_dependencies(zalvora zalvora_install_tree)
add_dependencies(zalvora-headless zalvora_install_tree)
