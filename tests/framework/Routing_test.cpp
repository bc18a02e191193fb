// Commands go to the view, then the document, then the frame, then the
// application; the first handler found along each object's chain of message
// maps answers. A command nobody answers disables its menu item.
#include "tests/framework/FrameworkFixtures.h"
#include "tests/support/QtTestSupport.h"

#include "res/resource.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

struct RouteCase {
    unsigned command;
    const char* answeredBy;
};

TEST(Routing, FirstAnswererAlongViewDocumentFrameApplication)
{
    const RouteCase cases[] = {
        {kViewCommand, "view"},
        {kViewBaseCommand, "view base"},
        {kDocumentCommand, "document"},
        {kFrameCommand, "frame"},
        {kAppCommand, "application"},
    };
    TestWindow window;
    ASSERT_NE(window.view, nullptr);
    for (const RouteCase& each : cases) {
        // The log of answers is shared by all rounds, so it is emptied before each command.
        // Comparing it with a one-entry list then also shows that no second object along the route
        // handled the same command.
        Answers().clear();
        EXPECT_TRUE(window.frame->OnCommand(each.command)) << each.command;
        EXPECT_EQ(Answers(), std::vector<std::string>{each.answeredBy}) << each.command;
    }
}

TEST(Routing, ProbingFindsHandlersWithoutRunningThem)
{
    TestWindow window;
    // A probe sent to the frame must still find the application's handler, the last stop of the
    // route.
    EXPECT_TRUE(window.frame->OnCmdMsg(kAppCommand, CmdMode::Probe));
    EXPECT_FALSE(window.frame->OnCmdMsg(kUnansweredCommand, CmdMode::Probe));
    EXPECT_FALSE(window.frame->OnCommand(kUnansweredCommand));
    // Still empty after two probes and one unanswered command, so none of the three calls ran a
    // recording handler.
    EXPECT_TRUE(Answers().empty());
}

TEST(Routing, MenuItemsNobodyAnswersAreDisabled)
{
    // Of menu 128 the test view answers only "Sencenje".
    TestWindow window;
    auto* mainWindow = static_cast<QMainWindow*>(window.frame->GetSafeHwnd());
    const QList<QAction*> popups = mainWindow->menuBar()->actions();
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups[0]->text(), "Tintrax");
    EXPECT_EQ(popups[1]->text(), "&Help");

    QStringList enabled;
    QStringList disabled;
    for (QAction* popup : popups) {
        QMenu* menu = popup->menu();
        // Qt emits this signal just before a menu opens. Emitting it by hand brings the items'
        // enabled state up to date without showing the menu.
        emit menu->aboutToShow();
        for (QAction* item : menu->actions())
            (item->isEnabled() ? enabled : disabled).push_back(item->text());
    }
    EXPECT_EQ(enabled, QStringList{"Sencenje"});
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(disabled, (QStringList{"Vnos podatkov", "Prikazi trikotnik", "Izhod", "&About Tintrax..."}));
}

TEST(Routing, ChoosingAMenuItemRunsItsCommand)
{
    TestWindow window;
    auto* mainWindow = static_cast<QMainWindow*>(window.frame->GetSafeHwnd());
    QMenu* programMenu = mainWindow->menuBar()->actions().front()->menu();
    // The item states have to be current before the trigger, because a disabled action ignores
    // trigger().
    emit programMenu->aboutToShow();
    programMenu->actions().at(2)->trigger();  // "Sencenje"
    EXPECT_EQ(Answers(), std::vector<std::string>{"view"});
}

}  // namespace
