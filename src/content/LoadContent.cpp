/*
 * Builds the whole content database by running the family loaders one after another on the same
 * object, each adding to what the earlier ones left. It is returned only when all of them succeed.
 */
#include "content/LoadContent.h"

#include "content/ContentLoaders.h"
#include "platform/Log.h"

ContentDatabase LoadContent(const std::string& contentDir)
{
    ContentDatabase content;
    try {
        LoadItemFamily(contentDir, content);
        LoadRecipeFamily(contentDir, content);
        LoadWorkBenchFamily(contentDir, content);
        LoadLevelFamily(contentDir, content);
        LoadRoomRewardFamily(contentDir, content);
        LoadQuestFamily(contentDir, content);
        LoadFurnitureSetFamily(contentDir, content);
        LoadDialogueFamily(contentDir, content);
        LoadOnBoardingFamily(contentDir, content);
        LoadSoundFamily(contentDir, content);
        LoadColorFamily(contentDir, content);
        LoadStyleFamily(contentDir, content);
        LoadCatFamily(contentDir, content);
        LoadStoreFamily(contentDir, content);
    } catch (const ContentError& error) {
        // Logged and then rethrown, so the caller still learns of the failure and the half-filled
        // database is dropped.
        Log::Write(std::string("The content cannot be used: ") + error.what());
        throw;
    }
    return content;
}
