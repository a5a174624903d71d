#pragma once
#include <QString>

// The access log (table VANTORIS_LOG of the access-log database): one open row
// ('E') per use of a module on a workstation, closed ('F') when the use ends.

// Opens a row of type "VANTORIS"; returns its NR_LOG (the key the insert generated).
qint64 ABRIR_VANTORIS_LOG(qint64 cus, qint64 cms, const QString& computer);
// Closes the user's open rows of the type, on every workstation and in every module.
void FECHAR_VANTORIS_LOG(const QString& logType, qint64 cus);
// Closes every open row of the user, whatever its type, workstation and module
// (the release step of the lock check, and of the release request).
void LIBERAR_VANTORIS_LOG(qint64 cus);
// The same, inside the transaction open on the purpose's connection, when the access log
// lives on that server for the same user (the usual set-up); false, and nothing done, when
// it does not.
bool LIBERAR_VANTORIS_LOG_JUNTO(const QString& purpose, qint64 cus);
// The lock check: true when no open row of the type blocks the access (the user's
// stale rows are then released); false when one does (the user has been told why).
bool VERIFICAR_VANTORIS_LOG(const QString& logType, qint64 cus, const QString& computer, qint64 cms);
