#pragma once

#include "GameSession.h"
#include "ResumeCheck.h"
#include "ScreenLook.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What a quest on the board still asks for, as its line reads.
struct QuestGoal {
    std::string behaviour; // the line's heading: "만들기", "구매하기", "건네주기", ...
    std::string item;
    int have = 0;
    int need = 0;
};

// Figures of one playthrough, for the report.
struct PlayFigures {
    std::vector<double> furnitureMinutes; // game minute of each repair
    std::vector<double> spendMinutes; // game minute of each cleaning, repair, purchase, craft, unlock
    std::vector<std::pair<int, double>> levelMinutes; // level reached, game minute
    std::vector<std::string> resumes; // the points at which it quit and relaunched
};

// Plays from the title to the ending the way a player would: it looks at the
// screen, taps what it shows and decides only from what it reads there.
class Player {
public:
    Player(GameSession& session, std::filesystem::path shots, double limitMinutes);

    void Play();
    const PlayFigures& Figures() const { return figures; }
    // What a player would stumble on that did not stop the play.
    const std::set<std::string>& Findings() const { return findings; }
    // Where the relaunched game held other progress than the one that quit.
    const std::vector<std::string>& ResumeFaults() const { return resumeFaults; }

private:
    void PlayToTheEnd();
    ScreenLook Look();
    double Minutes() const { return session.GameSeconds() / 60.0; }
    [[noreturn]] void Fail(const std::string& step, const std::string& why);

    bool FollowStory(const ScreenLook& screen);
    bool AnswerPopup(const ScreenLook& screen);
    bool ClaimQuests(const ScreenLook& screen);
    void ReadGoals();
    bool WorkOnGoals();
    // The first world button of the kind that a tap reaches; when menu buttons
    // cover every one, pans towards them and says so.
    std::optional<UiObject> WorldButton(const ScreenLook& screen, const std::string& tail, bool& panned);
    bool CleanTrash(const ScreenLook& screen);
    bool Repair(const ScreenLook& screen);
    bool OpenNextRoom(const ScreenLook& screen);
    bool LookAround();

    void TapCat(int times);
    // The cat on the screen, panning back to it when the camera went away.
    const UiObject* FindCat(ScreenLook& screen);
    void CollectDrops();
    // The tutorial shows something to tap, over whatever the play was doing.
    bool TutorialWaits(const ScreenLook& screen) const;
    void EarnCoins(int coins, const std::string& step);
    void Buy(const std::string& item, int count, const std::string& step);
    void Craft(const std::string& item, int count, const std::string& step, int depth);
    void Acquire(const std::string& item, int count, bool sold, const std::string& step, int depth);
    bool StoreSells(const std::string& item);
    bool SelectRecipe(const std::string& item);
    // A swipe along the floor; false when the camera did not move (at its bound).
    bool Pan(int direction);
    // A point on bare floor or wall, on the right (side 1) or the left (-1).
    std::optional<std::pair<float, float>> FreeSpot(const ScreenLook& screen, int side) const;
    // Reads the name of a shown ingredient and whether the store sells it.
    std::pair<std::string, bool> IdentifyIngredient(const UiObject& frame);
    void CloseFrontPopup();
    // Opens a menu by its button, or taps the cat when the button is not shown yet.
    bool OpenMenu(const std::string& key);
    void Spent();

    void ResumeAt(const std::string& point);
    // Quits and relaunches, then compares the loaded progress with the baseline
    // (what the game would have saved, unless given).
    void ResumeFrom(const std::string& point, nlohmann::json baseline);
    void ResumeHoldingAPiece();
    void ResumeDuringTheBuff();
    void ResumeWhileCleaning(const UiObject& cleanButton);

    GameSession& session;
    std::filesystem::path shots;
    double limitMinutes;
    PlayFigures figures;
    std::vector<QuestGoal> goals;
    std::map<std::string, int> cleaningCosts; // a trash pile's price, once its bubble was read
    std::map<std::string, bool> resumed;
    std::map<std::string, int> tutorialTaps; // what of the tutorial was tapped, by its line
    std::string lastSpeech;
    std::set<std::string> findings;
    std::vector<std::string> resumeFaults;
    bool ended = false;
    bool failed = false; // a failure already took its screenshot
    double lastBoardMinutes = -10;
    double lastLookAroundMinutes = -10;
    double lastUnlockMinutes = -10;
    double menusHiddenUntil = -10;
    std::map<std::string, double> waitUntil; // a repair left until then, by its button
    float catX = 0;
    float catY = 0;
};
