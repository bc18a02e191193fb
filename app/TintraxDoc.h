// The program's document. It holds no data: the scene lives in the shading
// core's tables and the user's values in the input record, so New only
// renames the document and clears the window, Open reads nothing and Save
// writes an empty file.
#pragma once

#include "framework/DeclaredClass.h"
#include "framework/Document.h"

class CTintraxDoc : public DeclaredClass<CTintraxDoc, CDocument> {
public:
    CTintraxDoc();
    ~CTintraxDoc() override;

    static const CRuntimeClass runtimeClass;

    bool OnNewDocument() override;
    // Reads nothing and writes nothing: a saved file is empty, and any file
    // opens.
    void Serialize(CArchive& ar) override;

    static const AFX_MSGMAP messageMap;
};
