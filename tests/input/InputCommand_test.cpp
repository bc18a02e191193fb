// The "Vnos podatkov" command: the dialog, then the record's vertices and
// light into the scene, whether the user confirmed or cancelled.
#include "input/InputCommand.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/StandInMainWindow.h"
#include "tests/support/UserActions.h"

#include "core/stages/Scene.h"
#include "framework/AppGlobals.h"
#include "res/resource.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

namespace {

using Point = std::array<double, 3>;

Point Coordinates(const Vec3& v)
{
    return {v.x, v.y, v.z};
}

// Something no step of the command writes, to see what it overwrote.
constexpr Vec3 kStale{-1, -2, -3};

class InputCommandTest : public testing::Test {
protected:
    InputCommandTest()
        : m_previousInput(std::exchange(g_input, &m_record))
        , m_previousVertex(std::exchange(g_vertex, {kStale, kStale, kStale, kStale}))
        , m_previousLight(std::exchange(g_light, kStale))
    {
    }

    ~InputCommandTest() override
    {
        g_input = m_previousInput;
        g_vertex = m_previousVertex;
        g_light = m_previousLight;
    }

    // Runs the command with the user playing `steps` in its dialog.
    void RunCommand(std::function<void(QDialog&)> steps)
    {
        m_driver.WhenDialogOpens(std::move(steps));
        RunInputCommand();
    }

    // The record as the view first makes it.
    InputRecord m_record{};
    InputRecord* m_previousInput;
    std::array<Vec3, 4> m_previousVertex;
    Vec3 m_previousLight;
    StandInMainWindow m_mainWindow;
    ModalDriver m_driver;
};

// The command makes its own dialog, so its edits are found in the window:
// they come in template order, which runs from 1001 up to 1015.
void TypeIntoEdit(QDialog& window, unsigned id, const QString& text)
{
    const QList<QLineEdit*> edits = window.findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 15);
    TypeOver(*edits[id - IDC_X1], text);
}

TEST_F(InputCommandTest, CancelOnFirstUseCopiesTheInitialRecord)
{
    RunCommand([](QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    EXPECT_EQ(Coordinates(g_vertex[1]), (Point{0, 0, 0}));
    EXPECT_EQ(Coordinates(g_vertex[2]), (Point{0, 0, 0}));
    EXPECT_EQ(Coordinates(g_vertex[3]), (Point{0, 0, 0}));
    EXPECT_EQ(Coordinates(g_light), (Point{0, 0, 0}));
    EXPECT_EQ(Coordinates(g_vertex[0]), Coordinates(kStale));  // entry 0 is never used
}

TEST_F(InputCommandTest, OkUnchangedGivesTheDefaultScene)
{
    RunCommand([](QDialog& window) { QTest::keyClick(window.focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(Coordinates(g_vertex[1]), (Point{300, 100, 0}));
    EXPECT_EQ(Coordinates(g_vertex[2]), (Point{150, 250, 0}));
    EXPECT_EQ(Coordinates(g_vertex[3]), (Point{450, 250, 0}));
    EXPECT_EQ(Coordinates(g_light), (Point{130, 270, 75}));
    EXPECT_EQ(Coordinates(g_vertex[0]), Coordinates(kStale));
    // The colour stays in the record, where the pen ramp reads it.
    EXPECT_EQ(m_record.red, 100.0);
    EXPECT_EQ(m_record.green, 100.0);
    EXPECT_EQ(m_record.blue, 100.0);
}

TEST_F(InputCommandTest, NewValuesReachTheSceneAndCancelKeepsThemInForce)
{
    RunCommand([](QDialog& window) {
        TypeIntoEdit(window, IDC_Y3, "20");
        TypeIntoEdit(window, IDC_LZ, "-5");
        TypeIntoEdit(window, IDC_BLUE, "25");
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(Coordinates(g_vertex[3]), (Point{450, 20, 0}));
    EXPECT_EQ(Coordinates(g_light), (Point{130, 270, -5}));
    EXPECT_EQ(m_record.blue, 25.0);

    // A cancelled dialog leaves the confirmed values in force, and the
    // command copies them into the scene again.
    g_vertex[3] = kStale;
    g_light = kStale;
    RunCommand([](QDialog& window) {
        TypeIntoEdit(window, IDC_Y3, "777");
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(Coordinates(g_vertex[3]), (Point{450, 20, 0}));
    EXPECT_EQ(Coordinates(g_light), (Point{130, 270, -5}));
}

}  // namespace
