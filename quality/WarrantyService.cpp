#include "quality/WarrantyService.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/RuntimeError.h"

namespace warranty {

namespace {

using listing::Echo;
using listing::Member;

QString orderOf(const QString& choice) {
    if (choice == QLatin1String("Produto")) return QStringLiteral("P.NOME_PRODUTO, W.NR_OS");
    if (choice == QStringLiteral("Data de Emissão")) return QStringLiteral("W.DT_EM, W.NR_OS");
    if (choice == QLatin1String("Data da NF Entrada")) return QStringLiteral("W.DT_NFE, W.NR_OS");
    if (choice == QStringLiteral("Razão Social")) return QStringLiteral("W.RAZAO_SOCIAL, W.NR_OS");
    return QStringLiteral("W.NR_OS");
}

QString day(const db::Field& f) { return f.isNull() ? QString() : f.toDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The grid, its sheet and the printed columns of every grouping; a grouping that heads the
// listing with the party leaves its column out.
const listing::ColumnTable& table() {
    static const listing::ColumnTable t{
        {QStringLiteral("ITEM"), 500, -1, QStringLiteral("Item"), 0, 0, false, true},
        {QStringLiteral("OS"), 800, -1, QStringLiteral("OS"), 7, 0, true},
        {QStringLiteral("CTRL INTERNO"), 1200, -1, QStringLiteral("CTRLI"), 85},
        {QStringLiteral("SERIE"), 1400, -1, QStringLiteral("NR SERIE"), 97, 15},
        {QStringLiteral("CODIGO"), 1100},
        {QStringLiteral("PRODUTO"), 3000, -1, QStringLiteral("Nome do Produto"), 15, 35},
        {QStringLiteral("PN CLIENTE"), 1500, -1, QStringLiteral("PN CLIENTE"), 63, 20},
        {QStringLiteral("RAZÃO SOCIAL"), 3000, -1, QStringLiteral("RAZAO SOCIAL"), 156, 35},
        {QStringLiteral("NF ENTRADA"), 1000, -1, QStringLiteral("NFE"), 116, 9},
        {QStringLiteral("DT NF ENTRADA"), 1200, -1, QStringLiteral("DT NFE"), 128},
        {QStringLiteral("DATA EMISSÃO"), 1200, -1, QStringLiteral("DT EMISSAO"), 142},
        {QStringLiteral("CCSP"), 600, -1, QStringLiteral("CCSP"), 203},
    };
    return t;
}

Member member(const char* name, const char* footer, int n, QList<listing::EchoLine> echoes, bool withParty) {
    listing::Page p;
    p.name = QString::fromLatin1(name);
    p.footerCode = QString::fromLatin1(footer);
    p.errorCode = QStringLiteral("Q-0078-%1").arg(n, 5, 10, QLatin1Char('0'));
    p.breakAbove = 53;
    p.echoes = std::move(echoes);
    p.statusLine = false;
    p.keyColumn = OS;
    if (!withParty) p.leftOut = {RAZAO};
    return listing::printedMember(table(), p);
}

} // namespace

QList<int> accountsOf(const QString& reportCode) {
    if (reportCode == QLatin1String("96")) return {316};
    if (reportCode == QLatin1String("97")) return {416};
    if (reportCode == QLatin1String("98")) return {516};
    return {316, 416, 516};
}

void AJUSTAR_GRIDGARANTIA(ui::FlexGrid& grid) { listing::layGrid(table(), grid); }

int CARREGAR_GRIDGARANTIA_SERVICO(ui::FlexGrid& grid, const qcreports::Filters& f) {
    AJUSTAR_GRIDGARANTIA(grid);
    const QList<int> accounts = accountsOf(f.reportCode);
    QString in;
    QVariantList acc;
    for (int a : accounts) {
        in += in.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        acc << a;
    }
    // One row per order: its latest active ledger row under the accounts, numbered within the
    // order as the ledger is read (once). The order's own conditions are the same for all its
    // rows and narrow the reading; the ledger row's apply to the latest one.
    SqlText rows;
    rows.add(QStringLiteral("SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, A.CODPROD, A.PN_CLIENTE, A.DT_EM, R.RAZAO_SOCIAL, R.NR_NFE,"
                            " R.DT_NFE, R.CCSP, R.TIPO_RS, R.CRS, R.CMZ, ROW_NUMBER() OVER (PARTITION BY R.NR_OS ORDER BY R.ID DESC) AS LATEST"
                            " FROM FISCAL_LFRELRETORNO R JOIN OS A ON A.NR_OS = R.NR_OS WHERE R.SIT_REG = 'E' AND R.CCSP IN (%1)")
                 .arg(in),
             acc);
    SqlText latest;
    const QString col = f.periodShown ? qcreports::dateColumn(f.dateChoice) : QString();
    if (col == QLatin1String("DT_EM")) qcreports::periodCondition(rows, QStringLiteral("A.DT_EM"), f);
    else if (col == QLatin1String("DT_NFE")) qcreports::periodCondition(latest, QStringLiteral("W.DT_NFE"), f);
    if (!f.crs.trimmed().isEmpty() || f.partyKind == QLatin1String("EMPRESA")) qcreports::partyCondition(latest, f, QStringLiteral("W."));
    if (!f.nfe.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 n = f.nfe.trimmed().toLongLong(&ok);
        if (!ok) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.nfe);
        latest.add(QStringLiteral(" AND W.NR_NFE = ?"), {n});
    }
    if (!f.nfeDate.isEmpty() && !f.nfeDate.contains(QLatin1Char('_'))) {
        const QDate d = QDate::fromString(f.nfeDate, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.nfeDate);
        latest.add(QStringLiteral(" AND W.DT_NFE = ?"), {d});
    }
    if (!f.codprod.trimmed().isEmpty()) rows.add(QStringLiteral(" AND A.CODPROD = ?"), {f.codprod.trimmed().toLongLong()});
    SqlText q;
    q.add(QStringLiteral("SELECT W.NR_OS, W.CTRL_INTERNO, W.SERIE_PECA, P.CODIGO, P.NOME_PRODUTO, W.PN_CLIENTE, W.RAZAO_SOCIAL, W.NR_NFE,"
                         " W.DT_NFE, W.DT_EM, W.CCSP FROM (") + rows.text + QStringLiteral(") W LEFT JOIN SIS_PRODUTO P ON P.CODPROD = W.CODPROD"
                         " WHERE W.LATEST = 1"),
          rows.params);
    q.add(latest.text, latest.params);
    q << QStringLiteral(" ORDER BY ") + orderOf(f.order);

    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs(q.text, q.params);
    if (rs.isEmpty()) return 0;
    grid.setRows(rs.RecordCount() + 1);
    int r = 1;
    for (; !rs.EOF_(); rs.MoveNext(), ++r) {
        grid.setTextMatrix(r, ITEM, QString::number(r));
        grid.setTextMatrix(r, OS, rs[0].toString());
        grid.setTextMatrix(r, CTRLI, rs[1].toString());
        grid.setTextMatrix(r, SERIE, rs[2].toString());
        grid.setTextMatrix(r, CODIGO, rs[3].toString());
        grid.setTextMatrix(r, PRODUTO, rs[4].toString());
        grid.setTextMatrix(r, PN_CLIENTE, rs[5].toString());
        grid.setTextMatrix(r, RAZAO, rs[6].toString());
        grid.setTextMatrix(r, NFE, rs[7].toString());
        grid.setTextMatrix(r, DT_NFE, day(rs[8]));
        grid.setTextMatrix(r, DT_EM, day(rs[9]));
        grid.setTextMatrix(r, CCSP, rs[10].toString());
    }
    return r - 1;
}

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

const QList<Member>& members() {
    static const QList<Member> list{
        member("RELATORIO_GVSERV_RS", "0078-GVSERVRS", 120, {Echo::Customer}, false),
        member("RELATORIO_GVSERV_RSNF", "0078-GVSERVRSNF", 121, {Echo::Customer, Echo::Document}, false),
        member("RELATORIO_GVSERV_RSPROD", "0078-GVSERVRSPROD", 122, {Echo::Customer, Echo::Product, Echo::PartNumber}, false),
        member("RELATORIO_GVSERV_RSNFPROD", "0078-GVSERVRSNFPR", 123, {Echo::Customer, Echo::Document, Echo::Product, Echo::PartNumber}, false),
        member("RELATORIO_GVSERV_NF", "0078-GVSERVNF", 124, {Echo::Document}, true),
        member("RELATORIO_GVSERV_NFPROD", "0078-GVSERVNFPROD", 125, {Echo::Document, Echo::Product, Echo::PartNumber}, true),
        member("RELATORIO_GVSERV_PROD", "0078-GVSERVPROD", 126, {Echo::Product, Echo::PartNumber}, true),
    };
    return list;
}

const Member* memberFor(const QString& agruparPor) {
    static const std::pair<const char*, const char*> kByKey[] = {
        {"RAZAO", "RELATORIO_GVSERV_RS"},        {"RAZAO+NOTA", "RELATORIO_GVSERV_RSNF"},   {"RAZAO+PRODUTO", "RELATORIO_GVSERV_RSPROD"},
        {"RAZAO+NOTA+PRODUTO", "RELATORIO_GVSERV_RSNFPROD"}, {"NOTA", "RELATORIO_GVSERV_NF"}, {"NOTA+PRODUTO", "RELATORIO_GVSERV_NFPROD"},
        {"PRODUTO", "RELATORIO_GVSERV_PROD"}};
    for (const auto& [key, name] : kByKey) {
        if (agruparPor != QLatin1String(key)) continue;
        for (const Member& m : members())
            if (m.name == QLatin1String(name)) return &m;
    }
    return nullptr;
}

} // namespace warranty
