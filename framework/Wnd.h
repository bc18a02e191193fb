// A window of the framework. Each CWnd is backed by one Qt widget, its
// m_hWnd; the CWnd object owns the framework side, Qt owns the widget tree.
#pragma once

#include "framework/DeclaredClass.h"

#include <QString>

class Surface;
class QWidget;

// Client rectangles, in pixels.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// How ShowWindow shows a window.
enum : int { SW_HIDE = 0, SW_SHOW = 5 };

// What RedrawWindow does.
enum : unsigned {
    RDW_INVALIDATE = 0x0001,
    RDW_ERASE = 0x0004,
    RDW_UPDATENOW = 0x0100,
};

class CWnd : public DeclaredClass<CWnd, CCmdTarget> {
public:
    static const CRuntimeClass runtimeClass;

    // Destroying a CWnd destroys its widget, and with it the child widgets.
    ~CWnd() override;

    QWidget* GetSafeHwnd() const { return m_hWnd; }

    void SetWindowText(const QString& text);
    QString GetWindowText() const;
    void ShowWindow(int nCmdShow);
    void UpdateWindow();  // paints what is pending now
    CRect GetClientRect() const;

    // Marks the whole window for repainting; with `erase` the client area
    // is cleared to the background first.
    void Invalidate(bool erase = true);
    void RedrawWindow(unsigned flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Routes a command as a menu item or an accelerator does: only when a
    // handler exists is it run. Returns whether one ran.
    bool OnCommand(unsigned nID);

    // The image that client drawing contexts paint, or null for a window
    // whose client area is not a drawing surface.
    virtual Surface* ClientSurface();

    // The widget calls this as it is destroyed. When Qt destroyed it (a
    // closed window, a destroyed parent), the CWnd lets go of it and runs
    // PostNcDestroy.
    void OnWidgetDestroyed();

protected:
    // Clears the client area to the background and draws it again; what
    // RDW_ERASE asks for. A plain window has nothing to clear.
    virtual void EraseClient();

    // Called after the widget is gone. Windows that the framework creates
    // on the heap (frames, views) delete themselves here.
    virtual void PostNcDestroy();

    QWidget* m_hWnd = nullptr;
};
