#include "vocabulary/vocabulary_trainer.h"

#include "vocabulary/tformabc.h"

#include <QMessageBox>

TFormABC* openVocabularyTrainer(QWidget* mainWindow, const QString& programFolder)
{
    mainWindow->hide();
    auto* trainer = new TFormABC(programFolder);
    if (!trainer->loadError().isEmpty()) {
        const QString message = trainer->loadError() + QStringLiteral("\nDer Vokabeltrainer kann nicht geöffnet werden.");
        delete trainer;
        mainWindow->show();
        QMessageBox::critical(mainWindow, QStringLiteral("Vokabeltrainer"), message);
        return nullptr;
    }
    trainer->setAttribute(Qt::WA_DeleteOnClose);
    trainer->fitToMainWindow(mainWindow->size());
    // Shown again before the trainer hides, so the program never runs without a window.
    QObject::connect(trainer, &TFormABC::closed, mainWindow, &QWidget::show);
    // Closing through deleteLater does not emit closed(), so nothing touches a dying main window.
    QObject::connect(mainWindow, &QObject::destroyed, trainer, &QObject::deleteLater);
    trainer->show();
    return trainer;
}
