/*
 * Prints the bookkeeping sheet of one fiscal document: title and parties, document totals, items,
 * bookkeeping lines, and an apportionment of four taxes summed from those lines. A viewer's name
 * picks a BookSheet from a fixed list, which holds what differs between viewers;
 * DOCIMPR_AEF_DETALHADO combines it with the texts in Inputs and with three queries bound to the
 * same NR_FISCAL. The column tables drive both the select list and the printed columns, so one
 * entry changes both. Everything goes to the one ui::printer(), whose font and open line carry
 * over between steps, so the order of calls is part of the layout.
 */
#include "fiscal/NfeBookSheet.h"
#include "common/step/Parse.h"
#include "common/GridTable.h"
#include "forms/Listing.h"
#include "common/Money.h"
#include "common/RuleEngine.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Printer.h"

#include <stdexcept>

namespace nfesheets {

namespace {

using namespace protocol_sheet;

const QString kVersion = QStringLiteral("1.01");
const QString kNormal = QStringLiteral("NORMAL");
const QString kArial = QStringLiteral("Arial");

// Where the print position goes after an item: right after it, to the next print zone, or to
// the next line.
enum class After { Stay, Zone, End };

void put(int tab, const QString& text, After after) {
    ui::Printer& p = ui::printer();
    switch (after) {
    case After::Stay: p.print(ui::Tab(tab), text, ui::Semi); break;
    case After::Zone: p.print(ui::Tab(tab), text, ui::Comma); break;
    case After::End: p.print(ui::Tab(tab), text); break;
    }
}

// Sets name, size and bold together, so a call also switches off a bold left on earlier. The
// setting holds for whatever prints next, in other functions too.
void font(double size, bool bold) {
    ui::Printer& p = ui::printer();
    p.setFontName(kArial);
    p.setFontSize(size);
    p.setFontBold(bold);
}

// A document total: the label joined to its value, or a fixed text when the column is null
// (nothing at all for the first two).
struct Total {
    const char* column;
    const char* label;
    int tab;
    After after;
    // With nullptr here a null column prints nothing and leaves the position alone; afterNull then
    // has no effect.
    const char* whenNull;
    // Kept apart from after because the two can differ: vTotTrib goes on to the next zone when it
    // has a value, but ends the line when it prints its fixed text.
    After afterNull;
};
constexpr After S = After::Stay, Z = After::Zone, E = After::End;
// The order is both the select order and the print order. The tabs start again from 0 at vTotFrete
// and at vTotBCPIS, which divides the totals into three lines, so a new entry has to fit the tabs
// of its neighbours.
const Total kTotals[] = {
    {"vTotPROD", "Total Produto.:", 162, S, nullptr, S},  {"vTotNF", "Total NF.:", 195, Z, nullptr, S},
    {"vTotFrete", "Frete.:", 0, S, "Frete.:0,00", S},     {"vTotSeguro", "Seguro.:", 18, S, "Seguro.:0,00", S},
    {"vTotOUTROS", "Outras.:", 36, S, "Outras.:0,00", S}, {"vTotDesc", "Desc.:", 54, S, "Desc.:0,00", S},
    {"vTotBCICMS", "BC ICMS.:", 72, S, "BC ICM.:0,00", S}, {"vTotICMS", "ICMS.:", 90, S, "ICMS.:0,00", S},
    {"vTotIPI", "IPI.:", 108, S, "IPI.:0,00", S},         {"vTotIPIDev", "IPIDev.:", 126, S, "IPIDev.:0,00", S},
    {"vTotBCIST", "BCIST.:", 144, S, "BCIST.:0,00", S},   {"vTotIST", "IST.:", 162, S, "IST.:0,00", S},
    {"vTotAbtTrib", "Abat Trib.:", 180, S, "Abat Trib.:0,00", S}, {"vTotTrib", "Total Trib.:", 198, Z, "Total Trib.:0,00", E},
    {"vTotBCPIS", "BC PIS.:", 0, S, "BC PIS.:0,00", S},   {"vTotPis", "Pis.:", 18, S, "Pis.:0,00", S},
    {"vTotPisST", "PisST.:", 36, S, "PisST.:0,00", S},    {"vTotBCcofins", "BCcofins.:", 54, S, "BCcofins.:0,00", S},
    {"vTotCofins", "Cofins.:", 72, S, "Cofins.:0,00", S}, {"vTotCofinsST", "CofinsST.:", 90, S, "CofinsST.:0,00", S},
    {"vTotFCP", "FCP.:", 108, S, "FCP.:0,00", S},         {"vTotFCPST", "FCPST.:", 126, S, "FCPST.:0,00", S},
    {"vTotFCPSTRet", "FCPSTRet.:", 144, S, "FCPSTRet.:0,00", S}, {"vTotICMSUF_Dest", "Idest.:", 162, S, "Idest.:0,00", S},
    // The interstate ICMS of the sender, as the fiscal book names it.
    {"vTotICMSUF_Rem", "IRemet.:", 180, S, "IRemet.:0,00", S}, {"vTotFCPUF_Dest", "FCPDest.:", 198, Z, "FCPDest.:0,00", Z},
};

// A column of a list: its heading, and the row's field at its own tab column (a few sit off
// their heading's).
gridtable::Column listed(int headingTab, const char* heading, int valueTab, const char* field) {
    gridtable::Column c;
    c.printed = QString::fromLatin1(heading);
    c.tab = headingTab;
    c.valueTab = valueTab;
    c.source = QString::fromLatin1(field);
    return c;
}
// A field may stand in two columns: vProd prints at 130 and again at 286 under vTotProd. The
// select list names it once, and rows reads it by name both times. The heading and value tabs of
// vIST differ, 276 against 274.
const gridtable::Columns kItems = {
    listed(7, "IDpRNF", 7, "IDpRNF"),      listed(17, "CODIGO", 17, "CODIGO"),    listed(27, "COD ITEM", 27, "cProd"),  listed(50, "NOME PRODUTO", 50, "NOME_PRODUTO"),
    listed(100, "qCom", 100, "qCom"),      listed(110, "uCom", 110, "uCom"),      listed(120, "vUnCom", 120, "vUnCom"), listed(130, "vProd", 130, "vProd"),
    listed(140, "qTrib", 140, "qTrib"),    listed(150, "uTrib", 150, "uTrib"),    listed(160, "vUnTrib", 160, "vUnTrib"), listed(170, "NCM", 170, "NCM"),
    listed(182, "CFOP", 182, "CFOP"),      listed(190, "ICMS", 190, "CST_ICMS"),  listed(196, " BC", 196, "vBC_ICMS"), listed(206, "P%", 206, "pICMS"),
    listed(210, "Valor", 210, "vICMS"),    listed(220, "vFRETE", 220, "vFRETE"),  listed(230, "vSeguro", 230, "vSeguro"), listed(242, "vOutros", 242, "vOutros"),
    listed(254, "vDesc", 254, "vDesc"),    listed(264, "vIPI", 264, "vIPI"),      listed(276, "vIST", 274, "vIST"),     listed(286, "vTotProd", 286, "vProd"),
    listed(298, "vTotNF", 298, "vNF"),
};
// Fields other than CODIGO and NOME_PRODUTO are selected from alias C, the bookkeeping line
// itself. The four names in kTaxes must stay among these columns, because rows adds them up from
// the same recordset.
const gridtable::Columns kBookLines = {
    listed(6, "IDpRNF", 6, "IDpRNF"),           listed(15, "CFOP", 15, "CFOP_E"),            listed(23, "COD ITEM", 23, "CODIGO"),
    listed(35, "NOME PRODUTO", 37, "NOME_PRODUTO"), listed(115, "VL CONTABIL", 115, "vCONTABIL"), listed(131, "VL BC ICMS ", 131, "VL_BC_ICMS"),
    listed(147, "ALIQ ICMS", 147, "ALIQ_ICMS"), listed(159, "VL ICMS", 159, "VL_ICMS"),       listed(169, "BC IPI", 169, "VL_BC_IPI"),
    listed(179, "ALIQ IPI", 179, "ALIQ_IPI"),   listed(189, "VL IPI", 189, "VL_IPI"),         listed(199, "cINFitem", 199, "COD_INF_ITEM"),
    listed(209, "BC PIS", 209, "VL_BC_PIS"),    listed(219, "ALIQ PIS", 219, "ALIQ_PIS"),     listed(229, "VL PIS", 229, "VL_PIS"),
    listed(239, "BC COFINS", 239, "VL_BC_COFINS"), listed(255, "ALIQ COFINS", 255, "ALIQ_COFINS"), listed(270, "VL COFINS", 270, "VL_COFINS"),
};
// The amounts the apportionment adds up, in its order.
const char* const kTaxes[] = {"VL_ICMS", "VL_IPI", "VL_PIS", "VL_COFINS"};

// The tail that follows selectOf's list; the aliases B, P and A1 must match the prefixes used
// there. The left joins keep an item that has no product or CST row, and its missing fields then
// print as blanks. A null SIT_REG does not pass the <> test, so such a row is left out.
const char* const kItemSql =
    " FROM FISCAL_ARQLF_RELNOTA B"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
    " LEFT JOIN fiscalztr_cst_icms A1 ON A1.IDcstICMS = B.IDcstICMS"
    " WHERE B.SIT_REG <> 'X' AND B.NR_FISCAL = ? ORDER BY B.IDpRNF";
// The product is reached through the item, so a bookkeeping line whose IDpRNF finds no item still
// prints, without code and name. Unlike the item list, this one takes only rows whose SIT_REG is
// 'E'.
const char* const kBookSql =
    " FROM fiscal_arqsf_relnota C"
    " LEFT JOIN FISCAL_ARQLF_RELNOTA B ON B.IDpRNF = C.IDpRNF"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
    " WHERE C.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY C.ID";

// The select list of a list's fields, each once, from the table that holds it.
QString selectOf(const gridtable::Columns& columns, const char* own) {
    // The parameter own is the alias with its dot, such as "B.", for fields that are not from the
    // product or CST table. A new column from a joined table needs its own case here, or it is
    // looked for in the list's main table.
    QStringList out;
    for (const gridtable::Column& c : columns) {
        const QString& f = c.source;
        const QString from = f == QLatin1String("CODIGO") || f == QLatin1String("NOME_PRODUTO") ? QStringLiteral("P.")
                             : f == QLatin1String("CST_ICMS")                                    ? QStringLiteral("A1.")
                                                                                                 : QString::fromLatin1(own);
        if (!out.contains(from + f)) out << from + f;
    }
    return QStringLiteral("SELECT ") + out.join(QStringLiteral(", "));
}

// A value printed on its own: a number with its sign's place before it and a blank after it,
// a text as stored; nothing for a null.
void putField(int tab, const db::Field& f) {
    // Printing nothing does not shift the columns after it, since each value is placed by its own
    // tab.
    if (f.isNull()) return;
    const db::Field::Kind k = f.kind();
    if (k != db::Field::Kind::Integer && k != db::Field::Kind::Decimal) {
        put(tab, f.toString(), After::Stay);
        return;
    }
    // The stored 5 prints as " 5 " and -5 as "-5 ", so the digits line up whether or not there is
    // a sign.
    const QString n = rules::numberText(f);
    put(tab, (n.startsWith(QLatin1Char('-')) ? n : QLatin1Char(' ') + n) + QLatin1Char(' '), After::Stay);
}

// The headings between two rules of "-.-" in 6-point plain type, the line ended after them.
void headings(const gridtable::Columns& columns) {
    // The size set here also serves the rows that follow, as rows sets no font of its own.
    font(6, false);
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
    put(0, QStringLiteral("Item"), After::Stay);
    for (const gridtable::Column& c : columns) put(c.tab, c.printed, After::Stay);
    // The headings were all printed with After::Stay, so this call is what ends their line before
    // the lower rule.
    ui::printer().print();
    IMPRIMIR_LINHA(QStringLiteral("-.-"));
}

// Each row from a new line: its number, then its values; a row the page has no room for above
// its footer goes whole to the next page.
void rows(db::Recordset& rs, const gridtable::Columns& columns, Money* taxes = nullptr) {
    ui::Printer& p = ui::printer();
    long long number = 0;
    // A callable, so that the same code can be handed to roomFor and then run to print. Keep
    // counting and summing out of it; both are done once per record in the loop below.
    const auto row = [&] {
        p.print(ui::Tab(0), number, ui::Semi);
        for (const gridtable::Column& c : columns) putField(c.valueTab, rs[c.source]);
    };
    for (; !rs.EOF_(); rs.MoveNext()) {
        ++number;
        // The test comes before any part of the row is printed, which is what keeps a row from
        // being split over two pages.
        if (!p.roomFor(row)) p.breakPage();
        row();
        if (!taxes) continue;
        // The caller's array must have four entries in the order of kTaxes. A field that yields no
        // Money is skipped: amounts of 10.00, none and 5.50 add up to 15.50.
        for (int t = 0; t < 4; ++t)
            if (const auto m = Money::fromField(rs[QString::fromLatin1(kTaxes[t])])) taxes[t] += *m;
    }
}

// Needs the connection open. The line is left open after the last total, and the caller ends it.
void printTotals(qint64 key) {
    QStringList columns;
    for (const Total& t : kTotals) columns << QString::fromLatin1(t.column);
    db::Recordset rs(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
                     {key});
    // Without a matching record nothing prints at all, not even the fixed "0,00" texts; those
    // stand only for null columns of a record that was found.
    if (!rs.EOF_()) {
        for (const Total& t : kTotals) {
            const db::Field f = rs[QString::fromLatin1(t.column)];
            if (!f.isNull()) put(t.tab, QString::fromUtf8(t.label) + rules::numberText(f), t.after);
            else if (t.whenNull) put(t.tab, QString::fromUtf8(t.whenNull), t.afterNull);
        }
    }
    rs.Close();
}

// The flag received settles three things at once: the blank line before the bookkeeping lines,
// whether the sheet can ever show a debit, and the footer code.
BookSheet variant(const char* viewer, const char* owner, Line entry, const char* identification, const char* month,
                  bool received, Line closing) {
    BookSheet b;
    b.viewer = QString::fromLatin1(viewer);
    b.title = line({T("   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe "), T(owner), T("  >>> "), In("LBLNR_DF"), T("  -  "), In("LBLdhEmi")});
    b.entry = std::move(entry);
    b.identification = QString::fromLatin1(identification);
    b.month = QString::fromLatin1(month);
    b.blankBeforeLines = received;
    b.debitWhenOutgoing = !received;
    b.closing = std::move(closing);
    b.footerCode = received ? QStringLiteral("FarlfDet02") : QStringLiteral("FarlfDet01");
    return b;
}

// The line for goods coming in. needsZero names the input that must hold "0" for the line to
// print; with nullptr no such condition is set here, as for the received sheet.
Line receipt(const char* needsZero) {
    Line l = line({T("RMERC-Recebimento de Mercadoria     Nr Fiscal .:"), In("LBLNR_FISCAL"), T("        RMR .: "), In("LBLRMR")}, nullptr, 0);
    if (needsZero) {
        l.needs = QString::fromLatin1(needsZero);
        l.needsValue = QStringLiteral("0");
    }
    return l;
}

} // namespace

const QList<BookSheet>& bookSheets() {
    // Built once on the first call and kept until the program ends, so references handed out by
    // bookSheet stay valid.
    static const QList<BookSheet> all = [] {
        Line exit = line({T("LANÇAMENTO DO DOCUMENTO FISCAL - ARQLF - Nr Fiscal .:"), In("LBLNR_FISCAL"), T("        RMX .: "), In("LBLRMX")}, nullptr, 0);
        exit.needs = QStringLiteral("LBLtpNF");
        // The outgoing entry line asks for "1" where the incoming one asks for "0", so an own
        // document whose direction does not match its viewer prints without an entry line.
        exit.needsValue = QStringLiteral("1");
        const Line issued = line({T("Emitido Por .:"), In("LBLNFe_EMITIDAPOR")});
        return QList<BookSheet>{
            variant("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "PROPRIO", exit, "LBLIDENTIFICA_EMITENTE", "LBLAAMM", false, issued),
            variant("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "PROPRIO", receipt("LBLtpNF"), "LBLIDENTIFICAO_EMISSOR", "AAMM_NOTA", false,
                    issued),
            variant("FISCAL_SUBFRMNFe_TERCEIRO", "TERCEIRO", receipt(nullptr), "LBLIDENTIFICA_EMITENTE", "AAMM_NOTA", true,
                    line({T("Entrada do Arquivo XML Por .:"), In("LBLFC_DT_HR_XML")})),
        };
    }();
    return all;
}

// The name must match exactly, case included. An unknown one throws instead of falling back to
// another sheet.
const BookSheet& bookSheet(const QString& viewer) {
    for (const BookSheet& b : bookSheets())
        if (b.viewer == viewer) return b;
    throw std::logic_error("no FAEF sheet for " + viewer.toStdString());
}

// Title, entry and closing are lines the sheet prints as they stand. The two in between are not a
// layout: they name inputs that DOCIMPR_AEF_DETALHADO reads one at a time, with identification and
// month taken from the sheet because their names differ by viewer.
QList<Line> bookLines(const BookSheet& b) {
    return {b.title,
            line({In("LBLEMITENTE"), In("LBLDESTINATARIO"), In("LBLTLDF"), In("LBLLDF"), In("LBLNATUREZA_OPERACAO"), In("LBLOPERACAO_ESPECIFICA"),
                  In("LBLTIPO_PRENOTA"), In("LBLIDF_EM"), In("LBLtpNF"), In("LBLTIPO_NF"), In("LBLnAEF"), In("LBLTIPO_TLDF")}),
            line({In(qPrintable(b.identification)), In(qPrintable(b.month))}),
            b.entry,
            b.closing};
}

// The parameter key is the NR_FISCAL bound in all three queries, while the heading texts come from
// in. Both must belong to the same document, as nothing here compares them.
void DOCIMPR_AEF_DETALHADO(const BookSheet& b, const Inputs& in, qint64 key) {
    ui::Printer& p = ui::printer();
    const auto text = [&in](const char* name) { return in.value(QString::fromLatin1(name)); };
    // The title is padded with blanks for print; simplified() trims the ends and reduces inner
    // runs to one blank for the job name.
    p.setDocumentName(textOf(in, b.title).simplified());
    // The page frame: A4 landscape, the wide page header on the first page only; a line that does
    // not fit above the footer goes on on the next page, under nothing repeated, and every page
    // closes with the footer and its own number.
    ui::FramedPages frame({[&](int page) {
                               // Sets its own font because a page can break in the middle of a
                               // list printed in 6-point plain type.
                               font(8, true);
                               IMPRIMIR_RODAPE_REDUZIDO(b.footerCode, kVersion, kNormal, page);
                           },
                           {}});
    p.setPaperSize(9);
    p.setOrientation(2);
    font(10, false);
    IMPRIMIR_CABECALHO(text("LBLEMPRESA"));
    p.print();
    // The title block; bold stays on up to the items.
    const QString stars(177, QLatin1Char('*'));
    font(12, true);
    p.print(stars);
    printLine(in, b.title);
    p.print(stars);
    p.setFontSize(14);
    p.print(QStringLiteral("Emitente >>.:") + text("LBLEMITENTE"));
    p.print(QStringLiteral("Destinatario >>.:") + text("LBLDESTINATARIO"));
    p.setFontSize(12);
    // On the PROPRIO_SAIDA sheet an LBLtpNF of "1" prints the entry line between its two rules;
    // with "0" the line and both rules are left out.
    if (holds(in, b.entry)) {
        IMPRIMIR_LINHA(QStringLiteral("--"));
        printLine(in, b.entry);
        IMPRIMIR_LINHA(QStringLiteral("--"));
    }
    // The entry data lines, the last one left open for the first totals.
    font(8, true);
    if (!text("LBLTLDF").isEmpty())
        put(0, QStringLiteral("Lançamento DF.:") + text("LBLLDF") + QStringLiteral("   Natureza de Operação.: ") + text("LBLNATUREZA_OPERACAO"), After::Zone);
    put(0, QStringLiteral("Operação Fiscal Especifa (OFE) .:") + text("LBLOPERACAO_ESPECIFICA") + QStringLiteral("   Prenota.: ") + text("LBLTIPO_PRENOTA"),
        After::Zone);
    if (!text("LBLIDF_EM").isEmpty()) put(0, QStringLiteral("Emitente do Documento.:") + in.value(b.identification), After::Stay);
    if (!text("LBLtpNF").isEmpty()) put(50, QStringLiteral("Tipo Nf.:") + text("LBLTIPO_NF"), After::Stay);

    // Must come before printTotals and the two recordsets below, which all read through this
    // connection.
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    printTotals(key);
    // The items, each from a new line.
    db::Recordset items(selectOf(kItems, "B.") + QString::fromLatin1(kItemSql), {key});
    // Ends the line the totals left open, so it is needed even when there are no items.
    p.print();
    if (!items.EOF_()) {
        headings(kItems);
        rows(items, kItems);
        p.print();
    }
    items.Close();
    // The bookkeeping heading.
    font(12, true);
    IMPRIMIR_LINHA(QStringLiteral("--"));
    put(0, QStringLiteral("ESCRITURAÇÃO FISCAL DO DOCUMENTO - ARQSF - nAEF.:") + text("LBLnAEF") + QStringLiteral("   AAMM .:") + in.value(b.month), After::End);
    IMPRIMIR_LINHA(QStringLiteral("--"));
    p.print();
    font(8, false);
    if (!text("LBLTIPO_TLDF").isEmpty()) {
        p.setFontBold(true);
        put(0, QStringLiteral("IDtTLF-TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL.:"), After::Stay);
        // Only the label is bold; the value follows on the same line in plain type, from column
        // 65.
        p.setFontBold(false);
        put(65, text("LBLTIPO_TLDF"), After::End);
    }
    if (b.blankBeforeLines) p.print();
    // The bookkeeping lines and the four taxes over them.
    Money taxes[4];
    db::Recordset lines(selectOf(kBookLines, "C.") + QString::fromLatin1(kBookSql), {key});
    if (!lines.EOF_()) {
        headings(kBookLines);
        rows(lines, kBookLines, taxes);
    }
    lines.Close();
    // Nothing after this reads the database: the apportionment works from the sums already held in
    // taxes.
    db::FECHAR_CONEXAO();
    p.print();
    // The apportionment.
    font(12, true);
    IMPRIMIR_LINHA(QStringLiteral("--"));
    // Debit needs both an own document and direction 1. On an own sheet "1" gives DEBITO and "0"
    // gives CREDITO; on the received sheet "1" also gives CREDITO.
    const bool debit = b.debitWhenOutgoing && parse::whole(text("LBLtpNF")) == 1;
    p.print(ui::Tab(0), QStringLiteral("APURAÇÃO DA ESCRITA FISCAL .:"), ui::Semi, ui::Tab(40), debit ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO"));
    IMPRIMIR_LINHA(QStringLiteral("--"));
    p.print();
    // The indexes follow kTaxes: 0 ICMS, 1 IPI, 2 PIS, 3 COFINS. Reordering that list without
    // changing this line would put sums under the wrong labels.
    p.print(ui::Tab(0), QStringLiteral("ICMS .: "), ui::Semi, ui::Tab(10), taxes[0].format(2), ui::Semi, ui::Tab(35), QStringLiteral("IPI .: "), ui::Semi,
            ui::Tab(42), taxes[1].format(2), ui::Semi, ui::Tab(70), QStringLiteral("PIS .: "), ui::Semi, ui::Tab(77), taxes[2].format(2), ui::Semi,
            ui::Tab(105), QStringLiteral("COFINS .: "), ui::Semi, ui::Tab(117), taxes[3].format(2));
    // The closing block and the last page's footer.
    p.print();
    p.print();
    font(10, true);
    // The trailing comma leaves the line open, so the first print() below ends it and the second
    // makes the blank line.
    p.print(textOf(in, b.closing), ui::Comma);
    p.print();
    p.print();
    p.print(QStringLiteral("Departamento Fiscal - Visto : ____________________________ Data ____/____/____ Hora .:___:___\""));
    p.print();
    p.print(QStringLiteral("Contabilidade Fiscal - Visto : ____________________________ Data ____/____/____ Hora .:___:___\""));
    p.print();
    p.print();
    font(8, true);
    // Repeats the footer given to the frame above, so a change to one has to be made in both. It
    // must run before EndDoc, while the last page can still be printed on.
    p.lastPage([&] { IMPRIMIR_RODAPE_REDUZIDO(b.footerCode, kVersion, kNormal, p.Page()); });
    p.EndDoc();
}

} // namespace nfesheets
