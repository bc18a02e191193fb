// The application's per-user settings: where they live, reading and
// writing single entries, and the standard ones (the recent-file list and
// the print preview's page count).
#include "framework/WinApp.h"

#include "framework/RecentFileList.h"
#include "framework/SettingsFileMove.h"

#include <QFile>
#include <QSettings>

namespace {

// The sections and entries the framework itself keeps.
constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kRecentFileEntry = "File%1";
constexpr const char* kSettingsSection = "Settings";
constexpr const char* kPreviewPagesEntry = "PreviewPages";

// QSettings treats the slash as its group separator, so a section becomes a group: "Settings" and
// "PreviewPages" give "Settings/PreviewPages". RemoveProfileSection relies on this to drop a
// section with one call.
QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

}  // namespace

void CWinApp::SetRegistryKey(const QString& key)
{
    m_pszRegistryKey = key;
    // A profile name set earlier is replaced, so a program that wants its own must assign
    // m_pszProfileName after this call.
    m_pszProfileName = m_pszAppName;
}

void CWinApp::SetSettingsFolder(const QString& folder)
{
    // The old location has to be asked for before m_settingsFolder changes, because OpenProfile
    // chooses by that member; afterwards both names would be the same.
    const QString before = OpenProfile()->fileName();
    m_settingsFolder = folder;
    MoveSettingsFileOnce(before, OpenProfile()->fileName());
}

// The settings folder wins over the registry key, and the key over the .ini file. Each call makes
// a new QSettings that the caller owns, so a change to these members takes effect at the next read
// or write.
std::unique_ptr<QSettings> CWinApp::OpenProfile() const
{
    if (!m_settingsFolder.isEmpty())
        return std::make_unique<QSettings>(m_settingsFolder, m_settingsFolder);
    if (m_pszRegistryKey.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, m_pszProfileName);
    return std::make_unique<QSettings>(m_pszRegistryKey, m_pszProfileName);
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    bool isNumber = false;
    const int value = OpenProfile()->value(Key(section, entry)).toInt(&isNumber);
    // A missing entry and one that is no integer, such as "12x", both give the default; a stored 0
    // is a number and is returned as 0.
    return isNumber ? value : defaultValue;
}

QString CWinApp::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    // The default stands in only for a missing entry; one stored as an empty string comes back
    // empty.
    return OpenProfile()->value(Key(section, entry), defaultValue).toString();
}

void CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    OpenProfile()->setValue(Key(section, entry), value);
}

void CWinApp::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    OpenProfile()->setValue(Key(section, entry), value);
}

void CWinApp::RemoveProfileSection(const QString& section)
{
    // Removing a group's name removes the keys below it too. The section must not be empty, since
    // Qt takes an empty key to mean every key.
    OpenProfile()->remove(section);
}

void CWinApp::LoadStdProfileSettings(int maxRecentFiles)
{
    // With zero or fewer places no list is made, and AddToRecentFileList and
    // SaveStdProfileSettings then skip it.
    if (maxRecentFiles > 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(
            QString::fromUtf8(kRecentFileSection), QString::fromUtf8(kRecentFileEntry), maxRecentFiles);
        m_pRecentFileList->ReadList(*this);
    }
    m_nNumPreviewPages = GetProfileInt(QString::fromUtf8(kSettingsSection), QString::fromUtf8(kPreviewPagesEntry), 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList(*this);
    // 0 means that no choice was made, so it isn't written, and a count stored earlier stays in
    // the settings.
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(
            QString::fromUtf8(kSettingsSection), QString::fromUtf8(kPreviewPagesEntry), m_nNumPreviewPages);
}

void CWinApp::AddToRecentFileList(const QString& pathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(pathName);
}

bool CWinApp::Unregister()
{
    QString fileName;
    {
        // The inner block ends the life of the QSettings object before its file is deleted.
        const std::unique_ptr<QSettings> profile = OpenProfile();
        profile->clear();
        // Writes the cleared settings out now, so that status() below already reports a failure to
        // do so.
        profile->sync();
        fileName = profile->fileName();
        if (profile->status() != QSettings::NoError)
            return false;
    }
    // A file that does not exist counts as removed.
    return !QFile::exists(fileName) || QFile::remove(fileName);
}
