/*
 * Runs the real application object inside a test: the constructor redirects the settings and makes
 * the object, Start initialises it, and CloseAndExit runs it to its end. Frame and PressKeys need
 * a main window, so they come after a successful Start.
 */
#include "tests/support/RunningApplication.h"

#include "core/stages/SceneReset.h"
#include "tests/support/QtTestSupport.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr const char* kOrganisation = "tintrax";
constexpr const char* kApplication = "tintrax";

std::filesystem::path ConfigDirectory()
{
    return TestDirectory() / "config";
}

}  // namespace

// The settings go into the test's directory before anything reads them.
RunningApplication::RunningApplication()
{
    ResetScene();
    const QString config = QString::fromStdString(ConfigDirectory().string());
    // The path holds for the whole process but only for QSettings objects made later, so it is set
    // before the application exists.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    m_app = std::make_unique<CTintraxApp>();
}

RunningApplication::~RunningApplication()
{
    // The application goes first, so that nothing of it is left using the scene when the tables
    // are cleared.
    m_app.reset();
    ResetScene();
}

bool RunningApplication::Start(const QStringList& arguments)
{
    m_app->m_arguments = arguments;
    return m_app->InitInstance();
}

int RunningApplication::CloseAndExit()
{
    // The close is queued because Run has yet to start the event loop that will deliver it.
    if (m_app->m_pMainWnd != nullptr)
        QTimer::singleShot(0, m_app->m_pMainWnd->GetSafeHwnd(), &QWidget::close);
    return m_app->Run();
}

CFrameWnd& RunningApplication::Frame() const
{
    return *static_cast<CFrameWnd*>(m_app->m_pMainWnd);
}

void RunningApplication::PressKeys(const QKeySequence& keys)
{
    QWidget* window = Frame().GetSafeHwnd();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "the main window did not become active";
    QTest::keySequence(window, keys);
}

std::unique_ptr<QSettings> RunningApplication::SavedSettings() const
{
    return std::make_unique<QSettings>(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
}

std::filesystem::path RunningApplication::SettingsFile() const
{
    // QSettings' own layout on Unix, here config/tintrax/tintrax.conf under the test's directory.
    return ConfigDirectory() / kOrganisation / (std::string(kApplication) + ".conf");
}
