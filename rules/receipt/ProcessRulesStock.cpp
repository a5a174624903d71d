/*
 * Reads item and purchase data of an RMR and writes the status a step leaves on the stock book,
 * the fiscal document and its items. The readers open and close the connection around one query.
 * The writers work inside a transaction committed as its last statement, share writeDocument for
 * the document part, and close the connection once the transaction has ended. For the book update
 * the statuses come from a table by step, and an unknown step or stock type is refused before
 * anything is written.
 */
#include "rules/receipt/ProcessRulesStock.h"
#include "common/RuleEngine.h"
#include "common/step/Step.h"
#include "db/Connection.h"
#include "base/MessageStyles.h"

#include <QHash>

using namespace rules;

namespace {

// "S" unless an item has a status outside the list (an item without status passes).
QString allItemsAt(qint64 rmr, const QString& statuses) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // Looks for one item that breaks the rule, so an RMR without items also gives "S". The list is
    // joined into the SQL because one placeholder cannot stand for several values; the callers
    // below pass fixed texts.
    const QVariant other = db::scalar(QStringLiteral("SELECT 1 FROM VIZOR_RMR_RELDADOS WHERE RMR = ? AND SPK IS NOT NULL AND SPK NOT IN (")
                                          + statuses + QStringLiteral(") LIMIT 1"),
                                      {rmr});
    db::FECHAR_CONEXAO();
    return other.isNull() ? QStringLiteral("S") : QStringLiteral("N");
}

// Statuses a step writes: on the book, on the fiscal document, on its items.
struct StepStatus {
    int book;
    int document;
    int items;
    bool itemsOnlyResale;  // the items change only for stock type 1
};

// Step 183 is the one whose book status (203) differs from the document's (582), and step 178 the
// one that limits the item update to stock type 1.
const QHash<int, StepStatus>& stepStatuses() {
    static const QHash<int, StepStatus> t = {
        {177, {110, 110, 110, false}}, {178, {421, 421, 421, true}}, {183, {203, 582, 582, false}},
        {189, {440, 440, 440, false}}, {190, {104, 104, 104, false}}, {1161, {128, 128, 128, false}},
        {1163, {128, 128, 128, false}},
    };
    return t;
}

// The stock-relation book of each stock type.
const QHash<int, QString>& books() {
    static const QHash<int, QString> b = {
        {1, QStringLiteral("FISCAL_LFRELESTQVDA")}, {2, QStringLiteral("fiscal_lfrelestqconsumo")},
        {3, QStringLiteral("fiscal_lfrelestqserv")}, {4, QStringLiteral("fiscal_lfrelestqativo")},
        {5, QStringLiteral("fiscal_lfrelestqmprima")},
    };
    return b;
}

// Starts no transaction, so the caller must hold one for document and items to change together.
void writeDocument(qint64 nrFiscal, qint64 document, bool writeItems, qint64 items) {
    db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = ? WHERE NR_FISCAL = ?"), {document, nrFiscal});
    if (writeItems) db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET SPK = ? WHERE NR_FISCAL = ?"), {items, nrFiscal});
}

} // namespace

QString VERIFICAR_RMR_RELDADOS(qint64 rmr) { return allItemsAt(rmr, QStringLiteral("421, 999")); }

// Accepts more statuses than VERIFICAR_RMR_RELDADOS: an RMR with all items at 110 gives "S" here
// and "N" there.
QString VERIFICAR_RMR_RELDADOS_STATUS(qint64 rmr) { return allItemsAt(rmr, QStringLiteral("110, 200, 299, 300, 421, 999")); }

int OBTER_TE_COMPRA(qint64 rmr) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const QVariant te = db::scalar(QStringLiteral("SELECT TE FROM COMPRA WHERE SIT_REG <> 'X' AND RMR = ? ORDER BY ID LIMIT 1"), {rmr});
    db::FECHAR_CONEXAO();
    return te.isNull() ? 0 : te.toInt();
}

step::Result<> ATUALIZAR_STATUS_LIVRO_ESTOQUE(qint64 rmr, int stockType, int pke) {
    const auto row = stepStatuses().constFind(pke);
    if (row == stepStatuses().constEnd())
        return step::Refusal{QStringLiteral("PROCESSO NÃO PREVISTO PARA ATUALIZAR O STATUS DO LIVRO DE ESTOQUE - PKE >> ") + QString::number(pke) +
                                 QStringLiteral(" ,NENHUM STATUS FOI ALTERADO"),
                             ui::vbExclamation, kTituloValidacao + QStringLiteral("999999")};
    // Type 0 is accepted and means that no book is updated. Other unknown types must stop here, as
    // books() would supply an empty table name for the UPDATE.
    if (stockType != 0 && !books().contains(stockType))
        return step::Refusal{QStringLiteral("TIPO DE ESTOQUE NÃO PREVISTO PARA ATUALIZAR O STATUS DO LIVRO DE ESTOQUE - TE >> ") +
                                 QString::number(stockType) + QStringLiteral(" ,NENHUM STATUS FOI ALTERADO"),
                             ui::vbExclamation, kTituloValidacao + QStringLiteral("999999")};
    const step::Result<> written = step::run([&] {
        step::Transaction tx(QStringLiteral("VANTORIS"));
        const QVariant nrFiscal = db::scalar(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = ? ORDER BY ID LIMIT 1"), {rmr});
        if (stockType != 0)
            db::Execute(QStringLiteral("UPDATE ") + books().value(stockType) + QStringLiteral(" SET SPK = ? WHERE RMR = ? AND SIT_REG = 'E'"),
                        {row->book, rmr});
        // Without an entry document just the book changes. For step 178 and stock type 2, book and
        // document go to 421 and the items keep their status.
        if (!nrFiscal.isNull()) {
            const bool items = !row->itemsOnlyResale || stockType == 1;
            writeDocument(nrFiscal.toLongLong(), row->document, items, row->items);
        }
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    return written;
}

step::Result<> ATUALIZAR_STATUS_DOC_FISCAL(qint64 nrFiscal, int /*pke*/, qint64 spk) {
    const step::Result<> written = step::run([&] {
        step::Transaction tx(QStringLiteral("VANTORIS"));
        // The caller chooses the status, and document and items receive the same one.
        writeDocument(nrFiscal, spk, true, spk);
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    return written;
}
