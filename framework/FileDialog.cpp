/*
 * Runs a modal Qt file dialog for opening or saving and turns the outcome into IDOK or IDCANCEL
 * plus a full path. DoModal builds a fresh dialog on each call from the values given to the
 * constructor and the title, so the title has to be set before it. Filter texts serve as keys: Qt
 * reports the chosen text, and the patterns belonging to it are looked up and put on the dialog's
 * file model.
 */
#include "framework/FileDialog.h"

#include "framework/AppGlobals.h"
#include "framework/FullPath.h"
#include "framework/Wnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPointer>

namespace {

// Qt matches "*.*" only against names with a dot; for the resources it
// means every file.
QStringList QtPatterns(const QStringList& patterns)
{
    QStringList translated;
    for (const QString& pattern : patterns)
        translated.push_back(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    return translated;
}

// The result points into the given vector, and of two filters with the same text the first wins.
const FileFilter* FilterWithText(const std::vector<FileFilter>& filters, const QString& text)
{
    for (const FileFilter& filter : filters)
        if (filter.text == text)
            return &filter;
    return nullptr;
}

// Qt takes a filter's patterns from the parentheses of the text it shows;
// the file list is given the filter's own patterns instead, each time a
// filter is chosen.
void ApplyPatterns(QFileDialog& dialog, const std::vector<FileFilter>& filters, const QString& text)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    const FileFilter* filter = FilterWithText(filters, text);
    if (model != nullptr && filter != nullptr)
        model->setNameFilters(QtPatterns(filter->patterns));
}

QString StartDirectory(const QString& fileName)
{
    const QFileInfo proposed(fileName);
    // "/data/maps/a.txt" starts in "/data/maps", while a bare "a.txt" starts in the current
    // directory.
    if (fileName.contains(QLatin1Char('/')))
        return proposed.absolutePath();
    return QDir::currentPath();
}

}  // namespace

QString FileDialogText(const char* text)
{
    return QCoreApplication::translate("QFileDialog", text);
}

CFileDialog::CFileDialog(bool openFileDialog, const QString& defaultExt, const QString& fileName,
    std::vector<FileFilter> filters, CWnd* pParentWnd)
    : m_openFileDialog(openFileDialog)
    , m_defaultExt(defaultExt)
    , m_fileName(fileName)
    , m_filters(std::move(filters))
    , m_pParentWnd(pParentWnd)
{
}

int CFileDialog::DoModal()
{
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    // Qt deletes the dialog with its owner; the guard notices that.
    const QPointer<QFileDialog> dialog =
        new QFileDialog(owner != nullptr ? owner->GetSafeHwnd() : nullptr, m_title, StartDirectory(m_fileName));
    // Qt's widget dialog holds the QFileSystemModel that ApplyPatterns searches for.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(m_openFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(m_openFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList texts;
    for (const FileFilter& filter : m_filters)
        texts.push_back(filter.text);
    dialog->setNameFilters(texts);
    // The signal connected below reports later choices only, so the first filter's patterns are
    // applied by hand.
    if (!texts.isEmpty())
        ApplyPatterns(*dialog, m_filters, texts.front());
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
        [dialog = dialog.data(), this](const QString& text) { ApplyPatterns(*dialog, m_filters, text); });
    // ".txt" is passed on as "txt".
    if (!m_defaultExt.isEmpty())
        dialog->setDefaultSuffix(m_defaultExt.startsWith(QLatin1Char('.')) ? m_defaultExt.mid(1) : m_defaultExt);
    if (!m_fileName.isEmpty())
        dialog->selectFile(QFileInfo(m_fileName).fileName());

    // The null test must follow exec, whose nested loop may see the owner destroyed and the dialog
    // with it.
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog != nullptr && !dialog->selectedFiles().isEmpty();
    if (chosen)
        m_pathName = AfxFullPath(dialog->selectedFiles().front());
    // Deletes nothing when the owner already took the dialog along.
    delete dialog;
    return chosen ? IDOK : IDCANCEL;
}
