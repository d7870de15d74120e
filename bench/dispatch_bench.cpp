// Times key presses through the whole controller on a realistic cdu.ini: a typical key
// (digit 5 in standby, then leaving it with RST) and the worst key, RST after a call,
// which writes about 25 values. The reference store's RST writes run beside it.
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

// What a composed call leaves behind for the reset to clear.
template <typename Store>
void dirtyWorkingValues(Store& s)
{
    s.WriteI("Notfall", "TYP", "fire, explosion");
    s.WriteI("WorkCH", "CH", "72");
    s.WriteI("CHAbeComp", "KK", "72");
    for (const char* k : {"CH", "typ", "msi", "prio"})
        s.WriteI("Safety", k, "x");
    for (int i = 1; i <= 10; ++i)
        s.WriteI("PROT", std::to_string(i), "12:00 call sent");
    s.WriteI("PROT", "TC", "10");
}

void BM_DigitKeyInStandby(benchmark::State& state)
{
    Simulator sim(folder().dir, folder().dir / "cdu.ini", WallTime{});
    sim.start();
    for (auto _ : state) {
        sim.controller().pressKey(Key::Digit5);
        sim.controller().pressKey(Key::Rst);
    }
}

void BM_ResetAfterCall(benchmark::State& state)
{
    Simulator sim(folder().dir, folder().dir / "cdu.ini", WallTime{});
    sim.start();
    for (auto _ : state) {
        state.PauseTiming();
        dirtyWorkingValues(sim.controller().settings);
        state.ResumeTiming();
        sim.controller().pressKey(Key::Rst);
    }
}

void BM_ResetInStandby(benchmark::State& state)
{
    Simulator sim(folder().dir, folder().dir / "cdu.ini", WallTime{});
    sim.start();
    for (auto _ : state)
        sim.controller().pressKey(Key::Rst);
}

// The same 25 writes of a reset through a store that rewrites the file on every call.
void BM_ReferenceResetWrites(benchmark::State& state)
{
    bench::ReferenceProfileStore store(folder().dir / "cdu.ini");
    for (auto _ : state) {
        state.PauseTiming();
        dirtyWorkingValues(store);
        state.ResumeTiming();
        for (const char* k : {"CH", "typ", "msi", "prio"})
            store.WriteI("Safety", k, "");
        store.WriteI("Notfall", "TYP", "");
        store.WriteI("WorkCH", "CH", "");
        store.WriteI("Safety", "msi", "");
        store.WriteI("CHAbeComp", "KK", "");
        for (int i = 1; i <= 10; ++i)
            store.WriteI("PROT", std::to_string(i), "");
        store.WriteI("PROT", "TC", "");
        for (const char* k : {"TYP", "B"})
            store.ReadI("Konfig", k, "1");
    }
}

} // namespace

BENCHMARK(BM_DigitKeyInStandby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetInStandby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetAfterCall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceResetWrites)->Unit(benchmark::kMillisecond);
