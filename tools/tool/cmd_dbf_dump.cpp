#include "commands.h"

#include "common/cp1252.h"
#include "questions/dbase.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

bool readFile(const std::string& path, std::string& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    data = s.str();
    return true;
}

std::string csvField(const std::string& cp1252)
{
    std::string out = "\"";
    for (char c : tessaro::cp1252ToUtf8(cp1252)) {
        if (c == '\r')
            continue;
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace

int runDbfDump(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fputs("usage: tessaro-tool dbf-dump FILE.DBF\n", stderr);
        return 2;
    }
    const std::string& path = args[0];
    std::string dbf, dbt;
    if (!readFile(path, dbf)) {
        std::fprintf(stderr, "dbf-dump: %s kann nicht gelesen werden\n", path.c_str());
        return 1;
    }
    // The memo file sits beside the table; its extension follows the table's case.
    const std::size_t dot = path.find_last_of('.');
    const std::string base = dot == std::string::npos ? path : path.substr(0, dot);
    if (!readFile(base + ".DBT", dbt))
        readFile(base + ".dbt", dbt);
    quarnel::DbfTable table;
    std::string error;
    if (!quarnel::readDbf(dbf, dbt, table, &error)) {
        std::fprintf(stderr, "dbf-dump: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::string out;
    for (const auto& f : table.fields)
        out += (&f == &table.fields.front() ? "" : ",") + csvField(f.name);
    out += '\n';
    for (const auto& record : table.records) {
        for (std::size_t i = 0; i < record.size(); ++i)
            out += (i ? "," : "") + csvField(record[i]);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
