#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro::bench {

/// Reference for the benchmarks: the same ReadI/WriteI semantics as SettingsStore,
/// implemented the way a classic profile interface works: every call opens the file, reads and
/// scans all of it, and every write rewrites the whole file in place. No cache, no atomic
/// replacement, no flush to disk. Written independently of IniDocument on purpose.
class ReferenceProfileStore {
public:
    explicit ReferenceProfileStore(std::filesystem::path file) : m_path(std::move(file)) {}

    const std::string& ReadI(std::string_view section, std::string_view key, std::string_view def = {});
    void WriteI(std::string_view section, std::string_view key, std::string_view value);
    std::string& readResult() { return m_readResult; }

private:
    std::filesystem::path m_path;
    std::string m_readResult;
};

} // namespace tessaro::bench
