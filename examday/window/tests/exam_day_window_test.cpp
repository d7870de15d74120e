#include "examday/window/exam_day_window.h"

#include "app/tests/modal_watcher.h"

#include "progress/areas.h"
#include "progress/progress_store.h"
#include "radiotexts/window/radio_texts_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaro;
using examday::Part;
using examday::PartState;

namespace {

const QString kText = QStringLiteral("en-08-maschinenausfall.txt");

QString section(const QString& header, const QString& next)
{
    QFile file(QStringLiteral(TESSARO_SHIPPED_RADIOTEXTS "/") + kText);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(file.readAll());
    const auto from = all.indexOf(header + QLatin1Char('\n')) + header.size() + 1;
    return all.mid(from, all.indexOf(QLatin1Char('\n') + next + QLatin1Char('\n')) - from).trimmed();
}

class ExamDayWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("radiotexts")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_SHIPPED_RADIOTEXTS "/") + kText,
                                folder.path() + QStringLiteral("/radiotexts/") + kText));
    }
    QString progressFile() const { return folder.path() + QStringLiteral("/progress.sqlite"); }
    void recordSheet(const char* sheet, bool passed)
    {
        ProgressStore store(progressFile().toStdString());
        ASSERT_TRUE(store.record(area::kQuestions, sheet, passed, passed ? std::vector<std::string>{}
                                                                        : std::vector<std::string>{"7 Fragen falsch"}));
    }
    // The text written down word for word, and its model translation.
    void dictate(RadioTextsWindow* texts)
    {
        child<QPlainTextEdit>(texts, "dictationEdit")->setPlainText(section(QStringLiteral("text:"), QStringLiteral("reference:")));
        QTest::mouseClick(child<QPushButton>(texts, "checkDictationButton"), Qt::LeftButton);
    }
    void translate(RadioTextsWindow* texts)
    {
        child<QTabWidget>(texts, "tabs")->setCurrentIndex(1);
        child<QPlainTextEdit>(texts, "translationEdit")->setPlainText(section(QStringLiteral("reference:"), QStringLiteral("terms:")));
        QTest::mouseClick(child<QPushButton>(texts, "checkTranslationButton"), Qt::LeftButton);
    }
    template <typename T> T* child(QWidget* window, const char* name)
    {
        auto* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTemporaryDir folder;
};

TEST_F(ExamDayWindowTest, ADayRunsThroughEveryPartAndItsProtocolPrintsToPdf)
{
    recordSheet("SRC Fragebogen 3", false);  // an earlier sheet must not count for this day
    ExamDayWindow window(folder.path(), progressFile(), 7);
    QObject::connect(&window, &ExamDayWindow::theoryRequested, [&] { recordSheet("SRC Fragebogen 12", true); });
    QSignalSpy practical(&window, &ExamDayWindow::practicalRequested);
    window.show();

    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    EXPECT_EQ(window.day().result(Part::Theory).state, PartState::Passed);
    EXPECT_EQ(window.day().result(Part::Theory).summary, "Fragebogen SRC Fragebogen 12: bestanden");

    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    RadioTextsWindow* texts = window.radioTextsWindow();
    ASSERT_NE(texts, nullptr);
    EXPECT_TRUE(texts->isExamMode());
    EXPECT_TRUE(child<QLabel>(&window, "clock")->text().startsWith(QStringLiteral("Zeit für das Diktat: noch 15:00")));
    dictate(texts);
    EXPECT_EQ(window.day().result(Part::Dictation).state, PartState::Passed);
    EXPECT_EQ(window.day().result(Part::Translation).state, PartState::Running) << "the translation follows at once";
    translate(texts);
    EXPECT_EQ(window.day().result(Part::Translation).state, PartState::Passed)
        << window.day().result(Part::Translation).summary;

    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    ASSERT_EQ(practical.count(), 1);
    EXPECT_EQ(practical.at(0).at(0).value<std::uint32_t>(), 7u);
    PracticalExam exam;
    exam.tasks = {{"slot1", 'a', 3, std::nullopt, ""}};
    window.practicalFinished(exam, {{"slot1", {false, true}}}, {true, {}});
    EXPECT_TRUE(window.day().isFinished());
    EXPECT_TRUE(window.day().passed());
    EXPECT_FALSE(child<QPushButton>(&window, "start")->isEnabled());

    const QString pdf = folder.path() + QStringLiteral("/protokoll.pdf");
    ASSERT_TRUE(window.saveProtocolPdf(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    // Normalised, as the PDF's fonts set "fl" and "fi" as ligatures.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    for (const QString& expected : {QStringLiteral("Prüfungsprotokoll"), QStringLiteral("Fragebogen SRC Fragebogen 12"),
                                    QStringLiteral("Pflichtaufgabe 1: DSC-Notalarm: bestanden im 2. Versuch"),
                                    QStringLiteral("Gesamtergebnis: bestanden")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();
}

TEST_F(ExamDayWindowTest, ATheoryPartWithoutEvaluatedSheetFailsAndAnUnwritablePdfIsReported)
{
    recordSheet("SRC Fragebogen 3", true);
    ExamDayWindow window(folder.path(), progressFile(), 1);
    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);  // nobody runs the module
    EXPECT_EQ(window.day().result(Part::Theory).state, PartState::Failed);
    EXPECT_EQ(window.day().result(Part::Theory).summary, "kein Fragebogen ausgewertet");

    QString problem;
    EXPECT_FALSE(window.saveProtocolPdf(folder.path() + QStringLiteral("/fehlt/protokoll.pdf"), &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("konnte nicht"))) << problem.toStdString();
}

TEST_F(ExamDayWindowTest, ADictationLeftOutBeforeItBeganLeavesTheTranslationToBeStarted)
{
    ExamDayWindow window(folder.path(), progressFile(), 2);
    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);  // theory: no sheet
    {
        ModalWatcher watcher(QStringLiteral("&Yes"));
        QTest::mouseClick(child<QPushButton>(&window, "skip"), Qt::LeftButton);
        ASSERT_EQ(watcher.texts.size(), 1);
    }
    EXPECT_EQ(window.day().result(Part::Dictation).state, PartState::Skipped);
    EXPECT_EQ(window.day().result(Part::Translation).state, PartState::Waiting) << "no window shows the text yet";

    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    RadioTextsWindow* texts = window.radioTextsWindow();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(window.day().result(Part::Translation).state, PartState::Running);
    EXPECT_FALSE(child<QTabWidget>(texts, "tabs")->isTabEnabled(0)) << "no dictation any more";
    translate(texts);
    EXPECT_EQ(window.day().result(Part::Translation).state, PartState::Passed);
}

TEST_F(ExamDayWindowTest, WithoutEnglishTextTheRadioTextPartsCannotStart)
{
    ExamDayWindow window(QDir::tempPath() + QStringLiteral("/tessaro-kein-ordner"), progressFile(), 1);
    EXPECT_TRUE(window.textFile().isEmpty());
    EXPECT_EQ(window.day().textTitle(), "");
}

// With TESSARO_EXAMDAY_SHOT set, saves the window at the end of a day to that file (run under
// Xvfb on the xcb platform, see CMakeLists.txt).
TEST_F(ExamDayWindowTest, Screenshot)
{
    const QByteArray shot = qgetenv("TESSARO_EXAMDAY_SHOT");
    if (shot.isEmpty())
        GTEST_SKIP() << "TESSARO_EXAMDAY_SHOT not set";
    ExamDayWindow window(folder.path(), progressFile(), 3);
    QObject::connect(&window, &ExamDayWindow::theoryRequested, [&] { recordSheet("SRC Fragebogen 5", true); });
    window.resize(1024, 600);
    window.show();
    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    dictate(window.radioTextsWindow());
    translate(window.radioTextsWindow());
    window.radioTextsWindow()->hide();
    QTest::mouseClick(child<QPushButton>(&window, "start"), Qt::LeftButton);
    PracticalExam exam;
    exam.tasks = {{"slot1", 'b', std::nullopt, "received-mayday-01", ""}, {"slot2", 'a', std::nullopt, "mayday-01", ""},
                  {"slot3", 'a', std::nullopt, "seelonce-feenee-01", ""}, {"slot4", 'a', 40, "pan-pan-01", ""}};
    exam.skills = {{"silence", 0, std::nullopt, "seelonce-01", ""}, {"position-time", 0, 12, std::nullopt, ""}};
    window.practicalFinished(exam,
                             {{"slot1", {true}}, {"slot2", {false, false}}, {"slot3", {true}}, {"slot4", {true}},
                              {"silence", {true}}, {"position-time", {false, true}}},
                             {false, {"Pflichtaufgabe 2: zweimal nicht bestanden"}});
    ASSERT_TRUE(window.day().isFinished());
    QTest::qWait(200);
    ASSERT_TRUE(window.grab().save(QString::fromLocal8Bit(shot)));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
