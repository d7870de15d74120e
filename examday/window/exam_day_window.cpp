/*
 * Qt window that conducts an ExamDay. It shows a row per part, an instruction, the dictation
 * clock, buttons and the live protocol. Starting the theory emits theoryRequested and then reads
 * the new entry from the progress file. The dictation and translation open a RadioTextsWindow in
 * exam mode and take their results from its signals. The practical emits practicalRequested with
 * the seed, and its result returns through practicalFinished. Every change ends in showState,
 * which refreshes the rows, buttons, clock and protocol.
 */
#include "examday/window/exam_day_window.h"

#include "examday/protocol.h"
#include "progress/areas.h"
#include "progress/progress_store.h"
#include "radiotexts/radio_text_file.h"
#include "radiotexts/trainer_session.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace tessaro {
namespace {

using examday::Part;
using examday::PartState;

// Passes the size explicitly, so the view need not be null-terminated.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One English text for the dictation and its translation, drawn by the seed.
QString drawTextFile(const QString& programFolder, std::uint32_t seed)
{
    // Collects the files under programFolder/radiotexts that load and run English to German. It
    // returns an empty string when there is none. With the same seed and the same file list it
    // picks the same file, for example index 3 of 5.
    std::vector<QString> english;
    for (const auto& file : radiotexts::radioTextFiles((programFolder + QStringLiteral("/radiotexts")).toStdString())) {
        const auto reading = radiotexts::loadRadioText(file);
        if (reading.text && reading.text->direction == radiotexts::Direction::EnglishToGerman)
            english.push_back(QString::fromStdString(file.string()));
    }
    if (english.empty())
        return {};
    std::mt19937 random(seed);
    return english[std::uniform_int_distribution<std::size_t>(0, english.size() - 1)(random)];
}

// Empty when there is no file or it fails to load; the result becomes the ExamDay's text title.
std::string textTitle(const QString& file)
{
    if (file.isEmpty())
        return {};
    const auto reading = radiotexts::loadRadioText(file.toStdString());
    return reading.text ? reading.text->title : std::string();
}

// The text depends on the current part and on whether that part already runs; after the last part
// it points to printing or saving the protocol.
QString instruction(const examday::ExamDay& day)
{
    const auto part = day.current();
    if (!part)
        return QStringLiteral("Der Prüfungstag ist beendet. Das Protokoll unten können Sie drucken oder als PDF speichern.");
    const bool running = day.result(*part).state == PartState::Running;
    switch (*part) {
    case Part::Theory:
        return running ? QStringLiteral("Der Fragebogen läuft im Fragenmodul.")
                       : QStringLiteral("Zuerst der Fragebogen: Im Fragenmodul starten Sie einen Fragebogen als Prüfung, "
                                        "beantworten alle Fragen und lassen ihn auswerten. Wenn Sie das Fragenmodul "
                                        "schließen, übernimmt der Prüfungstag das Ergebnis.");
    case Part::Dictation:
        return running ? QStringLiteral("Das Diktat läuft im Fenster „Funktexte“: Der Text wird zweimal vorgelesen. "
                                        "Schreiben Sie ihn mit und prüfen Sie Ihr Diktat, bevor die 15 Minuten ablaufen.")
                       : QStringLiteral("Als Nächstes das Diktat eines englischen Funktextes (15 Minuten), danach die "
                                        "Übersetzung desselben Textes ins Deutsche (15 Minuten).");
    case Part::Translation:
        return running ? QStringLiteral("Die Übersetzung läuft im Fenster „Funktexte“ auf der Seite „Übersetzung“: "
                                        "15 Minuten, dann wird sie eingesammelt.")
                       : QStringLiteral("Als Nächstes die Übersetzung eines englischen Funktextes ins Deutsche "
                                        "(15 Minuten).");
    case Part::Practical:
        return running ? QStringLiteral("Die praktische Prüfung läuft am Controller und im Fenster „Praktische Prüfung“.")
                       : QStringLiteral("Zuletzt die praktische Prüfung am Controller: vier Pflichtaufgaben und weitere "
                                        "Fertigkeiten, je zwei Versuche.");
    }
    return {};
}

} // namespace

// m_day takes its title from the file just drawn, so the dictation and the translation share one
// text.
ExamDayWindow::ExamDayWindow(const QString& programFolder, const QString& progressFile, std::uint32_t seed,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_progressFile(progressFile)
    , m_programFolder(programFolder)
    , m_textFile(drawTextFile(programFolder, seed))
    , m_seed(seed)
    , m_day(textTitle(m_textFile))
{
    setObjectName(QStringLiteral("examDayWindow"));
    setWindowTitle(QStringLiteral("Prüfungstag"));

    auto* notice = new QLabel(fromUtf8(examday::rulesNotice()));
    notice->setWordWrap(true);
    m_parts = new QTreeWidget;
    m_parts->setObjectName(QStringLiteral("parts"));
    m_parts->setHeaderLabels({QStringLiteral("Teil"), QStringLiteral("Stand"), QStringLiteral("Ergebnis")});
    m_parts->setRootIsDecorated(false);
    m_parts->header()->setStretchLastSection(true);
    // One row per part in kParts order; showState relies on row i belonging to kParts[i].
    for (const Part part : examday::kParts)
        m_parts->addTopLevelItem(new QTreeWidgetItem({fromUtf8(examday::partTitle(part))}));
    m_parts->setColumnWidth(0, 190);
    m_parts->setColumnWidth(1, 120);
    // Caps the list at five row heights plus 8 pixels.
    m_parts->setMaximumHeight(m_parts->sizeHintForRow(0) * 5 + 8);

    m_instruction = new QLabel;
    m_instruction->setObjectName(QStringLiteral("instruction"));
    m_instruction->setWordWrap(true);
    m_clockLabel = new QLabel;
    m_clockLabel->setObjectName(QStringLiteral("clock"));

    m_start = new QPushButton(QStringLiteral("Teil &beginnen"));
    m_start->setObjectName(QStringLiteral("start"));
    m_skip = new QPushButton(QStringLiteral("Teil &auslassen"));
    m_skip->setObjectName(QStringLiteral("skip"));
    m_print = new QPushButton(QStringLiteral("&Drucken …"));
    m_pdf = new QPushButton(QStringLiteral("Als &PDF speichern …"));
    m_pdf->setObjectName(QStringLiteral("pdf"));
    auto* close = new QPushButton(QStringLiteral("S&chließen"));
    auto* buttons = new QHBoxLayout;
    for (auto* button : {m_start, m_skip, m_print, m_pdf})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    m_protocol = new QTextBrowser;
    m_protocol->setObjectName(QStringLiteral("protocol"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(m_parts);
    layout->addWidget(m_instruction);
    layout->addWidget(m_clockLabel);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("Prüfungsprotokoll:")));
    layout->addWidget(m_protocol, 1);

    connect(m_start, &QPushButton::clicked, this, &ExamDayWindow::startPart);
    connect(m_skip, &QPushButton::clicked, this, &ExamDayWindow::skipPart);
    connect(m_print, &QPushButton::clicked, this, &ExamDayWindow::printProtocol);
    connect(m_pdf, &QPushButton::clicked, this, &ExamDayWindow::saveProtocolAs);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The timer only prompts tick, which measures the real time passed with m_sinceTick rather
    // than assuming 1000 ms per tick.
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &ExamDayWindow::tick);

    resize(760, 560);
    // Fills the rows, instruction, buttons and protocol before the window is first shown.
    showState();
}

ExamDayWindow::~ExamDayWindow() = default;

// Stamps the page with the current local time in the form dd.MM.yyyy, HH:mm, and converts it back
// from UTF-8.
QString ExamDayWindow::protocolHtml() const
{
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
    return fromUtf8(examday::protocolHtml(m_day, when.toStdString()));
}

// While a part runs, a click only brings the radio text window back. Otherwise the part is started
// by the path that suits it; the practical starts here before its request goes out.
void ExamDayWindow::startPart()
{
    const auto part = m_day.current();
    if (!part)
        return;
    if (m_day.result(*part).state == PartState::Running) {
        // The radio text window may have been closed: it comes back with its session.
        if (m_radioTexts) {
            m_radioTexts->show();
            m_radioTexts->raise();
            m_radioTexts->activateWindow();
        }
        return;
    }
    switch (*part) {
    case Part::Theory: runTheory(); break;
    case Part::Dictation:
    case Part::Translation: runRadioText(); break;
    case Part::Practical:
        m_day.startCurrent();
        showState();
        Q_EMIT practicalRequested(m_seed);
        break;
    }
}

// Skips only after the user confirms.
void ExamDayWindow::skipPart()
{
    const auto part = m_day.current();
    if (!part)
        return;
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        QStringLiteral("„%1“ auslassen? Der Teil zählt dann als nicht bestanden.").arg(fromUtf8(examday::partTitle(*part))));
    if (answer != QMessageBox::Yes)
        return;
    m_day.skipCurrent();
    showState();
}

// The id read before the signal separates sheets evaluated while the module was open from older
// ones. If none turns up, recordTheory gets nullopt and the theory fails.
void ExamDayWindow::runTheory()
{
    m_day.startCurrent();
    showState();
    const std::int64_t before = lastResultId();
    Q_EMIT theoryRequested();  // returns when the question module has been closed
    m_day.recordTheory(newTheoryOutcome(before));
    showState();
    // The main window comes back in front; the day goes on here.
    raise();
    activateWindow();
}

// Returns 0 when the file cannot be read or holds no results, so any later entry with a larger id
// counts as new.
std::int64_t ExamDayWindow::lastResultId() const
{
    std::vector<ProgressResult> results;
    std::string problem;
    if (!readProgressFile(m_progressFile.toStdString(), results, problem) || results.empty())
        return 0;
    return results.back().id;
}

// Walks from the newest entry backwards and stops at the first id not above after, so entries are
// expected in increasing id order. Only questions-area entries count, and only the first of
// wrongItems becomes the wrong text.
std::optional<examday::TheoryOutcome> ExamDayWindow::newTheoryOutcome(std::int64_t after) const
{
    std::vector<ProgressResult> results;
    std::string problem;
    if (!readProgressFile(m_progressFile.toStdString(), results, problem))
        return std::nullopt;
    // The newest sheet evaluated while the module was open counts.
    for (auto it = results.rbegin(); it != results.rend() && it->id > after; ++it)
        if (it->area == area::kQuestions)
            return examday::TheoryOutcome{it->item, it->passed, it->wrongItems.empty() ? std::string() : it->wrongItems.front()};
    return std::nullopt;
}

// Without a drawn English text, neither radio text part can run, and only skipping moves the day
// on.
void ExamDayWindow::runRadioText()
{
    if (m_textFile.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Das Programm hat keinen englischen Funktext gefunden. "
                                            "Diktat und Übersetzung können nicht stattfinden; lassen Sie sie aus."));
        return;
    }
    // The window and its connections are made once and reused for the dictation and the
    // translation.
    if (!m_radioTexts) {
        m_radioTexts = new RadioTextsWindow(m_programFolder, this);
        connect(m_radioTexts, &RadioTextsWindow::dictationChecked, this,
                [this](const radiotexts::DictationResult& result) {
                    // An accepted dictation result makes the translation current, and startCurrent
                    // starts it at once on the same text.
                    if (m_day.recordDictation(result))
                        m_day.startCurrent();
                    showState();
                });
        connect(m_radioTexts, &RadioTextsWindow::translationChecked, this,
                [this](const radiotexts::TranslationResult& result) {
                    // Refused unless the translation runs; whether its time was up comes from the
                    // radio text window.
                    m_day.recordTranslation(result, m_radioTexts->isTranslationTimeUp());
                    showState();
                });
    }
    // Left out, the dictation no longer hides the text from its translation.
    if (!m_radioTexts->startExam(m_textFile, m_day.current() == Part::Dictation))
        return;
    // The part is started only after startExam succeeded. For the translation, showState below
    // stops the clock again, since only the dictation is timed here.
    m_day.startCurrent();
    m_sinceTick.start();
    m_clock.start();
    m_radioTexts->show();
    m_radioTexts->raise();
    showState();
}

void ExamDayWindow::tick()
{
    // restart returns the milliseconds since the last tick and resets the timer, so a delayed tick
    // still counts the full time.
    m_day.elapse(m_sinceTick.restart());
    if (m_day.current() == Part::Translation && m_day.result(Part::Translation).state == PartState::Waiting)
        m_day.startCurrent();  // the dictation's time ran out: the translation follows
    showState();
}

// Refused by the day unless the practical runs.
void ExamDayWindow::practicalFinished(const PracticalExam& exam, const std::vector<PracticalAttempts>& attempts,
                                      const PracticalVerdict& verdict)
{
    m_day.recordPractical(exam, attempts, verdict);
    showState();
}

// Colours only finished states; Waiting and Running rows get the default brush.
void ExamDayWindow::showState()
{
    const auto current = m_day.current();
    for (std::size_t i = 0; i < examday::kParts.size(); ++i) {
        const auto& result = m_day.result(examday::kParts[i]);
        auto* row = m_parts->topLevelItem(static_cast<int>(i));
        row->setText(1, fromUtf8(examday::stateText(result.state)));
        row->setText(2, fromUtf8(result.summary));
        const bool marked = result.state == PartState::Passed || result.state == PartState::Failed
                            || result.state == PartState::Skipped;
        const QColor colour = marked ? QColor(fromUtf8(examday::stateColour(result.state))) : QColor();
        for (int column = 1; column < 3; ++column)
            row->setForeground(column, colour.isValid() ? QBrush(colour) : QBrush());
    }
    m_instruction->setText(instruction(m_day));
    const bool dictationRuns = m_day.result(Part::Dictation).state == PartState::Running;
    // Once the dictation is not running, by result, timeout or skip, the clock stops and its label
    // hides.
    if (!dictationRuns)
        m_clock.stop();
    m_clockLabel->setText(dictationRuns ? QStringLiteral("Zeit für das Diktat: noch %1")
                                              .arg(fromUtf8(radiotexts::clockText(m_day.dictationRemainingMilliseconds())))
                                        : QString());
    m_clockLabel->setVisible(dictationRuns);

    // While a radio text part runs, the start button turns into "show radio texts". It stays
    // disabled while the theory or the practical runs, and skipping stays possible while any part
    // is left.
    const bool running = current && m_day.result(*current).state == PartState::Running;
    const bool radioText = current && (*current == Part::Dictation || *current == Part::Translation);
    m_start->setText(running && radioText ? QStringLiteral("„Funktexte“ &zeigen") : QStringLiteral("Teil &beginnen"));
    m_start->setEnabled(current && (!running || radioText));
    m_skip->setEnabled(current.has_value());
    m_protocol->setHtml(protocolHtml());
}

// QTextDocument::print returns nothing, so success is judged by a non-empty file afterwards;
// problem may be null.
bool ExamDayWindow::saveProtocolPdf(const QString& file, QString* problem) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QStringLiteral("Prüfungsprotokoll"));
    QTextDocument document;
    document.setHtml(protocolHtml());
    document.print(&printer);
    if (QFileInfo(file).size() > 0)
        return true;
    if (problem)
        *problem = QStringLiteral("Das Protokoll konnte nicht als „%1“ gespeichert werden. Wählen Sie einen Ordner, "
                                  "in den Sie schreiben dürfen.").arg(QDir::toNativeSeparators(file));
    return false;
}

// Prints only when the dialog is accepted, laying out the same HTML as the window.
void ExamDayWindow::printProtocol()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Prüfungsprotokoll"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Prüfungsprotokoll drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setHtml(protocolHtml());
    document.print(&printer);
}

// Proposes a file in the home folder named with the ISO date; an empty file name means the dialog
// was cancelled.
void ExamDayWindow::saveProtocolAs()
{
    const QString proposal = QDir::home().filePath(
        QStringLiteral("Pruefungsprotokoll-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Prüfungsprotokoll als PDF speichern"), proposal,
                                                      QStringLiteral("PDF-Dateien (*.pdf)"));
    if (file.isEmpty())
        return;
    QString problem;
    if (!saveProtocolPdf(file, &problem))
        QMessageBox::warning(this, windowTitle(), problem);
}

// Asks only once the theory has left Waiting (skipping it counts) and the day is not finished.
// After the user confirms or no question is needed, the radio text window closes too and closed is
// emitted.
void ExamDayWindow::closeEvent(QCloseEvent* event)
{
    const bool begun = m_day.result(Part::Theory).state != PartState::Waiting;
    if (begun && !m_day.isFinished()) {
        const auto answer = QMessageBox::question(
            this, windowTitle(),
            QStringLiteral("Der Prüfungstag ist noch nicht beendet. Abbrechen? Die Ergebnisse dieses Tages gehen verloren."));
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    if (m_radioTexts)
        m_radioTexts->close();
    event->accept();
    Q_EMIT closed();
}

} // namespace tessaro
