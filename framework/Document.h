// A document: the data a frame and its views show, with a title and the
// path of the file it was last read from or written to. The views attach
// themselves; the document never owns them.
#pragma once

#include "CmdTarget.h"

#include <QString>

#include <vector>

class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
public:
    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass runtimeClass;

    const QString& GetTitle() const { return m_strTitle; }
    // Also renews the caption of every frame that shows the document.
    virtual void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const QString& pathName);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CDocTemplate* docTemplate) { m_pDocTemplate = docTemplate; }

    // The new-document step of File New: empties the document and forgets
    // its path. False when the document cannot be made new.
    virtual bool OnNewDocument();
    // Throws away the document's data; a document without data has nothing
    // to do.
    virtual void DeleteContents();

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Tells every view but `sender` that the document changed.
    void UpdateAllViews(CView* sender);

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP messageMap;

private:
    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
};
