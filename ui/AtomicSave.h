#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Replaces the file at `path` with `contents` in one step: the bytes go to a
// temporary file in the same folder, which takes the file's place only when
// every byte was written, so a failure leaves any earlier file whole.
// Returns the system's reason when it fails.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents);
