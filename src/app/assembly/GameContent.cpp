#include "app/assembly/GameContent.h"

#include "content/LoadContent.h"

void GameContent::Load(const std::string& contentDir)
{
    content = LoadContent(contentDir);
    house = LoadHouseLayout(contentDir, content);
}
