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

# The installed game. The share folder sits beside bin, where the game looks.
set(NYANGJIP_SHARE share/nyangjip)
install(TARGETS nyangjip RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${NYANGJIP_SHARE}/content
    FILES_MATCHING PATTERN "*.json")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/ DESTINATION ${NYANGJIP_SHARE}/art
    FILES_MATCHING PATTERN "*.json" PATTERN "*.svg" PATTERN "*.png" PATTERN "*.wav" PATTERN "*.ogg"
    PATTERN "nyangjip.svg" EXCLUDE)
install(FILES ${NYANGJIP_FONT_FILES} DESTINATION ${NYANGJIP_SHARE}/fonts)
# The fonts' licence asks that it travel with them.
if(EXISTS /usr/share/doc/fonts-nanum/copyright)
    install(FILES /usr/share/doc/fonts-nanum/copyright DESTINATION ${NYANGJIP_SHARE}/fonts RENAME COPYRIGHT)
endif()

# Of the thousands of Twemoji pictures, only those the manifest names.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/manifest.json)
file(READ ${CMAKE_SOURCE_DIR}/art/manifest.json manifest)
string(JSON sprite_count LENGTH "${manifest}")
set(twemoji_files "")
if(sprite_count GREATER 0)
    math(EXPR last_sprite "${sprite_count} - 1")
    foreach(index RANGE ${last_sprite})
        string(JSON key MEMBER "${manifest}" ${index})
        string(JSON code ERROR_VARIABLE not_twemoji GET "${manifest}" "${key}" twemoji)
        if(NOT not_twemoji)
            list(APPEND twemoji_files ${TWEMOJI_SVG_DIR}/${code}.svg)
        endif()
    endforeach()
endif()
install(DIRECTORY DESTINATION ${NYANGJIP_SHARE}/twemoji)
if(twemoji_files)
    list(REMOVE_DUPLICATES twemoji_files)
    install(FILES ${twemoji_files} DESTINATION ${NYANGJIP_SHARE}/twemoji)
endif()
# The credits for the Twemoji pictures and the fonts.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION share/doc/nyangjip)

# The desktop entry names the installed binary by its full path, known only
# when installing (cmake --install --prefix may choose another prefix).
install(FILES ${CMAKE_SOURCE_DIR}/art/nyangjip.svg DESTINATION share/icons/hicolor/scalable/apps)
install(CODE [[
    set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/nyangjip.desktop")
    message(STATUS "Installing: ${entry}")
    file(WRITE "${entry}" "[Desktop Entry]
Type=Application
Name=Nyangjip
Name[ko]=냥집
GenericName=Cosy house game
GenericName[ko]=아늑한 집 꾸미기 게임
Comment=A girl and her cat restore an old house room by room
Comment[ko]=소녀와 고양이가 낡은 집을 한 방씩 고쳐 나가요
Exec=\"${CMAKE_INSTALL_PREFIX}/bin/nyangjip\"
Icon=nyangjip
Terminal=false
Categories=Game;
")
]])

# The record of the pictures found good, made at build time by the game's own
# check and installed with the resources, so that a first start need not
# rasterise every picture to check it (the game checks anew any picture whose
# content the record does not hold).
add_executable(nyangjip_picture_record ${CMAKE_SOURCE_DIR}/tools/picture_record/PictureRecord.cpp)
target_link_libraries(nyangjip_picture_record PRIVATE game)
set_target_properties(nyangjip_picture_record PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
nyangjip_resources_beside(${CMAKE_BINARY_DIR}/tools)
file(GLOB_RECURSE NYANGJIP_PICTURE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.svg ${CMAKE_SOURCE_DIR}/art/*.png)
set(NYANGJIP_PICTURE_RECORD ${NYANGJIP_BUILD_RESOURCES}/checked-pictures)
add_custom_command(OUTPUT ${NYANGJIP_PICTURE_RECORD}
    COMMAND nyangjip_picture_record ${NYANGJIP_BUILD_RESOURCES} ${NYANGJIP_PICTURE_RECORD}
    DEPENDS nyangjip_picture_record ${CMAKE_SOURCE_DIR}/art/manifest.json ${NYANGJIP_PICTURE_FILES}
    COMMENT "Checking every picture of the manifest once")
add_custom_target(picture_record ALL DEPENDS ${NYANGJIP_PICTURE_RECORD})
install(FILES ${NYANGJIP_PICTURE_RECORD} DESTINATION ${NYANGJIP_SHARE})
