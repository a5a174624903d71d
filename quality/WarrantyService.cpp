/*
 * Fills a grid with orders under warranty accounts, one line per order, and chooses the printed
 * report that suits the filters. CARREGAR_GRIDGARANTIA_SERVICO turns the filters into one query,
 * reads it inside a transaction, and then passes over the rows in memory to keep the latest ledger
 * row of each order. IDENTIFICAR_RELATORIO makes a grouping key from the filled filters, and
 * memberFor turns that key into a report definition. Grid and reports share one static column
 * table, so a change to a column reaches both.
 */
#include "quality/WarrantyService.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "base/RuntimeError.h"

#include <QHash>
#include <algorithm>

namespace warranty {

namespace {

using listing::Echo;
using listing::Member;

// Gives fixed SQL text for the chosen label, so the label itself never enters the query. A label
// not listed here sorts by order number.
QString orderOf(const QString& choice) {
    if (choice == QLatin1String("Produto")) return QStringLiteral("P.NOME_PRODUTO, A.NR_OS");
    if (choice == QStringLiteral("Data de Emissão")) return QStringLiteral("A.DT_EM, A.NR_OS");
    if (choice == QLatin1String("Data da NF Entrada")) return QStringLiteral("R.DT_NFE, A.NR_OS");
    if (choice == QStringLiteral("Razão Social")) return QStringLiteral("R.RAZAO_SOCIAL, A.NR_OS");
    return QStringLiteral("A.NR_OS");
}

// dd/MM/yyyy, written digit by digit: a year's grid shows tens of thousands of them.
QString day(const QVariant& v) {
    if (v.isNull()) return QString();
    const QDate d = v.toDate();
    // The digit writing below has room for a four-digit year only. Other dates go through QDate,
    // which gives an empty string for an invalid one.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return d.toString(QStringLiteral("dd/MM/yyyy"));
    // Starts as ten slashes, and the digits overwrite all but positions 2 and 5. For 7 March 2024
    // the pairs 07, 03, 20 and 24 land at 0, 3, 6 and 8.
    QString s(10, QLatin1Char('/'));
    QChar* c = s.data();
    const auto two = [](QChar* at, int n) { at[0] = QLatin1Char(char('0' + n / 10)); at[1] = QLatin1Char(char('0' + n % 10)); };
    two(c, d.day());
    two(c + 3, d.month());
    two(c + 6, d.year() / 100);
    two(c + 8, d.year() % 100);
    return s;
}

// The grid, its sheet and the printed columns of every grouping; a grouping that heads the
// listing with the party leaves its column out.
const listing::ColumnTable& table() {
    // Built on the first call and shared from then on. The tab values do not follow the grid's
    // order: PRODUTO has tab 15 and CTRL INTERNO tab 85, though CTRL INTERNO comes first here.
    // CODIGO has neither a printed title nor a tab.
    static const listing::ColumnTable t{
        {.title = QStringLiteral("ITEM"), .width = 500, .printed = QStringLiteral("Item"), .tab = 0, .numbered = true},
        {.title = QStringLiteral("OS"), .width = 800, .printed = QStringLiteral("OS"), .tab = 7, .sixDigits = true},
        {.title = QStringLiteral("CTRL INTERNO"), .width = 1200, .printed = QStringLiteral("CTRLI"), .tab = 85},
        {.title = QStringLiteral("SERIE"), .width = 1400, .printed = QStringLiteral("NR SERIE"), .tab = 97, .cut = 15},
        {QStringLiteral("CODIGO"), 1100},
        {.title = QStringLiteral("PRODUTO"), .width = 3000, .printed = QStringLiteral("Nome do Produto"), .tab = 15, .cut = 35},
        {.title = QStringLiteral("PN CLIENTE"), .width = 1500, .printed = QStringLiteral("PN CLIENTE"), .tab = 63, .cut = 20},
        {.title = QStringLiteral("RAZÃO SOCIAL"), .width = 3000, .printed = QStringLiteral("RAZAO SOCIAL"), .tab = 156, .cut = 35},
        {.title = QStringLiteral("NF ENTRADA"), .width = 1000, .printed = QStringLiteral("NFE"), .tab = 116, .cut = 9},
        {.title = QStringLiteral("DT NF ENTRADA"), .width = 1200, .printed = QStringLiteral("DT NFE"), .tab = 128},
        {.title = QStringLiteral("DATA EMISSÃO"), .width = 1200, .printed = QStringLiteral("DT EMISSAO"), .tab = 142},
        {.title = QStringLiteral("CCSP"), .width = 600, .printed = QStringLiteral("CCSP"), .tab = 203},
    };
    return t;
}

// Sets what the reports have in common; they differ in name, footer code, echoed filters and
// whether the party column stays.
Member member(const char* name, const char* footer, QList<listing::EchoLine> echoes, bool withParty) {
    listing::Page p;
    p.name = QString::fromLatin1(name);
    p.footerCode = QString::fromLatin1(footer);
    p.breakAbove = 53;
    p.echoes = std::move(echoes);
    p.statusLine = false;
    p.keyColumn = OS;
    if (!withParty) p.leftOut = {RAZAO};
    return listing::printedMember(table(), p);
}

} // namespace

// An unknown code gives all three accounts. The list is never empty, which the loader needs for a
// valid IN (...).
QList<int> accountsOf(const QString& reportCode) {
    if (reportCode == QLatin1String("96")) return {316};
    if (reportCode == QLatin1String("97")) return {416};
    if (reportCode == QLatin1String("98")) return {516};
    return {316, 416, 516};
}

void AJUSTAR_GRIDGARANTIA(ui::FlexGrid& grid) { listing::layGrid(table(), grid); }

// Returns the number of orders written. With 0 the grid stays as AJUSTAR_GRIDGARANTIA laid it.
int CARREGAR_GRIDGARANTIA_SERVICO(ui::FlexGrid& grid, const qcreports::Filters& f) {
    AJUSTAR_GRIDGARANTIA(grid);
    const QList<int> accounts = accountsOf(f.reportCode);
    QString in;
    QVariantList acc;
    for (int a : accounts) {
        in += in.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        acc << a;
    }
    // One row per order: its latest active ledger row under the accounts. The ledger is read
    // once, every row of the accounts with its order; the order's own conditions are the same
    // for all its rows and narrow the reading, the ledger row's are worked out beside each row
    // (SHOWN) and apply to the latest one only, which is picked here: the order's highest key.
    // Sorting every row before the pick keeps the order of the picked ones, as each order ends
    // the sort by its number.
    SqlText latest;
    // The order's date narrows the reading, while the ledger's date only marks rows. Say an order
    // has row 10 dated January and row 20 dated March: with a January period in the WHERE, row 10
    // would pass for the latest. Marked instead, row 20 is still read, wins, and keeps the order
    // out.
    const QString col = f.periodShown ? qcreports::dateColumn(f.dateChoice) : QString();
    SqlText orders;
    if (col == QLatin1String("DT_EM")) qcreports::periodCondition(orders, QStringLiteral("A.DT_EM"), f);
    else if (col == QLatin1String("DT_NFE")) qcreports::periodCondition(latest, QStringLiteral("R.DT_NFE"), f);
    // Taken before the product condition joins the same text, so a product filter alone does not
    // cause the span query.
    const bool byOrderDate = !orders.text.isEmpty();
    // The kind EMPRESA adds its condition even when the party code is blank.
    if (!f.crs.trimmed().isEmpty() || f.partyKind == QLatin1String("EMPRESA")) qcreports::partyCondition(latest, f, QStringLiteral("R."));
    if (!f.nfe.trimmed().isEmpty()) {
        latest.add(QStringLiteral(" AND R.NR_NFE = ?"), {parse::typed(parse::whole(f.nfe), f.nfe)});
    }
    // A partly filled date such as 12/__/____ counts as no filter; a complete but impossible one
    // such as 31/02/2024 throws, before the connection is opened.
    if (!f.nfeDate.isEmpty() && !f.nfeDate.contains(QLatin1Char('_'))) {
        const QDate d = QDate::fromString(f.nfeDate, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.nfeDate);
        latest.add(QStringLiteral(" AND R.DT_NFE = ?"), {d});
    }
    if (!f.codprod.trimmed().isEmpty()) orders.add(QStringLiteral(" AND A.CODPROD = ?"), {f.codprod.trimmed().toLongLong()});
    SqlText q;
    // Parameters must follow the placeholders as they stand in the text: the SHOWN conditions in
    // the select list, the accounts, the order conditions, then the span. TRUE lets each added
    // condition begin with AND.
    q.add(QStringLiteral("SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, P.CODIGO, P.NOME_PRODUTO, A.PN_CLIENTE, R.RAZAO_SOCIAL, R.NR_NFE,"
                         " R.DT_NFE, A.DT_EM, R.CCSP, R.ID, (TRUE") + latest.text + QStringLiteral(") AS SHOWN"
                         " FROM FISCAL_LFRELRETORNO R JOIN OS A ON A.NR_OS = R.NR_OS LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                         " WHERE R.SIT_REG = 'E' AND R.CCSP IN (") + in + QLatin1Char(')'),
          latest.params + acc);
    q.add(orders.text, orders.params);

    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // Outlives the transaction block, as the rows are read after the commit.
    db::Recordset rs;
    {
        // Both readings see one snapshot, so the span holds every order the grid may show.
        db::Transaction snapshot;
        if (byOrderDate) {
            // A period of the orders' own dates: the span of their numbers bounds the ledger, whose
            // warranty rows in it are few, where looking each order of the period up in the ledger
            // would cost a probe per order, warranted or not.
            SqlText span;
            span.add(QStringLiteral("SELECT MIN(A.NR_OS), MAX(A.NR_OS) FROM OS A WHERE TRUE") + orders.text, orders.params);
            db::Recordset bounds(span.text, span.params);
            // MIN over no orders still returns one row, holding null, so the null test is what
            // detects an empty period.
            if (bounds.EOF_() || bounds.valueAt(0).isNull()) {
                snapshot.commit();
                return 0;
            }
            // The order conditions stay in the query too, since a number inside the span may
            // belong to an order outside the period.
            q.add(QStringLiteral(" AND R.NR_OS BETWEEN ? AND ?"), {bounds.valueAt(0).toLongLong(), bounds.valueAt(1).toLongLong()});
        }
        q << QStringLiteral(" ORDER BY ") + orderOf(f.order);
        rs.Open(q.text, q.params, db::Prepare::Anew);
        snapshot.commit();
    }
    // Positions in the select list: 0, 11 and 12. A column added before them there shifts these
    // and the numbers used to fill the grid.
    enum { NR_OS_, ID_ = 11, SHOWN_ };
    QHash<qint64, qint64> latestOf;
    for (; !rs.EOF_(); rs.MoveNext()) {
        // A new order starts at 0 in the hash. Rows that are not SHOWN count as well, so a newer
        // row that fails the filters still displaces an older one that meets them.
        qint64& id = latestOf[rs.valueAt(NR_OS_).toLongLong()];
        id = std::max(id, rs.valueAt(ID_).toLongLong());
    }
    QList<int> picked;
    int at = 0;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++at)
        if (rs.valueAt(SHOWN_).toLongLong() != 0 && latestOf.value(rs.valueAt(NR_OS_).toLongLong()) == rs.valueAt(ID_).toLongLong()) picked << at;
    if (picked.isEmpty()) return 0;
    // One more than the orders, for the heading row; the data starts at row 1.
    grid.setRows(int(picked.size()) + 1);
    int r = 1;
    rs.MoveFirst();
    at = 0;
    for (int next : picked) {
        // The picked positions ascend, so one forward pass reaches them all: for 2 and 5 it moves
        // twice, then three times.
        for (; at < next; ++at) rs.MoveNext();
        grid.setTextMatrix(r, ITEM, QString::number(r));
        const auto text = [&rs](int c) {
            const QVariant& v = rs.valueAt(c);
            return v.isNull() ? QString() : v.toString();
        };
        grid.setTextMatrix(r, OS, text(0));
        grid.setTextMatrix(r, CTRLI, text(1));
        grid.setTextMatrix(r, SERIE, text(2));
        grid.setTextMatrix(r, CODIGO, text(3));
        grid.setTextMatrix(r, PRODUTO, text(4));
        grid.setTextMatrix(r, PN_CLIENTE, text(5));
        grid.setTextMatrix(r, RAZAO, text(6));
        grid.setTextMatrix(r, NFE, text(7));
        grid.setTextMatrix(r, DT_NFE, day(rs.valueAt(8)));
        grid.setTextMatrix(r, DT_EM, day(rs.valueAt(9)));
        grid.setTextMatrix(r, CCSP, text(10));
        ++r;
    }
    return r - 1;
}

// Tests the fullest combinations first, as a shorter one would also match them. Text of blanks
// counts as filled here, since nothing is trimmed.
QString IDENTIFICAR_RELATORIO(const QString& crs, const QString& docNumber, const QString& codprod) {
    const bool rs = !crs.isEmpty(), nf = !docNumber.isEmpty(), prod = !codprod.isEmpty();
    if (rs && nf && prod) return QStringLiteral("RAZAO+NOTA+PRODUTO");
    if (rs && nf) return QStringLiteral("RAZAO+NOTA");
    if (rs && prod) return QStringLiteral("RAZAO+PRODUTO");
    if (rs) return QStringLiteral("RAZAO");
    if (nf && prod) return QStringLiteral("NOTA+PRODUTO");
    if (nf) return QStringLiteral("NOTA");
    if (prod) return QStringLiteral("PRODUTO");
    return QStringLiteral("GERAL");
}

// The reports headed by the customer leave out the party column; the others keep it. The list is
// static, so pointers into it stay valid.
const QList<Member>& members() {
    static const QList<Member> list{
        member("RELATORIO_GVSERV_RS", "0078-GVSERVRS", {Echo::Customer}, false),
        member("RELATORIO_GVSERV_RSNF", "0078-GVSERVRSNF", {Echo::Customer, Echo::Document}, false),
        member("RELATORIO_GVSERV_RSPROD", "0078-GVSERVRSPROD", {Echo::Customer, Echo::Product, Echo::PartNumber}, false),
        member("RELATORIO_GVSERV_RSNFPROD", "0078-GVSERVRSNFPR", {Echo::Customer, Echo::Document, Echo::Product, Echo::PartNumber}, false),
        member("RELATORIO_GVSERV_NF", "0078-GVSERVNF", {Echo::Document}, true),
        member("RELATORIO_GVSERV_NFPROD", "0078-GVSERVNFPROD", {Echo::Document, Echo::Product, Echo::PartNumber}, true),
        member("RELATORIO_GVSERV_PROD", "0078-GVSERVPROD", {Echo::Product, Echo::PartNumber}, true),
    };
    return list;
}

// Gives null for a key without a report, GERAL among them, so the caller must check. The pointer
// belongs to the static list and is not to be deleted.
const Member* memberFor(const QString& agruparPor) {
    static const std::pair<const char*, const char*> kByKey[] = {
        {"RAZAO", "RELATORIO_GVSERV_RS"},        {"RAZAO+NOTA", "RELATORIO_GVSERV_RSNF"},   {"RAZAO+PRODUTO", "RELATORIO_GVSERV_RSPROD"},
        {"RAZAO+NOTA+PRODUTO", "RELATORIO_GVSERV_RSNFPROD"}, {"NOTA", "RELATORIO_GVSERV_NF"}, {"NOTA+PRODUTO", "RELATORIO_GVSERV_NFPROD"},
        {"PRODUTO", "RELATORIO_GVSERV_PROD"}};
    for (const auto& [key, name] : kByKey) {
        if (agruparPor != QLatin1String(key)) continue;
        // Joined by name: if an entry above and its member no longer match, the result is null.
        for (const Member& m : members())
            if (m.name == QLatin1String(name)) return &m;
    }
    return nullptr;
}

} // namespace warranty
