// What the program has while its dialogs run: an application object whose
// main window owns every dialog and message box. The main window here is a
// plain top-level widget.
#pragma once

#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <QRect>
#include <QWidget>

class StandInMainWindow {
public:
    // The offscreen screen is 800 x 600. The default place is away from its
    // centre and large enough that a dialog centred on it stays on it.
    explicit StandInMainWindow(const QRect& geometry = {120, 200, 660, 380})
    {
        m_frame.Show(geometry);
        m_app.m_pMainWnd = &m_frame;
    }

    ~StandInMainWindow() { m_app.m_pMainWnd = nullptr; }

    StandInMainWindow(const StandInMainWindow&) = delete;
    StandInMainWindow& operator=(const StandInMainWindow&) = delete;

    QWidget* Widget() const { return m_frame.GetSafeHwnd(); }

private:
    class Frame : public CWnd {
    public:
        void Show(const QRect& geometry)
        {
            m_hWnd = new QWidget;
            m_hWnd->setGeometry(geometry);
            m_hWnd->show();
        }
    };

    Frame m_frame;
    CWinApp m_app;
};
