/*
 * Takes an open purchase order out of use and logs who did it and why. The conditional update of
 * COMPRA_PCFOR_OCF comes first and acts as the gate: only when it changes a row are the log, the
 * order and its forecast written. All of it shares one transaction, so a refusal part-way leaves
 * no trace.
 */
#include "purchasing/OrderReversal.h"
#include "common/step/ReversalRegister.h"
#include "db/Connection.h"
#include "db/Sql.h"

namespace orderreversal {

namespace {

// An empty text is bound as a typed null, so the column gets NULL and not an empty string.
QVariant orNull(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
QVariant orNull(const std::optional<qint64>& n) { return n ? QVariant(*n) : QVariant(QMetaType(QMetaType::LongLong)); }

} // namespace

step::Result<qint64> estornar(const Reversal& r) {
    auto logged = step::run([&] {
        step::Transaction tx;
        const std::optional<qint64> nr = r.ocf;
        if (!nr || *nr <= 0) step::refuse(QStringLiteral("NENHUMA ORDEM DE COMPRA INFORMADA - NADA FOI GRAVADO"));
        // Reversed once: a second reversal of the same order finds it no longer open.
        if (db::Execute(QStringLiteral("UPDATE COMPRA_PCFOR_OCF SET SPK = ? WHERE NR_OCF = ? AND SPK = ? AND SIT_REG = 'E'"),
                        {kEstornada, *nr, kAberta}) == 0) {
            step::Refusal no{QStringLiteral("ESTA ORDEM DE COMPRA NÃO ESTA MAIS APTA AO ESTORNO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO - NADA FOI GRAVADO"),
                             step::kWarning};
            no.moved = true;
            step::refuse(no);
        }
        // The log comes before the forecast update because that update stores the returned key in
        // NR_REGEST. A user code of 0 is logged as null.
        const qint64 reg = step::registerReversal({orNull(r.pke), QStringLiteral("OCF"), *nr, orNull(r.ces), orNull(r.justificativa),
                                                  r.cus ? QVariant(QString::number(r.cus)) : orNull(QString()), r.date,
                                                  r.time.toString(QStringLiteral("HH:mm:ss"))},
                                                 {{QStringLiteral("FIN_OCF"), QStringLiteral("SPK"), QStringLiteral("ALTERADO STATUS PARA %1").arg(kEstornada)}});
        // The order's own status goes with its link's, as the detail row tells.
        db::Execute(QStringLiteral("UPDATE FIN_OCF SET SPK = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"), {kEstornada, *nr});
        db::Execute(QStringLiteral("UPDATE FIN_OCF_PREVISAO SET NR_REGEST = ?, SPK = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"), {reg, kEstornada, *nr});
        tx.commit();
        return reg;
    });
    // Runs after success and refusal alike, once the transaction inside the step has ended.
    db::FECHAR_CONEXAO();
    return logged;
}

} // namespace orderreversal
