#include "protocols/rmx/RmxQueue.h"
#include "protocols/rmx/RmxSteps.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <limits>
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

namespace {

// The filter's conditions, after "WHERE A.SIT_REG = 'E'".
void narrow(QString& sql, db::Params& params, const Filter& filter) {
    if (filter.status) {
        sql += QStringLiteral(" AND A.SPK = ? AND EXISTS (SELECT 1 FROM ZTR_STATUS Z WHERE Z.SPK = A.SPK)");
        params << *filter.status;
    }
    if (filter.type) {
        sql += QStringLiteral(" AND A.IDtRMX = ?");
        params << *filter.type;
    }
}

// Appends the next `screen` RMXs after `last` to the grid, read in RMX order through the
// key; returns whether more may follow.
bool appendScreen(ui::FlexGrid* grid, const Filter& filter, int screen, qint64& last) {
    // The cells come out of the statement as text, in grid order. Every join is on its
    // table's key but the exit book's, whose active link with the lowest key is taken (none
    // lower exists), so each RMX is one row.
    QString sql = QStringLiteral(
        "SELECT A.RMX,"
        " CASE WHEN A.DT_EM IS NULL OR A.HR_EM IS NULL OR A.CUS IS NULL THEN NULL ELSE CONCAT(DATE_FORMAT(A.DT_EM, '%d/%m/%Y'), ' - ',"
        " TIME_FORMAT(A.HR_EM, '%H:%i:%s'), ' - ', COALESCE(U.NOME, '')) END AS EMISSAO,"
        " T.TIPO_RMX,"
        " CASE WHEN FL.IDcRS IS NULL THEN NULL WHEN FL.IDtRS = 1 THEN C.RAZAO_SOCIAL WHEN FL.IDtRS = 3 THEN FU.RAZAO_SOCIAL"
        " WHEN FL.IDtRS = 4 THEN FO.RAZAO_SOCIAL WHEN FL.IDtRS = 10 THEN EM.FANTASIA END AS RAZAO,"
        " COALESCE(A.QTD_TotI, 0) AS QTDE, E.TIPO_ENTREGA, CASE WHEN A.IDtRMX = 1 THEN 'NFE' END AS DOCUMENTO, Z.STATUS"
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
        " WHERE A.SIT_REG = 'E' AND A.RMX > ?");
    db::Params params{last};
    narrow(sql, params, filter);
    sql += QStringLiteral(" ORDER BY A.RMX LIMIT ?");
    params << screen;
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql, params);
    const int n = rs.RecordCount();
    if (n == 0) return false;
    const int first = grid->Rows();
    grid->setRows(first + n);
    for (int r = first; !rs.EOF_(); rs.MoveNext(), ++r)
        for (int c = 0; c < 8; ++c) grid->setTextMatrix(r, c, rs[c].toString());
    last = grid->TextMatrix(first + n - 1, 0).toLongLong();
    return n == screen;
}

} // namespace

Loaded CARREGAR_GRIDRMX(ui::FlexGrid* grid, const Filter& filter, int screen) {
    AJUSTAR_GRIDRMX(grid);
    Loaded out;
    // Each RMX is one row whatever its joins: the counters need the queue's own table only.
    QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(A.QTD_TotI), 0) FROM VIZOR_RMX A WHERE A.SIT_REG = 'E'");
    db::Params params;
    narrow(sql, params, filter);
    auto last = std::make_shared<qint64>(std::numeric_limits<qint64>::min());
    {
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        if (!appendScreen(grid, filter, screen, *last) && grid->Rows() == 1) return out;
        db::Recordset rs(sql, params);
        out.rows = rs[0].toInt();
        out.quantity = rs[1].toLong();
    }
    grid->setRow(grid->Rows() - 1);
    if (grid->Rows() - 1 < out.rows) out.more = [grid, filter, screen, last] { return appendScreen(grid, filter, screen, *last); };
    return out;
}

} // namespace rmxqueue
