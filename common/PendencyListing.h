#pragma once
#include <QList>
#include <QString>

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
    Customer,     // "RAZAO SOCIAL .:" and the chosen party's name
    Product,      // "PRODUTO .:" code "-" name
    PartNumber,   // "PN CLIENTE .:" and the product search text
    Document      // "NOTA FISCAL .:" number, and "-" date when a date is typed
};

// One column of a member's layout: the heading and the value at a tab position.
struct Column {
    int tab = 0;
    QString heading;
    int gridColumn = -1;      // -1: the running item number
    int cut = 0;              // at most this many characters; 0 = the whole cell
    bool sixDigits = false;   // Format "000000"
    int valueTab = -1;        // the value's tab when it differs from the heading's
    // A column the report variant switches: with CMBRELATORIO reading altVariant the heading
    // and the grid column are these instead.
    QString altVariant, altHeading;
    int altGridColumn = -1;
};

struct Member {
    QString name;             // the listing's procedure name
    QString footerCode;       // printed in every footer
    QString errorCode;        // the console's trap code for this listing
    int breakAbove = 53;      // page row count above which a page breaks
    bool a4 = false;          // sets the paper size before the orientation
    QList<Echo> echoes{Echo::Customer};
    bool statusLine = true;   // "SPK .:" line when a status is chosen
    int keyColumn = 1;        // a grid row prints when this cell is not empty
    QList<Column> columns;
    // A fixed title in place of the report name (printed as it stands, an empty line after
    // the second star rule), and the count line in place of the period, status and report lines.
    QString fixedTitle;
    bool countLineOnly = false;
};

// The console's controls the frame reads, as texts.
struct Controls {
    QString company;                       // LBLEMPRESA of the main window
    QString title;                         // CMBOPCAO
    QString customer;                      // LBLRAZAOSOCIAL
    QString productCode, productName;      // LBLCODIGO, LBLPRODUTO
    QString pnCliente;                     // TXTPNCLIENTE
    QString docNumber, docDate;            // TXTDOCFISCAL, MSKDTDOCFISCAL ("__/__/____" when untyped)
    QString periodMode, dateField;         // CMBDATA, CMBFILTRO
    QString date, start, end;              // MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString spk, statusText;               // LBLSPK, CMBSTATUS
    QString step, variant, reportKey, order;   // CMBSEL, CMBRELATORIO, report key, CMBORDENAR
    QString selected;                      // LBLITENSELECIONADOS
};

// What a listing leaves behind: pages printed and grid data rows counted.
struct Outcome {
    int pages = 0;
    int items = 0;
};

// Prints one document of the member over the grid's rows 1 to Rows - 1 and ends it.
Outcome IMPRIMIR_LISTAGEM(const Member& member, const Controls& controls, const ui::FlexGrid& grid);

// A cell as a member prints it: cut, or as a six-digit number.
QString cellText(const Column& c, const QString& cell);

} // namespace listing
