#include "app/window/main_window.h"

#include "app/panel/front_panel.h"
#include "app/panel/power_switch.h"
#include "app/panel/remote_panel.h"
#include "app/panel/transmission_animation.h"
#include "app/window/app_icon.h"
#include "app/window/config_dialog.h"
#include "app/window/controller_page.h"
#include "app/window/exercise_bar.h"
#include "app/window/guide_window.h"
#include "app/window/intro_page.h"
#include "app/window/own_position_dialog.h"
#include "app/window/placement.h"
#include "app/window/question_module.h"
#include "app/window/text_windows.h"
#include "exam/window/practical_window.h"
#include "examday/window/exam_day_window.h"
#include "exercises/guide_menu.h"
#include "progress/progress_record.h"
#include "progress/window/progress_window.h"
#include "radiotexts/window/radio_texts_window.h"
#include "vocabulary/tformabc.h"
#include "voice/window/voice_window.h"
#include "vocabulary/vocabulary_trainer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace tessaro {
namespace {

const QString kCaption = QStringLiteral("  GMDSS - VHF - Controller - Trainer");

std::filesystem::path toPath(const QString& file)
{
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

} // namespace

TForm1::TForm1(const AppFolders& folders, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      m_folders(folders),
      m_controller(toPath(folders.program), toPath(folders.settingsFile),
                   ControllerPorts{m_clock, m_timers, m_sound, m_messages, m_printer}),
      m_stack(new QStackedWidget(this)),
      m_intro(new IntroPage(m_stack)),
      m_page(new ControllerPage(m_controller, m_stack))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(kCaption);
    setWindowIcon(appIcon());
    m_stack->addWidget(m_intro);
    m_stack->addWidget(m_page);
    setCentralWidget(m_stack);
    buildToolBar();

    m_timers.setTickHandler([this](TimerId id) { feed([&] { m_controller.timerTick(id); }); });
    m_animation.setInterval(kAnimationFrameMs);
    connect(&m_animation, &QTimer::timeout, this, [this] {
        m_animationFrame = (m_animationFrame + 1) % kAnimationFrames;
        m_page->frontPanel()->setAnimationFrame(m_animationFrame);
    });

    connect(m_intro->controllerButton(), &QPushButton::clicked, this, &TForm1::showControllerScreen);
    connect(m_intro->gmdssButton(), &QPushButton::clicked, this, &TForm1::openGmdssInformation);
    connect(m_intro->exitButton(), &QPushButton::clicked, this, &TForm1::close);

    FrontPanel* front = m_page->frontPanel();
    connect(front, &FrontPanel::keyPressed, this, [this](Key key) { feed([&] { m_controller.pressKey(key); }); });
    connect(front, &FrontPanel::channelUpClicked, this, [this] { feed([&] { m_controller.channelUp(); }); });
    connect(front, &FrontPanel::channelDownClicked, this, [this] { feed([&] { m_controller.channelDown(); }); });
    connect(front, &FrontPanel::channel16Clicked, this, [this] { feed([&] { m_controller.channel16(); }); });
    connect(front, &FrontPanel::channel70Clicked, this, [this] { feed([&] { m_controller.channel70(); }); });
    connect(m_page->remotePanel(), &RemotePanel::acknowledgeClicked, this,
            [this] { feed([&] { m_controller.acknowledgeRemote(); }); });
    connect(m_page->powerSwitch(), &PowerSwitch::toggleRequested, this,
            [this] { feed([&] { m_controller.setPower(!m_controller.panel.powerOn); }); });

    feed([&] { m_controller.programStart(); });
    placeWindow();
}

TForm1::~TForm1()
{
    // The controller's timers must not fire into a half-destroyed window.
    m_timers.setTickHandler({});
}

void TForm1::buildToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Werkzeuge"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    QAction* back = m_toolBar->addAction(QStringLiteral("&Zurück zum Anfang"), this, &TForm1::backToIntro);
    back->setObjectName(QStringLiteral("backAction"));

    m_questionsMenu = new QMenu(this);
    m_questionsMenu->setObjectName(QStringLiteral("questionsMenu"));
    m_questionsMenu->addAction(QStringLiteral("&Prüfungsfragen"), this, &TForm1::openQuestionModule)
        ->setObjectName(QStringLiteral("examQuestionsAction"));
    m_questionsMenu->addSeparator();
    m_questionsMenu->addAction(QStringLiteral("&Vokabeltrainer"), this, &TForm1::openVocabularyTrainer)
        ->setObjectName(QStringLiteral("vocabularyAction"));
    m_questionsMenu->addAction(QStringLiteral("&Sprechfunk"), this, &TForm1::openVoiceTrainer)
        ->setObjectName(QStringLiteral("voiceTrainerAction"));
    m_questionsMenu->addAction(QStringLiteral("&Funktexte"), this, &TForm1::openRadioTexts)
        ->setObjectName(QStringLiteral("radioTextsAction"));
    m_questionsMenu->addAction(QStringLiteral("P&raktische Prüfung"), this, &TForm1::openRandomPracticalExam)
        ->setObjectName(QStringLiteral("practicalExamAction"));
    m_questionsMenu->addAction(QStringLiteral("Prüfungs&tag"), this, &TForm1::openExamDay)
        ->setObjectName(QStringLiteral("examDayAction"));
    m_questionsMenu->addSeparator();
    m_questionsMenu->addAction(QStringLiteral("Meldungen D<->E (Seefunktexte)"), this, &TForm1::openRadioMessages)
        ->setObjectName(QStringLiteral("radioMessagesAction"));
    m_questionsMenu->addSeparator();
    m_questionsMenu->addAction(QStringLiteral("&Fortschritt"), this, &TForm1::openProgress)
        ->setObjectName(QStringLiteral("progressAction"));
    m_questionsButton = new QToolButton(m_toolBar);
    m_questionsButton->setObjectName(QStringLiteral("questionsButton"));
    m_questionsButton->setText(QStringLiteral("Ihre Fragen ... ?"));
    connect(m_questionsButton, &QToolButton::clicked, this, &TForm1::showQuestionsMenu);
    m_toolBar->addWidget(m_questionsButton);

    m_solutionsAction = m_toolBar->addAction(QStringLiteral("&DSC-Lösungen"), this, &TForm1::openSolutions);
    m_solutionsAction->setObjectName(QStringLiteral("solutionsAction"));
    // The caption's mnemonic, as the other programs of the platform offer it.
    m_solutionsAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    m_solutionsAction->setToolTip(QStringLiteral("Zeigt Ihnen eine\nListe möglicher \nLösungswege an"));
    buildSolutionMenus();
    m_toolBar->addAction(QStringLiteral("&Hilfe"), this, &TForm1::openHelp)->setObjectName(QStringLiteral("helpAction"));
    m_toolBar->addAction(QStringLiteral("&Info"), this, &TForm1::openProgramInformation)
        ->setObjectName(QStringLiteral("infoAction"));
    m_configAction = m_toolBar->addAction(QStringLiteral("&Konfiguration"), this, &TForm1::openConfiguration);
    m_configAction->setObjectName(QStringLiteral("configAction"));
}

void TForm1::buildSolutionMenus()
{
    m_solutionsMenu = new QMenu(this);
    m_solutionsMenu->setObjectName(QStringLiteral("solutionsMenu"));
    m_furtherMenu = new QMenu(this);
    m_furtherMenu->setObjectName(QStringLiteral("furtherSolutionsMenu"));
    m_solutionsMenu->addAction(QStringLiteral("Weitere Lösungen..."), this, [this] {
        const QWidget* button = m_toolBar->widgetForAction(m_solutionsAction);
        m_furtherMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    })->setObjectName(QStringLiteral("furtherSolutionsAction"));

    QHash<QString, QMenu*> submenus;
    for (const GuideMenuEntry& entry : guideMenuEntries()) {
        QMenu* menu = entry.further ? m_furtherMenu : m_solutionsMenu;
        if (entry.separatorBefore)
            menu->addSeparator();
        QString path;
        for (const QString& level : QString::fromUtf8(entry.submenu).split(u'|', Qt::SkipEmptyParts)) {
            path += u'|' + level;
            QMenu*& sub = submenus[path];
            if (!sub)
                sub = menu->addMenu(level);
            menu = sub;
        }
        QAction* action = menu->addAction(QString::fromUtf8(entry.caption), this, [this, &entry] { runGuideEntry(entry); });
        action->setObjectName(QStringLiteral("guide%1").arg(entry.guide));
    }
}

void TForm1::runGuideEntry(const GuideMenuEntry& entry)
{
    // A scenario starter asks for its guide itself; the other entries open theirs here.
    const int requests = m_controller.panel.guideRequests;
    feed([&] { prepareForGuide(m_controller, entry.preparation); });
    if (m_controller.panel.guideRequests == requests)
        SHAW(guideNumber(entry, m_controller.state.OldMenuStyle));
}

void TForm1::SHAW(int n)
{
    closeGuide();
    m_openGuide = n;
    m_guide = new TForm4(this);
    connect(m_guide, &TForm4::closed, this, [this] { m_openGuide = 0; });
    m_guide->LoadFG(toPath(m_folders.program) / "wie.gms", n, height());
    // Beside the display and the keys, so the trainee follows the guide on them.
    m_page->placeBesideController(m_guide);
    m_guide->show();
}

void TForm1::closeGuide()
{
    if (m_guide)
        m_guide->close();
    m_openGuide = 0;
}

void TForm1::endExercises()
{
    m_page->exercises()->EndFrgClick();
}

void TForm1::placeWindow()
{
    // The frame comes on top of the client area.
    const QWindow* handle = windowHandle();
    const QMargins frame = handle && isVisible() ? handle->frameMargins() : assumedFrame();
    const QRect available = screen()->availableGeometry();
    const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
    const QSize size(std::clamp(room.width(), 640, 1024), std::clamp(room.height(), 400, 768));
    setMinimumSize(std::min(640, size.width()), std::min(400, size.height()));
    resize(size);
    QPoint topLeft = available.topLeft();
    if (available.width() > 1024)
        topLeft = available.center() - QPoint((size.width() + frame.left() + frame.right()) / 2,
                                              (size.height() + frame.top() + frame.bottom()) / 2);
    move(topLeft);
    m_placedWithFrame = frame;
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Once shown, the real frame is known: fit the window again if it differs from the guess.
    QMetaObject::invokeMethod(this, [this] {
        if (windowHandle() && windowHandle()->frameMargins() != m_placedWithFrame && !isMaximized())
            placeWindow();
    }, Qt::QueuedConnection);
}

void TForm1::reportProblems(const QStringList& messages)
{
    for (const QString& m : messages)
        m_messages.add(m);
    afterCoreEvent();
}

void TForm1::afterCoreEvent()
{
    if (m_controller.settings.takeSaveFailure())
        m_messages.add(QStringLiteral("Die Einstellungen konnten nicht in „%1“ gespeichert werden.\n"
                                      "Änderungen gelten nur bis zum Programmende.")
                           .arg(QDir::toNativeSeparators(m_folders.settingsFile)));
    syncFromModel();
    // The controller's choice dialog also waits until the event is complete.
    if (m_controller.panel.openChoice == ChoiceDialog::OwnPosition && !m_choiceScheduled) {
        m_choiceScheduled = true;
        QMetaObject::invokeMethod(this, &TForm1::askOwnPosition, Qt::QueuedConnection);
    }
    // Messages wait until the event is complete: a message box runs its own event loop.
    if (!m_messagesScheduled && !m_showingMessages) {
        m_messagesScheduled = true;
        QMetaObject::invokeMethod(this, &TForm1::showPendingMessages, Qt::QueuedConnection);
    }
}

void TForm1::askOwnPosition()
{
    if (m_controller.panel.openChoice != ChoiceDialog::OwnPosition) {
        m_choiceScheduled = false;
        return;
    }
    TForm3 dialog(this);
    dialog.exec();
    m_choiceScheduled = false;
    feed([&] { m_controller.choose(dialog.choice()); });
    m_page->focusController();
}

void TForm1::showPendingMessages()
{
    m_messagesScheduled = false;
    if (m_showingMessages)
        return;
    m_showingMessages = true;
    bool shown = false;
    for (QStringList pending = m_messages.takePending(); !pending.isEmpty(); pending = m_messages.takePending()) {
        for (const QString& text : pending)
            QMessageBox::critical(this, kCaption.trimmed(), text);
        shown = true;
    }
    m_showingMessages = false;
    if (shown)
        m_page->focusController();
}

void TForm1::syncFromModel()
{
    const PanelModel& panel = m_controller.panel;
    const bool controllerShown = panel.controllerScreenShown;
    m_stack->setCurrentWidget(controllerShown ? static_cast<QWidget*>(m_page) : m_intro);
    m_toolBar->setVisible(controllerShown);
    m_solutionsAction->setEnabled(panel.solutionsButtonEnabled && !m_exam);
    m_configAction->setEnabled(panel.configButtonEnabled);
    m_page->sync();
    if (panel.guideRequests != m_guideRequestsSeen) {
        m_guideRequestsSeen = panel.guideRequests;
        if (panel.requestedGuide > 0 && !m_exam)
            SHAW(panel.requestedGuide);
    }
    const bool animate = controllerShown && panel.animationVisible && panel.animationRunning;
    if (animate && !m_animation.isActive())
        m_animation.start();
    else if (!animate)
        m_animation.stop();
}

void TForm1::bringToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TForm1::showControllerScreen()
{
    feed([&] { m_controller.showControllerScreen(); });
    m_page->frontPanel()->setFocus();
}

void TForm1::backToIntro()
{
    closeGuide();
    feed([&] { m_controller.backToIntro(); });
    endExercises();
}

void TForm1::showQuestionsMenu()
{
    closeGuide();
    m_questionsMenu->popup(m_questionsButton->mapToGlobal(QPoint(0, 40)));
}

void TForm1::openConfiguration()
{
    closeGuide();
    endExercises();
    feed([&] { m_controller.reset(); });
    TKonfig dialog(m_controller, this);
    if (!dialog.loadError().isEmpty())
        QMessageBox::critical(this, dialog.windowTitle(), dialog.loadError());
    dialog.exec();
    afterCoreEvent();
    m_page->focusController();
}

void TForm1::openQuestionModule()
{
    feed([&] { m_controller.leaveForOtherWindow(); });
    hide();
    endExercises();

    const QuestionModuleResult result = runQuestionModule(this, m_folders.program, m_folders.sharedData);
    if (result == QuestionModuleResult::NotFound) {
        QMessageBox::critical(this, QStringLiteral("Modulfehler"),
                              QStringLiteral("Das angeforderte Modul konnte nicht gefunden werden."));
        feed([&] { m_controller.backToIntro(); });
        placeWindow();
        bringToFront();
        return;
    }
    if (result == QuestionModuleResult::PathTooLong)
        QMessageBox::critical(this, QStringLiteral("Modulfehler"),
                              QStringLiteral("Der Programm- oder Datenordner hat einen zu langen Pfad "
                                             "(mehr als 255 Zeichen).\nDie Prüfungsfragen können so nicht "
                                             "geöffnet werden."));
    showWindowAgain();
}

void TForm1::showWindowAgain()
{
    show();
    feed([&] { m_controller.returnFromOtherWindow(); });
    bringToFront();
}

void TForm1::openVocabularyTrainer()
{
    feed([&] { m_controller.leaveForOtherWindow(); });
    endExercises();
    TFormABC* trainer = ::openVocabularyTrainer(this, m_folders.program);
    if (!trainer) {
        showWindowAgain();
        return;
    }
    connect(trainer, &TFormABC::closed, this, &TForm1::showWindowAgain);
}

void TForm1::openVoiceTrainer()
{
    feed([&] { m_controller.leaveForOtherWindow(); });
    endExercises();
    VoiceWindow* trainer = ::tessaro::openVoiceTrainer(this, m_folders.program);
    connect(trainer, &VoiceWindow::closed, this, &TForm1::showWindowAgain);
}

void TForm1::openRandomPracticalExam()
{
    openPracticalExam(QRandomGenerator::global()->generate());
}

void TForm1::openExamDay()
{
    if (!m_examDay) {
        m_examDay = new ExamDayWindow(m_folders.program, m_folders.sharedData + QStringLiteral("/progress.sqlite"),
                                      QRandomGenerator::global()->generate(), this);
        m_examDay->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_examDay, &ExamDayWindow::theoryRequested, this, &TForm1::openQuestionModule);
        connect(m_examDay, &ExamDayWindow::practicalRequested, this, [this](std::uint32_t seed) {
            PracticalExamWindow* exam = openPracticalExam(seed);
            connect(exam, &PracticalExamWindow::finished, m_examDay, [day = m_examDay.data(), exam] {
                const PracticalSession& session = exam->session();
                day->practicalFinished(session.exam(), session.attempts(), session.verdict());
            });
        });
    }
    m_examDay->show();
    m_examDay->raise();
    m_examDay->activateWindow();
}

PracticalExamWindow* TForm1::openPracticalExam(std::uint32_t seed)
{
    if (m_exam) {
        // The old window's own close would ask first; replaced, it simply goes.
        disconnect(m_exam, nullptr, this, nullptr);
        m_exam->hide();
        m_exam->deleteLater();
        m_exam = nullptr;
    }
    showControllerScreen();
    closeGuide();
    endExercises();
    auto change = [this](const std::function<void(Controller&)>& f) { feed([&] { f(m_controller); }); };
    m_exam = new PracticalExamWindow(m_controller, change, seed, this);
    setExamRunning(true);
    connect(m_exam, &PracticalExamWindow::closed, this, [this] {
        m_exam = nullptr;
        setExamRunning(false);
    });
    m_page->placeBesideController(m_exam);
    m_exam->show();
    m_exam->raise();
    m_exam->activateWindow();
    return m_exam;
}

void TForm1::setExamRunning(bool running)
{
    m_page->exercises()->setEnabled(!running);
    m_questionsButton->setEnabled(!running);
    afterCoreEvent();
}

void TForm1::openSolutions()
{
    closeGuide();
    const QWidget* button = m_toolBar->widgetForAction(m_solutionsAction);
    m_solutionsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TForm1::openRadioMessages()
{
    if (!m_messagesWindow)
        m_messagesWindow = createRadioMessagesWindow(this);
    m_messagesWindow->show();
    m_messagesWindow->raise();
}

void TForm1::openProgress()
{
    if (!m_progressWindow)
        m_progressWindow = new ProgressWindow(progressRecord(), this);
    m_progressWindow->show();
    m_progressWindow->raise();
}

void TForm1::openRadioTexts()
{
    if (!m_radioTextsWindow) {
        m_radioTextsWindow = new RadioTextsWindow(m_folders.program, this);
        m_radioTextsWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_radioTextsWindow->show();
    m_radioTextsWindow->raise();
    m_radioTextsWindow->activateWindow();
}

void TForm1::openHelp()
{
    if (!m_helpWindow)
        m_helpWindow = createHtmlWindow(this, QStringLiteral("Hilfe"), m_folders.program + QStringLiteral("/hilfe.html"));
    m_helpWindow->show();
    m_helpWindow->raise();
}

void TForm1::openGmdssInformation()
{
    if (!m_gmdssWindow)
        m_gmdssWindow = createHtmlWindow(this, QStringLiteral("Informationen GMDSS"),
                                         m_folders.program + QStringLiteral("/gmdss.html"));
    m_gmdssWindow->show();
    m_gmdssWindow->raise();
}

void TForm1::openProgramInformation()
{
    showProgramInformation(this, m_folders.settingsFile, m_folders.sharedData);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Keys no button or tool takes belong to the controller, wherever the focus is.
    if (m_stack->currentWidget() != m_page || !m_page->frontPanel()->pressComputerKey(*event))
        QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!m_exitConfirmed) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Bestätigung"), QStringLiteral("Programm wirklich verlassen?"),
                        QMessageBox::NoButton, this);
        QPushButton* yes = ask.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        ask.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        ask.exec();
        if (ask.clickedButton() != yes) {
            event->ignore();
            return;
        }
        m_exitConfirmed = true;
        feed([&] {
            ClockOff(m_controller);
            m_controller.WriteI("PosTime", "P", "");
        });
    }
    closeGuide();
    if (m_exam) {
        // The program ends: the exam ends with it, unrecorded.
        disconnect(m_exam, nullptr, this, nullptr);
        delete m_exam;
    }
    for (QWidget* window : {m_helpWindow.data(), m_gmdssWindow.data(), m_messagesWindow.data()}) {
        if (window)
            window->close();
    }
    event->accept();
}

} // namespace tessaro
