// What the command line asks the program to do at start-up.
#pragma once

#include <QString>

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,      // no arguments: a new, empty document
        FileOpen,     // a file name: that file as the document
        FileNothing,  // nothing to open; the program ends at once
    };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
};
