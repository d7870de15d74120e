// Kills a writer with SIGKILL while it writes cdu.ini, many times: the file always parses
// completely and holds either the last value (or event) the writer finished or the one it was
// writing, never a part of one.
#include "controller/ini_document.h"
#include "controller/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 200;
constexpr int kFiller = 500;

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The child: writes Counter = from, from+1, ... and after each completed WriteI reports the
/// value on the pipe. Never returns.
[[noreturn]] void writer(const fs::path& file, long from, int reportFd)
{
    SettingsStore store(file);
    for (long n = from;; ++n) {
        store.WriteI("Kill", "Counter", std::to_string(n));
        store.WriteI("Filler" + std::to_string(n % 7), "k" + std::to_string(n % kFiller), "v" + std::to_string(n));
        if (store.saveFailed())
            _exit(3);
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n))
            _exit(4);
    }
}

/// Event n of a stream that repeats a sent call: composing it (working values and protocol,
/// about 25 values), logging it into a full sent-call list (50 values), then RST emptying the
/// working values again. Every value names its event, so the states after two events differ.
template <typename Write>
void applyEvent(long n, Write&& write)
{
    const std::string tag = std::to_string(n);
    const auto workingValues = [&](bool empty) {
        const auto v = [&](const std::string& text) { return empty ? std::string() : text + " " + tag; };
        for (const char* k : {"CH", "typ", "msi", "prio"})
            write("Safety", k, v(k));
        for (int i = 1; i <= 10; ++i)
            write("PROT", std::to_string(i), v("12:00 call"));
        write("PROT", "TC", v("10"));
        write("WorkCH", "CH", v("72"));
        write("CHAbeComp", "KK", v("72"));
        write("Notfall", "TYP", v("fire, explosion"));
    };
    switch (n % 3) {
    case 0:
        workingValues(false);
        break;
    case 1:
        for (int slot = 4; slot >= 0; --slot)
            for (const char* field : {"MO", "MU", "Typ", "Tel", "MSI", "CH", "Pos", "Prio", "ToD", "TC"})
                write("CallWas", field + std::to_string(slot), "call " + tag + " slot " + std::to_string(slot));
        break;
    default:
        workingValues(true);
        break;
    }
}

/// The child: runs events from, from+1, ..., each as one event of the store, and after each
/// reports its number on the pipe. Never returns.
[[noreturn]] void eventWriter(const fs::path& file, long from, int reportFd)
{
    SettingsStore store(file);
    for (long n = from;; ++n) {
        {
            SettingsEvent event(store);
            applyEvent(n, [&](const std::string& sec, const std::string& key, const std::string& value) {
                store.WriteI(sec, key, value);
            });
        }
        if (store.saveFailed())
            _exit(3);
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n))
            _exit(4);
    }
}

/// Runs `child(reportFd)` (which never returns) in a child process, kills it with SIGKILL after
/// `delayUs` microseconds and sets `last` to the last number it reported, if any.
template <typename Child>
void runAndKill(Child&& child, int delayUs, long& last)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
    long n = 0;
    while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n))
        last = n;
    ::close(fds[0]);
}

} // namespace

TEST(SettingsKill, FileHoldsTheStateAfterAWholeEventAfterSigkill)
{
    const fs::path dir = fs::temp_directory_path() / ("tessaro-event-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "cdu.ini";
    std::string initial = "[Konfig]\r\nTYP=0\r\n";
    for (int k = 0; k < 300; ++k)
        initial += "[Other" + std::to_string(k % 30) + "]\r\nkey" + std::to_string(k) + "=kept\r\n";
    std::ofstream(file, std::ios::binary) << initial;

    // The state after each event, computed beside the writer: `reference` holds the file after
    // event `referenceEvent` (-1: before the first).
    IniDocument reference(initial);
    long referenceEvent = -1;
    const auto stateAfter = [&](long n) {
        while (referenceEvent < n)
            applyEvent(++referenceEvent, [&](const std::string& sec, const std::string& key, const std::string& value) {
                reference.set(sec, key, value);
            });
        return reference.serialize();
    };

    constexpr int kEventKills = 1000;
    std::mt19937 rng(4711);
    long finished = -1;  // the last event the writer reported as done
    for (int round = 0; round < kEventKills; ++round) {
        const int delay = std::uniform_int_distribution<int>(100, 8000)(rng);
        runAndKill([&](int reportFd) { eventWriter(file, finished + 1, reportFd); }, delay, finished);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());

        // The state after the last reported event, or after the next one if the kill came
        // between its rename and its report; anything else is a torn or mixed event.
        const std::string text = slurp(file);
        if (text != stateAfter(finished)) {
            ASSERT_EQ(text, stateAfter(finished + 1))
                << "round " << round << ": the file is neither the state after event " << finished
                << " nor after event " << finished + 1;
            ++finished;
        }
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != file)
                fs::remove(e.path());
    }
    std::printf("%d kills during a stream of events, %ld events completed\n", kEventKills, finished + 1);
    fs::remove_all(dir);
}

TEST(SettingsKill, FileIsAlwaysOldOrNewAfterSigkill)
{
    const fs::path dir = fs::temp_directory_path() / ("tessaro-settings-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "cdu.ini";
    {
        SettingsStore init(file);
        std::string text = "[Kill]\r\nCounter=0\r\n";
        for (int s = 0; s < 7; ++s) {
            text += "[Filler" + std::to_string(s) + "]\r\n";
            for (int k = 0; k < kFiller; k += 7)
                text += "k" + std::to_string(k) + "=initial\r\n";
        }
        std::ofstream(file, std::ios::binary) << text;
    }

    std::mt19937 rng(12345);
    long committed = 0;
    int midWrite = 0;
    for (int round = 0; round < kKills; ++round) {
        const int delay = std::uniform_int_distribution<int>(200, 3000)(rng);
        runAndKill([&](int reportFd) { writer(file, committed + 1, reportFd); }, delay, committed);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());

        // Complete: every line ends with CR LF, every filler section holds all its keys.
        const std::string text = slurp(file);
        ASSERT_GE(text.size(), 2u);
        ASSERT_EQ(text.substr(text.size() - 2), "\r\n") << "round " << round;
        const IniDocument doc(text);
        ASSERT_EQ(doc.serialize(), text) << "round " << round;
        for (int s = 0; s < 7; ++s)
            for (int k = 0; k < kFiller; k += 7) {
                std::string_view v;
                ASSERT_TRUE(doc.lookup("Filler" + std::to_string(s), "k" + std::to_string(k), v))
                    << "round " << round << " lost Filler" << s << "/k" << k;
            }
        std::string_view counter;
        ASSERT_TRUE(doc.lookup("Kill", "Counter", counter));
        const long onDisk = std::stol(std::string(counter));
        // The last completed write, or the next one if the kill came after its rename.
        ASSERT_TRUE(onDisk == committed || onDisk == committed + 1)
            << "round " << round << ": file holds " << onDisk << ", last completed " << committed;
        committed = onDisk;

        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != file) {
                ++midWrite;  // a temporary file left behind: killed during a write
                fs::remove(e.path());
            }
    }
    std::printf("%d kills, %d of them during a write (temporary file left), counter reached %ld\n", kKills,
                midWrite, committed);
    fs::remove_all(dir);
}
