#include "fiscal/NfeSheets.h"
#include "common/LoginContext.h"
#include "common/SheetFrame.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "platform/Ui.h"

#include <QPair>
#include <stdexcept>

namespace nfesheets {

namespace {

using namespace protocol_sheet;

const QString kSaida = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA");
const QString kEntrada = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");
const QString kTerceiro = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");
const QString kRelprod = QStringLiteral("RELATORIO_RELPROD");
const QString kGrid = QStringLiteral("GRIDRELDADOS");
const QString kReports = QStringLiteral("Relatorio(s) Impresso(s) Com Sucesso !!!!");


// The grid columns each variant prints: service order, name, part number, control label,
// serial, customer serial (-1: the variant has none) and item situation, and where the last two go.
struct ReportColumns {
    int os, name, pn, ctrli, serie, serialCliente, sit;
    int serialTab, sitTab;
};

Sheet productsSheet(const QString& errorCode, const char* dateLabel, const ReportColumns& g, bool rmxLine) {
    Sheet s;
    s.name = kRelprod;
    s.errorCode = errorCode;
    s.errorName = kRelprod;
    s.portrait = true;
    s.title = line({T("                 RELATORIO DE PRODUTOS NOTA FISCAL ")});
    s.info = {line({T("Cliente >>.:"), In("LBLEMITENTE")}), line({T("Nota Fiscal : "), Zeros("LBLNR_DF", 9), T("-"), In(dateLabel)})};
    if (rmxLine) {
        // The shipping request the document was made from; an incoming document has none.
        s.info << line({T("Nr Fiscal .: "), In("LBLNR_FISCAL")}, nullptr, 0);
        Line rmx = line({T("RMX .: "), In("LBLRMX")}, nullptr, 0);
        rmx.skipWhen = QStringLiteral("LBLtpNF");
        rmx.skipValue = QStringLiteral("0");
        s.info << rmx;
    } else {
        s.info << line({T("Nr Fiscal .:"), At(15, In("LBLNR_FISCAL"))}, nullptr, 0);
    }
    s.blankBeforeRule = false;
    s.secondRule = s.repeatRule = QStringLiteral("-");
    Column os = col(6, "OS", g.os);
    os.sixDigits = true;
    s.columns = {col(0, "Item", Column::kItemNumber), os, col(15, "Nome do Produto", g.name, 40), col(73, "PN CLIENTE", g.pn, 25),
                 col(93, "CTRLI", g.ctrli), col(103, "NR SERIE", g.serie, 10)};
    if (g.serialCliente >= 0) s.columns << col(g.serialTab, "Serial Cliente", g.serialCliente, 10);
    s.columns << col(g.sitTab, "Sit Item", g.sit, 10);
    s.rows = Rows::All;
    s.keyColumn = 1;
    s.pageCode = QStringLiteral("RPROD");
    s.endCode = rmxLine ? QStringLiteral("RPROD") : QStringLiteral("RMX_ENVIO_SERV");
    s.closingCode = QStringLiteral("RELPROD");
    s.closingFooterSize = 12;
    return s;
}

const QList<QPair<QString, Sheet>>& productReports() {
    // The outgoing viewer's grid holds the shipping request's units, the others the receipt's items.
    static const QList<QPair<QString, Sheet>> all{
        {kSaida, productsSheet(QStringLiteral("T-0680-000028"), "LBLdhEmi", {7, 3, 4, 9, 8, -1, 13, 0, 130}, true)},
        {kEntrada, productsSheet(QStringLiteral("T-0545-000028"), "LBLdhEmi", {3, 10, 8, 4, 5, -1, 7, 0, 130}, false)},
        {kTerceiro, productsSheet(QStringLiteral("T-0681-00908"), "LBLDT_DF", {3, 10, 8, 4, 5, 6, 7, 120, 136}, false)},
    };
    return all;
}

// The viewer's values a sheet names, as the viewer shows them; the page header's company from the sign-in.
Inputs inputsOf(const viewer::RecordScreen* v, const Sheet& s) {
    Inputs in{{QStringLiteral("LBLEMPRESA"), login::context().companyName}};
    auto take = [&](const QString& name) {
        if (!name.isEmpty() && !in.contains(name)) in.insert(name, v->cap(name));
    };
    QList<Line> lines = s.info;
    lines << s.title;
    for (const Line& l : lines) {
        take(l.onlyWhen);
        take(l.skipWhen);
        for (const Piece& p : l.pieces) take(p.input);
    }
    return in;
}

void runSheet(viewer::RecordScreen* v, const QString& name) {
    if (name != kRelprod) throw std::logic_error("no NF-e sheet " + name.toStdString());
    const Sheet& s = productsReport(v->member().name);
    v->trap(s.errorCode, s.errorName, [&] {
        const auto* grid = v->findChild<ui::FlexGrid*>(kGrid);
        if (!grid) throw ui::RuntimeError(QStringLiteral("A tela não tem a grade ") + kGrid);
        IMPRIMIR_PROTOCOLO(s, inputsOf(v, s), *grid);
        // Whatever prints next starts in plain type.
        ui::printer().setFontBold(false);
    });
}

} // namespace

const QList<Command>& commands() {
    static const QList<Command> all{
        {kSaida, QStringLiteral("BTRPROD"), true, kRelprod, kReports, QStringLiteral("T-0680-000027"), QStringLiteral("BTRPROD_Click")},
        {kEntrada, QStringLiteral("BTRPROD"), true, kRelprod, kReports, QStringLiteral("T-0545-000027"), QStringLiteral("BTRPROD_Click")},
        {kTerceiro, QStringLiteral("BTRPROD"), true, kRelprod, kReports, QStringLiteral("T-0681-00512"), QStringLiteral("BTRPROD_Click")},
    };
    return all;
}

const Command* command(const QString& viewer, const QString& button) {
    for (const Command& c : commands())
        if (c.viewer == viewer && c.button == button) return &c;
    return nullptr;
}

const Sheet& productsReport(const QString& viewer) {
    for (const auto& r : productReports())
        if (r.first == viewer) return r.second;
    throw std::logic_error("no products report for " + viewer.toStdString());
}

void press(viewer::RecordScreen* v, const QString& button) {
    const Command* c = command(v->member().name, button);
    if (!c) return;
    v->trap(c->errorCode, c->errorName, [&] {
        // Without its key there is no document to print.
        if (v->cap(QStringLiteral("LBLNR_FISCAL")).trimmed().isEmpty()) return;
        qint64 copies = 1;
        if (c->dialog) {
            const ui::PrintDialogResult chosen = ui::showPrinterDialog();
            if (!chosen.accepted) return;
            if (!chosen.printer.isEmpty()) ui::selectPrinter(chosen.printer);
            copies = chosen.copies;
        }
        // No copy chosen: nothing was printed, so nothing is said.
        if (copies < 1) return;
        for (qint64 copy = 0; copy < copies; ++copy) runSheet(v, c->sheet);
        ui::MsgBox(c->message, ui::vbOKOnly);
    });
}

} // namespace nfesheets
