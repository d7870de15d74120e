// Question window on a catalogue of 1,000 questions: from creation (unpacking the archive,
// reading the table) to the first sheet shown, and a change of sheet.
#include "questions/archive.h"
#include "questions/catalogue_build.h"
#include "questions/window/question_window.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::string thousandQuestions()
{
    std::string source;
    for (int i = 1; i <= 1000; ++i) {
        source += "FRNR: " + std::to_string(i) + "\nBEREICH: Bereich " + std::to_string(i % 9) +
                  "\nNICHTKURZ: " + (i % 7 == 0 ? "ja" : "nein") + "\nPUNKTE: " + std::to_string(1 + i % 3) +
                  "\nBOGEN: " + std::to_string(1 + i % 12) + " " + std::to_string(1 + (i + 5) % 12) +
                  "\nFRAGE: Welche Aussage über {Variable:Kanal " + std::to_string(i % 88) +
                  "} ist richtig, wenn die Station ein {Überschrift:DSC}-Gerät betreibt?\n"
                  "  [Einfacher Rahmen] Zweiter Absatz mit H{Tiefgestellt:2}O und m{Hochgestellt:2}.\n"
                  "A: Antwort A mit {Variable2:Wert}\nB: Antwort B\nC: [Zentriert] Antwort C\nD: Antwort D\n"
                  "RICHTIG: B\n\n";
    }
    return source;
}

struct Catalogue {
    QTemporaryDir dir;
    Catalogue()
    {
        std::vector<std::string> errors;
        if (!quarnel::buildCatalogue(thousandQuestions(), dir.path().toStdString(), quarnel::archivePassword(), errors))
            std::abort();
    }
};

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

void BM_ShowToFirstSheet(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<quarnel::TfrmSRCFragen>(nullptr, QString(), catalogue().dir.path());
        window->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->Label11->text());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowToFirstSheet)->Unit(benchmark::kMillisecond);

void BM_SheetChange(benchmark::State& state)
{
    quarnel::TfrmSRCFragen window(nullptr, QString(), catalogue().dir.path());
    window.show();
    QCoreApplication::processEvents();
    int sheet = 0;
    for (auto _ : state) {
        sheet = (sheet + 1) % 13;
        window.act([sheet](quarnel::ExamRun& r) { r.chooseSheet(sheet); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SheetChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
