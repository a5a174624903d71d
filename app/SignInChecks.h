#pragma once
#include <QString>

// Who may sign in, on which workstation, with which company settings.
namespace signin {

// The stored sign-in password is a salted slow hash (Argon2id), never the scramble.
QString hashPassword(const QString& password);
bool verifyPassword(const QString& stored, const QString& typed);

extern const QString kConnectionFailed;
extern const QString kAccessDenied;

// Returns the user code, 0 when refused (the message was shown).
int VALIDAR_ACESSO(const QString& login, const QString& password, int moduleCode);
bool VALIDAR_COMPUTADOR(int cus, int cCUVNT, int setor, int doe);
int OBTER_CLIENTE_REGISTRADO(int moduleCode);
QString OBTER_DATA_SENHA(int cus);
int OBTER_SETOR_USUARIO(int cus);
int OBTER_DEPTO_SETOR(int setor);

} // namespace signin
