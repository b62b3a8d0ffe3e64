# Every dependency is a Debian package (plus one npm package for the icons).
# A missing one stops the configuration with the name of the package to install.

macro(nyangjip_require package debian)
    find_package(${package} ${ARGN} QUIET)
    if(NOT ${package}_FOUND)
        message(FATAL_ERROR "${package} was not found: install the Debian package ${debian} (scripts/play.sh and scripts/test.sh install every package)")
    endif()
endmacro()

nyangjip_require(SDL2 libsdl2-dev)
nyangjip_require(SDL2_image libsdl2-image-dev)
nyangjip_require(SDL2_ttf libsdl2-ttf-dev)
nyangjip_require(SDL2_mixer libsdl2-mixer-dev)
nyangjip_require(nlohmann_json nlohmann-json3-dev)
if(NYANGJIP_TESTS)
    nyangjip_require(GTest libgtest-dev)
endif()
if(NYANGJIP_BENCH AND NOT NYANGJIP_SANITIZE)
    nyangjip_require(benchmark libbenchmark-dev)
endif()

set(NANUM_FONT_DIR /usr/share/fonts/truetype/nanum)
foreach(face NanumSquareRoundR NanumSquareRoundB)
    if(NOT EXISTS ${NANUM_FONT_DIR}/${face}.ttf)
        message(FATAL_ERROR "${face}.ttf was not found in ${NANUM_FONT_DIR}: install the Debian package fonts-nanum")
    endif()
endforeach()

# The Twemoji pictures are installed by the set-up into the build tree, never committed.
set(TWEMOJI_SVG_DIR ${CMAKE_BINARY_DIR}/twemoji/node_modules/@twemoji/svg)
if(NOT EXISTS ${TWEMOJI_SVG_DIR}/1f408.svg)
    find_program(NPM_EXECUTABLE npm)
    if(NOT NPM_EXECUTABLE)
        message(FATAL_ERROR "npm was not found: install the Debian package npm (needed once for the @twemoji/svg icons)")
    endif()
    message(STATUS "Installing @twemoji/svg into ${CMAKE_BINARY_DIR}/twemoji")
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/twemoji)
    execute_process(
        COMMAND ${NPM_EXECUTABLE} install --no-audit --no-fund --prefix ${CMAKE_BINARY_DIR}/twemoji @twemoji/svg
        RESULT_VARIABLE npm_result OUTPUT_QUIET)
    if(NOT npm_result EQUAL 0 OR NOT EXISTS ${TWEMOJI_SVG_DIR}/1f408.svg)
        message(FATAL_ERROR "npm could not install @twemoji/svg into ${CMAKE_BINARY_DIR}/twemoji")
    endif()
endif()
