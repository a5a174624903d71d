#pragma once
#include "common/GridTable.h"

#include <QString>
#include <optional>

namespace ui { class Form; }

// The grids and the set-up display of the own CT-e viewer and the correction-letter screen that
// no path of those screens runs: each takes its keys as arguments, works on its host's grid or
// labels by name, lays its grid out first (nothing of an earlier load stays), reads nothing for
// a missing key, binds every key and writes nothing. Each traps under its host's rows.
namespace recordgrids {

// GRIDFATURA: the credit lines (instalments) of a receivable, in the order the database keeps
// them; ten columns, eight titled.
namespace credits {
const gridtable::Columns& columns();
void AJUSTAR_GRIDFATURA(ui::Form* host);
gridtable::Load CARREGAR_GRIDFATURA(ui::Form* host, std::optional<qint64> nrReceita);
} // namespace credits

// GRIDCORPONF: the older invoice body (RELNOTA) of a fiscal record, by item.
namespace invoicebody {
const gridtable::Columns& columns();
void AJUSTAR_GRIDCORPONF(ui::Form* host);
gridtable::Load CARREGAR_GRIDCORPONF(ui::Form* host, std::optional<qint64> nrFiscal);
} // namespace invoicebody

// GRIDRELPRENOTADETALHE: the pre-note's detail lines of a fiscal record, with the product
// (the stock part for pre-note kinds 7 and 17, the customer's part number where the customer
// has one, else the part's own), the kind of return and the label and serial of the OS_UTIL order.
namespace prenotedetail {
struct Keys {
    std::optional<qint64> nrFiscal;   // none: nothing to load
    std::optional<qint64> prnf;       // the pre-note kind
    std::optional<qint64> crs;        // the customer, whose part-number code is read
};
const gridtable::Columns& columns();
void AJUSTAR_GRIDRELPRENOTADETALHE(ui::Form* host);
gridtable::Load CARREGAR_GRIDRELPRENOTADETALHE(ui::Form* host, const Keys& k);
// "DEVOLUÇÃO OUTRO MATERIAL", "... MESMO ...", "... BACKUP" for kinds 1 to 3; empty otherwise.
QString returnKind(const QString& rmd);
} // namespace prenotedetail

// GRIDDADOS as the entry book: the fiscal records of a document number ordered by RMR, numbered
// from 1, with their status text; and the item lines of an RMR's entry documents.
namespace entrybook {
const gridtable::Columns& listColumns();
const gridtable::Columns& detailColumns();
// Both say "Não ocorreu Seleção de Dados !" when nothing is found.
gridtable::Load CARREGAR_GRIDLFENTRADA(ui::Form* host, std::optional<qint64> nrDf);
gridtable::Load CARREGAR_GRIDRELLFENTRADA(ui::Form* host, std::optional<qint64> rmr);
} // namespace entrybook

// The registered company's fiscal set-up (settings database), read in the host's trap and handed to the host as values, which it shows on its NF-e labels: tax regime, issuer CNPJ
// and state, emission process, environment, DANFE format, version and series, the codes named
// as the record display names the document's. Nothing when the company has no active settings
// row (the host changes nothing).
namespace fiscalsetup {
struct Setup {
    std::optional<qint64> crt, uf, process, environment, danfe, series;   // none: null
    QString cnpj, version;
    // The codes' names; none where no table names the code (its text stays as it was).
    std::optional<QString> processName, environmentName, danfeName, regimeName;
};
std::optional<Setup> MOSTRAR_DADOS_FISCAIS(ui::Form* host, qint64 registeredCompany);
}

} // namespace recordgrids
