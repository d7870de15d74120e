#pragma once
#include <string>
#include <string_view>
#include <vector>

/// dBase IV tables (level 4) with a dBase IV memo file (.dbt, 512-byte blocks).
namespace quarnel {

struct DbfField {
    std::string name; ///< at most 10 ASCII characters
    char type = 'C';  ///< C character, N numeric, L logical, D date, M memo
    int length = 0;
    int decimals = 0;
};

/// Values are text in the table's code page: character fields without trailing blanks,
/// numeric fields without blanks, logical "T"/"F", dates "YYYYMMDD", memos their content;
/// an empty string is an empty (null) value. Deleted records are not read.
struct DbfTable {
    std::vector<DbfField> fields;
    std::vector<std::vector<std::string>> records;
};

struct DbfFiles {
    std::string dbf;
    std::string dbt;
};

/// Writes the table; returns false with a German message for a value that does not fit its field.
bool writeDbf(const DbfTable& table, const std::string& memoBaseName, DbfFiles& out, std::string* error);

/// Reads a table; every header field, record and memo block is bounds-checked. On a fault
/// returns false and describes it in German in *error.
bool readDbf(std::string_view dbf, std::string_view dbt, DbfTable& out, std::string* error);

} // namespace quarnel
