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
