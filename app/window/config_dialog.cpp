#include "app/window/config_dialog.h"

#include "app/panel/core_text.h"
#include "controller/controller.h"
#include "exercises/exercise_file.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace tessaro {
namespace {

struct ConversionError : std::runtime_error {
    explicit ConversionError(const QString& value)
        : std::runtime_error("conversion"), text(value) {}
    QString text;
};

// A stored choice: missing or empty gives the default, a decimal number its value,
// anything else is a conversion error.
int storedNumber(Controller& controller, const char* section, const char* key, int missing,
                 std::string_view readDefault = {})
{
    const QString value = fromCore(controller.ReadI(section, key, readDefault)).trimmed();
    if (value.isEmpty())
        return missing;
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok)
        throw ConversionError(value);
    return number;
}

void select(QButtonGroup* group, int index)
{
    // An index outside the two items selects the nearer one.
    group->button(std::clamp(index, 0, 1))->setChecked(true);
}

std::string indexText(const QButtonGroup* group)
{
    return std::to_string(std::max(0, group->checkedId()));
}

// The number changes only with the arrows (buttons or cursor keys): typed characters,
// deletions and pasting are discarded.
class ArrowOnlySpinBox : public QSpinBox {
public:
    explicit ArrowOnlySpinBox(QWidget* parent) : QSpinBox(parent)
    {
        lineEdit()->setReadOnly(true);
        lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool typing = !event->text().isEmpty() && event->key() != Qt::Key_Escape
                            && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab;
        if (typing || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)) {
            event->accept();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
};

} // namespace

TKonfig::TKonfig(Controller& controller, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_controller(controller)
{
    setWindowTitle(QStringLiteral("Konfiguration DSC-Controller und Programm"));
    setObjectName(QStringLiteral("TKonfig"));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);

    auto* layout = new QVBoxLayout(this);
    m_deviceType = addChoice(layout, QStringLiteral(" Gerätetyp "),
                             QStringLiteral("  Controller steuert Funkanlage  ( z.B. 3817 R )"),
                             QStringLiteral("  Controller steuert Funkanlage nicht  ( z.B. 3817 )"),
                             QStringLiteral("deviceType"));
    m_menuStyle = addChoice(layout, QStringLiteral(" Menü Bedienung "), QStringLiteral("  neue Version"),
                            QStringLiteral("  alte Version"), QStringLiteral("menuStyle"));
    m_keyBeep = addChoice(layout, QStringLiteral(" Beep bei Tastendruck "), QStringLiteral(" Ein"),
                          QStringLiteral(" Aus"), QStringLiteral("keyBeep"));
    m_printer = addChoice(layout, QStringLiteral(" Drucker "), QStringLiteral("  druckt bei Test"),
                          QStringLiteral("  druckt nicht bei Test"), QStringLiteral("printer"));
    m_sound = addChoice(layout, QStringLiteral(" Sound "), QStringLiteral(" PC-Lautsprecher"),
                        QStringLiteral(" Soundkarte"), QStringLiteral("sound"));

    auto* countBox = new QGroupBox(QStringLiteral(" Maximale DSC Fragenzahl "), this);
    auto* countLayout = new QHBoxLayout(countBox);
    m_exerciseCount = new ArrowOnlySpinBox(countBox);
    m_exerciseCount->setObjectName(QStringLiteral("exerciseCount"));
    m_exerciseCount->setRange(1, 159);
    countLayout->addWidget(m_exerciseCount);
    countLayout->addStretch();
    layout->addWidget(countBox);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Abbruch"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TKonfig::accept);
    connect(cancel, &QPushButton::clicked, this, &TKonfig::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    load();
    // The series limit cannot exceed the exercises there are.
    const ExerciseFile exercises = readExerciseFile(exerciseFile());
    if (exercises.exists)
        m_exerciseCount->setMaximum(std::max(1, exercises.count));
    m_exerciseCount->setFocus();
}

QButtonGroup* TKonfig::addChoice(QVBoxLayout* layout, const QString& caption, const QString& item0,
                                 const QString& item1, const QString& name)
{
    auto* box = new QGroupBox(caption, this);
    auto* boxLayout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    group->setObjectName(name);
    int id = 0;
    for (const QString& text : {item0, item1}) {
        auto* button = new QRadioButton(text, box);
        boxLayout->addWidget(button);
        group->addButton(button, id++);
    }
    layout->addWidget(box);
    return group;
}

std::filesystem::path TKonfig::exerciseFile() const
{
    return m_controller.programFolder() / "aufgabe.gms";
}

void TKonfig::load()
{
    // Initial selections, kept for every choice after a value that cannot be read.
    select(m_deviceType, 1);
    select(m_menuStyle, 0);
    select(m_keyBeep, 1);
    select(m_printer, 1);
    select(m_sound, 1);
    m_exerciseCount->setValue(1);
    try {
        select(m_deviceType, storedNumber(m_controller, "Konfig", "TYP", 1));
        select(m_keyBeep, storedNumber(m_controller, "Konfig", "TBeep", 0));
        select(m_menuStyle, storedNumber(m_controller, "Konfig", "B", 0));
        select(m_sound, storedNumber(m_controller, "Konfig", "SD", 1));
        m_exerciseCount->setValue(storedNumber(m_controller, "MaxFrage", "F", 0));
        select(m_printer, storedNumber(m_controller, "PrinterV", "DO", 0, "1"));
    } catch (const ConversionError& error) {
        m_loadError = QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(error.text);
    }
}

void TKonfig::accept()
{
    Controller& c = m_controller;
    SettingsEvent event(c.settings);  // the six choices reach cdu.ini together
    c.WriteI("Konfig", "TYP", indexText(m_deviceType));
    c.WriteI("Konfig", "B", indexText(m_menuStyle));
    c.WriteI("Konfig", "TBeep", indexText(m_keyBeep));
    c.WriteI("Konfig", "SD", indexText(m_sound));
    c.WriteI("MaxFrage", "F", std::to_string(m_exerciseCount->value()));
    writeSeriesLimit(exerciseFile(), std::to_string(m_exerciseCount->value()));
    c.WriteI("PrinterV", "DO", indexText(m_printer));
    // Device type (and its label), menu style, key beep and sound output take effect at once.
    c.readConfiguration();
    c.state.MaxExercises = m_exerciseCount->value();
    QDialog::accept();
}

} // namespace tessaro
