// Times events through the whole controller on a realistic cdu.ini, each against the classic
// profile store that re-reads and rewrites the whole file on every call: every key of the
// keypad in standby, RST in standby, RST after a call (about 25 changed values) and logging a
// sixth call, which shifts a full sent-call list (50 values). The reference replays exactly the
// ReadI and WriteI calls the controller made for the same event.
#include "bench/realistic_ini.h"
#include "bench/reference_profile_store.h"
#include "simulator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace tessaro;

namespace {

using Trace = std::vector<SettingsStore::Call>;

struct Folder {
    fs::path dir;
    Folder()
    {
        const char* env = std::getenv("TESSARO_BENCH_DIR");
        dir = (env ? fs::path(env) : fs::temp_directory_path()) / ("tessaro-dispatch-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::copy_file(TESSARO_SCREENS, dir / "Option1.txt", fs::copy_options::overwrite_existing);
        std::vector<bench::Key> keys;
        std::ofstream(dir / "cdu.ini", std::ios::binary | std::ios::trunc) << bench::realisticFile(keys);
    }
    ~Folder() { fs::remove_all(dir); }
};

Folder& folder()
{
    static Folder f;
    return f;
}

std::unique_ptr<Simulator> startedSimulator()
{
    auto sim = std::make_unique<Simulator>(folder().dir, folder().dir / "cdu.ini", WallTime{});
    sim->start();
    return sim;
}

// What a composed call leaves behind for the reset to clear: one event.
void dirtyWorkingValues(Controller& c)
{
    c.runMenuEntry([](Controller& ctl) {
        ctl.WriteI("Notfall", "TYP", "fire, explosion");
        ctl.WriteI("WorkCH", "CH", "72");
        ctl.WriteI("CHAbeComp", "KK", "72");
        for (const char* k : {"CH", "typ", "msi", "prio"})
            ctl.WriteI("Safety", k, "x");
        for (int i = 1; i <= 10; ++i)
            ctl.WriteI("PROT", std::to_string(i), "12:00 call sent");
        ctl.WriteI("PROT", "TC", "10");
    });
}

// A sixth call logged into a full sent-call list: slots 3..0 move to 4..1, the call goes to slot 0.
void logSixthCall(Controller& c, int n)
{
    c.runMenuEntry([n](Controller& ctl) {
        static const char* const fields[] = {"MO", "MU", "Typ", "Tel", "MSI", "CH", "Pos", "Prio", "ToD", "TC"};
        for (int slot = 4; slot >= 1; --slot)
            for (const char* f : fields) {
                const std::string moved = ctl.ReadI("CallWas", f + std::to_string(slot - 1));
                ctl.WriteI("CallWas", f + std::to_string(slot), moved);
            }
        for (const char* f : fields)
            ctl.WriteI("CallWas", f + std::string("0"), "call " + std::to_string(n));
    });
}

template <typename Action>
Trace traceOf(Controller& c, Action&& action)
{
    Trace trace;
    c.settings.setTrace(&trace);
    action();
    c.settings.setTrace(nullptr);
    return trace;
}

void replay(bench::ReferenceProfileStore& store, const Trace& trace)
{
    for (const auto& call : trace) {
        if (call.write)
            store.WriteI(call.section, call.key, call.value);
        else
            store.ReadI(call.section, call.key, call.value);
    }
}

constexpr Key kKeypad[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6,
                           Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0, Key::Next,   Key::Ent,
                           Key::Clr,    Key::Rst,    Key::Call,   Key::Sos};

void keyArgs(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kKeypad)); ++i)
        b->Arg(i);
}

// One key of the keypad pressed in standby; RST (untimed) returns to standby.
void BM_KeyInStandby(benchmark::State& state)
{
    auto sim = startedSimulator();
    const Key key = kKeypad[state.range(0)];
    state.SetLabel(std::string(keyName(key)));
    for (auto _ : state) {
        sim->controller().pressKey(key);
        state.PauseTiming();
        sim->controller().pressKey(Key::Rst);
        state.ResumeTiming();
    }
}

void BM_ReferenceKeyInStandby(benchmark::State& state)
{
    auto sim = startedSimulator();
    const Key key = kKeypad[state.range(0)];
    state.SetLabel(std::string(keyName(key)));
    const Trace trace = traceOf(sim->controller(), [&] { sim->controller().pressKey(key); });
    sim->controller().pressKey(Key::Rst);
    bench::ReferenceProfileStore store(folder().dir / "cdu.ini");
    for (auto _ : state)
        replay(store, trace);
}

void BM_ResetInStandby(benchmark::State& state)
{
    auto sim = startedSimulator();
    for (auto _ : state)
        sim->controller().pressKey(Key::Rst);
}

void BM_ReferenceResetInStandby(benchmark::State& state)
{
    auto sim = startedSimulator();
    const Trace trace = traceOf(sim->controller(), [&] { sim->controller().pressKey(Key::Rst); });
    bench::ReferenceProfileStore store(folder().dir / "cdu.ini");
    for (auto _ : state)
        replay(store, trace);
}

void BM_ResetAfterCall(benchmark::State& state)
{
    auto sim = startedSimulator();
    for (auto _ : state) {
        state.PauseTiming();
        dirtyWorkingValues(sim->controller());
        state.ResumeTiming();
        sim->controller().pressKey(Key::Rst);
    }
}

void BM_ReferenceResetAfterCall(benchmark::State& state)
{
    auto sim = startedSimulator();
    const Trace dirty = traceOf(sim->controller(), [&] { dirtyWorkingValues(sim->controller()); });
    const Trace reset = traceOf(sim->controller(), [&] { sim->controller().pressKey(Key::Rst); });
    bench::ReferenceProfileStore store(folder().dir / "cdu.ini");
    for (auto _ : state) {
        state.PauseTiming();
        replay(store, dirty);
        state.ResumeTiming();
        replay(store, reset);
    }
}

void BM_LogSixthCall(benchmark::State& state)
{
    auto sim = startedSimulator();
    int n = 0;
    for (auto _ : state)
        logSixthCall(sim->controller(), ++n);
}

void BM_ReferenceLogSixthCall(benchmark::State& state)
{
    auto sim = startedSimulator();
    const Trace trace = traceOf(sim->controller(), [&] { logSixthCall(sim->controller(), 1); });
    bench::ReferenceProfileStore store(folder().dir / "cdu.ini");
    Trace again = trace;
    int n = 0;
    for (auto _ : state) {
        // A new call each time, as in the controller's run, so every write changes the file.
        for (auto& call : again)
            if (call.write && call.key.back() == '0')
                call.value = "call " + std::to_string(++n);
        replay(store, again);
    }
}

} // namespace

BENCHMARK(BM_KeyInStandby)->Apply(keyArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceKeyInStandby)->Apply(keyArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetInStandby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceResetInStandby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetAfterCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceResetAfterCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogSixthCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceLogSixthCall)->Unit(benchmark::kMillisecond);
