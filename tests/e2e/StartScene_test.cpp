// The window started with a scene file's values (`tintrax --scene FILE`):
// they are stored as if "Vnos podatkov" had been confirmed with them, and
// the dialog opens with them.
#include "framework/FrameWnd.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/RunningApplication.h"

#include "res/resource.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Every value different, so that a value in the wrong field shows.
constexpr InputRecord kScene{301, 151, 451, 101, 251, 252, 1, 2, 3, 131, 271, 76, 50, 60, 70.5};

// The fifteen fields' texts, in the order of their ids, which is the
// record's order; then the dialog is left with Escape.
ModalDriver::Steps ReadFields(QStringList& texts)
{
    return [&texts](QDialog& dialog) {
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            texts.push_back(edit->text());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
}

QStringList Texts(const InputRecord& r)
{
    QStringList texts;
    for (const double value : {r.x1, r.x2, r.x3, r.y1, r.y2, r.y3, r.z1, r.z2, r.z3, r.lx, r.ly, r.lz, r.red,
             r.green, r.blue})
        texts.push_back(QString::number(value, 'g', 15));
    return texts;
}

class StartSceneTest : public testing::Test {
protected:
    // Starts the application; with a scene when one is given.
    void Start(const std::optional<InputRecord>& scene)
    {
        if (scene.has_value())
            m_app.App().StartWithScene(*scene);
        ASSERT_TRUE(m_app.Start());
        QApplication::processEvents();
    }

    QStringList DialogTexts()
    {
        QStringList texts;
        const ModalDriver user(ReadFields(texts));
        m_app.Frame().OnCommand(ID_VNOS_PODATKOV);
        return texts;
    }

    RunningApplication m_app;
};

TEST_F(StartSceneTest, TheSceneIsStoredAndTheDialogOpensWithItEveryTime)
{
    Start(kScene);
    ASSERT_NE(g_input, nullptr);
    EXPECT_EQ(Texts(*g_input), Texts(kScene));
    EXPECT_EQ(g_vertex[1].x, 301);
    EXPECT_EQ(g_vertex[3].z, 3);
    EXPECT_EQ(g_light.y, 271);

    EXPECT_EQ(DialogTexts(), Texts(kScene));
    // Cancelled, the dialog left the scene in force; it opens with it again.
    EXPECT_EQ(g_vertex[2].y, 251);
    EXPECT_EQ(DialogTexts(), Texts(kScene));
}

// Started for a course, the window names a stage file it could not write
// by its full path, so that the user can find it.
TEST_F(StartSceneTest, AFileNotWrittenIsNamedByItsFullPath)
{
    Start(kScene);
    std::filesystem::create_directory(TestDirectory() / "Tintrax.out");
    const ModalDriver user([](QDialog&) {});
    m_app.Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    ASSERT_EQ(user.Messages().size(), 1u);
    const std::string full = (std::filesystem::canonical(TestDirectory()) / "Tintrax.out").string();
    EXPECT_TRUE(user.Messages()[0].text.startsWith(QString::fromStdString("Could not write \"" + full + "\": ")))
        << user.Messages()[0].text.toStdString();
}

TEST_F(StartSceneTest, WithoutASceneTheDialogOpensWithItsBuiltInTriangle)
{
    Start(std::nullopt);
    EXPECT_EQ(DialogTexts(), Texts(kBuiltInInput));
}

}  // namespace
