// The application object and the About box. The application registers the
// single-document template, keeps its settings in ~/.config/tintrax/ (moved
// there once from "Local AppWizard-Generated Applications"), and starts as
// the command line says.
#pragma once

#include "core/stages/Scene.h"
#include "framework/DeclaredClass.h"
#include "framework/Dialog.h"
#include "framework/WinApp.h"

#include <optional>
#include <string>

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

    // Started by the desktop (its menu, or a file manager opening a scene
    // file): the stage files go into a folder of their own (see
    // DesktopStageFolder.h) instead of the current directory, the messages
    // name them by their full paths, and the tooltip says where they are.
    // Called before InitInstance.
    void StartFromDesktop() { m_startedFromDesktop = true; }
    bool StartedFromDesktop() const { return m_startedFromDesktop; }

    // Started for the study tools: the menu of stepping through "Sencenje"
    // goes after "Tintrax". Without it the menu is the program's own; the
    // keys work either way. Called before InitInstance.
    void StartWithStudyTools() { m_studyTools = true; }
    // The same with a student's folder open in the view, compared at every
    // "Sencenje". Called before InitInstance.
    void StartWithStudentFolder(std::string folder)
    {
        m_studyTools = true;
        m_studentFolder = std::move(folder);
    }
    bool StartsWithStudyTools() const { return m_studyTools; }
    const std::optional<std::string>& StartingStudentFolder() const { return m_studentFolder; }

    static const AFX_MSGMAP messageMap;

protected:
    // "About Tintrax...": the About box, whatever it returns.
    void OnAppAbout();

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];

    void StoreStartScene();
    // The study tools' menu after "Tintrax", and the student's folder.
    void OpenStudyTools();
    void EnterDesktopStageFolder();

    std::optional<InputRecord> m_startScene;
    bool m_startedFromDesktop = false;
    bool m_studyTools = false;
    std::optional<std::string> m_studentFolder;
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
