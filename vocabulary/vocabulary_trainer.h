#pragma once
#include <QString>

class QWidget;
class TFormABC;

/// Opens the vocabulary trainer in place of the main window: hides mainWindow, shows the
/// trainer at the main window's size and shows mainWindow again when the trainer closes
/// (connect to TFormABC::closed for more). The trainer deletes itself when closed.
/// When "dict.voc" in programFolder cannot be read, tells the user in a German message,
/// shows mainWindow again and returns nullptr.
TFormABC* openVocabularyTrainer(QWidget* mainWindow, const QString& programFolder);
