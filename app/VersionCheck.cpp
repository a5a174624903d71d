/*
 * Compares the running version with the one registered for a module and, when the running one is
 * ahead, writes it to the registration. The short overload supplies the program's own version; the
 * long one reads the row, lets comparar judge it, and returns at once unless the answer is
 * kVersaoRegistrar. Otherwise the row and its history entry are written in one transaction, and a
 * write that finds the row changed sends control back to the read.
 */
#include "app/VersionCheck.h"
#include "common/step/Step.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"

const QString kVersaoAtualizar = QStringLiteral("SIM");
const QString kVersaoRegistrar = QStringLiteral("ATUALIZAR");
const QString kVersaoOk = QStringLiteral("ATUALIZADO-OK");

namespace versao {

Versao emExecucao() { return Versao{TESRON_VERSION_MAJOR, TESRON_VERSION_MINOR, TESRON_VERSION_REVISION}; }

// The first part that differs decides, and later parts are not looked at: running 18.3.0 against
// registered 18.2.9 stops at the minor, 2 < 3, and gives kVersaoRegistrar.
QString comparar(const Versao& r, const Versao& g) {
    if (r.maior != g.maior) return kVersaoAtualizar;
    if (r.menor != g.menor) return g.menor < r.menor ? kVersaoRegistrar : kVersaoAtualizar;
    if (r.rev != g.rev) return g.rev < r.rev ? kVersaoRegistrar : kVersaoAtualizar;
    return kVersaoOk;
}

QString caminhoAtualizador() {
    const QByteArray env = qgetenv("TESRON_ATUALIZADOR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return db::settingsFolder() + QStringLiteral("/Aplicativo/ATVERSAO18");
}

} // namespace versao

namespace {

struct Registro {
    bool existe = false;
    versao::Versao v;
};

// A null registered part counts as 0, like a missing row.
Registro lerRegistro(int cms) {
    db::Recordset rs(QStringLiteral("SELECT MAIOR, MENOR, REV FROM vantoris18_modulo_atversao "
                                    "WHERE SIT_REG = 'E' AND CMS = ? ORDER BY ID_ATVERSAO LIMIT 1"), {cms});
    // With no row, v stays 0.0.0, so a running major other than 0 compares as kVersaoAtualizar and
    // nothing is written.
    Registro r;
    if (!rs.EOF_()) {
        r.existe = true;
        r.v = versao::Versao{int(rs[QStringLiteral("MAIOR")].toLong()), int(rs[QStringLiteral("MENOR")].toLong()),
                             int(rs[QStringLiteral("REV")].toLong())};
    }
    return r;
}

} // namespace

QString VERIFICAR_VERSAO_MODULO(const QString& moduleCode, int cus) {
    return VERIFICAR_VERSAO_MODULO(moduleCode, cus, versao::emExecucao());
}

QString VERIFICAR_VERSAO_MODULO(const QString& moduleCode, int cus, const versao::Versao& rodando) {
    const int cms = moduleCode.trimmed().toInt();
    // Two workstations may register at once: the update carries the version it read,
    // and a registration that changed meanwhile is read and compared again.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        const Registro reg = lerRegistro(cms);
        const QString resultado = versao::comparar(rodando, reg.v);
        if (resultado != kVersaoRegistrar) {
            db::FECHAR_CONEXAO();
            return resultado;
        }
        // Read once, outside the step, so a repeated try stamps the same date and time, and the
        // registration and its history row agree.
        const QDateTime agora = ui::Now();
        const QString hoje = agora.date().toString(QStringLiteral("yyyy-MM-dd"));
        const QString hora = agora.time().toString(QStringLiteral("HH:mm:ss"));
        // The update carries its condition, so a try the server undid is simply run again.
        const bool gravou = step::run([&] {
            step::Transaction tx(QStringLiteral("VANTORIS_DOC"));
            // The COALESCE pairs with lerRegistro, which reads a null part as 0: without it a null
            // REV would never equal the 0 read, and the update would match no row on every try.
            const qint64 n = db::Execute(
                QStringLiteral("UPDATE vantoris18_modulo_atversao SET MAIOR = ?, MENOR = ?, REV = ?, CF_ATUA = ?, "
                               "DT_ATUA = ?, HR_ATUA = ? WHERE SIT_REG = 'E' AND CMS = ? "
                               "AND COALESCE(MAIOR, 0) = ? AND COALESCE(MENOR, 0) = ? AND COALESCE(REV, 0) = ?"),
                {rodando.maior, rodando.menor, rodando.rev, cus, hoje, hora, cms, reg.v.maior, reg.v.menor, reg.v.rev});
            if (n > 0) {
                db::Execute(QStringLiteral("INSERT INTO vantoris18_modulo_atversao_atualizacao "
                                           "(CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, HR_ATUA, SIT_REG) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, 'E')"),
                            {cms, rodando.maior, rodando.menor, rodando.rev, cus, hoje, hora});
                tx.commit();
            }
            // False means the row no longer held the version read: no history row was inserted,
            // nothing was committed, and the next pass reads it afresh.
            return n > 0;
        }).value();
        db::FECHAR_CONEXAO();
        if (gravou) {
            // Here reg.v still holds the version read before the update, which is what the box
            // shows as the previous one.
            ui::MsgBox(QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - VANTORIS18 Versão Anterior >> ") +
                       reg.v.texto() + QStringLiteral(" Nova Versao ") + rodando.texto());
            return resultado;
        }
    }
    // The registration keeps changing under us: leave the registering to the others.
    return kVersaoOk;
}
