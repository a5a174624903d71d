#pragma once
#include <QString>

// The module version this workstation runs against the one registered for the module.
namespace versao {

struct Versao {
    int maior = 0, menor = 0, rev = 0;
    QString texto() const { return QStringLiteral("%1.%2.%3").arg(maior).arg(menor).arg(rev); }
};

// The running program's own version (major, minor, revision).
Versao emExecucao();

// "SIM" (update needed), "ATUALIZAR" (the running program is newer) or "ATUALIZADO-OK".
QString comparar(const Versao& rodando, const Versao& registrada);

// The updater program: $TESRON_ATUALIZADOR, else <settings folder>/Aplicativo/ATVERSAO18.
QString caminhoAtualizador();

} // namespace versao

extern const QString kVersaoAtualizar;     // "SIM"
extern const QString kVersaoRegistrar;     // "ATUALIZAR"
extern const QString kVersaoOk;            // "ATUALIZADO-OK"

// Compares with the module's registered version (documentation database); a running
// program newer than the registration registers itself, keeps a history row and says so.
QString VERIFICAR_VERSAO_MODULO(const QString& moduleCode, int cus);
QString VERIFICAR_VERSAO_MODULO(const QString& moduleCode, int cus, const versao::Versao& rodando);
