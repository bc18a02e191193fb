/*
 * Decides from folder permissions whether another user could get to a file, and copies it to a
 * shared temporary folder when not. The environment function applies this to the suppressions
 * entry of LSAN_OPTIONS and leaves the other entries as they are.
 */
#include "tests/support/ReachableCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Walks from the file's folder upwards and stops at the first one without the execute bit for
// others.
bool OthersMayPassThroughFoldersAbove(const fs::path& file)
{
    for (fs::path above = file.parent_path(); !above.empty(); above = above.parent_path()) {
        std::error_code error;
        if ((fs::status(above, error).permissions() & fs::perms::others_exec) == fs::perms::none)
            return false;
        // The root is its own parent, so without this the loop would never end.
        if (above == above.root_path())
            break;
    }
    return true;
}

// The folder of the copies, 0755, for the whole test process.
const QTemporaryDir* CopyFolder()
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tintrax-reachable-XXXXXX");
        // QTemporaryDir makes its folder for the owner alone; others need read and execute to use
        // the copies.
        if (made->isValid())
            QFile::setPermissions(made->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                    | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return made;
    }();
    return folder->isValid() ? folder.get() : nullptr;
}

constexpr const char* kSuppressionsOption = "suppressions=";

}  // namespace

QString ReachableCopyOf(const QString& file)
{
    if (OthersMayPassThroughFoldersAbove(fs::path(file.toStdString())))
        return file;
    const QTemporaryDir* folder = CopyFolder();
    // The name "x" is only there to be stripped again, so that the check starts at the copy folder
    // itself.
    if (folder == nullptr || !OthersMayPassThroughFoldersAbove(fs::path(folder->filePath("x").toStdString())))
        return {};
    const QString copy = folder->filePath(QFileInfo(file).fileName());
    // QFile::copy does not overwrite, so a copy left by an earlier call is used as it is.
    if (!QFile::exists(copy) && !QFile::copy(file, copy))
        return {};
    // Readable and, for the program, runnable by everyone.
    QFile::setPermissions(copy, QFile::permissions(file) | QFile::ReadOther | QFile::ReadGroup);
    return copy;
}

void MakeSuppressionsReachable(QProcessEnvironment& environment)
{
    // The sanitizers' options are separated by colons.
    QStringList options = environment.value("LSAN_OPTIONS").split(QLatin1Char(':'));
    for (QString& option : options)
        if (option.startsWith(kSuppressionsOption))
            option = kSuppressionsOption + ReachableCopyOf(option.mid(int(qstrlen(kSuppressionsOption))));
    // An unset variable also splits into one empty entry; this keeps it unset.
    if (environment.contains("LSAN_OPTIONS"))
        environment.insert("LSAN_OPTIONS", options.join(QLatin1Char(':')));
}
