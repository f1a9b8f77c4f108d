#include "SettingsFile.h"

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

std::optional<QString> SaveSettingsFile(const QString& path, const ProgramInputs& inputs)
{
    QByteArray existing;
    QFile current(path);
    if (current.exists() && current.open(QIODevice::ReadOnly)) {
        existing = current.readAll();
    }
    const std::string text = WriteSettingsText(std::string_view(existing.constData(), existing.size()), inputs);

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), static_cast<qint64>(text.size())) ==
                                               static_cast<qint64>(text.size()) &&
        file.commit()) {
        return std::nullopt;
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    return QString("Unable to write to %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())) +
           (reason.isEmpty() ? QString() : ": " + reason);
}
