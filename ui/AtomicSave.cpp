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
    // A short write records no error: write the rest until the system says
    // why it stops ("No space left on device", "File too large").
    qint64 written = 0;
    while (written < contents.size()) {
        const qint64 count = file.write(contents.constData() + written, contents.size() - written);
        if (count <= 0) {
            break;
        }
        written += count;
    }
    if (written != contents.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return std::nullopt;
}
