#pragma once
#include <QString>

// The access log (table VANTORIS_LOG of the access-log database): one open row
// ('E') per use of a module on a workstation, closed ('F') when the use ends.

// Opens a row of type "VANTORIS"; returns its NR_LOG (the key the insert generated). The row
// keeps the hash of a secret this program holds for the session (see closeEndingSession).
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

// A session that ends (Sair, the idle exit, an ending signal, the main window closed otherwise,
// a reported failure) closes the user's "VANTORIS" rows. When the access-log database does not
// answer, its own row (`nrLog`) is kept in the workstation's settings folder and closed, with the
// moment the session ended, once that server answers again: at the next statement it answers
// (in this run or the next), when a session ends, or at the next sign-in on this workstation
// before its lock check. The kept line carries the session's secret, and only a line whose
// secret matches the row's hash, written on this computer, closes it. So the program never locks
// a user out for a session it ended itself, while a row it did not end (a power cut, another
// workstation's, a line someone wrote) is left to the lock. True when the rows were closed now; a
// failure other than the server not answering is thrown after the row was kept.
bool closeEndingSession(qint64 cus, qint64 nrLog, const QString& computer);
// Closes the rows kept so (each only while still open, of its user and this workstation, with
// the secret of its session), every line of this computer in one pass under the file's lock; a
// line the server answered for is dropped, whether it closed its row or nothing, and one it did
// not answer for stays. A line of another computer sharing the settings folder stays as it stands,
// for that computer's next start. True when none of this computer's is left waiting. A server that
// still does not answer is db::NoAnswer.
// The file is the program's own, owner-only: a link or another's file at its place is replaced,
// whatever it points at left whole. It is written again whole (a new file put in its place), so a
// write that fails leaves it as it was; the user is told. What is read of it is bounded, so no file
// keeps the sign-in waiting: what passes the bound is dropped, closing nothing, and the user told.
bool closeLeftSessions();
