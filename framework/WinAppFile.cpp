// The application's part of the file commands: Open, Print Setup, and the
// file dialogs that Open and Save As share.
#include "framework/WinApp.h"

#include "framework/AppGlobals.h"
#include "framework/DocTemplate.h"
#include "framework/FileDialog.h"
#include "framework/FrameworkTexts.h"
#include "framework/FullPath.h"
#include "framework/PrintDialog.h"

void CWinApp::OnFileOpen()
{
    QString fileName;
    // Without a template the dialog still opens, offering only the all-files filter.
    if (!DoPromptFileName(fileName, FileDialogText(kOpenTitle), true, GetFirstDocTemplate()))
        return;
    OpenDocumentFile(fileName);
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(true);
    dialog.DoModal();
}

// Returns null when there is no document template. Otherwise the first template opens the file
// whatever its extension, and gets the name as a full path.
CDocument* CWinApp::OpenDocumentFile(const QString& fileName, bool makeVisible)
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (docTemplate == nullptr)
        return nullptr;
    return docTemplate->OpenDocumentFile(AfxFullPath(fileName), makeVisible);
}

// fileName goes in as the name the dialog starts from and comes out as the chosen path. On cancel
// it is left as it was and the result is false.
bool CWinApp::DoPromptFileName(QString& fileName, const QString& title, bool openFileDialog, CDocTemplate* pTemplate)
{
    std::vector<FileFilter> filters;
    QString extension;
    if (pTemplate != nullptr) {
        const QString filterName = pTemplate->GetDocString(CDocTemplate::filterName);
        extension = pTemplate->GetDocString(CDocTemplate::filterExt);
        // The template's filter needs both a name and an extension. The extension must bring its
        // own dot, as only a star is put before it: ".txt" becomes "*.txt".
        if (!filterName.isEmpty() && !extension.isEmpty())
            filters.push_back({filterName, {QLatin1Char('*') + extension}});
    }
    filters.push_back({FileDialogText(kAllFilesFilter), {QStringLiteral("*")}});

    // Only a saved name gets the extension added.
    CFileDialog dialog(openFileDialog, openFileDialog ? QString() : extension, fileName, std::move(filters));
    dialog.SetTitle(title);
    if (dialog.DoModal() != IDOK)
        return false;
    fileName = dialog.GetPathName();
    return true;
}
