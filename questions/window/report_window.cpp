#include "questions/window/report_window.h"

#include "questions/rtf_reader.h"

#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quarnel {

namespace {

// Reports are small; anything larger is not ours.
constexpr qint64 kMaxReportSize = 1 << 20;

} // namespace

TSRCAusw::TSRCAusw(const QString& reportPath, bool passed, bool soundsOff, SoundBoard& sounds, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_path(reportPath), m_passed(passed), m_soundsOff(soundsOff), m_sounds(sounds)
{
    setWindowTitle(QString::fromUtf8("Auswertung des Lernabschnitts"));
    setFixedSize(493, 442);
    area = new QTextEdit(this);
    area->setReadOnly(true);
    area->setStyleSheet(QString::fromUtf8("QTextEdit { background: yellow; }"));
    QFont font(QString::fromUtf8("Times New Roman"));
    font.setPixelSize(16);
    area->setFont(font);
    auto* close = new QPushButton(QString::fromUtf8("&Schließen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, &TSRCAusw::closeClicked);
}

bool TSRCAusw::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxReportSize)
        return false;
    const QByteArray rtf = file.readAll();
    std::vector<RtfParagraph> paragraphs;
    if (!readRtf(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size())), paragraphs, nullptr))
        return false;
    QTextCursor cursor(area->document());
    bool first = true;
    for (const auto& p : paragraphs) {
        QTextBlockFormat block;
        block.setBottomMargin(p.spaceAfterTwips / 15.0);
        block.setTabPositions({QTextOption::Tab(426 / 15.0, QTextOption::LeftTab), QTextOption::Tab(851 / 15.0, QTextOption::LeftTab)});
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const auto& run : p.runs) {
            QTextCharFormat f;
            f.setFontFamilies({QString::fromUtf8("Times New Roman")});
            f.setFontPointSize(run.halfPoints / 2.0);
            f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            f.setFontUnderline(run.underline);
            if (!run.colour.automatic)
                f.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
            cursor.insertText(QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())), f);
        }
    }
    return true;
}

void TSRCAusw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_loaded = load();
    if (m_loaded) {
        if (!m_soundsOff)
            m_sounds.play(m_passed ? 6 : 7);
    } else {
        area->clear();
        area->append(QString::fromUtf8("  "));
        area->append(QString::fromUtf8("  "));
        area->append(QString::fromUtf8("                Bei der Zusammenstellung der Auswertung ist ein Fehler aufgetreten!"));
    }
}

void TSRCAusw::closeClicked()
{
    m_sounds.stop();
    QFile::remove(m_path);
    accept();
}

} // namespace quarnel
