/*
 * Builds the radio procedure trainer window and carries out its actions. The constructor reads the
 * card folder once, offers only the kinds that have cards, and shows the chosen card's task and
 * facts. Choosing a kind refills the card box through fillCardChoice, and choosing a card resets
 * the page through showCurrentCard. Checking passes the typed text to voice::checkMessage, lists
 * the result of each element, records progress and, for a complete message, shows and speaks the
 * station's answer. The checked bytes are kept so that picking an element row can select what the
 * checker found, and speech falls back to text with a note shown once.
 */
#include "voice/window/voice_window.h"

#include "app/ports/speech_player.h"
#include "progress/areas.h"
#include "progress/progress_record.h"
#include "speech/radio_speech.h"
#include "speech/synthesiser.h"
#include "voice/model.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tessaro {
namespace {

// Passes the length explicitly, so the conversion needs no terminating NUL and takes exactly the
// bytes of the string.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The same conversion for views such as kind titles and ids, which need not be NUL-terminated.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each element row starts with this symbol before its label, so a row reads for example "✘ MMSI".
// A value outside the four cases gets no symbol.
QString stateMark(voice::State state)
{
    switch (state) {
    case voice::State::Ok: return QStringLiteral("✔");
    case voice::State::Misplaced: return QStringLiteral("↕");
    case voice::State::Wrong: return QStringLiteral("✘");
    case voice::State::Missing: return QStringLiteral("–");
    }
    return {};
}

// Green for Ok, amber for Misplaced, and the same red for Wrong and Missing, so colour alone does
// not tell those two apart.
QColor stateColour(voice::State state)
{
    switch (state) {
    case voice::State::Ok: return QColor(0, 110, 0);
    case voice::State::Misplaced: return QColor(170, 100, 0);
    case voice::State::Wrong:
    case voice::State::Missing: return QColor(180, 0, 0);
    }
    return {};
}

} // namespace

// m_folder is declared before the widgets and is therefore read first. QFile::encodeName turns the
// path into the local file-name encoding that readCardFolder gets as a std::string. Every widget
// has this window as its parent, so Qt deletes them together with it.
VoiceWindow::VoiceWindow(const QString& cardFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_folder(voice::readCardFolder(QFile::encodeName(cardFolder).toStdString())),
      m_kind(new QComboBox(this)),
      m_card(new QComboBox(this)),
      m_speed(new QSpinBox(this)),
      m_task(new QLabel(this)),
      m_facts(new QLabel(this)),
      m_message(new QPlainTextEdit(this)),
      m_check(new QPushButton(QStringLiteral("&Prüfen"), this)),
      m_model(new QPushButton(QStringLiteral("&Vorsprechen"), this)),
      m_solution(new QPushButton(QStringLiteral("&Lösung"), this)),
      m_elements(new QTreeWidget(this)),
      m_verdict(new QLabel(this)),
      m_answer(new QPlainTextEdit(this)),
      m_note(new QLabel(this)),
      m_player(new SpeechPlayer(this))
{
    setObjectName(QStringLiteral("VoiceWindow"));
    setWindowTitle(QStringLiteral("Sprechfunk"));

    m_kind->setObjectName(QStringLiteral("kindBox"));
    m_card->setObjectName(QStringLiteral("cardBox"));
    m_speed->setObjectName(QStringLiteral("speedBox"));
    // The rate is handed to the synthesiser as wordsPerMinute on each speak call, so a change
    // takes effect with the next spoken text.
    m_speed->setRange(80, 300);
    m_speed->setSingleStep(10);
    m_speed->setValue(140);
    m_speed->setSuffix(QStringLiteral(" Wörter/min"));
    auto* kindLabel = new QLabel(QStringLiteral("&Art:"), this);
    kindLabel->setBuddy(m_kind);
    auto* cardLabel = new QLabel(QStringLiteral("&Karte:"), this);
    cardLabel->setBuddy(m_card);
    auto* speedLabel = new QLabel(QStringLiteral("&Tempo:"), this);
    speedLabel->setBuddy(m_speed);
    auto* choice = new QHBoxLayout;
    choice->addWidget(kindLabel);
    choice->addWidget(m_kind, 2);
    choice->addWidget(cardLabel);
    choice->addWidget(m_card, 1);
    choice->addWidget(speedLabel);
    choice->addWidget(m_speed);

    auto* taskBox = new QGroupBox(QStringLiteral("Aufgabe"), this);
    m_task->setObjectName(QStringLiteral("taskLabel"));
    m_task->setWordWrap(true);
    m_facts->setObjectName(QStringLiteral("factsLabel"));
    m_facts->setWordWrap(true);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* taskLayout = new QVBoxLayout(taskBox);
    taskLayout->addWidget(m_task);
    taskLayout->addWidget(m_facts);

    m_message->setObjectName(QStringLiteral("messageEdit"));
    // Lets Tab move to the next control instead of inserting a tab character into the message.
    m_message->setTabChangesFocus(true);
    auto* messageLabel = new QLabel(QStringLiteral("Ihre &Meldung:"), this);
    messageLabel->setBuddy(m_message);
    m_check->setObjectName(QStringLiteral("checkButton"));
    m_model->setObjectName(QStringLiteral("modelButton"));
    m_solution->setObjectName(QStringLiteral("solutionButton"));
    auto* closeButton = new QPushButton(QStringLiteral("&Schließen"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_model);
    buttons->addWidget(m_solution);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(messageLabel);
    left->addWidget(m_message, 1);
    left->addLayout(buttons);

    m_elements->setObjectName(QStringLiteral("elementList"));
    m_elements->setColumnCount(2);
    m_elements->setHeaderLabels({QStringLiteral("Element"), QStringLiteral("Ergebnis")});
    m_elements->setRootIsDecorated(false);
    m_elements->setAllColumnsShowFocus(true);
    m_elements->setWordWrap(true);
    m_elements->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_elements->header()->setStretchLastSection(true);
    auto* elementsLabel = new QLabel(QStringLiteral("&Elemente:"), this);
    elementsLabel->setBuddy(m_elements);
    m_verdict->setObjectName(QStringLiteral("verdictLabel"));
    m_verdict->setWordWrap(true);
    auto* right = new QVBoxLayout;
    right->addWidget(elementsLabel);
    right->addWidget(m_elements, 1);
    right->addWidget(m_verdict);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 1);
    middle->addLayout(right, 1);

    m_answer->setObjectName(QStringLiteral("answerText"));
    m_answer->setReadOnly(true);
    m_answer->setTabChangesFocus(true);
    // Fixes the answer box at four text lines plus 12 pixels, so the element list above gets the
    // rest of the height.
    m_answer->setFixedHeight(m_answer->fontMetrics().lineSpacing() * 4 + 12);
    auto* answerLabel = new QLabel(QStringLiteral("Antwort der Funkstelle / Lösung:"), this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_note, 1);
    bottom->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(taskBox);
    layout->addLayout(middle, 1);
    layout->addWidget(answerLabel);
    layout->addWidget(m_answer);
    layout->addLayout(bottom);

    setTabOrder(m_kind, m_card);
    setTabOrder(m_card, m_speed);
    setTabOrder(m_speed, m_message);
    setTabOrder(m_message, m_check);
    setTabOrder(m_check, m_model);
    setTabOrder(m_model, m_solution);
    setTabOrder(m_solution, m_elements);
    setTabOrder(m_elements, m_answer);
    setTabOrder(m_answer, closeButton);

    // A kind change refills the card box, which ends by showing a card; a card change only resets
    // the page for the new card.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &VoiceWindow::fillCardChoice);
    connect(m_card, &QComboBox::currentIndexChanged, this, &VoiceWindow::showCurrentCard);
    connect(m_check, &QPushButton::clicked, this, &VoiceWindow::check);
    connect(m_model, &QPushButton::clicked, this, &VoiceWindow::speakModel);
    connect(m_solution, &QPushButton::clicked, this, &VoiceWindow::showSolution);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Selecting a row passes its index to markFound. When no row is current the index is -1, which
    // markFound ignores.
    connect(m_elements, &QTreeWidget::currentItemChanged, this,
            [this] { markFound(m_elements->indexOfTopLevelItem(m_elements->currentItem())); });
    // Ctrl+Return checks from anywhere in the window, including from inside the message box, where
    // Return alone only starts a new line.
    auto* checkKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(checkKey, &QShortcut::activated, this, &VoiceWindow::check);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    // Kinds appear in the order of voice::kinds(), but only if at least one card has that kind.
    // The title is the visible text and the id is the item data that showCard and fillCardChoice
    // look up.
    for (const voice::KindSpec& kind : voice::kinds()) {
        const bool hasCards = std::any_of(m_folder.cards.begin(), m_folder.cards.end(),
                                          [&](const voice::NamedCard& c) { return c.card.kind == kind.id; });
        if (hasCards)
            m_kind->addItem(fromUtf8(kind.title), fromUtf8(kind.id));
    }
    // An empty folder gets its own explanation. Otherwise only the first reading problem is named,
    // and the readable cards stay usable.
    if (m_folder.cards.empty())
        m_note->setText(QStringLiteral("Keine Aufgabenkarten gefunden: der Ordner »voice« im Programmordner fehlt "
                                       "oder ist leer."));
    else if (!m_folder.problems.empty())
        m_note->setText(QStringLiteral("Nicht alle Aufgabenkarten sind lesbar: ") + fromUtf8(m_folder.problems.front()));
    // Adding the first kind already fires fillCardChoice. When no kind was added no signal fires,
    // so this call is what disables the buttons and clears the task labels.
    showCurrentCard();
    resize(1000, 580);
}

VoiceWindow::~VoiceWindow() = default;

// Setting the kind refills the card box and shows its first card. Setting the card then selects
// the wanted one; if it is already the first, the index does not change and no second reset
// happens.
bool VoiceWindow::showCard(const QString& id)
{
    for (const voice::NamedCard& named : m_folder.cards) {
        if (fromUtf8(named.id) != id)
            continue;
        m_kind->setCurrentIndex(m_kind->findData(fromUtf8(named.card.kind)));
        m_card->setCurrentIndex(m_card->findData(id));
        return true;
    }
    return false;
}

// Stops playback and emits closed before the base handler hides the window. openVoiceTrainer
// relies on this order to show the main window while the trainer is still visible.
void VoiceWindow::closeEvent(QCloseEvent* event)
{
    m_player->stop();
    Q_EMIT closed();
    QWidget::closeEvent(event);
}

// The blocker keeps clear and every addItem from each triggering showCurrentCard. After the refill
// the first added card is current, and the single explicit call shows it.
void VoiceWindow::fillCardChoice()
{
    const QString kind = m_kind->currentData().toString();
    const QSignalBlocker blocker(m_card);
    m_card->clear();
    for (const voice::NamedCard& named : m_folder.cards)
        if (fromUtf8(named.card.kind) == kind)
            m_card->addItem(fromUtf8(named.id), fromUtf8(named.id));
    showCurrentCard();
}

// Finds the card by the id stored as item data. The pointer refers into m_folder.cards, which only
// the constructor fills, and it is null when the card box is empty.
const voice::NamedCard* VoiceWindow::currentCard() const
{
    const QString id = m_card->currentData().toString();
    for (const voice::NamedCard& named : m_folder.cards)
        if (fromUtf8(named.id) == id)
            return &named;
    return nullptr;
}

// Clears m_result along with the widgets, so markFound cannot apply the offsets of a previous
// check to another card. The placeholder asks for German only when the kind's language is "de",
// and for English otherwise, also when there is no card.
void VoiceWindow::showCurrentCard()
{
    m_elements->clear();
    m_verdict->clear();
    m_answer->clear();
    m_message->clear();
    m_result = {};
    const voice::NamedCard* named = currentCard();
    const voice::KindSpec* kind = named ? voice::findKind(named->card.kind) : nullptr;
    m_message->setPlaceholderText(kind && kind->language == "de"
                                      ? QStringLiteral("Schreiben Sie die Meldung auf Deutsch, wie Sie sie sprechen "
                                                       "würden. Strg+Eingabe prüft.")
                                      : QStringLiteral("Schreiben Sie die Meldung auf Englisch, wie Sie sie sprechen "
                                                       "würden. Strg+Eingabe prüft."));
    m_check->setEnabled(named != nullptr);
    m_model->setEnabled(named != nullptr);
    m_solution->setEnabled(named != nullptr);
    if (!named) {
        m_task->clear();
        m_facts->clear();
        return;
    }
    QStringList task;
    for (const std::string& line : named->card.task)
        task << fromUtf8(line);
    // The task lines become one wrapped paragraph, and the facts share a single line separated by
    // middle dots.
    m_task->setText(task.join(QLatin1Char(' ')));
    QStringList facts;
    for (const auto& [label, value] : voice::cardFacts(named->card))
        facts << fromUtf8(label) + QStringLiteral(": ") + fromUtf8(value);
    m_facts->setText(facts.join(QStringLiteral("  ·  ")));
}

// Does nothing without a card. The checked text is kept as UTF-8 in m_checkedMessage because the
// checker's found offsets count bytes of exactly this text, and the view passed to the checker
// points into that member.
void VoiceWindow::check()
{
    const voice::NamedCard* named = currentCard();
    if (!named)
        return;
    m_checkedMessage = m_message->toPlainText().toUtf8();
    const voice::CheckResult result = voice::checkMessage(
        named->card, std::string_view(m_checkedMessage.constData(), static_cast<std::size_t>(m_checkedMessage.size())));
    showResult(result);
    std::vector<std::string> wrong;
    for (const voice::ElementResult& element : result.elements)
        if (element.state != voice::State::Ok)
            wrong.push_back(element.name);
    // The card counts as passed only when it is complete and in order. Every element that is not
    // Ok, including misplaced ones, is reported by name.
    recordProgress(area::kVoice, "Karte " + named->id, result.complete && result.order, wrong);
}

// Stores the result for markFound first. An Ok row shows the found text in »«. Any other row shows
// the hint and, if something was found, appends it, giving for example "MMSI falsch: 211271430
// erwartet – gefunden: »211271403«".
void VoiceWindow::showResult(const voice::CheckResult& result)
{
    m_result = result;
    m_elements->clear();
    for (const voice::ElementResult& element : result.elements) {
        const QString found = QStringLiteral("»") + fromUtf8(element.found) + QStringLiteral("«");
        QString outcome = element.state == voice::State::Ok ? found : fromUtf8(element.hint);
        if (element.state != voice::State::Ok && !element.found.empty())
            outcome += QStringLiteral(" – gefunden: ") + found;
        auto* item = new QTreeWidgetItem(m_elements, {stateMark(element.state) + QLatin1Char(' ') + fromUtf8(element.label),
                                                      outcome});
        item->setForeground(0, stateColour(element.state));
        item->setToolTip(1, outcome);
    }
    QString verdict;
    // A notice from the checker replaces the verdict built from the complete and order flags.
    if (!result.notice.empty())
        verdict = fromUtf8(result.notice);
    else if (result.complete && result.order)
        verdict = QStringLiteral("Vollständig, Reihenfolge richtig.");
    else if (result.complete)
        verdict = QStringLiteral("Vollständig, aber die Reihenfolge stimmt nicht (↕).");
    else
        verdict = result.order ? QStringLiteral("Unvollständig; die Reihenfolge der vorhandenen Elemente stimmt.")
                               : QStringLiteral("Unvollständig, und die Reihenfolge stimmt nicht (↕).");
    m_verdict->setText(verdict);

    const voice::NamedCard* named = currentCard();
    // Relies on being called from check, where a card exists. An incomplete message gets a
    // placeholder answer and no speech. A complete one whose station answer is empty gets the OUT
    // note, and otherwise the answer is shown and spoken.
    if (!result.complete) {
        m_answer->setPlainText(QStringLiteral("(Die Funkstelle antwortet, sobald Ihre Meldung vollständig ist.)"));
        return;
    }
    const QString answer = fromUtf8(voice::stationAnswer(named->card));
    if (answer.isEmpty()) {
        m_answer->setPlainText(QStringLiteral("(Keine Antwort: Ihre Meldung endet mit OUT.)"));
        return;
    }
    m_answer->setPlainText(answer);
    speak(answer);
}

// Ignores indices outside the last result. It also does nothing when the element found nothing, or
// when the text differs from the checked bytes, since the offsets would then point at other
// characters.
void VoiceWindow::markFound(int element)
{
    if (element < 0 || element >= static_cast<int>(m_result.elements.size()))
        return;
    const voice::ElementResult& found = m_result.elements[static_cast<std::size_t>(element)];
    if (found.found.empty() || m_message->toPlainText().toUtf8() != m_checkedMessage)
        return;
    // The checker counts bytes of UTF-8; the text box counts UTF-16 units.
    const auto position = [&](std::size_t bytes) {
        // Decodes the first `bytes` bytes and counts UTF-16 units. For example, "Äh… " is 7 bytes
        // but 4 units, so byte 7 becomes cursor position 4.
        return static_cast<int>(QString::fromUtf8(m_checkedMessage.constData(), static_cast<qsizetype>(bytes)).size());
    };
    QTextCursor cursor(m_message->document());
    cursor.setPosition(position(found.begin));
    cursor.setPosition(position(found.end), QTextCursor::KeepAnchor);
    m_message->setTextCursor(cursor);
}

// Writes into the answer box, so it replaces any station answer and is itself cleared when another
// card is shown.
void VoiceWindow::showSolution()
{
    if (const voice::NamedCard* named = currentCard())
        m_answer->setPlainText(QStringLiteral("Lösung: ") + fromUtf8(voice::modelMessage(named->card)));
}

// Speaks the model message in the card's language, using the same path as the station's answer.
void VoiceWindow::speakModel()
{
    if (const voice::NamedCard* named = currentCard())
        speak(fromUtf8(voice::modelMessage(named->card)));
}

void VoiceWindow::speak(const QString& text)
{
    // The card's kind says the language: inland messages are German and spoken by the German voice.
    const voice::NamedCard* named = currentCard();
    // Without a card, or without a kind for it, speech falls back to English.
    const voice::KindSpec* kind = named ? voice::findKind(named->card.kind) : nullptr;
    const std::string language(kind ? kind->language : std::string_view("en"));
    speech::Synthesiser& synthesiser = speech::Synthesiser::instance();
    // A missing synthesiser or missing sound output is noted only once per window, so repeated
    // clicks leave the note unchanged. The voice check comes after this, so that note takes
    // precedence.
    if (!synthesiser.isAvailable() || !m_player->hasOutput()) {
        if (!m_speechNoteShown) {
            m_note->setText(synthesiser.isAvailable()
                                ? QStringLiteral("Kein Audioausgang gefunden: die Antworten erscheinen nur als Text.")
                                : fromUtf8(synthesiser.unavailableReason())
                                      + QStringLiteral(" Die Antworten erscheinen nur als Text."));
            m_speechNoteShown = true;
        }
        return;
    }
    // Its flag is separate, so the missing-voice note can still appear after a different note.
    if (!synthesiser.hasVoice(language)) {
        if (!m_germanNoteShown) {
            m_note->setText(QStringLiteral("espeak-ng hat keine deutsche Stimme (Paket espeak-ng-data): die "
                                           "deutschen Meldungen erscheinen nur als Text."));
            m_germanNoteShown = true;
        }
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    speech::VoiceOptions options;
    options.wordsPerMinute = m_speed->value();
    options.language = language;
    // The text is first rewritten into radio pronunciation for its language, then synthesised at
    // the spin box rate, then handed to the player.
    m_player->play(synthesiser.synthesise(
        speech::radioPronunciation(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), language),
        options));
}

VoiceWindow* openVoiceTrainer(QWidget* mainWindow, const QString& programFolder)
{
    // Cards are read from the "voice" folder inside programFolder. The window has no parent, so it
    // is a top-level window of its own.
    auto* window = new VoiceWindow(QDir(programFolder).filePath(QStringLiteral("voice")));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Shown again before the trainer hides, so the program never runs without a window.
    QObject::connect(window, &VoiceWindow::closed, mainWindow, &QWidget::show);
    // If the main window is destroyed first, the trainer is deleted as well and does not outlive
    // it.
    QObject::connect(mainWindow, &QObject::destroyed, window, &QObject::deleteLater);
    // The main window is hidden before the trainer appears, and closed brings it back.
    mainWindow->hide();
    window->show();
    return window;
}

} // namespace tessaro
