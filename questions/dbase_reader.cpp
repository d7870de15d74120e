#include "questions/dbase.h"

#include <cstdint>

namespace quarnel {

namespace {

std::uint32_t u16(std::string_view s, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8;
}

std::uint32_t u32(std::string_view s, std::size_t at)
{
    return u16(s, at) | u16(s, at + 2) << 16;
}

bool fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

std::string_view trimmedRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

std::string_view trimmed(std::string_view s)
{
    s = trimmedRight(s);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

bool validLength(char type, int length)
{
    switch (type) {
    case 'C': return length >= 1 && length <= 254;
    case 'N':
    case 'F': return length >= 1 && length <= 20;
    case 'L': return length == 1;
    case 'D': return length == 8;
    case 'M': return length == 10;
    default: return false;
    }
}

struct MemoFile {
    std::string_view data;
    std::size_t blockSize = 512;
};

bool readMemo(const MemoFile& memo, std::string_view pointer, std::string& out, std::string* error)
{
    pointer = trimmed(pointer);
    if (pointer.empty())
        return true;
    std::uint64_t block = 0;
    for (char c : pointer) {
        if (c < '0' || c > '9')
            return fail(error, "ungültiger Verweis in die Memodatei");
        block = block * 10 + static_cast<std::uint64_t>(c - '0');
    }
    const std::uint64_t offset = block * memo.blockSize;
    if (block == 0 || offset + 8 > memo.data.size())
        return fail(error, "Verweis hinter das Ende der Memodatei");
    if (memo.data.substr(static_cast<std::size_t>(offset), 4) != std::string_view("\xFF\xFF\x08\x00", 4))
        return fail(error, "Memoblock ohne Kennung");
    const std::uint64_t length = u32(memo.data, static_cast<std::size_t>(offset) + 4);
    if (length < 8 || offset + length > memo.data.size())
        return fail(error, "Memo reicht über das Ende der Memodatei");
    out.assign(memo.data.substr(static_cast<std::size_t>(offset) + 8, static_cast<std::size_t>(length - 8)));
    return true;
}

} // namespace

bool readDbf(std::string_view dbf, std::string_view dbt, DbfTable& out, std::string* error)
{
    out = DbfTable();
    if (dbf.size() < 33)
        return fail(error, "Tabellendatei zu kurz");
    const auto version = static_cast<unsigned char>(dbf[0]);
    if (version != 0x03 && version != 0x83 && version != 0x8B)
        return fail(error, "keine dBase-Tabelle (Kennung " + std::to_string(version) + ")");
    const std::uint64_t recordCount = u32(dbf, 4);
    const std::size_t headerSize = u16(dbf, 8);
    const std::size_t recordSize = u16(dbf, 10);
    if (headerSize < 33 || headerSize > dbf.size())
        return fail(error, "Kopflänge der Tabelle ungültig");

    std::size_t sum = 1;
    bool hasMemo = false;
    std::size_t at = 32;
    while (true) {
        if (at >= headerSize)
            return fail(error, "Feldliste der Tabelle ohne Abschluss");
        if (dbf[at] == '\x0D')
            break;
        if (at + 32 > headerSize)
            return fail(error, "Feldliste der Tabelle unvollständig");
        DbfField f;
        const std::string_view name = dbf.substr(at, 11);
        f.name.assign(name.substr(0, name.find('\0')));
        f.type = dbf[at + 11];
        f.length = static_cast<unsigned char>(dbf[at + 16]);
        f.decimals = static_cast<unsigned char>(dbf[at + 17]);
        if (f.name.empty())
            return fail(error, "Feld ohne Namen in der Tabelle");
        if (!validLength(f.type, f.length))
            return fail(error, "Feld " + f.name + " hat einen ungültigen Typ oder eine ungültige Länge");
        hasMemo = hasMemo || f.type == 'M';
        sum += static_cast<std::size_t>(f.length);
        out.fields.push_back(std::move(f));
        at += 32;
    }
    if (out.fields.empty())
        return fail(error, "Tabelle ohne Felder");
    if (sum != recordSize)
        return fail(error, "Satzlänge der Tabelle passt nicht zu ihren Feldern");
    if (headerSize + recordCount * recordSize > dbf.size())
        return fail(error, "Tabelle kürzer als ihr Kopf angibt");

    MemoFile memo{dbt};
    if (hasMemo) {
        if (dbt.size() < 512)
            return fail(error, "Memodatei fehlt oder ist zu kurz");
        const std::size_t blockSize = u16(dbt, 20);
        if (blockSize != 0)
            memo.blockSize = blockSize;
        if (memo.blockSize < 64)
            return fail(error, "Blockgröße der Memodatei ungültig");
    }

    for (std::uint64_t r = 0; r < recordCount; ++r) {
        std::string_view record = dbf.substr(static_cast<std::size_t>(headerSize + r * recordSize), recordSize);
        if (record[0] == '*')
            continue;
        if (record[0] != ' ')
            return fail(error, "Datensatz " + std::to_string(r + 1) + " hat eine ungültige Löschmarke");
        std::vector<std::string> values;
        values.reserve(out.fields.size());
        std::size_t pos = 1;
        for (const auto& f : out.fields) {
            const std::string_view raw = record.substr(pos, static_cast<std::size_t>(f.length));
            pos += static_cast<std::size_t>(f.length);
            std::string value;
            if (f.type == 'M') {
                std::string memoError;
                if (!readMemo(memo, raw, value, &memoError))
                    return fail(error, "Datensatz " + std::to_string(r + 1) + ", Feld " + f.name + ": " + memoError);
            } else if (f.type == 'L') {
                const char c = raw[0];
                if (c == 'T' || c == 't' || c == 'Y' || c == 'y')
                    value = "T";
                else if (c == 'F' || c == 'f' || c == 'N' || c == 'n')
                    value = "F";
            } else if (f.type == 'C') {
                value.assign(trimmedRight(raw));
            } else {
                value.assign(trimmed(raw));
            }
            values.push_back(std::move(value));
        }
        out.records.push_back(std::move(values));
    }
    return true;
}

} // namespace quarnel
