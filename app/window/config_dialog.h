#pragma once
#include <QDialog>
#include <QString>

#include <filesystem>

class QButtonGroup;
class QSpinBox;
class QVBoxLayout;

namespace tessaro {

class Controller;

/// "Konfiguration DSC-Controller und Programm": device type, menu style, key beep, printer
/// behaviour in the test, sound output and the largest number of DSC exercises, stored in
/// the settings file and applied to the controller on OK.
class TKonfig : public QDialog {
    Q_OBJECT
public:
    explicit TKonfig(Controller& controller, QWidget* parent = nullptr);

    /// The conversion error met while reading the stored choices, empty when there was none.
    const QString& loadError() const { return m_loadError; }

    QButtonGroup* deviceType() const { return m_deviceType; }
    QButtonGroup* menuStyle() const { return m_menuStyle; }
    QButtonGroup* keyBeep() const { return m_keyBeep; }
    QButtonGroup* printer() const { return m_printer; }
    QButtonGroup* sound() const { return m_sound; }
    QSpinBox* exerciseCount() const { return m_exerciseCount; }

    void accept() override;

private:
    QButtonGroup* addChoice(QVBoxLayout* layout, const QString& caption, const QString& item0,
                            const QString& item1, const QString& name);
    void load();
    std::filesystem::path exerciseFile() const;

    Controller& m_controller;
    QButtonGroup* m_deviceType;
    QButtonGroup* m_menuStyle;
    QButtonGroup* m_keyBeep;
    QButtonGroup* m_printer;
    QButtonGroup* m_sound;
    QSpinBox* m_exerciseCount;
    QString m_loadError;
};

} // namespace tessaro
