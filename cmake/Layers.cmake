# The game's layers, lowest first, and the folders of each in their order: a
# file may include its own folder and the folders before it, never one after
# it. CMakeLists.txt builds the layers from this list and
# cmake/CheckLayers.cmake checks the order of the folders inside a layer.
set(NYANGJIP_LAYERS engine base core features top)
set(NYANGJIP_LAYER_engine platform)
set(NYANGJIP_LAYER_base content)
set(NYANGJIP_LAYER_core state ui player quest reward camera)
set(NYANGJIP_LAYER_features interior house editmode store cat onboarding craft buff debug)
set(NYANGJIP_LAYER_top app)

# A layer's library: the sources of its folders (but the program's main), its
# include root and the layer below. The include root is a folder in the build
# tree holding one link per source folder of the layer, so that "house/House.h"
# is found through the features' root and nowhere else.
function(nyangjip_layer_library layer target below)
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${root})
    set(sources "")
    foreach(folder ${NYANGJIP_LAYER_${layer}})
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${folder})
            message(FATAL_ERROR "layer ${layer}: src/${folder} does not exist")
        endif()
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${folder_sources})
    endforeach()
    list(FILTER sources EXCLUDE REGEX ".*/src/app/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    if(below)
        target_link_libraries(${target} PUBLIC ${below})
    endif()
    add_dependencies(${target} layer_check)
endfunction()
