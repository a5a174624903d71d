#pragma once
#include "common/step/Record.h"
#include "common/step/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One item of a receipt protocol (RMR) under a commerce verdict, as values: keys, codes and the
// quantity are numbers, the verdict a value; texts are what the registers keep as texts. The
// form takes a fresh value from the item's row of the chosen-items grid through commerceCells()
// (the only place that names the cells), so nothing of another item (nor the item last
// clicked) reaches it; the writers put their results back into it.
struct CommerceItem {
    // The verdicts of the form.
    enum class Verdict { None, Aprovar, Testar, Reprovar };

    std::optional<qint64> cus;     // signed-in user
    Verdict verdict = Verdict::None;
    std::optional<qint64> rmr;     // the RMR on screen

    // The item's row of the chosen-items grid.
    std::optional<qint64> item, subitem, codProd;
    std::optional<qint64> qtde;    // the number the quantity begins with; none for an empty one
    QString codigo, nomeProduto;
    std::optional<qint64> idProd;
    QString seriePeca, ctrlInterno;
    QString garantia;              // the warranty class's name
    std::optional<qint64> idRelRmr;

    // The observation the verdict asks for: the approval's, the test's or the rejection's.
    QString observacao;

    // Results of the writers for this item: the status of the step that wrote last, the audit
    // record, and the service order opened for a tested item with its account.
    std::optional<qint64> spkNew, nrIcq, os, ccsp;

    // A batch: one whose warranty class is manufacturing, a mark only its name tells.
    bool batch() const { return garantia == QLatin1String("FABRICACAO"); }
};

// The cells of the chosen-items grid an item takes, in the grid's column order.
const step::Fields<CommerceItem>& commerceCells();
// The item of a row of that grid (its cells in column order), refused, naming the value, for
// a cell that does not read as its kind.
step::Result<CommerceItem> takeCommerceItem(const QStringList& cells);

namespace veldo {

// The longest observation an audit record keeps.
constexpr int kObservacaoItemMax = 255;

// The steps of a commerce verdict, each with the state the form names it by and its status:
// the three verdicts, the stock's and the test order's steps that follow them, the closing.
enum class CommerceStep { Aprovar, Testar, Reprovar, EstoqueAprovado, EstoqueTestar, Serv, Encerrar };
struct CommerceStatus {
    CommerceStep step;
    QString state;
    qint64 spk;
};
const QList<CommerceStatus>& commerceStatuses();
qint64 commerceStatus(CommerceStep s);
// The verdict a state of the form gives; none for any other state.
CommerceItem::Verdict commerceVerdictOf(const QString& state);

// Writers of one item, on the open main connection inside the item's step (CONFIRMAR_ITEM runs
// it), each writing the status the item carries (spkNew); none commits.
// Closes the RMR item; an item another workstation closed meanwhile is refused.
void GRAVAR_VIZOR_RMR_RELDADOS(CommerceItem& item);
// Audit record: header and its one line; nrIcq is the header's own generated key.
void GRAVAR_MORVAN_ARQUIVO_VELDO(CommerceItem& item);
// Status of the item's stock unit, or of up to its quantity of units of a batch still at 128.
void GRAVAR_FISCAL_LFRELESTQVDA(CommerceItem& item);
// Service order of a tested item (its own generated number into os) and its position row.
void GRAVAR_OS(CommerceItem& item);
void GRAVAR_OS_ARQUIVO_POSICAO(CommerceItem& item);
// Link of the tested stock unit to that order.
void GRAVAR_FISCAL_ARQLF_RELESTQVDA_OS(CommerceItem& item);

// Records the verdict of one item, all its rows or none, as one step (step::run): the audit
// record's key, or the refusal with nothing written and the item as handed. A database
// failure propagates to the caller's error trap with the item rolled back.
step::Result<qint64> CONFIRMAR_ITEM(CommerceItem& item);

// Closes the RMR (status 999) when it still waits at 440 and none of its active items is
// pending; refused with why it stayed open.
step::Result<> GRAVAR_VIZOR_RMR(std::optional<qint64> rmr);

} // namespace veldo
