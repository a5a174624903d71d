/*
 * Holds the printed forms of the fiscal-pendency console and hands the chosen one to the listing
 * printer. Ordinary listings are fixed: build() makes them from rows of name, footer code, echo
 * lines and columns, members() keeps them and member() finds one by name. The grouped report is
 * assembled for each print by groupedReport(), from the grouping key, the party scope and the
 * headings the grid shows. IMPRIMIR() is the way in to both, and gives an outcome marked as not
 * printed when it finds no form for the request.
 */
#include "reports/PendencyListings.h"
#include "forms/GroupedLayout.h"
#include "reports/PendencySearch.h"
#include "platform/FlexGrid.h"

#include <algorithm>
#include <optional>

namespace pendency {

namespace {

using gridtable::Column;
using listing::Echo;
using listing::EchoLine;
using listing::Member;

// The columns print the console's analytic grid by the keys of its table (AnalyticColumn).

Column col(int tab, const char* heading, int grid, int cut = 0) { return listing::printedColumn(tab, QString::fromUtf8(heading), grid, cut); }
// A value that stands apart from its heading.
Column apart(int headingTab, int valueTab, const char* heading, int grid, int cut = 0) {
    // For example, apart(136, 138, "CCSP", ...) puts the heading at 136 and the value at 138. The
    // value may also start to the left of its heading, as NFS does, headed at 170 and printed from
    // 166.
    Column c = col(headingTab, heading, grid, cut);
    c.valueTab = valueTab;
    return c;
}
// The entry document's number, without the date the grid joins to it.
Column number(Column c) {
    c.numberOnly = true;
    // A cut given earlier is dropped, so that the number is not shortened as well; groupedReport()
    // passes in columns that have one.
    c.cut = 0;
    return c;
}
// The key is a marker and not a grid column, since the item number is not one of the grid's
// values.
Column item() { return col(0, "Item", Column::kItemNumber); }
Column os(int tab) {
    Column c = col(tab, "OS", A_OS);
    c.sixDigits = true;
    return c;
}
gridtable::Columns without(gridtable::Columns cols, int key) {
    // Tabs are absolute, so the columns that stay keep their places and a gap is left:
    // withProduct() without A_RMX goes from OCC at 140 straight to Sit Item at 188. A key that is
    // not in the list changes nothing.
    cols.removeIf([&](const Column& c) { return c.key == key; });
    return cols;
}

// Report 46 and 47 by customer (and by customer and status): OCC at 153, or the equipment
// when the variant reads "EQUIPAMENTO".
gridtable::Columns byCustomer(int osTab, bool equipment) {
    Column occ = col(153, "OCC", A_OCC);
    // The second heading and key travel with the OCC column, so one member serves both variants.
    // Only RELATORIO_PDCIAFISCAL_RS asks for them; the members built with false print OCC whatever
    // the variant.
    if (equipment) {
        occ.altVariant = QStringLiteral("EQUIPAMENTO");
        occ.altPrinted = QStringLiteral("EQUIPAMENTO");
        occ.altKey = A_EQUIPAMENTO;
    }
    return {item(), os(osTab), col(15, "Nome do Produto", A_PRODUTO, 35), col(63, "PN CLIENTE", A_PN, 25), col(84, "DM", A_DM),
            col(90, "RMR", A_RMR), col(100, "CTRLI", A_CTRLI), col(110, "NR SERIE", A_SERIE, 10), number(col(123, "NFE", A_NOTA_ENTRADA)),
            apart(136, 138, "CCSP", A_CCSP), col(143, "SETOR", A_SETOR, 7), occ, col(170, "RME/RMX", A_RMX), col(187, "Sit Item", A_SITITEM, 10),
            col(203, "SPK", A_SSERV), col(209, "DIAS", A_DIAS)};
}

// Repair by customer, by customer and document.
gridtable::Columns repairByCustomer() {
    // With no entry document, OCC or RME/RMX column there is room for longer texts: the product is
    // cut at 75 and the serial at 25, against 35 and 10 in byCustomer().
    return {item(), os(9), col(18, "Nome do Produto", A_PRODUTO, 75), col(88, "PN CLIENTE", A_PN, 25), col(115, "DM", A_DM),
            col(121, "RMR", A_RMR), col(131, "CTRLI", A_CTRLI), col(141, "NR SERIE", A_SERIE, 25), col(171, "CCSP", A_CCSP), col(177, "SETOR", A_SETOR, 7),
            col(187, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(209, "DIAS", A_DIAS)};
}

// The caller sets the product cut, 30 for report 46 and 35 for report 47. Both stay under the 40
// positions between the name at 15 and the part number at 55.
gridtable::Columns byCustomerAndDocument(int productCut) {
    return {item(), os(6), col(15, "Nome do Produto", A_PRODUTO, productCut), col(55, "PN CLIENTE", A_PN, 25), col(76, "DM", A_DM),
            col(80, "PRNFE", A_PRNFE), col(90, "RMR", A_RMR), col(100, "CTRLI", A_CTRLI), col(110, "NR SERIE", A_SERIE, 10),
            number(col(123, "NFE", A_NOTA_ENTRADA)), apart(136, 138, "CCSP", A_CCSP), col(143, "SETOR", A_SETOR, 7), col(153, "OCC", A_OCC),
            col(170, "RME/RMX", A_RMX), col(186, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(208, "DIAS", A_DIAS)};
}

// By customer and product, and by document and product: the product heads the listing.
gridtable::Columns withProduct() {
    // There is no column for the product or its part number because the members that use this set
    // echo both above the table. The entry document prints whole, number and date, in the 30
    // positions from 90 to 120.
    return {item(), os(6), col(18, "DM", A_DM), col(22, "PRNFE", A_PRNFE), col(32, "RMR", A_RMR), col(52, "CTRLI", A_CTRLI),
            col(62, "NR SERIE", A_SERIE, 10), col(90, "NOTA DE ENTRADA", A_NOTA_ENTRADA), col(120, "CCSP", A_CCSP), col(130, "SETOR", A_SETOR, 7),
            col(140, "OCC", A_OCC), col(170, "RME/RMX", A_RMX), col(188, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(208, "DIAS", A_DIAS)};
}

// The repair listing by customer and product, for a head office with its branches.
gridtable::Columns withProductAndBranch() {
    // FILIAL prints A_RAZAO, the customer name of the row. To make room for it the entry document
    // moves from 90 to 120, and RME/RMX has no column.
    return {item(), os(6), col(18, "DM", A_DM), col(22, "PRNFE", A_PRNFE), col(32, "RMR", A_RMR), col(40, "CTRLI", A_CTRLI),
            col(50, "NR SERIE", A_SERIE, 20), col(70, "FILIAL", A_RAZAO, 40), col(120, "NOTA DE ENTRADA", A_NOTA_ENTRADA), col(145, "CCSP", A_CCSP),
            col(155, "SETOR", A_SETOR, 7), col(165, "OCC", A_OCC), col(188, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(208, "DIAS", A_DIAS)};
}

gridtable::Columns generalByCustomerAndProduct() {
    // PN CLIENTE is a column here because the member that uses this set echoes the product without
    // its part number.
    return {item(), os(6), col(15, "PN CLIENTE", A_PN, 25), col(46, "DM", A_DM), col(51, "PRNFE", A_PRNFE), col(61, "RMR", A_RMR),
            col(71, "CTRLI", A_CTRLI), col(80, "NR SERIE", A_SERIE, 10), number(col(105, "NFE", A_NOTA_ENTRADA)), col(120, "CCSP", A_CCSP),
            col(127, "SETOR", A_SETOR, 7), col(152, "RMX", A_RMX), apart(170, 166, "NFS", A_NF_SAIDA), col(190, "Sit Item", A_SITITEM, 10),
            apart(200, 204, "SPK", A_SSERV), apart(208, 210, "DIAS", A_DIAS)};
}

gridtable::Columns byCustomerDocumentAndProduct() {
    // Like withProduct(), this leaves the product to the echo lines, and it adds DT EM between RMR
    // and CTRLI. The repair member takes it without A_RMX.
    return {item(), os(6), col(18, "DM", A_DM), col(22, "PRNFE", A_PRNFE), col(32, "RMR", A_RMR), col(42, "DT EM", A_DT_EM), col(60, "CTRLI", A_CTRLI),
            col(70, "NR SERIE", A_SERIE, 10), col(103, "NOTA DE ENTRADA", A_NOTA_ENTRADA), col(128, "CCSP", A_CCSP), col(136, "SETOR", A_SETOR, 7),
            col(145, "OCC", A_OCC), col(170, "RME/RMX", A_RMX), col(186, "Sit Item", A_SITITEM, 10), col(202, "SPK", A_SSERV), col(208, "DIAS", A_DIAS)};
}

// Report 46 and 47 by document, and report 46's catch-all.
gridtable::Columns byDocument() {
    // The members that use this set do not echo a customer, so each row names its own under
    // CLIENTE. The entry document belongs to the echo lines and has no column.
    return {item(), os(6), col(15, "Nome do Produto", A_PRODUTO, 28), col(55, "PN CLIENTE", A_PN, 14), col(70, "CLIENTE", A_RAZAO, 38),
            col(118, "DM", A_DM), col(122, "RMR", A_RMR), col(132, "CTRLI", A_CTRLI), col(142, "NR SERIE", A_SERIE, 10), col(157, "CCSP", A_CCSP),
            col(164, "SETOR", A_SETOR, 7), col(173, "RME/RMX", A_RMX), col(187, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(209, "DIAS", A_DIAS)};
}

// Repair by document, and the general repair listing; the serial takes its column's room.
gridtable::Columns repairByDocument() {
    // The general repair listing has no echo lines at all, so these columns are all it says about
    // a row.
    return {item(), os(9), col(18, "Nome do Produto", A_PRODUTO, 28), col(58, "PN CLIENTE", A_PN, 20), col(79, "CLIENTE", A_RAZAO, 35),
            col(125, "DM", A_DM), col(131, "RMR", A_RMR), col(141, "CTRLI", A_CTRLI), col(151, "NR SERIE", A_SERIE), col(171, "CCSP", A_CCSP),
            col(177, "SETOR", A_SETOR, 7), col(187, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(209, "DIAS", A_DIAS)};
}

gridtable::Columns byProduct() {
    // The product is echoed, so the room goes to the customer: CLIENTE starts at 124 and is cut at
    // 35, short of RME/RMX at 170. The listing by product and status drops A_SSERV from this set
    // because its echo lines carry the status.
    return {item(), os(6), col(18, "DM", A_DM), col(24, "PRNFE", A_PRNFE), col(34, "RMR", A_RMR), col(44, "CTRLI", A_CTRLI),
            col(54, "NR SERIE", A_SERIE, 10), col(80, "NOTA DE ENTRADA", A_NOTA_ENTRADA), col(104, "CCSP", A_CCSP), col(114, "SETOR", A_SETOR, 7),
            col(124, "CLIENTE", A_RAZAO, 35), col(170, "RME/RMX", A_RMX), col(187, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(208, "DIAS", A_DIAS)};
}

gridtable::Columns repairByProduct() {
    // Unlike byProduct() this has OCC and no RME/RMX, so CLIENTE moves to 140 and can be cut as
    // late as 38, still short of Sit Item at 187.
    return {item(), os(6), col(18, "DM", A_DM), col(24, "PRNFE", A_PRNFE), col(34, "RMR", A_RMR), col(44, "CTRLI", A_CTRLI),
            col(54, "NR SERIE", A_SERIE, 10), col(79, "NOTA DE ENTRADA", A_NOTA_ENTRADA), col(103, "CCSP", A_CCSP), col(110, "SETOR", A_SETOR, 7),
            col(120, "OCC", A_OCC), col(140, "CLIENTE", A_RAZAO, 38), col(187, "Sit Item", A_SITITEM, 10), col(203, "SPK", A_SSERV), col(208, "DIAS", A_DIAS)};
}

// Report 48's general listing and its listing by customer and purchase order. The general
// listing reads the report key for its third column and heads SPK and DIAS apart from their
// values on the first page only; the other on every page.
gridtable::Columns general(bool firstPageApart) {
    // With the report key "+PRODUTO" this column turns into the customer's name, because the
    // product is then the one filter in use and stands in the echo lines.
    Column third = col(15, "Nome do Produto", A_PRODUTO, 40);
    Column spk = apart(200, 204, "SPK", A_SSERV), dias = apart(208, 210, "DIAS", A_DIAS);
    if (firstPageApart) {
        third.altReportKey = QStringLiteral("+PRODUTO");
        third.altPrinted = QStringLiteral("Razão Social");
        third.altKey = A_RAZAO;
        // apart() has already set the value tabs to 204 and 210, and they stay. Only the headings
        // move: at 200 and 208 on the first page, then directly over the values on the later ones.
        spk.tab = 204;
        spk.firstTab = 200;
        dias.tab = 210;
        dias.firstTab = 208;
    }
    return {item(), os(6), third, col(66, "PN CLIENTE", A_PN, 25), col(81, "DM", A_DM), col(86, "RMR", A_RMR), col(94, "CTRLI", A_CTRLI),
            col(104, "NR SERIE", A_SERIE, 10), number(apart(119, 123, "NFE", A_NOTA_ENTRADA)), apart(133, 135, "CCSP", A_CCSP), col(140, "SETOR", A_SETOR, 7),
            col(152, "RMX", A_RMX), apart(170, 166, "NFS", A_NF_SAIDA), col(190, "Sit Item", A_SITITEM, 10), spk, dias};
}

gridtable::Columns exitByCustomerAndDocument() {
    // The exit document, the entry and exit dates and the SLA stand where other sets have OCC, SPK
    // and DIAS. The member echoes ExitDocument, which is the sign for IMPRIMIR() to collect the
    // entry document's details from the grid first.
    return {item(), os(6), col(15, "Nome do Produto", A_PRODUTO, 35), col(55, "PN CLIENTE", A_PN, 25), col(80, "CTRLI", A_CTRLI),
            col(92, "NR SERIE", A_SERIE, 10), col(120, "CCSP", A_CCSP), col(128, "RME/RMX", A_RMX), col(143, "Sit Item", A_SITITEM, 10),
            col(160, "NOTA FISCAL", A_NF_SAIDA), col(182, "ENTRADA", A_DT_EM), col(194, "SAIDA", A_DT_ERM), col(208, "SLA", A_SLA)};
}

gridtable::Columns generalByCustomerProductAndDocument() {
    // A_NR_FISCAL is headed NR FISCAL here and PRNFS in generalByCustomer(); the key, not the
    // heading, tells which value is printed. The entry document is an echo line and so has no
    // column.
    return {item(), os(6), col(18, "DM", A_DM), col(22, "PRNFE", A_PRNFE), col(32, "RMR", A_RMR), col(42, "DT EM", A_DT_EM), col(60, "CTRLI", A_CTRLI),
            col(70, "NR SERIE", A_SERIE, 10), col(103, "CCSP", A_CCSP), col(111, "SETOR", A_SETOR, 7), col(120, "OCC", A_OCC), col(135, "RME/RMX", A_RMX),
            col(150, "NR FISCAL", A_NR_FISCAL), col(162, "NOTA DE SAIDA", A_NF_SAIDA), col(186, "Sit Item", A_SITITEM, 10), col(202, "SPK", A_SSERV),
            col(208, "DIAS", A_DIAS)};
}

gridtable::Columns repairByCustomerAndSector() {
    // This is repairByCustomer() without SETOR, which the member echoes. The columns from PN
    // CLIENTE to CCSP move ten positions right, for example from 88 to 98, while Sit Item, SPK and
    // DIAS stay.
    return {item(), os(9), col(18, "Nome do Produto", A_PRODUTO, 75), col(98, "PN CLIENTE", A_PN, 25), col(125, "DM", A_DM),
            col(131, "RMR", A_RMR), col(141, "CTRLI", A_CTRLI), col(151, "NR SERIE", A_SERIE, 25), col(181, "CCSP", A_CCSP), col(187, "Sit Item", A_SITITEM, 10),
            col(203, "SPK", A_SSERV), col(209, "DIAS", A_DIAS)};
}

// The widest member, printed at 6 points.
gridtable::Columns generalByCustomer() {
    // Tabs reach 275 here, while the other sets end at 210 or before. The font size is not part of
    // the columns: build() sets it on the member, and the two have to stay together. PRTS heads
    // the value that other sets call RME/RMX or RMX.
    return {item(), os(6), col(15, "Nome do Produto", A_PRODUTO, 35), col(63, "PN CLIENTE", A_PN, 25), col(84, "RMR", A_RMR),
            col(94, "CTRLI", A_CTRLI), col(104, "NR SERIE", A_SERIE, 10), number(col(137, "NFE", A_NOTA_ENTRADA)), col(150, "CCSP", A_CCSP),
            col(157, "SETOR", A_SETOR, 7), col(166, "OCC", A_OCC), col(196, "PRTS", A_RMX), col(212, "PRNFS", A_NR_FISCAL),
            col(222, "NOTA DE SAIDA", A_NF_SAIDA), col(247, "Sit Item", A_SITITEM, 10), col(265, "SPK", A_SSERV), col(275, "DIAS", A_DIAS)};
}

// One line of the table in build(). The last fields are given by position: "53, false, false,
// true" is the usual break, no status line, no A4, and bold in set-up. A new field belongs at the
// end, or the existing rows would fill the wrong one.
struct Row {
    const char* name;
    const char* footer;
    QList<EchoLine> echoes;
    gridtable::Columns columns;
    int breakAbove = 53;
    bool statusLine = false;
    bool a4 = false;
    bool boldInSetUp = false;
};

// Copies only what a Row can say. The rest of the member keeps its own defaults, and build() sets
// the exceptions afterwards: head office columns, fixed title, count line and table font size.
Member make(const Row& r) {
    Member m;
    m.name = QString::fromLatin1(r.name);
    m.footerCode = QString::fromLatin1(r.footer);
    m.echoes = r.echoes;
    m.columns = r.columns;
    m.breakAbove = r.breakAbove;
    m.statusLine = r.statusLine;
    m.a4 = r.a4;
    m.boldInSetUp = r.boldInSetUp;
    return m;
}

QList<Member> build() {
    const EchoLine customer(Echo::Customer), product(Echo::Product), partNumber(Echo::PartNumber, true), document(Echo::Document);
    // The names that listingFor() gives for the analytic view must stand here letter for letter. A
    // name changed on one side only still compiles, but member() then finds nothing and IMPRIMIR()
    // does not print.
    const QList<Row> rows{
        // By customer.
        {"RELATORIO_PDCIAFISCAL_RS", "0050-RDPDFISCAL", {customer}, byCustomer(7, true), 53, true},
        {"RELATORIO_PDCIAFISCALSAIDA_RS", "0050-RDPDFISCAL", {customer}, byCustomer(6, false)},
        {"RELATORIO_PDCIAREPARO_RS", "0058-RDPDREPARORS", {customer}, repairByCustomer()},
        // By customer and document.
        {"RELATORIO_PDCIAFISCAL_RSNF", "0051-RDPDFISCALRSNF", {customer, document}, byCustomerAndDocument(30), 53, false, false, true},
        {"RELATORIO_PDCIAREPARO_RSNF", "0060-RDPDREPARORSNF", {customer, document}, repairByCustomer()},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNF", "0051-RDPDFISCALRSNF", {customer, document}, byCustomerAndDocument(35)},
        // By customer and product.
        {"RELATORIO_PDCIAFISCAL_RSPROD", "0052-RDPDFISCALRSPROD", {customer, product, partNumber}, withProduct()},
        {"RELATORIO_PDCIAREPARO_RSPROD", "0059-RDPDREPARORSPRD", {customer, product, partNumber}, without(withProduct(), A_RMX)},
        {"RELATORIO_PDCIAFISCALSAIDA_RSPROD", "0052-RDPDFISCALRSPROD", {customer, product, partNumber}, withProduct()},
        {"RELATORIO_PDCIAFISCALGERAL_RSPROD", "0052-RDPDFGERALRSPR", {customer, product}, generalByCustomerAndProduct(), 55, false, true},
        // By customer, document and product.
        {"RELATORIO_PDCIAFISCAL_RSNFPROD", "0053-RDPDFISCALRSNFPR", {customer, product, partNumber, document}, byCustomerDocumentAndProduct(),
         53, false, false, true},
        {"RELATORIO_PDCIAREPARO_RSNFPROD", "0062-RDPDREPARONFPR", {customer, product, partNumber, document},
         without(byCustomerDocumentAndProduct(), A_RMX)},
        {"RELATORIO_PDCIAFISCALSAIDA_RSNFPROD", "0053-RDPDFISCALRSNFPR", {customer, product, partNumber, document},
         byCustomerDocumentAndProduct()},
        // By document, and the general repair listing.
        {"RELATORIO_PDCIAFISCAL_NF", "0054-RDPDFISCALNF", {document}, byDocument()},
        {"RELATORIO_PDCIAFISCALSAIDA_NF", "0054-RDPDFISCALNF", {document}, byDocument()},
        {"RELATORIO_PDCIAREPARO_NF", "0061-RDPDREPARONF", {document}, repairByDocument()},
        {"RELATORIO_PDCIAREPARO", "0057-RDPDREPARO", {}, repairByDocument()},
        // By document and product.
        {"RELATORIO_PDCIAFISCAL_NFPROD", "0055-RDPDFISCALNFPRD", {product, partNumber, document}, withProduct()},
        {"RELATORIO_PDCIAREPARO_NFPROD", "0063-RDPDREPARONFP", {product, partNumber, document}, without(withProduct(), A_RMX)},
        {"RELATORIO_PDCIAFISCALSAIDA_NFPROD", "0055-RDPDFISCALNFPRD", {product, partNumber, document}, withProduct()},
        // By product.
        {"RELATORIO_PDCIAFISCAL_PROD", "0056-RDPDFISCALPROD", {product, partNumber}, byProduct()},
        {"RELATORIO_PDCIAREPARO_PROD", "0064-RDPDREPAROPROD", {product, partNumber}, repairByProduct()},
        {"RELATORIO_PDCIAFISCALSAIDA_PROD", "0056-RDPDFISCALPROD", {product, partNumber}, byProduct()},
        // Report 48: the general listing, the exit listing, by customer.
        {"RELATORIO_PDCIAFISCALGERAL", "PDCIAFISCALRS", {EchoLine(Echo::Customer, true), EchoLine(Echo::Product, true)}, general(true), 55,
         true, true},
        {"RELATORIO_PDCIAFISCAL_RSNF_SAIDA", "0051-RDPDFISCALRSNF", {customer, EchoLine(Echo::ExitDocument)}, exitByCustomerAndDocument()},
        {"RELATORIO_PDCIAFISCALGERAL_RSNFPROD", "0112-RDPDGERRZPDNF", {customer, product, partNumber, document},
         generalByCustomerProductAndDocument(), 53, false, false, true},
        {"RELATORIO_PDCIAFISCALGERAL_RSOCC", "0113-RDPDGERRZOCC", {customer, EchoLine(Echo::PurchaseOrder, true)}, general(false), 55, true,
         true, true},
        // Report 46's catch-all and its listing by product and status.
        {"RELATORIO_PDCIAFISCAL_NFOCC", "0054-RDPDFISCALNF", {EchoLine(Echo::Document, true), EchoLine(Echo::PurchaseOrder, true)},
         byDocument()},
        {"RELATORIO_PDCIAFISCAL_PRODSTATUS", "0111-RDPDFISCALPSPK", {product, partNumber, EchoLine(Echo::StatusVantoris, true)},
         without(byProduct(), A_SSERV), 53, false, false, true},
        // Item, quantity and status of a grid's rows: no dispatch cell selects it.
        {"RELATORIO_PDCIAFISCAL_STATUS", "0050-RDPDFISCAL", {customer}, {col(0, "Item", A_ID), col(9, "QTDE", A_OS), col(20, "SPK", A_RAZAO)}, 53,
         true},
        // By customer and status or sector.
        {"RELATORIO_PDCIAFISCALSAIDA_RSSTATUS", "0050-RDPDFISCAL", {customer, EchoLine(Echo::Status, true)}, byCustomer(6, false)},
        {"RELATORIO_PDCIAREPARO_RSSETOR", "0114-RDPDRPRZSETOR", {customer, EchoLine(Echo::Sector, true)}, repairByCustomerAndSector(), 53,
         false, false, true},
    };
    QList<Member> out;
    for (const Row& r : rows) out << make(r);
    // The repair listing by customer and product names each row's branch for a head office
    // with its branches.
    for (Member& m : out)
        if (m.name == QLatin1String("RELATORIO_PDCIAREPARO_RSPROD")) m.headOfficeColumns = withProductAndBranch();
    // The exit-side listing no dispatch cell selects, with its fixed title and count line, and
    // the widest one.
    Member exit = make({"RELATORIO_PDCIAFISCALSAIDA", "PDCIAFISCALRS", {customer},
                        {item(), os(6), col(15, "Nome do Produto", A_PRODUTO, 40), col(73, "PN CLIENTE", A_PN, 25), col(94, "DM", A_DM),
                         col(100, "RMR", A_RMR), col(110, "CTRLI", A_CTRLI), col(120, "NR SERIE", A_SERIE, 10), number(col(133, "NFE", A_NOTA_ENTRADA)),
                         apart(146, 148, "CCSP", A_CCSP), col(153, "SETOR", A_SETOR, 7), col(163, "OCC", A_OCC), col(173, "RME/RMX", A_RMX),
                         col(185, "Sit Item", A_SITITEM, 10), apart(200, 204, "SPK", A_SSERV), apart(208, 210, "DIAS", A_DIAS)},
                        55, false, true});
    // The padding is part of the title: 25 spaces before the text and 21 after it, the same as in
    // the first title of the fiscal management console's listings.
    exit.fixedTitle = QString(25, QLatin1Char(' ')) + QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL") + QString(21, QLatin1Char(' '));
    exit.countLineOnly = true;
    out << exit;
    // The break value of 73, against 53 and 55 for the other members, goes with the smaller type
    // set on the next line.
    Member wide = make({"RELATORIO_PDCIAFISCALGERAL_RS", "0079-RDPGRAZAO", {customer}, generalByCustomer(), 73});
    wide.tableFontSize = 6;
    out << wide;
    return out;
}

// The grouped report's layouts, each a row keyed by the grouping key (and, for "+PRODUTO+NOTA",
// by the party scope). A column names the value it prints; its position is the one the
// console's grouped layout gives that value for the key, so heading and values cannot part.
// A grouped report's column: its heading at a tab over the value it prints, keyed by it.
Column grouped(int tab, const char* heading, grouping::Value value, int cut = 0) { return col(tab, heading, int(value), cut); }
// Any takes every party scope, HeadOffice only that of a head office with its branches, and Single
// everything but that.
enum class Scope { Any, Single, HeadOffice };
struct GroupedLayout {
    const char* key;
    Scope scope;
    const char* footer;
    gridtable::Columns columns;
};

const QList<GroupedLayout>& groupedLayouts() {
    using V = grouping::Value;
    // Every layout starts with this Item column except "+DATA+EQP", which starts with the date.
    const Column item = grouped(0, "Item", V::Item), qtde80 = grouped(80, "QTDE", V::Qtde);
    // Keys are compared whole, so the same groupings in another order find nothing. Only
    // "+PRODUTO+NOTA" has two rows; their scopes exclude each other, so it does not matter which
    // comes first.
    static const QList<GroupedLayout> layouts{
        {"+PRODUTO+STATUS", Scope::Any, "0098-RDPDFISCALRSA1",
         {item, grouped(6, "Nome do Produto", V::ProductName, 35), grouped(60, "PN CLIENTE", V::PartNumber, 25), qtde80, grouped(88, "SPK", V::Status)}},
        {"+PRODUTO", Scope::Any, "0099-RDPDFISCALRSA2",
         {item, grouped(10, "Nome do Produto", V::ProductName), grouped(150, "PN CLIENTE", V::PartNumber), grouped(195, "QTDE", V::Qtde)}},
        {"+PRODUTO+NOTA+STATUS", Scope::Any, "0100-RDPDFISCALRSA3",
         {item, grouped(6, "Nome do Produto", V::ProductName, 35), grouped(55, "PN CLIENTE", V::PartNumber, 25), grouped(75, "QTDE", V::Qtde),
          grouped(83, "NF.Entrada", V::EntryDoc, 9), grouped(95, "SPK", V::Status)}},
        {"+PRODUTO+NOTA", Scope::Single, "0101-RDPDFISCALRSA4",
         {item, grouped(10, "Nome do Produto", V::ProductName), grouped(140, "PN CLIENTE", V::PartNumber), grouped(180, "QTDE", V::Qtde),
          grouped(190, "NF.Entrada", V::EntryDoc)}},
        {"+PRODUTO+NOTA", Scope::HeadOffice, "0109-RDPDFISCALRSAB",
         {item, grouped(10, "Nome do Produto", V::ProductName, 75), grouped(110, "PN CLIENTE", V::PartNumber), grouped(145, "QTDE", V::Qtde),
          grouped(155, "NF.Entrada", V::EntryDoc), grouped(170, "UF", V::Uf), grouped(180, "FILIAL", V::PartyName)}},
        {"+PRODUTO+NOTA+SETOR+CCSP+STATUS", Scope::Any, "0102-RDPDFISCALRSA5",
         {item, grouped(6, "Nome do Produto", V::ProductName, 35), grouped(55, "PN CLIENTE", V::PartNumber, 25), grouped(75, "QTDE", V::Qtde),
          grouped(83, "NF.Entrada", V::EntryDoc, 9), grouped(95, "SETOR", V::Sector), grouped(104, "CCSP", V::Account), grouped(112, "SPK", V::Status)}},
        {"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS", Scope::Any, "0103-RDPDFISCALRSA6",
         {item, grouped(6, "Nome do Produto", V::ProductName, 35), grouped(55, "PN CLIENTE", V::PartNumber, 25), grouped(75, "QTDE", V::Qtde),
          grouped(83, "NF.Entrada", V::EntryDoc, 9), grouped(95, "SETOR", V::Sector), grouped(104, "SIT ITEM", V::ItemSituation), grouped(120, "CCSP", V::Account),
          grouped(128, "SPK", V::Status)}},
        {"+PRODUTO+SITITEM", Scope::Any, "0104-RDPDFISCALRSA7",
         {item, grouped(10, "Nome do Produto", V::ProductName), grouped(130, "PN CLIENTE", V::PartNumber), grouped(185, "QTDE", V::Qtde),
          grouped(195, "SIT ITEM", V::ItemSituation)}},
        {"+DATA+EQP", Scope::Any, "0104-RDPDFISCALRSA7", {grouped(0, "Data", V::Date), grouped(15, "Equipamento", V::Equipment), grouped(100, "QTDE", V::Qtde)}},
        {"+EQP", Scope::Any, "0104-RDPDFISCALRSA7", {item, grouped(10, "Equipamento", V::Equipment), grouped(100, "QTDE", V::Qtde)}},
        {"+PRODUTO+SETOR+SITITEM", Scope::Any, "0105-RDPDFISCALRSA8",
         {item, grouped(10, "Nome do Produto", V::ProductName), grouped(130, "PN CLIENTE", V::PartNumber), grouped(175, "QTDE", V::Qtde), grouped(185, "SETOR", V::Sector),
          grouped(195, "SIT ITEM", V::ItemSituation)}},
        {"+PRODUTO+SETOR+SITITEM+CCSP", Scope::Any, "0106-RDPDFISCALRSA9",
         {item, grouped(10, "Nome do Produto", V::ProductName), grouped(130, "PN CLIENTE", V::PartNumber), grouped(165, "QTDE", V::Qtde), grouped(175, "SETOR", V::Sector),
          grouped(185, "SIT ITEM", V::ItemSituation), grouped(205, "CCSP", V::Account)}},
        {"+PRODUTO+SETOR+SITITEM+CCSP+STATUS", Scope::Any, "0107-RDPDFISCALRSAA",
         {item, grouped(10, "Nome do Produto", V::ProductName), grouped(130, "PN CLIENTE", V::PartNumber), grouped(160, "QTDE", V::Qtde), grouped(170, "SETOR", V::Sector),
          grouped(180, "SIT ITEM", V::ItemSituation), grouped(198, "CCSP", V::Account), grouped(205, "SPK", V::Status, 3)}},
        {"+PRODUTO+NOTA+CCSP+STATUS", Scope::Any, "0108-RDPDFISCALRSAB",
         {item, grouped(6, "Nome do Produto", V::ProductName, 35), grouped(55, "PN CLIENTE", V::PartNumber, 25), grouped(75, "QTDE", V::Qtde),
          grouped(83, "NF.Entrada", V::EntryDoc, 9), grouped(95, "CCSP", V::Account), grouped(103, "SPK", V::Status)}},
    };
    return layouts;
}

const GroupedLayout* groupedLayout(const QString& key, const QString& partyScope) {
    const bool headOffice = partyScope == listing::kMatrizFilial;
    for (const GroupedLayout& l : groupedLayouts()) {
        if (key != QLatin1String(l.key)) continue;
        // For "+PRODUTO+NOTA" with a head office and its branches, the Single row is passed over
        // and the search goes on to the HeadOffice row, which adds UF and FILIAL. With another
        // scope the Single row is taken at once.
        if ((l.scope == Scope::Single && headOffice) || (l.scope == Scope::HeadOffice && !headOffice)) continue;
        return &l;
    }
    return nullptr;
}

} // namespace

// Uses the same lookup as groupedReport(), so a true answer means that the report will find a
// layout for this key and scope.
bool hasGroupedLayout(const QString& groupingKey, const QString& partyScope) { return groupedLayout(groupingKey, partyScope) != nullptr; }

std::optional<Member> groupedReport(const listing::Controls& c, const ui::FlexGrid& grid) {
    const bool headOffice = c.partyScope == listing::kMatrizFilial;
    if (const GroupedLayout* found = groupedLayout(c.groupingKey, c.partyScope)) {
        const GroupedLayout& l = *found;
        // This gives each value its position in the grid for the same key and scope. It goes along
        // with the member as m.shown, because the keys in m.columns are value codes and not grid
        // columns.
        const gridtable::Columns layout = grouping::columns(grouping::tickedOf(c.groupingKey), headOffice);
        Member m;
        m.name = kGroupedReport;
        m.footerCode = QString::fromLatin1(l.footer);
        m.echoes = {Echo::Customer, EchoLine(Echo::Document, true)};
        m.statusLine = false;
        m.groupedLines = true;
        m.shown = layout;
        // Every group the grid holds is printed: its row number is never empty.
        m.keyColumn = grouping::position(layout, grouping::Value::Item);
        for (const Column& g : l.columns) {
            const int at = grouping::position(layout, grouping::Value(g.key));
            // A column is left out when its value has no place in the layout, when the place lies
            // beyond the grid, or when the grid shows another heading there, so that no value
            // prints under a wrong heading. The order of the tests matters: a negative position
            // must not reach TextMatrix() or layout[at].
            if (at < 0 || at >= grid.Cols() || grid.TextMatrix(0, at) != layout[at].title) continue;
            // A cut on the entry document asks for the number alone: with a cut of 9 the date is
            // left off and the cut cleared, while a column without a cut keeps the whole value.
            m.columns << (grouping::Value(g.key) == grouping::Value::EntryDoc && g.cut > 0 ? number(g) : g);
        }
        return m;
    }
    return std::nullopt;
}

namespace {

// What the grid holds of the entry document: the last row's date, pre-invoice and RMR that
// have one, as the console's search leaves them.
void documentFound(listing::Controls& c, const ui::FlexGrid& grid) {
    // Cleared first, so that a field no row can fill ends up empty and does not keep the value it
    // came with.
    c.entryDate.clear();
    c.preInvoice.clear();
    c.receipt.clear();
    // Runs upward and ends at row 1, since row 0 holds the headings, or as soon as all three are
    // found. Each field is filled on its own, so the three may come from different rows.
    for (int r = grid.Rows() - 1; r >= 1 && (c.entryDate.isEmpty() || c.preInvoice.isEmpty() || c.receipt.isEmpty()); --r) {
        if (c.entryDate.isEmpty()) {
            const QString doc = grid.TextMatrix(r, A_NOTA_ENTRADA);
            // In "000123 - D" the separator starts at 6, and the text from 9 on, "D", is taken. A
            // cell without the separator gives no date, and the search goes on to the row above.
            const int dash = int(doc.indexOf(QLatin1String(" - ")));
            if (dash >= 0) c.entryDate = doc.mid(dash + 3).trimmed();
        }
        if (c.preInvoice.isEmpty()) c.preInvoice = grid.TextMatrix(r, A_PRNFE);
        if (c.receipt.isEmpty()) c.receipt = grid.TextMatrix(r, A_RMR);
    }
}

} // namespace

const QList<Member>& members() {
    // Built on the first call and kept unchanged until the program ends, so the pointers that
    // member() gives out stay valid.
    static const QList<Member> list = build();
    return list;
}

const Member* member(const QString& name) {
    // Names are compared exactly, with upper and lower case distinct; an empty or unknown name
    // gives nullptr, which the caller has to test for.
    for (const Member& m : members())
        if (m.name == name) return &m;
    return nullptr;
}

// The controls come in by value: documentFound() fills in this copy, and the caller's own stay as
// they were.
listing::Outcome IMPRIMIR(const QString& name, listing::Controls controls, const ui::FlexGrid& grid) {
    listing::Outcome none;
    none.printed = false;
    if (name == kGroupedReport) {
        // The grouped report is dealt with before the lookup because its member depends on the
        // controls and the grid. A grid with nothing below its heading row is turned away here; a
        // missing layout gives the same outcome.
        const std::optional<Member> grouped = grid.Rows() > 1 ? groupedReport(controls, grid) : std::nullopt;
        return grouped ? listing::IMPRIMIR_LISTAGEM(*grouped, controls, grid) : none;
    }
    const Member* m = member(name);
    if (!m) return none;
    // Only a member that echoes the exit document needs these details, and they have to be in the
    // controls before the printer gets them. The other members print with the controls as they
    // were given.
    if (std::any_of(m->echoes.begin(), m->echoes.end(), [](const EchoLine& e) { return e.what == Echo::ExitDocument; }))
        documentFound(controls, grid);
    return listing::IMPRIMIR_LISTAGEM(*m, controls, grid);
}

} // namespace pendency
