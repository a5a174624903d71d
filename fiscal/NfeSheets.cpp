/*
 * Prints the sheets behind the fiscal document viewers' buttons, with each layout held as data
 * instead of drawing code. A click enters at press, which finds its row in commands, settles the
 * printer and the copies, and calls runSheet once per copy. runSheet picks the layout by viewer
 * and sheet name, collects the label values its lines name, loads the grids in full and passes it
 * all to the print routine. The book sheet takes a separate branch there with its own layout
 * source. The tables are static, built on first use and then only read, so references and pointers
 * into them stay valid.
 */
#include "fiscal/NfeSheets.h"
#include "forms/ItemGridLayouts.h"
#include "common/LoginContext.h"
#include "forms/Frame.h"
#include "forms/SheetFrame.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "fiscal/NfeBookSheet.h"
#include "fiscal/NfeGoodsGrids.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <stdexcept>

namespace nfesheets {

namespace {

using namespace protocol_sheet;

// Compared as whole strings with v->member().name, so each value must equal the viewer's
// registered name exactly.
const QString kSaida = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA");
const QString kEntrada = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");
const QString kTerceiro = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");
const QString kCteTerceiro = QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE");
const QString kCce = QStringLiteral("FISCAL_FRMCCe_DETALHE");
const QString kCteProprio = QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE");
// Sheet names join the command rows to the layouts: a row in commands finds its layout by this
// text together with the viewer's name. The same text is passed to hostProc when the sheet runs.
const QString kRelprod = QStringLiteral("RELATORIO_RELPROD");
const QString kFfdProprio = QStringLiteral("DOCIMPR_FFD_PROPRIO");
const QString kFfdTerceiro = QStringLiteral("DOCIMPR_FFD_TERCEIRO");
const QString kAef = QStringLiteral("DOCIMPR_AEF_DETALHADO");
const QString kReports = QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!");
const QString kFicha = QStringLiteral("FICHA IMPRESSA COM SUCESSO!!!!");


// The unit grid a variant prints from, by its columns' keys, and whether it prints the unit's
// customer serial (which moves the situation further right).
struct ReportColumns {
    // Read only while productsSheet runs, which turns the keys into column numbers. The finished
    // Sheet keeps no link to the layout, so a temporary may be passed.
    const gridtable::Columns& layout;
    // Set only for the received-document viewer; when false the layout need not contain that
    // column, because its place is never looked up.
    bool customerSerial = false;
};

// Builds the products report shared by all the viewers that have one. dateLabel names the label
// holding the document date, since viewers differ there (LBLdhEmi or LBLDT_DF). rmxLine decides
// the form of the fiscal number line, whether an RMX line follows it, and the end code.
Sheet productsSheet(const char* dateLabel, const ReportColumns& g, bool rmxLine) {
    Sheet s;
    s.name = kRelprod;
    s.portrait = true;
    s.title = line({T("                 RELATORIO DE PRODUTOS NOTA FISCAL ")});
    s.info = {line({T("Cliente >>.:"), In("LBLEMITENTE")}), line({T("Nota Fiscal : "), Zeros("LBLNR_DF", 9), T("-"), In(dateLabel)})};
    if (rmxLine) {
        // The shipping request the document was made from; an incoming document has none.
        s.info << line({T("Nr Fiscal .: "), In("LBLNR_FISCAL")}, nullptr, 0);
        // Completed before it is appended, because the list stores a copy and later changes to
        // this variable would not reach the sheet.
        Line rmx = line({T("RMX .: "), In("LBLRMX")}, nullptr, 0);
        rmx.skipWhen = QStringLiteral("LBLtpNF");
        rmx.skipValue = QStringLiteral("0");
        s.info << rmx;
    } else {
        s.info << line({T("Nr Fiscal .:"), At(15, In("LBLNR_FISCAL"))}, nullptr, 0);
    }
    s.blankBeforeRule = false;
    s.secondRule = s.repeatRule = QStringLiteral("-");
    // The sheet reads the grid's cells by place: each key's place in the variant's layout.
    const auto at = [&](UnitKey key) {
        // A negative place means the layout lacks the key. Throwing here stops the build of the
        // static sheet table, so a layout that loses a printed column fails on the first lookup
        // instead of printing a wrong cell; the next lookup tries the build again.
        const int place = gridtable::position(g.layout, int(key));
        if (place < 0) throw std::logic_error("the unit grid has no column for a printed key");
        return place;
    };
    // Kept in a variable because the six-digit setting is made on the column after col has built
    // it.
    Column os = col(6, "OS", at(UnitKey::Order));
    os.sixDigits = true;
    s.columns = {col(0, "Item", Column::kItemNumber), os, col(15, "Nome do Produto", at(UnitKey::Name), 40),
                 col(73, "PN CLIENTE", at(UnitKey::PartNumber), 25), col(93, "CTRLI", at(UnitKey::Label)),
                 col(103, "NR SERIE", at(UnitKey::Serial), 10)};
    if (g.customerSerial) s.columns << col(120, "Serial Cliente", at(UnitKey::CustomerSerial), 10);
    // The customer serial starts at 120, so the situation moves from 130 to 136 to leave it room.
    // Both are appended last to keep the columns in left-to-right order.
    s.columns << col(g.customerSerial ? 136 : 130, "Sit Item", at(UnitKey::Situation), 10);
    s.rows = Rows::All;
    s.keyColumn = 1;
    s.pageCode = QStringLiteral("RPROD");
    // Only the end code depends on the variant: the own outgoing viewer ends with RPROD and the
    // others with RMX_ENVIO_SERV, while the page and closing codes are shared.
    s.endCode = rmxLine ? QStringLiteral("RPROD") : QStringLiteral("RMX_ENVIO_SERV");
    s.closingCode = QStringLiteral("RELPROD");
    s.closingFooterSize = 12;
    return s;
}

// The FFD sheet: the document block of the variant, the fiscal, status and products blocks, the
// items of GRIDPEDIDO, one footer code throughout. An outgoing document adds its fiscal billing,
// its receivable with the instalments of GRIDPAGAMENTO and its exit control.
enum class Ffd { Outgoing, Incoming, Received };

// The steps printed only when the input reads that value (and, when given, a number other than 0).
QList<Step> gated(QList<Step> steps, const char* needs, const char* value, const char* nonZero = nullptr, const char* onlyWhen = nullptr) {
    // Works on its own copy of the list, so the caller's steps stay as they were. Every step gets
    // the condition, fonts and rules included, so that a block is meant to appear or vanish as a
    // whole.
    for (Step& r : steps) {
        r.line.needs = QString::fromLatin1(needs);
        r.line.needsValue = QString::fromLatin1(value);
        // A null argument leaves the step's existing setting alone, whereas the needed label and
        // value above are always overwritten. Gating a step twice therefore keeps only the last
        // needed value.
        if (nonZero) r.line.nonZero = QString::fromLatin1(nonZero);
        if (onlyWhen) r.line.onlyWhen = QString::fromLatin1(onlyWhen);
    }
    return steps;
}

// Appends the body steps in printing order, so moving a statement moves its block on paper. Unlike
// productsSheet, the item columns are fixed grid positions: a change to the column order of
// GRIDPEDIDO or GRIDPAGAMENTO must be repeated here by hand.
Sheet ffdSheet(Ffd kind) {
    const char* const dash =
        "----------------------------------------------------------------------------------------------------------------------------------";
    // The incoming variant is the case where both flags are false.
    const bool received = kind == Ffd::Received, outgoing = kind == Ffd::Outgoing;
    Sheet s;
    // The outgoing and incoming variants share one name; the lookup tells them apart by the viewer
    // stored beside the sheet.
    s.name = received ? kFfdTerceiro : kFfdProprio;
    s.portrait = true;
    s.titleSize = 12;
    s.title = line({T(received ? "   FFD-FICHA FISCAL DOCUMENTO NFe TERCEIRO  >>> " : "   FFD-FICHA FISCAL DOCUMENTO NFe PROPRIO  >>> "), In("LBLNR_DF"),
                    T("  -  "), In("LBLdhEmi")});
    s.info = {line({T("Emitente >>.:"), In("LBLEMITENTE")}), line({T("Destinatario >>.:"), In("LBLDESTINATARIO")})};
    QList<Step>& b = s.body;
    b << font(12);
    if (received) {
        // This block carries no LBLtpNF condition, unlike the opening blocks of the two own
        // variants.
        b << say(dash) << say({T("  RMERC - RMR -> "), In("LBLRMR"), T("                  PRNFE( NR FISCAL ) .:  "), In("LBLNR_FISCAL")}) << say(dash);
        b << font(8) << say({T("IDtRMERC >>.:"), In("LBLTIPO_RMERC")}) << say({T("PRENOTA >>.:"), In("LBLTIPO_PRENOTA")})
          << say({T("Emito Por  >>.:"), In("LBLFC_DT_HR_EM_RMR")});
        b << font(12) << say(dash) << say({T("  ENTRADA FISCAL XML - VNRXML -> "), In("LBLVNRXML")}) << say(dash) << font(8)
          << say({T("Emito Por  >>.:"), In("LBLFC_DT_HR_XML")});
    } else if (outgoing) {
        // The pre-invoice line belongs to an outgoing document only.
        b << gated({say(dash),
                    say({T("PRENOTA FISCAL                      Nr Fiscal .:"), In("LBLNR_FISCAL"), T("        RMX .: "), In("LBLRMX"),
                         T("        NR FAT.: "), In("LBLNR_FAT")},
                        0),
                    say(dash)},
                   "LBLtpNF", "1")
          << font(10);
        Step order = say({T("ORDEM DE COMPRA .: "), In("LBLORDEMCOMPRA")}, 0);
        // The condition is the same label the line prints, so the caption does not appear without
        // a purchase order behind it.
        order.line.onlyWhen = QStringLiteral("LBLORDEMCOMPRA");
        b << order << font(8) << say({T("PRENOTA >>.:"), In("LBLTIPO_PRENOTA")}) << say({T("Emito Por  >>.:"), In("LBLFC_DT_HR_EM_RMX")});
    } else {
        // The receipt line belongs to an incoming document only.
        b << gated({say(dash), say({T("RMERC-Recebimento de Mercadoria     Nr Fiscal .:"), In("LBLNR_FISCAL"), T("        RMR .: "), In("LBLRMR")}, 0),
                    say(dash)},
                   "LBLtpNF", "0")
          << font(10);
        Step order = say({T("ORDEM DE COMPRA .: "), In("LBLOCF")}, 0);
        // Same rule as for the outgoing order, but this viewer holds the purchase order in LBLOCF.
        order.line.onlyWhen = QStringLiteral("LBLOCF");
        b << order << font(8) << say({T("PRENOTA >>.:"), In("LBLTIPO_PRENOTA")}) << say({T("Emito Por  >>.:"), In("LBLFC_DT_HR_EM_RMR")});
    }
    // LBLAAMM is a label on the outgoing viewer. AAMM_NOTA is a field of the other two viewer
    // classes, which formValue reads in place of a label.
    QList<Piece> book{T("  ESCRITA FISCAL - nAEF -> "), In("LBLnAEF"), T("                  ANO/MES "), YearMonth(outgoing ? "LBLAAMM" : "AAMM_NOTA")};
    if (kind == Ffd::Incoming) book << T("             CFOP .: ") << In("CFOP_DOCUMENTO");
    else book << T("             ");
    b << font(12) << say(dash) << say(book) << say(dash) << font(10);
    // The issuer identification label has a different name on the incoming viewer. Labels are
    // found by their text, so the odd spellings must stay as they are.
    b << say({T("IDtOFE >>.:"), In("LBLTIPO_OFE")}) << say({T("OFE .:"), In("LBLOPERACAO_ESPECIFICA")})
      << say({T("TLDF.:"), In("LBLLDF"), T("            IDtLF.:"), In("LBLTIPO_TLDF")}) << say({T("MODELO DOCUMENTO FISCAL >>.:"), In("LBLMODELO_FISCAL")})
      << say({T("SITUAÇÃO DO DOCUMENTO FISCAL >>.:"), In("LBLSITUACAODOCFISCAL")})
      << say({T("DATA LDF >>.:"), In("LBLDT_LDF"), T("      DATA VDF .:"), In("LBLDT_VDF"), T("         tpNf .:"), In("LBLTIPO_NF"),
              T("          IDF_EM .:"), In(kind == Ffd::Incoming ? "LBLIDENTIFICAO_EMISSOR" : "LBLIDENTIFICA_EMITENTE")})
      << say({T("NATUREZA OPERAÇÃO >>.:"), In("LBLNATUREZA_OPERACAO")});
    if (outgoing) {
        // This heading is printed whatever LBLtpNF reads; only the two blocks after it depend on
        // the value 1.
        b << say(dash) << say({T("  FATURAMENTO - FISCAL - NR FAT .:"), In("LBLNR_FAT"), T("                     ")}) << say(dash) << end();
        // The receivable and its instalments, when the document has one; the exit control, when
        // the document left under one.
        b << gated({font(12), say(dash),
                    say({T("  FATURAMENTO - COBRANÇA - nFat .:"), In("LBLnFat"), T("                     Nr Receita .:"), In("LBLNR_RECEITA")}),
                    say(dash), font(8),
                    table("GRIDPAGAMENTO", {col(0, "PARCELA", 1), col(12, "DUPLICATA", 2), col(35, "VENCTO", 3), col(50, "VL FATURA", 4),
                                            col(65, "COBRANÇA", 5), col(100, "NR FATURA", 6), col(115, "NF.FATURA", 13)})},
                   "LBLtpNF", "1", "LBLnFat");
        // The condition looks at LBLNR_CTRLS although the line prints LBLNR_ERM, so both labels
        // matter to this block.
        b << gated({font(12), say(dash), say({T("  CTRLE DE SAIDA - ERM .:"), In("LBLNR_ERM")}), say(dash)}, "LBLtpNF", "1", nullptr, "LBLNR_CTRLS");
    }
    b << font(10) << say(dash) << say({T("  STATUS PKE .:"), In("LBLSTATUS_VANTORIS")}) << say(dash);
    b << font(8) << font(12) << say(dash) << say("  PRODUTOS") << say(dash);
    s.blankBeforeRule = false;
    s.firstRule = s.secondRule = s.repeatRule = QStringLiteral("-");
    // The outgoing viewer lays its items out with the item row's key second.
    if (outgoing)
        s.columns = {col(0, "Item", 0), col(6, "Codigo", 2), col(15, "Nome do Produto", 3, 50), col(90, "QTDE", 5), col(100, "NCM", 9),
                     col(112, "vUnCom", 10), col(127, "vPROD", 11), col(142, "IDpRnf", 1)};
    else
        s.columns = {col(0, "Item", 0), col(6, "Codigo", 1), col(15, "Nome do Produto", 2, 50), col(90, "QTDE", 4), col(100, "NCM", 8),
                     col(112, "vUnCom", 9), col(127, "vPROD", 11), col(142, "IDpRnf", 24)};
    s.rows = Rows::All;
    s.keyColumn = 1;
    s.pageCode = s.endCode = s.closingCode = received ? QStringLiteral("DPS-012-FFD-TERCEIRO") : QStringLiteral("DPS-011-FFD-PROPRIO");
    s.closing = {font(12), end(2)};
    return s;
}

// A sheet of a viewer and the grid its rows come from.
struct ViewerSheet {
    // Forms the lookup key together with sheet.name; neither is unique alone, since one viewer has
    // several sheets and RELATORIO_RELPROD serves six viewers.
    QString viewer;
    // Object name under which runSheet searches the viewer's children for the main grid.
    QString grid;
    Sheet sheet;
};

// Each viewer and sheet name pair may appear once, because the lookup stops at the first match.
// The book sheet has no row here.
const QList<ViewerSheet>& viewerSheets() {
    // The outgoing viewer's grid holds the shipping request's units, the others the receipt's items.
    static const gridtable::Columns received = receivedItemColumns(0);
    static const QList<ViewerSheet> all{
        {kSaida, QStringLiteral("GRIDRELDADOS"), productsSheet("LBLdhEmi", {rmxUnitColumns()}, true)},
        {kEntrada, QStringLiteral("GRIDRELDADOS"), productsSheet("LBLdhEmi", {received}, false)},
        {kTerceiro, QStringLiteral("GRIDRELDADOS"), productsSheet("LBLDT_DF", {received, true}, false)},
        // The CT-e and CC-e viewers print the 17-column service units.
        {kCteTerceiro, QStringLiteral("GRIDRELDADOS"), productsSheet("LBLdhEmi", {services::columns()}, false)},
        {kCce, QStringLiteral("GRIDRELDADOS"), productsSheet("LBLdhEmi", {services::columns()}, false)},
        {kCteProprio, QStringLiteral("GRIDRELDADOS"), productsSheet("LBLDT_DF", {services::columns()}, false)},
        {kSaida, QStringLiteral("GRIDPEDIDO"), ffdSheet(Ffd::Outgoing)},
        {kEntrada, QStringLiteral("GRIDPEDIDO"), ffdSheet(Ffd::Incoming)},
        {kTerceiro, QStringLiteral("GRIDPEDIDO"), ffdSheet(Ffd::Received)},
    };
    return all;
}

// Returns a reference into the static table, so callers may keep it. For example,
// DOCIMPR_FFD_PROPRIO with the incoming viewer skips the outgoing row of the same name and returns
// the incoming one.
const ViewerSheet& viewerSheet(const QString& viewer, const QString& name) {
    for (const ViewerSheet& v : viewerSheets())
        if (v.viewer == viewer && v.sheet.name == name) return v;
    // Reaching this means the command and sheet tables disagree, or a caller asked for a sheet
    // that viewer does not have.
    throw std::logic_error("no sheet " + name.toStdString() + " for " + viewer.toStdString());
}

// Values the viewers keep beside their labels.
QString formValue(const viewer::RecordScreen* v, const QString& name) {
    // A viewer of another class falls through to the label lookup at the end. The names tested
    // here must match those written in ffdSheet.
    if (name == QLatin1String("CFOP_DOCUMENTO"))
        if (const auto* in = dynamic_cast<const FISCAL_SUBFRMNFe_PROPRIO_ENTRADA*>(v)) return in->CFOP_DOCUMENTO;
    if (name == QLatin1String("AAMM_NOTA")) {
        if (const auto* in = dynamic_cast<const FISCAL_SUBFRMNFe_PROPRIO_ENTRADA*>(v)) return in->AAMM_NOTA;
        if (const auto* third = dynamic_cast<const FISCAL_SUBFRMNFe_TERCEIRO*>(v)) return third->AAMM_NOTA;
    }
    return v->cap(name);
}

// The viewer's values the lines name, as the viewer shows them; the page header's company from
// the sign-in.
Inputs inputsOf(const viewer::RecordScreen* v, const QList<Line>& lines) {
    // The company goes in first and the loop skips names already present, so a viewer label called
    // LBLEMPRESA cannot replace it. The same check reads a label used on several lines only once.
    Inputs in{{QStringLiteral("LBLEMPRESA"), login::context().companyName}};
    for (const Line& l : lines)
        for (const QString& name : namesOf(l))
            if (!in.contains(name)) in.insert(name, formValue(v, name));
    return in;
}

// Takes the names from the header lines, the title and the body and closing steps. Only Print and
// Table steps are visited, so a new kind of step that shows a label must be added to the condition
// or its value will not be collected.
Inputs inputsOf(const viewer::RecordScreen* v, const Sheet& s) {
    QList<Line> lines = s.info;
    lines << s.title;
    for (const Step& step : s.body + s.closing)
        if (step.kind == Step::Print || step.kind == Step::Table) lines << step.line;
    return inputsOf(v, lines);
}

// Prints one copy. The book sheet must branch off first, since viewerSheet would throw for its
// name.
void runSheet(viewer::RecordScreen* v, const QString& name) {
    if (name == kAef) {
        const BookSheet& b = bookSheet(v->member().name);
        hostProc(*v, kAef, [&] {
            // The document key is passed as a number beside the label values; toLongLong gives 0
            // for text that is not a number.
            DOCIMPR_AEF_DETALHADO(b, inputsOf(v, bookLines(b)), v->cap(QStringLiteral("LBLNR_FISCAL")).trimmed().toLongLong());
            ui::printer().setFontBold(false);
        });
        return;
    }
    // Looked up before hostProc, which needs the sheet's name.
    const ViewerSheet& vs = viewerSheet(v->member().name, name);
    const Sheet& s = vs.sheet;
    hostProc(*v, s.name, [&] {
        auto* grid = v->findChild<ui::FlexGrid*>(vs.grid);
        // The main grid is required, so its absence stops the sheet before anything is sent to the
        // print routine.
        if (!grid) throw ui::RuntimeError(QStringLiteral("A tela não tem a grade ") + vs.grid);
        // The sheet prints every row, also those the user has not scrolled to yet.
        grid->fetchAllRows();
        Grids tables;
        // Only body steps are searched for tables, so a table step placed in the closing list
        // would have no grid entered for it.
        for (const Step& step : s.body)
            if (step.kind == Step::Table) {
                auto* table = v->findChild<ui::FlexGrid*>(step.grid);
                if (table) table->fetchAllRows();
                // A table grid the viewer lacks is entered as null and does not stop the sheet,
                // unlike the main grid.
                tables.insert(step.grid, table);
            }
        IMPRIMIR_PROTOCOLO(s, inputsOf(v, s), *grid, tables);
        // Whatever prints next starts in plain type.
        ui::printer().setFontBold(false);
    });
}

} // namespace

// Each row gives the viewer, the button, whether the printer dialog opens, the sheet and the
// closing message. A new row also needs a layout in viewerSheets, or in bookSheet when it names
// the book sheet; otherwise the button is found but the print fails.
const QList<Command>& commands() {
    static const QList<Command> all{
        {kSaida, QStringLiteral("BTRPROD"), true, kRelprod, kReports},
        {kEntrada, QStringLiteral("BTRPROD"), true, kRelprod, kReports},
        {kTerceiro, QStringLiteral("BTRPROD"), true, kRelprod, kReports},
        {kCteTerceiro, QStringLiteral("BTRPROD"), true, kRelprod, kReports},
        {kCce, QStringLiteral("BTRPROD"), true, kRelprod, kReports},
        {kCteProprio, QStringLiteral("BTRPROD"), true, kRelprod, kReports},
        {kSaida, QStringLiteral("BTFFD"), true, kFfdProprio, kReports},
        {kEntrada, QStringLiteral("BTFFD"), true, kFfdProprio, kReports},
        {kTerceiro, QStringLiteral("BTFFD"), true, kFfdTerceiro, kReports},
        {kSaida, QStringLiteral("BTFEF"), false, kAef, kFicha},
        {kEntrada, QStringLiteral("BTFEF"), false, kAef, kFicha},
        {kTerceiro, QStringLiteral("BTFEF"), false, kAef, kFicha},
    };
    return all;
}

// Returns null when the viewer has no such button, so callers must test it. A found pointer refers
// to the static table and must not be deleted.
const Command* command(const QString& viewer, const QString& button) {
    for (const Command& c : commands())
        if (c.viewer == viewer && c.button == button) return &c;
    return nullptr;
}

const Sheet& productsReport(const QString& viewer) { return viewerSheet(viewer, kRelprod).sheet; }

// Every viewer except the received one is asked for the own-document name, so a viewer without an
// FFD row, such as the CC-e one, ends in the logic_error of viewerSheet.
const Sheet& ffd(const QString& viewer) { return viewerSheet(viewer, viewer == kTerceiro ? kFfdTerceiro : kFfdProprio).sheet; }

void press(viewer::RecordScreen* v, const QString& button) {
    const Command* c = command(v->member().name, button);
    // An unlisted button does nothing and shows no message.
    if (!c) return;
    // The procedure name is built from the button, for example BTFFD_Click. The returns inside
    // leave only the lambda, but nothing follows it in press.
    hostProc(*v, c->button + QStringLiteral("_Click"), [&] {
        // Without its key there is no document to print.
        if (v->cap(QStringLiteral("LBLNR_FISCAL")).trimmed().isEmpty()) return;
        // Stays at one for rows without a dialog, such as BTFEF, which print on the printer
        // already selected.
        qint64 copies = 1;
        if (c->dialog) {
            const ui::PrintDialogResult chosen = ui::showPrinterDialog();
            // Cancelling ends the click before the printer is changed or any message is shown.
            if (!chosen.accepted) return;
            // An empty name means the dialog gave no printer, so the current selection stays.
            if (!chosen.printer.isEmpty()) ui::selectPrinter(chosen.printer);
            copies = chosen.copies;
        }
        // No copy chosen: nothing was printed, so nothing is said.
        if (copies < 1) return;
        // Created before the first copy and asked only after the last, so it spans the whole run.
        const ui::WrittenFiles written;
        // Each copy is a complete run that reads the labels and grids again. Three copies make
        // three calls to runSheet, followed by a single message.
        for (qint64 copy = 0; copy < copies; ++copy) runSheet(v, c->sheet);
        ui::MsgBox(written.told(c->message), ui::vbOKOnly);
    });
}

} // namespace nfesheets
