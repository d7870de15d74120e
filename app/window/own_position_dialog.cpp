#include "app/window/own_position_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaro {

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_noPosition(new QRadioButton(QStringLiteral("Es wurde noch keine Position eingegeben"), this)),
      m_navigator(new QRadioButton(QStringLiteral("Ein GPS-Navigator ist angeschlossen"), this))
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Auswahl zur eigenen Position"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xCC, 0xE5, 0xFF));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    auto* hint = new QLabel(QStringLiteral("Hinweis !"), this);
    QFont bold = hint->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    hint->setFont(bold);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    layout->addWidget(hint);
    for (const QString& text : {QStringLiteral("Sie wollen Ihre Position eingeben?"),
                                QStringLiteral("Je nach Gerätekonfiguration zeigt der DSC-"),
                                QStringLiteral("Controller hier unterschiedliche Bildschirme.")})
        layout->addWidget(new QLabel(text, this));
    auto* original = new QLabel(QStringLiteral("Dieser Hinweis erfolgt beim Originalgerät nicht!"), this);
    QFont underlined = original->font();
    underlined.setUnderline(true);
    original->setFont(underlined);
    layout->addWidget(original);
    layout->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie jetzt aus."), this));

    m_noPosition->setObjectName(QStringLiteral("noPositionButton"));
    m_navigator->setObjectName(QStringLiteral("navigatorButton"));
    m_noPosition->setChecked(true);
    layout->addWidget(m_noPosition);
    layout->addWidget(m_navigator);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

int TForm3::choice() const { return m_navigator->isChecked() ? 2 : 1; }

} // namespace tessaro
