#include "WholeApplication.h"

#include "QtTestSupport.h"
#include "SceneReset.h"
#include "resource.h"
#include "Surface.h"

#include <QApplication>

#include <cstdlib>
#include <stdexcept>

namespace {

void KeepSettingsInTheTestDirectory()
{
    const std::string config = (TestDirectory() / ".config").string();
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

}  // namespace

WholeApplication::WholeApplication()
{
    ResetScene();
    KeepSettingsInTheTestDirectory();
    if (!m_app.InitInstance() || m_app.m_pMainWnd == nullptr)
        throw std::runtime_error("the application did not start");
    QApplication::processEvents();
}

WholeApplication::~WholeApplication()
{
    ResetScene();
}

bool WholeApplication::Send(unsigned command)
{
    return Frame().OnCommand(command);
}

// The user is gone once the command ends: a later message box is not the
// command's.
InputOutcome WholeApplication::EnterValues(const Entries& entries)
{
    InputOutcome outcome;
    const ModalUser user(EnterAndConfirm(entries, outcome.confirmed));
    Send(ID_VNOS_PODATKOV);
    outcome.messages = user.Messages();
    return outcome;
}

std::vector<ShownMessage> WholeApplication::SendChoosingFile(unsigned command, const QString& path)
{
    const ModalUser user(ChooseFile(path));
    Send(command);
    return user.Messages();
}

void WholeApplication::Resize(int width, int height)
{
    Frame().SetClientSize(width, height);
    QApplication::processEvents();
}

CFrameWnd& WholeApplication::Frame() const
{
    return *static_cast<CFrameWnd*>(m_app.m_pMainWnd);
}

CTintraxView& WholeApplication::View() const
{
    return *static_cast<CTintraxView*>(Frame().GetActiveView());
}

const QImage& WholeApplication::Picture() const
{
    return View().ClientSurface()->Image();
}

QString WholeApplication::Caption() const
{
    return Frame().GetWindowText();
}
