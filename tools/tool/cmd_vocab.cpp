#include "commands.h"

#include "common/cp1252.h"
#include "vocabulary/phonetic.h"
#include "vocabulary/vocabulary_check.h"
#include "vocabulary/vocabulary_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int runPhonetic(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fputs("usage: tessaro-tool phonetic WORD\n", stderr);
        return 2;
    }
    // Terminals hand over UTF-8; the code is defined on Windows-1252 bytes.
    const std::string word = tessaro::looksLikeUtf8(args[0]) ? tessaro::utf8ToCp1252(args[0]) : args[0];
    std::printf("0x%06X\n", static_cast<unsigned>(tessaro::phoneticCode(word)));
    return 0;
}

int runVocabCheck(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fputs("usage: tessaro-tool vocab-check FILE\n", stderr);
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vocab-check: cannot read %s\n", args[0].c_str());
        return 1;
    }
    const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto problems = tessaro::vocabularyProblems(contents);
    for (const auto& problem : problems)
        std::fprintf(stderr, "%s: %s\n", args[0].c_str(), problem.c_str());
    if (!problems.empty())
        return 1;
    std::printf("%s: %zu pairs\n", args[0].c_str(), tessaro::splitLines(contents).size() / 2);
    return 0;
}
