#pragma once
#include <QString>

namespace tessaro {

/// File name of the exam question module in the program folder.
QString questionModuleFileName();

/// Entry point of the question module: window handle, program folder and shared data folder
/// as zero-terminated strings of at most 255 bytes.
using ShowQuarnelFunction = void (*)(void* windowHandle, const char* programFolder, const char* dataFolder);

enum class QuestionModuleResult {
    Ran,          ///< the module ran and returned
    NotFound,     ///< no module file in the program folder
    NotLoaded,    ///< the file is no loadable library
    NoEntry,      ///< the library lacks ShowQuarnel
    PathTooLong,  ///< a folder does not fit the 255-byte buffers
    Failed,       ///< the module raised an error
};

/// Loads the module from `programFolder`, calls ShowQuarnel (modal: it returns when the user
/// closes the question window) and unloads it again in every case.
QuestionModuleResult runQuestionModule(void* windowHandle, const QString& programFolder, const QString& dataFolder);

} // namespace tessaro
