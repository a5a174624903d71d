/*
 * Keeps the shared path from a document key to a filled grid: load lays the grid out, checks the
 * key, and hands the statement to run, which fills the grid inside a connection scope. Layout and
 * loading both happen in the host procedure's trap. Two further helpers prepare values and SQL
 * text for the statements.
 */
#include "fiscal/NfeGridKit.h"
#include "forms/Frame.h"
#include "common/step/Parse.h"
#include "forms/GridFill.h"
#include "common/SharedAccess.h"
#include "platform/Form.h"

#include <QStringList>
#include <limits>

namespace nfegrids {

std::optional<qint64> key(std::optional<qint64> k) {
    if (!k || *k <= 0 || *k > std::numeric_limits<qint32>::max()) return std::nullopt;
    return k;
}


// The sign stays outside the padding, so at width 3 a value of -7 becomes "-007". Text that does
// not read as a whole number comes back unchanged.
QString zeroPadded(const db::Field& value, int width) {
    if (value.isNull()) return QString();
    const auto v = parse::whole(value.toString());
    if (!v) return value.toString();
    const QString digits = QString::number(*v < 0 ? -*v : *v).rightJustified(width, QLatin1Char('0'));
    return *v < 0 ? QStringLiteral("-") + digits : digits;
}

QString partyNameByKind(const QString& kind, const QString& code) {
    // Kinds 2 and 18 share the registers of 1 and 17.
    static const QList<std::pair<int, const char*>> registers{
        {1, "SIS_RS_CLIENTE"}, {2, "SIS_RS_CLIENTE"}, {3, "SIS_RS_FUNCIONARIO"}, {4, "SIS_RS_FORNECEDOR"},
        {5, "SIS_RS_ORGAOPUBLICO"}, {6, "SIS_RS_TRANSPORTADORA"}, {7, "SIS_RS_SOCIO"}, {8, "SIS_RS_INSTITUICAO_FINANCEIRA"},
        {9, "SIS_RS_ADMINISTRADORA"}, {10, "SIS_RS_EMPRESA"}, {11, "SIS_RS_CONTABILIDADE"}, {16, "SIS_RS_ARMAZEM"},
        {17, "SIS_RS_PSPUBLICO"}, {18, "SIS_RS_PSPUBLICO"}, {23, "SIS_RS_SEGURADORA"}, {24, "SIS_RS_AGIMOBILIARIO"},
        {25, "SIS_RS_SINDICATO"}, {26, "SIS_RS_PSSERVICO"}, {100, "sis_rs_fornecedorsemid"},
    };
    // Both arguments are spliced in as SQL text, not bound, so they must be column expressions
    // such as A.CRS.
    QString out = QStringLiteral("CASE %1").arg(kind);
    for (const auto& [k, table] : registers)
        out += QStringLiteral(" WHEN %1 THEN (SELECT XR.RAZAO_SOCIAL FROM %2 XR WHERE XR.CRS = %3)")
                   .arg(QString::number(k), QString::fromLatin1(table), code);
    return out + QStringLiteral(" END");
}

gridtable::Load run(ui::FlexGrid* grid, const gridtable::Columns& columns, const QString& sql, const db::Params& params,
                    int limit) {
    // The scope must outlive the recordset, which fill is still reading.
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql, params);
    return gridtable::fill(grid, columns, rs, limit);
}

void layout(ui::Form* host, const QString& procedure, const QString& grid, const gridtable::Columns& columns) {
    hostProc(*host, procedure, [&] { gridtable::layout(gridtable::gridOf(host, grid), columns); });
}

gridtable::Load load(ui::Form* host, const QString& procedure, const std::function<void()>& layout, std::optional<qint64> key,
                     const QString& grid, const gridtable::Columns& columns, const std::function<QString()>& sql, int limit) {
    gridtable::Load out;
    hostProc(*host, procedure, [&] {
        // Laying out comes before the key check, so a missing key still clears the previous
        // document's rows.
        layout();
        const auto nr = nfegrids::key(key);
        if (!nr) return;
        // One value is bound, so the statement must hold exactly one placeholder.
        out = run(gridtable::gridOf(host, grid), columns, sql(), {*nr}, limit);
    });
    return out;
}

} // namespace nfegrids
