#pragma once
#include "voice/card_folder.h"
#include "voice/check.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace tessaro {

class SpeechPlayer;

/// The radio voice procedure trainer ("Sprechfunk"): a task card, the trainee's written message,
/// the check of every element, the station's answer and the model message, shown and spoken.
/// It renders what the checker in voice/ says and decides nothing itself.
class VoiceWindow : public QWidget {
    Q_OBJECT
public:
    explicit VoiceWindow(const QString& cardFolder, QWidget* parent = nullptr);
    ~VoiceWindow() override;

    /// Shows the card with this id; false when there is none.
    bool showCard(const QString& id);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillCardChoice();
    void showCurrentCard();
    void check();
    void showResult(const voice::CheckResult& result);
    void markFound(int element);
    void showSolution();
    void speakModel();
    void speak(const QString& text);
    const voice::NamedCard* currentCard() const;

    voice::CardFolder m_folder;
    voice::CheckResult m_result;
    QByteArray m_checkedMessage;
    bool m_speechNoteShown = false;
    bool m_germanNoteShown = false;

    QComboBox* m_kind;
    QComboBox* m_card;
    QSpinBox* m_speed;
    QLabel* m_task;
    QLabel* m_facts;
    QPlainTextEdit* m_message;
    QPushButton* m_check;
    QPushButton* m_model;
    QPushButton* m_solution;
    QTreeWidget* m_elements;
    QLabel* m_verdict;
    QPlainTextEdit* m_answer;
    QLabel* m_note;
    SpeechPlayer* m_player;
};

/// Opens the trainer in place of the main window: hides mainWindow and shows it again when
/// the trainer closes. The trainer deletes itself when closed.
VoiceWindow* openVoiceTrainer(QWidget* mainWindow, const QString& programFolder);

} // namespace tessaro
