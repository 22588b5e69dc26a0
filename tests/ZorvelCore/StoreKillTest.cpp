#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "StoreFixture.hpp"
#include "ZorvelCore/JSONStore.hpp"
#include "ZorvelCore/Settings.hpp"

namespace {

using zorvel::JSONStore;
using zorvel::Settings;

// A record large enough that writing it takes a while, so kills land inside writes too.
Settings bulky(std::int64_t version) {
    Settings s;
    s.version = version;
    for (int i = 0; i < 2000; ++i)
        s.setAlias("Alias number " + std::to_string(i), "com.example.app" + std::to_string(i) + "##0");
    return s;
}

struct StoreKillTest : StoreFixture {
    const Settings first = bulky(1);
    const Settings second = bulky(2);

    StoreKillTest() {
        JSONStore<Settings>::make(environment(), "settings.json", Settings{}, rt::seconds(0.4))
            ->replaceAndFlush(first);
    }

    // In a child process: rewrites the store with the two versions in turn, one byte on `ticks` after each.
    [[noreturn]] void writeForever(int ticks, std::optional<rlim_t> largestFile) {
        if (largestFile) {
            const rlimit limit{*largestFile, *largestFile};
            ::setrlimit(RLIMIT_FSIZE, &limit);  // the write that passes it dies of SIGXFSZ at that byte
        }
        rt::VirtualLoop childLoop;
        zorvel::StoreEnvironment childEnvironment{paths, health, systemLog, childLoop};
        auto store =
            JSONStore<Settings>::make(childEnvironment, "settings.json", Settings{}, rt::seconds(0.4));
        for (int i = 0; i < 100000; ++i) {
            store->set(i % 2 ? first : second);
            store->flush();
            const char tick = 1;
            if (::write(ticks, &tick, 1) != 1) break;
        }
        ::_exit(0);
    }

    // The writing child and the read end of its ticks.
    std::pair<pid_t, int> startWriter(std::optional<rlim_t> largestFile) {
        int ticks[2];
        if (::pipe(ticks) != 0) std::abort();
        const pid_t child = ::fork();
        if (child < 0) std::abort();
        if (child == 0) {
            ::close(ticks[0]);
            writeForever(ticks[1], largestFile);
        }
        ::close(ticks[1]);
        return {child, ticks[0]};
    }

    void expectOneWholeVersion(int round) {
        const auto bytes = readFile("settings.json");
        ASSERT_TRUE(bytes) << "round " << round;
        const auto loaded = JSONStore<Settings>::decodeStored(*bytes, Settings{});
        ASSERT_TRUE(loaded) << "round " << round << ": a torn file of " << bytes->size() << " bytes";
        EXPECT_TRUE(*loaded == first || *loaded == second) << "round " << round;
    }
};

// Killed at a random moment of its write cycle (measured in polls of the pipe, not by a clock).
TEST_F(StoreKillTest, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    std::mt19937 random(20260101);
    for (int round = 0; round < 20; ++round) {
        const auto [child, ticks] = startWriter(std::nullopt);
        ::fcntl(ticks, F_SETFL, O_NONBLOCK);
        char tick;
        const auto poll = [&, ticks = ticks] { return ::read(ticks, &tick, 1) == 1; };
        while (!poll()) {
        }
        std::uint64_t cycle = 0;
        while (!poll()) ++cycle;
        const auto wait = std::uniform_int_distribution<std::uint64_t>(0, cycle)(random);
        for (std::uint64_t i = 0; i < wait; ++i) poll();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ticks);
        expectOneWholeVersion(round);
    }
}

// Stopped at an exact byte of the file it writes.
TEST_F(StoreKillTest, AWriteCutOffAtAnyByteLeavesTheOldFileOrTheNewOne) {
    const auto size = readFile("settings.json")->size();
    std::mt19937 random(20260102);
    for (int round = 0; round < 20; ++round) {
        const rlim_t cut = std::uniform_int_distribution<rlim_t>(0, size - 1)(random);
        const auto [child, ticks] = startWriter(cut);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ticks);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "round " << round;
        expectOneWholeVersion(round);
    }
}

}  // namespace
