// A view: the client area of a frame, showing the frame's document. Its
// client area is a drawing surface that only drawing contexts paint; the
// widget shows the surface as it is. Resizing, a new document and a redraw
// with erase clear the surface to the background and call OnDraw.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/Wnd.h"

#include <memory>

class CCreateContext;
class CDC;
struct CPrintInfo;
class QPrinter;
class CDocument;
class CFrameWnd;

class CView : public DeclaredClass<CView, CWnd> {
public:
    CView();
    ~CView() override;

    static const CRuntimeClass runtimeClass;

    // Makes the view's widget the client area of `parent` and attaches the
    // view to the context's document.
    bool Create(CFrameWnd* parent, CCreateContext* pContext);

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pParentFrame; }

    // Draws the document onto the freshly erased client area.
    virtual void OnDraw(CDC* pDC) = 0;
    // The first showing of a document (and each new one): an update.
    virtual void OnInitialUpdate();
    // The document changed: the whole client area is erased and drawn anew.
    virtual void OnUpdate(CView* sender);

    // The view's own map, then the document's.
    bool OnCmdMsg(unsigned nID, CmdMode mode) override;

    Surface* ClientSurface() override;

    // The client area took a new size: a new, erased surface.
    void OnSize(int cx, int cy);

    static const AFX_MSGMAP messageMap;

protected:
    void EraseClient() override;
    void PostNcDestroy() override;

    // Printing. Print (57607) asks with the print dialog first, print
    // direct (57608) prints at once, print preview (57609) shows the pages
    // instead. Each page is drawn by OnDraw on a page of its own.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // Before a job: false ends it. By default the print dialog, unless the
    // job is direct or a preview.
    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    bool DoPreparePrinting(CPrintInfo* pInfo);
    // Around the pages of a job; by default nothing.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // One page: by default what OnDraw draws.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);

private:
    class Window;

    static const AFX_MSGMAP_ENTRY messageEntries[];

    void RunPrintJob(CPrintInfo& info);
    // Prints every page of the job on `printer`; false when the printer
    // would not start.
    bool PrintPages(QPrinter& printer, CPrintInfo& info);

    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pParentFrame = nullptr;
    std::unique_ptr<Surface> m_surface;
};
