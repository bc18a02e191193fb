// The program's document. It holds no data: the scene lives in the shading
// core's tables and the user's values in the input record, so New only
// renames the document and clears the window.
#pragma once

#include "Document.h"

class CTintraxDoc : public CDocument {
public:
    CTintraxDoc();
    ~CTintraxDoc() override;

    const CRuntimeClass* GetRuntimeClass() const override;
    static const CRuntimeClass runtimeClass;

    bool OnNewDocument() override;

#ifndef NDEBUG
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
#endif

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP messageMap;
};
