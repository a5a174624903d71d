#include "purchasing/OrderDeletion.h"
#include "common/ChangedElsewhere.h"
#include "common/SharedAccess.h"
#include "common/step/AsShown.h"
#include "db/Connection.h"
#include "db/Sql.h"

namespace orderdeletion {

namespace {

// The purchase's header, locked for the step: nothing else deletes it meanwhile. Its receipt
// must still be the one the screen showed: the books deleted are that receipt's, and a purchase
// received elsewhere since is left for the user to see again. A receipt of 0 is none, as the
// screen reads it (other modules write 0 for a purchase not yet received).
void lockPurchase(const Purchase& p) {
    const rules::Noun purchase = rules::Noun::feminine(QStringLiteral("COMPRA ") + QString::number(p.nCPRA));
    step::lockAsShown({QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = ?"), {p.nCPRA}, QStringLiteral("IF(RMR > 0, RMR, NULL) <=> ?"),
                       {p.rmr ? QVariant(*p.rmr) : QVariant(QMetaType(QMetaType::LongLong))},
                       rules::goneRefusal(purchase, step::kWarning, rules::kNadaExcluido),
                       rules::movedRefusal(purchase, step::kWarning, rules::kNadaExcluido)});
}

} // namespace

Items itemsOf(qint64 nCPRA, const QString& cPeca) {
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT COUNT(*) AS N, COALESCE(SUM(C_PECA = ?), 0) AS ESTE FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = ?"),
                     {cPeca, nCPRA});
    if (rs.EOF_()) return {};
    return {rs["N"].toInt(), rs["ESTE"].toInt() > 0};
}

step::Result<> excluirCompra(const Purchase& p) {
    Purchase r = p;
    auto done = step::run(r, [&] {
        step::Transaction tx;
        lockPurchase(r);
        // Every expense raised for the purchase goes: those its links name and those that
        // name it themselves; a purchase without a link has no empty key to delete by.
        db::Execute(QStringLiteral("DELETE FROM FIN_DESPESA WHERE nCPRA = ? OR NR_DESPESA IN "
                                   "(SELECT NR_DESPESA FROM FIN_DESPESA_RELDADOS WHERE nCPRA = ? AND NR_DESPESA IS NOT NULL)"),
                    {r.nCPRA, r.nCPRA});
        db::Execute(QStringLiteral("DELETE FROM FIN_DESPESA_RELDADOS WHERE nCPRA = ?"), {r.nCPRA});
        db::Execute(QStringLiteral("DELETE FROM ESTOQUE_CPRA_PEDIDO_RELDADOS WHERE nCPRA = ?"), {r.nCPRA});
        db::Execute(QStringLiteral("DELETE FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = ?"), {r.nCPRA});
        db::Execute(QStringLiteral("DELETE FROM FISCAL_LFRELESTQVDA WHERE nCPRA = ?"), {r.nCPRA});
        if (r.rmr) {
            db::Execute(QStringLiteral("DELETE FROM FISCAL_LFENTRADA_DETALHE WHERE RMR = ?"), {*r.rmr});
            db::Execute(QStringLiteral("DELETE FROM FISCAL_LFENTRADA WHERE RMR = ?"), {*r.rmr});
            db::Execute(QStringLiteral("DELETE FROM FISCAL_LFRELVENDA WHERE RMR = ?"), {*r.rmr});
        }
        db::Execute(QStringLiteral("DELETE FROM ESTOQUE_CPRA WHERE nCPRA = ?"), {r.nCPRA});
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    return done;
}

step::Result<> excluirItem(const Purchase& p) {
    Purchase r = p;
    auto done = step::run(r, [&] {
        step::Transaction tx;
        lockPurchase(r);
        db::Recordset rs(QStringLiteral("SELECT SUM(C_PECA = ?) AS ESTE, SUM(C_PECA <> ? OR C_PECA IS NULL) AS OUTROS "
                                        "FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = ?"),
                         {r.cPeca, r.cPeca, r.nCPRA});
        if (rs.EOF_() || rs["ESTE"].toInt() == 0) {
            step::Refusal no{QStringLiteral("ESTE ITEM JÁ NÃO FAZ PARTE DA COMPRA - ") + rules::kNadaExcluido, step::kWarning};
            no.moved = true;
            step::refuse(no);
        }
        if (rs["OUTROS"].toInt() == 0) {
            step::Refusal no{QStringLiteral("ESTE É O ÚNICO ITEM DA COMPRA - ") + rules::kNadaExcluido, step::kWarning};
            no.moved = true;
            step::refuse(no);
        }
        db::Execute(QStringLiteral("DELETE FROM ESTOQUE_CPRA_PEDIDO_RELDADOS WHERE nCPRA = ? AND C_PECA = ?"), {r.nCPRA, r.cPeca});
        db::Execute(QStringLiteral("DELETE FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = ? AND C_PECA = ?"), {r.nCPRA, r.cPeca});
        db::Execute(QStringLiteral("DELETE FROM FISCAL_LFRELESTQVDA WHERE nCPRA = ? AND C_PECA = ?"), {r.nCPRA, r.cPeca});
        if (r.rmr) db::Execute(QStringLiteral("DELETE FROM FISCAL_LFRELVENDA WHERE NR_RECEBIMENTO = ? AND C_PECA = ?"), {*r.rmr, r.cPeca});
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    return done;
}

step::Result<> abortarPedido(qint64 nrPcfor) {
    auto done = step::run([&] {
        step::Transaction tx;
        const qint64 header = db::Execute(QStringLiteral("DELETE FROM ESTOQUE_PCFOR WHERE NR_PCFOR = ?"), {nrPcfor});
        const qint64 items = db::Execute(QStringLiteral("DELETE FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = ?"), {nrPcfor});
        if (header + items == 0) {
            step::Refusal no{QStringLiteral("ESTE PEDIDO JÁ FOI EXCLUÍDO - ") + rules::kNadaExcluido, step::kWarning};
            no.moved = true;
            step::refuse(no);
        }
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    return done;
}

} // namespace orderdeletion
