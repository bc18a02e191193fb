// The template of a single-document program: one document, one frame and
// one view, made by the first New and reused by every later New or Open.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/DocTemplate.h"

#include <memory>

class CSingleDocTemplate : public DeclaredClass<CSingleDocTemplate, CDocTemplate> {
public:
    CSingleDocTemplate(unsigned nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
        const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    static const CRuntimeClass runtimeClass;

    CDocument* OpenDocumentFile(const QString& pathName, bool makeVisible = true) override;

    CDocument* GetDocument() const { return m_pOnlyDoc.get(); }

private:
    std::unique_ptr<CDocument> m_pOnlyDoc;
};
