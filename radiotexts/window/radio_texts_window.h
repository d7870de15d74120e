#pragma once
#include "radiotexts/radio_text_file.h"
#include "radiotexts/trainer_session.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextBrowser;

namespace tessaro {

class SpeechPlayer;

/// The trainer "Funktexte": an English text dictated and translated into German, or a German text
/// translated into English. The texts are the files in the folder `radiotexts` of the program
/// folder. Everything it decides comes from radiotexts::TrainerSession.
class RadioTextsWindow : public QWidget {
    Q_OBJECT
public:
    explicit RadioTextsWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~RadioTextsWindow() override;

    /// Runs one text in the exam mode (two readings only, the 15-minute translation): the text
    /// is fixed until the window closes or another exam starts. A text file that cannot be read
    /// gives a German message in the window and false.
    /// Without dictation an English text goes straight to its translation.
    bool startExam(const QString& textFile, bool withDictation = true);
    bool isExamMode() const;
    /// The exam mode's 15 minutes for the translation have run out.
    bool isTranslationTimeUp() const;

Q_SIGNALS:
    /// "Prüfen" of the dictation or the translation, with the checker's result.
    void dictationChecked(const tessaro::radiotexts::DictationResult& result);
    void translationChecked(const tessaro::radiotexts::TranslationResult& result);

private:
    QWidget* buildDictationPage();
    QWidget* buildTranslationPage();
    void chooseText(int index);
    void startSession(radiotexts::RadioText text, bool examMode, bool withDictation = true);
    void readWhole();
    void readSentence();
    void read(const std::string& text);
    void stopReading();
    void checkDictation();
    void checkTranslation();
    void tabChanged();
    void tick();
    void showState();
    void showMessage(const QString& message);

    std::vector<radiotexts::RadioText> m_texts;
    std::unique_ptr<radiotexts::TrainerSession> m_session;
    SpeechPlayer* m_player = nullptr;
    QTimer m_clock;
    QElapsedTimer m_sinceTick;

    QComboBox* m_textBox = nullptr;
    QCheckBox* m_examBox = nullptr;
    QLabel* m_note = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_readWhole = nullptr;
    QSpinBox* m_sentence = nullptr;
    QPushButton* m_readSentence = nullptr;
    QPushButton* m_stop = nullptr;
    QSpinBox* m_speed = nullptr;
    QLabel* m_readings = nullptr;
    QPlainTextEdit* m_dictation = nullptr;
    QPushButton* m_checkDictation = nullptr;
    QTextBrowser* m_dictationResult = nullptr;
    QLabel* m_clockLabel = nullptr;
    QTextBrowser* m_source = nullptr;
    QPlainTextEdit* m_translation = nullptr;
    QPushButton* m_checkTranslation = nullptr;
    QTextBrowser* m_translationResult = nullptr;
};

} // namespace tessaro
