// Lookups of the expedition screen and its invoice and billing writers.
#include "rules/expedition/ExpeditionLookups.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"
#include "base/MessageStyles.h"

#include <QHash>
#include <QStringList>

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");

// Opens its own connection scope, so callers need none. A null result becomes 0, which means a
// caller cannot tell a missing value from a stored 0.
qint64 firstNumber(const QString& sql, const db::Params& params) {
    shared::ConnectionScope conn(kMain);
    const QVariant v = db::scalar(sql, params);
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

qint64 OBTER_DIAS_PRAZO(const QString& prazo) {
    return firstNumber(QStringLiteral("SELECT DIAS FROM ztr_prazodias WHERE PRAZO = ? LIMIT 1"), {prazo});
}

// Both parts of the key must match on a row with SIT_REG 'E'; otherwise the answer is 0.
qint64 OBTER_CPART_PARTICIPANTE(int idtrs, qint64 crs) {
    return firstNumber(QStringLiteral("SELECT cPART FROM sis_rs_participante WHERE IDtRS = ? AND CRS = ? AND SIT_REG = 'E' LIMIT 1"), {idtrs, crs});
}

step::Result<int> OBTER_OPERACAO_FISCAL_CONTRATO(const QString& kind, qint64 number) {
    QString sql, text;
    if (kind == QLatin1String("NR_OCC")) {
        // The condition on B.NR_OCC drops contracts without a matching purchase order, so the LEFT
        // JOIN selects here as an inner join would.
        sql = QStringLiteral("SELECT A.IDtOpFiscal FROM adm_contrato A LEFT JOIN FIN_OCC B ON B.NR_CTRATO = A.NR_CTRATO "
                             "WHERE A.SIT_REG = 'E' AND B.NR_OCC = ? LIMIT 1");
        // Ends in a blank because the number searched for is appended to it in the refusal.
        text = QStringLiteral("NÃO FOI LOCALIZADO INFORMAÇÃO SOBRE O CADASTRO IDtOpFiscal NO CADASTRO DE CONTRATO atraves do Numero da Ordem de Compra informada ");
    } else if (kind == QLatin1String("CTRATO")) {
        sql = QStringLiteral("SELECT A.IDtOpFiscal FROM adm_contrato A WHERE A.SIT_REG = 'E' AND A.NR_CTRATO = ? LIMIT 1");
        text = QStringLiteral("NÃO FOI LOCALIZADO INFORMAÇÃO SOBRE O CADASTRO IDtOpFiscal NO CADASTRO DE CONTRATO atraves do Numero de Contrato informado ");
    } else {
        return 0;   // no such kind of key: no contract
    }
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(sql, {number});
    // Only a missing row is refused, and the text names the key that was tried.
    if (rs.EOF_()) return Refusal{text + QString::number(number)};
    return int(rs[QStringLiteral("IDtOpFiscal")].toLong());
}

// Tells two misses apart by box number: 179 when the invoice has no labour row, 180 when the row
// is there but its NR_OP is 0. Any other NR_OP is admitted.
Ruling VERIFICAR_MAO_DE_OBRA(qint64 nrFiscal) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT NR_OP FROM ind_maodeobra WHERE SIT_REG = 'E' AND NR_FISCAL = ? LIMIT 1"), {nrFiscal});
    if (rs.EOF_())
        return Refusal{QStringLiteral("Não Foi Localizado o Arquivo de Mão de Obra,Por Favor Informe ao Supervisor do Sistema "), ui::vbInformation,
                       numbered(179)};
    if (rs[QStringLiteral("NR_OP")].toLong() == 0)
        return Refusal{QStringLiteral("Não Foi Localizado a Ordem de Produção (NR_OP)do Arquivo de Mão de Obra,Por Favor Informe ao Supervisor do Sistema "),
                       ui::vbInformation, numbered(180)};
    return {};
}

// Gives nothing back, so a sale that is absent or not at SIT_REG 'E' passes without a sign.
void ATUALIZAR_STATUS_VENDA(qint64 nVda, int spk) {
    shared::ConnectionScope conn(kMain);
    db::Execute(QStringLiteral("UPDATE VENDA SET SPK = ? WHERE SIT_REG = 'E' AND nVDA = ?"), {spk, nVda});
}

qint64 OBTER_NAEF(int spk) {
    return firstNumber(QStringLiteral("SELECT nAEF FROM fiscal_arqsf_aef WHERE SIT_REG = 'E' AND SPK = ? LIMIT 1"), {spk});
}

// Identifiers cannot be bound as parameters, so they are spliced into the text after the
// known-name lookup, and both columns are looked up under the same table. With "VENDA", "SPK" and
// "nVDA" on the list, key 7 reads SPK from the VENDA row whose nVDA is 7. A null result gives 0.
qint64 OBTER_CAMPO(qint64 key, const QString& table, const QString& column, const QString& keyColumn) {
    const QString t = shared::knownTable(kMain, table);
    const QString c = shared::knownColumn(kMain, table, column), k = shared::knownColumn(kMain, table, keyColumn);
    const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ? LIMIT 1").arg(c, t, k), {key});
    return v.isNull() ? 0 : v.toLongLong();
}

// Like OBTER_CAMPO, opens no connection scope and needs the caller's.
QString REGISTRO_INEXISTENTE(qint64 key, const QString& table, const QString& keyColumn) {
    const QString t = shared::knownTable(kMain, table);
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    // Selects the constant 1 rather than a column, so a row that exists can never look missing
    // because of a null field.
    const QVariant v = db::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE SIT_REG = 'E' AND %2 = ? LIMIT 1").arg(t, k), {key});
    return v.isNull() ? QStringLiteral("SIM") : QStringLiteral("NAO");
}
