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

# A layer's include root: a folder in the build tree holding one link per
# source folder of the layer, so that "house/House.h" is found through the
# features' root and nowhere else.
function(nyangjip_layer_root layer)
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${NYANGJIP_LAYER_${layer}})
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${folder})
            message(FATAL_ERROR "layer ${layer}: src/${folder} does not exist")
        endif()
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    set(NYANGJIP_LAYER_ROOT_${layer} ${root} PARENT_SCOPE)
endfunction()
