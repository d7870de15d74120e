#pragma once
#include <string>
#include <utility>
#include <vector>

/// The password-protected data archive: a ZIP whose entries use the traditional PKWARE encryption.
namespace quarnel {

/// The file names the archive holds and the question window unpacks.
extern const std::vector<std::string> kArchiveEntries;

/// The archive password, a build setting shared by tessaro-tool and the question module.
const char* archivePassword();

/// Writes the archive (atomically: a temporary file renamed into place).
bool packArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                 const char* password, std::string* error);

/// Unpacks exactly the named entries into folder (never anything else, whatever the archive
/// holds), reading each entry to its end so the CRC check catches a wrong password or damaged
/// data. On any fault no unpacked file of this call is left behind.
bool extractArchive(const std::string& archivePath, const std::string& folder,
                    const std::vector<std::string>& names, const char* password, std::string* error);

} // namespace quarnel
