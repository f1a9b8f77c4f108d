#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tapergcode {

// The window's door to WriteFileAtomically (text/FileWrite.h): the same
// replacement in one step, links followed, non-regular files refused, for a
// path and contents in Qt's types. Returns the system's reason when it fails.
[[nodiscard]] std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& contents);

} // namespace tapergcode
