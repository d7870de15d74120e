#pragma once
#include "questions/exam_run.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

namespace quarnel {

/// "Programmeinstellungen": the five settings, stored on "&OK" and applied to the run at once.
class TSRCconfig : public QDialog {
    Q_OBJECT
public:
    TSRCconfig(ExamRun& run, bool hasSoundOutput, QWidget* parent);

    QCheckBox* NoZeit;
    QCheckBox* WEnde;
    QCheckBox* NotSound;
    QCheckBox* Mauswert;
    QCheckBox* AutoNFr;
    QLabel* noSoundCard;

private:
    void noTimeClicked();
    void okClicked();

    ExamRun& m_run;
};

} // namespace quarnel
