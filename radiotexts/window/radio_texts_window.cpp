#include "radiotexts/window/radio_texts_window.h"

#include "app/ports/speech_player.h"
#include "progress/areas.h"
#include "progress/progress_record.h"
#include "radiotexts/window/result_html.h"
#include "speech/synthesiser.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tessaro {
namespace {

using radiotexts::Direction;

constexpr int kDictationTab = 0;
constexpr int kTranslationTab = 1;
// Pause after each dictated sentence, time to write it down.
constexpr int kSentencePauseMs = 2500;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString caption(const radiotexts::RadioText& text)
{
    return (text.direction == Direction::EnglishToGerman ? QStringLiteral("Englisch → Deutsch: ")
                                                         : QStringLiteral("Deutsch → Englisch: ")) +
           fromUtf8(text.title);
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

RadioTextsWindow::RadioTextsWindow(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_player(new SpeechPlayer(this))
{
    setObjectName(QStringLiteral("radioTextsWindow"));
    setWindowTitle(QStringLiteral("Funktexte"));

    m_textBox = new QComboBox;
    m_textBox->setObjectName(QStringLiteral("textBox"));
    m_examBox = new QCheckBox(QStringLiteral("&Prüfungsmodus"));
    m_examBox->setObjectName(QStringLiteral("examBox"));
    m_examBox->setToolTip(QStringLiteral("Diktat nur zweimal vorgelesen, keine einzelnen Sätze; "
                                         "15 Minuten für die Übersetzung"));
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setWordWrap(true);
    m_note->hide();

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(buildDictationPage(), QStringLiteral("&Diktat"));
    m_tabs->addTab(buildTranslationPage(), QStringLiteral("Ü&bersetzung"));

    auto* close = new QPushButton(QStringLiteral("Schl&ießen"));
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(buddyLabel(QStringLiteral("&Text:"), m_textBox));
    top->addWidget(m_textBox, 1);
    top->addWidget(m_examBox);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_note);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    const QString folder = QDir(programFolder).filePath(QStringLiteral("radiotexts"));
    QStringList problems;
    for (const auto& file : radiotexts::radioTextFiles(folder.toStdString())) {
        auto reading = radiotexts::loadRadioText(file);
        if (reading.text)
            m_texts.push_back(std::move(*reading.text));
        else
            problems << fromUtf8(reading.error);
    }
    // English texts first: their dictation is where the exam starts.
    std::stable_partition(m_texts.begin(), m_texts.end(),
                          [](const radiotexts::RadioText& t) { return t.direction == Direction::EnglishToGerman; });
    for (const auto& text : m_texts)
        m_textBox->addItem(caption(text));
    if (m_texts.empty())
        problems.prepend(QStringLiteral("Im Ordner %1 gibt es keine lesbaren Funktexte.").arg(folder));
    if (!problems.isEmpty())
        showMessage(problems.join(QLatin1Char('\n')));

    connect(m_textBox, &QComboBox::currentIndexChanged, this, &RadioTextsWindow::chooseText);
    connect(m_examBox, &QCheckBox::toggled, this, [this] { chooseText(m_textBox->currentIndex()); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &RadioTextsWindow::tabChanged);
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &RadioTextsWindow::tick);
    connect(m_player, &SpeechPlayer::finished, this, &RadioTextsWindow::showState);

    setTabOrder(m_textBox, m_examBox);
    setTabOrder(m_examBox, m_tabs);
    resize(1000, 560);
    chooseText(m_textBox->currentIndex());
}

RadioTextsWindow::~RadioTextsWindow() = default;

QWidget* RadioTextsWindow::buildDictationPage()
{
    auto* page = new QWidget;
    m_readWhole = new QPushButton(QStringLiteral("Ganzen Text &vorlesen"));
    m_readWhole->setObjectName(QStringLiteral("readWholeButton"));
    m_sentence = new QSpinBox;
    m_sentence->setObjectName(QStringLiteral("sentenceBox"));
    m_readSentence = new QPushButton(QStringLiteral("Satz vor&lesen"));
    m_readSentence->setObjectName(QStringLiteral("readSentenceButton"));
    m_stop = new QPushButton(QStringLiteral("St&opp"));
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_speed = new QSpinBox;
    m_speed->setObjectName(QStringLiteral("speedBox"));
    m_speed->setRange(80, 200);
    m_speed->setSingleStep(10);
    m_speed->setValue(120);
    m_speed->setSuffix(QStringLiteral(" Wörter/min"));
    m_readings = new QLabel;
    m_readings->setObjectName(QStringLiteral("readingsLabel"));
    m_dictation = new QPlainTextEdit;
    m_dictation->setObjectName(QStringLiteral("dictationEdit"));
    m_dictation->setTabChangesFocus(true);
    m_checkDictation = new QPushButton(QStringLiteral("Prü&fen"));
    m_checkDictation->setObjectName(QStringLiteral("checkDictationButton"));
    m_dictationResult = new QTextBrowser;
    m_dictationResult->setObjectName(QStringLiteral("dictationResult"));

    connect(m_readWhole, &QPushButton::clicked, this, &RadioTextsWindow::readWhole);
    connect(m_readSentence, &QPushButton::clicked, this, &RadioTextsWindow::readSentence);
    connect(m_stop, &QPushButton::clicked, this, &RadioTextsWindow::stopReading);
    connect(m_checkDictation, &QPushButton::clicked, this, &RadioTextsWindow::checkDictation);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_readWhole);
    controls->addWidget(buddyLabel(QStringLiteral("S&atz:"), m_sentence));
    controls->addWidget(m_sentence);
    controls->addWidget(m_readSentence);
    controls->addWidget(m_stop);
    controls->addWidget(buddyLabel(QStringLiteral("&Geschwindigkeit:"), m_speed));
    controls->addWidget(m_speed);
    controls->addWidget(m_readings, 1);
    auto* writing = new QWidget;
    auto* writingLayout = new QVBoxLayout(writing);
    writingLayout->setContentsMargins(0, 0, 0, 0);
    writingLayout->addWidget(buddyLabel(QStringLiteral("Ihre &Mitschrift:"), m_dictation));
    writingLayout->addWidget(m_dictation);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_checkDictation);
    checkRow->addStretch(1);
    writingLayout->addLayout(checkRow);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(writing);
    split->addWidget(m_dictationResult);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    return page;
}

QWidget* RadioTextsWindow::buildTranslationPage()
{
    auto* page = new QWidget;
    m_clockLabel = new QLabel;
    m_clockLabel->setObjectName(QStringLiteral("clockLabel"));
    m_source = new QTextBrowser;
    m_source->setObjectName(QStringLiteral("sourceText"));
    m_translation = new QPlainTextEdit;
    m_translation->setObjectName(QStringLiteral("translationEdit"));
    m_translation->setTabChangesFocus(true);
    m_checkTranslation = new QPushButton(QStringLiteral("P&rüfen"));
    m_checkTranslation->setObjectName(QStringLiteral("checkTranslationButton"));
    m_translationResult = new QTextBrowser;
    m_translationResult->setObjectName(QStringLiteral("translationResult"));
    connect(m_checkTranslation, &QPushButton::clicked, this, &RadioTextsWindow::checkTranslation);

    auto* texts = new QGridLayout;
    texts->addWidget(new QLabel(QStringLiteral("Text:")), 0, 0);
    texts->addWidget(buddyLabel(QStringLiteral("Ihre Üb&ersetzung:"), m_translation), 0, 1);
    texts->addWidget(m_source, 1, 0);
    texts->addWidget(m_translation, 1, 1);
    auto* upper = new QWidget;
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addLayout(texts, 1);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(m_checkTranslation);
    checkRow->addStretch(1);
    checkRow->addWidget(m_clockLabel);
    upperLayout->addLayout(checkRow);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(upper);
    split->addWidget(m_translationResult);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(split);
    return page;
}

bool RadioTextsWindow::startExam(const QString& textFile, bool withDictation)
{
    auto reading = radiotexts::loadRadioText(textFile.toStdString());
    if (!reading.text) {
        showMessage(fromUtf8(reading.error));
        return false;
    }
    m_textBox->setEnabled(false);
    m_examBox->setEnabled(false);
    {
        const QSignalBlocker blockBox(m_textBox);
        const QSignalBlocker blockExam(m_examBox);
        m_textBox->addItem(caption(*reading.text));
        m_textBox->setCurrentIndex(m_textBox->count() - 1);
        m_examBox->setChecked(true);
    }
    m_note->hide();
    startSession(std::move(*reading.text), true, withDictation);
    return true;
}

bool RadioTextsWindow::isExamMode() const
{
    return m_session && m_session->isExamMode();
}

bool RadioTextsWindow::isTranslationTimeUp() const
{
    return m_session && m_session->isTimeUp();
}

void RadioTextsWindow::chooseText(int index)
{
    if (index < 0 || index >= static_cast<int>(m_texts.size())) {
        m_session.reset();
        showState();
        return;
    }
    startSession(m_texts[static_cast<std::size_t>(index)], m_examBox->isChecked());
}

void RadioTextsWindow::startSession(radiotexts::RadioText text, bool examMode, bool withDictation)
{
    stopReading();
    m_clock.stop();
    m_session = std::make_unique<radiotexts::TrainerSession>(std::move(text), examMode, withDictation);
    m_dictation->clear();
    m_translation->clear();
    m_dictationResult->clear();
    m_translationResult->clear();
    m_sentence->setRange(1, std::max<int>(1, static_cast<int>(m_session->spokenSentences().size())));
    m_sentence->setValue(1);
    m_tabs->setCurrentIndex(m_session->hasDictation() ? kDictationTab : kTranslationTab);
    tabChanged();
    showState();
}

void RadioTextsWindow::readWhole()
{
    if (!m_session || !m_session->startWholeReading())
        return;
    std::string whole;
    for (const auto& sentence : m_session->spokenSentences())
        whole += sentence + "\n";
    read(whole);
}

void RadioTextsWindow::readSentence()
{
    if (!m_session || !m_session->canReadSentence())
        return;
    const auto& sentences = m_session->spokenSentences();
    const auto index = static_cast<std::size_t>(m_sentence->value() - 1);
    if (index < sentences.size())
        read(sentences[index]);
}

void RadioTextsWindow::read(const std::string& text)
{
    auto& synthesiser = speech::Synthesiser::instance();
    if (!synthesiser.isAvailable()) {
        showMessage(fromUtf8(synthesiser.unavailableReason()));
        showState();
        return;
    }
    if (!m_player->hasOutput())
        showMessage(QStringLiteral("Es gibt keine Audioausgabe: der Text wird nicht hörbar vorgelesen."));
    m_player->play(synthesiser.synthesise(text, speech::VoiceOptions{m_speed->value(), kSentencePauseMs}));
    showState();
}

void RadioTextsWindow::stopReading()
{
    m_player->stop();
    showState();
}

void RadioTextsWindow::checkDictation()
{
    if (!m_session || !m_session->hasDictation())
        return;
    const QString answer = m_dictation->toPlainText();
    if (answer.trimmed().isEmpty()) {
        m_dictationResult->setPlainText(QStringLiteral("Ihre Mitschrift ist leer: schreiben Sie zuerst auf, was Sie hören."));
        return;
    }
    const std::string written = toUtf8(answer);
    const auto result = m_session->checkDictation(written);
    m_dictationResult->setHtml(fromUtf8(radiotexts::dictationHtml(result, m_session->text().text, written)));
    showState();
    std::vector<std::string> wrong;
    for (const auto& word : result.comparison)
        if (word.status != radiotexts::WordStatus::Right)
            wrong.push_back(word.expected.empty() ? "+" + word.found : word.expected);
    recordProgress(area::kRadioTexts, "Diktat: " + m_session->text().title, result.passed, wrong);
    Q_EMIT dictationChecked(result);
}

void RadioTextsWindow::checkTranslation()
{
    if (!m_session)
        return;
    const QString answer = m_translation->toPlainText();
    if (answer.trimmed().isEmpty() && !m_session->isTimeUp()) {
        m_translationResult->setPlainText(QStringLiteral("Ihre Übersetzung ist leer: schreiben Sie zuerst die Übersetzung."));
        return;
    }
    m_clock.stop();
    const std::string written = toUtf8(answer);
    const auto result = m_session->checkTranslation(written);
    m_translationResult->setHtml(fromUtf8(radiotexts::translationHtml(result, m_session->text(), written)));
    showState();
    std::vector<std::string> wrong;
    for (const auto& term : result.terms)
        if (!term.found)
            wrong.push_back(term.term);
    wrong.insert(wrong.end(), result.missingFigures.begin(), result.missingFigures.end());
    recordProgress(area::kRadioTexts, "Übersetzung: " + m_session->text().title, result.passed, wrong);
    Q_EMIT translationChecked(result);
}

void RadioTextsWindow::tabChanged()
{
    if (!m_session || m_tabs->currentIndex() != kTranslationTab || !m_session->isExamMode())
        return;
    // In the exam mode the English text is shown after its dictation has been checked.
    if (m_session->hasDictation() && !m_session->dictationResult())
        return;
    if (!m_session->isTranslationClockRunning() && !m_session->isTimeUp() && !m_session->translationResult()) {
        m_session->startTranslationClock();
        m_sinceTick.start();
        m_clock.start();
    }
    showState();
}

void RadioTextsWindow::tick()
{
    if (!m_session)
        return;
    m_session->elapse(m_sinceTick.restart());
    if (m_session->isTimeUp()) {
        m_clock.stop();
        checkTranslation();
    }
    showState();
}

void RadioTextsWindow::showState()
{
    const bool have = m_session != nullptr;
    const bool dictation = have && m_session->hasDictation();
    const bool exam = have && m_session->isExamMode();
    m_tabs->setTabEnabled(kDictationTab, dictation);
    m_tabs->setTabToolTip(kDictationTab, dictation || !have ? QString()
                                                            : QStringLiteral("Diktiert werden nur englische Texte."));
    m_readWhole->setEnabled(dictation && m_session->canReadWhole());
    m_readSentence->setEnabled(dictation && m_session->canReadSentence());
    m_sentence->setEnabled(dictation && m_session->canReadSentence());
    m_stop->setEnabled(m_player->isPlaying());
    m_checkDictation->setEnabled(dictation);
    m_readings->setText(exam && dictation ? QStringLiteral("Prüfungsmodus: noch %1 von 2 Lesungen").arg(m_session->readingsLeft())
                                          : QString());

    const bool textShown = have && (!exam || !dictation || m_session->dictationResult());
    if (!have)
        m_source->clear();
    else if (textShown)
        m_source->setPlainText(fromUtf8(m_session->text().text));
    else
        m_source->setPlainText(QStringLiteral("Im Prüfungsmodus erscheint der Text, wenn Sie Ihr Diktat geprüft haben. "
                                              "Dann laufen die 15 Minuten für die Übersetzung."));
    const bool writable = have && m_session->canWriteTranslation() && textShown;
    m_translation->setReadOnly(!writable);
    m_checkTranslation->setEnabled(writable && !(exam && m_session->translationResult()));
    if (exam && textShown) {
        m_clockLabel->setText(m_session->isTimeUp()
                                  ? QStringLiteral("Die Zeit ist abgelaufen.")
                                  : QStringLiteral("Verbleibende Zeit: %1")
                                        .arg(fromUtf8(radiotexts::clockText(m_session->remainingMilliseconds()))));
    } else {
        m_clockLabel->setText(exam ? QStringLiteral("15 Minuten für die Übersetzung") : QString());
    }
}

void RadioTextsWindow::showMessage(const QString& message)
{
    m_note->setText(message);
    m_note->show();
}

} // namespace tessaro
