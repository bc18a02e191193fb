// The application object: owns the Qt application, runs start-up, the event
// loop and the ending, and is the last stop of command routing.
#pragma once

#include "CmdTarget.h"

#include <QString>

#include <memory>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CWnd;
class QApplication;

class CWinApp : public CCmdTarget {
public:
    // Without a name the application takes it from string
    // AFX_IDS_APP_TITLE. There is one application object at a time.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass runtimeClass;

    // Makes the Qt application; AfxWinMain calls it before InitInstance.
    void CreateQtApplication(int& argc, char** argv);
    void DestroyQtApplication();
    QApplication* GetQtApplication() const { return m_qtApplication.get(); }

    // Start-up: true when the main window is up and the event loop is to
    // run, false when the program is to end at once.
    virtual bool InitInstance();
    // The event loop; returns what ExitInstance returns.
    virtual int Run();
    // The ending; its result is the program's exit status.
    virtual int ExitInstance();

    // Registers a template; the application owns it from then on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const;

    // Fills rCmdInfo from the program's arguments. Without arguments the
    // command is FileNew.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;
    // Carries out the command line's command through the application's
    // routing. False when the program is to end.
    bool ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // File New: a new document in the first template.
    void OnFileNew();

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP messageMap;

    CWnd* m_pMainWnd = nullptr;
    QString m_pszAppName;

private:
    // Before the Qt application: windows and their documents go while Qt
    // is still there.
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<QApplication> m_qtApplication;
};

// The program's entry: makes the Qt application, then InitInstance, Run and
// ExitInstance of the application object. Returns the exit status.
int AfxWinMain(int argc, char** argv);
