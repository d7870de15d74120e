#pragma once
#include <QString>

class QWidget;

namespace tessaro {

/// A window showing an HTML page of the program folder; a missing page is said in German.
QWidget* createHtmlWindow(QWidget* parent, const QString& title, const QString& htmlFile);
/// The standard radio messages side by side, German and English.
QWidget* createRadioMessagesWindow(QWidget* parent);
/// "Programminformation", shown modally.
void showProgramInformation(QWidget* parent, const QString& settingsFile, const QString& dataFolder);

} // namespace tessaro
