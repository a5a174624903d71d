#include "protocols/rmx/RmxQueue.h"
#include "protocols/rmx/RmxSteps.h"
#include "common/SharedAccess.h"
#include "common/ListParts.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <algorithm>
#include <memory>


namespace rmxqueue {

namespace {

struct Title {
    const char* text;
    int width;
};
const Title kTitles[] = {{"RMX", 1000},         {"EMISSÃO", 4000},    {"TIPO RMX", 3000}, {"RAZAO SOCIAL", 5000},
                         {"QTDE ITENS", 1200},  {"TIPO ENTREGA", 2500}, {"DOCUMENTO", 3000}, {"STATUS", 10000}};

} // namespace

std::optional<int> statusOfStep(int prc, int pke) {
    if (prc == rmxsteps::kExpedicao && (pke == 1224 || pke == 1225)) return 501;
    if (prc == rmxsteps::kEmbalagem) {
        if (pke == 1226) return 470;
        if (pke == 1227) return 475;
        if (pke == 1228) return 472;
    }
    return std::nullopt;
}

void AJUSTAR_GRIDRMX(ui::FlexGrid* grid) {
    grid->setVisible_(false);
    grid->Clear();
    grid->setVisible_(true);
    grid->setCols(8);
    grid->setRows(1);
    grid->setRow(0);
    grid->setCol(0);
    for (int c = 0; c < 8; ++c) {
        grid->setTextMatrix(0, c, QString::fromUtf8(kTitles[c].text));
        grid->setColWidth(c, kTitles[c].width);
        grid->setColAlignment(c, c == 0 ? ui::FlexGrid::CenterCenter : ui::FlexGrid::LeftCenter);
    }
}

QString rowsCaption(const Counters& c) {
    return QStringLiteral("Foram selecionados >> ") + (c.exact ? QString() : QStringLiteral("mais de ")) + QString::number(c.rows) +
           QStringLiteral(" Items");
}

QString quantityCaption(const Counters& c) {
    return QStringLiteral("Qtde Total de Registros >> ") + (c.exact ? QString() : QStringLiteral("mais de ")) + QString::number(c.quantity);
}

namespace {

// The filter's conditions, after "WHERE A.SIT_REG = 'E'".
void narrow(SqlText& from, const Filter& filter) {
    if (filter.status)
        from.add(QStringLiteral(" AND A.SPK = ? AND EXISTS (SELECT 1 FROM ZTR_STATUS Z WHERE Z.SPK = A.SPK)"), {*filter.status});
    if (filter.type) from.add(QStringLiteral(" AND A.IDtRMX = ?"), {*filter.type});
}

const parts::Key kRmx{QStringLiteral("A.RMX"), QStringLiteral("RMX")};

// The queue's rows in RMX order, through the key. The cells come out of the statement as
// text, in grid order. Every join is on its table's key but the exit book's, whose active link
// with the lowest key is taken (none lower exists), so each RMX is one row.
parts::List rows(const Filter& filter) {
    SqlText from;
    from << QStringLiteral(
        " FROM VIZOR_RMX A"
        " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
        " LEFT JOIN FISCAL_ARQLF_ARQSAIDA F ON F.RMX = A.RMX AND F.SIT_REG = 'E' AND NOT EXISTS (SELECT 1 FROM FISCAL_ARQLF_ARQSAIDA X"
        " WHERE X.RMX = A.RMX AND X.SIT_REG = 'E' AND X.ID < F.ID)"
        " LEFT JOIN VIZOR_RMX_POSICAO P ON P.RMX = A.RMX"
        " LEFT JOIN ztr_protocolo_envio_tipoentrega E ON E.IDtENTREGA = P.IDtENTREGA"
        " LEFT JOIN VIZOR_RMX_IDTIPO T ON T.IDtRMX = A.IDtRMX"
        " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
        " LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL"
        " LEFT JOIN SIS_RS_CLIENTE C ON FL.IDtRS = 1 AND C.CRS = FL.CRS"
        " LEFT JOIN SIS_RS_FUNCIONARIO FU ON FL.IDtRS = 3 AND FU.CRS = FL.CRS"
        " LEFT JOIN SIS_RS_FORNECEDOR FO ON FL.IDtRS = 4 AND FO.CRS = FL.CRS"
        " LEFT JOIN SIS_RS_EMPRESA EM ON FL.IDtRS = 10 AND EM.CRS = FL.CRS"
        " WHERE A.SIT_REG = 'E'");
    narrow(from, filter);
    return parts::List(
        QStringLiteral(
            "SELECT A.RMX,"
            " CASE WHEN A.DT_EM IS NULL OR A.HR_EM IS NULL OR A.CUS IS NULL THEN NULL ELSE CONCAT(DATE_FORMAT(A.DT_EM, '%d/%m/%Y'), ' - ',"
            " TIME_FORMAT(A.HR_EM, '%H:%i:%s'), ' - ', COALESCE(U.NOME, '')) END AS EMISSAO,"
            " T.TIPO_RMX,"
            " CASE WHEN FL.IDcRS IS NULL THEN NULL WHEN FL.IDtRS = 1 THEN C.RAZAO_SOCIAL WHEN FL.IDtRS = 3 THEN FU.RAZAO_SOCIAL"
            " WHEN FL.IDtRS = 4 THEN FO.RAZAO_SOCIAL WHEN FL.IDtRS = 10 THEN EM.FANTASIA END AS RAZAO,"
            " COALESCE(A.QTD_TotI, 0) AS QTDE, E.TIPO_ENTREGA, CASE WHEN A.IDtRMX = 1 THEN 'NFE' END AS DOCUMENTO, Z.STATUS"),
        from, {kRmx});
}

// The same RMXs counted: each is one row whatever its joins, so the count needs the queue's
// own table only.
parts::List counted(const Filter& filter) {
    SqlText from;
    from << QStringLiteral(" FROM VIZOR_RMX A WHERE A.SIT_REG = 'E'");
    narrow(from, filter);
    return parts::List(QStringLiteral("SELECT A.RMX"), from, {kRmx});
}

// The queue on its grid: the rows shown so far and the counters they give.
struct Queue {
    ui::FlexGrid* grid;
    parts::List list;
    int screen;
    int shown = 0;
    qint64 shownQuantity = 0;
    Counters whole{0, 0, false};   // as the count statement found them (not exact: more than its bound)
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();

    // Appends the next screen; false when none remains after it.
    bool append() {
        const SqlText s = list.next(screen);
        db::Recordset rs(s.text, s.params);
        const int n = std::min(rs.RecordCount(), screen);
        const bool more = rs.RecordCount() > screen;
        if (n > 0) {
            const int first = grid->Rows();
            grid->setRows(first + n);
            for (int r = first; r < first + n; ++r, rs.MoveNext()) {
                for (int c = 0; c < 8; ++c) grid->setTextMatrix(r, c, rs[c].toString());
                shownQuantity += rs[4].toLong();
                if (r == first + n - 1) list.passed(rs);
            }
            shown += n;
        }
        count(more);
        return more;
    }
    // Past the last screen the rows shown are the counters; before it, what was counted, or the
    // rows shown when more.
    void count(bool more) {
        if (!more) *counters = {shown, shownQuantity, true};
        else if (whole.exact) *counters = whole;
        else *counters = {std::max(whole.rows, shown), std::max(whole.quantity, shownQuantity), false};
    }
};

} // namespace

Loaded CARREGAR_GRIDRMX(ui::FlexGrid* grid, const Filter& filter, int screen) {
    AJUSTAR_GRIDRMX(grid);
    auto q = std::make_shared<Queue>(Queue{grid, rows(filter), screen});
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    const bool more = q->append();
    if (more) {
        // A queue longer than its first screen is counted as far as the bound, never further.
        const SqlText c = counted(filter).countUpTo(parts::kCountedUpTo, QStringLiteral("A.QTD_TotI"));
        db::Recordset rs(c.text, c.params);
        const int n = rs[0].toInt();
        q->whole = {std::min(n, parts::kCountedUpTo), rs[1].toLong(), n <= parts::kCountedUpTo};
        q->count(more);
    }
    Loaded out;
    out.counters = q->counters;
    if (q->shown == 0) return out;
    grid->setRow(grid->Rows() - 1);
    if (more)
        out.more = [q] {
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            return q->append();
        };
    return out;
}

} // namespace rmxqueue
