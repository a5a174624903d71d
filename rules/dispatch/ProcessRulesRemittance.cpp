/*
 * Puts service orders, outsourcing controls and dispatches back to an earlier status and deletes
 * the remittance that joined them. A fixed table turns operation and kind into a status, which is
 * written to the order's row in five tables. The full reversal walks the remittance's items and
 * calls the single-order reset from inside its own step, so the inner writes join the outer
 * transaction and a refusal is passed outwards. Both public functions close the connection as they
 * finish, so code that goes on after the inner call has to open it again.
 */
#include "rules/dispatch/ProcessRulesRemittance.h"
#include "common/step/Step.h"
#include "common/step/WorkQueue.h"
#include "db/Connection.h"
#include "db/Sql.h"

#include <optional>
#include <source_location>

namespace {

// New status by operation and outsourcing kind.
struct Reset {
    QString operation;
    // In these three fields an empty optional means the operation sets no status for that group of
    // kinds.
    std::optional<int> terz;    // "GTER", "TERZ"
    std::optional<int> rma;     // "GRMA", "RMA"
    std::optional<int> other;   // any other kind
};

const std::vector<Reset>& resets() {
    static const std::vector<Reset> r = {
        {QStringLiteral("ESTORNAR ENVIO CTRLEPF"), 380, 381, std::nullopt},
        {QStringLiteral("M01-ALTERAR ENVIO"), 380, 381, std::nullopt},
        {QStringLiteral("M02-ALTERAR REMESSA"), 382, 381, std::nullopt},
        {QStringLiteral("ESTORNAR RMT_CTRLEPF"), 382, 382, 382},
    };
    return r;
}

// Matches exact text, case included. "M02-ALTERAR REMESSA" gives 382 for "TERZ", 381 for "RMA" and
// nothing for another kind, while "ESTORNAR RMT_CTRLEPF" gives 382 whatever the kind is.
std::optional<int> newStatus(const QString& operation, const QString& kind) {
    for (const Reset& r : resets()) {
        if (r.operation != operation) continue;
        if (kind == QLatin1String("GTER") || kind == QLatin1String("TERZ")) return r.terz;
        if (kind == QLatin1String("GRMA") || kind == QLatin1String("RMA")) return r.rma;
        return r.other;
    }
    return std::nullopt;
}

// Tables that carry the order's status, in the order they are written.
const QStringList kOrderTables = {QStringLiteral("OS"), QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("OS_ARQUIVO_SERVICO"),
                                  QStringLiteral("OS_ARQUIVO_RESTRICAO"), QStringLiteral("OS_DISPONIVEL")};

// Runs `body` as a step's one transaction: inside a step that is under way it joins that step's
// (the caller's unit runs again whole); alone it is a step of its own.
template <class Fn>
step::Result<> asStep(Fn&& body, std::source_location where = std::source_location::current()) {
    return step::run(
        [&] {
            step::Transaction tx;
            body();
            // Reached only when the body returns normally; an exception out of the body skips the
            // commit.
            tx.commit();
        },
        where);
}

} // namespace

step::Result<int> ESTORNAR_STATUS_OS(const QString& operation, const QString& kind, qint64 nrOs) {
    const std::optional<int> spk = newStatus(operation, kind);
    // Leaves before a step starts, so in this case the connection is not closed either.
    if (!spk) return 0;
    const step::Result<> reset = asStep([&] {
        // LIMIT 1 keeps each update to one row per table, even if a table holds several rows for
        // the order.
        for (const QString& table : kOrderTables)
            db::Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET SPK = ? WHERE NR_OS = ? LIMIT 1"), {*spk, nrOs});
        step::follow(step::Document::Os, nrOs);
    });
    // Runs for a refused reset as well as a good one, so a caller in the middle of its own work
    // must reopen the connection.
    db::FECHAR_CONEXAO();
    if (reset.refused()) return reset.refusedAs<int>();
    return 0;
}

step::Result<> ESTORNAR_RMT_CTRLEPF(qint64 nrRmt, qint64 rme) {
    const step::Result<> reversed = asStep([&] {
        db::Recordset items(QStringLiteral("SELECT CTRLE, NR_CTRLE, CTRLEPF, NR_CTRLEPF, NR_ENVIO FROM OS_CTRLEPF_RMT_PEDIDO_RELDADOS"
                                           " WHERE NR_RMT = ? ORDER BY ID"),
                            {nrRmt});
        for (; !items.EOF_(); items.MoveNext()) {
            // Only items of type OS have a service order to reset. Other items skip this block but
            // still have their control and dispatch detached below.
            if (items["CTRLE"].toString() == QLatin1String("OS")) {
                // Its refusal stops the whole reversal, nothing of it written.
                const step::Result<int> reset =
                    ESTORNAR_STATUS_OS(QStringLiteral("ESTORNAR RMT_CTRLEPF"), items["CTRLEPF"].toString(), items["NR_CTRLE"].toLong());
                if (reset.refused()) step::refuse(reset.refusal());
                // The reset has just closed the connection, and the two updates below and the next
                // item need it open.
                db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            }
            db::Execute(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = 382, NR_RMT = 0, DT_RMT = NULL WHERE NR_CTRLEPF = ?"), {items["NR_CTRLEPF"].value()});
            db::Execute(QStringLiteral("UPDATE OS_CTRLEPF_ENVIO SET SPK = 382, NR_RMT = 0, DT_RMT = NULL WHERE NR_ENVIO = ?"), {items["NR_ENVIO"].value()});
        }
        // The deletes wait until the loop is over, because the item rows are what lead to the
        // controls and dispatches to detach.
        db::Execute(QStringLiteral("DELETE FROM OS_CTRLEPF_RMT WHERE NR_RMT = ?"), {nrRmt});
        db::Execute(QStringLiteral("DELETE FROM OS_CTRLEPF_RMT_PEDIDO WHERE NR_RMT = ?"), {nrRmt});
        db::Execute(QStringLiteral("DELETE FROM OS_CTRLEPF_RMT_PEDIDO_RELDADOS WHERE NR_RMT = ?"), {nrRmt});
        db::Execute(QStringLiteral("DELETE FROM VIZOR_RME WHERE RME = ?"), {rme});
        db::Execute(QStringLiteral("DELETE FROM VIZOR_RME_RELDADOS WHERE RME = ?"), {rme});
        step::follow(step::Document::Rme, rme);
    });
    db::FECHAR_CONEXAO();
    return reversed;
}
