# One static library per folder of src/, each a layer that links only the layers below it.
# A layer's headers are reachable only through an include root of its own (a link named after
# the folder), so a file that includes a higher layer fails to compile instead of relying on a
# convention.
#
#   setup_layer(NAME <folder> [SPEED] [PORTABLE files...] [WINDOWS files...] [LAYERS lower...]
#               [WINDOWS_LIBS system libraries...])
#
# The Windows release build optimises a layer for size (-Os), since every setup file carries
# it, unless the layer says SPEED: the decompressor and the installation steps, on the path
# of every byte installed, keep -O2 (and the LZMA SDK's decoder the build type's -O3); the
# install layer at -Os made a silent install of the 88 MB benchmark package 8 % slower.
function(setup_layer)
  cmake_parse_arguments(LAYER "SPEED" "NAME" "PORTABLE;WINDOWS;LAYERS;WINDOWS_LIBS" ${ARGN})
  set(target setup_${LAYER_NAME})
  set(root ${CMAKE_BINARY_DIR}/layer_roots/${LAYER_NAME})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${LAYER_NAME})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${LAYER_NAME} SYMBOLIC)
  endif()

  add_library(${target} STATIC ${LAYER_PORTABLE})
  if(WIN32)
    target_sources(${target} PRIVATE ${LAYER_WINDOWS})
    target_link_libraries(${target} PUBLIC ${LAYER_WINDOWS_LIBS})
  endif()
  # A layer with nothing portable is still a library in the native world, so its users link it.
  if(NOT LAYER_PORTABLE AND (NOT WIN32 OR NOT LAYER_WINDOWS))
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/empty_layer.cpp)
  endif()
  if(WIN32)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:$<IF:$<BOOL:${LAYER_SPEED}>,-O2,-Os>>)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  foreach(lower ${LAYER_LAYERS})
    target_link_libraries(${target} PUBLIC setup_${lower})
  endforeach()
endfunction()
