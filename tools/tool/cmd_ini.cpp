// ini-get / ini-set: read and write cdu.ini exactly as the controller does.
#include "commands.h"

#include "controller/settings_store.h"

#include <cstdio>

int runIniGet(const std::vector<std::string>& args)
{
    if (args.size() < 3 || args.size() > 4) {
        std::fputs("usage: tessaro-tool ini-get FILE SECTION KEY [DEFAULT]\n", stderr);
        return 2;
    }
    tessaro::SettingsStore store(args[0]);
    const std::string& value = store.ReadI(args[1], args[2], args.size() == 4 ? args[3] : std::string());
    std::fwrite(value.data(), 1, value.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int runIniSet(const std::vector<std::string>& args)
{
    if (args.size() != 4) {
        std::fputs("usage: tessaro-tool ini-set FILE SECTION KEY VALUE\n", stderr);
        return 2;
    }
    tessaro::SettingsStore store(args[0]);
    store.WriteI(args[1], args[2], args[3]);
    if (store.saveFailed()) {
        std::fprintf(stderr, "tessaro-tool: cannot save %s: the settings file or its folder is not writable\n",
                     args[0].c_str());
        return 1;
    }
    return 0;
}
