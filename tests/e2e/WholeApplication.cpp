#include "tests/e2e/WholeApplication.h"

#include "res/resource.h"

#include <QApplication>

#include <stdexcept>

WholeApplication::WholeApplication()
{
    if (!Start() || App().m_pMainWnd == nullptr)
        throw std::runtime_error("the application did not start");
    QApplication::processEvents();
}

// The user is gone once the command ends: a later message box is not the
// command's.
InputOutcome WholeApplication::EnterValues(const Entries& entries)
{
    InputOutcome outcome;
    const ModalDriver user(EnterAndConfirm(entries, outcome.confirmed));
    Send(ID_VNOS_PODATKOV);
    outcome.messages = user.Messages();
    return outcome;
}

std::vector<ShownMessage> WholeApplication::SendChoosingFile(unsigned command, const QString& path)
{
    const ModalDriver user(ChooseFile(path));
    Send(command);
    return user.Messages();
}
