/*
 * Keeps a fixed number of places for full paths, newest in front, and carries them between memory
 * and one settings section. Reading and writing build entry names the same way, so a path returns
 * to the place it was saved from.
 */
#include "framework/RecentFileList.h"

#include "framework/FullPath.h"
#include "framework/WinApp.h"

#include <algorithm>

CRecentFileList::CRecentFileList(const QString& section, const QString& entryFormat, int size)
    : m_section(section)
    , m_entryFormat(entryFormat)
    , m_names(static_cast<std::size_t>(std::max(size, 0)))
{
}

void CRecentFileList::Add(const QString& pathName)
{
    // With no places at all, end() - 1 below would be invalid.
    if (m_names.empty())
        return;
    const QString path = AfxFullPath(pathName);
    auto found = std::find(m_names.begin(), m_names.end(), path);
    // Without the path in the list, the last place makes room.
    if (found == m_names.end())
        found = m_names.end() - 1;
    // Adding C to A, B, C gives C, A, B; adding a new D gives D, A, B, as the next line overwrites
    // C.
    std::rotate(m_names.begin(), found, found + 1);
    m_names.front() = path;
}

QString CRecentFileList::EntryName(int index) const
{
    return m_entryFormat.arg(index + 1);
}

void CRecentFileList::ReadList(const CWinApp& app)
{
    for (int i = 0; i < GetSize(); ++i)
        m_names[static_cast<std::size_t>(i)] = app.GetProfileString(m_section, EntryName(i));
}

void CRecentFileList::WriteList(CWinApp& app) const
{
    // Entries of places now free would otherwise survive and be read back.
    app.RemoveProfileSection(m_section);
    for (int i = 0; i < GetSize(); ++i)
        if (const QString& name = (*this)[i]; !name.isEmpty())
            app.WriteProfileString(m_section, EntryName(i), name);
}
