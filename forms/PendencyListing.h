#pragma once
#include "common/GridTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui { class FlexGrid; }

// The frame of the pendency listing family: one landscape document drawn from a result
// grid on the current printer, in this order: page set-up, page header, title block with
// its echo lines, filter lines, report line, heading block, one body line per grid row
// whose key cell is not empty, a page break when the page's row count passes the member's
// break value, and the closing footer. A member is a row of a console's member table:
// its footer code, break value, echo lines and column layout. The listing reads no
// database; it draws the grid it is given.
namespace listing {

// The echo lines of the title block, 14-point, label joined to the value.
enum class Echo {
    Customer,        // "RAZAO SOCIAL .:" and the chosen party's name
    Product,         // "PRODUTO .:" code "-" name
    PartNumber,      // "PN CLIENTE .:" and the product search text
    Document,        // "NOTA FISCAL .:" number, and "-" date when a date is typed
    ExitDocument,    // "NOTA FISCAL .:" number, and the entry date, pre-invoice and RMR found
    PurchaseOrder,   // "ORDEM DE COMPRA .:" order " - Data de Validade da OCC >> " its deadline
    Status,          // "STATUS .:" and the chosen status
    StatusVantoris,  // at 10 points (set whether or not the line prints): "STATUS VANTORIS .:" and the status
    Sector,          // "SETOR .:" and the chosen sector
    CustomerProduct  // "RAZAO SOCIAL .:" the party's name, then "-" code "-" part number "-" name of the product
};

// An echo line and whether it prints only when its value is chosen (the party's name, the
// product's name, the search text, the document number, the order, the status or the sector).
struct EchoLine {
    EchoLine(Echo e, bool onlyWhenChosen = false) : what(e), onlyWhenSet(onlyWhenChosen) {}
    Echo what;
    bool onlyWhenSet;
    bool operator==(const EchoLine& o) const { return what == o.what && onlyWhenSet == o.onlyWhenSet; }
};

// A member's layout is a table of printed columns (gridtable::Column's printed heading, tab,
// cut and number form), each reading the grid's column of its key: the heading and the value at
// a tab position. Every value prints whole: a column wider than the room to the next one pushes
// the next along, and on a sheet that cannot hold them all a longer value wraps onto the lines
// below.

struct Member {
    QString name;             // the listing's procedure name
    QString footerCode;       // printed in every footer
    int breakAbove = 53;      // page row count above which a page breaks
    bool a4 = false;          // sets the paper size before the orientation
    bool boldInSetUp = false; // bold from the page set-up on, so the page header is bold too
    QList<EchoLine> echoes{Echo::Customer};
    bool statusLine = true;   // "SPK .:" line when a status is chosen
    int keyColumn = 1;        // a grid row prints when the cell of this key is not empty
    gridtable::Columns columns;
    // With the party scope "MATRIZ + FILIAL" (a head office with its branches) these columns
    // print instead, when there are any.
    gridtable::Columns headOfficeColumns;
    // The table the grid was laid out from, where its keys are not the grid's columns in order;
    // empty: the table's keys are its columns' places (an enum in column order).
    gridtable::Columns shown;
    // The font size of the heading block, the body and the footers; 0: the filter lines' 8.
    double tableFontSize = 0;
    // A fixed title in place of the report name (printed as it stands, an empty line after
    // the second star rule), and the count line in place of the period, status and report lines.
    QString fixedTitle;
    bool countLineOnly = false;
    // The count line alone, at the margin, and plain type from it on.
    bool countAtMargin = false;
    // The grouped report's report line (with the grouping key) and its count line.
    bool groupedLines = false;
    // The font size of the filter and report lines.
    double reportFontSize = 8;
};

// The console's controls the frame reads, as texts.
struct Controls {
    QString company;                       // LBLEMPRESA of the main window
    QString title;                         // CMBOPCAO
    QString customer;                      // LBLRAZAOSOCIAL
    QString partyScope;                    // LBLTIPOCST_RS: "FILIAL", "MATRIZ", "MATRIZ + FILIAL"
    QString productCode, productName;      // LBLCODIGO, LBLPRODUTO
    QString pnCliente;                     // TXTPNCLIENTE
    QString docNumber, docDate;            // TXTDOCFISCAL, MSKDTDOCFISCAL ("__/__/____" when untyped)
    QString entryDate, preInvoice, receipt;   // entry date, pre-invoice and RMR of the document found
    QString occ, occDeadline;              // TXTOCC, LBLDT_VAL (the order's deadline text)
    QString sector;                        // CMBNOME_SETOR
    QString periodMode, dateField;         // CMBDATA, CMBFILTRO
    QString date, start, end;              // MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString spk, statusText;               // LBLSPK, CMBSTATUS
    QString step, variant, reportKey, order;   // CMBSEL, CMBRELATORIO, report key, CMBORDENAR
    QString groupingKey;                   // the grouped view's key
    QString selected;                      // LBLITENSELECIONADOS
    QString quantityTotal;                 // LBLQTDE_REG
    QStringList echoLines;                 // the host's own echo lines, after the member's, each whole
};

// What a listing leaves behind: pages printed and grid data rows counted; printed is false
// when no document was begun.
struct Outcome {
    int pages = 0;
    int items = 0;
    bool printed = true;
};

extern const QString kMatrizFilial;   // "MATRIZ + FILIAL"

// Prints one document of the member over the grid's rows 1 to Rows - 1 and ends it.
Outcome IMPRIMIR_LISTAGEM(const Member& member, const Controls& controls, const ui::FlexGrid& grid);

// A printed column: its heading at a tab, over the grid's column of the key (kItemNumber: the
// running item number), the design giving the value `cut` characters.
gridtable::Column printedColumn(int tab, const QString& heading, int key, int cut = 0);
// A cell as a member prints it: whole, its number or code alone, or as a six-digit number.
QString cellText(const gridtable::Column& c, const QString& cell);
// The grid column a member's key reads.
int placeOf(const Member& m, int key);
// The first n characters of a text, never half of a letter written as two code units.
QString firstChars(const QString& text, int n);

} // namespace listing
