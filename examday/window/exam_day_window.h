#pragma once
#include "examday/exam_day.h"
#include "radiotexts/window/radio_texts_window.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

namespace tessaro {

/// The exam day ("Prüfungstag"): the theory sheet, the dictation and the translation of one
/// radio text and the practical exam in one run, then the protocol, printable and as PDF. It
/// shows what examday::ExamDay says; the question module and the practical exam belong to the
/// main window, which it asks for them.
class ExamDayWindow : public QWidget {
    Q_OBJECT
public:
    /// `programFolder` holds the radio texts; `progressFile` is where the question module
    /// records the evaluated sheet; `seed` draws the radio text.
    ExamDayWindow(const QString& programFolder, const QString& progressFile, std::uint32_t seed,
                  QWidget* parent = nullptr);
    ~ExamDayWindow() override;

    const examday::ExamDay& day() const { return m_day; }
    /// The radio text of the dictation and the translation ("" when the folder has none).
    const QString& textFile() const { return m_textFile; }
    RadioTextsWindow* radioTextsWindow() const { return m_radioTexts; }
    /// The protocol as shown, HTML.
    QString protocolHtml() const;
    /// Writes the protocol as PDF; false (and a German message in `problem`) when it cannot.
    bool saveProtocolPdf(const QString& file, QString* problem = nullptr) const;

Q_SIGNALS:
    /// The theory part begins: the receiver runs the question module and returns when it closes.
    void theoryRequested();
    /// The practical part begins: the receiver opens the practical exam with this seed and calls
    /// practicalFinished() when it ends.
    void practicalRequested(std::uint32_t seed);
    void closed();

public Q_SLOTS:
    void startPart();
    void skipPart();
    void practicalFinished(const tessaro::PracticalExam& exam, const std::vector<tessaro::PracticalAttempts>& attempts,
                           const tessaro::PracticalVerdict& verdict);
    void printProtocol();
    void saveProtocolAs();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void runTheory();
    void runRadioText();
    std::optional<examday::TheoryOutcome> newTheoryOutcome(std::int64_t after) const;
    std::int64_t lastResultId() const;
    void tick();
    void showState();

    QString m_progressFile;
    QString m_programFolder;
    QString m_textFile;
    std::uint32_t m_seed;
    examday::ExamDay m_day;
    QPointer<RadioTextsWindow> m_radioTexts;
    QTimer m_clock;
    QElapsedTimer m_sinceTick;

    QTreeWidget* m_parts;
    QLabel* m_instruction;
    QLabel* m_clockLabel;
    QPushButton* m_start;
    QPushButton* m_skip;
    QPushButton* m_print;
    QPushButton* m_pdf;
    QTextBrowser* m_protocol;
};

} // namespace tessaro
