/*
 * Adds the transport record of a document and its two dependent rows, each only when no active one
 * is found under a lock. The key travels in r.idTransp: the first step finds or generates it, and
 * the other two lock that record before looking for their own row. A step that inserts returns 1.
 */
#include "protocols/invoice/TransportRows.h"
#include "db/Sql.h"

namespace invoice {

namespace {

using detail::refuse;

// A code bound as its number; null when there is none.
QVariant code(std::optional<qint64> n) { return n ? QVariant(*n) : QVariant(); }

// The transport record of the key, locked for the transaction; refused when it is not active.
qint64 lockTransport(const RmxRecord& r) {
    const auto key = r.idTransp;
    if (!key) refuse(QStringLiteral("O DOCUMENTO NÃO TEM REGISTRO DE TRANSPORTE - NADA FOI GRAVADO"));
    // The row lock makes hasActive's answer hold until the insert: a second transaction coming
    // through here waits until the first one ends.
    if (db::Recordset(QStringLiteral("SELECT IDTransp FROM FISCAL_ARQLF_TRANSP WHERE IDTransp = ? AND SIT_REG = 'E' FOR UPDATE"), {*key}).EOF_())
        refuse(QStringLiteral("O REGISTRO DE TRANSPORTE ") + QString::number(*key) + QStringLiteral(" NÃO FOI LOCALIZADO - NADA FOI GRAVADO"));
    return *key;
}

// The table name is pasted into the text because a placeholder cannot stand for an identifier, so
// callers pass literals. Rows with another SIT_REG do not count, and a record that has only those
// gets a new one.
bool hasActive(const char* table, qint64 transport) {
    return !db::Recordset(QStringLiteral("SELECT IDTransp FROM %1 WHERE IDTransp = ? AND SIT_REG = 'E' LIMIT 1").arg(QLatin1String(table)),
                          {transport})
                .EOF_();
}

// Keeps a null column null instead of turning it into an empty string, as for a carrier that has a
// CPF but no CNPJ.
QVariant textOf(const db::Recordset& rs, const char* column) {
    const db::Field f = rs[QString::fromLatin1(column)];
    return f.isNull() ? QVariant() : QVariant(f.toString());
}

} // namespace

step::Result<int> GRAVAR_FISCAL(RmxRecord& r) {
    return detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        const QVariant mode = code(r.modFrete), carrier = code(r.cTp), freight = code(r.cFrete);
        detail::lockDocument(nr);
        // The header lock just taken keeps two runs from both finding nothing and both inserting.
        // Of several active records the lowest key wins, so repeated calls adopt the same one.
        db::Recordset has(QStringLiteral("SELECT IDTransp FROM FISCAL_ARQLF_TRANSP WHERE NR_FISCAL = ? AND SIT_REG = 'E' ORDER BY IDTransp LIMIT 1"),
                          {nr});
        if (!has.EOF_()) {
            // The adopted record keeps its stored mode, carrier and freight, even where r holds
            // others.
            r.idTransp = has[QStringLiteral("IDTransp")].toLong();
            return 0;
        }
        // The record's own key, as this insert generated it.
        const qint64 key = db::NewRow(QStringLiteral("FISCAL_ARQLF_TRANSP"))
                               .set(QStringLiteral("NR_FISCAL"), nr)
                               .set(QStringLiteral("ModFrete"), mode)
                               .set(QStringLiteral("cTP"), carrier)
                               .set(QStringLiteral("cFrete"), freight)
                               .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                               .Update();
        r.idTransp = key;
        return 1;
    });
}

step::Result<int> GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(RmxRecord& r) {
    // Must come before lockTransport, which refuses a missing key; here a missing carrier or key
    // just means there is nothing to do.
    if (!r.cTp || !r.idTransp) return {};
    return detail::run([&] {
        const QVariant carrier = code(r.cTp);
        const qint64 transport = lockTransport(r);
        if (hasActive("FISCAL_ARQLF_TRANSP_PORTADOR", transport)) return 0;
        // Each address table by its key: one row per carrier.
        db::Recordset rs(QStringLiteral("SELECT A.CNPJ, A.CPF, A.RAZAO_SOCIAL, A.IE, C.ENDERECO, S.cMun, F.UF"
                                        " FROM SIS_RS_TRANSPORTADORA A"
                                        " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep"
                                        " LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
                                        " LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun"
                                        " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
                                        " WHERE A.CRS = ? AND A.SIT_REG = 'E' LIMIT 1"),
                         {carrier});
        if (rs.EOF_()) return 0;
        // The address is a chain of left joins, so a gap does not stop the row: with no matching
        // district, ENDERECO is still stored while cMun and UF stay null.
        db::NewRow(QStringLiteral("FISCAL_ARQLF_TRANSP_PORTADOR"))
            .set(QStringLiteral("IDTransp"), transport)
            .set(QStringLiteral("CNPJ"), textOf(rs, "CNPJ"))
            .set(QStringLiteral("CPF"), textOf(rs, "CPF"))
            .set(QStringLiteral("TRANSPORTADOR"), textOf(rs, "RAZAO_SOCIAL"))
            .set(QStringLiteral("IE"), textOf(rs, "IE"))
            .set(QStringLiteral("ENDERECO"), textOf(rs, "ENDERECO"))
            .set(QStringLiteral("cMun"), rs[QStringLiteral("cMun")].value())
            .set(QStringLiteral("UF"), textOf(rs, "UF"))
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
        return 1;
    });
}

step::Result<int> GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(RmxRecord& r) {
    // Has no early return like the carrier step's, so a missing idTransp is refused by
    // lockTransport. Missing type or collection codes are stored as null.
    return detail::run([&] {
        const QVariant type = code(r.idtCtrls), collection = code(r.ttcm);
        const qint64 transport = lockTransport(r);
        if (hasActive("fiscal_arqlf_transp_ctrls", transport)) return 0;
        db::NewRow(QStringLiteral("fiscal_arqlf_transp_ctrls"))
            .set(QStringLiteral("IDTransp"), transport)
            .set(QStringLiteral("IDtCTRLS"), type)
            .set(QStringLiteral("TTCM"), collection)
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
        return 1;
    });
}

} // namespace invoice
