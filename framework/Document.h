// A document: the data a frame and its views show, with a title and the
// path of the file it was last read from or written to. The views attach
// themselves; the document never owns them. Its own commands are Close,
// Save and Save As.
#pragma once

#include "framework/DeclaredClass.h"

#include <QString>

#include <vector>

class CArchive;
class CDocTemplate;
class CView;
class QFileDevice;

class CDocument : public DeclaredClass<CDocument, CCmdTarget> {
public:
    static const CRuntimeClass runtimeClass;

    const QString& GetTitle() const { return m_strTitle; }
    // Also renews the caption of every frame that shows the document.
    virtual void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    // Takes the full path of the file and its name as the title; with
    // addToRecentFiles the path goes to the front of the recent-file list.
    virtual void SetPathName(const QString& pathName, bool addToRecentFiles = true);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    void SetDocTemplate(CDocTemplate* docTemplate) { m_pDocTemplate = docTemplate; }

    // The new-document step of File New: empties the document and forgets
    // its path. False when the document cannot be made new.
    virtual bool OnNewDocument();
    // Reads the file into the document through Serialize. False when the
    // file could not be read; the user has been told, and the title and the
    // path are as they were.
    virtual bool OnOpenDocument(const QString& pathName);
    // Writes the document into the file through Serialize, creating or
    // emptying the file first. False when that failed; the user has been
    // told.
    virtual bool OnSaveDocument(const QString& pathName);
    // Closes every frame that shows the document.
    virtual void OnCloseDocument();
    // Throws away the document's data; a document without data has nothing
    // to do.
    virtual void DeleteContents();

    // Saves under pathName, or asks for a name first when pathName is
    // empty. With `replace` the document takes the new name and path.
    // False when the user cancelled or the file could not be written.
    bool DoSave(const QString& pathName, bool replace = true);
    // Saves to the document's own file while it exists and may be written;
    // otherwise asks for a name. A document read from its file and not
    // changed since holds what the file holds, so the file is left as it is.
    bool DoFileSave();

    // Tells the user, in the file-error message box, why the file could not
    // be read or written.
    virtual void ReportSaveLoadException(const QString& pathName, const QFileDevice& file, bool saving);

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }

    static const AFX_MSGMAP messageMap;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

private:
    static const AFX_MSGMAP_ENTRY messageEntries[];

    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    bool m_readFromItsFile = false;  // the document's file was read, not written, by it
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
};
