#include "ui/SettingsFile.h"

#include "settings/SettingsStore.h"
#include "ui/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace tapergcode {

std::optional<QString> SaveSettingsFile(const QString& path, const std::vector<IniValue>& before,
                                        const std::vector<IniValue>& now)
{
    // The file as it is now: another window may have written it meanwhile.
    QByteArray existing;
    QFile current(path);
    if (current.exists() && current.open(QIODevice::ReadOnly)) {
        existing = current.readAll();
    }
    const std::string text = MergeSettingsText(std::string_view(existing.constData(), existing.size()), before, now);

    // A per-user settings folder is made on the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto reason = SaveWholeFile(path, QByteArray::fromStdString(text));
    if (!reason) {
        return std::nullopt;
    }
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QString("Unable to write to %1").arg(fullPath) + (reason->isEmpty() ? QString() : ": " + *reason);
}

std::optional<QString> SettingsPlaceProblem(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QString shown = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (folder.exists() && !folder.isDir()) {
        return QString("%1 is a file, not a folder").arg(shown);
    }
    if (!folder.exists() && !QDir().mkpath(folder.absoluteFilePath())) {
        return QString("the folder %1 cannot be made").arg(shown);
    }
    if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK | X_OK) != 0) {
        return QString("the folder %1 cannot be written").arg(shown);
    }
    return std::nullopt;
}

} // namespace tapergcode
