// Times ReadI and WriteI of the settings store (controller/settings_store.h) against the
// reference store that re-reads and rewrites the whole file on every call, on a realistic
// cdu.ini of about 500 keys. The file lives in $TESSARO_BENCH_DIR, else the temporary folder:
// write times depend on the file system (a flush to disk per write on ext4 costs about 0.3 ms).
#include "bench/realistic_ini.h"
#include "bench/reference_profile_store.h"
#include "controller/settings_store.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using tessaro::SettingsStore;
using tessaro::bench::ReferenceProfileStore;
namespace fs = std::filesystem;

namespace {

using tessaro::bench::Key;
using tessaro::bench::realisticFile;

/// The values the controller reset writes: about 25.
const std::vector<Key>& resetKeys()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> k = {{"Notfall", "TYP"}, {"WorkCH", "CH"}, {"CHAbeComp", "KK"}, {"Safety", "CH"},
                              {"Safety", "typ"},  {"Safety", "msi"}, {"Safety", "prio"}, {"PROT", "TC"}};
        for (int i = 1; i <= 10; ++i)
            k.emplace_back("PROT", std::to_string(i));
        for (const char* f : {"MO", "MU", "Typ", "Tel", "MSI", "CH", "Pos"})
            k.emplace_back("CallTmP", std::string(f) + "0");
        return k;
    }();
    return keys;
}

struct Fixture {
    fs::path dir;
    fs::path file;
    std::vector<Key> keys;
    Fixture()
    {
        const char* env = std::getenv("TESSARO_BENCH_DIR");
        dir = (env ? fs::path(env) : fs::temp_directory_path()) / ("tessaro-settings-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        file = dir / "cdu.ini";
    }
    ~Fixture() { fs::remove_all(dir); }
    void reset()
    {
        keys.clear();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << realisticFile(keys);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

template <class Store>
void BM_Read(benchmark::State& state)
{
    auto& f = fixture();
    f.reset();
    Store store(f.file);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [sec, key] = f.keys[i++ % f.keys.size()];
        benchmark::DoNotOptimize(store.ReadI(sec, key, " ").size());
    }
    state.counters["keys"] = static_cast<double>(f.keys.size());
}

template <class Store>
void BM_WriteChanged(benchmark::State& state)
{
    auto& f = fixture();
    f.reset();
    Store store(f.file);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [sec, key] = f.keys[(i * 7) % f.keys.size()];
        store.WriteI(sec, key, ((i++ / f.keys.size()) & 1) ? "odd" : "even");
    }
}

template <class Store>
void BM_WriteThenRead(benchmark::State& state)
{
    auto& f = fixture();
    f.reset();
    Store store(f.file);
    std::size_t i = 0;
    for (auto _ : state) {
        store.WriteI("Safety", "CH", (i++ & 1) ? "CH 06" : "CH 08");
        benchmark::DoNotOptimize(store.ReadI("safety", "ch").size());
    }
}

/// RST after a call: the 25 values it clears all held something.
template <class Store>
void BM_ResetAfterCall(benchmark::State& state)
{
    auto& f = fixture();
    f.reset();
    Store store(f.file);
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [sec, key] : resetKeys())
            store.WriteI(sec, key, "busy");
        state.ResumeTiming();
        for (const auto& [sec, key] : resetKeys())
            store.WriteI(sec, key, "");
    }
}

/// RST in standby: the 25 values are already empty.
template <class Store>
void BM_ResetInStandby(benchmark::State& state)
{
    auto& f = fixture();
    f.reset();
    Store store(f.file);
    for (const auto& [sec, key] : resetKeys())
        store.WriteI(sec, key, "");
    for (auto _ : state)
        for (const auto& [sec, key] : resetKeys())
            store.WriteI(sec, key, "");
}

} // namespace

BENCHMARK(BM_Read<SettingsStore>);
BENCHMARK(BM_Read<ReferenceProfileStore>);
BENCHMARK(BM_WriteChanged<SettingsStore>);
BENCHMARK(BM_WriteChanged<ReferenceProfileStore>);
BENCHMARK(BM_WriteThenRead<SettingsStore>);
BENCHMARK(BM_WriteThenRead<ReferenceProfileStore>);
BENCHMARK(BM_ResetAfterCall<SettingsStore>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetAfterCall<ReferenceProfileStore>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetInStandby<SettingsStore>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetInStandby<ReferenceProfileStore>)->Unit(benchmark::kMillisecond);
