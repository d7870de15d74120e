#include "app/window/question_module.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <array>
#include <cstring>

namespace tessaro {
namespace {

using FolderBuffer = std::array<char, 256>;

bool fill(FolderBuffer& buffer, const QString& folder)
{
    const QByteArray bytes = QFile::encodeName(folder);
    // A cut path would send the module to a wrong folder: refuse instead.
    if (bytes.size() >= static_cast<qsizetype>(buffer.size()))
        return false;
    buffer.fill('\0');
    std::memcpy(buffer.data(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace

QString questionModuleFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Quarnel.dll");
#else
    return QStringLiteral("Quarnel.so");
#endif
}

QuestionModuleResult runQuestionModule(void* windowHandle, const QString& programFolder, const QString& dataFolder)
{
    const QString path = programFolder + QLatin1Char('/') + questionModuleFileName();
    if (!QFileInfo(path).isFile())
        return QuestionModuleResult::NotFound;

    FolderBuffer programBuffer{};
    FolderBuffer dataBuffer{};
    if (!fill(programBuffer, programFolder) || !fill(dataBuffer, dataFolder))
        return QuestionModuleResult::PathTooLong;

    QLibrary library(path);
    if (!library.load())
        return QuestionModuleResult::NotLoaded;
    auto entry = reinterpret_cast<ShowQuarnelFunction>(library.resolve("ShowQuarnel"));
    QuestionModuleResult result = QuestionModuleResult::NoEntry;
    if (entry) {
        try {
            entry(windowHandle, programBuffer.data(), dataBuffer.data());
            result = QuestionModuleResult::Ran;
        } catch (...) {
            result = QuestionModuleResult::Failed;
        }
    }
    library.unload();
    return result;
}

} // namespace tessaro
