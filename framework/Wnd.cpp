/*
 * Passes window operations on to the Qt widget in m_hWnd; without a widget they do nothing or
 * return an empty value. Repainting runs from Invalidate through RedrawWindow, which erases first
 * and then paints at once or leaves it to Qt. The widget can go first or the CWnd can, and m_hWnd
 * being null tells OnWidgetDestroyed which of the two is happening.
 */
#include "framework/Wnd.h"

#include "framework/DumpContext.h"

#include <QWidget>

#include <utility>

const CRuntimeClass CWnd::runtimeClass = RuntimeClass("CWnd");

CWnd::~CWnd()
{
    // m_hWnd is null before the delete starts, so OnWidgetDestroyed returns early and
    // PostNcDestroy, where heap windows delete themselves, does not run during destruction.
    delete std::exchange(m_hWnd, nullptr);
}

void CWnd::SetWindowText(const QString& text)
{
    if (m_hWnd != nullptr)
        m_hWnd->setWindowTitle(text);
}

QString CWnd::GetWindowText() const
{
    return m_hWnd != nullptr ? m_hWnd->windowTitle() : QString();
}

void CWnd::ShowWindow(int nCmdShow)
{
    if (m_hWnd != nullptr)
        m_hWnd->setVisible(nCmdShow != SW_HIDE);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd != nullptr && m_hWnd->isVisible())
        m_hWnd->repaint();
}

CRect CWnd::GetClientRect() const
{
    if (m_hWnd == nullptr)
        return {};
    // Right and bottom lie one past the last pixel: a widget of 640 by 480 gives {0, 0, 640, 480}.
    return {0, 0, m_hWnd->width(), m_hWnd->height()};
}

void CWnd::Invalidate(bool erase)
{
    RedrawWindow(erase ? RDW_INVALIDATE | RDW_ERASE : RDW_INVALIDATE);
}

void CWnd::RedrawWindow(unsigned flags)
{
    if (m_hWnd == nullptr)
        return;
    if ((flags & RDW_ERASE) != 0)
        EraseClient();
    // Painting at once takes precedence over RDW_INVALIDATE. With the default flags a hidden
    // window is therefore erased but not repainted, as UpdateWindow skips it.
    if ((flags & RDW_UPDATENOW) != 0)
        UpdateWindow();
    else if ((flags & RDW_INVALIDATE) != 0)
        m_hWnd->update();
}

bool CWnd::OnCommand(unsigned nID)
{
    if (!OnCmdMsg(nID, CmdMode::Probe))
        return false;
    OnCmdMsg(nID, CmdMode::Execute);
    // The trace is buffered; a command's lines are out once it returns.
    AfxDump().Flush();
    return true;
}

Surface* CWnd::ClientSurface()
{
    return nullptr;
}

void CWnd::OnWidgetDestroyed()
{
    // A CWnd that destroys its own widget has let go of it first.
    if (m_hWnd == nullptr)
        return;
    m_hWnd = nullptr;
    // PostNcDestroy may delete this object, so nothing may touch a member after it.
    PostNcDestroy();
}

void CWnd::EraseClient()
{
}

void CWnd::PostNcDestroy()
{
}
