#include "questions/archive.h"

#include <zip.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace quarnel {

const std::vector<std::string> kArchiveEntries = {"LRCSRCUBI.DBF", "LRCSRCUBI.DBT", "SRCvoll.rvf", "SRCvollA.rvf"};

namespace {

bool fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

bool writeFile(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

bool packArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                 const char* password, std::string* error)
{
    const std::string temp = path + ".part";
    int code = 0;
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        return fail(error, "Archiv " + temp + " kann nicht angelegt werden (libzip " + std::to_string(code) + ")");
    std::unique_ptr<zip_t, ArchiveCloser> guard(z);
    for (const auto& [name, data] : entries) {
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        const zip_int64_t index = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(src);
            return fail(error, "Eintrag " + name + " kann nicht ins Archiv: " + zip_strerror(z));
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_file_set_encryption(z, i, ZIP_EM_TRAD_PKWARE, password) < 0)
            return fail(error, "Eintrag " + name + " kann nicht verschlüsselt werden: " + zip_strerror(z));
    }
    if (zip_close(z) < 0)
        return fail(error, "Archiv " + temp + " kann nicht geschrieben werden: " + zip_strerror(z));
    guard.release();
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return fail(error, "Archiv " + path + " kann nicht geschrieben werden");
    }
    return true;
}

bool extractArchive(const std::string& archivePath, const std::string& folder,
                    const std::vector<std::string>& names, const char* password, std::string* error)
{
    int code = 0;
    zip_t* z = zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z)
        return fail(error, "Archiv kann nicht geöffnet werden (libzip " + std::to_string(code) + ")");
    std::unique_ptr<zip_t, ArchiveCloser> guard(z);
    if (zip_set_default_password(z, password) < 0)
        return fail(error, "Archivkennwort kann nicht gesetzt werden");

    // Everything is read and checked before the first file is written.
    std::vector<std::string> contents;
    for (const auto& name : names) {
        const zip_int64_t index = zip_name_locate(z, name.c_str(), 0);
        if (index < 0)
            return fail(error, "Eintrag " + name + " fehlt im Archiv");
        std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(z, static_cast<zip_uint64_t>(index), 0));
        if (!file)
            return fail(error, "Eintrag " + name + " kann nicht gelesen werden: " + zip_strerror(z));
        std::string data;
        char buffer[65536];
        while (true) {
            const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
            if (n < 0)
                return fail(error, "Eintrag " + name + " ist beschädigt: " + zip_file_strerror(file.get()));
            if (n == 0)
                break;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        contents.push_back(std::move(data));
    }

    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!writeFile(folder + "/" + names[i], contents[i])) {
            for (std::size_t k = 0; k <= i; ++k)
                std::remove((folder + "/" + names[k]).c_str());
            return fail(error, "Datei " + names[i] + " kann nicht geschrieben werden");
        }
    }
    return true;
}

} // namespace quarnel
