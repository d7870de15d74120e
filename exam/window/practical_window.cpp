/*
 * Runs one practical exam beside the main controller. It reads the practical material from the
 * controller's program folder and draws a session from the seed. It shows one drawn item at a
 * time: its task card, the input fields that item needs, and the result of its last check. Every
 * switch of item goes through showItem: keepAnswer first saves the shown inputs into the session,
 * the item is prepared on the controller once, and the card, fields and result list are rebuilt.
 * check scores the saved answer against controller memory and the item's baseline, then calls
 * finish once the session is finished. finish records progress, shows the verdict and emits
 * finished once; closing before then asks whether to end the exam.
 */
#include "exam/window/practical_window.h"

#include "controller/controller.h"
#include "exam/practical_items.h"
#include "progress/areas.h"
#include "progress/progress_record.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tessaro {

namespace {

// Colours for passed, failed and still open states, shared by the item list, the result list and
// the verdict label.
const QColor kRight(0, 0x80, 0);
const QColor kWrong(0xC0, 0, 0);
const QColor kOpen(0, 0, 0x80);

// Passing the size decodes the whole std::string as UTF-8, including any zero bytes inside it.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The card's first line is its heading.
QString headingOf(const PracticalItem& item)
{
    // Without a newline, find returns npos and substr keeps the whole card; an empty card gives an
    // empty heading.
    return fromUtf8(item.card.substr(0, item.card.find('\n')));
}

// Open breaks out of the switch on purpose, so Open and any value not listed both end at the
// default "offen".
QString stateText(PracticalItemState state)
{
    switch (state) {
    case PracticalItemState::Passed: return QStringLiteral("bestanden");
    case PracticalItemState::Failed: return QStringLiteral("nicht bestanden");
    case PracticalItemState::Open: break;
    }
    return QStringLiteral("offen");
}

// Anything other than Passed or Failed is drawn in the open colour.
QColor stateColour(PracticalItemState state)
{
    return state == PracticalItemState::Passed ? kRight : state == PracticalItemState::Failed ? kWrong : kOpen;
}

// The ampersand in the label text becomes a mnemonic that moves focus to the buddy widget; the
// parent owns the new label.
QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Members are built in the header's order, so m_material is read before m_session draws from
// practicalSource(m_material). Reordering those two declarations would draw from empty material.
// The flags make a tool window that stays on top and has only a title and a close button.
PracticalExamWindow::PracticalExamWindow(Controller& controller, ControllerChange change, std::uint32_t seed,
                                         QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_controller(controller),
      m_change(std::move(change)),
      m_material(readPracticalMaterial(controller.programFolder())),
      m_session(drawPracticalExam(seed, practicalSource(m_material))),
      m_disclaimer(new QLabel(this)),
      m_items(new QListWidget(this)),
      m_card(new QTextBrowser(this)),
      m_mmsi(new QLineEdit(this)),
      m_nature(new QComboBox(this)),
      m_position(new QLineEdit(this)),
      m_callType(new QComboBox(this)),
      m_message(new QPlainTextEdit(this)),
      m_result(new QListWidget(this)),
      m_verdict(new QLabel(this)),
      m_check(new QPushButton(QStringLiteral("&Prüfen"), this)),
      m_previous(new QPushButton(QStringLiteral("&Zurück"), this)),
      m_next(new QPushButton(QStringLiteral("&Weiter"), this)),
      m_end(new QPushButton(QStringLiteral("Prüfung &beenden"), this)),
      m_print(new QPushButton(QStringLiteral("Ergebnis &drucken..."), this))
{
    setObjectName(QStringLiteral("PracticalExamWindow"));
    // The widget deletes itself once a close is accepted, so callers must not keep plain pointers
    // to it after closed is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Praktische Prüfung"));

    m_disclaimer->setObjectName(QStringLiteral("disclaimer"));
    m_disclaimer->setWordWrap(true);
    m_disclaimer->setText(QStringLiteral(
        "Nach den Regeln der Prüfung nachgebildet: vier Pflichtaufgaben, zwei oder drei weitere "
        "Fertigkeiten, je zwei Versuche; bestanden mit allen Pflichtaufgaben und mindestens zwei "
        "Fertigkeiten. Es gelten die aktuellen Regeln der prüfenden Stelle."));
    // The disclaimer is set in a font 0.9 times the default size.
    QFont small = m_disclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_disclaimer->setFont(small);

    m_items->setObjectName(QStringLiteral("itemList"));
    // The list is seven text lines high, plus 8 pixels; more items scroll.
    m_items->setFixedHeight(m_items->fontMetrics().height() * 7 + 8);
    // The state at the end of each row stays in view; the whole row is its tool tip.
    m_items->setTextElideMode(Qt::ElideMiddle);
    m_items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_card->setObjectName(QStringLiteral("cardText"));
    m_card->setMinimumHeight(m_card->fontMetrics().height() * 5);
    m_mmsi->setObjectName(QStringLiteral("mmsiEdit"));
    m_mmsi->setMaxLength(20);
    m_nature->setObjectName(QStringLiteral("natureBox"));
    // The placeholder carries an empty string as data, so keepAnswer stores an empty nature while
    // nothing is chosen.
    m_nature->addItem(QStringLiteral("(bitte wählen)"), QString());
    for (std::string_view nature : distressNatures())
        m_nature->addItem(fromUtf8(std::string(nature)), fromUtf8(std::string(nature)));
    m_position->setObjectName(QStringLiteral("positionEdit"));
    m_position->setMaxLength(40);
    m_position->setPlaceholderText(QStringLiteral("z. B. 53 33 N 006 33 E"));
    m_callType->setObjectName(QStringLiteral("callTypeBox"));
    // The placeholder's data is 0; the real choices carry their call type code, which keepAnswer
    // stores as an int.
    m_callType->addItem(QStringLiteral("(bitte wählen)"), 0);
    for (const CallTypeChoice& type : sentCallTypes())
        m_callType->addItem(fromUtf8(std::string(type.label)), type.code);
    m_message->setObjectName(QStringLiteral("messageEdit"));
    m_message->setTabChangesFocus(true);
    m_message->setMinimumHeight(m_message->fontMetrics().height() * 3);
    m_result->setObjectName(QStringLiteral("resultList"));
    m_result->setWordWrap(true);
    m_result->setSelectionMode(QAbstractItemView::NoSelection);
    m_result->setMinimumHeight(m_result->fontMetrics().height() * 5);
    m_verdict->setObjectName(QStringLiteral("verdictLabel"));
    m_verdict->setWordWrap(true);
    m_verdict->hide();
    m_check->setObjectName(QStringLiteral("checkButton"));
    m_check->setDefault(true);
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_end->setObjectName(QStringLiteral("endButton"));
    m_print->setObjectName(QStringLiteral("printButton"));
    // The print button stays hidden until finish shows it.
    m_print->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_disclaimer);
    layout->addWidget(buddyLabel(QStringLiteral("&Aufgaben:"), m_items, this));
    layout->addWidget(m_items);
    layout->addWidget(buddyLabel(QStringLiteral("Aufgaben&karte:"), m_card, this));
    layout->addWidget(m_card, 3);
    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    // The labels are kept in members so that showItem can hide them together with their fields and
    // reword the MMSI label.
    m_mmsiLabel = buddyLabel(QStringLiteral("&MMSI:"), m_mmsi, this);
    m_natureLabel = buddyLabel(QStringLiteral("&Notfallart:"), m_nature, this);
    m_callTypeLabel = buddyLabel(QStringLiteral("&Rufart:"), m_callType, this);
    // The call type row is added first, and the tab order below follows the same order.
    form->addRow(m_callTypeLabel, m_callType);
    form->addRow(m_mmsiLabel, m_mmsi);
    form->addRow(m_natureLabel, m_nature);
    m_positionLabel = buddyLabel(QStringLiteral("P&osition:"), m_position, this);
    form->addRow(m_positionLabel, m_position);
    layout->addLayout(form);
    m_messageLabel = buddyLabel(QStringLiteral("&Funkmeldung, so wie Sie sie sprechen:"), m_message, this);
    layout->addWidget(m_messageLabel);
    layout->addWidget(m_message, 2);
    layout->addWidget(m_result, 3);
    layout->addWidget(m_verdict);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_end);
    layout->addLayout(buttons);

    // Tab order is set explicitly so keyboard focus follows the visual order rather than the order
    // the widgets were created in.
    setTabOrder(m_items, m_card);
    setTabOrder(m_card, m_callType);
    setTabOrder(m_callType, m_mmsi);
    setTabOrder(m_mmsi, m_nature);
    setTabOrder(m_nature, m_position);
    setTabOrder(m_position, m_message);
    setTabOrder(m_message, m_check);
    setTabOrder(m_check, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_print);
    setTabOrder(m_print, m_end);

    // Row -1 comes from an empty list, and a row equal to the current item needs no redraw; both
    // are skipped.
    connect(m_items, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) != m_session.current())
            showItem(static_cast<std::size_t>(row));
    });
    connect(m_check, &QPushButton::clicked, this, &PracticalExamWindow::check);
    // Return in either single-line field counts as pressing "Prüfen".
    for (QLineEdit* edit : {m_mmsi, m_position})
        connect(edit, &QLineEdit::returnPressed, this, &PracticalExamWindow::check);
    // Only the lower bound is checked here; showItem ignores indexes past the last item, so
    // "Weiter" on the last item does nothing.
    connect(m_previous, &QPushButton::clicked, this, [this] {
        if (m_session.current() > 0)
            showItem(m_session.current() - 1);
    });
    connect(m_next, &QPushButton::clicked, this, [this] { showItem(m_session.current() + 1); });
    connect(m_end, &QPushButton::clicked, this, &PracticalExamWindow::askToEnd);
    connect(m_print, &QPushButton::clicked, this, &PracticalExamWindow::askAndPrint);
    // Ctrl+Enter checks from the message box, as in the voice trainer.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &PracticalExamWindow::check);
    // Escape goes through close(), so closeEvent's confirmation also applies to it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Narrow enough to stand beside the display and the keys on a 1024 x 600 screen.
    resize(400, 560);
    // The list must be filled before showItem(0), because showItem selects a row in it.
    fillItemList();
    showItem(0);
}

// Rebuilds every row from the session, for example "Pflichtaufgabe 1: DSC-Notalarm – offen, 0 von
// 2". Signals are blocked so that clear and setCurrentRow do not reach the currentRowChanged
// handler and call showItem.
void PracticalExamWindow::fillItemList()
{
    const QSignalBlocker blocker(m_items);
    m_items->clear();
    for (std::size_t i = 0; i < m_session.itemCount(); ++i) {
        const PracticalItemState state = m_session.state(i);
        auto* row = new QListWidgetItem(QStringLiteral("%1 – %2, %3 von %4")
                                            .arg(headingOf(m_session.item(i)), stateText(state))
                                            .arg(m_session.attemptsUsed(i))
                                            .arg(PracticalSession::kAttempts),
                                        m_items);
        row->setForeground(stateColour(state));
        // Middle eliding can hide part of a long row, so the full text is also the row's tool tip.
        row->setToolTip(row->text());
    }
    m_items->setCurrentRow(static_cast<int>(m_session.current()));
}

// Copies all five inputs into the current item's answer, including fields that are hidden for this
// item. The combo boxes give their data rather than their text, so a placeholder selection is
// stored as an empty nature or a call type of 0.
void PracticalExamWindow::keepAnswer()
{
    PracticalAnswer answer;
    answer.message = m_message->toPlainText().toStdString();
    answer.mmsi = m_mmsi->text().toStdString();
    answer.nature = m_nature->currentData().toString().toStdString();
    answer.callType = m_callType->currentData().toInt();
    answer.position = m_position->text().toStdString();
    m_session.setAnswer(m_session.current(), std::move(answer));
}

// The change runs through m_change so the main window shows it. The baseline is taken from
// controller memory only after preparation, so a later check compares against the prepared state.
void PracticalExamWindow::prepare(std::size_t index)
{
    const PracticalItem& item = m_session.item(index);
    m_change([&](Controller& c) { preparePracticalItem(c, item, m_material); });
    m_session.setBaseline(index, takeBaseline(controllerMemory(m_controller)));
}

// Out-of-range indexes are ignored. keepAnswer runs before setCurrent, so the answer typed for the
// item being left is saved under that item and not lost. An item is prepared only the first time
// it is shown with attempts left, that is, while it has no baseline.
void PracticalExamWindow::showItem(std::size_t index)
{
    if (index >= m_session.itemCount())
        return;
    keepAnswer();
    m_session.setCurrent(index);
    if (m_session.canAttempt(index) && !m_session.baseline(index))
        prepare(index);

    const PracticalItem& item = m_session.item(index);
    // The card is HTML-escaped before it is split, so its text cannot add markup. For example,
    // "Heading\nA\nB" becomes <p><b>Heading</b></p><p>A<br>B</p>.
    const QString card = fromUtf8(item.card).toHtmlEscaped();
    const qsizetype newline = card.indexOf(u'\n');
    const QString heading = newline < 0 ? card : card.left(newline);
    const QString body = newline < 0 ? QString() : card.mid(newline + 1);
    m_card->setHtml(QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                        .arg(heading, QString(body).replace(u'\n', QStringLiteral("<br>"))));

    // The nature flag also controls the position field and its label.
    const PracticalInputs inputs = practicalInputs(item);
    const bool open = m_session.canAttempt(index);
    for (QWidget* w : {static_cast<QWidget*>(m_mmsiLabel), static_cast<QWidget*>(m_mmsi)})
        w->setVisible(inputs.mmsi);
    for (QWidget* w : {static_cast<QWidget*>(m_natureLabel), static_cast<QWidget*>(m_nature),
                       static_cast<QWidget*>(m_positionLabel), static_cast<QWidget*>(m_position)})
        w->setVisible(inputs.nature);
    for (QWidget* w : {static_cast<QWidget*>(m_callTypeLabel), static_cast<QWidget*>(m_callType)})
        w->setVisible(inputs.callType);
    for (QWidget* w : {static_cast<QWidget*>(m_messageLabel), static_cast<QWidget*>(m_message)})
        w->setVisible(inputs.message);
    // With a call type to choose, the MMSI is the called station's; otherwise it is the MMSI in
    // distress.
    m_mmsiLabel->setText(inputs.callType ? QStringLiteral("Gerufene &MMSI:") : QStringLiteral("&MMSI in Not:"));
    m_mmsi->setPlaceholderText(inputs.callType ? QStringLiteral("neun Ziffern; leer bei Rufen an alle")
                                               : QStringLiteral("neun Ziffern"));

    const PracticalAnswer& answer = m_session.answer(index);
    m_message->setPlainText(fromUtf8(answer.message));
    m_mmsi->setText(fromUtf8(answer.mmsi));
    // findData returns -1 for a value not in the box, and max turns that into row 0, the
    // placeholder.
    m_nature->setCurrentIndex(std::max(0, m_nature->findData(fromUtf8(answer.nature))));
    m_callType->setCurrentIndex(std::max(0, m_callType->findData(answer.callType)));
    m_position->setText(fromUtf8(answer.position));
    // Once no attempt is left, the inputs and "Prüfen" are disabled, but they still show the saved
    // answer.
    for (QWidget* w : {static_cast<QWidget*>(m_message), static_cast<QWidget*>(m_mmsi),
                       static_cast<QWidget*>(m_nature), static_cast<QWidget*>(m_position),
                       static_cast<QWidget*>(m_callType)})
        w->setEnabled(open);
    m_check->setEnabled(open);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < m_session.itemCount());
    {
        const QSignalBlocker blocker(m_items);
        m_items->setCurrentRow(static_cast<int>(index));
    }
    showLastCheck();
}

// Rebuilds the result list for the current item. With no check yet, it shows one hint. Otherwise
// it shows a bold line with the attempt number and outcome, then each part's title and its lines
// indented by three spaces.
void PracticalExamWindow::showLastCheck()
{
    m_result->clear();
    const std::size_t index = m_session.current();
    const AttemptCheck* last = m_session.lastCheck(index);
    if (!last) {
        // %1 adds the clause about writing the radio message only for items that need a message;
        // %2 is the number of attempts.
        auto* row = new QListWidgetItem(
            QStringLiteral("Lösen Sie die Aufgabe am Controller%1 und wählen Sie dann „Prüfen“ (%2 Versuche).")
                .arg(practicalInputs(m_session.item(index)).message ? QStringLiteral(", schreiben Sie die Funkmeldung")
                                                                    : QString())
                .arg(PracticalSession::kAttempts),
            m_result);
        row->setForeground(kOpen);
        return;
    }
    auto* head = new QListWidgetItem(QStringLiteral("Versuch %1: %2")
                                         .arg(m_session.attemptsUsed(index))
                                         .arg(last->passed() ? QStringLiteral("bestanden")
                                                             : QStringLiteral("nicht bestanden")),
                                     m_result);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    head->setForeground(last->passed() ? kRight : kWrong);
    for (const PartCheck& part : last->parts) {
        auto* title = new QListWidgetItem(fromUtf8(part.title + (part.passed ? ": bestanden" : ": nicht bestanden")),
                                          m_result);
        title->setForeground(part.passed ? kRight : kWrong);
        for (const std::string& line : part.lines) {
            // A line counts as right if it ends in ": richtig" or contains ": richtig (". In a
            // passed part every line is green; in a failed part only such lines are.
            const bool right = line.ends_with(": richtig") || line.find(": richtig (") != std::string::npos;
            auto* row = new QListWidgetItem(QStringLiteral("   ") + fromUtf8(line), m_result);
            row->setForeground(part.passed || right ? kRight : kWrong);
        }
    }
}

// Does nothing once no attempt is left, so a third click after two failures changes nothing. The
// inputs are saved first so that the check sees what is on screen.
void PracticalExamWindow::check()
{
    const std::size_t index = m_session.current();
    if (!m_session.canAttempt(index))
        return;
    keepAnswer();
    const ItemBaseline* baseline = m_session.baseline(index);
    // An item without a baseline is checked against a default ItemBaseline.
    const AttemptCheck attempt = checkPracticalAttempt(m_session.item(index), m_material,
                                                       controllerMemory(m_controller),
                                                       baseline ? *baseline : ItemBaseline{}, m_session.answer(index));
    // When the session refuses the attempt, only attempt.notChecked and a note that no attempt was
    // counted are shown. The list and the attempt count stay as they were.
    if (!m_session.recordAttempt(attempt)) {
        m_result->clear();
        auto* row = new QListWidgetItem(fromUtf8(attempt.notChecked) + QStringLiteral(" Kein Versuch gezählt."), m_result);
        row->setForeground(kWrong);
        return;
    }
    // The list is refilled for the new state and count, then the same item is redrawn, which
    // disables its inputs if no attempt is left.
    fillItemList();
    showItem(index);
    if (m_session.isFinished())
        finish();
}

// After finish, the end button reads "Schließen" and simply closes the window. Before finish, only
// the explicit "Ja" button ends the exam. "Nein" is the default, and dismissing the box any other
// way also leaves the exam running.
void PracticalExamWindow::askToEnd()
{
    if (m_finished) {
        close();
        return;
    }
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Es sind noch Aufgaben offen; sie zählen als nicht bestanden.\n"
                                   "Prüfung wirklich beenden?"),
                    QMessageBox::NoButton, this);
    QPushButton* yes = ask.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    ask.setDefaultButton(ask.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole));
    ask.exec();
    if (ask.clickedButton() != yes)
        return;
    m_session.end();
    finish();
}

// m_finished is set before anything else, so later calls return at once and finished is emitted
// only once. Every item that is not Passed, open ones included, is recorded as not passed.
void PracticalExamWindow::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    keepAnswer();
    const PracticalVerdict verdict = m_session.verdict();
    std::vector<std::string> notPassed;
    for (std::size_t i = 0; i < m_session.itemCount(); ++i)
        if (m_session.state(i) != PracticalItemState::Passed)
            notPassed.push_back(practicalItemTitle(m_session.item(i).item));
    recordProgress(area::kPractical, "Praktische Prüfung", verdict.passed, notPassed);

    QString text = verdict.passed ? QStringLiteral("<b>Prüfung bestanden.</b>")
                                  : QStringLiteral("<b>Prüfung nicht bestanden:</b>");
    // Each reason is HTML-escaped and added on its own bulleted line under the bold headline.
    for (const std::string& reason : verdict.reasons)
        text += QStringLiteral("<br>• ") + fromUtf8(reason).toHtmlEscaped();
    m_verdict->setText(text);
    // The verdict text is coloured through the label's palette.
    QPalette p = m_verdict->palette();
    p.setColor(QPalette::WindowText, verdict.passed ? kRight : kWrong);
    m_verdict->setPalette(p);
    m_verdict->show();
    m_end->setText(QStringLiteral("&Schließen"));
    m_print->show();
    fillItemList();
    // The list and the current item are redrawn after the session has ended, and finished is
    // emitted only after that.
    showItem(m_session.current());
    Q_EMIT finished();
}

// Builds the page from the session in this order: today's date, the verdict, any reasons, a table
// with each item's attempts in order and its state, details of the last attempt for items not
// passed, and the disclaimer. The date is taken when the page is built.
QString PracticalExamWindow::resultHtml() const
{
    const PracticalVerdict verdict = m_session.verdict();
    QString html = QStringLiteral("<h2>Praktische Prüfung – Ergebnis</h2><p>%1</p><h3>%2</h3>")
                       .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                            verdict.passed ? QStringLiteral("Bestanden") : QStringLiteral("Nicht bestanden"));
    if (!verdict.reasons.empty()) {
        html += QStringLiteral("<ul>");
        for (const std::string& reason : verdict.reasons)
            html += QStringLiteral("<li>%1</li>").arg(fromUtf8(reason).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr><th>Aufgabe</th>"
                           "<th>Versuche</th><th>Ergebnis</th></tr>");
    // attempts is indexed by item number, so the session must return at least itemCount entries.
    const std::vector<PracticalAttempts> attempts = m_session.attempts();
    for (std::size_t i = 0; i < m_session.itemCount(); ++i) {
        QStringList tries;
        for (bool passed : attempts[i].attempts)
            tries << (passed ? QStringLiteral("bestanden") : QStringLiteral("nicht bestanden"));
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(headingOf(m_session.item(i)).toHtmlEscaped(),
                         tries.isEmpty() ? QStringLiteral("keiner") : tries.join(QStringLiteral(", ")),
                         stateText(m_session.state(i)));
    }
    html += QStringLiteral("</table>");
    for (std::size_t i = 0; i < m_session.itemCount(); ++i) {
        const std::vector<std::string> lines = m_session.lastResultLines(i);
        // Passed items and items without result lines get no detail section.
        if (lines.empty() || m_session.state(i) == PracticalItemState::Passed)
            continue;
        html += QStringLiteral("<h4>%1: letzter Versuch</h4><p>").arg(headingOf(m_session.item(i)).toHtmlEscaped());
        for (const std::string& line : lines)
            html += fromUtf8(line).toHtmlEscaped() + QStringLiteral("<br>");
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("<p><small>%1</small></p>").arg(m_disclaimer->text().toHtmlEscaped());
    return html;
}

// The caller sets up the printer, for example as a PDF file, and this lays out resultHtml and
// prints it there.
void PracticalExamWindow::printResult(QPrinter& printer) const
{
    printer.setDocName(QStringLiteral("Praktische Prüfung"));
    QTextDocument document;
    document.setHtml(resultHtml());
    document.print(&printer);
}

// Printing to a file is offered in the dialog, and nothing is printed unless the dialog is
// accepted.
void PracticalExamWindow::askAndPrint()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() == QDialog::Accepted)
        printResult(printer);
}

// An unfinished exam asks first. If the user declines, m_finished stays false and the close is
// ignored. If the user agrees, finish has run and the close goes ahead, emits closed and leads to
// deletion through WA_DeleteOnClose.
void PracticalExamWindow::closeEvent(QCloseEvent* event)
{
    if (!m_finished) {
        askToEnd();
        if (!m_finished) {
            event->ignore();
            return;
        }
    }
    Q_EMIT closed();
    event->accept();
}

} // namespace tessaro
