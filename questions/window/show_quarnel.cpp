#include "questions/quarnel_api.h"
#include "questions/window/question_window.h"

#include <QApplication>

#include <cstring>
#include <memory>

namespace {

// Folders come in caller-owned buffers of 256 bytes; never read past them.
QString folder(const char* text)
{
    return text ? QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, 255))) : QString();
}

} // namespace

extern "C" QUARNEL_EXPORT void ShowQuarnel(void* windowHandle, const char* programFolder, const char* dataFolder)
{
    // A host without a Qt application still gets a working window, and loses nothing of it afterwards.
    static int argc = 1;
    static char name[] = "Quarnel";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QApplication> ownApplication;
    if (!QApplication::instance())
        ownApplication = std::make_unique<QApplication>(argc, argv);
    try {
        quarnel::TfrmSRCFragen window(static_cast<QWidget*>(windowHandle), folder(programFolder), folder(dataFolder));
        window.exec();
    } catch (...) {
        // Nothing may escape into the host; the window and its files are gone by now.
    }
    // The module is unloaded after this call: no deferred deletion of ours may remain queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
