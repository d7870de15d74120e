#include "app/window/guide_window.h"

#include "app/panel/core_text.h"
#include "exercises/guide_file.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaro {

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_list(new QListWidget(this)),
      m_focus(new QPushButton(this))
{
    setObjectName(QStringLiteral("TForm4"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("So geht's..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->setObjectName(QStringLiteral("guideLines"));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(15);
    m_list->setFont(times);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setWordWrap(false);
    // The hidden button holds the keyboard focus, so the list never shows a current line.
    m_focus->setObjectName(QStringLiteral("guideFocus"));
    m_focus->setFixedSize(0, 0);
    resize(200, 300);
}

void TForm4::LoadFG(const std::filesystem::path& file, int number, int mainHeight)
{
    m_list->clear();
    const Guide guide = readGuide(file, number);
    for (const GuideLine& line : guide.lines) {
        auto* item = new QListWidgetItem(fromCore(line.text), m_list);
        if (line.colour == 1)
            item->setForeground(QColor(0, 0, 0));
        else if (line.colour == 2)
            item->setForeground(QColor(0xFF, 0, 0));
        else if (line.colour == 3)
            item->setForeground(QColor(0, 0, 0xFF));
    }
    for (const std::string& problem : guide.problems) {
        auto* item = new QListWidgetItem(QStringLiteral(" ") + QString::fromStdString(problem), m_list);
        item->setForeground(QColor(0xC0, 0, 0));
    }
    if (!guide.problems.empty())
        m_list->setWordWrap(true);
    const GuideWindowSize size = guideWindowSize(guide, mainHeight);
    resize(size.width, size.height);
    m_focus->setFocus();
}

void TForm4::closeEvent(QCloseEvent* event)
{
    Q_EMIT closed();
    event->accept();
}

} // namespace tessaro
