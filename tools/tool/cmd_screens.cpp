// screens-check: lists every rule a screen file breaks.
#include "commands.h"

#include "controller/screen_check.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int runScreensCheck(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fputs("usage: tessaro-tool screens-check FILE\n", stderr);
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "screens-check: cannot read %s\n", args[0].c_str());
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto problems = tessaro::checkScreenFile(text);
    for (const auto& p : problems)
        std::printf("%s: %s\n", args[0].c_str(), p.c_str());
    return problems.empty() ? 0 : 1;
}
