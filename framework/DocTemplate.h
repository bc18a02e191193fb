// A document template binds a document class, a frame class and a view
// class to one resource number (menu, accelerators, document string), and
// creates documents with their frames and views from those classes.
#pragma once

#include "framework/DeclaredClass.h"

#include <QString>

class CDocument;
class CFrameWnd;

class CDocTemplate : public DeclaredClass<CDocTemplate, CCmdTarget> {
public:
    // The fields of the document string, in its order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    CDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
        const CRuntimeClass* pViewClass);

    static const CRuntimeClass runtimeClass;

    // One field of document string nIDResource; empty when it has none.
    QString GetDocString(DocStringIndex index) const;

    // Opens the file as the document, or makes a new document when
    // pathName is empty. Returns the document, or null when that failed.
    virtual CDocument* OpenDocumentFile(const QString& pathName, bool makeVisible = true) = 0;

protected:
    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* document);
    // The title of a document that has not been saved yet.
    void SetDefaultTitle(CDocument* document) const;

    unsigned m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
};
