/*
 * Records the verdict on one item of an RMR and closes the RMR once its items are judged.
 * takeCommerceItem turns a row of cells into a CommerceItem, and CONFIRMAR_ITEM then runs the
 * GRAVAR_ steps for it in one transaction. The steps share that item: spkNew is set before each
 * step that stores a status, and nrIcq and os carry the keys of inserted rows to the later ones,
 * so their order matters. GRAVAR_VIZOR_RMR is a separate transaction that succeeds only when no
 * active item is pending. Refusals come back to the caller as a step::Result.
 */
#include "quality/CommerceVerdict.h"
#include "common/step/PlainText.h"
#include "quality/VerdictWriters.h"

#include "common/step/Step.h"
#include "common/step/WorkQueue.h"

#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "db/Connection.h"
#include "db/Sql.h"

namespace {

using I = CommerceItem;
using F = step::Field<I>;

// Ends the refusals that concern a single item, so the user reads that nothing was recorded for
// it.
const QString kNaoGravado = QStringLiteral("A AUDITORIA DESTE ITEM NÃO FOI GRAVADA");

} // namespace

// Ties each cell to its member of CommerceItem and, where given, to the name used in messages. The
// order is a contract, since takeCommerceItem matches cells by position; it equals the first
// eleven columns of the chosen-items grid.
const step::Fields<CommerceItem>& commerceCells() {
    static const step::Fields<I> table = {
        {"ITEM", &I::item, "ITEM"},
        {"SUBITEM", &I::subitem, "SUBITEM"},
        {"CODPROD", &I::codProd, "PRODUTO"},
        // The quantity counts from the number it begins with.
        {"QTDE", F::Made{[](const I& i) { return i.qtde ? QString::number(*i.qtde) : QString(); },
                         [](I& i, const QString& text) {
                             // The setter returns true whatever the text, so a quantity does not
                             // make the row be refused. A text such as "12 PC" counts as 12. What
                             // a missing quantity means is decided by the steps that use it.
                             i.qtde = parse::leadingWhole(text);
                             return true;
                         }}},
        {"CODIGO", &I::codigo},
        {"NOME_PRODUTO", &I::nomeProduto},
        {"IDPROD", &I::idProd, "IDPROD"},
        {"SERIE_PECA", &I::seriePeca},
        {"CTRL_INTERNO", &I::ctrlInterno},
        {"GARANTIA", &I::garantia},
        {"idRELRMR", &I::idRelRmr, "ITEM DO RMR (idRELRMR)"},
    };
    return table;
}

// Reads the cells from left to right and stops at the first one that does not fit its member,
// naming the column and the text in the refusal. Cells beyond the table, such as the status
// column, are ignored, and members without a cell keep their initial value.
step::Result<CommerceItem> takeCommerceItem(const QStringList& cells) {
    CommerceItem it;
    const step::Fields<I>& table = commerceCells();
    for (qsizetype c = 0; c < qsizetype(table.size()) && c < cells.size(); ++c) {
        if (step::take(it, table[size_t(c)], cells[c])) continue;
        return step::Refusal{QStringLiteral("VALOR INVÁLIDO PARA ") + QString::fromUtf8(table[size_t(c)].what) + QStringLiteral(": \"") + cells[c] +
                                 QStringLiteral("\" - ") + kNaoGravado,
                             step::kWarning};
    }
    return it;
}

namespace veldo {

using namespace detail;

namespace {

using Verdict = CommerceItem::Verdict;

// Gives the number, or refuses with the name of what is missing and the note that the item was not
// recorded.
qint64 need(const std::optional<qint64>& n, const QString& what) { return required(n, what, kNaoGravado); }

// The observation as the audit record keeps it: null when empty (CONFIRMAR_ITEM refused one
// its columns cannot hold).
QVariant observation(const QString& s) { return text(s); }

} // namespace

// The single table of step, state text and status number. commerceStatus and commerceVerdictOf
// both search it, so a changed number or text takes effect in both directions.
const QList<CommerceStatus>& commerceStatuses() {
    using S = CommerceStep;
    static const QList<CommerceStatus> statuses = {
        {S::Aprovar, QStringLiteral("APROVAR"), 441},
        {S::Testar, QStringLiteral("TESTAR"), 443},
        {S::Reprovar, QStringLiteral("REPROVAR"), 447},
        {S::EstoqueAprovado, QStringLiteral("AT.RELESTOQUE-APROVADO"), 125},
        {S::EstoqueTestar, QStringLiteral("AT.RELESTOQUE-TESTAR"), 124},
        {S::Serv, QStringLiteral("AT.SERV"), 286},
        {S::Encerrar, QStringLiteral("ENCERRAR"), 999},
    };
    return statuses;
}

// Returns 0 for a step that the table does not have, so a new CommerceStep needs its row there
// before it is used.
qint64 commerceStatus(CommerceStep s) {
    for (const CommerceStatus& c : commerceStatuses())
        if (c.step == s) return c.spk;
    return 0;
}

// Turns a state text into a verdict. Just the three judgements count: "AT.SERV" or "ENCERRAR" is
// in the table but gives None, as an unknown text does, and CONFIRMAR_ITEM refuses None.
CommerceItem::Verdict commerceVerdictOf(const QString& state) {
    for (const CommerceStatus& c : commerceStatuses()) {
        if (c.state != state) continue;
        if (c.step == CommerceStep::Aprovar) return Verdict::Aprovar;
        if (c.step == CommerceStep::Testar) return Verdict::Testar;
        if (c.step == CommerceStep::Reprovar) return Verdict::Reprovar;
    }
    return Verdict::None;
}

// Sets the item to 999 whatever the verdict, and in doing so claims it for this workstation. The
// test for NULL is needed because in SQL a null status does not satisfy "<> 999", and such an item
// would otherwise look as if it had been judged.
void GRAVAR_VIZOR_RMR_RELDADOS(CommerceItem& item) {
    openMain();
    const qint64 key = need(item.idRelRmr, QStringLiteral("ITEM DO RMR (idRELRMR)"));
    // The item is closed only if nobody closed it first: a second workstation judging the
    // same item finds no row to change and records nothing of it.
    const qint64 n = db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 999 WHERE idRELRMR = ? AND (SPK IS NULL OR SPK <> 999)"),
                                 {key});
    // The refusal leaves the enclosing transaction before it commits. CONFIRMAR_ITEM calls this
    // step first, so no audit record has been written for the item by then.
    if (n == 0)
        step::refuse(QStringLiteral("O ITEM ") + shown(item.item) + QStringLiteral(" DO RMR ") + shown(item.rmr) +
                     QStringLiteral(" JÁ FOI AUDITADO EM OUTRA ESTAÇÃO - ") + kNaoGravado);
}

// Writes the audit record as a head row and one detail row joined by NR_ICQ. The caller must have
// set spkNew to the status of the verdict, because both rows store it.
void GRAVAR_MORVAN_ARQUIVO_VELDO(CommerceItem& item) {
    openMain();
    // A batch is recorded as LOTE with its own quantity, which may be null. A single item is
    // recorded as INDIVIDUAL with quantity 1, whatever its cell said.
    const bool batch = item.batch();
    const QVariant user = orNull(item.cus);
    const QVariant spk = orNull(item.spkNew);
    const qint64 key = db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO"))
                           .set(QStringLiteral("TIPO_ICQ"), batch ? QStringLiteral("LOTE") : QStringLiteral("INDIVIDUAL"))
                           .set(QStringLiteral("QTDE"), batch ? orNull(item.qtde) : QVariant(1))
                           .set(QStringLiteral("OBSERVACAO"), observation(item.observacao))
                           .set(QStringLiteral("CUS"), user)
                           .set(QStringLiteral("DT_EM"), today())
                           .set(QStringLiteral("HR_EM"), now())
                           .set(QStringLiteral("SPK"), spk)
                           .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                           .Update();
    // The key of this very insert, whatever other workstations insert meanwhile.
    item.nrIcq = key;
    // The detail repeats the key, user and status of the head. A missing quantity counts as 1
    // here. PICQ is "A" for an approval only, so an item sent to testing gets "R" just like a
    // rejected one.
    db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"))
        .set(QStringLiteral("NR_ICQ"), key)
        .set(QStringLiteral("IDPROD"), orNull(item.idProd))
        .set(QStringLiteral("ITEM"), orNull(item.item))
        .set(QStringLiteral("CODPROD"), orNull(item.codProd))
        .set(QStringLiteral("QTDE"), item.qtde.value_or(1))
        .set(QStringLiteral("OBS"), observation(item.observacao))
        .set(QStringLiteral("PICQ"), item.verdict == Verdict::Aprovar ? QStringLiteral("A") : QStringLiteral("R"))
        .set(QStringLiteral("CF_CQ"), user)
        .set(QStringLiteral("DT_CQ"), today())
        .set(QStringLiteral("HR_CQ"), now())
        .set(QStringLiteral("SPK"), spk)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Moves the stock to the status in spkNew, which by now has to be the stock's own and no longer
// that of the audit record. A single item changes the one unit it names, a batch up to as many
// units as its quantity.
void GRAVAR_FISCAL_LFRELESTQVDA(CommerceItem& item) {
    openMain();
    const QVariant spk = orNull(item.spkNew);
    if (!item.batch()) {
        // An item without a stock unit is judged without a stock update.
        if (!item.idProd) return;
        // The single unit is changed by its key alone, whatever status it has at the moment.
        db::Execute(QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPK = ? WHERE IDPROD = ?"), {spk, *item.idProd});
        return;
    }
    // A batch takes, in one statement, at most its own quantity of the RMR's units of its
    // product (its own unit, when it names one) that still wait at 128.
    if (item.qtde.value_or(0) <= 0) return;
    // The text and the parameters grow together, in the order status, RMR, product, unit,
    // quantity. A condition is added just when the item has a value for it.
    QString sql = QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPK = ? WHERE RMR = ? AND SPK = 128");
    db::Params p{spk, orNull(item.rmr)};
    if (item.codProd) {
        sql += QStringLiteral(" AND CODPROD = ?");
        p << *item.codProd;
    }
    if (item.idProd) {
        sql += QStringLiteral(" AND IDPROD = ?");
        p << *item.idProd;
    }
    // The order makes the choice under LIMIT definite: the lowest IDPROD go first. With quantity 5
    // and eight units waiting, the first five change; with three waiting, the three change and the
    // step still succeeds.
    sql += QStringLiteral(" ORDER BY IDPROD LIMIT ?");
    p << *item.qtde;
    db::Execute(sql, p);
}

// Opens the service order of an item sent to testing and keeps its number in item.os. The two
// steps after it store that number, so this one has to run before them.
void GRAVAR_OS(CommerceItem& item) {
    openMain();
    // The value is kept on the item as well as written to the order, and overwrites whatever was
    // there.
    item.ccsp = 45;
    const qint64 os = db::NewRow(QStringLiteral("OS"))
                          .set(QStringLiteral("RMR"), orNull(item.rmr))
                          .set(QStringLiteral("CODPROD"), orNull(item.codProd))
                          .set(QStringLiteral("CTRL_INTERNO"), text(internalControlLabel(item.ctrlInterno)))
                          .set(QStringLiteral("SERIE_PECA"), text(internalControlLabel(item.seriePeca)))
                          .set(QStringLiteral("PATRIMONIO"), QVariant(QMetaType(QMetaType::QString)))
                          .set(QStringLiteral("CCSP"), *item.ccsp)
                          .set(QStringLiteral("DM"), QStringLiteral("R"))
                          .set(QStringLiteral("SIT_ITEM"), QStringLiteral("OK"))
                          .set(QStringLiteral("CUS"), orNull(item.cus))
                          .set(QStringLiteral("DT_EM"), today())
                          .set(QStringLiteral("HR_EM"), now())
                          .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                          .Update();
    // The number the database gave this very insert.
    item.os = os;
}

// Records the position of the new order. need refuses if item.os is empty, that is, when GRAVAR_OS
// has not run for this item.
void GRAVAR_OS_ARQUIVO_POSICAO(CommerceItem& item) {
    openMain();
    db::NewRow(QStringLiteral("OS_ARQUIVO_POSICAO"))
        .set(QStringLiteral("NR_OS"), need(item.os, QStringLiteral("NR OS")))
        .set(QStringLiteral("RMR"), orNull(item.rmr))
        .set(QStringLiteral("SIT_OS"), 1)
        .set(QStringLiteral("S_PROD"), 5)
        .set(QStringLiteral("SPK"), orNull(item.spkNew))
        .set(QStringLiteral("CUS"), orNull(item.cus))
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Links the service order to the stock unit. The quantity is fixed at 1, and IDPROD is null for an
// item without a unit.
void GRAVAR_FISCAL_ARQLF_RELESTQVDA_OS(CommerceItem& item) {
    openMain();
    db::NewRow(QStringLiteral("FISCAL_LFRELESTQVDA_OS"))
        .set(QStringLiteral("NR_OS"), orNull(item.os))
        .set(QStringLiteral("IDPROD"), orNull(item.idProd))
        .set(QStringLiteral("QTDE"), 1)
        .set(QStringLiteral("CUS"), orNull(item.cus))
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("SPK"), orNull(item.spkNew))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Records the whole verdict on one item or nothing of it, and returns the number of the audit
// record. Verdict and observation are checked before the transaction opens. After that each step
// reads the spkNew set just before it: an approval uses 441 and then 125, a rejection 447 twice,
// and a test 443, 124, 286 and 443 again.
step::Result<qint64> CONFIRMAR_ITEM(CommerceItem& item) {
    // Results of an earlier call on the same item are dropped, so a refusal cannot leave an old
    // record or order number on it.
    item.spkNew.reset();
    item.nrIcq.reset();
    item.os.reset();
    // Each try starts from the item as it came; a refusal leaves it so.
    auto recorded = step::run(item, [&]() -> qint64 {
        const Verdict verdict = item.verdict;
        if (verdict == Verdict::None)
            step::refuse(QStringLiteral("NENHUM VEREDITO (APROVAR/TESTAR/REPROVAR) FOI INFORMADO PARA O ITEM ") + shown(item.item));
        // Checked ahead of the transaction, so a text that is too long is refused before any row
        // is touched. Line breaks are allowed.
        step::require(item.observacao, {QStringLiteral("A OBSERVAÇÃO DO ITEM"), kObservacaoItemMax, step::Lines::Many});
        using S = CommerceStep;
        openMain();
        step::Transaction tx;
        // The verdict's own status on the RMR item and the audit record, the stock's after it.
        item.spkNew = commerceStatus(verdict == Verdict::Aprovar ? S::Aprovar : verdict == Verdict::Testar ? S::Testar : S::Reprovar);
        // Comes first because it decides whether this workstation may judge the item at all. It
        // does not read spkNew; the audit record after it does.
        GRAVAR_VIZOR_RMR_RELDADOS(item);
        GRAVAR_MORVAN_ARQUIVO_VELDO(item);
        // Changed only after the audit record is written, which keeps the verdict's status, while
        // the stock gets one of its own. A rejection uses the same number for both.
        item.spkNew = commerceStatus(verdict == Verdict::Aprovar ? S::EstoqueAprovado : verdict == Verdict::Testar ? S::EstoqueTestar : S::Reprovar);
        GRAVAR_FISCAL_LFRELESTQVDA(item);
        // Only a test opens a service order. An approval or a rejection is complete with the stock
        // update.
        if (verdict == Verdict::Testar) {
            // The tested item goes to service under an order of its own, linked to its unit.
            item.spkNew = commerceStatus(S::Serv);
            GRAVAR_OS(item);
            GRAVAR_OS_ARQUIVO_POSICAO(item);
            // The link row carries the status of the test, not the service status that the order's
            // position has just stored.
            item.spkNew = commerceStatus(S::Testar);
            GRAVAR_FISCAL_ARQLF_RELESTQVDA_OS(item);
        }
        openMain();
        // Reached only when every step has succeeded. A refusal leaves the function earlier,
        // without a commit.
        tx.commit();
        // The key is present here, because GRAVAR_MORVAN_ARQUIVO_VELDO has set it on every path
        // that gets this far.
        return *item.nrIcq;
    });
    // The transaction is gone before anything is shown.
    db::FECHAR_CONEXAO();
    return recorded;
}

// Closes the RMR, or refuses with the reason. The update itself checks the conditions, so an item
// that changes just before it cannot slip through between a check and a write. The rows are read
// only afterwards, to explain why nothing was changed.
step::Result<> GRAVAR_VIZOR_RMR(std::optional<qint64> rmr) {
    // Refused before a connection or a transaction is opened.
    if (!rmr) return step::Refusal{QStringLiteral("NENHUM RMR FOI SELECIONADO PARA ENCERRAR"), step::kWarning};
    const qint64 nr = *rmr;
    const QString named = QStringLiteral("O RMR ") + QString::number(nr);
    auto closed = step::run([&] {
        openMain();
        step::Transaction tx;
        // The RMR closes in one statement that carries every condition: it still waits for this
        // inspection, it has active items (one without any was never inspected), and none of
        // them is pending (an item without status is). Its work-queue row moves with it.
        const qint64 n =
            db::Execute(QStringLiteral("UPDATE VIZOR_RMR SET SPK = 999, SIT_REG = 'E' WHERE RMR = ? AND SIT_REG = 'E' AND SPK = 440"
                                       " AND EXISTS (SELECT 1 FROM VIZOR_RMR_RELDADOS I WHERE I.RMR = ? AND I.SIT_REG = 'E')"
                                       " AND NOT EXISTS (SELECT 1 FROM VIZOR_RMR_RELDADOS I WHERE I.RMR = ? AND I.SIT_REG = 'E'"
                                       " AND (I.SPK IS NULL OR I.SPK <> 999))"),
                        {nr, nr, nr});
        if (n > 0) {
            // The work queue is moved inside the same transaction, so the status of the RMR and
            // its queue row become visible together.
            step::follow(step::Document::Rmr, nr);
            tx.commit();
            return;
        }
        // Why it stays open, as the rows are now.
        db::Recordset items(QStringLiteral("SELECT COUNT(*) AS N, COALESCE(SUM(SPK IS NULL OR SPK <> 999), 0) AS PENDING FROM VIZOR_RMR_RELDADOS"
                                           " WHERE RMR = ? AND SIT_REG = 'E'"),
                            {nr});
        // N counts the active items and PENDING those without status 999, nulls included: items at
        // 999, 443 and null give 3 and 2. COALESCE is needed because SUM over no rows is null.
        const qint64 active = items[QStringLiteral("N")].toLong(), pending = items[QStringLiteral("PENDING")].toLong();
        db::Recordset r(QStringLiteral("SELECT A.SPK, Z.STATUS FROM VIZOR_RMR A LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.RMR = ? AND A.SIT_REG = 'E'"),
                        {nr});
        // The reasons are tested from the general to the particular: RMR not found, no longer
        // waiting, without items, items pending. Each test relies on the ones before it having
        // been ruled out.
        if (r.EOF_()) step::refuse(named + QStringLiteral(" NÃO FOI LOCALIZADO"));
        const db::Field spk = r["SPK"];
        // Null is tested first, so that it is not read as a number. The message names the status,
        // or gives its bare number when ZTR_STATUS has no name for it.
        if (spk.isNull() || spk.toLong() != 440)
            step::refuse(named + QStringLiteral(" NÃO ESTÁ MAIS AGUARDANDO A AUDITORIA - STATUS ATUAL => ") +
                         (r["STATUS"].isNull() ? spk.toString() : r["STATUS"].toString()));
        if (active == 0) step::refuse(named + QStringLiteral(" NÃO FOI ENCERRADO - NÃO HÁ ITENS NESTE RMR"));
        // The last reason left is pending items. The wording follows the count: "1 ITEM PENDENTE",
        // but "3 ITENS PENDENTES".
        step::refuse(named + QStringLiteral(" NÃO FOI ENCERRADO - AINDA HÁ ") + QString::number(pending) +
                     (pending == 1 ? QStringLiteral(" ITEM PENDENTE DE AUDITORIA") : QStringLiteral(" ITENS PENDENTES DE AUDITORIA")));
    });
    // Runs after a refusal as well as after a commit, so the connection is closed before the
    // caller receives the result.
    db::FECHAR_CONEXAO();
    return closed;
}

} // namespace veldo
