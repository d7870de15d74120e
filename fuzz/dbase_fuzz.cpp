// Reads a table and memo file from one input: the first two bytes tell where the table ends.
#include "questions/dbase.h"
#include "questions/markup.h"
#include "questions/question_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t split = std::min<std::size_t>(size - 2, static_cast<std::size_t>(data[0] | data[1] << 8));
    const std::string_view all(reinterpret_cast<const char*>(data) + 2, size - 2);
    quarnel::DbfTable table;
    if (!quarnel::readDbf(all.substr(0, split), all.substr(split), table, nullptr))
        return 0;
    std::vector<quarnel::QuestionRecord> records;
    if (!quarnel::questionsFromTable(table, records, nullptr))
        return 0;
    std::vector<quarnel::MarkupParagraph> paragraphs;
    for (const auto& r : records) {
        quarnel::parseMarkup(r.frage, paragraphs);
        for (const auto& a : r.answers)
            quarnel::parseMarkup(a, paragraphs);
    }
    return 0;
}
