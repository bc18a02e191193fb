// Reading and writing a document's file, and the Save commands' choice of
// where to write.
#include "framework/Document.h"

#include "core/text/MessageText.h"
#include "framework/AppGlobals.h"
#include "framework/Archive.h"
#include "framework/DocTemplate.h"
#include "framework/FileDialog.h"
#include "framework/FrameworkTexts.h"
#include "framework/WinApp.h"

#include <QFile>
#include <QFileInfo>

using namespace core;

namespace {

// The system's reason as a sentence of its own: Qt gives some in lower
// case and none with a full stop.
QString AsSentence(QString reason)
{
    if (reason.isEmpty())
        return reason;
    reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return reason;
}

}  // namespace

bool CDocument::OnOpenDocument(const QString& pathName)
{
    QFile file(pathName);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportSaveLoadException(pathName, file, false);
        return false;
    }
    DeleteContents();
    // Half-read data is not the file's: modified until the reading is done.
    SetModifiedFlag();
    CArchive archive(&file, CArchive::load);
    Serialize(archive);
    archive.Close();
    SetModifiedFlag(false);
    m_readFromItsFile = true;
    return true;
}

bool CDocument::OnSaveDocument(const QString& pathName)
{
    QFile file(pathName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ReportSaveLoadException(pathName, file, true);
        return false;
    }
    CArchive archive(&file, CArchive::store);
    Serialize(archive);
    if (!archive.Close()) {
        ReportSaveLoadException(pathName, file, true);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::ReportSaveLoadException(const QString& pathName, const QFileDevice& file, bool saving)
{
    // The path is quoted and escaped as every value in a message is, and
    // shown whole up to the longest path the system opens.
    const QString shownPath = QString::fromStdString(QuotedForMessage(pathName.toStdString(), kShownPathLength));
    const QString what = QString::fromUtf8(saving ? kCannotSaveFile : kCannotOpenFile).arg(shownPath);
    AfxMessageBox(what + QLatin1Char('\n') + AsSentence(file.errorString()), MB_OK | MB_ICONEXCLAMATION);
}

bool CDocument::DoFileSave()
{
    const QFileInfo file(m_strPathName);
    // A file that has gone or become read-only since is not written over:
    // the user is asked for a name, as for a document never saved.
    if (m_strPathName.isEmpty() || !file.exists() || !file.isWritable())
        return DoSave(QString());
    // Writing it again could only lose what the file holds beyond what the
    // document kept of it (this program's documents keep nothing).
    if (m_readFromItsFile && !IsModified())
        return true;
    return DoSave(m_strPathName);
}

bool CDocument::DoSave(const QString& pathName, bool replace)
{
    QString newName = pathName;
    if (newName.isEmpty()) {
        newName = m_strPathName;
        if (replace && newName.isEmpty()) {
            // A document never saved proposes its title, with the
            // template's extension when it has one.
            newName = m_strTitle;
            const QString extension = m_pDocTemplate != nullptr
                ? m_pDocTemplate->GetDocString(CDocTemplate::filterExt)
                : QString();
            if (!extension.isEmpty() && !newName.contains(QLatin1Char('.')))
                newName += extension;
        }
        CWinApp* app = AfxGetApp();
        if (app == nullptr || !app->DoPromptFileName(newName, FileDialogText(kSaveAsTitle), false, m_pDocTemplate))
            return false;
    }
    if (!OnSaveDocument(newName))
        return false;
    if (replace) {
        SetPathName(newName);
        m_readFromItsFile = false;
    }
    return true;
}
