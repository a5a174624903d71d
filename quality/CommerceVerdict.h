#pragma once
#include <QList>
#include <QPair>
#include <QString>

// One item of a receipt protocol (RMR) under a commerce verdict, named after the cells and
// labels that hold it on the commerce quality-control form. The form fills a fresh value from
// the item's row of the chosen-items grid, so nothing of another item (nor the item last
// clicked) reaches it; the writers put their results back into it.
struct CommerceItem {
    QString LBLCUS;        // signed-in user code
    QString LBLPROCESSO;   // "APROVAR", "TESTAR" or "REPROVAR"; the loop's step states meanwhile
    QString LBLRMR;        // the RMR on screen

    // The item's row of the chosen-items grid.
    QString ITEM, SUBITEM, CODPROD, QTDE, CODIGO, NOME_PRODUTO, IDPROD, SERIE_PECA, CTRL_INTERNO, GARANTIA, idRELRMR;

    // The observation the verdict asks for: the approval's, the test's or the rejection's.
    QString OBSERVACAO;

    // Results of the writers for this item.
    QString LBLSPK_NEW;
    QString LBLNR_ICQ;     // audit record number
    QString LBLOS;         // service order opened for a tested item
    QString LBLCCSP;       // "45" once that order is opened
};

namespace veldo {

// The longest observation an audit record keeps.
constexpr int kObservacaoItemMax = 255;

// The status of each state of a commerce verdict: the form's status table is made of these.
const QList<QPair<QString, QString>>& commerceStatuses();
// LBLSPK_NEW from LBLPROCESSO; a state without a status leaves it unchanged.
QString ATUALIZAR_STATUS_VANTORIS(CommerceItem& item);

// A batch item: one whose warranty class reads exactly "FABRICACAO".
bool isBatchItem(const CommerceItem& item);
// The number a quantity text begins with; 0 when it begins with none.
qint64 leadingNumber(const QString& s);

// Writers of one item, on the open main connection inside the item's transaction
// (CONFIRMAR_ITEM opens it); none commits.
// Closes the RMR item; an item another workstation closed meanwhile is refused.
void GRAVAR_VIZOR_RMR_RELDADOS(CommerceItem& item);
// Audit record: header and its one line; LBLNR_ICQ is the header's own generated key.
void GRAVAR_MORVAN_ARQUIVO_VELDO(CommerceItem& item);
// Status of the item's stock unit, or of up to QTDE units of a batch still at 128.
void GRAVAR_FISCAL_LFRELESTQVDA(CommerceItem& item);
// Service order of a tested item (its own generated number into LBLOS) and its position row.
void GRAVAR_OS(CommerceItem& item);
void GRAVAR_OS_ARQUIVO_POSICAO(CommerceItem& item);
// Link of the tested stock unit to that order.
void GRAVAR_FISCAL_ARQLF_RELESTQVDA_OS(CommerceItem& item);

// Records the verdict of one item, all its rows or none, as one transaction. Returns false
// (after showing why, with nothing written) when the item is refused; a database failure
// propagates to the caller's error trap with the item rolled back.
bool CONFIRMAR_ITEM(CommerceItem& item);

// Closes the RMR (status 999) when it still waits at 440 and none of its active items is
// pending; returns false after saying why it stayed open.
bool GRAVAR_VIZOR_RMR(const QString& rmr);

} // namespace veldo
