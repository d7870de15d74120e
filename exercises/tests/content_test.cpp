// The shipped exercises and solution guides, proven against the simulator: every guide's
// script shows the display lines the guide quotes, every exercise's solution passes the
// check and its plausible wrong solution fails it.
#include "common/cp1252.h"
#include "common/text.h"
#include "exercises/exercise_check.h"
#include "exercises/exercise_file.h"
#include "exercises/guide_file.h"
#include "exercises/guide_menu.h"
#include "simulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace tessaro {
namespace {

const std::filesystem::path kData = TESSARO_SHIPPED_DATA;

std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

WallTime startTime()
{
    using namespace std::chrono;
    return sys_days(year(2026) / 6 / 15) + hours(10);
}

// The simulator on the shipped screens, exercises and a fresh copy of the shipped settings.
class ShippedSimulator {
public:
    explicit ShippedSimulator(const std::string& name)
        : m_dir(std::filesystem::temp_directory_path() / ("tessaro-content-" + std::to_string(::getpid()) + "-" + name))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        for (const char* f : {"Option1.txt", "cdu.ini", "aufgabe.gms"})
            std::filesystem::copy_file(kData / f, m_dir / f);
        sim = std::make_unique<Simulator>(m_dir, m_dir / "cdu.ini", startTime());
        sim->start();
    }
    ~ShippedSimulator() { std::filesystem::remove_all(m_dir); }

    /// Runs a script; every display line seen after a command is collected (trimmed).
    /// Returns the output of its last "check", empty when it has none.
    std::string run(const std::filesystem::path& script)
    {
        std::istringstream in(readText(script));
        std::string line, output, error, lastCheck;
        for (int number = 1; std::getline(in, line); ++number) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!sim->run(line, output, error)) {
                ADD_FAILURE() << script.filename() << " line " << number << ": " << error;
                return {};
            }
            if (trim(line).starts_with("check"))
                lastCheck = output;
            const auto& c = sim->controller();
            for (int i = 0; i < 2; ++i) {
                seen.insert(trim(c.display.MainDisplay.line(i)));
                seen.insert(trim(c.display.RemoteDisplay.line(i)));
            }
        }
        return lastCheck;
    }

    std::unique_ptr<Simulator> sim;
    std::set<std::string> seen;

private:
    std::filesystem::path m_dir;
};

// Texts the guide quotes as display lines: everything between a pair of double quotes.
std::vector<std::string> quotedLines(const Guide& guide)
{
    std::vector<std::string> out;
    for (const GuideLine& line : guide.lines) {
        std::size_t open = line.text.find('"');
        while (open != std::string::npos) {
            const std::size_t close = line.text.find('"', open + 1);
            if (close == std::string::npos) {
                ADD_FAILURE() << "unbalanced quote in guide line: " << cp1252ToUtf8(line.text);
                break;
            }
            out.push_back(trim(line.text.substr(open + 1, close - open - 1)));
            open = line.text.find('"', close + 1);
        }
    }
    return out;
}

std::set<int> menuGuides()
{
    std::set<int> out;
    for (const GuideMenuEntry& e : guideMenuEntries()) {
        out.insert(e.guide);
        out.insert(e.oldMenuGuide);
    }
    return out;
}

// The first command of a guide's script is what the menu entry does before the guide opens.
std::string preparationScript(GuidePreparation p)
{
    switch (p) {
    case GuidePreparation::Reset: return "press RST";
    case GuidePreparation::ObservedDistressScenario: return "scenario observed-distress";
    case GuidePreparation::TelephoneScenario: return "scenario telephone";
    case GuidePreparation::RelayAllShips: return "scenario relay-all";
    case GuidePreparation::DistressAlertScenario: return "scenario distress-alert";
    case GuidePreparation::RelayScenario: return "scenario relay";
    case GuidePreparation::RefusalScenario: return "scenario refusal";
    case GuidePreparation::AcceptNoChannelScenario: return "scenario accept-no-channel";
    case GuidePreparation::AcceptChannelScenario: return "scenario accept-channel";
    }
    return {};
}

std::filesystem::path guideScript(int n)
{
    return kData / "guides" / ("T" + std::to_string(n) + ".sim");
}

TEST(ShippedGuides, EveryGuideTheMenusNameIsInTheFileAndWhole)
{
    const std::string text = readText(kData / "wie.gms");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "wie.gms has CR LF line ends";
    const auto menus = menuGuides();
    for (int n : menus) {
        const Guide guide = parseGuide(text, n);
        ASSERT_TRUE(guide.found) << "guide " << n << " is missing";
        EXPECT_TRUE(guide.problems.empty()) << "guide " << n << ": " << guide.problems.front();
        EXPECT_GT(guide.width, 0) << "guide " << n;
        EXPECT_GE(guide.lines.size(), 3u) << "guide " << n;
        EXPECT_TRUE(std::filesystem::exists(guideScript(n))) << guideScript(n);
    }
}

TEST(ShippedGuides, EachScriptShowsTheDisplayLinesItsGuideQuotes)
{
    const std::string text = readText(kData / "wie.gms");
    for (const GuideMenuEntry& entry : guideMenuEntries()) {
        for (int n : {entry.guide, entry.oldMenuGuide}) {
            const Guide guide = parseGuide(text, n);
            SCOPED_TRACE("guide " + std::to_string(n));
            const std::string script = readText(guideScript(n));
            std::string body = script;
            while (body.starts_with("#"))
                body = body.substr(body.find('\n') + 1);
            EXPECT_TRUE(body.starts_with(preparationScript(entry.preparation)))
                << "the script starts as its menu entry does: " << preparationScript(entry.preparation);
            ShippedSimulator sim("T" + std::to_string(n));
            if (n == entry.oldMenuGuide && n != entry.guide)
                sim.sim->controller().WriteI("Konfig", "B", "1");
            sim.run(guideScript(n));
            const auto quoted = quotedLines(guide);
            EXPECT_FALSE(quoted.empty()) << "a guide quotes what the display shows";
            for (const std::string& q : quoted)
                EXPECT_TRUE(sim.seen.contains(q)) << "never shown: \"" << cp1252ToUtf8(q) << "\"";
        }
    }
}

std::filesystem::path solution(int n, bool right)
{
    return kData / "exercises" / ("A" + std::to_string(n) + (right ? ".sim" : "-falsch.sim"));
}

TEST(ShippedExercises, FileIsCleanAndEveryExerciseStatesItsResult)
{
    const std::string text = readText(kData / "aufgabe.gms");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "aufgabe.gms has CR LF line ends";
    const ExerciseFile file = readExerciseFile(kData / "aufgabe.gms");
    EXPECT_TRUE(file.problems.empty()) << file.problems.front();
    EXPECT_EQ(file.count, static_cast<int>(file.exercises.size()));
    for (int n = 1; n <= file.count; ++n) {
        ASSERT_TRUE(file.exercises.contains(n)) << "exercises are numbered 1 ... " << file.count;
        const Exercise& e = file.exercises.at(n);
        EXPECT_FALSE(e.expected.empty()) << "exercise " << n;
        for (const std::string& line : e.lines)
            EXPECT_NE(trim(line), "") << "exercise " << n << " has four lines";
    }
}

TEST(ShippedExercises, SolutionPassesWrongSolutionAndUntouchedControllerFail)
{
    const ExerciseFile file = readExerciseFile(kData / "aufgabe.gms");
    for (const auto& [n, exercise] : file.exercises) {
        SCOPED_TRACE("exercise " + std::to_string(n));
        {
            ShippedSimulator untouched("A" + std::to_string(n) + "-0");
            EXPECT_FALSE(checkExercise(exercise, controllerMemory(untouched.sim->controller())).solved)
                << "the untouched controller must not solve it";
        }
        for (bool right : {true, false}) {
            ShippedSimulator sim("A" + std::to_string(n) + (right ? "-r" : "-f"));
            const std::string verdict = sim.run(solution(n, right));
            EXPECT_TRUE(verdict.starts_with(right ? "{\"solved\": true" : "{\"solved\": false"))
                << solution(n, right).filename() << ": " << verdict;
        }
    }
}

TEST(SimulatorExercises, ExerciseAndCheckCommands)
{
    ShippedSimulator sim("commands");
    std::string output, error;
    EXPECT_FALSE(sim.sim->run("check", output, error));
    EXPECT_EQ(error, "check needs an exercise: use 'exercise N' first");
    for (const char* bad : {"exercise 0", "exercise 9999", "exercise x", "exercise -1"}) {
        EXPECT_FALSE(sim.sim->run(bad, output, error)) << bad;
        EXPECT_NE(error.find("aufgabe.gms holds no exercise"), std::string::npos) << bad;
    }
    ASSERT_TRUE(sim.sim->run("exercise 1", output, error)) << error;
    EXPECT_TRUE(output.starts_with("{\"exercise\":1,\"lines\":[\"")) << output;
    ASSERT_TRUE(sim.sim->run("check", output, error)) << error;
    EXPECT_TRUE(output.starts_with("{\"solved\": false, \"items\": [{\"name\": ")) << output;
}

} // namespace
} // namespace tessaro
