#include "protocols/rmx/RmxQueue.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QTime>

namespace rmxqueue {

namespace {

struct Title {
    const char* text;
    int width;
};
const Title kTitles[] = {{"RMX", 1000},         {"EMISSÃO", 4000},    {"TIPO RMX", 3000}, {"RAZAO SOCIAL", 5000},
                         {"QTDE ITENS", 1200},  {"TIPO ENTREGA", 2500}, {"DOCUMENTO", 3000}, {"STATUS", 10000}};

QString issued(const db::Recordset& rs) {
    const db::Field d = rs[QStringLiteral("DT_EM")], h = rs[QStringLiteral("HR_EM")], cus = rs[QStringLiteral("CUS")];
    if (d.isNull() || h.isNull() || cus.isNull()) return QString();
    QTime t = h.value().toTime();
    if (!t.isValid()) t = QTime::fromString(h.toString().left(8), QStringLiteral("HH:mm:ss"));
    return d.toDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + (t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : h.toString()) +
           QStringLiteral(" - ") + rs[QStringLiteral("NOME")].toString();
}

} // namespace

std::optional<int> statusOfStep(const QString& prc, const QString& pke) {
    if (prc == QLatin1String("97703") && (pke == QLatin1String("1224") || pke == QLatin1String("1225"))) return 501;
    if (prc == QLatin1String("97704")) {
        if (pke == QLatin1String("1226")) return 470;
        if (pke == QLatin1String("1227")) return 475;
        if (pke == QLatin1String("1228")) return 472;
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

Loaded CARREGAR_GRIDRMX(ui::FlexGrid* grid, const Filter& filter) {
    AJUSTAR_GRIDRMX(grid);
    QString sql = QStringLiteral(
        "SELECT A.RMX, A.IDtRMX, A.QTD_TotI, A.DT_EM, A.HR_EM, A.CUS, U.NOME, E.TIPO_ENTREGA, T.TIPO_RMX, Z.STATUS, FL.IDcRS,"
        " CASE FL.IDtRS WHEN 1 THEN C.RAZAO_SOCIAL WHEN 3 THEN FU.RAZAO_SOCIAL WHEN 4 THEN FO.RAZAO_SOCIAL"
        " WHEN 10 THEN EM.FANTASIA END AS RAZAO"
        " FROM VIZOR_RMX A"
        " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
        " LEFT JOIN FISCAL_ARQLF_ARQSAIDA F ON F.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_ARQSAIDA X WHERE X.RMX = A.RMX AND X.SIT_REG = 'E')"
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
    db::Params params;
    if (filter.status) {
        sql += QStringLiteral(" AND A.SPK = ? AND Z.SPK IS NOT NULL");
        params << *filter.status;
    }
    if (filter.type) {
        sql += QStringLiteral(" AND A.IDtRMX = ?");
        params << *filter.type;
    }
    sql += QStringLiteral(" ORDER BY A.RMX");
    Loaded out;
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql, params);
    const int n = rs.RecordCount();
    if (n == 0) return out;
    grid->setRows(n + 1);
    int r = 1;
    for (; !rs.EOF_(); rs.MoveNext(), ++r) {
        const db::Field qty = rs[QStringLiteral("QTD_TotI")];
        grid->setTextMatrix(r, 0, rs[QStringLiteral("RMX")].toString());
        grid->setTextMatrix(r, 1, issued(rs));
        grid->setTextMatrix(r, 2, rs[QStringLiteral("TIPO_RMX")].toString());
        if (!rs[QStringLiteral("IDcRS")].isNull()) grid->setTextMatrix(r, 3, rs[QStringLiteral("RAZAO")].toString());
        grid->setTextMatrix(r, 4, qty.isNull() ? QStringLiteral("0") : qty.toString());
        grid->setTextMatrix(r, 5, rs[QStringLiteral("TIPO_ENTREGA")].toString());
        if (rs[QStringLiteral("IDtRMX")].toString() == QLatin1String("1")) grid->setTextMatrix(r, 6, QStringLiteral("NFE"));
        grid->setTextMatrix(r, 7, rs[QStringLiteral("STATUS")].toString());
        if (!qty.isNull()) out.quantity += qty.toLong();
    }
    grid->setRow(n);
    out.rows = n;
    return out;
}

} // namespace rmxqueue
