// Times ReadI and WriteI of the settings store (controller/settings_store.h) against the
// reference store that re-reads and rewrites the whole file on every call, on a realistic
// cdu.ini of about 500 keys. The file lives in $TESSARO_BENCH_DIR, else the temporary folder:
// write times depend on the file system (a flush to disk per write on ext4 costs about 0.3 ms).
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

using Key = std::pair<std::string, std::string>;

/// A cdu.ini as it looks after a while of training: call records, memories, protocol, presets.
std::string realisticFile(std::vector<Key>& keys)
{
    std::string text;
    auto section = [&](const std::string& name) { text += "[" + name + "]\r\n"; };
    auto key = [&](const std::string& sec, const std::string& k, const std::string& v) {
        text += k + "=" + v + "\r\n";
        keys.emplace_back(sec, k);
    };
    section("Konfig");
    for (const char* k : {"TYP", "B", "SD", "TBeep"})
        key("Konfig", k, "1");
    section("MaxFrage");
    key("MaxFrage", "F", "5");
    const char* fields[] = {"MO", "MU", "Typ", "Tel", "MSI", "CH", "Pos", "Resp", "Prio", "SiD", "ToD", "TC", "SU"};
    for (const auto& [store, slots] : {std::pair<std::string, int>{"CallV", 10}, {"CallWas", 5}, {"CallTmP", 1}}) {
        section(store);
        for (int s = 0; s < slots; ++s)
            for (const char* f : fields)
                key(store, f + std::to_string(s), "     selective call " + std::to_string(s));
    }
    for (int d = 0; d < 10; ++d) {
        const std::string name = "Distress" + std::to_string(d);
        section(name);
        key(name, "TYP", "fire, explosion");
        key(name, "PosN", "53:33N");
        key(name, "PosE", "006:33E");
        key(name, "Time", "12:05");
    }
    for (int s = 1; s <= 10; ++s) {
        const std::string name = "Safety" + std::to_string(s);
        section(name);
        key(name, "CH", "CH 06");
        key(name, "prio", "safety");
        key(name, "typ", "all ships");
    }
    section("PROT");
    for (int i = 1; i <= 10; ++i)
        key("PROT", std::to_string(i), "12:0" + std::to_string(i % 10) + " all ships call sent  CH 16");
    key("PROT", "TC", "10");
    for (const char* mem : {"MSIMEM", "TMEM"}) {
        section(mem);
        for (int i = 0; i < 10; ++i) {
            key(mem, "n" + std::to_string(i), "STATION " + std::to_string(i));
            key(mem, "m" + std::to_string(i), "21123456" + std::to_string(i));
        }
    }
    section("SimNot");
    for (int i = 0; i < 40; ++i)
        key("SimNot", "k" + std::to_string(i), "value " + std::to_string(i));
    section("NotDetail");
    for (int i = 0; i < 40; ++i) {
        key("NotDetail", "pos" + std::to_string(i), "53:3" + std::to_string(i % 10) + "N 006:33E");
        key("NotDetail", "tim" + std::to_string(i), "12:" + std::to_string(10 + i));
    }
    for (const char* sec : {"Notfall", "Position", "PositionGPS", "Time", "WorkCH", "CHAbeComp", "Safety",
                            "TMPNotSave", "RelPos", "ownMSI", "IntExtOff", "RCTest", "AKN", "TelRandom"}) {
        section(sec);
        for (const char* k : {"TYP", "1", "2", "3", "CH", "KK", "typ", "msi", "prio", "UTC", "POS", "RMSI", "SMSI"})
            key(sec, k, "x");
    }
    return text;
}

/// The values the controller reset (Part 1.3) writes: about 25.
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
