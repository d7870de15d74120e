#include "commands.h"

#include "questions/archive.h"
#include "questions/catalogue_build.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int runCatalogueBuild(const std::vector<std::string>& args)
{
    if (args.size() != 2) {
        std::fputs("usage: tessaro-tool catalogue-build SOURCE OUTDIR\n", stderr);
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "catalogue-build: %s kann nicht gelesen werden\n", args[0].c_str());
        return 1;
    }
    std::ostringstream source;
    source << in.rdbuf();
    std::vector<std::string> errors;
    if (!quarnel::buildCatalogue(source.str(), args[1], quarnel::archivePassword(), errors)) {
        for (const auto& e : errors)
            std::fprintf(stderr, "%s: %s\n", args[0].c_str(), e.c_str());
        return 1;
    }
    return 0;
}
