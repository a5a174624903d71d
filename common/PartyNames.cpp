/*
 * Reads a party's names and kind texts from the register of its kind. Both the kind and the code
 * are checked before the connection is opened, so the status tells a lookup that was not made from
 * one that found no row.
 */
#include "common/PartyNames.h"
#include "common/PartyRegisters.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "db/Sql.h"

namespace parties {

bool namedByViewers(const QString& kindText) {
    return kindText == QLatin1String("1") || kindText == QLatin1String("4") || kindText == QLatin1String("10") ||
           kindText == QLatin1String("28");
}

Named nameOf(const QString& kindText, const QString& code) {
    Named n;
    const Register* r = namedByViewers(kindText) ? byKindText(kindText) : nullptr;
    const auto key = parse::key(code);
    if (!r || !key) return n;
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // The LEFT JOINs keep a party whose kind or registration kind has no row: it still counts as
    // Found. The table name comes from the register list; only the code is bound.
    const db::Recordset rs(QStringLiteral("SELECT G.TIPO_RS, E.CADASTRO, A.RAZAO_SOCIAL, A.NOME_FILIAL FROM %1 A"
                                          " LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS"
                                          " LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1")
                               .arg(r->table),
                           {*key});
    if (rs.EOF_()) {
        n.status = Named::Status::Missing;
        return n;
    }
    n.status = Named::Status::Found;
    n.kindText = rs[QStringLiteral("TIPO_RS")].toString();
    n.registration = rs[QStringLiteral("CADASTRO")].toString();
    n.legalNameNull = rs[QStringLiteral("RAZAO_SOCIAL")].isNull();
    n.legalName = rs[QStringLiteral("RAZAO_SOCIAL")].toString();
    n.branchName = rs[QStringLiteral("NOME_FILIAL")].toString();
    return n;
}

} // namespace parties
