/*
 * Builds the SQL that finds parties in one register and turns the rows into grid cells. A search
 * takes one of two routes: a name held anywhere or at the end goes through the table of name
 * pieces when the register has one, and the rest reads the register itself. Both routes and the
 * single-party statement share one select list, so their rows have the same column names whichever
 * register they come from. The grid's cell functions rely on those names.
 */
#include "panels/PartySearch.h"
#include "common/NamePieces.h"
#include "common/PartyRegisters.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"

#include <QSet>

namespace partysearch {

namespace {

// The address chain of a register row (alias A).
const QString kJoins = QStringLiteral(
    " LEFT JOIN SIS_RS_IDCADASTRO E ON E.IDcRS = A.IDcRS LEFT JOIN SIS_RS_IDTIPO G ON G.IDtRS = A.IDtRS"
    " LEFT JOIN ZTR_CEP C ON C.IDcep = A.IDcep LEFT JOIN ZTR_COMPLEMENTO D ON D.CCE = A.CCE"
    " LEFT JOIN ZTR_LOGRADOURO W ON C.CLG = W.CLG LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
    " LEFT JOIN ZTR_REGIAO R ON R.cREGIAO = B.cREGIAO LEFT JOIN ZTR_CIDADE S ON B.cMun = S.cMun"
    " LEFT JOIN ztr_cidade_ddd S1 ON S1.cMun = S.cMun LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
    " LEFT JOIN ZTR_PAIS P ON F.cPAIS = P.cPAIS LEFT JOIN ztr_status Z ON Z.SPK = A.SPK");
// Each name here needs its alias in kJoins. The joins are LEFT JOINs, so a party with an
// incomplete address is still listed, with nulls in these columns.
const QString kLookups = QStringLiteral(
    "E.CADASTRO, G.TIPO_RS, C.CEP, C.ENDERECO, D.NOME_CCE, W.LOGRADOURO, B.BAIRRO, R.REGIAO, S.CIDADE, S1.DDD, F.UF, F.ESTADO,"
    " P.PAIS, Z.STATUS");

// The length of the longer pieces the registers keep of their names.
constexpr int kLongPiece = 6;

// Names are compared without regard to case. The keys are taken as present in every register;
// other columns must be among the common ones or the register's own.
bool gives(const parties::Register& r, const QString& column) {
    static const QStringList keys = {"CRS", "IDcRS", "IDtRS", "IDcep", "SPK", "SIT_REG"};
    auto has = [&column](const QStringList& l) {
        for (const QString& c : l)
            if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    return has(keys) || has(parties::commonColumns()) || has(r.columns);
}

// A column the register lacks is still selected under its name, for example "NULL AS CPF", so
// readers can ask for it by name without knowing the register.
QString selectList(const parties::Register& r) {
    QStringList cols;
    for (const QString& c : partyColumns()) cols << (gives(r, c) ? QStringLiteral("A.") + c : QStringLiteral("NULL AS ") + c);
    return cols.join(QStringLiteral(", ")) + QStringLiteral(", ") + kLookups;
}

// The separator appears only between two filled parts: "11" and "5555" give "11-5555", while an
// empty first part gives "5555" alone.
QString joined(const QString& a, const QString& sep, const QString& b) { return b.isEmpty() ? a : a.isEmpty() ? b : a + sep + b; }

} // namespace

// CRS and RAZAO_SOCIAL must stay in this list, since search names both as the ordering columns of
// its result.
const QStringList& partyColumns() {
    static const QStringList c = {"CRS", "RAZAO_SOCIAL", "NOME_FILIAL", "CLASSE", "CNPJ", "CPF", "IE", "RG", "TELEFONE", "EMAIL",
                                  "CONTATO_PRINCIPAL", "NUMERO", "COMPLEMENTO", "IDtRS"};
    return c;
}

QString shownName(const QString& cadastro, const QString& razaoSocial, const QString& nomeFilial) {
    return cadastro == QLatin1String("FILIAL") ? nomeFilial : razaoSocial;
}

std::optional<parts::List> search(const parties::Register& r, const Query& q) {
    const QString select = QStringLiteral("SELECT ") + selectList(r);
    // Only the LIKE patterns use the escaped text. The pieces and the equality tests take q.text
    // as typed, because escape characters would count as part of the value there.
    const QString typed = db::likeEscape(q.text);
    // A name holding the text somewhere: the rows of the text's rarest piece, in name order, the
    // text tested on the name each keeps before the party is read. The piece's row belongs to
    // the party as it is named now.
    if (q.mode == Mode::Name && (q.match == Match::Anywhere || q.match == Match::End) && r.pieces > 0) {
        // A text of six characters or more through its pieces of six, each of which holds two of
        // three: pieces each common but seldom together are not read whole.
        const QStringList pieces = namepieces::of(q.text, q.text.toUcs4().size() >= kLongPiece ? kLongPiece : 3);
        // A text that yields no piece falls through to the plain register search below.
        if (!pieces.isEmpty()) {
            QString piece = pieces.first();
            // A single piece needs no estimate, so the connection is opened only when there is a
            // choice to make.
            if (pieces.size() > 1) {
                shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
                piece = namepieces::rarest(QStringLiteral("SIS_RS_NOME_PEDACO"), pieces, QStringLiteral(" AND CADASTRO = ?"), {r.pieces});
            }
            // Only Anywhere and End reach this point: SILVA becomes "%SILVA%" or "%SILVA".
            const QString pattern = q.match == Match::Anywhere ? QLatin1Char('%') + typed + QLatin1Char('%') : QLatin1Char('%') + typed;
            SqlText from;
            // STRAIGHT_JOIN makes the server read the piece rows first and the register second,
            // which keeps the read in the order of P0.NOME.
            from << QStringLiteral(" FROM SIS_RS_NOME_PEDACO P0 STRAIGHT_JOIN ") + r.table +
                        QStringLiteral(" A ON A.CRS = P0.CRS AND A.RAZAO_SOCIAL = P0.NOME") + kJoins;
            // The values follow the placeholders in order, the middle one standing inside kKey.
            // The LIKE is still needed, as a piece such as SIL also fits SILVEIRA when SILVA was
            // typed.
            from.add(QStringLiteral(" WHERE P0.CADASTRO = ? AND P0.CHAVE = ") + namepieces::kKey + QStringLiteral(" AND P0.NOME LIKE ? AND A.SIT_REG = 'E'"),
                     {r.pieces, piece, pattern});
            // The code breaks ties between parties of one name, so the order is definite from one
            // part to the next.
            return parts::List(select, from, {{QStringLiteral("P0.NOME"), QStringLiteral("RAZAO_SOCIAL")}, {QStringLiteral("P0.CRS"), QStringLiteral("CRS")}});
        }
    }
    SqlText from;
    // The WHERE always opens with this condition, so each case below can simply append its own
    // with AND.
    from << QStringLiteral(" FROM ") + r.table + QStringLiteral(" A") + kJoins + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    switch (q.mode) {
    // Match::None adds no condition and lists the register's active rows by name.
    case Mode::Name: {
        if (q.match == Match::Anywhere) from.add(QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?"), {QLatin1Char('%') + typed + QLatin1Char('%')});
        else if (q.match == Match::Start) from.add(QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?"), {typed + QLatin1Char('%')});
        else if (q.match == Match::End) from.add(QStringLiteral(" AND A.RAZAO_SOCIAL LIKE ?"), {QLatin1Char('%') + typed});
        break;
    }
    case Mode::Phone:
        // The select list can put null for a missing column, but a condition on it would make the
        // statement fail, so the search gives nothing instead.
        if (!gives(r, QStringLiteral("TELEFONE"))) return std::nullopt;
        from.add(QStringLiteral(" AND A.TELEFONE = ?"), {q.text});
        break;
    case Mode::Document: {
        static const QStringList kinds = {"CNPJ", "CPF", "RG", "IE"};
        // The document kind goes into the statement as a column name and cannot be bound as a
        // value, so it must match this fixed list exactly first.
        if (!kinds.contains(q.document) || !gives(r, q.document)) return std::nullopt;
        from.add(QStringLiteral(" AND A.") + q.document + QStringLiteral(" = ?"), {q.text});
        break;
    }
    case Mode::None: break;
    }
    // In name order, read through the names' index as far as a part goes.
    return parts::List(select, from, {{QStringLiteral("A.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"), true}, {QStringLiteral("A.CRS"), QStringLiteral("CRS")}});
}

// The caller binds the code. There is no SIT_REG condition, so a party chosen earlier can still be
// read once inactive.
QString display(const parties::Register& r) {
    return QStringLiteral("SELECT ") + selectList(r) + QStringLiteral(" FROM ") + r.table + QStringLiteral(" A") + kJoins +
           QStringLiteral(" WHERE A.CRS = ? LIMIT 1");
}

// The list is built once and outlives this call, which is why the cell functions capture the local
// helper by copy.
const gridtable::Columns& columns() {
    using gridtable::RowView;
    auto text = [](const RowView& v, const char* c) { return v[QString::fromLatin1(c)].toString(); };
    static const gridtable::Columns cols = {
        {QStringLiteral("CODIGO"), 900, 4, QStringLiteral("CRS")},
        {QStringLiteral("RAZÃO SOCIAL"), 6000, 1, QStringLiteral("RAZAO_SOCIAL"), gridtable::Fmt::Text, {},
         [text](const RowView& v) {
             if (v[QStringLiteral("RAZAO_SOCIAL")].isNull()) return QString();
             return shownName(text(v, "CADASTRO"), text(v, "RAZAO_SOCIAL"), text(v, "NOME_FILIAL"));
         }},
        {QStringLiteral("TIPO RAZÃO"), 1600, 4, QStringLiteral("TIPO_RS")},
        {QStringLiteral("TELEFONE"), 1100, 4, QStringLiteral("TELEFONE"), gridtable::Fmt::Text, {},
         [text](const RowView& v) {
             // The area code comes from the party's city, so it may be missing while the phone is
             // there; joined then leaves out the dash.
             if (v[QStringLiteral("TELEFONE")].isNull()) return QString();
             return joined(text(v, "DDD"), QStringLiteral("-"), text(v, "TELEFONE"));
         }},
        {QStringLiteral("CONTATO PRINCIPAL"), 2500, 1, QStringLiteral("CONTATO_PRINCIPAL")},
        {QStringLiteral("CIDADE-BAIRRO"), 4000, 1, QStringLiteral("CIDADE"), gridtable::Fmt::Text, {},
         [text](const RowView& v) {
             if (v[QStringLiteral("CIDADE")].isNull()) return QString();
             return text(v, "CIDADE") + QStringLiteral(" - ") + text(v, "BAIRRO");
         }},
        {QStringLiteral("ESTADO/UF"), 2100, 1, QStringLiteral("ESTADO"), gridtable::Fmt::Text, {},
         [text](const RowView& v) {
             if (v[QStringLiteral("ESTADO")].isNull()) return QString();
             return text(v, "ESTADO") + QStringLiteral("-") + text(v, "UF");
         }},
        {QStringLiteral("DOCUMENTO"), 4000, 1, QStringLiteral("CLASSE"), gridtable::Fmt::Text, {},
         [text](const RowView& v) {
             // Any class other than "J", null included, is shown as a person with CPF and RG.
             const bool company = text(v, "CLASSE") == QLatin1String("J");
             const char* doc = company ? "CNPJ" : "CPF";
             if (v[QString::fromLatin1(doc)].isNull()) return QString();
             return company ? QStringLiteral("CNPJ -> ") + text(v, "CNPJ") + QStringLiteral("-IE -> ") + text(v, "IE")
                            : QStringLiteral("CPF -> ") + text(v, "CPF") + QStringLiteral("-RG -> ") + text(v, "RG");
         }},
    };
    return cols;
}

} // namespace partysearch
