// Checks every picture of the sprite manifest once, at build time, and writes
// the record of the good ones beside the build's resources: the game trusts
// that record, so its first start need not rasterise every picture to check
// it. A bad picture fails the build with the game's own message.
//
//   nyangjip_picture_record RESOURCE_DIR RECORD_FILE

#include "app/assembly/GameContent.h"
#include "platform/Log.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: nyangjip_picture_record RESOURCE_DIR RECORD_FILE\n");
        return 2;
    }
    Log::SetEcho(false);
    std::string error;
    if (!GameContent::RecordGoodPictures(argv[1], argv[2], error)) {
        std::fprintf(stderr, "nyangjip_picture_record: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
