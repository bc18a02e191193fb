// The application object: owns the Qt application, runs start-up, the event
// loop and the ending, keeps the per-user settings, the recent-file list
// and the printer, and is the last stop of command routing.
#pragma once

#include "framework/DeclaredClass.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;
class QApplication;
class QPrinter;
class QSettings;
struct ResourceSet;

class CWinApp : public DeclaredClass<CWinApp, CCmdTarget> {
public:
    // Without a name the application takes it from string
    // AFX_IDS_APP_TITLE. There is one application object at a time.
    explicit CWinApp(const char* appName = nullptr);
    // Hands the program's resources to the framework first, so that the
    // name, and everything after, can come from them.
    explicit CWinApp(const ResourceSet& resources, const char* appName = nullptr);
    ~CWinApp() override;

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    static const CRuntimeClass runtimeClass;

    // Makes the Qt application and takes the arguments it leaves as
    // m_arguments; AfxWinMain calls it before InitInstance.
    void CreateQtApplication(int& argc, char** argv);
    void DestroyQtApplication();

    // Start-up: true when the main window is up and the event loop is to
    // run, false when the program is to end at once.
    virtual bool InitInstance();
    // The event loop; returns what ExitInstance returns.
    virtual int Run();
    // The ending: writes the per-user settings. Its result is the program's
    // exit status: 1 when the document named on the command line could not
    // be opened, else 0.
    virtual int ExitInstance();

    // Registers a template; the application owns it from then on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const;

    // Fills rCmdInfo from m_arguments. Without arguments the command is
    // FileNew.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo) const;
    // Carries out the command line's command. False when the program is to
    // end.
    bool ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Opens the file as the document of the first template. A file that is
    // the document already only brings its window forward. Null when the
    // file could not be opened; the user has been told.
    virtual CDocument* OpenDocumentFile(const QString& fileName, bool makeVisible = true);
    // The Open or the Save As dialog, proposing fileName; on OK fileName is
    // the full path chosen. The file types are the template's, then every
    // file. False when the user cancelled.
    bool DoPromptFileName(QString& fileName, const QString& title, bool openFileDialog, CDocTemplate* pTemplate);

    // Per-user settings. With a registry key they are Qt's settings of the
    // organisation m_pszRegistryKey and the application m_pszProfileName
    // (on Linux a file in the user's configuration folder); without one, an
    // .ini file named after the application in that folder.
    void SetRegistryKey(const QString& key);
    // Keeps the settings in `folder` of the user's configuration folder
    // instead (~/.config/folder/folder.conf), where a Linux user looks for
    // a program's settings. A settings file kept under the registry key is
    // moved there, once: only while the folder holds none.
    void SetSettingsFolder(const QString& folder);
    // The recent-file list with this many places, and the print preview's
    // page count, read from the settings.
    void LoadStdProfileSettings(int maxRecentFiles = 4);
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = {}) const;
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    void RemoveProfileSection(const QString& section);

    void AddToRecentFileList(const QString& pathName);
    const CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    // The printer every print job uses and Print Setup changes. Made with
    // Qt's default printer the first time it is asked for.
    QPrinter& GetPrinter();
    // A printer that failed to start a job stays busy in Qt; the next job
    // gets a fresh one with the default settings.
    void ResetPrinter();

    // The standard commands the application answers when its map says so.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    static const AFX_MSGMAP messageMap;

    CWnd* m_pMainWnd = nullptr;
    QString m_pszAppName;
    QString m_pszRegistryKey;
    QString m_pszProfileName;
    QString m_settingsFolder;  // empty: the settings as the key says
    // The program's arguments after its name.
    QStringList m_arguments;
    // Pages side by side in print preview; 0 until the user chooses.
    int m_nNumPreviewPages = 0;

protected:
    void SaveStdProfileSettings();
    // Removes the per-user settings. False when some could not be removed.
    virtual bool Unregister();

private:
    std::unique_ptr<QSettings> OpenProfile() const;
    void PrintFromShell(const CCommandLineInfo& rCmdInfo);
    void UnregisterFromShell(const CCommandLineInfo& rCmdInfo);

    // Before the Qt application: windows and their documents go while Qt
    // is still there.
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    bool m_bSaveProfileAtExit = true;
    int m_nExitCode = 0;
    std::unique_ptr<QApplication> m_qtApplication;
    // Declared after the Qt application, so it goes first.
    std::unique_ptr<QPrinter> m_printer;
};

// The program's entry: makes the Qt application, then InitInstance, Run and
// ExitInstance of the application object. Returns the exit status.
int AfxWinMain(int argc, char** argv);
