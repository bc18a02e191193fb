// What the command line asks the program to do at start-up: the shell
// command, the file it names and the switches that came with it.
#pragma once

#include <QString>
#include <QStringView>

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,        // no file named: a new, empty document
        FileOpen,       // a file named: that file as the document
        FilePrint,      // "p": print the file to the current printer, then end
        FilePrintTo,    // "pt": print the file to the printer named after it, then end
        FileDDE,        // "dde": wait for the desktop's requests without a window
        AppUnregister,  // "Unregister", "Unregserver": remove the settings, then end
        FileNothing,    // nothing to do; the program ends at once
    };

    virtual ~CCommandLineInfo() = default;

    // Takes one argument, in order. `isSwitch` says that it came after "-"
    // or "/" (which the text no longer holds); `isLast` that no argument
    // follows.
    virtual void ParseParam(QStringView param, bool isSwitch, bool isLast);

    // Whether `name` is one of the switches above. A "/" begins a switch
    // only before one of them, since an absolute path also begins with it.
    static bool IsSwitchName(QStringView name);

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    // With "pt": the printer, as given.
    QString m_strPrinterName;
    bool m_bRunEmbedded = false;   // "Embedding"
    bool m_bRunAutomated = false;  // "Automation"

private:
    void ParseSwitch(QStringView name);
    void ParseNotSwitch(QStringView param);
    void ParseLast();
};
