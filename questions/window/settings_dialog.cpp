#include "questions/window/settings_dialog.h"

#include "questions/window/settings_store.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarnel {

TSRCconfig::TSRCconfig(ExamRun& run, bool hasSoundOutput, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_run(run)
{
    setWindowTitle(QString::fromUtf8("Programmeinstellungen"));
    setFixedSize(337, 188);
    auto* group = new QGroupBox(this);
    NoZeit = new QCheckBox(QString::fromUtf8("Bearbeitungszeit nicht berücksichtigen"), group);
    WEnde = new QCheckBox(QString::fromUtf8("Warnen vor Ablauf der Bearbeitungszeit"), group);
    NotSound = new QCheckBox(QString::fromUtf8("Klänge aus"), group);
    noSoundCard = new QLabel(QString::fromUtf8("(keine Soundkarte gefunden)"), group);
    noSoundCard->setStyleSheet(QString::fromUtf8("color: red"));
    noSoundCard->hide();
    Mauswert = new QCheckBox(QString::fromUtf8("Manuelle Auswertung  (nicht nach ENTER,"), group);
    Mauswert->hide();
    AutoNFr = new QCheckBox(QString::fromUtf8("Automatisch zum nächsten Fragebogen gehen"), group);
    AutoNFr->hide();
    auto* sound = new QHBoxLayout;
    sound->addWidget(NotSound);
    sound->addWidget(noSoundCard);
    sound->addStretch();
    auto* boxes = new QVBoxLayout(group);
    boxes->addWidget(NoZeit);
    boxes->addWidget(WEnde);
    boxes->addLayout(sound);
    boxes->addWidget(Mauswert);
    boxes->addWidget(AutoNFr);
    auto* ok = new QPushButton(QString::fromUtf8("&OK"), this);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    connect(NoZeit, &QCheckBox::clicked, this, &TSRCconfig::noTimeClicked);
    connect(ok, &QPushButton::clicked, this, &TSRCconfig::okClicked);

    // The dialog starts from the stored values; a missing value reads as its default.
    const ExamSettings stored = readSettings();
    if (settingsStored()) {
        NoZeit->setChecked(stored.noTimeLimit);
        noTimeClicked();
        WEnde->setChecked(stored.warnBeforeEnd);
        NotSound->setChecked(stored.soundsOff);
        Mauswert->setChecked(stored.manualEvaluation);
        AutoNFr->setChecked(readAutoNextSheet());
    } else {
        WEnde->setChecked(true);
    }
    if (!hasSoundOutput) {
        m_run.switchSoundsOff();
        NotSound->setChecked(true);
        NotSound->setEnabled(false);
        noSoundCard->show();
    }
}

void TSRCconfig::noTimeClicked()
{
    if (NoZeit->isChecked()) {
        WEnde->setChecked(false);
        WEnde->setEnabled(false);
    } else {
        WEnde->setEnabled(true);
    }
}

void TSRCconfig::okClicked()
{
    ExamSettings s;
    s.noTimeLimit = NoZeit->isChecked();
    s.warnBeforeEnd = WEnde->isChecked();
    s.soundsOff = NotSound->isChecked();
    s.manualEvaluation = Mauswert->isChecked();
    s.autoNextSheet = AutoNFr->isChecked();
    writeSettings(s);
    m_run.applySettings(s);
    accept();
}

} // namespace quarnel
