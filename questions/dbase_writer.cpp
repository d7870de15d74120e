#include "questions/dbase.h"

#include <cstdint>

namespace quarnel {

namespace {

constexpr std::size_t kBlockSize = 512;

void putU16(std::string& s, std::size_t at, std::uint32_t v)
{
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void putU32(std::string& s, std::size_t at, std::uint32_t v)
{
    putU16(s, at, v & 0xFFFF);
    putU16(s, at + 2, v >> 16);
}

bool fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

// Appends a memo in dBase IV form (signature, length including the 8-byte head) and returns its block.
std::size_t appendMemo(std::string& dbt, std::string_view text)
{
    const std::size_t block = dbt.size() / kBlockSize;
    std::string head(8, '\0');
    head[0] = '\xFF';
    head[1] = '\xFF';
    head[2] = '\x08';
    putU32(head, 4, static_cast<std::uint32_t>(text.size() + 8));
    dbt += head;
    dbt += text;
    dbt.resize((dbt.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
    return block;
}

std::string rightAligned(const std::string& value, int width)
{
    return std::string(static_cast<std::size_t>(width) - value.size(), ' ') + value;
}

} // namespace

bool writeDbf(const DbfTable& table, const std::string& memoBaseName, DbfFiles& out, std::string* error)
{
    const std::size_t fieldCount = table.fields.size();
    std::size_t recordSize = 1;
    for (const auto& f : table.fields)
        recordSize += static_cast<std::size_t>(f.length);
    const std::size_t headerSize = 32 + 32 * fieldCount + 1;

    std::string dbt(kBlockSize, '\0');
    for (std::size_t i = 0; i < 8 && i < memoBaseName.size(); ++i)
        dbt[8 + i] = memoBaseName[i];
    dbt[18] = '\x02';
    dbt[19] = '\x01';
    putU16(dbt, 20, kBlockSize);

    std::string dbf(headerSize, '\0');
    dbf[0] = '\x8B';
    dbf[1] = static_cast<char>(126); // last update 2026-01-01: fixed, so builds are reproducible
    dbf[2] = 1;
    dbf[3] = 1;
    putU32(dbf, 4, static_cast<std::uint32_t>(table.records.size()));
    putU16(dbf, 8, static_cast<std::uint32_t>(headerSize));
    putU16(dbf, 10, static_cast<std::uint32_t>(recordSize));
    dbf[29] = '\x03'; // language driver: Windows ANSI (code page 1252)
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const auto& f = table.fields[i];
        const std::size_t at = 32 + 32 * i;
        for (std::size_t k = 0; k < f.name.size() && k < 10; ++k)
            dbf[at + k] = f.name[k];
        dbf[at + 11] = f.type;
        dbf[at + 16] = static_cast<char>(f.length);
        dbf[at + 17] = static_cast<char>(f.decimals);
    }
    dbf[headerSize - 1] = '\x0D';

    for (std::size_t r = 0; r < table.records.size(); ++r) {
        const auto& record = table.records[r];
        if (record.size() != fieldCount)
            return fail(error, "Datensatz " + std::to_string(r + 1) + " hat nicht die Feldzahl der Tabelle");
        dbf += ' ';
        for (std::size_t i = 0; i < fieldCount; ++i) {
            const auto& f = table.fields[i];
            const std::string& v = record[i];
            const auto width = static_cast<std::size_t>(f.length);
            if (f.type == 'M') {
                dbf += v.empty() ? std::string(width, ' ') : rightAligned(std::to_string(appendMemo(dbt, v)), f.length);
                continue;
            }
            if (v.size() > width)
                return fail(error, "Datensatz " + std::to_string(r + 1) + ": Wert zu lang für Feld " + f.name);
            if (f.type == 'N')
                dbf += rightAligned(v, f.length);
            else
                dbf += v + std::string(width - v.size(), ' ');
        }
    }
    dbf += '\x1A';
    putU32(dbt, 0, static_cast<std::uint32_t>(dbt.size() / kBlockSize));
    out.dbf = std::move(dbf);
    out.dbt = std::move(dbt);
    return true;
}

} // namespace quarnel
