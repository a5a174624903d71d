/*
 * Describes the printed protocol sheets as data and prints the product label. Small helpers make
 * columns, lines and closing steps; rmr() and rme() combine them into receipt and dispatch sheets,
 * and buildSheets() adjusts each one and collects them in a table that sheet() searches by name.
 * The In() names are keys for values supplied at printing time, four of which come from
 * commonInputs(). The label does not use the table: IMPRIMIR_ETIQUETA writes straight to the
 * shared printer, where the order of font changes and prints matters.
 */
#include "protocols/ProtocolSheet.h"
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "forms/PendencyListing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/Ui.h"

#include <stdexcept>

namespace protocol_sheet {

namespace {

const QString kArial = QStringLiteral("Arial");

const char* const kRecebido =
    "Recebido Por .:___________________________________________________ Data ____/____/____ Hora .:___:___";
const char* const kProtocolo = "Protocolo de Recebimento-RMR-Entregar ao Destinatario";
const char* const kConferirPn = "Conferir o PN CLIENTE Com o Ctrl Interno - Certifique que o numero e o mesmo da Etiqueta";

// An ordinary column with the sixDigits flag raised; the service sheets use it for the OS number.
Column sixDigits(int tab, const char* heading, int source) {
    Column c = col(tab, heading, source);
    c.sixDigits = true;
    return c;
}
Column zone(int tab, const char* heading, int source) {
    Column c = col(tab, heading, source);
    c.nextZone = true;
    return c;
}
// The source is a marker constant instead of a grid column, so the item number is not read from
// the data. visto() does the same with its tick.
Column item() { return col(0, "Item", Column::kItemNumber); }
Column visto(int tab) { return col(tab, "Visto", Column::kTick); }

// The information lines the receipt sheets share.
Line cliente() { return line({T("Cliente >>.:"), In("LBLEMITENTE")}); }
// Only the blanks before the type vary between sheets, so the caller passes that stretch of text;
// the homologation sheets use a shorter one.
Line notaFiscal(const char* typeGap) {
    return line({T("Nota Fiscal : "), In("LBLNR_NFE"), T("-"), In("LBLDT_NFE"), T(typeGap), In("LBLTIPO_RMR")});
}
// Counts the selected items, LBLQTDEITENS_SEL, and shows the RMR number. nrFiscalEnvio() is its
// twin with the sending number and the plain LBLQTDEITENS count, so the two are not
// interchangeable.
Line nrFiscalRmr() {
    return line({T("Nr Fiscal .:"), In("LBLNR_FISCAL"), T("     RMR .: "), In("LBLRMR"), T("    Setor .: "), In("CMBNOME_SETOR"),
                 T("    Qtde Items .: "), In("LBLQTDEITENS_SEL")});
}
Line nrFiscalEnvio() {
    return line({T("Nr Fiscal .:"), In("LBLNR_FISCAL"), T("     NR ENVIO .: "), In("LBLnENVIO"), T("    Setor .: "), In("CMBNOME_SETOR"),
                 T("    Qtde Items .: "), In("LBLQTDEITENS")});
}
Line tipoRmerc() { return line({T("TIPO DE RMERC : "), In("LBLTIPO_RMERC")}); }
Line tipoRmr() { return line({T("TIPO DE RMR : "), In("LBLTIPO_RMR")}); }

// The columns of the receipt's service sheets (dispatch, cover, service variant) and of the
// return and homologation sheets, which drop the customer serial.
QList<Column> serviceColumns() {
    return {item(), sixDigits(6, "OS", 3), col(15, "Nome do Produto", 10, 40), col(63, "PN CLIENTE", 8, 25), col(83, "CTRLI", 4),
            col(93, "Nr Serie", 5, 10), col(107, "Serial Cliente", 12), col(127, "Sit Item", 7, 10), visto(140)};
}
// Reads the same sources as serviceColumns() apart from 12, the customer serial. The freed width
// moves PN CLIENTE from 63 to 73, CTRLI from 83 to 93 and the serial from 93 to 103, while Sit
// Item comes back from 127 to 117.
QList<Column> narrowServiceColumns(const char* serie) {
    return {item(), sixDigits(6, "OS", 3), col(15, "Nome do Produto", 10, 40), col(73, "PN CLIENTE", 8, 25), col(93, "CTRLI", 4),
            col(103, serie, 5, 10), col(117, "Sit Item", 7, 10), visto(137)};
}

// Closing blocks.
QList<Step> checks() { return {font(12), say(kConferirPn), say("Certifique se o PN CLIENTE Corresponde ao PRODUTO"), say("Certifique A SITUAÇÃO DO PRODUTO")}; }
Step emitidoRmr() { return say({T("Emitido Por .:"), In("LBLFC_DT_HR_EM_RMR")}); }
Step emitidoRme() { return say({T("Emitido Por .:"), In("LBLFC_DT_HR_EM_RME")}); }
// The user, date and time are keys that commonInputs() fills, so this line needs nothing from the
// screen itself.
Step enviado() { return say({T("Enviado Por .:"), In("LBLUSUARIO"), T("-"), In("DATA_SISTEMA"), T("-"), In("HORA")}); }
Step total() { return say({T("Total De Items >> "), In("LBLQTDEITEMS")}, 20); }
// The checks set size 12 and the signature part goes down to 10. A font step holds for the steps
// after it, so new steps must go on the right side of the change.
QList<Step> signedClosing() {
    QList<Step> s = checks();
    s << end() << font(10) << emitidoRmr() << enviado() << say(kRecebido) << end(3);
    return s;
}
QList<Step> protocolClosing() { return {font(12), say(kProtocolo), end()}; }

// The common ground of the receipt sheets: portrait, with the RMR_ENVIO_SERV codes. Callers get
// the Sheet by value and override single fields before adding it to the table, so a default
// changed here reaches each receipt sheet that does not set that field itself.
Sheet rmr(const char* name, Line title, QList<Line> info, QList<Column> columns, Rows rows, QList<Step> closing) {
    Sheet s;
    s.name = QString::fromLatin1(name);
    s.portrait = true;
    s.title = std::move(title);
    s.info = std::move(info);
    s.columns = std::move(columns);
    s.rows = rows;
    s.pageCode = s.endCode = QStringLiteral("RMR_ENVIO_SERV");
    s.closingCode = QStringLiteral("REL_RMR_ENVIO_SERV");
    s.closing = std::move(closing);
    return s;
}

// The dispatch counterpart of rmr(): it takes all rows, adds the RME number to the title and uses
// its own rules and codes. It leaves info empty, so a caller that wants information lines assigns
// them afterwards, as the stock sheet does not.
Sheet rme(const char* name, const char* title, QList<Column> columns, QList<Step> closing) {
    Sheet s;
    s.name = QString::fromLatin1(name);
    s.title = line({T(title), In("LBLRME")});
    s.infoAt14 = false;
    s.blankBeforeRule = false;
    s.secondRule = s.repeatRule = QStringLiteral("-");
    s.columns = std::move(columns);
    s.rows = Rows::All;
    s.pageCode = QStringLiteral("RMX_ENVIO");
    s.endCode = QStringLiteral("RMX_RME_ESTOQUE");
    s.closingCode = QStringLiteral("REL_RME_ENVIO");
    s.closing = std::move(closing);
    return s;
}

// Only the origin line differs between the sheets that use this: one reads it from the screen, the
// production sheet gives a fixed text.
QList<Line> rmeInfo(Line origin) {
    return {line({T("TIPO RME .: "), In("CMBTIPO_RME")}), std::move(origin), line({T("DESTINO .: "), In("CMBDESTINO_PSS")}),
            line({T("DEPARTAMENTO .: "), In("CMBNOME_DEPTO")}, "CMBNOME_DEPTO"), line({T("SETOR .: "), In("CMBNOME_SETOR")}, "CMBNOME_SETOR")};
}

// Builds the thirteen sheets. A sheet's name is its lookup key in sheet(), so it must stay unique
// and match what callers ask for exactly. Sheets that come with a cover are made in a loop that
// runs for the sheet first and then for the cover.
QList<Sheet> buildSheets() {
    QList<Sheet> all;

    // The receipt protocol's dispatch sheet, with the stub the destination signs.
    Sheet envio = rmr("RELATORIO_REL_RMR_ENVIO_SERV",
                      line({T(" RMR     Destino -> "), In("CMBDESTINO_PSS"), T(" Envio .:  "), In("LBLnENVIO")}),
                      {cliente(), notaFiscal("                    Tipo de RMR >>.:"), nrFiscalRmr(), tipoRmerc(), tipoRmr()},
                      serviceColumns(), Rows::MarkedUnlessReprint, checks());
    // Undoes the portrait setting of rmr(); this is the one receipt sheet that also carries a
    // stub.
    envio.portrait = false;
    envio.stub = true;
    envio.stubLine = line({T("ENVIO .:"), In("LBLnENVIO"), T(" Nr Fiscal .:"), In("LBLNR_FISCAL"), T("     RMR .: "), In("LBLRMR"), T("    Setor .: "),
                           In("CMBNOME_SETOR"), T("    Qtde Items .: "), In("LBLQTDEITENS_SEL"), T(" Data .: "), In("DATA_SISTEMA"),
                           T(" Hora .: "), In("HORA")});
    // Appended to the checks already passed as closing, so the checks print first at size 12 and
    // these lines follow at size 10.
    envio.closing << end() << font(10) << emitidoRmr() << enviado() << end(17);
    all << envio;

    // Its cover sheet, headed "ROSTO RMR".
    all << rmr("RELATORIO_REL_RMR_ENVIO_SERV_ROSTO", line({T("        RMR     ROSTO RMR .:  "), In("LBLRMR")}),
               {cliente(), notaFiscal("                    Tipo de RMR >>.:"), nrFiscalRmr()}, serviceColumns(), Rows::Marked,
               {say(kProtocolo), font(12), say(kConferirPn), end()});

    // The service dispatch sheet without stub.
    all << rmr("RELATORIO_REL_RMR_ENVIO_SERV_SIMPLES",
               line({T("        RMR     Destino -> "), In("CMBDESTINO_PSS"), T("    Envio .:  "), In("LBLnENVIO")}),
               {cliente(), notaFiscal("                    Tipo de RMR >>.:"), nrFiscalRmr()}, serviceColumns(), Rows::Marked,
               signedClosing());

    // Goods for stock, listed from the fiscal document's item layout, and its cover.
    const QList<Line> comInfo{cliente(),
                              line({T("Nota Fiscal : "), In("LBLNR_NFE"), T("-"), In("LBLDT_NFE")}),
                              line({T("Nr Fiscal .:"), In("LBLNR_FISCAL"), T("     NR ENVIO .: "), In("LBLnENVIO"),
                                    T("                    Qtde Items .: "), In("LBLQTDEITENS")}),
                              tipoRmerc(),
                              tipoRmr(),
                              line({T("Destino .: "), In("CMBDESTINO_PSS")}, "CMBDESTINO_PSS")};
    // The sources follow another row layout than the service sheets: here 3 is the product code
    // and 2 the quantity, while there 3 is the OS number.
    const QList<Column> comColumns{item(), col(6, "Codigo", 3), col(18, "Nome do Produto", 4, 60), col(93, "PN CLIENTE", 5, 25),
                                   col(117, "Qtde", 2), visto(137)};
    QList<Step> comClosing{font(12), say("Conferir o CODIGO DO PRODUTO E A QTDE "), say("Certifique se o PN FORNECEDOR Corresponde ao PRODUTO"),
                           end(), font(10), emitidoRmr(), enviado(), say(kRecebido), end(3)};
    const Line comTitle = line({T("                         RMR - PRODUTOS - ESTOQUE >>>>>>  "), In("LBLRMR")});
    // Sheet and cover share title, information lines, columns and rows; just the name and the
    // closing differ.
    for (const bool cover : {false, true}) {
        Sheet s = rmr(cover ? "RELATORIO_REL_RMR_ENVIO_COM_ROSTO" : "RELATORIO_REL_RMR_ENVIO_COM", comTitle, comInfo, comColumns, Rows::All,
                      cover ? protocolClosing() : comClosing);
        // Replaces the end code alone; the page and closing codes stay those set by rmr().
        s.endCode = QStringLiteral("RMR_ENVIO_COM");
        all << s;
    }

    // Homologation service, and its cover.
    for (const bool cover : {false, true}) {
        Sheet s = rmr(cover ? "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ROSTO" : "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO",
                      line({T("       RMR - SERVIÇO HOMOLOGAÇÃO - GARVO >> "), In("LBLRMR")}),
                      {cliente(), notaFiscal("  Tipo de RMR >>.:"), nrFiscalEnvio()}, narrowServiceColumns("NR SERIE"), Rows::Marked,
                      cover ? protocolClosing() : signedClosing());
        all << s;
    }

    // The return of outsourced repairs, and its cover.
    for (const bool cover : {false, true}) {
        // Like signedClosing() but with one more end() before the signature line, so it is spelled
        // out here. The cover drops it for the protocol line alone, without the end() that
        // protocolClosing() adds.
        QList<Step> closing = checks();
        closing << end() << font(10) << emitidoRmr() << enviado() << end() << say(kRecebido) << end(3);
        Sheet s = rmr(cover ? "RELATORIO_REL_RMR_RETORNO_CTRLEPF_ROSTO" : "RELATORIO_REL_RMR_RETORNO_CTRLEPF",
                      line({T("                         RMR - RETORNO CTRLEPF - GARVO >>>>>>  "), In("LBLRMR")}),
                      {cliente(), notaFiscal("                    Tipo de RMR >>.:"), nrFiscalEnvio()}, narrowServiceColumns("NR SERIE"),
                      Rows::Marked, cover ? QList<Step>{font(12), say(kProtocolo)} : closing);
        all << s;
    }

    // The stock units an RMR put into the stock book.
    {
        Sheet s = rmr("RELATORIO_REL_RMR_RELESTOQUE", line({T("                         RMR - RELESTQ >>>>>>  "), In("LBLRMR")}),
                      {line({T("EMITENTE >>.:"), In("LBLEMITENTE")}),
                       line({T("Nr Fiscal .:"), In("LBLNR_FISCAL"), T("            Nota Fiscal : "), In("LBLNR_NFE"), T("-"), In("LBLDT_NFE")}),
                       tipoRmerc(), tipoRmr(), line({T("Destino .: >>"), In("CMBDESTINO_PSS")}, "CMBDESTINO_PSS")},
                      {col(0, "ITEM", Column::kItemNumber), col(7, "IDprod", 0), col(16, "Codigo", 1), col(25, "Nome do Produto", 2, 60),
                       zone(93, "CTRL INTERNO", 3), zone(117, "SERIE PECA", 4), visto(137)},
                      Rows::All, {});
        s.extraHeaderLine = QStringLiteral("LBLITENSELECIONADOS");
        // All three codes set by rmr() are replaced, since this sheet goes by a single code.
        s.pageCode = s.endCode = s.closingCode = QStringLiteral("REL_RMR_RELESTQ");
        all << s;
    }

    // The internal dispatch protocol, its stock sheet and the production variant.
    const char* const kEnvioTitle = "                         RME - RELATORIO DE ENVIO -  >>>>>>  ";
    const QList<Column> rmeColumns{item(), col(6, "OS", 7), col(15, "Nome do Produto", 3, 40), col(65, "PN CLIENTE", 4, 25),
                                   col(85, "CTRLI", 9), col(95, "NR SERIE", 8), col(120, "SIT ITEM", 13), visto(137)};
    // The shared start of the three dispatch closings. The + below makes a new list each time, so
    // the signature lines added for one sheet do not reach the next.
    QList<Step> rmeChecks = checks();
    rmeChecks << total() << font(10) << emitidoRme() << end();
    {
        Sheet s = rme("RELATORIO_REL_RME_ENVIO", kEnvioTitle, rmeColumns,
                      rmeChecks + QList<Step>{say("RME-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"), end()});
        s.stub = true;
        s.stubLine = line({T("RME .:"), In("LBLRME"), T("    Setor .: "), In("CMBNOME_SETOR"), T("    Qtde Items .: "), Num("QTDE_LINHAS"),
                           T(" Data .: "), In("DATA_SISTEMA"), T(" Hora .: "), In("HORA")});
        s.info = rmeInfo(line({T("ORIGEM .: "), In("LBLEMISSOR_DEPTO_SETOR")}));
        all << s;
    }
    {
        // Source 7 is headed IDPROD here and OS on the sheet above, and the SIT ITEM column is
        // left out. Two signature lines follow the checks, one for packing and one for stock.
        Sheet s = rme("RELATORIO_REL_RME_ENVIO_ESTOQUE", "                         RME - ESTOQUE -  >>>>>>  ",
                      {item(), col(6, "IDPROD", 7), col(15, "Nome do Produto", 3, 40), col(65, "PN CLIENTE", 4, 25), col(85, "CTRLI", 9),
                       col(95, "NR SERIE", 8), visto(137)},
                      rmeChecks + QList<Step>{say("Embalagem-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"),
                                              end(2),
                                              say("Estoque-Recebido Por .:______________________________________________ Data ____/____/____ Hora .:___:___"),
                                              end()});
        s.keyColumn = 2;
        s.closingCode = QStringLiteral("REL_RME_ESTOQUE");
        all << s;
    }
    {
        // The production rows have their own layout: the OS comes from 11, the serial from 16 and
        // the situation from 15, against 7, 8 and 13 on the ordinary dispatch sheet. The closing
        // is the shared checks alone, with no signature line.
        Sheet s = rme("RELATORIO_REL_RME_ENVIO_PRODUCAO", kEnvioTitle,
                      {item(), col(6, "OS", 11), col(15, "Nome do Produto", 3, 40), col(65, "PN CLIENTE", 2, 25), col(85, "CTRLI", 4),
                       col(95, "NR SERIE", 16), col(120, "SIT ITEM", 15), visto(137)},
                      rmeChecks);
        s.portrait = true;
        s.info = rmeInfo(line({T("ORIGEM .: CONTROLE DE PRODUÇÃO")}));
        all << s;
    }
    return all;
}

// Each empty print ends one line: it closes a line left open by a trailing Semi, or else leaves a
// blank one. A count of 0 prints nothing.
void ending(int count = 1) {
    for (int i = 0; i < count; ++i) ui::printer().print();
}

// An empty face keeps the current font and changes the size only. Bold is left as it was.
void setFont(const QString& face, double size) {
    ui::Printer& p = ui::printer();
    if (!face.isEmpty()) p.setFontName(face);
    p.setFontSize(size);
}

} // namespace

// Values are taken at the moment of the call, so call it for each printing and do not keep the
// result. The date is the login's working date while the hour comes from the clock, so the two
// need not belong to the same day. The keys must be spelled as in the In() calls above.
Inputs commonInputs() {
    const LoginContext& who = login::context();
    return {{QStringLiteral("LBLEMPRESA"), who.companyName},
            {QStringLiteral("LBLUSUARIO"), who.userName},
            {QStringLiteral("DATA_SISTEMA"), login::workingDateText()},
            {QStringLiteral("HORA"), ui::Now().toString(QStringLiteral("HH:mm:ss"))}};
}

// Built on the first call and kept until the program ends, so references to its sheets stay valid.
const QList<Sheet>& sheets() {
    static const QList<Sheet> all = buildSheets();
    return all;
}

// An exact, case-sensitive match. An unknown name is a programming error and throws; no empty
// sheet is returned.
const Sheet& sheet(const QString& name) {
    for (const Sheet& s : sheets())
        if (s.name == name) return s;
    throw std::logic_error("protocol sheet not in the member table: " + name.toStdString());
}

// Prints one label as a print job of its own, in two parts: the product id in bar code, then the
// serial in bar code, each with the same plain line beneath. The grid must have the layout read
// below: code in column 2, name in 3, id in 7, serial in 8 and CTRLI in 9.
void IMPRIMIR_ETIQUETA(const ui::FlexGrid& grid, qint64 row) {
    ui::Printer& p = ui::printer();
    const int r = int(row);
    // A row or column beyond the grid reads as empty text: with 8 columns, cell(7) is read and
    // cell(8) is empty. The label is still printed, with those places blank.
    auto cell = [&](int c) { return r >= 0 && r < grid.Rows() && c < grid.Cols() ? grid.TextMatrix(r, c) : QString(); };
    const QString code = cell(2), name = cell(3), id = cell(7), serial = cell(8), ctrli = cell(9);
    const QString plain = QStringLiteral("CODIGO.: ") + code + QStringLiteral("      CTRLI.: ") + ctrli + QStringLiteral("     SERIE.: ") + serial;
    const QString star = QStringLiteral("*");
    // Switches the printer to the bar code font, which stays on until the next setFont; readable
    // text printed before that would come out as bars.
    auto code39 = [&p] {
        p.setFontName(ui::kCode39Font);
        p.setFontSize(38);
        p.setFontBold(false);
    };
    // Set before the first print so that the whole job carries it; id 1234 gives ETIQUETA
    // IDPROD1234.
    p.setDocumentName(QStringLiteral("ETIQUETA IDPROD") + id);
    // The unit's product id.
    setFont(kArial, 8);
    p.print(ui::Tab(4), code);
    code39();
    // Code 39 starts and stops with an asterisk, so id 1234 goes out as *IDPROD1234*. Semi joins
    // the pieces without a gap; a missing star would make the code unreadable to a scanner.
    p.print(ui::Tab(2), star, ui::Semi, QStringLiteral("IDPROD") + id, ui::Semi, star, ui::Semi);
    ending();
    // Back to Arial, at size 6, for the spacing line between the bars and the text; the size then
    // rises to 8 for the plain line.
    setFont(kArial, 6);
    ending();
    p.setFontSize(8);
    p.print(ui::Tab(4), plain);
    // Its serial number.
    setFont(kArial, 8);
    ending();
    p.print(ui::Tab(4), name);
    p.setFontSize(30);
    // The closing Semi keeps the line open, so the large product code and the serial's bar code
    // stand side by side.
    p.print(ui::Tab(2), code, ui::Semi);
    code39();
    p.print(ui::Tab(14), star + serial, ui::Semi, star, ui::Semi);
    ending();
    setFont(kArial, 6);
    ending();
    p.setFontSize(8);
    p.print(ui::Tab(4), plain);
    // Closes the job; without it the next label would run on in the same document.
    p.EndDoc();
}

} // namespace protocol_sheet
