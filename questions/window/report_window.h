#pragma once
#include "questions/window/sound_board.h"

#include <QDialog>
#include <QTextEdit>

namespace quarnel {

/// "Auswertung des Lernabschnitts": shows "erg2.rtf" with the pass or fail sound.
class TSRCAusw : public QDialog {
    Q_OBJECT
public:
    TSRCAusw(const QString& reportPath, bool passed, bool soundsOff, SoundBoard& sounds, QWidget* parent);

    QTextEdit* area;
    /// False when the report could not be read and the fallback lines are shown.
    bool loaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void closeClicked();
    bool load();

    QString m_path;
    bool m_passed;
    bool m_soundsOff;
    SoundBoard& m_sounds;
    bool m_loaded = false;
    bool m_shownOnce = false;
};

} // namespace quarnel
