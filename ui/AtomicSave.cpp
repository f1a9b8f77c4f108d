#include "ui/AtomicSave.h"

#include "text/FileWrite.h"

#include <QFile>

namespace tapergcode {

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents)
{
    // The file name in the form the system takes it, whatever the locale.
    const QByteArray nativePath = QFile::encodeName(path);
    const auto reason =
        WriteFileAtomically(std::filesystem::path(nativePath.toStdString()),
                            std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (!reason) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(*reason);
}

} // namespace tapergcode
