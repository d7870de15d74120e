#include "controller/settings_store.h"

#include "common/text.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The store keeps the parsed file (IniDocument) in memory and checks the file with one stat per
// call: size, inode and the full-resolution modification and change times. When they are the
// ones it last read or wrote, memory is current; otherwise it re-reads.
//
// Writes change memory. Inside an event they are collected, and the end of the event saves them
// together: the whole text goes to a temporary file in the same folder, which is flushed to disk
// and renamed over cdu.ini, so the file on disk always holds the state after a whole event, never
// a part of one and never a truncated file. (The folder itself is not flushed: after a power loss
// the rename may be undone, leaving the complete old file.) If another program changed the file
// during the event, the event's writes are applied again over its new content before saving.
//
// A write the file system refuses keeps the value in memory ("unsaved"): reads in this run are
// answered from memory, each later commit tries to save everything again, and the failure is
// reported once through takeSaveFailure(). While unsaved the store never overwrites a file that
// changed on disk (or that it could not read) since it last saw it.

namespace tessaro {

namespace {

bool readWholeFile(int fd, std::size_t sizeHint, std::string& out)
{
    out.clear();
    out.resize(sizeHint + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size())
            out.resize(out.size() * 2 + 4096);
        const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    out.resize(used);
    return true;
}

bool writeAll(int fd, const std::string& data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_path(std::move(file)) {}

namespace {

template <class Stamp>
Stamp stampOf(const struct stat& st)
{
    Stamp s;
    s.size = static_cast<long long>(st.st_size);
    s.mtimeSec = static_cast<long long>(st.st_mtim.tv_sec);
    s.mtimeNsec = static_cast<long long>(st.st_mtim.tv_nsec);
    s.ctimeSec = static_cast<long long>(st.st_ctim.tv_sec);
    s.ctimeNsec = static_cast<long long>(st.st_ctim.tv_nsec);
    s.dev = static_cast<unsigned long long>(st.st_dev);
    s.ino = static_cast<unsigned long long>(st.st_ino);
    s.mode = static_cast<unsigned>(st.st_mode);
    return s;
}

} // namespace

SettingsStore::DiskState SettingsStore::refresh()
{
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0) {
        m_loaded = false;
        m_doc.clear();
        return DiskState::Missing;
    }
    if (m_loaded && stampOf<FileStamp>(st) == m_stamp)
        return DiskState::Present;

    m_loaded = false;
    m_doc.clear();
    if (S_ISDIR(st.st_mode))
        return DiskState::Unreadable;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? DiskState::Missing : DiskState::Unreadable;
    std::string text;
    struct stat opened {};
    const bool ok = ::fstat(fd, &opened) == 0 && readWholeFile(fd, static_cast<std::size_t>(opened.st_size), text);
    ::close(fd);
    if (!ok)
        return DiskState::Unreadable;
    m_doc.parse(text);
    m_stamp = stampOf<FileStamp>(opened);
    m_loaded = true;
    return DiskState::Present;
}

const std::string& SettingsStore::ReadI(std::string_view section, std::string_view key, std::string_view def)
{
    if (m_trace)
        m_trace->push_back({false, std::string(section), std::string(key), std::string(def)});
    if (!m_unsaved && !m_pending && refresh() != DiskState::Present)
        return m_readResult;  // no file (or none we can read): ReadResult keeps its content
    std::string_view value;
    if (m_doc.lookup(section, key, value))
        m_readResult = cut(value, kMaxRead);
    else
        m_readResult = cut(trimRight(def), kMaxRead);
    return m_readResult;
}

void SettingsStore::WriteI(std::string_view section, std::string_view key, std::string_view value)
{
    if (m_trace)
        m_trace->push_back({true, std::string(section), std::string(key), std::string(value)});
    std::string text(value);
    if (!text.empty() && text.front() == ' ')
        text = cut(trimLeft(text), kMaxWrite);

    if (!m_unsaved && !m_pending)
        refresh();  // the first change of an event starts from the file as it is now
    const auto result = m_doc.set(section, key, text);
    if (result == IniDocument::SetResult::InvalidName)
        return;
    if (result == IniDocument::SetResult::Changed) {
        m_pending = true;
        m_eventWrites.push_back({std::string(section), std::string(key), std::move(text)});
    }
    if (m_eventDepth == 0)
        commit();
}

void SettingsStore::endEvent()
{
    if (m_eventDepth > 0 && --m_eventDepth == 0)
        commit();
}

void SettingsStore::commit()
{
    if (!m_pending && !m_unsaved)
        return;  // the file already reads this way
    bool mayOverwrite = true;
    struct stat st {};
    const bool changedOnDisk = ::stat(m_path.c_str(), &st) == 0 && !(m_loaded && stampOf<FileStamp>(st) == m_stamp);
    if (changedOnDisk) {
        if (m_unsaved) {
            mayOverwrite = false;  // memory holds refused writes: never replace a file changed meanwhile
        } else {
            // Another program wrote the file during this event: keep its content, apply ours on top.
            const std::vector<Write> writes = std::move(m_eventWrites);
            m_loaded = false;
            mayOverwrite = refresh() != DiskState::Unreadable;
            for (const Write& w : writes)
                m_doc.set(w.section, w.key, w.value);
        }
    }
    m_pending = false;
    m_eventWrites.clear();
    if (!mayOverwrite || !save()) {
        m_unsaved = true;
        m_saveFailed = true;
    }
}

bool SettingsStore::save()
{
    const std::string data = m_doc.serialize();
    std::filesystem::path tmp = m_path;
    tmp += "." + std::to_string(::getpid()) + ".tmp";

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = true;
    if (m_loaded)  // keep the permissions of the file being replaced
        ok = ::fchmod(fd, static_cast<mode_t>(m_stamp.mode & 07777)) == 0;
    ok = ok && writeAll(fd, data) && ::fdatasync(fd) == 0;
    ok = ok && ::rename(tmp.c_str(), m_path.c_str()) == 0;
    struct stat st {};
    const bool stamped = ok && ::fstat(fd, &st) == 0;  // after the rename: the file now in place
    ::close(fd);
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (stamped) {
        m_stamp = stampOf<FileStamp>(st);
        m_loaded = true;
    } else {
        m_loaded = false;  // re-read on the next call
    }
    m_unsaved = false;
    return true;
}

bool SettingsStore::takeSaveFailure()
{
    if (!m_saveFailed || m_failureReported)
        return false;
    m_failureReported = true;
    return true;
}

} // namespace tessaro
