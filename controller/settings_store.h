#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "controller/ini_document.h"

namespace tessaro {

/// The controller's settings and memory file (cdu.ini) with classic profile semantics:
/// section and key names case-insensitive, values trimmed on reading, a missing key reads
/// as its default without trailing blanks, reads are cut to 80 characters.
///
/// The parsed file is kept in memory; it is re-read when the file on disk changed (size or
/// modification time). Every read sees every earlier write. The unit of durability is the
/// event: between beginEvent() and the matching endEvent() writes stay in memory, and the end
/// replaces the file once, atomically, when something changed, so the file on disk always
/// holds the state after some whole event. A write outside any event is saved at once.
class SettingsStore {
public:
    /// One call of ReadI or WriteI, as recorded by setTrace().
    struct Call {
        bool write = false;
        std::string section, key, value;  // value: the default of a read
    };

    static constexpr std::size_t kMaxRead = 80;
    static constexpr std::size_t kMaxWrite = 255;

    explicit SettingsStore(std::filesystem::path file);

    const std::filesystem::path& path() const { return m_path; }

    /// Reads one value into readResult() and returns it. When the file does not exist,
    /// readResult() keeps its previous content.
    const std::string& ReadI(std::string_view section, std::string_view key, std::string_view def = {});
    /// Writes one value (a value starting with a blank loses its leading control characters
    /// and is cut to 255), creating file, section or key as needed.
    void WriteI(std::string_view section, std::string_view key, std::string_view value);

    /// Records every ReadI and WriteI into `trace` until called with nullptr: the benchmarks
    /// replay a key's calls through a classic profile store to compare the two.
    void setTrace(std::vector<Call>* trace) { m_trace = trace; }

    /// Opens an event (nestable); its writes are saved together when the outermost one ends.
    void beginEvent() { ++m_eventDepth; }
    /// Ends an event; the outermost end saves the event's writes.
    void endEvent();

    /// The shared result of the last read; modules edit it in place (TrimmString).
    std::string& readResult() { return m_readResult; }

    /// True once a write could not be saved; the value stays readable in this run.
    bool saveFailed() const { return m_saveFailed; }
    /// Returns true exactly once after the first failed save, so the program reports it once.
    bool takeSaveFailure();

private:
    /// What identifies one version of the file on disk (full-resolution times).
    struct FileStamp {
        long long size = -1, mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
        unsigned long long dev = 0, ino = 0;
        unsigned mode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    enum class DiskState { Missing, Present, Unreadable };
    /// Makes m_doc match the file unless memory holds unsaved writes; one stat when unchanged.
    DiskState refresh();
    /// Saves what memory holds beyond the file: the current event's writes or refused ones.
    void commit();
    bool save();

    std::filesystem::path m_path;
    std::string m_readResult;
    IniDocument m_doc;
    FileStamp m_stamp;          // of the file m_doc was read from or written to
    bool m_loaded = false;      // m_doc mirrors the file with m_stamp
    bool m_unsaved = false;     // m_doc holds writes the file system refused
    bool m_pending = false;     // m_doc holds writes of the current event, not saved yet
    int m_eventDepth = 0;
    struct Write {
        std::string section, key, value;
    };
    std::vector<Write> m_eventWrites;  // replayed over the file if another program changed it
    std::vector<Call>* m_trace = nullptr;
    bool m_saveFailed = false;
    bool m_failureReported = false;
};

/// One event's writes as one commit: begins an event on construction, ends it on destruction.
class SettingsEvent {
public:
    explicit SettingsEvent(SettingsStore& store) : m_store(store) { m_store.beginEvent(); }
    ~SettingsEvent() { m_store.endEvent(); }
    SettingsEvent(const SettingsEvent&) = delete;
    SettingsEvent& operator=(const SettingsEvent&) = delete;

private:
    SettingsStore& m_store;
};

} // namespace tessaro
