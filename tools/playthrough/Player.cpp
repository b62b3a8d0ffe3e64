/*
 * Plays the game from the title to the ending by reading what the screen lists and answering with
 * taps, drags and waits. PlayToTheEnd offers a new look at the screen to a chain of handlers in
 * order of priority; the first that reports work done ends the round, and the cat is tapped when
 * none does. Repairs, quests and crafting share the helpers that buy, make or earn what is
 * missing. At chosen points the game is quit and relaunched, and its saved progress is compared
 * with what it was before.
 */
#include "Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace {

// The slash at the end matters: PopupOf cuts this prefix off and reads the popup's name from the
// very next character.
constexpr const char* Popups = "Canvas/Screens/Popups/";
constexpr double CatTapSeconds = 0.5; // two taps a second, as a player at ease taps
constexpr double StartSeconds = 2.5;
// Recipes that lead back to each other would otherwise recurse without end. Depths 0 to 4 pass in
// Acquire; 5 fails the run.
constexpr int MostAcquireDepth = 4;
// The smallest touch target, in screen pixels at the reference width of 2337.
constexpr float FingerPixels = 48;
// This name and the next are also keys in `resumed`, where Repair looks up which of the two
// special checkpoints is still due.
constexpr const char* HoldingAPiece = "in edit mode with a piece held";
constexpr const char* DuringTheBuff = "during the auto-tap buff";

// With position 0, rfind can match only at the very start, so the rest of the text is not
// searched.
bool StartsWith(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

// Strips spaces only, not tabs or line ends. A text of nothing but spaces has no first character
// to keep and becomes empty.
std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Only the centre of the inner object counts, and the outer edges belong to the inside. An object
// without a size thus acts as a single point, which IdentifyIngredient makes use of.
bool Inside(const UiObject& inner, const UiObject& outer)
{
    return inner.CenterX() >= outer.x && inner.CenterX() <= outer.x + outer.width && inner.CenterY() >= outer.y
        && inner.CenterY() <= outer.y + outer.height;
}

// The popup a listed object belongs to ("StorePopup"), or nothing.
std::string PopupOf(const UiObject& object)
{
    if (!StartsWith(object.path, Popups))
        return "";
    // "Canvas/Screens/Popups/StorePopup/Panel/Close" leaves "StorePopup/Panel/Close" and then
    // "StorePopup". Without a further slash the whole rest is the name.
    std::string rest = object.path.substr(std::string(Popups).size());
    return rest.substr(0, rest.find('/'));
}

}

Player::Player(GameSession& playing, std::filesystem::path shotFolder, double limit)
    : session(playing)
    , shots(std::move(shotFolder))
    , limitMinutes(limit)
{
}

// A look holds one listing and does not follow later taps, so whoever acts on the screen takes a
// new one to see the result.
ScreenLook Player::Look()
{
    return ScreenLook(session.Ui());
}

// Always ends by throwing, so callers need no return after it. The screenshot and the listing are
// extras: when the game no longer answers, the Stuck they raise is swallowed and the reason given
// by the caller still gets out.
void Player::Fail(const std::string& step, const std::string& why)
{
    failed = true;
    std::string shot;
    try {
        shot = session.Screenshot(shots / "stuck.png");
        std::ofstream listing(shots / "stuck-ui.txt");
        for (const UiObject& object : session.Ui())
            listing << object.kind << ' ' << object.path << " \"" << object.text << "\" " << object.x << ',' << object.y
                    << ' ' << object.width << 'x' << object.height << (object.interactable ? " interactable" : "")
                    << '\n';
        shot += ", what the screen lists: " + (shots / "stuck-ui.txt").string();
    } catch (const Stuck&) {
        shot = "(none: the game did not answer)";
    }
    char when[64];
    std::snprintf(when, sizeof when, "%.1f", Minutes());
    throw Stuck(step + ": " + why + " (at " + when + " min of game time; screenshot " + shot + ")");
}

void Player::Play()
{
    try {
        PlayToTheEnd();
    } catch (const Stuck& stuck) {
        // Fail has already added the time and the screenshot, so its message passes on unchanged
        // instead of being wrapped a second time.
        if (failed)
            throw;
        // The driver refused a command: the screen shows where.
        Fail("playing", stuck.what());
    }
}

void Player::PlayToTheEnd()
{
    session.Launch();
    session.Step(0.5);
    int lookingWithoutTime = 0;
    double lastSeconds = -1;
    while (!ended) {
        if (Minutes() > limitMinutes)
            Fail("playing", "no ending after " + std::to_string(static_cast<int>(limitMinutes)) + " minutes");
        // Counts rounds in a row that began at the same game time. The start value of -1 matches
        // no clock that begins at 0, and a round that moves the clock sets the count back to 0.
        lookingWithoutTime = session.GameSeconds() == lastSeconds ? lookingWithoutTime + 1 : 0;
        lastSeconds = session.GameSeconds();
        if (lookingWithoutTime > 20)
            Fail("playing", "twenty looks at the screen found nothing to do and no time passed");
        ScreenLook screen = Look();
        // A piece whose trash is gone is repaired before the next pile is paid for,
        // so that the room fills in piece by piece.
        // While the tutorial keeps a menu back, a repair that needs it waits behind the trash.
        const bool menusHidden = Minutes() < menusHiddenUntil;
        // The order is the priority, and the first true skips the rest, since the look is out of
        // date once a handler has acted. LookAround may collect drops or pan and still return
        // false, which is why OpenNextRoom gets a look of its own.
        if (FollowStory(screen) || AnswerPopup(screen) || ClaimQuests(screen) || (menusHidden && CleanTrash(screen))
            || Repair(screen) || CleanTrash(screen) || WorkOnGoals() || LookAround() || OpenNextRoom(Look()))
            continue;
        // Twenty rounds of half a second make 10 seconds of game time, which also clears the
        // standstill count above, unless a waiting tutorial stops them.
        TapCat(20);
    }
}

// Handles one story element per call and returns true when it tapped, waited or resumed. False
// means that the story asks for nothing more at the moment, and the other handlers get their turn.
bool Player::FollowStory(const ScreenLook& screen)
{
    if (const UiObject* start = screen.Find("Title/Content/StartButton")) {
        session.Tap(*start);
        // The house loads a second after the tap and the prologue opens over it
        // a second later: the player watches it come.
        session.Step(StartSeconds);
        return true;
    }
    if (screen.HasPart("/EndingPage")) {
        ended = true;
        session.Screenshot(shots / "ending.png");
        if (const UiObject* close = screen.Find("/EndingClose"))
            session.Tap(*close);
        return true;
    }
    if (const UiObject* prologue = screen.Find("/PrologueButton")) {
        // The relaunch happens with the prologue still open. On later prologue pages the point is
        // already in `resumed`, so the call returns at once and only the tap remains.
        ResumeAt("mid-prologue");
        session.Tap(*prologue);
        session.Step(0.5);
        return true;
    }
    if (const UiObject* next = screen.Find("/DialogueNext")) {
        session.Tap(*next);
        session.Step(0.5);
        return true;
    }
    // A story page still opening or typing is read, not tapped through.
    if (screen.HasPart("Story/ProloguePage/") || screen.HasPart("/DialogueGroup/")) {
        session.Step(0.5);
        return true;
    }
    // The tutorial: each new line of its speech box is a checkpoint to resume at;
    // what it offers to tap is tapped, unless tapping it changed nothing twice, in
    // which case it points at something the rest of the play does (the cat, a broom).
    const UiObject* speech = screen.FindWhere([&](const UiObject& object) {
        return object.path.find("Screens/Tutorial/") != std::string::npos && object.kind == "text"
            && object.name == "Script" && !object.text.empty()
            && ScreenLook::Visible(object, session.Width(), session.Height());
    });
    if (speech && !resumed.contains("mid-tutorial: " + speech->text)) {
        // A line still typing is read to its end first.
        const std::string line = speech->text;
        // The text must read the same on two looks: "He" and then "Hello" waits once more, and
        // only a second "Hello" goes on to the checkpoint. Without this, each half-typed text
        // would become a checkpoint and cost a relaunch.
        if (line != lastSpeech) {
            lastSpeech = line;
            session.Step(0.5);
            return true;
        }
        ResumeAt("mid-tutorial: " + line);
        return true;
    }
    // Its focus moves from target to target: what it circles now is part of the key.
    auto tapKey = [&](const UiObject& object) {
        // Path, position in whole pixels and spoken line together make the key, so the same button
        // under a new line starts again with a count of zero.
        return object.path + "|" + std::to_string(static_cast<int>(object.x)) + ","
            + std::to_string(static_cast<int>(object.y)) + "|" + (speech ? speech->text : "");
    };
    // A line that says to tap on ("톡 눌러서 계속") is tapped until it goes; anything
    // else twice, then it is left to the rest of the play.
    const bool tapOn = screen.FindWhere([&](const UiObject& object) {
        return object.path.find("Screens/Tutorial/") != std::string::npos && object.name == "Hint"
            && ScreenLook::Visible(object, session.Width(), session.Height());
    }) != nullptr;
    // A target not tapped yet counts as 0 and qualifies. Once it has had its 10 or 2 taps it is
    // passed over, so the search can settle on another one or find nothing.
    const UiObject* tutorial = screen.FindWhere([&](const UiObject& object) {
        return object.path.find("Screens/Tutorial/") != std::string::npos && object.interactable
            && ScreenLook::Visible(object, session.Width(), session.Height())
            && tutorialTaps[tapKey(object)] < (tapOn ? 10 : 2);
    });
    if (tutorial) {
        ++tutorialTaps[tapKey(*tutorial)];
        session.Tap(*tutorial);
        session.Step(0.5);
        return true;
    }
    return false;
}

// Accepts or confirms the popups it knows by their button and closes whichever other one is open.
// QuestAlarm is left alone and does not count as a popup that needs an answer.
bool Player::AnswerPopup(const ScreenLook& screen)
{
    if (const UiObject* accept = screen.Find("LevelUpPopup/Panel/Accept")) {
        session.Tap(*accept);
        session.Step(2);
        figures.levelMinutes.push_back({ Look().Level(), Minutes() });
        return true;
    }
    if (const UiObject* accept = screen.Find("NewAreaPopup/Panel/Accept")) {
        session.Tap(*accept);
        session.Step(3);
        ResumeAt("after the living room opens");
        return true;
    }
    if (const UiObject* confirm = screen.Find("NoCoinPopup/Panel/Confirm")) {
        session.Tap(*confirm);
        session.Step(0.5);
        return true;
    }
    const UiObject* front = screen.FindWhere(
        [](const UiObject& object) { return !PopupOf(object).empty() && PopupOf(object) != "QuestAlarm"; });
    if (!front)
        return false;
    CloseFrontPopup();
    return true;
}

// The first listed popup other than QuestAlarm is taken as the front one. The close button has to
// belong to that same popup, so one that lies open beneath it is not closed by mistake.
void Player::CloseFrontPopup()
{
    ScreenLook screen = Look();
    std::string front;
    for (const UiObject& object : screen.Objects()) {
        front = PopupOf(object);
        if (!front.empty() && front != "QuestAlarm")
            break;
    }
    if (front.empty())
        return;
    const UiObject* close = screen.FindWhere([&](const UiObject& object) {
        return PopupOf(object) == front && object.kind == "button" && object.name == "Close";
    });
    if (!close)
        Fail("closing " + front, "it shows no close button");
    session.Tap(*close);
    session.Step(0.5);
}

// Claims what the quest board offers and reads the goals anew. True means that the round is used
// up; a visit that claimed nothing normally returns false, so that work on the goals can follow in
// the same round.
bool Player::ClaimQuests(const ScreenLook& screen)
{
    if (!screen.Has("Hud/QuestButton"))
        return false;
    const bool alarm = screen.Has("Hud/QuestButton/Alarm");
    // These behaviours are the ones WorkOnGoals can act on. While one of them is unfinished the
    // board stays shut; goals of another kind do not hold it back.
    const bool goalsOpen = std::any_of(goals.begin(), goals.end(), [](const QuestGoal& goal) {
        return goal.have < goal.need
            && (goal.behaviour == "만들기" || goal.behaviour == "구매하기" || goal.behaviour == "건네주기");
    });
    // Without the alarm dot, a visit waits until at least a minute of game time has passed since
    // the last one.
    if (goalsOpen || (!alarm && Minutes() - lastBoardMinutes < 1.0))
        return false;
    lastBoardMinutes = Minutes();
    // When the button is hidden, OpenMenu has already spent its time on the cat, so the look that
    // the later handlers would get is stale.
    if (!OpenMenu("QUEST_BUTTON"))
        return true;
    int claims = 0;
    // The board is read again after each claim because a claim can change the list. A level-up
    // popup ends the claiming early; AnswerPopup accepts it in the next round.
    for (int attempt = 0; attempt < 30; ++attempt) {
        ScreenLook board = Look();
        if (board.Has("LevelUpPopup/Panel/Accept"))
            return true;
        const UiObject* complete = board.FindWhere([](const UiObject& object) {
            return PopupOf(object) == "QuestPopup" && object.name == "Complete" && object.interactable;
        });
        if (!complete)
            break;
        session.Tap(*complete);
        session.Step(0.5);
        ++claims;
    }
    ReadGoals();
    const ScreenLook board = Look();
    if (board.Has("QuestPopup/Panel/Close"))
        session.TapKey("QUEST_CLOSE_BUTTON");
    session.Step(0.5);
    if (alarm && claims == 0)
        lastBoardMinutes = Minutes() + 1.0; // the dot tells of new quests only: look again later
    return claims > 0;
}

void Player::ReadGoals()
{
    goals.clear();
    // Neighbouring pages overlap after the drag, so the same quest can be read twice. Its task
    // text serves as identity, and insert reports a repeat.
    std::set<std::string> seen;
    // The sub quests run below the board's frame: read, drag the list up, read again.
    for (int page = 0; page < 3; ++page) {
        ScreenLook board = Look();
        bool cut = false;
        for (const UiObject* item : board.All([](const UiObject& object) {
                 return PopupOf(object) == "QuestPopup" && object.name == "QuestItem" && object.kind == "image";
             })) {
            // On a screen 1080 high, an item that ends below 918 counts as cut off and asks for a
            // further page. When no item does, the list has been read to its end.
            cut |= item->y + item->height > session.Height() * 0.85f;
            const UiObject* task = board.FindWhere(
                [&](const UiObject& object) { return object.EndsWith("QuestItem/Task") && Inside(object, *item); });
            const UiObject* amount = board.FindWhere(
                [&](const UiObject& object) { return object.EndsWith("QuestItem/Amount") && Inside(object, *item); });
            if (!task || !amount || !seen.insert(task->text).second)
                continue;
            QuestGoal goal;
            // The text has the form "behaviour: item". Without a colon the whole text becomes the
            // behaviour and the item stays empty, which makes WorkOnGoals pass the goal over.
            size_t colon = task->text.find(':');
            goal.behaviour = Trimmed(task->text.substr(0, colon));
            goal.item = colon == std::string::npos ? "" : Trimmed(task->text.substr(colon + 1));
            if (ParseFraction(amount->text, goal.have, goal.need) && goal.have < goal.need)
                goals.push_back(goal);
            session.Note("quest " + task->text + " " + amount->text);
        }
        if (!cut)
            return;
        // The finger goes up in six moves of 0.07 of the height, from 0.8 to 0.38: 864 to about
        // 410 on a screen 1080 high. The list then gets half a second before it is read again.
        const float x = session.Width() / 2.0f;
        session.Press(x, session.Height() * 0.8f);
        for (int part = 1; part <= 6; ++part)
            session.Move(x, session.Height() * (0.8f - 0.07f * part));
        session.Release();
        session.Step(0.5);
    }
}

// Works on the first unfinished goal it knows how to serve and then returns, so that story and
// popups are looked at again before the next goal.
bool Player::WorkOnGoals()
{
    for (QuestGoal& goal : goals) {
        if (goal.have >= goal.need || goal.item.empty())
            continue;
        const int missing = goal.need - goal.have;
        const std::string step = "quest \"" + goal.behaviour + ": " + goal.item + "\"";
        if (goal.behaviour == "만들기")
            Craft(goal.item, missing, step, 0);
        else if (goal.behaviour == "구매하기")
            Buy(goal.item, missing, step);
        else if (goal.behaviour == "건네주기")
            Acquire(goal.item, missing, StoreSells(goal.item), step, 0);
        else
            continue;
        // The goal is marked as met without proof, because Craft and Buy may come back early when
        // their menu is hidden. This lets the board open again, and ReadGoals then lists what is
        // really still missing.
        goal.have = goal.need;
        return true;
    }
    return false;
}

// Finds a button in the house that a tap can reach. Nothing with `panned` true means that the
// camera moved and the caller should look again; nothing with `panned` false means that there is
// no such button. Buttons whose waiting time in `waitUntil` has not run out are left aside.
std::optional<UiObject> Player::WorldButton(const ScreenLook& screen, const std::string& tail, bool& panned)
{
    panned = false;
    std::vector<const UiObject*> buttons = screen.All([&](const UiObject& object) {
        return object.kind == "world" && object.EndsWith(tail) && object.interactable
            && ScreenLook::Visible(object, session.Width(), session.Height()) && !(waitUntil[object.path] > Minutes());
    });
    // Only interactable objects outside the house count as a cover; pictures and texts that take
    // no taps do not, nor do other objects of the house.
    auto coveredAt = [&](float x, float y) {
        return screen.FindWhere([&](const UiObject& object) {
            return object.kind != "world" && object.interactable && x >= object.x && x <= object.x + object.width
                && y >= object.y && y <= object.y + object.height;
        });
    };
    for (const UiObject* button : buttons) {
        if (!coveredAt(button->CenterX(), button->CenterY()))
            return *button;
    }
    if (buttons.empty())
        return std::nullopt;
    // For a button in the right half the camera goes right, which moves the house to the left and
    // brings the button towards the middle, away from the menu buttons at that edge.
    const UiObject& first = *buttons.front();
    session.Note("panning to uncover " + first.path);
    panned = Pan(first.CenterX() > session.Width() / 2.0f ? 1 : -1);
    if (panned)
        return std::nullopt;
    // The camera is at its bound and a menu button lies over the middle of
    // this one: a player aims at what still shows, if a fingertip fits there.
    const float half = FingerPixels / 2;
    // A spot is free when the four corners of a 48-pixel square around it are uncovered and lie
    // within both the button and the screen, and its middle is uncovered too.
    auto free = [&](float x, float y) {
        for (float dx : { -half, half }) {
            for (float dy : { -half, half }) {
                const float px = x + dx;
                const float py = y + dy;
                if (coveredAt(px, py) || px < first.x || px > first.x + first.width || py < first.y
                    || py > first.y + first.height || px < 0 || py < 0 || px >= session.Width()
                    || py >= session.Height())
                    return false;
            }
        }
        return !coveredAt(x, y);
    };
    // The search keeps half a fingertip from the button's edges and advances 4 pixels at a time. A
    // button less than 48 pixels wide or high therefore offers no candidate and ends in the
    // failure below.
    for (float x = first.x + half; x <= first.x + first.width - half; x += 4) {
        for (float y = first.y + half; y <= first.y + first.height - half; y += 4) {
            if (!free(x, y))
                continue;
            // Callers tap the centre of what they get, so the spot is returned as an object of 2
            // by 2 pixels around it. The path stays that of the real button, since the price and
            // waiting maps are keyed by it.
            UiObject edge = first;
            edge.x = x - 1;
            edge.y = y - 1;
            edge.width = 2;
            edge.height = 2;
            const std::string cover = coveredAt(first.CenterX(), first.CenterY())->path;
            findings.insert(
                first.path + " lies under " + cover + " with the camera at its bound; only its edge takes a tap");
            return edge;
        }
    }
    Fail("reaching " + first.path,
        "the menu button " + coveredAt(first.CenterX(), first.CenterY())->path
            + " leaves no fingertip of it uncovered and the camera pans no further");
}

// Cleans one pile, or earns the coins for it. The pile is not cleaned in a round that had to earn
// first; a later round finds it again and tries anew.
bool Player::CleanTrash(const ScreenLook& screen)
{
    bool panned = false;
    std::optional<UiObject> button = WorldButton(screen, "/Trash/CleanButton", panned);
    if (!button)
        return panned;
    const UiObject pile = *button;
    // A price read once from the bubble saves opening it again while coins are short: with 100
    // known and 40 in hand, it goes straight to earning.
    auto known = cleaningCosts.find(pile.path);
    if (known != cleaningCosts.end() && screen.Coins() < known->second) {
        EarnCoins(known->second, "cleaning " + pile.path);
        return true;
    }
    session.Tap(pile);
    session.Step(0.5);
    ScreenLook bubble = Look();
    const UiObject* cost = bubble.Find("CleanTrashPopup/Bubble/Cost");
    const UiObject* clean = bubble.Find("CleanTrashPopup/Bubble/Clean");
    if (!cost || !clean)
        Fail("cleaning " + pile.path, "its button opened no cleaning bubble");
    const int price = ParseNumber(cost->text, 0);
    cleaningCosts[pile.path] = price;
    if (bubble.Coins() < price) {
        // A tap beside the bubble closes it.
        const std::optional<std::pair<float, float>> spot = FreeSpot(bubble, 1);
        if (!spot)
            Fail("cleaning " + pile.path, "no bare spot to tap beside its bubble");
        session.TapAt(spot->first, spot->second);
        session.Step(0.3);
        EarnCoins(price, "cleaning " + pile.path);
        return true;
    }
    // Both are settled before the tap, as they choose when to relaunch. The first pile is followed
    // through its full 6.5 seconds and resumed after them; a later one is quit a single second
    // after the tap, with its effect still running.
    const bool first = !resumed.contains("after the first cleaned trash");
    const bool second = !first && !resumed.contains("during a cleaning effect");
    session.Tap(*clean);
    session.Note("cleaned " + pile.path + " for " + std::to_string(price));
    Spent();
    // The price goes with the pile, so one that appears at the same path later has its own price
    // read.
    cleaningCosts.erase(pile.path);
    if (second) {
        session.Step(1);
        ResumeAt("during a cleaning effect");
    }
    session.Step(6.5);
    if (first)
        ResumeAt("after the first cleaned trash");
    return true;
}

// Opens the repair dialogue and either pays at once or closes it to fetch what is missing. After
// fetching it returns true without repairing; the next attempt reads the dialogue afresh and so
// checks the result.
bool Player::Repair(const ScreenLook& screen)
{
    bool panned = false;
    std::optional<UiObject> button = WorldButton(screen, "/Broken/RepairButton", panned);
    if (!button)
        return panned;
    const std::string step = "repairing " + button->path;
    session.Tap(*button);
    session.Step(0.5);
    ScreenLook dialogue = Look();
    if (!dialogue.Has("FurnitureBuildPopup/Panel/Make"))
        Fail(step, "its button opened no repair dialogue");
    const UiObject* money = dialogue.Find("FurnitureBuildPopup/Panel/Money/Amount");
    const int coinsNeeded = money ? ParseNumber(money->text, 0) : 0;
    struct Missing {
        std::string item;
        bool sold = false;
        int count = 0;
    };
    std::vector<Missing> missing;
    std::vector<UiObject> frames;
    for (const UiObject* frame : dialogue.All([](const UiObject& object) {
             return PopupOf(object) == "FurnitureBuildPopup" && object.kind == "button" && object.name == "Frame";
         }))
        frames.push_back(*frame);
    for (const UiObject& frame : frames) {
        int have = 0;
        int need = 0;
        if (!ParseFraction(frame.text, have, need))
            Fail(step, "an ingredient reads \"" + frame.text + "\", not held/needed");
        // Ingredients read held/needed: "5/5" is passed over, while "2/5" is tapped to learn its
        // name and goes on the list with 3 missing.
        if (have >= need)
            continue;
        auto [item, sold] = IdentifyIngredient(frame);
        missing.push_back({ item, sold, need - have });
    }
    if (!missing.empty() || dialogue.Coins() < coinsNeeded) {
        session.TapKey("FIX_FURNITURE_CLOSE_BUTTON");
        session.Step(0.5);
        // OpenMenu moves this time forward when a menu is hidden. A change across the Acquire
        // calls therefore tells that one of them met a hidden menu, and WorldButton then leaves
        // this button out until that time.
        const double hiddenBefore = menusHiddenUntil;
        for (const Missing& piece : missing)
            Acquire(piece.item, piece.count, piece.sold, step, 0);
        // What it needs is made behind a menu the tutorial keeps back: another piece first.
        if (menusHiddenUntil != hiddenBefore)
            waitUntil[button->path] = menusHiddenUntil;
        // Earning comes after the shopping because Buy and Craft spend coins too; money saved up
        // for the repair beforehand could be gone by the time it is needed.
        EarnCoins(coinsNeeded, step);
        return true;
    }
    session.TapKey("FIX_FURNITURE_FIX_BUTTON");
    session.Step(7);
    if (Look().Has("FurnitureBuildPopup/Panel/Make"))
        Fail(step, "the repair button left the dialogue open though it showed nothing missing");
    figures.furnitureMinutes.push_back(Minutes());
    session.Note("repaired " + button->path);
    Spent();
    // Does its work after the first repair only, as the point is remembered. The two special
    // checkpoints below may find their button missing, so each later repair tries again, first the
    // held piece and then the buff.
    ResumeAt("after the first repair");
    if (!resumed.contains(HoldingAPiece))
        ResumeHoldingAPiece();
    else if (!resumed.contains(DuringTheBuff))
        ResumeDuringTheBuff();
    return true;
}

// Taps an ingredient's picture and returns its name and whether its box offers a buy button. The
// box is closed again and the panel beneath stays open, so that the caller can tap the next
// ingredient.
std::pair<std::string, bool> Player::IdentifyIngredient(const UiObject& frame)
{
    session.Tap(frame);
    session.Step(0.3);
    ScreenLook info = Look();
    const UiObject* name = info.Find("ItemInfo/Box/Name");
    if (!name)
        Fail("reading an ingredient", "tapping its picture showed no name");
    std::pair<std::string, bool> found { name->text, info.Has("ItemInfo/Box/Buy") };
    // A tap on the shade over the panel beneath closes the box alone; one
    // beside that panel would close the panel too.
    const UiObject* box = info.Find("ItemInfo/Box");
    const UiObject* panel = info.FindWhere([](const UiObject& object) {
        return object.name == "Panel" && !PopupOf(object).empty() && PopupOf(object) != "ItemInfo";
    });
    if (!box || !panel)
        Fail("reading " + found.first, "its box shows over no panel");
    // Tries a grid of points within the panel from its upper left and takes the first outside the
    // box. For a panel at 400,100 of size 1000 by 600, the first point is 450,160.
    std::optional<std::pair<float, float>> spot;
    for (float across = 0.05f; across < 1 && !spot; across += 0.1f) {
        for (float down = 0.1f; down < 1 && !spot; down += 0.1f) {
            UiObject point;
            point.x = panel->x + panel->width * across;
            point.y = panel->y + panel->height * down;
            if (!Inside(point, *box))
                spot = std::make_pair(point.x, point.y);
        }
    }
    if (!spot)
        Fail("reading " + found.first, "its box covers the whole panel beneath");
    session.TapAt(spot->first, spot->second);
    session.Step(0.3);
    if (Look().Has("ItemInfo/Box/Name"))
        Fail("reading " + found.first, "a tap beside its box did not close it");
    return found;
}

// Buys what the store sells and crafts the rest. Craft calls back here with a depth one higher for
// its own ingredients, while the quantity and the name of the outer step travel along.
void Player::Acquire(const std::string& item, int count, bool sold, const std::string& step, int depth)
{
    if (depth > MostAcquireDepth)
        Fail(step, "the ingredients of " + item + " go deeper than any recipe should");
    if (sold)
        Buy(item, count, step);
    else
        Craft(item, count, step, depth);
}

// Closes the store again, because Buy opens it itself. A hidden store also gives false, and
// Acquire then treats the item as one to craft.
bool Player::StoreSells(const std::string& item)
{
    if (!OpenMenu("STORE_BUTTON"))
        return false;
    ScreenLook store = Look();
    const bool sells = store.FindWhere([&](const UiObject& object) {
        return PopupOf(object) == "StorePopup" && object.name == "Name" && object.text == item;
    }) != nullptr;
    session.TapKey("STORE_CLOSE_BUTTON");
    session.Step(0.5);
    return sells;
}

// Waits until the coins cover all pieces before buying the first: 4 pieces at 30 need 120. When
// they fall short the store is closed for the earning and read again, at most three times. A
// hidden store makes it return with nothing bought.
void Player::Buy(const std::string& item, int count, const std::string& step)
{
    for (int round = 0; round < 3; ++round) {
        if (!OpenMenu("STORE_BUTTON"))
            return;
        ScreenLook store = Look();
        const UiObject* name = store.FindWhere([&](const UiObject& object) {
            return PopupOf(object) == "StorePopup" && object.name == "Name" && object.text == item;
        });
        if (!name)
            Fail(step + ", buying " + item, "the store shows no card of it");
        // Cutting "/Name" off the path leaves the card itself, under which its lock, price and buy
        // button are looked up. This keeps them from being taken from another item's card.
        const std::string card = name->path.substr(0, name->path.size() - std::string("/Name").size());
        if (store.Has(card + "/Locked"))
            Fail(step + ", buying " + item, "its card is locked");
        const UiObject* price = store.Find(card + "/Price");
        const int total = (price ? ParseNumber(price->text, 0) : 0) * count;
        if (store.Coins() < total) {
            session.TapKey("STORE_CLOSE_BUTTON");
            session.Step(0.5);
            EarnCoins(total, step + ", buying " + item);
            continue;
        }
        const UiObject buy = *store.Find(card + "/Buy");
        for (int piece = 0; piece < count; ++piece) {
            session.Tap(buy);
            session.Step(0.3);
            Spent();
        }
        session.TapKey("STORE_CLOSE_BUTTON");
        session.Step(0.5);
        return;
    }
    Fail(step + ", buying " + item, "the coins did not stay long enough to pay");
}

// Looks for the recipe on the bench already shown, then on the other benches that are not locked.
// It succeeds only when the hub names the wanted item after the tap, so Craft cannot go on to make
// something else.
bool Player::SelectRecipe(const std::string& item)
{
    auto findCell = [&](const ScreenLook& panel) {
        return panel.FindWhere([&](const UiObject& object) {
            return object.name == "CraftCell" && object.kind == "button" && object.text == item
                && ScreenLook::Visible(object, session.Width(), session.Height());
        });
    };
    ScreenLook panel = Look();
    if (const UiObject* tab = panel.Find("CraftPopup/Panel/Tabs/재료")) {
        session.Tap(*tab);
        session.Step(0.3);
        panel = Look();
    }
    const UiObject* cell = findCell(panel);
    if (!cell) {
        // These are copies because `panel` is replaced by a new look inside the loop that walks
        // through them.
        std::vector<UiObject> benches;
        for (const UiObject* bench : panel.All([&](const UiObject& object) {
                 return object.kind == "button"
                     && object.path.find("CraftPopup/Panel/WorkBenches/") != std::string::npos
                     && !panel.Has(object.path + "/Locked");
             }))
            benches.push_back(*bench);
        for (const UiObject& bench : benches) {
            session.Tap(bench);
            session.Step(0.3);
            panel = Look();
            cell = findCell(panel);
            if (cell)
                break;
        }
    }
    if (!cell)
        return false;
    session.Tap(*cell);
    session.Step(0.3);
    const ScreenLook hub = Look();
    const UiObject* chosen = hub.Find("CraftPopup/Panel/Hub/ResultName");
    return chosen && chosen->text == item;
}

// Each pass opens the craft menu, then either makes the item once or closes the menu to fetch
// ingredients and coins. It returns without an error when the menu is hidden, so the caller cannot
// take the items as made.
void Player::Craft(const std::string& item, int count, const std::string& step, int depth)
{
    const std::string here = step + ", crafting " + item;
    int made = 0;
    // The bound on passes stops a craft that makes no headway: for 2 pieces, attempts 0 to 12 are
    // allowed and 13 fails the run.
    for (int attempt = 0; made < count; ++attempt) {
        if (attempt > 3 * count + 6)
            Fail(here, "the make button did not make it");
        if (!OpenMenu("CRAFT_BUTTON"))
            return;
        if (!SelectRecipe(item))
            Fail(here, "no open workbench shows its recipe");
        ScreenLook hub = Look();
        const UiObject* result = hub.Find("CraftPopup/Panel/Hub/ResultAmount");
        // At least 1, so that each craft moves `made` forward and the division further down has no
        // zero divisor.
        const int perCraft = std::max(1, result ? ParseNumber(result->text, 1) : 1);
        const UiObject* price = hub.FindWhere([](const UiObject& object) {
            return object.path.find("CraftPopup/Panel/Hub/Make/") != std::string::npos && object.name == "Price";
        });
        const int coins = price ? ParseNumber(price->text, 0) : 0;
        struct Missing {
            UiObject frame;
            int count = 0;
        };
        std::vector<Missing> missing;
        for (const UiObject* amount : hub.All([](const UiObject& object) {
                 return object.path.find("CraftPopup/Panel/Hub/Ingredients/") != std::string::npos
                     && object.name == "Amount";
             })) {
            int have = 0;
            int need = 0;
            if (!ParseFraction(amount->text, have, need))
                Fail(here, "an ingredient reads \"" + amount->text + "\", not held/needed");
            const std::string frame = amount->path.substr(0, amount->path.size() - std::string("Amount").size())
                + "Frame";
            // The shortfall of one craft is multiplied by the crafts still to do, rounded up: 5
            // pieces at 2 per craft are 3 crafts, so 1 held of 4 needed asks for 9. If that proves
            // too few, a later pass shops again.
            if (have < need && hub.Find(frame))
                missing.push_back({ *hub.Find(frame), (need - have) * ((count - made + perCraft - 1) / perCraft) });
        }
        const UiObject* make = hub.FindWhere([](const UiObject& object) {
            return object.path.find("CraftPopup/Panel/Hub/Make/") != std::string::npos && object.name == "Pressable"
                && object.interactable;
        });
        if (missing.empty() && hub.Coins() >= coins && make) {
            session.Tap(*make);
            session.Step(0.5);
            Spent();
            made += perCraft;
            session.TapKey("CRAFT_CLOSE_BUTTON");
            session.Step(0.5);
            continue;
        }
        // The pictures can be tapped only while the craft menu is open, so all names are gathered
        // first. The menu is closed before the shopping starts, since Acquire opens menus of its
        // own.
        std::vector<std::pair<std::pair<std::string, bool>, int>> shopping;
        for (const Missing& piece : missing)
            shopping.push_back({ IdentifyIngredient(piece.frame), piece.count });
        session.TapKey("CRAFT_CLOSE_BUTTON");
        session.Step(0.5);
        for (const auto& [what, howMany] : shopping)
            Acquire(what.first, howMany, what.second, here, depth + 1);
        EarnCoins(coins, here);
    }
}

// Opens the living room when its popup offers an active button, and otherwise earns the coins it
// names. The new-area popup is left open for AnswerPopup to accept in the next round.
bool Player::OpenNextRoom(const ScreenLook& screen)
{
    const UiObject* button = screen.FindWhere([&](const UiObject& object) {
        return object.EndsWith("/UnLockButton_LivingRoom") && object.interactable
            && ScreenLook::Visible(object, session.Width(), session.Height());
    });
    // One try per minute of game time: a room that is not ready would otherwise have its popup
    // opened and closed in round after round.
    if (!button || Minutes() - lastUnlockMinutes < 1.0)
        return false;
    lastUnlockMinutes = Minutes();
    // Visible may hold for a button that reaches beyond the screen, whose own centre could not be
    // tapped, so the middle of the part in view is used.
    session.TapVisible(*button);
    session.Step(0.5);
    ScreenLook popup = Look();
    if (!popup.HasPart(std::string(Popups) + "UnlockRoomPopup/"))
        Fail("opening the living room", "its button opened no unlock popup");
    const UiObject* unlock = popup.FindWhere([](const UiObject& object) {
        return PopupOf(object) == "UnlockRoomPopup" && object.kind == "button" && object.name == "Unlock"
            && object.interactable;
    });
    if (unlock) {
        session.Tap(*unlock);
        session.Step(0.5);
        if (!Look().Has("NewAreaPopup/Panel/Accept"))
            Fail("opening the living room", "its ready button opened no new area");
        Spent();
        return true;
    }
    // Not ready: the price line ("동전 1500개를 내고 열어요") says what the coins must reach;
    // the key and the level come with the quests.
    const UiObject* price = popup.FindWhere([](const UiObject& object) {
        return PopupOf(object) == "UnlockRoomPopup" && object.kind == "text"
            && object.text.find("개를 내고") != std::string::npos;
    });
    const int coinsNeeded = price ? ParseNumber(price->text, 0) : 0;
    CloseFrontPopup();
    // The coins suffice, so something else is still missing. False sends the loop on to the cat,
    // and time goes by until the next try.
    if (popup.Coins() >= coinsNeeded)
        return false;
    EarnCoins(coinsNeeded, "opening the living room");
    return true;
}

// Returns true only when panning has brought work into view. Work that was in view from the start
// gives false: the handlers before this one have already passed it over, so the round moves on.
bool Player::LookAround()
{
    if (Minutes() - lastLookAroundMinutes < 0.5)
        return false;
    lastLookAroundMinutes = Minutes();
    CollectDrops();
    auto hasWork = [&](const ScreenLook& screen) {
        return screen.FindWhere([&](const UiObject& object) {
            return (object.EndsWith("/Trash/CleanButton") || object.EndsWith("/Broken/RepairButton")
                       || object.EndsWith("/UnLockButton_LivingRoom"))
                && object.interactable && ScreenLook::Visible(object, session.Width(), session.Height());
        }) != nullptr;
    };
    if (hasWork(Look()))
        return false;
    session.Note("looking around for work");
    // Goes right first and then left, up to eight swipes each. A failed Pan means that this
    // direction leads no further, and the next one begins.
    for (int direction : { 1, -1 }) {
        for (int swipe = 0; swipe < 8; ++swipe) {
            if (!Pan(direction))
                break;
            if (hasWork(Look()))
                return true;
        }
    }
    return false;
}

// Finds a bare point on the right for a positive side and on the left otherwise, by mirroring the
// same fractions: 0.8 of a width of 2337 is about 1870, its mirror about 467. Returns nothing when
// each of the points is taken.
std::optional<std::pair<float, float>> Player::FreeSpot(const ScreenLook& screen, int side) const
{
    // A press on a piece of furniture would lift it: bare floor or wall only.
    for (float down : { 0.62f, 0.5f, 0.72f, 0.4f, 0.3f }) {
        for (float across : { 0.8f, 0.75f, 0.85f, 0.7f, 0.65f }) {
            const float x = session.Width() * (side > 0 ? across : 1 - across);
            const float y = session.Height() * down;
            // Objects that take no taps count as being in the way too. HouseBound is the one
            // exception, so a point that only it covers is still bare.
            const bool taken = screen.FindWhere([&](const UiObject& object) {
                return object.path != "HouseBound" && x >= object.x && x <= object.x + object.width && y >= object.y
                    && y <= object.y + object.height;
            }) != nullptr;
            if (!taken)
                return std::make_pair(x, y);
        }
    }
    return std::nullopt;
}

// Drags the house sideways, with 1 to see more of the right and -1 of the left, and reports
// whether the view moved. False means that the camera is at its bound or that there was no bare
// spot to drag from.
bool Player::Pan(int direction)
{
    // What stands still in the house moves on the screen with the camera.
    auto standing = [&]() {
        std::map<std::string, float> places;
        const ScreenLook screen = Look();
        for (const UiObject& object : screen.Objects()) {
            // The cat, the girl and the cat's drops change place by themselves and would pass for
            // a movement of the camera.
            const bool moves = object.path == "House/Cat" || object.path == "House/Girl"
                || StartsWith(object.path, "House/CatItemHolder");
            if (object.kind == "world" && StartsWith(object.path, "House/") && !moves)
                places[object.path] = object.x;
        }
        return places;
    };
    const std::map<std::string, float> before = standing();
    const std::optional<std::pair<float, float>> spot = FreeSpot(Look(), direction);
    if (!spot)
        return false;
    const auto [from, y] = *spot;
    // The drag runs against the direction of view: at a width of 2337 and direction 1, from about
    // 1870 to about 467, which pulls the right part of the house into sight.
    const float to = from - direction * session.Width() * 0.6f;
    session.Press(from, y);
    for (int part = 1; part <= 8; ++part)
        session.Move(from + (to - from) * part / 8, y);
    session.Release();
    session.Step(0.8);
    const std::map<std::string, float> after = standing();
    // Objects that appeared or went away also count as movement. Below, a shift of up to 5 pixels
    // is taken as standing still.
    if (before.size() != after.size())
        return true;
    for (const auto& [path, x] : before) {
        auto now = after.find(path);
        if (now == after.end() || std::abs(now->second - x) > 5)
            return true;
    }
    return false;
}

// Pans until the cat is in view and fails when it cannot be found. The caller's look is replaced
// along the way, so the returned pointer belongs to the look that the caller holds afterwards and
// must not outlive it.
const UiObject* Player::FindCat(ScreenLook& screen)
{
    const UiObject* cat = screen.Find("House/Cat");
    // The cat stays in the first room, to the left of wherever the camera went.
    for (int swipe = 0; swipe < 12 && (!cat || !ScreenLook::Visible(*cat, session.Width(), session.Height()));
         ++swipe) {
        // A cat listed beyond the right edge calls for a pan to the right. In the other cases, a
        // cat not listed at all among them, the camera goes left.
        if (!Pan(cat && cat->x > session.Width() ? 1 : -1))
            break;
        screen = Look();
        cat = screen.Find("House/Cat");
    }
    if (!cat || !ScreenLook::Visible(*cat, session.Width(), session.Height()))
        Fail("tapping the cat", "the cat is nowhere on the screen");
    return cat;
}

// Passes half a second of game time per tap, even when the auto-tap does the tapping, and collects
// the drops at the end. It breaks off when the tutorial wants a tap, so callers cannot count on
// the full number.
void Player::TapCat(int times)
{
    // While the auto-tap runs the player leaves the cat to it and only watches.
    bool autoTapping = false;
    for (int tap = 0; tap < times; ++tap) {
        // The screen is read at every tenth tap, which keeps the cat's position and the state of
        // the auto-tap fresh without asking for a listing each time. Twenty taps read it at 0 and
        // 10.
        if (tap % 10 == 0) {
            ScreenLook screen = Look();
            if (TutorialWaits(screen))
                return;
            const UiObject* cat = FindCat(screen);
            catX = cat->CenterX();
            catY = cat->CenterY();
            autoTapping = screen.Has("Hud/ADMenuButton/TimerBadge/TimerText");
        }
        if (!autoTapping)
            session.TapAt(catX, catY);
        session.Step(CatTapSeconds);
    }
    CollectDrops();
}

// True means that the menu was tapped open. False means that its button is hidden and the time
// went to the cat instead; for the next minute of game time PlayToTheEnd then cleans trash before
// it repairs.
bool Player::OpenMenu(const std::string& key)
{
    const ScreenLook screen = Look();
    const bool shown = screen.FindWhere([&](const UiObject& object) {
        return object.key == key && object.interactable
            && ScreenLook::Visible(object, session.Width(), session.Height());
    }) != nullptr;
    if (!shown) {
        // The tutorial keeps this menu for later: tap the cat meanwhile.
        session.Note(key + " is not on the screen yet");
        menusHiddenUntil = Minutes() + 1;
        TapCat(20);
        return false;
    }
    session.TapKey(key);
    session.Step(0.5);
    return true;
}

// TapCat and EarnCoins ask this to break off early, which hands control back to the main loop,
// where FollowStory comes first.
bool Player::TutorialWaits(const ScreenLook& screen) const
{
    return screen.FindWhere([&](const UiObject& object) {
        return object.path.find("Screens/Tutorial/") != std::string::npos && object.interactable
            && ScreenLook::Visible(object, session.Width(), session.Height());
    }) != nullptr;
}

void Player::CollectDrops()
{
    ScreenLook screen = Look();
    std::vector<const UiObject*> drops = screen.All([&](const UiObject& object) {
        return object.name == "CatItemHolder item" && ScreenLook::Visible(object, session.Width(), session.Height());
    });
    if (drops.empty())
        return;
    // Sorted from left to right, the drops can be collected in one sweep with the finger held
    // down, without going back and forth.
    std::sort(drops.begin(), drops.end(), [](const UiObject* a, const UiObject* b) { return a->x < b->x; });
    session.Press(drops.front()->CenterX(), drops.front()->CenterY());
    for (const UiObject* drop : drops)
        session.Move(drop->CenterX(), drop->CenterY());
    session.Release();
    session.Step(1);
}

// The amount is the balance to reach, not a sum to add: 150 asked with 100 in hand means 50 more.
// It can return short of that when the tutorial steps in, so callers check the coins again before
// they pay.
void Player::EarnCoins(int coins, const std::string& step)
{
    int earned = Look().Coins();
    if (earned < coins)
        session.Note("earning " + std::to_string(coins) + " coins for " + step);
    for (int round = 0; earned < coins; ++round) {
        if (round > 200)
            Fail(step, "4000 taps on the cat did not bring " + std::to_string(coins) + " coins");
        const ScreenLook screen = Look();
        // The tutorial steps in: the coins wait until it has had its way.
        if (TutorialWaits(screen))
            return;
        TapCat(20);
        earned = Look().Coins();
    }
}

void Player::Spent()
{
    figures.spendMinutes.push_back(Minutes());
}

// A null baseline makes ResumeFrom compare with the save as it stands just before the game is
// quit.
void Player::ResumeAt(const std::string& point)
{
    ResumeFrom(point, nlohmann::json());
}

// Each point is used once; a repeated call changes nothing. The game is quit and launched again,
// the title is passed if it shows, and the save then loaded is compared with the baseline.
void Player::ResumeFrom(const std::string& point, nlohmann::json baseline)
{
    if (resumed.contains(point))
        return;
    resumed[point] = true;
    // Pausing precedes the reading of the save, so anything the pause changes in it is already
    // part of the baseline taken here.
    session.Command({ { "cmd", "pause" } });
    if (baseline.is_null())
        baseline = session.State()["save"];
    session.Quit();
    session.Launch();
    // The relaunched tutorial shows its step anew.
    tutorialTaps.clear();
    session.Step(0.5);
    const ScreenLook title = Look();
    if (const UiObject* start = title.Find("Title/Content/StartButton")) {
        session.Tap(*start);
        session.Step(StartSeconds);
    }
    // A difference fails the run at its end; the play goes on from the loaded
    // game, as a player's would, so that one fault hides nothing after it.
    const std::string difference = CompareProgress(baseline, session.State()["save"]);
    if (!difference.empty())
        resumeFaults.push_back(point + ": " + difference);
    figures.resumes.push_back(point);
}

// Returns before the checkpoint is marked when there is no edit button or no movable piece in
// view, so Repair comes back to it after a later repair.
void Player::ResumeHoldingAPiece()
{
    // The tutorial shows the edit button only later.
    if (!Look().Has("Hud/EditModeButton"))
        return;
    // Taken before edit mode opens, so that the lifted piece and its move are not part of what the
    // relaunched game is compared with.
    const nlohmann::json baseline = session.State()["save"];
    session.TapName("EditModeButton");
    session.Step(0.5);
    ScreenLook room = Look();
    const UiObject* piece = room.FindWhere([&](const UiObject& object) {
        return StartsWith(object.path, "House/Furnitures/")
            && ScreenLook::Visible(object, session.Width(), session.Height());
    });
    if (!piece) {
        // A floor or a wall is restored in place: wait for a piece that moves.
        session.TapName("Canvas/Screens/EditModeUI/Close");
        session.Step(0.5);
        return;
    }
    session.Tap(*piece);
    session.Step(0.2);
    const ScreenLook lifted = Look();
    const UiObject* preview = lifted.Find("House/EditModePreview");
    if (!preview)
        Fail("edit mode", "tapping a piece did not lift it");
    // No release follows, on purpose: the finger is still down and the piece in the air when
    // ResumeFrom ends the process.
    session.Press(preview->CenterX(), preview->CenterY());
    session.Move(preview->CenterX() + 60, preview->CenterY());
    session.Move(preview->CenterX() + 120, preview->CenterY() + 10);
    // Quit with the piece in the hand: the room must come back as it was before.
    ResumeFrom(HoldingAPiece, baseline);
    // Should the relaunched game come up in edit mode, it is closed here, so that the play goes on
    // in the normal view.
    const ScreenLook relaunched = Look();
    if (const UiObject* close = relaunched.Find("EditModeUI/Close")) {
        session.Tap(*close);
        session.Step(0.5);
    }
}

// Leaves the checkpoint unmarked while the free offer is not shown, so a later repair tries again.
// The timer is looked for both before and after the relaunch, because the first proves that the
// buff was running when the game was quit.
void Player::ResumeDuringTheBuff()
{
    // The free auto-tap, once: three taps a second for a while beside the player's own.
    const ScreenLook hud = Look();
    if (!hud.Has("Hud/ADMenuButton/FreeBadge"))
        return;
    session.TapName("Canvas/Screens/Hud/ADMenuButton");
    session.Step(0.5);
    const ScreenLook offer = Look();
    const UiObject* start = offer.Find("ADPopup/Panel/StartBuffButton");
    if (!start)
        Fail("starting the auto-tap", "its menu button opened no offer");
    session.Tap(*start);
    session.Step(5);
    if (!Look().Has("Hud/ADMenuButton/TimerBadge/TimerText"))
        Fail("starting the auto-tap", "its start button started no timer");
    ResumeAt(DuringTheBuff);
    session.Step(1);
    if (!Look().Has("Hud/ADMenuButton/TimerBadge/TimerText"))
        Fail("resuming " + std::string(DuringTheBuff), "the relaunched game shows no timer of the running buff");
}
