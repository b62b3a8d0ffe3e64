# What keeps a build from scratch short on a small machine: CI has two cores
# and builds everything twice. Every setting here applies to all targets, so a
# new library or executable gets it without a line of its own.

# Batches of sources compiled as one file (a unity build): the headers they
# share are read, and their inline functions compiled, once per batch instead
# of once per file. Fast from scratch, slower when one file changes, and
# compile_commands.json then lists the batches instead of the files, so the
# everyday build leaves it off and the sanitizer build turns it on. The files
# of one target therefore keep their file-scope names apart, anonymous
# namespaces and using-directives included: a clash shows in the sanitizer
# build as a redefinition or an ambiguous name.
option(NYANGJIP_UNITY "Compile the sources in batches (unity build)" OFF)
set(CMAKE_UNITY_BUILD ${NYANGJIP_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16 CACHE STRING "Sources per batch in a unity build (0: one batch per target)")

# lld links the test binary, debug information and all, in a third of the time ld takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld NYANGJIP_HAVE_LLD)
if(NYANGJIP_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# The standard headers that nearly every file reads, most of them through
# platform/Component.h; a target adds its own heavy ones (the tests add GoogleTest).
set(NYANGJIP_PRECOMPILED_HEADERS
    <algorithm> <cmath> <cstdint> <functional> <memory> <string> <unordered_map> <vector>)

# Gives every C++ target below the directory the precompiled headers. Called
# once, at the end of the top-level CMakeLists.txt, when every target exists.
function(nyangjip_precompile_headers directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            target_precompile_headers(${target} PRIVATE ${NYANGJIP_PRECOMPILED_HEADERS})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        nyangjip_precompile_headers(${subdirectory})
    endforeach()
endfunction()
