/*
 * Runs the application inside a test through its own entry points, InitInstance and Run. The
 * constructor redirects the settings before it creates the application, and Start must succeed
 * before the window, document, picture or caption is asked for, since these follow pointers
 * without checking them. What happens inside a blocking event loop is arranged beforehand:
 * CloseAndExit queues the close before Run, and a file dialog's answer is registered before the
 * command that opens the dialog.
 */
#include "ShellFixture.h"

#include "Document.h"
#include "FrameWnd.h"
#include "QtTestSupport.h"
#include "Scene.h"
#include "Surface.h"
#include "View.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

void StoreBuiltInScene()
{
    *g_input = InputRecord{300, 150, 450, 100, 250, 250, 0, 0, 0, 130, 270, 75, 100, 100, 100};
    // Vertices count from 1, and the record lists all x, then all y, then all z: 300, 100 and 0
    // give the first vertex.
    g_vertex[1] = {300, 100, 0};
    g_vertex[2] = {150, 250, 0};
    g_vertex[3] = {450, 250, 0};
    g_light = {130, 270, 75};
}

namespace {

constexpr const char* kOrganisation = "Local AppWizard-Generated Applications";
constexpr const char* kApplication = "Tintrax";

std::filesystem::path ConfigDirectory()
{
    return TestDirectory() / "config";
}

}  // namespace

ShellTest::ShellTest()
{
    const QString config = QString::fromStdString(ConfigDirectory().string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    m_app = std::make_unique<CTintraxApp>();
}

bool ShellTest::Start(const QStringList& arguments)
{
    m_app->m_arguments = arguments;
    return m_app->InitInstance();
}

int ShellTest::CloseAndExit()
{
    // Run blocks, so the close is queued to fire once the event loop turns.
    if (m_app->m_pMainWnd != nullptr)
        QTimer::singleShot(0, m_app->m_pMainWnd->GetSafeHwnd(), &QWidget::close);
    return m_app->Run();
}

CFrameWnd& ShellTest::Frame() const
{
    return *static_cast<CFrameWnd*>(m_app->m_pMainWnd);
}

CDocument& ShellTest::Document() const
{
    return *Frame().GetActiveDocument();
}

const QImage& ShellTest::Picture() const
{
    return Frame().GetActiveView()->ClientSurface()->Image();
}

QString ShellTest::Caption() const
{
    return Frame().GetWindowText();
}

void ShellTest::PressKeys(const QKeySequence& keys)
{
    QWidget* window = Frame().GetSafeHwnd();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "the main window did not become active";
    QTest::keySequence(window, keys);
}

void ShellTest::AnswerNextFileDialog(const QString& path, FileDialogSeen* seen)
{
    // The handler runs after this function has returned, so `seen` must outlive the dialog.
    m_driver.WhenDialogOpens([path, seen](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        auto* name = files != nullptr ? files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (name == nullptr) {
            ADD_FAILURE() << "a dialog other than a file dialog opened: " << dialog.windowTitle().toStdString();
            // Rejecting ends the modal loop, so the test fails rather than hangs.
            dialog.reject();
            return;
        }
        // Read before typing, which replaces the proposed name.
        if (seen != nullptr)
            *seen = {files->windowTitle(), files->nameFilters(), name->text()};
        if (path.isEmpty()) {
            QTest::keyClick(files, Qt::Key_Escape);
            return;
        }
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

std::unique_ptr<QSettings> ShellTest::SavedSettings() const
{
    return std::make_unique<QSettings>(QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
}

std::filesystem::path ShellTest::SettingsFile() const
{
    return ConfigDirectory() / kOrganisation / (std::string(kApplication) + ".conf");
}
