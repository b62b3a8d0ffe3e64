# The game's read-only files, laid out as the game looks for them at run time
# (src/platform/storage/ResourceRoot.h): content/, art/, fonts/, twemoji/.
# No path is compiled in. In the build tree a folder of links named
# "resources" stands beside each binary; an install copies the files into
# <prefix>/share/nyangjip beside <prefix>/bin/nyangjip, with a desktop entry
# and an icon.

set(NYANGJIP_FONT_FILES ${NANUM_FONT_DIR}/NanumSquareRoundR.ttf ${NANUM_FONT_DIR}/NanumSquareRoundB.ttf)

# The build tree's resource folder, beside the game binary.
set(NYANGJIP_BUILD_RESOURCES ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${NYANGJIP_BUILD_RESOURCES}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${NYANGJIP_BUILD_RESOURCES}/content SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/art ${NYANGJIP_BUILD_RESOURCES}/art SYMBOLIC)
file(CREATE_LINK ${TWEMOJI_SVG_DIR} ${NYANGJIP_BUILD_RESOURCES}/twemoji SYMBOLIC)
foreach(font ${NYANGJIP_FONT_FILES})
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${NYANGJIP_BUILD_RESOURCES}/fonts/${name} SYMBOLIC)
endforeach()

# Gives a binary built into folder the same resources, as its own "resources".
function(nyangjip_resources_beside folder)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${NYANGJIP_BUILD_RESOURCES} ${folder}/resources SYMBOLIC)
endfunction()
