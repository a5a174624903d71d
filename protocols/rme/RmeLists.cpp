/*
 * Fills the unit, stock, queue and item grids from the database and copies marked lines from one
 * grid to another. Each list has one column table that drives both the SELECT list and the filling
 * of the cells, so a column's place and its source are changed together. A loader lays out the
 * grid first, then builds the statement with bound values, opens the connection scope and fills.
 * copyChosen runs no query: it works on grid text by column position, so moving a column in the
 * unit or stock table can change what it counts.
 */
#include "protocols/rme/RmeLists.h"
#include "common/step/Parse.h"
#include "forms/GridFill.h"
#include "forms/ItemGridLayouts.h"
#include "common/Money.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QDate>
#include <QTime>

namespace rme {

namespace {

using gridtable::Column;
using gridtable::Columns;
using gridtable::Fmt;
using gridtable::RowView;

// Text made only of spaces counts as absent, while a stored 0 counts as present.
bool present(const db::Field& f) { return !f.isNull() && !f.toString().trimmed().isEmpty(); }

QString dateText(const db::Field& f) {
    const QString t = gridtable::cellText(f, Fmt::Date);
    return t;
}

QString timeText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QVariant v = f.value();
    QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : QTime::fromString(v.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Takes the item layout of a kind and gives each column its source.
struct Source {
    // Position in the item layout, counted from 0. withSources does not check it, so it must exist
    // in the layout chosen by code and kind.
    int col;
    QString source;
    Fmt fmt = Fmt::Text;
    // Null means the column reads its source. Any other text, even an empty one, turns the column
    // into a fixed one and overrides fmt.
    QString fixed;
    // Builds the cell from the whole row. A source is still given beside it, because that is what
    // puts a field such as IDtRS into the SELECT for the function to read.
    std::function<QString(const RowView&)> compose = {};
};
// Works on a copy of the layout; positions not named in sources keep what the layout gave them.
Columns withSources(const QString& code, const QString& kind, const QList<Source>& sources) {
    Columns cols = itemGridColumns(code, kind);
    for (const Source& s : sources) {
        Column& c = cols[s.col];
        c.source = s.source;
        c.fmt = s.fixed.isNull() ? s.fmt : Fmt::Fixed;
        c.text = s.fixed;
        c.compose = s.compose;
    }
    return cols;
}

// The party kind of a ledger row as a word.
QString kindWord(const db::Field& f, int supplierCode, const char* supplierWord) {
    if (!present(f)) return QString();
    switch (f.toInt()) {
    case 1: return QStringLiteral("CLIENTE");
    case 2: return QStringLiteral("SUBCLIENTE");
    case 10: return QStringLiteral("EMPRESA");
    default: break;
    }
    // The supplier's number depends on the list: code 3 gives the supplier word in the unit list,
    // which passes 3, but an empty cell in the stock list, which passes 4. Other unknown codes
    // also end up empty.
    return f.toInt() == supplierCode ? QString::fromUtf8(supplierWord) : QString();
}

// A branch shows its branch name, any other register its corporate name.
QString partyName(const RowView& r) {
    // IDcRS and NOME_FILIAL are not columns of the grids; the queries add them to the SELECT for
    // this function. When the left join finds no party the class is null and the cell stays empty.
    const db::Field cls = r[QStringLiteral("IDcRS")];
    if (!present(cls)) return QString();
    return (cls.toInt() == 4 ? r[QStringLiteral("NOME_FILIAL")] : r[QStringLiteral("RAZAO_SOCIAL")]).toString();
}

// Built once, on the first call, and returned by reference for the rest of the run. Columns 5 and
// 11 are the fixed text 1, as a row stands for one unit, and copyChosen adds up column 11. Column
// 0 gets no source here; copyChosen looks there for the mark SIM.
const Columns& unitColumns() {
    static const Columns c = withSources(
        QStringLiteral("AB"), QStringLiteral("RMX-S"),
        {{1, QStringLiteral("F.NR_NFE")},
         {2, QStringLiteral("P.CODIGO")},
         {3, QStringLiteral("P.NOME_PRODUTO")},
         {4, QStringLiteral("F.PN_CLIENTE")},
         {5, {}, Fmt::Text, QStringLiteral("1")},
         {6, {}, Fmt::Text, QStringLiteral("OS")},
         {7, QStringLiteral("A.NR_OS")},
         {8, QStringLiteral("A.SERIE_PECA")},
         {9, QStringLiteral("A.CTRL_INTERNO")},
         {10, QStringLiteral("A.SERIAL_CLIENTE")},
         {11, {}, Fmt::Text, QStringLiteral("1")},
         {12, QStringLiteral("S.NOME_SETOR")},
         {13, QStringLiteral("A.SIT_ITEM")},
         {14, QStringLiteral("A.CODPROD")},
         {15, QStringLiteral("F.IDtRS"), Fmt::Text, QString(), [](const RowView& r) { return kindWord(r[QStringLiteral("IDtRS")], 3, "FORNECEDOR"); }},
         {16, QStringLiteral("R.RAZAO_SOCIAL"), Fmt::Text, QString(), partyName},
         {17, QStringLiteral("A.CCSP")},
         {18, QStringLiteral("A.RMR")},
         {19, QStringLiteral("P.NCM")},
         {20, QStringLiteral("P.ORIG")},
         {21, QStringLiteral("F.IDpRnf")},
         {22, QStringLiteral("R.ETIQUETA")},
         {23, QStringLiteral("F.DT_NFE"), Fmt::Date},
         {24, QStringLiteral("F.vNFE"), Fmt::Grouped2},
         {25, QStringLiteral("C.OCC")},
         {26, QStringLiteral("O.NR_OCC")},
         {27, QStringLiteral("O.LSTR")},
         {28, QStringLiteral("D.ST_DEV")},
         {29, QStringLiteral("B.StDEV")},
         {30, QStringLiteral("X.RSTR")},
         {31, QStringLiteral("X.PN_DIVERGE")},
         {32, QStringLiteral("XP.VEM_IBM")},
         {33, QStringLiteral("XP.NR_LACRE")},
         {34, QStringLiteral("I.IBM_52S")},
         {35, QStringLiteral("PS.ETQ_PROD")},
         {36, QStringLiteral("Z.STATUS")}});
    return c;
}

// Shares the AB layout code with the unit list, but the positions differ in meaning: column 11
// holds the RMR here, so a stock copy counts column 5 instead. Positions 10, 12, 13 and 17 get no
// source.
const Columns& stockColumns() {
    static const Columns c = withSources(
        QStringLiteral("AB"), QStringLiteral("RME-X"),
        {{1, QStringLiteral("N.NR_DF")},
         {2, QStringLiteral("P.CODIGO")},
         {3, QStringLiteral("P.NOME_PRODUTO")},
         {4, QStringLiteral("B.PN_CLIENTE")},
         {5, QStringLiteral("A.QTDE"), Fmt::Text, QString(), [](const RowView& r) {
              // A null quantity is shown as 1 and so counts as one piece in copyChosen's total; a
              // stored 0 stays 0.
              const db::Field q = r[QStringLiteral("QTDE")];
              return q.isNull() ? QStringLiteral("1") : q.toString();
          }},
         {6, {}, Fmt::Text, QStringLiteral("IDPROD")},
         {7, QStringLiteral("A.IDPROD")},
         {8, QStringLiteral("B.SERIE_PECA")},
         {9, QStringLiteral("B.CTRL_INTERNO")},
         {11, QStringLiteral("B.RMR")},
         {14, QStringLiteral("B.CODPROD")},
         {15, QStringLiteral("F.IDtRS"), Fmt::Text, QString(), [](const RowView& r) { return kindWord(r[QStringLiteral("IDtRS")], 4, "FORNCEDOR"); }},
         {16, QStringLiteral("R.RAZAO_SOCIAL"), Fmt::Text, QString(), partyName},
         {18, QStringLiteral("Z.STATUS")}});
    return c;
}

// A stage as the queue shows it: user, date and time joined by " - ", empty unless all three are there.
QString queueStamp(const RowView& r, const QString& name, const QString& code, const QString& date, const QString& time, bool trailing) {
    // The test is on code, not on name. The two receiving stages pass the stored user code, so a
    // code without a register entry still gives a stamp, with a blank name. The send stage passes
    // the name itself, so there the same case leaves the cell empty.
    if (!present(r[code]) || r[date].isNull() || r[time].isNull()) return QString();
    const QString d = dateText(r[date]), t = timeText(r[time]);
    // The null test above is not enough: timeText also returns nothing for text it cannot read,
    // and the stamp is then dropped rather than shown in part.
    if (d.isEmpty() || t.isEmpty()) return QString();
    QString s = r[name].toString() + QStringLiteral(" - ") + d + QStringLiteral(" - ") + t;
    if (trailing) s += QStringLiteral(" - ");
    return s;
}

// The user register is joined three times and each join yields a NOME, so the aliases keep the
// three apart; they are also the names by which queueStamp reads them. Renaming an alias means
// changing the matching call too.
const Columns& queueColumns() {
    constexpr int L = ui::FlexGrid::LeftCenter, C = ui::FlexGrid::CenterCenter;
    static const Columns c = {
        {QStringLiteral("RME"), 1000, C, QStringLiteral("A.RME")},
        {QStringLiteral("TIPO RME"), 5000, L, QStringLiteral("F.TIPO_RME")},
        {QStringLiteral("ORIGEM-ENVIO"), 3000, L, QStringLiteral("E1.ORIGEM_PSS")},
        {QStringLiteral("PASSAGEM"), 2000, L, QStringLiteral("E2.PASSAGEM_PSS")},
        {QStringLiteral("QTDE ITENS"), 1200, L, QStringLiteral("A.QTDE"), Fmt::Text, QStringLiteral("0")},
        {QStringLiteral("TIPO ENTREGA"), 2500, L, QStringLiteral("C.TIPO_ENTREGA")},
        {QStringLiteral("DESTINO"), 3000, L, QStringLiteral("E3.DESTINO_PSS")},
        // The send stage is dated by the RME's own creation, and named by its send-stage user.
        {QStringLiteral("ENVIADO ORIGEM-POR-DATA E HORA"), 4000, L, QStringLiteral("U1.NOME AS USUARIO_EVP"), Fmt::Text, QString(),
         [](const RowView& r) { return queueStamp(r, QStringLiteral("USUARIO_EVP"), QStringLiteral("USUARIO_EVP"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM"), false); }},
        {QStringLiteral("RECEBIDO EMBALAGEM POR-DATA E HORA"), 4000, L, QStringLiteral("U2.NOME AS USUARIO_RPP"), Fmt::Text, QString(),
         [](const RowView& r) { return queueStamp(r, QStringLiteral("USUARIO_RPP"), QStringLiteral("CF_RPP"), QStringLiteral("DT_RPP"), QStringLiteral("HR_RPP"), true); }},
        {QStringLiteral("RECEBIDO DESTINO POR-DATA E HORA"), 4000, L, QStringLiteral("U3.NOME AS USUARIO_EPP"), Fmt::Text, QString(),
         [](const RowView& r) { return queueStamp(r, QStringLiteral("USUARIO_EPP"), QStringLiteral("CF_EPP"), QStringLiteral("DT_EPP"), QStringLiteral("HR_EPP"), true); }},
    };
    return c;
}

// Column 0 has a source here, the stored item number, whereas the unit and stock tables start at
// 1.
const Columns& itemColumns() {
    static const Columns c = withSources(
        QStringLiteral("A"), QStringLiteral("RME"),
        {{0, QStringLiteral("A.ITEM")},           {1, QStringLiteral("A.CODPROD")},     {2, QStringLiteral("P.CODIGO")},
         {3, QStringLiteral("P.NOME_PRODUTO")},   {4, QStringLiteral("A.PN_CLIENTE")},  {5, QStringLiteral("A.QTDE")},
         {6, QStringLiteral("A.CTRL")},           {7, QStringLiteral("A.NR_CTRL")},     {8, QStringLiteral("A.SERIE_PECA")},
         {9, QStringLiteral("A.CTRL_INTERNO")},   {10, QStringLiteral("A.SERIAL_CLIENTE")}, {11, QStringLiteral("A.QTD_VOL")},
         {12, QStringLiteral("A.cSetor")},        {13, QStringLiteral("A.SIT_ITEM")},   {14, QStringLiteral("A.NR_DF")},
         {15, QStringLiteral("T.TIPO_RS")},       {16, QStringLiteral("R.RAZAO_SOCIAL")}, {17, QStringLiteral("A.CCSP")},
         {18, QStringLiteral("A.SPK")}});
    return c;
}

} // namespace

// The positions carry meaning: unitQuery compares the chosen text with entries 0 to 3 and ties a
// sort order to each. Inserting or moving an entry shifts that mapping.
const QStringList& sortChoices() {
    static const QStringList s{QStringLiteral("Rmr"), QStringLiteral("Data de Emissão"), QStringLiteral("Razão Social"), QStringLiteral("Nr Protocolo")};
    return s;
}

// Builds text and bound values side by side, so each condition must be added together with its
// value to keep the placeholders in step. A filter that is not set adds nothing. The joins are all
// left joins, so a unit without a note is listed until a condition on F is added, which its nulls
// cannot meet.
SqlText unitQuery(const UnitFilters& f) {
    // The party register of the chosen kind: group companies have their own.
    const bool group = f.partyKind == 10;
    // A table name cannot be a bound value, so it is picked from two literals.
    const QString partyTable = group ? QStringLiteral("SIS_RS_EMPRESA") : QStringLiteral("SIS_RS_CLIENTE");
    SqlText q;
    q << QStringLiteral("SELECT ") + gridtable::selectList(unitColumns(), {QStringLiteral("R.IDcRS"), QStringLiteral("R.NOME_FILIAL")}) +
             QStringLiteral(" FROM OS A"
                            " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
                            // One row per unit: of the rows an order may have several of, the first by key.
                            " LEFT JOIN OS_FICHAENTRADA E ON E.NRFE = (SELECT MIN(E0.NRFE) FROM OS_FICHAENTRADA E0 WHERE E0.NR_OS = A.NR_OS)"
                            " LEFT JOIN OS_FICHAENTRADA_IBM I ON I.NRFE = E.NRFE"
                            " LEFT JOIN FISCAL_LFRELRETORNO F ON F.ID = (SELECT MIN(F0.ID) FROM FISCAL_LFRELRETORNO F0 WHERE F0.NR_OS = A.NR_OS)"
                            " LEFT JOIN ") +
             partyTable +
             QStringLiteral(" R ON R.CRS = F.CRS"
                            " LEFT JOIN osztr_stdev D ON D.StDEV = B.StDEV"
                            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                            " LEFT JOIN SIS_PRODUTO_SERVICO PS ON PS.CODPROD = P.CODPROD"
                            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR ="
                            " (SELECT MIN(S0.SETOR) FROM sis_rs_empresa_diretoria_depto_setor S0 WHERE S0.cSetor = P.cSetor)"
                            " LEFT JOIN fin_occ_arqpedido_detalhe O ON O.IDocc = (SELECT MIN(O0.IDocc) FROM fin_occ_arqpedido_detalhe O0 WHERE O0.NR_OS = A.NR_OS)"
                            " LEFT JOIN FIN_OCC C ON C.NR_OCC = O.NR_OCC"
                            // An order can carry several restrictions: its latest, once.
                            " LEFT JOIN OS_ARQUIVO_RESTRICAO X ON X.ID_RSTR = (SELECT MAX(X0.ID_RSTR) FROM OS_ARQUIVO_RESTRICAO X0 WHERE X0.NR_OS = A.NR_OS)"
                            " LEFT JOIN OS_ARQUIVO_RESTRICAO_POSICAO XP ON XP.ID_RSTRPOS ="
                            " (SELECT MAX(XP0.ID_RSTRPOS) FROM OS_ARQUIVO_RESTRICAO_POSICAO XP0 WHERE XP0.NR_OS = A.NR_OS)"
                            " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK"
                            " WHERE A.SIT_REG = 'E'");
    // A combination for which unitStatusOf gives no status leaves the list open to every status.
    if (const auto spk = unitStatusOf(f.prc, f.pke, f.idtRme)) q.add(QStringLiteral(" AND B.SPK = ?"), {*spk});
    // Sector 0 means no choice, the same as an unset one.
    if (f.sector && *f.sector != 0) q.add(QStringLiteral(" AND P.cSetor = ?"), {*f.sector});
    if (f.partyKind) {
        q.add(QStringLiteral(" AND F.IDtRS = ?"), {*f.partyKind});
        // Class 2 with party 57 adds F.CRS = 57; class 4 with head office 12 adds F.CMZ = 12 and
        // ignores the party code. With no class, or one outside 1 to 4, only the party kind
        // narrows the list.
        if (*f.partyKind == 1) {
            // A customer of its own (classes 1 to 3) by its code, a branch by its head office.
            const bool company = f.partyClass && *f.partyClass >= 1 && *f.partyClass <= 3;
            if (company && f.party) q.add(QStringLiteral(" AND F.CRS = ?"), {*f.party});
            if (f.partyClass == 4 && f.headOffice && *f.headOffice != 0) q.add(QStringLiteral(" AND F.CMZ = ?"), {*f.headOffice});
        } else if (group && f.party) {
            q.add(QStringLiteral(" AND F.CRS = ?"), {*f.party});
        }
    }
    if (f.product) q.add(QStringLiteral(" AND A.CODPROD = ?"), {*f.product});
    if (!f.controlLabel.isEmpty()) q.add(QStringLiteral(" AND A.CTRL_INTERNO = ?"), {f.controlLabel});
    // Leaving the condition out for unreadable input would widen the list to units of all notes,
    // so an impossible condition is added instead.
    if (!f.nfe.isEmpty()) {
        // A note number that is not a number matches no unit.
        if (const auto nfe = parse::whole(f.nfe)) q.add(QStringLiteral(" AND A.NR_NFE = ?"), {*nfe});
        else q << QStringLiteral(" AND FALSE");
    }
    // NR_OS as the last key gives units with the same RMR, date or name a repeatable order. An
    // empty or unknown choice adds no ORDER BY, and the order is then up to the database.
    const QStringList& s = sortChoices();
    if (f.order == s[0]) q << QStringLiteral(" ORDER BY A.RMR, A.NR_OS");
    else if (f.order == s[1]) q << QStringLiteral(" ORDER BY F.DT_NFE, A.NR_OS");
    else if (f.order == s[2]) q << QStringLiteral(" ORDER BY R.RAZAO_SOCIAL, A.NR_OS");
    else if (f.order == s[3]) q << QStringLiteral(" ORDER BY A.NR_OS");
    return q;
}

// The layout codes here must be the ones unitColumns is built from, since fill places cells by
// that table.
int CARREGAR_GRIDMATERIAL(ui::FlexGrid* grid, const UnitFilters& f) {
    AJUSTAR_GRID_ITENS(grid, QStringLiteral("AB"), QStringLiteral("RMX-S"));
    const SqlText q = unitQuery(f);
    // Opened before the recordset, which is given no connection of its own. Being declared first,
    // it is also destroyed last, after the recordset.
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(q.text, q.params);
    return gridtable::fill(grid, unitColumns(), rs).count;
}

int CARREGAR_GRIDMATERIAL_ESTOQUE(ui::FlexGrid* grid, int pke) {
    AJUSTAR_GRID_ITENS(grid, QStringLiteral("AB"), QStringLiteral("RME-X"));
    const StockUnits s = stockUnitsOf(pke);
    // Comes after the layout, so a pke without a stock source still leaves the grid with its
    // columns; no query is run.
    if (s.source == StockUnits::None) return 0;
    // Either table takes the alias A in the shared statement, so both must have IDPROD, QTDE, SPK
    // and SIT_REG.
    const QString source = s.source == StockUnits::Inspection ? QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE") : QStringLiteral("fiscal_lfrelestqvda_os");
    SqlText q;
    q << QStringLiteral("SELECT ") + gridtable::selectList(stockColumns(), {QStringLiteral("R.IDcRS"), QStringLiteral("R.NOME_FILIAL")}) +
             QStringLiteral(" FROM ") + source +
             QStringLiteral(" A"
                            " LEFT JOIN FISCAL_LFRELESTQVDA B ON B.IDPROD = A.IDPROD"
                            // The entry of the unit's RMR and its received NF-e: the first of each by key.
                            " LEFT JOIN FISCAL_ARQLF_ARQENTRADA C ON C.ID = (SELECT MIN(C0.ID) FROM FISCAL_ARQLF_ARQENTRADA C0 WHERE C0.RMR = B.RMR)"
                            " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = C.NR_FISCAL"
                            " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.ID = (SELECT MIN(N0.ID) FROM FISCAL_ARQLF_NFe_TERCEIRO N0 WHERE N0.NR_FISCAL = C.NR_FISCAL)"
                            " LEFT JOIN SIS_RS_FORNECEDOR R ON R.CRS = F.CRS"
                            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
                            " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                            " WHERE A.SIT_REG = 'E'");
    // Without a status, all active rows of the chosen table are listed.
    if (s.spk) q.add(QStringLiteral(" AND A.SPK = ?"), {*s.spk});
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(q.text, q.params);
    return gridtable::fill(grid, stockColumns(), rs).count;
}

void AJUSTAR_GRIDRME(ui::FlexGrid* grid) { gridtable::layout(grid, queueColumns()); }

QueueLoad CARREGAR_GRIDRME(ui::FlexGrid* grid, Dept prc, int pke, std::optional<qint64> type) {
    AJUSTAR_GRIDRME(grid);
    SqlText q;
    // The added dates, times and user codes are no columns of their own; queueStamp reads them by
    // name to build the three stage cells.
    q << QStringLiteral("SELECT ") +
             gridtable::selectList(queueColumns(), {QStringLiteral("A.DT_EM"), QStringLiteral("A.HR_EM"), QStringLiteral("B.DT_RPP"), QStringLiteral("B.HR_RPP"),
                                                     QStringLiteral("B.DT_EPP"), QStringLiteral("B.HR_EPP")},
                                   {QStringLiteral("B.CF_RPP"), QStringLiteral("B.CF_EPP")}) +
             QStringLiteral(" FROM VIZOR_RME A"
                            " LEFT JOIN VIZOR_RME_POSICAO B ON B.RME = A.RME"
                            " LEFT JOIN ztr_protocolo_envio_tipoentrega C ON C.IDtENTREGA = B.IDtENTREGA"
                            " LEFT JOIN ztr_protocolo_idtipo E ON E.IDtPSS = A.IDtPSS"
                            " LEFT JOIN ztr_protocolo_origem E1 ON E1.oPSS = E.oPSS"
                            " LEFT JOIN ztr_protocolo_passagem E2 ON E2.psPSS = E.psPSS"
                            " LEFT JOIN ztr_protocolo_destino E3 ON E3.dPSS = E.dPSS"
                            " LEFT JOIN VIZOR_RME_IDTIPO F ON F.IDtRME = A.IDtRME"
                            " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = B.CF_EVP"
                            " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = B.CF_RPP"
                            " LEFT JOIN SIS_SRS_USUARIO U3 ON U3.CUS = B.CF_EPP"
                            " WHERE A.SIT_REG = 'E'");
    if (const auto spk = queueStatusOf(prc, pke)) q.add(QStringLiteral(" AND A.SPK = ?"), {*spk});
    if (type) q.add(QStringLiteral(" AND A.IDtRME = ?"), {*type});
    q << QStringLiteral(" ORDER BY A.RME");
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(q.text, q.params);
    const gridtable::Load l = gridtable::fill(grid, queueColumns(), rs);
    QueueLoad out;
    out.count = l.count;
    // A row without a quantity adds 0 but still counts as a row: quantities 3, null and 2 give a
    // count of 3 and a quantity of 5.
    for (const gridtable::DataRow& r : l.rows) out.quantity += r.number(QStringLiteral("QTDE")).value_or(0);
    return out;
}

QueueLoad CARREGAR_GRIDRME_RELDADOS(ui::FlexGrid* grid, qint64 rme) {
    AJUSTAR_GRID_ITENS(grid, QStringLiteral("A"), QStringLiteral("RME"));
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    // A.ID settles the order of lines that share an item number, so the grid reads the same at
    // each load.
    db::Recordset rs(QStringLiteral("SELECT ") + gridtable::selectList(itemColumns()) +
                         QStringLiteral(" FROM VIZOR_RME_RELDADOS A"
                                        " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                        " LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = A.IDtRS"
                                        " LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS"
                                        " WHERE A.SIT_REG = 'E' AND A.RME = ? ORDER BY A.ITEM, A.ID"),
                     {rme});
    const gridtable::Load l = gridtable::fill(grid, itemColumns(), rs);
    QueueLoad out;
    out.count = l.count;
    for (const gridtable::DataRow& r : l.rows) out.quantity += r.number(QStringLiteral("QTDE")).value_or(0);
    return out;
}

Chosen copyChosen(const ui::FlexGrid& units, ui::FlexGrid* items, ItemCopy kind) {
    const bool stock = kind == ItemCopy::StockUnits;
    AJUSTAR_GRID_ITENS(items, QStringLiteral("AB"), stock ? QStringLiteral("RME-S-ITEM") : QStringLiteral("RMX-S-ITEM"));
    QList<int> marked;
    // Row 0 is the heading. The marked rows are gathered first because the target grid is sized
    // from their number.
    for (int r = 1; r < units.Rows(); ++r)
        if (units.TextMatrix(r, 0) == QLatin1String("SIM")) marked << r;
    Chosen out;
    // With nothing marked, the target grid has been laid out but gets no lines, and the result
    // keeps its defaults.
    if (marked.isEmpty()) return out;
    items->setRows(int(marked.size()) + 1);
    // The narrower of the two grids sets the limit, so neither is addressed past its last column.
    const int width = std::min(units.Cols(), items->Cols());
    Money total;
    for (int i = 0; i < marked.size(); ++i) {
        const int from = marked[i], to = i + 1;
        items->setTextMatrix(to, 0, QString::number(to));
        for (int c = 1; c < width; ++c) items->setTextMatrix(to, c, units.TextMatrix(from, c));
        // Has to follow the copy loop, which may have filled column 34 from the source grid.
        if (stock && items->Cols() > 34) items->setTextMatrix(to, 34, QStringLiteral("SIM"));
        // Service units count their volumes, stock units their quantities; a whole number after each.
        const QString counted = units.TextMatrix(from, stock ? 5 : 11).trimmed();
        // Rounding at each step can differ from rounding the sum: 1.4 and 1.4 give 1, then 2.4,
        // which becomes 2, while 2.8 rounded once would give 3. Text that cannot be read as a
        // number adds 0.
        if (!counted.isEmpty()) total = (total + Money::parse(counted).value_or(Money())).roundedTo(0);
    }
    items->setRow(int(marked.size()));
    out.items = int(marked.size());
    // raw() counts in steps of 1/kScale; the total is already whole, so the division loses
    // nothing.
    out.quantity = total.raw() / Money::kScale;
    return out;
}

} // namespace rme
