#include "AtomicSave.h"

#include <QSaveFile>

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile reports a failed write (a full disk)
    // only when its buffer is flushed inside commit(), and commit() then
    // still puts the cut-short file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (file.write(contents) != contents.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return std::nullopt;
}
