/*
 * Describes a queue as data and leaves the loading to viewer::ResultList. col and cell each make
 * one column, profile gathers the columns with the count texts and the queue settings, and
 * loadFlowSteps hands such a profile and its statement to a list over the grid. Compose functions
 * travel inside the columns, so what they capture must live as long as the columns do.
 */
#include "panels/WorkQueues.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QHash>
#include <QTime>

namespace workqueue {

// The columns come in by value, so filling in the missing alignments changes this copy and not the
// caller's list.
viewer::ResultProfile profile(gridtable::Columns columns, const QString& countPrefix, const QString& countSuffix) {
    for (gridtable::Column& c : columns)
        if (c.align == gridtable::kAlignNotSet) c.align = ui::FlexGrid::LeftCenter;
    viewer::ResultProfile p;
    p.columns = std::move(columns);
    p.countPrefix = countPrefix;
    p.countSuffix = countSuffix;
    p.keepRows = false;
    p.queue = true;
    return p;
}

// Ties the column to a result column by name and leaves compose unset; cell does the reverse.
gridtable::Column col(const QString& title, int width, const QString& source, int align) {
    gridtable::Column c{title, width, align};
    c.source = source;
    return c;
}

gridtable::Column cell(const QString& title, int width, Compose compose, int align) {
    gridtable::Column c{title, width, align};
    c.compose = std::move(compose);
    return c;
}

// Zeros fill the number up to nine digits, so 57 gives 000000057, and a longer one is not cut.
Compose nfe(const QString& number, const QString& date) {
    return [number, date](const gridtable::RowView& r) {
        const db::Field n = r[number], d = r[date];
        if (n.isNull() || d.isNull() || !d.toDate().isValid()) return QString();
        return QString::number(n.toLong()).rightJustified(9, QLatin1Char('0')) + QLatin1Char('-') + d.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    };
}

qint64 loadFlowSteps(ui::FlexGrid* grid, int firstPke, int lastPke, bool stepText) {
    // The steps' texts live in the documentation database.
    auto texts = std::make_shared<QHash<qint64, QString>>();
    // Without step texts the map stays empty and the documentation database is not opened.
    if (stepText) {
        shared::ConnectionScope doc(QStringLiteral("VANTORIS_DOC"));
        for (db::Recordset rs(QStringLiteral("SELECT PKE, SEL FROM vantoris_doc_pke_processo WHERE PKE >= ? AND PKE <= ? AND SEL IS NOT NULL"),
                              {firstPke, lastPke});
             !rs.EOF_(); rs.MoveNext())
            texts->insert(rs["PKE"].toLong(), rs["SEL"].toString());
    }
    const Compose issued = [](const gridtable::RowView& r) {
        const db::Field cus = r[QStringLiteral("CUS")], d = r[QStringLiteral("DT_EM")], h = r[QStringLiteral("HR_EM")];
        if (cus.isNull() || d.isNull() || h.isNull()) return QString();
        QTime t = h.value().toTime();
        // Fallbacks for a time stored as text: its first eight characters, then its first five,
        // and at last the text unchanged.
        if (!t.isValid()) t = QTime::fromString(h.toString().left(8), QStringLiteral("HH:mm:ss"));
        if (!t.isValid()) t = QTime::fromString(h.toString().left(5), QStringLiteral("HH:mm"));
        return r[QStringLiteral("USUARIO")].toString() + QLatin1Char('-') + d.toDate().toString(QStringLiteral("dd/MM/yyyy")) +
               QLatin1Char('-') + (t.isValid() ? t.toString(QStringLiteral("HH:mm")) : h.toString());
    };
    // The function shares ownership of the map, so it stays valid in every copy made of the
    // columns.
    const Compose step = [texts](const gridtable::RowView& r) {
        const db::Field pke = r[QStringLiteral("PKE")];
        const auto it = pke.isNull() ? texts->constEnd() : texts->constFind(pke.toLong());
        return it == texts->constEnd() ? QString() : pke.toString() + QLatin1Char('-') + *it;
    };
    const QString stepTitle = QStringLiteral("PKE-PROCESSO VANTORIS A EXECUTAR");
    // STATUS_FLX goes under the title STATUS, while the query's STATUS, joined from ZTR_STATUS,
    // goes under the last title.
    const viewer::ResultProfile p = profile({
        col(QStringLiteral("NR FLUXO"), 1000, QStringLiteral("NR_FLUXO")), col(QStringLiteral("CTRL"), 1000, QStringLiteral("CTRL")),
        col(QStringLiteral("NR_CTRL"), 1200, QStringLiteral("NR_CTRL")), col(QStringLiteral("COMENTARIO"), 5000, QStringLiteral("COMENTARIO")),
        col(QStringLiteral("STATUS"), 1000, QStringLiteral("STATUS_FLX"), ui::FlexGrid::CenterCenter),
        stepText ? cell(stepTitle, 7000, step) : col(stepTitle, 7000, QStringLiteral("PKE")),
        cell(QStringLiteral("DADOS DA EMISSÃO "), 4000, issued), col(QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000, QStringLiteral("STATUS")),
    });
    // The two values fill the placeholders in order, lower bound first.
    const SqlText sql{QStringLiteral("SELECT A.NR_FLUXO, A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PKE, A.CUS, A.DT_EM, A.HR_EM,"
                                     " U.NOME AS USUARIO, Z.STATUS FROM FLUXO_TRABALHO A"
                                     " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                     " WHERE A.SIT_REG = 'E' AND A.PKE >= ? AND A.PKE <= ? ORDER BY A.NR_FLUXO"),
                      {firstPke, lastPke}};
    // The list object ends with this statement; only the grid and the row count remain.
    const qint64 n = viewer::ResultList(grid, nullptr).load(p, sql);
    grid->setVisible(true);
    return n;
}

} // namespace workqueue
