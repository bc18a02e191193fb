/*
 * Each accessor starts from the frame the derived class supplies, so the view, document and
 * picture are those active at the moment of the call.
 */
#include "tests/support/ProgramWindow.h"

#include "framework/Surface.h"

#include <QApplication>

void ProgramWindow::Resize(int width, int height)
{
    Frame().SetClientSize(width, height);
    // Qt delivers the pending resize and paint events here, before a caller reads Picture().
    QApplication::processEvents();
}

CTintraxView& ProgramWindow::View() const
{
    return *static_cast<CTintraxView*>(Frame().GetActiveView());
}

CDocument& ProgramWindow::Document() const
{
    return *Frame().GetActiveDocument();
}

const QImage& ProgramWindow::Picture() const
{
    return View().ClientSurface()->Image();
}

QString ProgramWindow::Caption() const
{
    return Frame().GetWindowText();
}
