// What a view's printing hooks learn about the print job under way.
#pragma once

class QPrinter;

struct CPrintInfo {
    // The page count a view has not given: the job then ends after its
    // first page.
    static constexpr unsigned kUnknownPageCount = 0xFFFF;

    bool m_bDirect = false;   // printed without the print dialog
    bool m_bPreview = false;  // shown in print preview rather than printed
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = kUnknownPageCount;
    unsigned m_nCurPage = 1;
    QPrinter* m_pPrinter = nullptr;
};
