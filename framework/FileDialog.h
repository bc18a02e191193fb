// The framework's file dialog for Open and Save As: Qt's own dialog (never
// the desktop's), so it looks and behaves the same everywhere, offscreen
// included.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CWnd;

// A text the framework adds to Qt's file dialog (its titles and the filter
// of every file), in Qt's translation for the user's language: the same
// texts as Qt's own dialog uses, so the whole dialog speaks one language.
QString FileDialogText(const char* text);

// One entry of the dialog's list of file types: the text shown and the
// patterns it lets through. The patterns are read as the resources mean
// them: "*.*" is every file, with or without a dot in its name.
struct FileFilter {
    QString text;
    QStringList patterns;
};

class CFileDialog {
public:
    // An Open dialog (the file must exist) or a Save As dialog (a file that
    // exists is replaced only when the user agrees). `fileName` is
    // proposed; its folder, when it names one, is where the dialog starts,
    // and otherwise the current directory is. `defaultExt` is added to a
    // saved name that has no extension; empty adds nothing.
    CFileDialog(bool openFileDialog, const QString& defaultExt, const QString& fileName,
        std::vector<FileFilter> filters, CWnd* pParentWnd = nullptr);

    void SetTitle(const QString& title) { m_title = title; }

    // IDOK with a file chosen, IDCANCEL otherwise.
    int DoModal();

    // The full path of the file chosen.
    QString GetPathName() const { return m_pathName; }

private:
    bool m_openFileDialog;
    QString m_defaultExt;
    QString m_fileName;
    std::vector<FileFilter> m_filters;
    CWnd* m_pParentWnd;
    QString m_title;
    QString m_pathName;
};
