/*
 * Checks that a saved document survives failing disks, killed processes, damage, links and files
 * that may not be read. The fixture's `store` works on a plain disk in a temporary folder; the
 * tests build further stores on the same folder with disks that misbehave, then look through
 * `store` at what is left. Results are often joined as "current previous", so one string shows
 * both copies at once. Two tests fork: one to drop root's rights, the other to have a saver that
 * can be killed in mid-write.
 */
#include "desktop/FileStore.h"
#include "LockedDisk.h"
#include "TemporaryFolder.h"
#include "desktop/InstanceLock.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Copy = platform::Store::Copy;
using Status = platform::Store::Status;
using Document = platform::Store::Document;
using testing::AnyOf;

/// Fails at one of its operations, and perhaps at all later ones. A write that fails leaves half the text.
class FailingDisk : public Disk {
public:
    FailingDisk(int failAt, bool isForGood) : failAt{failAt}, isForGood{isForGood} {}
    // Operations count from 0, so with `failAt` 2 this turns true once the third has been tried.
    bool hasFailed() const { return operations > failAt; }

    std::optional<std::string> follow(const std::string& path) override {
        return works() ? real.follow(path) : std::nullopt;
    }
    std::optional<bool> exists(const std::string& path) override {
        return works() ? real.exists(path) : std::nullopt;
    }
    std::optional<std::string> read(const std::string& path) override {
        return works() ? real.read(path) : std::nullopt;
    }
    bool write(const std::string& path, const std::string& text) override {
        const bool isWhole = works();
        return real.write(path, isWhole ? text : text.substr(0, text.size() / 2)) && isWhole;
    }
    bool duplicate(const std::string& from, const std::string& to) override {
        return works() && real.duplicate(from, to);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return works() && real.rename(from, to);
    }
    bool makeFolder(const std::string& path) override { return works() && real.makeFolder(path); }
    bool syncFolder(const std::string& path) override { return works() && real.syncFolder(path); }

private:
    // With `failAt` 3, operations 0 to 2 succeed and 3 fails; operation 4 then succeeds too,
    // unless the failure is for good.
    bool works() {
        const int operation = operations++;
        return isForGood ? operation < failAt : operation != failAt;
    }

    // The work goes to a separate plain disk, so calls that `Disk` makes to its own methods while
    // working are not counted as operations here.
    Disk real;
    int failAt;
    bool isForGood;
    int operations = 0;
};

struct Saving : testing::Test {
    std::string saved(Copy copy = Copy::Current) { return store.read("UserData", copy).text; }
    void linkToSyncedFolder() {
        disk.makeFolder(folder / "data");
        disk.makeFolder(folder / "synced");
        // Creating a link fails where a file already stands, and the tests may call this after
        // earlier saves.
        fs::remove(folder / "data/UserData.json");
        // The target is relative to the folder of the link, so it means "synced/mine.json" in the
        // temporary folder. On the first call that file does not exist yet.
        fs::create_symlink("../synced/mine.json", folder / "data/UserData.json");
    }

    TemporaryFolder folder;
    Disk disk;
    FileStore store{folder / "data", disk};
};

TEST_F(Saving, KeepsThePreviousCopyAndEveryDamagedOne) {
    EXPECT_EQ(store.read("UserData", Copy::Current).status, Status::Missing);
    store.write("UserData", "first");
    store.write("UserData", "second");
    EXPECT_EQ(folder.get("data/UserData.json"), "second");
    EXPECT_EQ(saved(Copy::Previous), "first");

    store.setAside("UserData", Copy::Current);
    EXPECT_EQ(store.read("UserData", Copy::Current).status, Status::Missing);
    // No current copy is left to become the previous one, so this write must leave "first" where
    // it is.
    store.write("UserData", "third");
    EXPECT_EQ(saved(Copy::Previous), "first");
    // Both copies share one numbering: this one becomes damaged-2 because the current copy took
    // damaged-1.
    store.setAside("UserData", Copy::Previous);
    EXPECT_EQ(folder.get("data/UserData.damaged-1.json"), "second");
    EXPECT_EQ(folder.get("data/UserData.damaged-2.json"), "first");
}

TEST_F(Saving, SurvivesAFailureOfEachOperation) {
    for (const auto& [isLink, isForGood] :
         {std::pair{false, false}, {false, true}, {true, false}, {true, true}})
        for (int failAt = 0;; ++failAt) {
            SCOPED_TRACE(testing::Message()
                         << "operation " << failAt << ", for good: " << isForGood << ", link: " << isLink);
            if (isLink)
                linkToSyncedFolder();
            // Sets both copies to known texts for the round. It must succeed despite whatever the
            // failed save of the round before has left behind.
            ASSERT_TRUE(store.write("UserData", "older") && store.write("UserData", "before"));
            FailingDisk failing{failAt, isForGood};
            // A save may get over a single failure, but if it reports success the new text must be
            // there.
            if (FileStore(folder / "data", failing).write("UserData", "after")) {
                EXPECT_EQ(saved(), "after");
            }
            // The three states are: nothing changed, the current copy already duplicated as the
            // previous one, and the save complete. In each of them the current copy is a whole
            // text. A save that reports failure may still have reached the last state.
            EXPECT_THAT(saved() + " " + saved(Copy::Previous),
                        AnyOf("before older", "before before", "after before"));
            if (!failing.hasFailed())
                break;
        }
}

TEST_F(Saving, AFailedReadIsTriedAgainAndNeverPassesForAFirstRun) {
    store.write("UserData", "record");
    // The first disk fails just the first operation, so a second try can succeed. The other fails
    // at everything, which must give Unreadable: Missing would look like a first run.
    FailingDisk once{0, false}, forGood{0, true};
    EXPECT_EQ(FileStore(folder / "data", once).read("UserData", Copy::Current).text, "record");
    EXPECT_EQ(FileStore(folder / "data", forGood).read("UserData", Copy::Current).status, Status::Unreadable);
}

TEST_F(Saving, DamageThatCannotBeMovedHoldsUpWritingUntilItIsMovedOrGone) {
    struct StuckDisk : Disk {
        bool rename(const std::string& from, const std::string& to) override {
            // Refuses just the move that sets a copy aside; the renames of an ordinary save still
            // work.
            return !(isStuck && to.find("damaged") != std::string::npos) && Disk::rename(from, to);
        }
        bool isStuck = true;
    };
    // The round where the file is gone comes first, because the other one leaves a damaged-1 file
    // that would spoil its check.
    for (const bool isGone : {true, false}) {
        store.write("UserData", "damage");
        StuckDisk stuck;
        FileStore hindered{folder / "data", stuck};
        hindered.setAside("UserData", Copy::Current);
        EXPECT_FALSE(hindered.write("UserData", "record"));
        EXPECT_TRUE(hindered.write("Rating", "another document"));
        EXPECT_EQ(saved(), "damage");

        // Once the damaged file has vanished, nothing is left to move, and writing must resume
        // without it.
        if (isGone)
            fs::remove(folder / "data/UserData.json");
        stuck.isStuck = false;
        // The second write shows that rotation works again: "record" becomes the previous copy,
        // and the damaged text does not.
        EXPECT_TRUE(hindered.write("UserData", "record") && hindered.write("UserData", "next"));
        EXPECT_EQ(saved() + " " + saved(Copy::Previous), "next record");
        EXPECT_EQ(folder.get("data/UserData.damaged-1.json"), isGone ? "" : "damage");
    }
}

TEST_F(Saving, AFileFarLargerThanAnySaveIsDamage) {
    // The limit itself is still accepted, and one byte more is not. The last size is 100 GiB.
    for (const auto& [size, status] : {std::pair{LARGEST_DOCUMENT, Status::Found},
                                       {LARGEST_DOCUMENT + 1, Status::Unreadable},
                                       {std::uintmax_t{100} << 30, Status::Unreadable}}) {
        store.write("Rating", "");
        fs::resize_file(folder / "data/Rating.json", size); // sparse: it takes no room
        EXPECT_EQ(store.read("Rating", Copy::Current).status, status) << size;
    }
}

TEST_F(Saving, ACopyThePlayerMayNotReadIsNeverWrittenOverWhileTheProgramRuns) {
    for (const Copy copy : {Copy::Current, Copy::Previous}) {
        store.write("UserData", "older");
        store.write("UserData", "real");
        LockedDisk locked{folder /
                          (copy == Copy::Current ? "data/UserData.json" : "data/UserData.previous.json")};
        FileStore run{folder / "data", locked};
        // This read is how the store learns that the copy is forbidden, before the first write.
        const Document document = run.read("UserData", copy);
        EXPECT_EQ(document.status, Status::Forbidden);
        EXPECT_EQ(document.place, locked.locked);
        EXPECT_FALSE(run.write("UserData", "new"));
        locked.locked.clear(); // the player makes it theirs again
        // The disk would now allow it, but this store has already met the forbidden copy and must
        // go on refusing. Other documents are not held up.
        EXPECT_FALSE(run.write("UserData", "new"));
        EXPECT_TRUE(run.write("Rating", "another document"));
        EXPECT_EQ(saved() + " " + saved(Copy::Previous), "real older");
    }
}

TEST(Disk, TellsAFileThePlayerMayNotReadFromAnyOther) {
    const TemporaryFolder folder;
    folder.put("forbidden", "");
    folder.put("free", "");
    fs::permissions(folder / "forbidden", fs::perms::none);
    // The child may run as another user, who needs to pass through this folder; otherwise "free"
    // would be out of reach as well.
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const pid_t player = fork(); // root may read anything, so a player is never root
    ASSERT_GE(player, 0);
    if (player == 0) {
        constexpr uid_t NOBODY = 65534;
        Disk disk;
        // `_exit` ends the child without running destructors, so it does not delete the folder
        // that the parent still uses. The rights are dropped only if the test runs as root.
        _exit((geteuid() != 0 || setuid(NOBODY) == 0) && disk.isForbidden(folder / "forbidden") &&
                      !disk.isForbidden(folder / "free") && !disk.isForbidden(folder / "missing")
                  ? 0
                  : 1);
    }
    int status = 0;
    waitpid(player, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(Saving, ALinkIsWrittenThroughAndOutlastsDamageAndAnAbsentFolder) {
    linkToSyncedFolder();
    ASSERT_TRUE(store.write("UserData", "first") && store.write("UserData", "second"));
    EXPECT_EQ(folder.get("synced/mine.json") + " " + saved(Copy::Previous), "second first");

    store.setAside("UserData", Copy::Current);
    // The damaged file is set aside next to the link's target, not next to the link, and the link
    // itself stays for the next write.
    EXPECT_EQ(folder.get("synced/UserData.damaged-1.json"), "second");
    EXPECT_EQ(store.read("UserData", Copy::Current).status, Status::Missing);
    store.write("UserData", "third");
    EXPECT_EQ(folder.get("synced/mine.json"), "third");

    fs::rename(folder / "synced", folder / "unplugged");
    // Here the folder of the target is absent, not just the file, so the document may still exist
    // elsewhere. That must read as Unreadable, while the lone missing file above was Missing.
    EXPECT_EQ(store.read("UserData", Copy::Current).status, Status::Unreadable);
    store.setAside("UserData", Copy::Current);
    EXPECT_FALSE(store.write("UserData", "fourth"));
    EXPECT_TRUE(fs::is_symlink(folder / "data/UserData.json"));
}

TEST_F(Saving, SurvivesTwoHundredKills) {
    // The number leads, so `stoi` can read it back up to the first dot; the length and the "end"
    // make a half-written record show.
    const auto record = [](int number) { return std::to_string(number) + std::string(20'000, '.') + "end"; };
    store.write("UserData", record(0));
    for (int kills = 0; kills < 200; ++kills) {
        int last = std::stoi(saved());
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The child reports a number once that record is in place, and only then saves the
            // next. After a report of 7, the file holds record 7 or 8.
            while (write(progress[1], &last, sizeof last) > 0 && store.write("UserData", record(++last))) {
            }
            _exit(1);
        }
        // Unless the parent closes its writing end, the reading loop below would never see the end
        // of the pipe.
        close(progress[1]);
        // Waits until the child is running, so that the delay is measured from its first report.
        EXPECT_GT(read(progress[0], &last, sizeof last), 0);
        // The delay grows from 0 to 2985 microseconds, so the kills land at different points of a
        // save.
        usleep(kills * 15);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        // Reads the remaining reports; `last` keeps the final one.
        while (read(progress[0], &last, sizeof last) > 0) {
        }
        close(progress[0]);
        // A child that ended by itself did so through `_exit(1)`, after a failed save or report.
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed after kill " << kills;
        ASSERT_TRUE(saved() == record(last) || saved() == record(last + 1)) << "kill " << kills;
    }
}

TEST_F(Saving, OnlyOneInstanceHoldsTheFolder) {
    {
        // `first` is built before `second` and so gets the folder. Both live in one process, and
        // the lock must still tell them apart.
        const InstanceLock first{folder / "data"}, second{folder / "data"};
        EXPECT_FALSE(first.isHeldByAnother());
        EXPECT_TRUE(second.isHeldByAnother());
    }
    EXPECT_FALSE(InstanceLock{folder / "data"}.isHeldByAnother());
    folder.put("file", "");
    // No folder can be made below a plain file. Failing to lock for that reason must not pass for
    // another running instance.
    EXPECT_FALSE(InstanceLock{folder / "file/data"}.isHeldByAnother());
}

} // namespace
} // namespace desktop
