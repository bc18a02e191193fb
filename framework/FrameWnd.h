// A frame window: a top-level window with the menu of its resource, the
// keys of its accelerator table and one view as its client area. Commands
// from the menu and the keys go to the active view first (and through it to
// the document), then to the frame, then to the application.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/Wnd.h"

#include <QString>

#include <vector>

class CCreateContext;
class CDocument;
class CView;
class QMenu;

// What PreCreateWindow may change before the frame's window exists.
struct CREATESTRUCT {
    int cx = 800;  // the client area's width
    int cy = 600;  // and height
    QString lpszName;  // the window title; the document's title goes before it
};

class CFrameWnd : public DeclaredClass<CFrameWnd, CWnd> {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRuntimeClass runtimeClass;

    // Creates the window with menu, accelerators and title of nIDResource,
    // then the view through OnCreate. On failure the frame destroys itself
    // and returns false.
    bool LoadFrame(unsigned nIDResource, CCreateContext* pContext);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view) { m_pViewActive = view; }
    CDocument* GetActiveDocument() const;

    // Lets the view show the document for the first time (or anew), renews
    // the caption, and shows the frame when makeVisible is set.
    void InitialUpdateFrame(CDocument* document, bool makeVisible);
    // The caption: "<document title> - <window title>".
    virtual void OnUpdateFrameTitle();

    // Puts the popups of menu nIDResource into the menu bar after its first
    // `after` popups, their items routed as the frame's own.
    void InsertMenuPopups(unsigned nIDResource, int after);
    // Adds the keys of accelerator table nIDResource to the frame's.
    void AddAccelerators(unsigned nIDResource) { BuildAccelerators(nIDResource); }

    // Resizes the frame so that its client area is cx by cy pixels.
    void SetClientSize(int cx, int cy);

    // The view, then the frame's own map, then the application.
    bool OnCmdMsg(unsigned nID, CmdMode mode) override;

    static const AFX_MSGMAP messageMap;

    // Enables each item of a menu that is about to show by whether anybody
    // answers its command.
    void OnInitMenuPopup(QMenu* menu);

protected:
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // After the window exists: creates the view. -1 ends the creation.
    virtual int OnCreate(CCreateContext* pContext);

    void PostNcDestroy() override;

private:
    class Window;

    void BuildMenu(unsigned nIDResource);
    void BuildAccelerators(unsigned nIDResource);
    CView* CreateView(CCreateContext* pContext);

    CView* m_pViewActive = nullptr;
    QString m_strTitle;
};
