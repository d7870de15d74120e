#include "bench/realistic_ini.h"

namespace tessaro::bench {

// A cdu.ini as it looks after a while of training: call records, memories, protocol, presets.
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

} // namespace tessaro::bench
