# Keeps the order of the game's folders given in Layers.cmake. The layers'
# include roots already refuse an include of a higher layer; this check also
# orders the folders inside one layer, so that no two of them include each other.
#
#   cmake -DSOURCE_DIR=<repository> -P cmake/CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
set(order "")
foreach(layer ${NYANGJIP_LAYERS})
    list(APPEND order ${NYANGJIP_LAYER_${layer}})
endforeach()

file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(problems "")
foreach(source ${sources})
    file(RELATIVE_PATH relative "${SOURCE_DIR}/src" "${source}")
    string(REPLACE "/" ";" parts "${relative}")
    list(LENGTH parts depth)
    list(GET parts 0 folder)
    if(depth LESS 2 OR NOT folder IN_LIST order)
        list(APPEND problems "src/${relative}: '${folder}' is in no layer (cmake/Layers.cmake lists them)")
        continue()
    endif()
    list(FIND order ${folder} own_rank)
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
        string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
        list(FIND order ${target} target_rank)
        if(target_rank GREATER own_rank)
            list(APPEND problems "src/${relative}: '${folder}' may not include '${target}', which stands above it: ${line}")
        endif()
    endforeach()
endforeach()

list(LENGTH problems count)
if(count GREATER 0)
    string(REPLACE ";" "\n  " listing "${problems}")
    message(FATAL_ERROR "${count} includes point up the layers:\n  ${listing}")
endif()
