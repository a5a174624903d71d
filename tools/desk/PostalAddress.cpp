/*
 * Reads one register row by its key and copies it into an Address, with the joined names as
 * optional texts; an unknown key gives nullopt.
 */
#include "tools/desk/PostalAddress.h"

namespace postal {

namespace {

// Keeps a null column apart from an empty text, so the caller can tell a join that found nothing
// from a blank name.
std::optional<QString> text(const db::Recordset& rs, const char* col) {
    const db::Field f = rs[QString::fromLatin1(col)];
    if (f.isNull()) return std::nullopt;
    return f.toString();
}

} // namespace

std::optional<Address> byKey(qint64 idcep) {
    // The left joins keep the row when a part is absent. They form a chain: city hangs on
    // district, state on city, country on state. A code without a district therefore comes back
    // with city, state, country and region null as well.
    db::Recordset rs(QStringLiteral(
                         "SELECT C.IDcep, C.CEP, C.ENDERECO, C.TIPO_CEP, C.CEP_CIDADE, C.CEP_LADO, C.CEP_NUMERO, C.NR_MAIORQ, C.NR_NENORQ,"
                         " C.NR_MAIORQMENORQ, C.NUMERO, C.COMPLEMENTO, B.cBAIRRO, B.BAIRRO, S.cMun, S.CIDADE, F.cUF, F.UF, F.ESTADO,"
                         " P.cPAIS, P.PAIS, D.CCE, D.NOME_CCE, R.cREGIAO, R.REGIAO, Z.CLG, Z.LOGRADOURO"
                         " FROM ZTR_CEP C LEFT JOIN ZTR_BAIRRO B ON C.cBAIRRO = B.cBAIRRO LEFT JOIN ZTR_CIDADE S ON S.cMun = B.cMun"
                         " LEFT JOIN ZTR_UF F ON F.cUF = S.cUF LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS"
                         " LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = C.CCE LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO"
                         " LEFT JOIN ZTR_LOGRADOURO Z ON C.CLG = Z.CLG WHERE C.IDcep = ?"),
                     {idcep});
    if (rs.EOF_()) return std::nullopt;
    Address a;
    a.idcep = rs[QStringLiteral("IDcep")].toString();
    a.cep = rs[QStringLiteral("CEP")].toString();
    // The text alone would not show a null column, so the flag records it.
    a.hasEndereco = !rs[QStringLiteral("ENDERECO")].isNull();
    a.endereco = rs[QStringLiteral("ENDERECO")].toString();
    a.tipoCep = rs[QStringLiteral("TIPO_CEP")].toString();
    a.hasNumero = !rs[QStringLiteral("NUMERO")].isNull();
    a.numero = rs[QStringLiteral("NUMERO")].toString();
    a.complemento = rs[QStringLiteral("COMPLEMENTO")].toString();
    a.bairro = text(rs, "BAIRRO");
    a.cidade = text(rs, "CIDADE");
    a.cMun = text(rs, "cMun");
    a.uf = text(rs, "UF");
    a.estado = text(rs, "ESTADO");
    a.cUF = text(rs, "cUF");
    a.pais = text(rs, "PAIS");
    a.cPais = text(rs, "cPAIS");
    a.cce = text(rs, "CCE");
    a.nomeCce = text(rs, "NOME_CCE");
    a.regiao = text(rs, "REGIAO");
    a.clg = text(rs, "CLG");
    a.logradouro = text(rs, "LOGRADOURO");
    rs.Close();
    return a;
}

} // namespace postal
