// A stand-in for the question module: records what it was called with in the file named by
// TESSARO_FAKE_QUARNEL_LOG.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void ShowQuarnel(void* windowHandle, const char* programFolder,
                                                                    const char* dataFolder)
{
    const char* log = std::getenv("TESSARO_FAKE_QUARNEL_LOG");
    if (!log)
        return;
    if (std::FILE* out = std::fopen(log, "w")) {
        std::fprintf(out, "%d\n%s\n%s\n", windowHandle != nullptr ? 1 : 0, programFolder, dataFolder);
        std::fclose(out);
    }
}
