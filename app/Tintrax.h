// The application object: registers the single-document template and
// starts with a new, empty document.
#pragma once

#include "WinApp.h"

class CTintraxApp : public CWinApp {
public:
    // Without a name of its own: the name comes from the string table.
    CTintraxApp();
    ~CTintraxApp() override;

    bool InitInstance() override;

    // The template of the main frame: CTintraxDoc, CMainFrame and
    // CTintraxView on resource 128. The render mode builds the same window
    // through it.
    void RegisterDocTemplate();

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP messageMap;

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];
};
