/*
 * Loads an order's service history and technician sheets as plain cell texts, then writes such
 * data into a grid widget. Each loader starts from its layout function, so an order number that
 * does not parse still gives a grid with captions. The history is read in two steps from two
 * databases: the lines first, then the process names for the codes found in them. showGrid needs
 * no database and works with either result.
 */
#include "panels/ServiceHistory.h"
#include "common/step/Parse.h"

#include "common/Conversions.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QDate>
#include <QSet>
#include <QTime>

namespace veldo {

namespace {

// Null gives an empty cell; a value that does not convert to a date is shown as its raw text.
QString dateText(const db::Field& f) {
    if (f.isNull()) return {};
    const QDate d = f.value().toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f.toString();
}

QString timeText(const db::Field& f) {
    if (f.isNull()) return {};
    QTime t = f.value().toTime();
    // Text such as "08:15:30.250" is cut to its first eight characters, because the format would
    // reject the fraction.
    if (!t.isValid()) t = QTime::fromString(f.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : f.toString();
}

// The code alone decides whether the cell is blank; a code without a name keeps its number and the
// dash.
QString codeAndName(const db::Field& code, const db::Field& name) {
    if (code.isNull()) return {};
    return code.toString() + QStringLiteral(" - ") + name.toString();
}

} // namespace

GridData AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE() {
    GridData g;
    // The order of the captions must match the row built in the loader, which also rewrites column
    // 6, PKE, by its index.
    g.captions = {QStringLiteral("EMISSÃO"), QStringLiteral("HORA"), QStringLiteral("STATUS"), QStringLiteral("PRESTADOR DE SERVIÇO"),
                  QStringLiteral("CTR"), QStringLiteral("STS"), QStringLiteral("PKE")};
    g.widths = {1000, 900, 4000, 3500, 2500, 3500, 4000};
    return g;
}

GridData CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE(const QString& nrOs) {
    GridData g = AJUSTAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE();
    const std::optional<qint64> order = parse::whole(nrOs);
    if (!order) return g;   // no order on the screen: header only
    const qint64 os = *order;
    QList<QStringList> rows;
    QList<QVariant> pkes;
    {
        // This scope ends before the documentation database's scope is opened further down.
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // Names come from scalar subqueries, so a name table with repeated codes never repeats a line.
        db::Recordset rs(QStringLiteral("SELECT D.DT_EM, D.HR_EM, D.STATUS, D.IDUS, D.CTR, D.STS, D.PKE,"
                                        " (SELECT U.NOME FROM SIS_SRS_USUARIO U WHERE U.CUS = D.CUS LIMIT 1) AS NOME,"
                                        " (SELECT T.NOME_CTR FROM OSZTR_SOLUCAOTECNICA T WHERE T.CTR = D.CTR LIMIT 1) AS NOME_CTR,"
                                        " (SELECT S.NOME_STS FROM OSZTR_STS S WHERE S.STS = D.STS LIMIT 1) AS NOME_STS"
                                        " FROM OS_ARQUIVO_SERVICO_RELDETALHE D WHERE D.NR_OS = ? ORDER BY D.ITEM, D.ID_LINHA"),
                         {os});
        for (; !rs.EOF_(); rs.MoveNext()) {
            const QString kind = rs["IDUS"].toString();
            // Stays empty for a kind other than T, Q or B, so the cell is blank.
            QString who;
            if (kind == QLatin1String("T")) who = QStringLiteral("TECNICO -") + rs["NOME"].toString();
            else if (kind == QLatin1String("Q")) who = QStringLiteral("AUDITOR -") + rs["NOME"].toString();
            else if (kind == QLatin1String("B")) who = QStringLiteral("EMBALADOR -") + rs["NOME"].toString();
            rows << QStringList{dateText(rs["DT_EM"]), timeText(rs["HR_EM"]), rs["STATUS"].toString(), who,
                                codeAndName(rs["CTR"], rs["NOME_CTR"]), codeAndName(rs["STS"], rs["NOME_STS"]),
                                rs["PKE"].isNull() ? QString() : rs["PKE"].toString()};
            // Added once per row, nulls included, so pkes[i] belongs to rows[i] in the merge
            // below.
            pkes << rs["PKE"].value();
        }
    }
    // Process names live in the documentation database.
    QSet<qint64> wanted;
    // The set asks for a code once even when many lines carry it.
    for (const QVariant& p : pkes)
        if (!p.isNull()) wanted.insert(p.toLongLong());
    QHash<qint64, QString> names;
    // Without codes the list would read "IN ()", which standard SQL does not accept.
    if (!wanted.isEmpty()) {
        QStringList marks;
        db::Params params;
        // Placeholder and value are added in the same pass, so their counts agree and the codes
        // are bound, not written into the SQL.
        for (qint64 p : wanted) { marks << QStringLiteral("?"); params << p; }
        shared::ConnectionScope c(QStringLiteral("VANTORIS_DOC"));
        for (db::Recordset rs(QStringLiteral("SELECT PKE, PROCESSO FROM vantoris_doc_pke_processo WHERE PKE IN (") + marks.join(QLatin1Char(',')) +
                                  QLatin1Char(')'),
                              params);
             !rs.EOF_(); rs.MoveNext())
            names.insert(rs["PKE"].toLong(), rs["PROCESSO"].toString());
    }
    // Replaces the bare code: 12 becomes "12 - " followed by its process name. A code with no
    // process row keeps "12 - ", as value() returns an empty string for a missing key.
    for (int i = 0; i < rows.size(); ++i)
        if (!pkes[i].isNull()) rows[i][6] = pkes[i].toString() + QStringLiteral(" - ") + names.value(pkes[i].toLongLong());
    g.rows = rows;
    return g;
}

GridData AJUSTAR_GRIDFICHATEC() {
    GridData g;
    g.captions = {QStringLiteral("TECNICO"), QStringLiteral("DATA HORA INICO"), QStringLiteral("DATA HORA FIM"),
                  QStringLiteral("TOTAL HORAS-MINUTO "), QStringLiteral("SPR-STATUS POSICAO REPARO")};
    g.widths = {2000, 2000, 2000, 2000, 5000};
    return g;
}

GridData CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA(const QString& nrOs) {
    GridData g = AJUSTAR_GRIDFICHATEC();
    const std::optional<qint64> order = parse::whole(nrOs);
    if (!order) return g;
    const qint64 os = *order;
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT F.DT_ITEC, F.HR_ITEC, F.DT_FTEC, F.HR_FTEC, F.TOT_HORA,"
                                    " (SELECT U.NOME FROM SIS_SRS_USUARIO U WHERE U.CUS = F.CF_TEC LIMIT 1) AS NOME,"
                                    " (SELECT P.SITUACAO FROM OSZTR_SPR P WHERE P.SPR = F.SPR LIMIT 1) AS SITUACAO"
                                    " FROM OS_ARQUIVO_SERVICO_RELFICHATECNICA F WHERE F.NR_OS = ? ORDER BY F.ID"),
                     {os});
    for (; !rs.EOF_(); rs.MoveNext()) {
        // The date decides: without one the cell is blank even if a time is stored. With both it
        // reads like "05/03/2024-08:15:00".
        const auto stamp = [&](const char* d, const char* t) {
            if (rs[QLatin1String(d)].isNull()) return QString();
            return dateText(rs[QLatin1String(d)]) + QLatin1Char('-') + timeText(rs[QLatin1String(t)]);
        };
        QString total;
        if (!rs["TOT_HORA"].isNull()) {
            const QString stored = rs["TOT_HORA"].toString();
            // The total is in minutes. A stored 45 is shown with the word MINUTOS, while 60 and
            // above go through the hour conversion.
            total = rs["TOT_HORA"].toDouble() < 60 ? stored + QStringLiteral(" ") + QStringLiteral(" MINUTOS") : CONVERTER_MINUTOS_HORA(stored);
        }
        g.rows << QStringList{rs["NOME"].toString(), stamp("DT_ITEC", "HR_ITEC"), stamp("DT_FTEC", "HR_FTEC"), total, rs["SITUACAO"].toString()};
    }
    // Counted from zero, so this is the last column, SPR-STATUS POSICAO REPARO.
    g.centredColumn = 4;
    return g;
}

void showGrid(ui::FlexGrid* grid, const GridData& d) {
    // Shrinks to a single cell before growing, so columns and rows left from an earlier load are
    // dropped first.
    grid->setCols(1);
    grid->setRows(1);
    // Keeps one column even when the data has no captions.
    grid->setCols(std::max<int>(1, int(d.captions.size())));
    grid->setRows(int(d.rows.size()) + 1);
    for (int c = 0; c < d.captions.size(); ++c) {
        grid->setTextMatrix(0, c, d.captions[c]);
        if (c < d.widths.size()) grid->setColWidth(c, d.widths[c]);
        grid->setColAlignment(c, c == d.centredColumn ? ui::FlexGrid::CenterCenter : ui::FlexGrid::LeftCenter);
    }
    // Row 0 holds the captions, so data row r lands in grid row r + 1. Cells beyond the grid's
    // columns are ignored.
    for (int r = 0; r < d.rows.size(); ++r)
        for (int c = 0; c < d.rows[r].size() && c < grid->Cols(); ++c) grid->setTextMatrix(r + 1, c, d.rows[r][c]);
}

} // namespace veldo
