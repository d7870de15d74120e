#pragma once
#include "app/ports/qt_clock_port.h"
#include "app/ports/qt_message_port.h"
#include "app/ports/qt_print_port.h"
#include "app/ports/qt_sound_port.h"
#include "app/ports/qt_timer_port.h"
#include "app/startup/app_folders.h"
#include "app/window/guide_window.h"
#include "controller/controller.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <cstdint>

class QAction;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace tessaro {

class ControllerPage;
class IntroPage;
class ExamDayWindow;
class PracticalExamWindow;
class RadioTextsWindow;
struct GuideMenuEntry;

/// The main window: intro screen, controller screen with tool bar and exercise bar. It owns
/// the controller and its Qt ports, turns mouse and keyboard input into controller events
/// and draws the controller's model after each of them.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const AppFolders& folders, QWidget* parent = nullptr);
    ~TForm1() override;

    Controller& controller() { return m_controller; }
    const AppFolders& folders() const { return m_folders; }
    IntroPage* introPage() const { return m_intro; }
    /// The open solution guide's window and number (null and 0 when none is open).
    TForm4* guideWindow() const { return m_guide; }
    int openGuide() const { return m_openGuide; }
    QMenu* solutionsMenu() const { return m_solutionsMenu; }
    QMenu* furtherSolutionsMenu() const { return m_furtherMenu; }
    ControllerPage* controllerPage() const { return m_page; }

    /// Shows the controller screen and opens the practical exam drawn with `seed` beside it,
    /// closing an open one. While it is open no solution guide opens and the exercise bar
    /// and the trainer menu are off.
    PracticalExamWindow* openPracticalExam(std::uint32_t seed);

    /// German messages to show once the window is up (e.g. problems with the folders).
    void reportProblems(const QStringList& messages);
    /// Size and place the window for its screen, frame included: at most 1024 x 768, centred
    /// on larger screens. The user may resize it; the controller scales with it.
    void placeWindow();

public Q_SLOTS:
    void bringToFront();
    void showControllerScreen();
    void backToIntro();
    void openConfiguration();
    void openQuestionModule();
    void openVocabularyTrainer();
    void openVoiceTrainer();
    void openRadioMessages();
    void openProgress();
    void openRadioTexts();
    void openHelp();
    void openProgramInformation();
    void openGmdssInformation();
    void openSolutions();
    void showQuestionsMenu();
    /// Opens the practical exam with a random draw.
    void openRandomPracticalExam();
    /// Opens the exam day ("Prüfungstag"), or brings an open one to the front.
    void openExamDay();
    /// Opens solution guide n in the guide window (closing a guide open before).
    void SHAW(int n);
    void closeGuide();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <class Event>
    void feed(Event&& event)
    {
        event();
        afterCoreEvent();
    }
    void afterCoreEvent();
    void syncFromModel();
    void showPendingMessages();
    /// Shows the own-position dialog the controller waits for and passes on the answer.
    void askOwnPosition();
    void buildToolBar();
    void buildSolutionMenus();
    void runGuideEntry(const GuideMenuEntry& entry);
    void endExercises();
    /// Turns off (or back on) what would help the trainee during the exam.
    void setExamRunning(bool running);
    /// Back from the question module or the vocabulary trainer.
    void showWindowAgain();

    AppFolders m_folders;
    QtClockPort m_clock;
    QtTimerPort m_timers;
    QtSoundPort m_sound;
    QtMessagePort m_messages;
    QtPrintPort m_printer;
    Controller m_controller;

    QStackedWidget* m_stack;
    IntroPage* m_intro;
    ControllerPage* m_page;
    QToolBar* m_toolBar = nullptr;
    QToolButton* m_questionsButton = nullptr;
    QMenu* m_questionsMenu = nullptr;
    QAction* m_solutionsAction = nullptr;
    QAction* m_configAction = nullptr;
    QTimer m_animation;
    int m_animationFrame = 0;
    bool m_messagesScheduled = false;
    bool m_choiceScheduled = false;
    bool m_showingMessages = false;
    bool m_exitConfirmed = false;
    QMargins m_placedWithFrame;  // the frame the last placement knew
    QPointer<QWidget> m_helpWindow;
    QPointer<QWidget> m_gmdssWindow;
    QPointer<QWidget> m_messagesWindow;
    QPointer<QWidget> m_progressWindow;
    QPointer<RadioTextsWindow> m_radioTextsWindow;
    QPointer<PracticalExamWindow> m_exam;
    QPointer<ExamDayWindow> m_examDay;
    // Solution guides: the two "&DSC-Lösungen" menus and the guide window.
    QMenu* m_solutionsMenu = nullptr;
    QMenu* m_furtherMenu = nullptr;
    QPointer<TForm4> m_guide;
    int m_openGuide = 0;
    int m_guideRequestsSeen = 0;  // the controller's guide requests already opened
};

} // namespace tessaro
