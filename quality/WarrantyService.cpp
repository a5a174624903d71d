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
    if (choice == QLatin1String("Produto")) return QStringLiteral("P.NOME_PRODUTO, A.NR_OS");
    if (choice == QStringLiteral("Data de Emissão")) return QStringLiteral("A.DT_EM, A.NR_OS");
    if (choice == QLatin1String("Data da NF Entrada")) return QStringLiteral("R.DT_NFE, A.NR_OS");
    if (choice == QStringLiteral("Razão Social")) return QStringLiteral("R.RAZAO_SOCIAL, A.NR_OS");
    return QStringLiteral("A.NR_OS");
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

Member member(const char* name, const char* footer, int n, QList<Echo> echoes, bool withParty) {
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
    // One row per order: its latest active ledger row under the accounts.
    SqlText q;
    q.add(QStringLiteral("SELECT A.NR_OS, A.CTRL_INTERNO, A.SERIE_PECA, P.CODIGO, P.NOME_PRODUTO, A.PN_CLIENTE, R.RAZAO_SOCIAL, R.NR_NFE,"
                         " R.DT_NFE, A.DT_EM, R.CCSP FROM FISCAL_LFRELRETORNO R JOIN OS A ON A.NR_OS = R.NR_OS"
                         " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                         " WHERE R.SIT_REG = 'E' AND R.CCSP IN (%1) AND NOT EXISTS (SELECT 1 FROM FISCAL_LFRELRETORNO X"
                         " WHERE X.NR_OS = R.NR_OS AND X.SIT_REG = 'E' AND X.CCSP IN (%1) AND X.ID > R.ID)")
              .arg(in),
          acc + acc);
    if (f.periodShown) {
        const QString col = qcreports::dateColumn(f.dateChoice);
        if (col == QLatin1String("DT_EM")) qcreports::periodCondition(q, QStringLiteral("A.DT_EM"), f);
        else if (col == QLatin1String("DT_NFE")) qcreports::periodCondition(q, QStringLiteral("R.DT_NFE"), f);
    }
    if (!f.crs.trimmed().isEmpty() || f.partyKind == QLatin1String("EMPRESA")) qcreports::partyCondition(q, f, QStringLiteral("R."));
    if (!f.nfe.trimmed().isEmpty()) {
        bool ok = false;
        const qint64 n = f.nfe.trimmed().toLongLong(&ok);
        if (!ok) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.nfe);
        q.add(QStringLiteral(" AND R.NR_NFE = ?"), {n});
    }
    if (!f.nfeDate.isEmpty() && !f.nfeDate.contains(QLatin1Char('_'))) {
        const QDate d = QDate::fromString(f.nfeDate, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + f.nfeDate);
        q.add(QStringLiteral(" AND R.DT_NFE = ?"), {d});
    }
    if (!f.codprod.trimmed().isEmpty()) q.add(QStringLiteral(" AND A.CODPROD = ?"), {f.codprod.trimmed().toLongLong()});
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
