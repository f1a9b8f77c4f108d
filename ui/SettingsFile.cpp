#include "ui/SettingsFile.h"

#include "settings/SettingsStore.h"
#include "ui/AtomicSave.h"

#include <QDir>
#include <QFile>

namespace tapergcode {

std::optional<QString> SaveSettingsFile(const QString& path, const ProgramInputs& inputs,
                                        const ToolpathSettings& toolpath,
                                        const std::optional<WindowPlacement>& placement)
{
    // Other sections of the file, and their comments, are kept as they are.
    QByteArray existing;
    QFile current(path);
    if (current.exists() && current.open(QIODevice::ReadOnly)) {
        existing = current.readAll();
    }
    const std::string text =
        WriteSettingsText(std::string_view(existing.constData(), existing.size()), inputs, toolpath, placement);

    // A per-user settings folder is made on the first save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto reason = SaveWholeFile(path, QByteArray::fromStdString(text));
    if (!reason) {
        return std::nullopt;
    }
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QString("Unable to write to %1").arg(fullPath) + (reason->isEmpty() ? QString() : ": " + *reason);
}

} // namespace tapergcode
