#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ui {

// Programs the client starts begin as a new program would: every signal at the system's default
// (the client ignores SIGXFSZ for itself) and none of the client's descriptors but the standard
// three (its database connections and its signal channel among them).

// Starts the program apart from the client (it outlives it, in a session of its own); false when
// it could not be started. `pid`: the program's process.
bool startDetachedProgram(const QString& program, const QStringList& args, qint64* pid = nullptr);
// For a QProcess the client waits for (QProcess::setChildProcessModifier): what the child gets
// before its program starts. Only what may run between fork and exec.
void resetChildProcess();

} // namespace ui
