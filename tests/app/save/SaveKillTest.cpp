// The phone may kill the game at any moment, in the middle of a save too.
// A child process plays the small game of StateWorld and saves it over and
// over through the data manager, telling the test the money of each save
// that was written; the test kills it with SIGKILL at seeded random moments,
// between saves and inside them, many times, and after every kill starts the
// game on the data folder as the player would.
#include "StateWorld.h"

#include "platform/storage/FileStorage.h"

#include <cstdint>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kills = 200;
constexpr uint32_t seed = 20261224;

// Many items make each save long enough that most kills land inside one.
void StockUp(StateWorld& game)
{
    for (ItemType item : { ItemType::Wood, ItemType::Board, ItemType::Room_Chair, ItemType::Room_Rug })
        game.inventory->PutItemInInventory(game.content.Find(item), 7);
    for (int decoration = 0; decoration < 200; ++decoration)
        game.player->AddDeco({ 0.5f * decoration, 2, 0 }, ItemType::Room_Chair);
}

// The child: the game started on the folder, one coin and one save after
// another, each written save told through the pipe. It never returns.
[[noreturn]] void SaveUntilKilled(const StateContent& content, int toldFd)
{
    try {
        StateWorld game(content);
        game.Start();
        for (;;) {
            game.resource->UpdateMoney(1);
            Log::Clear();
            Application::NotifyPause();
            Application::NotifyResume();
            if (Log::Contains("not written"))
                _exit(3);
            const int32_t money = game.resource->money;
            if (write(toldFd, &money, sizeof money) != sizeof money)
                _exit(4);
        }
    } catch (...) {
        _exit(5);
    }
}

class SaveKillTest : public StateFixture {
protected:
    // Where a kill lands: after the child has told `told` saves, then, when
    // `polls` is not negative, as soon as it is writing the next one (its
    // temporary file exists) and `polls` looks at the folder later, so that
    // the kill falls at varied points of the write, the flush and the rename.
    struct Moment {
        int told = 0;
        int polls = -1;
    };

    // Kills the child at that moment and reads what it told before it died;
    // returns the money of the last save told, or `before`.
    int32_t KillAt(Moment moment, int32_t before)
    {
        int pipeFds[2];
        EXPECT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            SaveUntilKilled(content, pipeFds[1]);
        }
        close(pipeFds[1]);
        int32_t last = before;
        int32_t money = 0;
        for (int count = 0; count < moment.told && read(pipeFds[0], &money, sizeof money) == sizeof money; ++count)
            last = money;
        if (moment.polls >= 0)
            WaitUntilWriting(child, moment.polls);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended on its own";
        while (read(pipeFds[0], &money, sizeof money) == sizeof money)
            last = money;
        close(pipeFds[0]);
        return last;
    }

    // Looks at the folder until the child's temporary file is there (or the
    // child is gone), then `polls` times more.
    void WaitUntilWriting(pid_t child, int polls) const
    {
        const std::string temporary = FileStorage::TemporaryPathFor(SavePath().string());
        for (long look = 0; look < 100000000 && !FileStorage::Exists(temporary); ++look) {
            if (look % 4096 == 0 && waitpid(child, nullptr, WNOHANG) != 0)
                return;
        }
        for (int look = 0; look < polls; ++look)
            static_cast<void>(FileStorage::Exists(temporary));
    }

    // Files the game does not read: a write that the kill cut short leaves one.
    int OtherFiles() const
    {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.path().filename() != "save";
        return count;
    }
};

TEST_F(SaveKillTest, EveryKillLeavesTheLastToldSaveOrTheOneBeingWritten)
{
    StateWorld& first = NewWorld();
    first.Start();
    StockUp(first);
    Application::NotifyPause();
    Application::NotifyResume();
    int32_t told = first.resource->money;
    const size_t decorations = first.player->playerFurnitures.size();
    world.reset();

    std::mt19937 random(seed);
    int cutShort = 0;
    int unannounced = 0;
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        // A third of the kills come between saves or during the start, the
        // others inside a write.
        Moment moment { static_cast<int>(random() % 4), -1 };
        if (random() % 3 != 0)
            moment.polls = static_cast<int>(random() % 400);
        told = KillAt(moment, told);
        cutShort += OtherFiles() > 0;

        Log::Clear();
        StateWorld& game = NewWorld();
        game.Start();
        ASSERT_TRUE(Log::Contains("save ~ Yes Data")) << "round " << round << ": the save is gone";
        ASSERT_FALSE(Log::Contains("kept as")) << "round " << round << ": the save does not load";
        const int32_t loaded = game.resource->money;
        // The child may have written one save more than it could tell.
        ASSERT_TRUE(loaded == told || loaded == told + 1)
            << "round " << round << ": told " << told << ", loaded " << loaded;
        unannounced += loaded == told + 1;
        ASSERT_EQ(game.player->playerFurnitures.size(), decorations) << "round " << round;
        told = loaded;
        world.reset();
    }
    // Without kills inside a save the rounds above would prove little.
    EXPECT_GT(cutShort + unannounced, 0) << "no kill landed inside a save";
    RecordProperty("cutShort", cutShort);
    RecordProperty("unannounced", unannounced);
}

}
