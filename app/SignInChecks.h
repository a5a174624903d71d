#pragma once
#include "db/SqlError.h"
#include <QDateTime>
#include <QString>
#include <optional>

// Who may sign in, on which workstation, with which company settings.
namespace signin {

// The stored sign-in password is a salted slow hash (Argon2id), never the scramble.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& stored, const QString& typed);

extern const QString kConnectionFailed;
extern const QString kAccessDenied;

// What the sign-in tells of a database whose schema is behind the steps this program was
// built with (refused), ahead of them (told, and the sign-in goes on), or that records one of
// them applied from a file other than the program's (refused).
QString schemaBehindMessage(const QString& database, const QString& firstMissing, int missing);
QString schemaAheadMessage(const QString& database, const QString& unknown);
QString schemaAlteredMessage(const QString& database, const QString& step);

// Each database the program uses is at the schema version it was built for: one statement
// per database. A database behind it, or recording a step from another file, is refused with
// its message (false); one ahead of it is told and passes; a connection that does not open is
// left to the step that uses it.
bool VERIFICAR_ESQUEMA();

// The start's connections (the four the set-up writes) open, or the program ends with one box
// naming the connection, its file, its server and why, with what to check.
void VERIFICAR_CONEXOES();
// The start's box when a connection that opened then did not answer a statement: the program ends.
[[noreturn]] void AVISAR_INICIO_SEM_RESPOSTA(const QString& purpose);
// The same for a connection the start lost (killed, its server ended or restarted), or that did
// not answer: the program ends saying which connection, and why in the engine's words.
[[noreturn]] void AVISAR_INICIO_CONEXAO_PERDIDA(const db::ConnectionLost& e);
QString startRefusedMessage(const QString& reason);

// Why VALIDAR_ACESSO said no.
enum class Refusal { None, Credentials, Module, Connection };

// Returns the user code, 0 when refused (the message was shown). The name counts only as
// typed, letter for letter; an unknown name takes as long to refuse as a wrong password.
int VALIDAR_ACESSO(const QString& login, const QString& password, int moduleCode, Refusal* why = nullptr);

// A user name as sign-in matches it: upper case letter by letter, as the dialog turns each
// typed key (no letter becomes two).
QString upperKeys(const QString& s);

// Failed sign-ins of one user name (as sign-in matches it, whatever the case typed) on one
// computer, kept in VANTORIS_LOG_FALHA of the access-log database. From the fifth on, the
// next attempt waits 1, 2, 4 ... at most 30 seconds after the last failure; a successful
// sign-in closes the count.
void recordFailure(const QString& login, const QString& computer, const QDateTime& at);
void clearFailures(const QString& login, const QString& computer);
// The moment from which the name may try again on this computer; nothing when it may now.
std::optional<QDateTime> retryAfter(const QString& login, const QString& computer, const QDateTime& now);
QString waitMessage(const QDateTime& retryAt, const QDateTime& now);
bool VALIDAR_COMPUTADOR(int cus, int cCUVNT, int setor, int doe);
int OBTER_CLIENTE_REGISTRADO(int moduleCode);
QString OBTER_DATA_SENHA(int cus);
int OBTER_SETOR_USUARIO(int cus);
int OBTER_DEPTO_SETOR(int setor);

} // namespace signin
