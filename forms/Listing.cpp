/*
 * Prints the header, rule and footer of listings on the current printer and finds which printer a
 * workstation uses for a purpose. Position is carried by the printer object itself: a trailing
 * Semi keeps the line open, and the next print goes on from there.
 */
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "platform/Ui.h"

const QString kImpressoraIndisponivel = QStringLiteral("INDISPONIVEL");

namespace {

QString stamp() {
    const QDateTime now = ui::Now();
    return now.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") + now.toString(QStringLiteral("HH:mm:ss"));
}

void header(const QString& title, int markColumn, int dateColumn) {
    ui::Printer& p = ui::printer();
    p.setCurrentX(0);
    p.setCurrentY(0);
    p.print(ui::Tab(0), title, ui::Semi, ui::Tab(markColumn), QStringLiteral("VANTORIS18"), ui::Semi, ui::Tab(dateColumn),
            stamp(), ui::Semi);
}

} // namespace

void IMPRIMIR_LINHA(const QString& pattern) {
    ui::Printer& p = ui::printer();
    p.setCurrentX(0);
    const int w = p.TextWidth(pattern);
    // An empty pattern has no width and would divide by zero below.
    if (w <= 0) return;
    // As many whole copies as fit, drawn as one piece (a rule is one print per page line).
    const int copies = (p.ScaleWidth() - p.CurrentX()) / w;
    // With a pattern 100 wide on a line of 1050, ten copies are drawn and 50 stay blank.
    if (copies > 0) p.print(pattern.repeated(copies), ui::Semi);
}

void IMPRIMIR_CABECALHO(const QString& title) { header(title, 135, 150); }
void IMPRIMIR_CABECALHO_REDUZIDO(const QString& title) { header(title, 80, 98); }

int IMPRIMIR_RODAPE(const QString& code, const QString& version, const QString& kind, qint64 page) {
    ui::Printer& p = ui::printer();
    IMPRIMIR_LINHA(QStringLiteral("-"));
    // The first call ends the line the rule left open; the second gives the empty line.
    p.print();
    p.print();
    p.print(ui::Tab(0), code, ui::Semi, ui::Tab(30), QStringLiteral("Versão.:") + version, ui::Semi);
    if (kind == QLatin1String("REIMPRIMIR")) p.print(ui::Tab(65), QStringLiteral("REIMPRESSÃO"), ui::Semi);
    // No Semi at the end, so this footer closes its line; the narrow one ends in Semi and stays
    // open.
    p.print(ui::Tab(195), QStringLiteral("Pág .:"), ui::Semi, static_cast<long long>(page));
    return 0;
}

int IMPRIMIR_RODAPE_REDUZIDO(const QString& code, const QString& version, const QString& kind, qint64 page) {
    ui::Printer& p = ui::printer();
    IMPRIMIR_LINHA(QStringLiteral("-"));
    p.print();
    p.print();
    p.print(ui::Tab(0), code, ui::Semi, ui::Tab(30), QStringLiteral("Versão.:") + version, ui::Semi);
    // Takes two spellings of the reprint kind, while the wide footer knows only "REIMPRIMIR".
    if (kind == QLatin1String("REIMPRESSAO") || kind == QLatin1String("REIMPRIMIR"))
        p.print(ui::Tab(65), QStringLiteral("REIMPRESSÃO"), ui::Semi);
    p.print(ui::Tab(130), QStringLiteral("Pág .:"), ui::Semi, static_cast<long long>(page), ui::Semi);
    return 0;
}

QString OBTER_IMPRESSORA(const QString& purpose, qint64 cCUVNT) {
    static const char* const kColumns[][2] = {
        {"RELATORIO", "DEVICE_RELATORIO"}, {"ETIQUETA", "DEVICE_ETIQUETA"}, {"CUPOM", "DEVICE_CUPOM"}, {"DANFE", "DEVICE_DANFE"}};
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT DEVICE_RELATORIO, DEVICE_ETIQUETA, DEVICE_CUPOM, DEVICE_DANFE FROM vantoris_computador_printer "
                                    "WHERE SIT_REG = 'E' AND cCUVNT = ? ORDER BY ID_PRINTER LIMIT 1"),
                     {cCUVNT});
    // The answer unless a better one is found: no active row, a purpose outside the table (the
    // match is case-sensitive) and a blank device all end here. Of several active rows only the
    // one with the lowest ID_PRINTER is read.
    QString device = kImpressoraIndisponivel;
    if (!rs.EOF_()) {
        for (const auto& c : kColumns) {
            if (purpose != QLatin1String(c[0])) continue;
            const QString v = rs[QLatin1String(c[1])].toString().trimmed();
            if (!v.isEmpty()) device = v;
            break;
        }
    }
    // The recordset is closed before the connection it reads from.
    rs.Close();
    db::FECHAR_CONEXAO();
    return device;
}

void useWorkstationPrinter(const QString& purpose) {
    const QString device = OBTER_IMPRESSORA(purpose, login::context().workstation);
    // The test matters, because SELECIONAR_IMPRESSORA would take "INDISPONIVEL" as a request for
    // PDF files and replace the current printer.
    if (device != kImpressoraIndisponivel) SELECIONAR_IMPRESSORA(device);
}

void SELECIONAR_IMPRESSORA(const QString& device) {
    // A workstation with no printer of its own writes PDF files.
    if (device.trimmed().isEmpty() || device == kImpressoraIndisponivel) ui::printer().setDeviceName(QString());
    else ui::selectPrinter(device);
}
