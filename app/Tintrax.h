// The application object and the About box. The application registers the
// single-document template, keeps its settings in ~/.config/tintrax/ (moved
// there once from "Local AppWizard-Generated Applications"), and starts as
// the command line says.
#pragma once

#include "DeclaredClass.h"
#include "Dialog.h"
#include "Scene.h"
#include "WinApp.h"

#include <optional>

class CTintraxApp : public DeclaredClass<CTintraxApp, CWinApp> {
public:
    // Hands the program's resources to the framework. Without a name of
    // its own: the name comes from the string table.
    CTintraxApp();
    ~CTintraxApp() override;

    bool InitInstance() override;

    // The template of the main frame: CTintraxDoc, CMainFrame and
    // CTintraxView on resource 128. The render mode builds the same window
    // through it.
    void RegisterDocTemplate();

    // Starts the window with this scene stored as if "Vnos podatkov" had
    // been confirmed with it; the dialog then opens with it. Called before
    // InitInstance.
    void StartWithScene(const InputRecord& scene) { m_startScene = scene; }

    static const AFX_MSGMAP messageMap;

protected:
    // "About Tintrax...": the About box, whatever it returns.
    void OnAppAbout();

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];

    void StoreStartScene();

    std::optional<InputRecord> m_startScene;
};

// The About box: the icon, the program's name, the course and the author.
// OK, Enter, Escape and the close box end it.
class CAboutDlg : public DeclaredClass<CAboutDlg, CDialog> {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    static const AFX_MSGMAP messageMap;

protected:
    // No control is bound to data.
    void DoDataExchange(CDataExchange* pDX) override;
};
