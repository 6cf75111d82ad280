/*
 * Tests that stored preferences survive the end of a run, a killed process, a full or read-only
 * disk and a damaged file. Restart ends one run and opens the same file in the next, while
 * InAnotherProcess plays a scene in a forked child that can be killed or restricted without harm
 * to the test process. Parent and child share the folder on disk but not memory, so the child
 * checks its own log and reports through its exit code.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class Store : public testing::Test {
protected:
    /// Ends the run, if there is one, and opens the store in a new one.
    Preferences& Restart() {
        // Emplacing destroys the old run before the new one opens the file, so its pending writes
        // are in by then. References from an earlier Restart are dead afterwards.
        runtime.emplace();
        PerRun<Preferences>().Open(folder.File("preferences.db"));
        return PerRun<Preferences>();
    }

    /// Starts `play` in a process of its own, whose exit code says whether it returned true.
    pid_t InAnotherProcess(const std::function<bool()>& play) {
        // Ends the parent's run first, so that the child does not inherit an open store.
        runtime.reset();
        const pid_t child = fork();
        if (child == 0) {
            // Leaves without destructors, so the child's run does not end in the usual way and
            // cannot write what is still pending.
            _exit(play() ? 0 : 1);
        }
        return child;
    }

    static bool Succeeds(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal has a non-zero status too, so it counts as failed.
        return status == 0;
    }

    static void LimitFileSize(rlim_t bytes) {
        // With the signal ignored, a write past the limit fails with an error instead of ending
        // the process. The hard limit stays unlimited so that the soft one can be raised again.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // Members are destroyed in reverse order, so the run ends while the folder and the log still
    // exist.
    support::TempFolder folder;
    LogRecorder log;
    std::optional<Runtime> runtime;
};

TEST_F(Store, KeepsPendingWritesAndDeletionsWhenTheRunEnds) {
    Preferences& first = Restart();
    first.SetInt("gone", 1);
    first.Flush();
    first.DeleteAll();
    first.SetInt("it's; --", -3);
    first.SetFloat("volume", 1);
    first.SetString("digits", "007");

    const Preferences& second = Restart();
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_EQ(second.GetInt("it's; --"), -3);
    EXPECT_EQ(second.GetFloat("volume"), 1);
    EXPECT_EQ(second.GetString("digits"), "007");
    // The value was stored as a string, so GetInt gives the default rather than 7.
    EXPECT_EQ(second.GetInt("digits", 5), 5);
}

TEST_F(Store, WritesWhenTheGameGoesToTheBackground) {
    ASSERT_TRUE(Succeeds(InAnotherProcess([this] {
        Restart().SetInt("money", 9);
        runtime->OnSuspend.Invoke();
        return true;
    })));

    EXPECT_EQ(Restart().GetInt("money"), 9);
}

TEST_F(Store, KilledAtAnyMomentItKeepsEveryFlushedWrite) {
    for (int round = 0; round < 10; ++round) {
        int flushes[2];
        ASSERT_EQ(pipe(flushes), 0);

        const pid_t child = InAnotherProcess([&] {
            Preferences& store = Restart();
            int count = store.GetInt("a");
            do {
                store.SetInt("a", ++count);
                store.SetInt("b", count);
                store.Flush();
            } while (write(flushes[1], &count, sizeof count) > 0);
            return false;
        });
        // The parent must close its writing end, or the draining loop below would never see the
        // end of the pipe.
        close(flushes[1]);

        int lastFlushed = 0;
        // Waits for the first flush, so that the kill lands while the child is busy writing.
        EXPECT_GT(read(flushes[0], &lastFlushed, sizeof lastFlushed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 777));
        kill(child, SIGKILL);
        EXPECT_FALSE(Succeeds(child));
        while (read(flushes[0], &lastFlushed, sizeof lastFlushed) > 0) {
        }
        close(flushes[0]);

        const Preferences& store = Restart();
        // The child may die after a flush but before reporting it: with 8 flushed and 7 in the
        // pipe, `a` is 8. Both keys belong to one flush, so they must match.
        EXPECT_GE(store.GetInt("a"), lastFlushed);
        EXPECT_EQ(store.GetInt("a"), store.GetInt("b"));
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Store, OnAFullDiskItLogsOnceAndCatchesUpWhenThereIsRoom) {
    Restart().SetInt("money", 1);

    ASSERT_TRUE(Succeeds(InAnotherProcess([this] {
        LimitFileSize(0);
        Preferences& store = Restart();
        store.SetInt("money", store.GetInt("money") + 1);
        store.Flush();
        // A second failure must not log again; the flush after the limit is lifted has to write
        // the value that was kept.
        store.Flush();

        LimitFileSize(RLIM_INFINITY);
        store.Flush();
        return log.Errors().size() == 1;
    })));

    EXPECT_EQ(Restart().GetInt("money"), 2);
}

TEST_F(Store, OnAReadOnlyDiskItReadsTheOldDataAndGoesOnInMemory) {
    using std::filesystem::perms;
    Restart().SetInt("money", 1);
    runtime.reset();
    std::filesystem::permissions(folder.File("preferences.db"), perms{0444});
    std::filesystem::permissions(folder.Path(), perms{0555});

    EXPECT_TRUE(Succeeds(InAnotherProcess([this] {
        // Root may write anywhere.
        constexpr uid_t NOBODY = 65534;
        // Without root rights this fails and changes nothing, which is fine, as the permissions
        // then apply anyway.
        std::ignore = setuid(NOBODY);

        Preferences& store = Restart();
        store.SetInt("money", store.GetInt("money") + 1);
        store.Flush();
        return store.GetInt("money") == 2 && log.Errors().size() == 1;
    })));

    // The folder needs its rights back before it can be cleaned up.
    std::filesystem::permissions(folder.Path(), perms::owner_all);
    EXPECT_EQ(Restart().GetInt("money"), 1);
}

TEST_F(Store, AFileThatIsNotADatabaseIsSetAsideAndNeverOverwritten) {
    for (const char* contents : {"the first wreck", "the second wreck"}) {
        runtime.reset();
        folder.Write("preferences.db", contents);
        Restart().SetInt("money", 4);
        // Reading after another restart shows that a new file was really written, not just kept in
        // memory.
        EXPECT_EQ(Restart().GetInt("money"), 4);
    }

    EXPECT_EQ(folder.Read("preferences.db.damaged"), "the first wreck");
    EXPECT_EQ(folder.Read("preferences.db.damaged2"), "the second wreck");
    EXPECT_EQ(log.Errors().size(), 2);
}

} // namespace
} // namespace engine
