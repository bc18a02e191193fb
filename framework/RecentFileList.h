// The list of the documents last opened or saved, most recent first, kept
// in the per-user settings from one run to the next.
#pragma once

#include <QString>

#include <vector>

class CWinApp;

class CRecentFileList {
public:
    // `entryFormat` names the entries, with %1 for the place: "File%1"
    // gives "File1" for the first.
    CRecentFileList(const QString& section, const QString& entryFormat, int size);

    int GetSize() const { return static_cast<int>(m_names.size()); }
    // The full path in a place, 0 for the most recent; empty while the
    // place is free.
    const QString& operator[](int index) const { return m_names[static_cast<std::size_t>(index)]; }

    // Puts the full path of the file first. A path already in the list
    // moves to the front; otherwise the oldest falls out when the list is
    // full.
    void Add(const QString& pathName);

    void ReadList(const CWinApp& app);
    // Rewrites the section whole: free places are left out.
    void WriteList(CWinApp& app) const;

private:
    QString EntryName(int index) const;

    QString m_section;
    QString m_entryFormat;
    std::vector<QString> m_names;
};
