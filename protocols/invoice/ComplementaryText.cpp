/*
 * Picks a text template from a table by the record's pre-invoice type and conditions, then fills
 * its tokens with the record's values. infAdCplText finds the group and its first matching row,
 * and compose expands the tokens, going through the shared pieces before the plain values.
 * simplesNacionalText stands apart: it fills one fixed text from its arguments and uses neither
 * the table nor the pieces. Nothing here writes to the record or the database.
 */
#include "protocols/invoice/ComplementaryText.h"
#include "common/GridTable.h"
#include "common/RuleEngine.h"
#include "protocols/invoice/InvoiceWriting.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <vector>

namespace invoice {

namespace {

using R = RmxRecord;

// A condition on the record's values.
using When = std::function<bool(const R&)>;
// The first row of a group whose conditions all hold gives the text; a row without text
// composes none. Texts join pieces: {HEAD}, {ENTRYREF}, {SHORTREF}, {PAIR}, {W1} to {W3}
// and the record's values (valueOf).
struct Row {
    // An empty list holds for every record, which makes such a row the group's fallback; rows
    // placed after it would not be reached.
    std::vector<When> when;
    // Points to a UTF-8 literal, which lasts as long as the program, so the row need not copy it.
    // Null means an empty text.
    const char* text;
};
// A group is chosen by the pre-invoice type.
struct Group {
    // Compared with the record's prnf. The search stops at the first group of a type, so a second
    // group with the same number would be ignored.
    qint64 type;
    std::vector<Row> rows;
};

// A restriction code, read as a number as the order's record states it: whole numbers only
// name the listed codes.
std::optional<qint64> numberIn(const QString& text) {
    const auto m = Money::parse(text.trimmed());
    // Money holds a value multiplied by kScale, so a remainder means a fraction. 4 is held as 4 *
    // kScale and gives 4 back, while 4.5 leaves half of kScale over and names no code.
    if (!m || m->raw() % Money::kScale != 0) return std::nullopt;
    return m->raw() / Money::kScale;
}

bool ibm(const R& r) { return r.ibm(); }
bool notIbm(const R& r) { return !r.ibm(); }
bool notFoc(const R& r) { return !r.foc(); }
bool occEmpty(const R& r) { return r.occ.isEmpty(); }
bool occFilled(const R& r) { return !r.occ.isEmpty(); }
// Tests presence, not value: an item number 0 still counts as filled.
bool itemOccFilled(const R& r) { return r.itemOcc.has_value(); }
bool rstrEmpty(const R& r) { return r.rstr.isEmpty(); }
bool psIbmEmpty(const R& r) { return r.psIbm.isEmpty(); }
bool palletProcess(const R& r) { return r.palletProcess(); }
bool sels(const R& r) { return r.selsMarked(); }
When rstrIn(std::initializer_list<qint64> codes) {
    // The codes are copied into a vector because the conditions live on in the static table, while
    // the array behind an initializer_list is gone once the table has been built.
    return [c = std::vector<qint64>(codes)](const R& r) {
        const auto n = numberIn(r.rstr);
        // A restriction that is no whole number fails the condition for whatever codes are listed,
        // so the record moves on to the next row.
        return n && std::find(c.begin(), c.end(), *n) != c.end();
    };
}
When cpIbmIn(std::initializer_list<qint64> codes) {
    // Without a value in cpIbm the condition fails, and the row with the REDBREFPR ending gives
    // way to a more general one.
    return [c = std::vector<qint64>(codes)](const R& r) { return r.cpIbm && std::find(c.begin(), c.end(), *r.cpIbm) != c.end(); };
}
When ofeIs(qint64 code) {
    // An absent operation equals no code, so the condition does not hold for it.
    return [code](const R& r) { return r.ofe == code; };
}
When stDevIsNot(qint64 code) {
    return [code](const R& r) { return r.stDev != code; };
}
// The return classification (RECOM, GARANTIA) has no source on the screen: a row that asks
// for one never holds.
When returnIs(const char*) {
    return [](const R&) { return false; };
}

// Marks a row that stops the search with an empty text. It differs from leaving the row out, which
// would let later rows of the group be tried.
constexpr const char* kNone = nullptr;

// Row order carries meaning. In type 2, an IBM record with restriction 4 tries sels first, then
// cpIbm 8, 13 or 15, then the plain text; with sels marked and cpIbm 8 it gets {SPGIBM} and not
// REDBREFPR. Moving the plain row up would hide the other two. In type 11, restriction 8 with
// operation 55 gives the homologation text, and restriction 8 with another operation the text on
// the missing maintenance contract.
const std::vector<Group>& groups() {
    // Built once, on the first call. Several rows lean on those above them instead of repeating a
    // condition. In type 10 the row with ibm alone takes the IBM records that are left, so the
    // rows below it see the others; the stDev row then ends the search unless stDev is 8. A record
    // that is not IBM, with stDev 8 and restriction 2, thus reaches the second divergent-item
    // text.
    static const std::vector<Group> g{
        {1, {
            {{notFoc}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL REPARADO"},
            {{occEmpty}, kNone},
            {{itemOccFilled}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - ORDEM COMPRA - {OCC} ITEM - {ITEM_OCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - ORDEM COMPRA - {OCC}"},
        }},
        {2, {
            {{notIbm}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL SEM CONSERTO "},
            {{rstrEmpty}, kNone},
            {{rstrIn({1, 9, 10, 14})}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {PSIBM} OCC - {OCC}"},
            {{rstrIn({4}), sels}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {PSIBM}{SPGIBM} OCC - {OCC}"},
            {{rstrIn({4}), cpIbmIn({8, 13, 15})},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {PSIBM} OCC - {OCC} REDBREFPR"},
            {{rstrIn({4})}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {PSIBM} OCC - {OCC}"},
            {{}, kNone},
        }},
        {3, {
            {{notIbm}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL SEM CONDICOES DE REPARO"},
            {{palletProcess}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-SCRAP - {PSIBM} OC -- {OCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-SCRAP - PROCESSO - {PSIBM} OC -- {OCC}"},
        }},
        {4, {
            {{notIbm},
             "{HEAD}{SHORTREF}PN CLIENTE .:{PNCLIENTE} -  DEVOLUCAO DE ITEM DIVERGENTE - DEVOLUÇÃO DO PRODUTO REPARADO  CHEGOU "
             "{PARTNDIVERGE} NO LUGAR DE {PNCLIENTE}"},
            {{}, "{HEAD} NFe Refere se a Nota de Entrada Nr.: {NR_CTRL}PN CLIENTE .:{PNCLIENTE} -  RETORNO MATERIAL REPARADO "
                 "-DIVID GOOD - PN CORRETO -{PARTNDIVERGE} DEVOLUCAO GOOD -- OCC ={OCC}"},
        }},
        {5, {
            {{}, "{HEAD}{SHORTREF} -  DEVOLUCAO DE ITEM DIVERGENTE - DEVOLUCAO DE MATERIAL AUSENTE  "},
        }},
        {6, {
            {{occFilled}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD - PROCESSO - {PSIBM} OCC -- {OCC}- ORCAMENTO"},
            {{}, "{HEAD}ORÇAMENTO"},
        }},
        {7, {
            {{ibm, psIbmEmpty},
             "{HEAD}  NFE.:{NR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {PNCLIENTE}   Ordem de Compra - OCC -.: {OCC}"},
            {{ibm},
             "{HEAD}  NFE.:{NR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {PNCLIENTE}  PROCESSO = {PSIBM}"
             "   Ordem de Compra - OCC -.: {OCC}"},
            {{occEmpty}, "NFE.:{NR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {PNCLIENTE}"},
            {{}, "{HEAD} NFE.:{NR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {PNCLIENTE}  Ordem de Compra - OCC -.: {OCC}"
                 "- ITEM {ITEM_OCC}"},
        }},
        {8, {
            {{}, "{HEAD}{ENTRYREF} -   NOTA FISCAL DE REMESSA"},
        }},
        {9, {
            {{notIbm}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD "},
            {{sels}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD - PROCESSO - {PSIBM}{SPGIBM}-- OC -- {OCC}"},
            {{cpIbmIn({9, 13})},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD -  PROCESSO - {PSIBM} OCC - {OCC} REDBREFPR"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD -  PROCESSO - {PSIBM}-- OCC - {OCC}"},
        }},
        {10, {
            {{ibm, rstrIn({1}), palletProcess},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - OCC = {OCC} -- PECAS REFERENTE AO PROCESSO DE SPLIT -- PO -- "},
            {{ibm, rstrIn({1, 2})}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - OCC = {OCC}"},
            {{ibm},
             "NFe Refere se a Nota de Entrada Nr.:{NR_CTRL} -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - RMX = {PAIR} OCC -{OCC}"},
            {{stDevIsNot(8)}, kNone},
            {{rstrIn({1})},
             "{HEAD}{ENTRYREF} -  DEVOLUCAO DE ITEM DIVERGENTE -DEVOLUÇÃO SEM REPARO- CHEGOU PN CLIENTE {PARTNDIVERGE} NO LUGAR DE "
             "{PNCLIENTE}"},
            {{rstrIn({2})}, "{HEAD}{ENTRYREF} -  DEVOLUCAO DE ITEM DIVERGENTE-DEVOLUÇÃO SEM REPARO "},
            {{}, kNone},
        }},
        {11, {
            {{rstrIn({4}), notIbm}, "{HEAD} RET REF NF .:{NR_CTRL} -  RETORNO MATERIAL SEM REPARO - RMX - {PAIR}"},
            {{rstrIn({4}), returnIs("RECOM")},
             "{HEAD} NOTA FISCAL DE RETORNO REFERE SE A NOTA DE ENTRADA Nr-{NR_CTRL} -  RETORNO DE MATERIAL  -- BAD -- PRENOTA-- "
             "{NR_FISCAL}O VALOR DE {vTotPROD} CORRESPONDE AO VALOR ENVIADO NFe IBM Nr-{NR_CTRL} -  PROCESSO - {PSIBM}"
             " PO -- {OCC}"},
            {{rstrIn({4}), returnIs("GARANTIA"), sels}, "{W3}"},
            {{rstrIn({4}), returnIs("GARANTIA"), cpIbmIn({8, 13, 15})}, "{W2}"},
            {{rstrIn({4}), returnIs("GARANTIA")}, "{W1}"},
            {{rstrIn({4})}, kNone},
            {{rstrIn({8}), ofeIs(55)},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO  - ITEM ENVIADO P/TESTES DE HOMOLOGAÇÃO - RMX - {PAIR}"},
            {{rstrIn({8})}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO  - ITEM SEM CONTRATO DE MANUTENÇÃO - RMX - {PAIR}"},
            {{rstrIn({7})}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO  - ITEM SEM SALDO DE OC - RMX - {PAIR}"},
            {{rstrIn({11})},
             "{HEAD}{ENTRYREF} -  NOTA FISCAL DE RETORNO REFERE SE A NOTA DE ENTRADA Nr-{NR_CTRL} -  RETORNO MATERIAL SEM REPARO  "
             "- SOLICITACAO DO CLIENTE - RMX - {PAIR}"},
            {{occEmpty}, "{HEAD}{ENTRYREF} - RETORNO MATERIAL SEM REPARO - RMX - {PAIR}"},
            {{}, "{HEAD}{ENTRYREF} - RETORNO MATERIAL SEM REPARO - RMX - {PAIR} OC -- {OCC}"},
        }},
        {12, {
            {{notIbm}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL REPARADO -GARANTIA SEM DEFEITO - NDF - - RMX - {PAIR}"},
            {{occFilled},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD -GARANTIA SEM DEFEITO - NDF - RMX - {PAIR} PROCESSO -- {PSIBM}"
             " OC -- {OCC}"},
            {{cpIbmIn({8, 9, 10})},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF - RMX - {PAIR} PROCESSO - {PSIBM}"
             "{SPGIBM} -- OC -- {OCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF - RMX - {PAIR} PROCESSO - {PSIBM}"
                 " -- OC -- {OCC}"},
        }},
        {13, {
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL DE GARANTIA REPARADO COM AUTORIZACAO DO CLIENTE - OK - RMX - {PAIR}"},
        }},
        {15, {
            {{notIbm}, "{HEAD}{ENTRYREF} -  RETORNO DE PRODUTOS EM GARANTIA DE VENDA - RMX - {PAIR}"},
            {{sels},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA VENDA - GOOD - RMX - {PAIR} PROCESSO - {PSIBM}{SPGIBM}-- OC -- {OCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA VENDA - GOOD - RMX - {PAIR} PROCESSO - {PSIBM} OCC - {OCC}"},
        }},
        {16, {
            {{notIbm}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO - GARANTIA NEGADA -SEM GARANTIA - RMX - {PAIR}"},
            {{sels}, "{W3}"},
            {{cpIbmIn({8, 13, 15})}, "{W2}"},
            {{}, "{W1}"},
        }},
        {17, {
            {{notIbm},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA (Sem Conserto ou Reparo-Garantia Negada) - RMX - {PAIR}"},
            {{sels},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA  BAD - RMX - {PAIR} PROCESSO - {PSIBM}{SPGIBM}-- OC -- {OCC}"},
            {{cpIbmIn({9, 13})},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA  BAD - RMX - {PAIR} PROCESSO - {PSIBM} OCC - {OCC} REDBREFPR"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA  BAD - RMX - {PAIR} PROCESSO - {PSIBM}-- OCC - {OCC}"},
        }},
        {18, {
            {{ofeIs(40)}, "{HEAD} REMESSA DE MATERIAL P/CONSERTO EM GARANTIA - RMX - {PAIR}"},
            {{}, "{HEAD} REMESSA DE MATERIAL P/CONSERTO - RMX - {PAIR}"},
        }},
        {55, {
            {{}, "{HEAD} RETORNO DE MATERIAL DE TESTE HOMOLAGAÇÃO - RMX - {PAIR}"},
        }},
    };
    // Each group above closes with a row without conditions, so a listed type is decided inside
    // its group. A new group should keep that row last.
    return g;
}

// The pieces the texts share.
const QHash<QString, QString>& pieces() {
    // Pieces may name other pieces: W1 holds ENTRYREF, which in turn holds NR_CTRL. A piece that
    // led back to itself, directly or through another, would make compose recurse without end.
    // HEAD is missing here because compose builds it in code, with padded numbers.
    static const QHash<QString, QString> p{
        {QStringLiteral("ENTRYREF"), QStringLiteral(" NFe Refere se a Nota de Entrada Nr.:{NR_CTRL}")},
        {QStringLiteral("SHORTREF"), QStringLiteral(" RET REF NF.:{NR_CTRL}")},
        {QStringLiteral("PAIR"), QStringLiteral("{RMX} PRENOTA -{NR_FISCAL}")},
        {QStringLiteral("W1"), QStringLiteral("{HEAD}{ENTRYREF} -  RETORNO MATERIAL BAD - RMX - {PAIR} PROCESSO - {PSIBM}-- OC -- {OCC}")},
        {QStringLiteral("W2"),
         QStringLiteral("{HEAD}{ENTRYREF} -  RETORNO MATERIAL BAD - RMX - {PAIR} PROCESSO - {PSIBM} OC - {OCC} REDBREFPR")},
        {QStringLiteral("W3"),
         QStringLiteral("{HEAD}{ENTRYREF} -  RETORNO MATERIAL  BAD - RMX - {PAIR} PROCESSO - {PSIBM}{SPGIBM} OCC - {OCC}")},
    };
    return p;
}

// "007": an order's item in at least three digits.
QString threeDigits(qint64 n) { return n >= 0 ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : QString::number(n); }

// "000000123": at least nine digits; nothing for none.
QString nineDigits(std::optional<qint64> n) {
    if (!n) return QString();
    // A number longer than nine digits is written whole, not cut: 1234567890 keeps its ten digits.
    return *n >= 0 ? QStringLiteral("%1").arg(*n, 9, 10, QLatin1Char('0')) : QString::number(*n);
}

// A value of the record by the name a text gives it, as the screen shows it.
QString valueOf(const R& r, const QString& name) {
    // The lambdas capture nothing, which lets them be stored as plain function pointers; the
    // record reaches them as an argument. Names match by exact case, so vTotPROD must be spelled
    // in a text as it is here. Absent numbers give an empty string, and the words around the token
    // stay.
    static const QHash<QString, QString (*)(const R&)> values{
        {QStringLiteral("RMX"), [](const R& r) { return r.rmx ? QString::number(*r.rmx) : QString(); }},
        {QStringLiteral("NR_FISCAL"), [](const R& r) { return r.nrFiscal ? QString::number(*r.nrFiscal) : QString(); }},
        {QStringLiteral("NR_CTRL"), [](const R& r) { return r.controlText(); }},
        {QStringLiteral("OCC"), [](const R& r) { return r.occ; }},
        {QStringLiteral("ITEM_OCC"), [](const R& r) { return r.itemOcc ? threeDigits(*r.itemOcc) : QString(); }},
        {QStringLiteral("PSIBM"), [](const R& r) { return r.psIbm; }},
        {QStringLiteral("SPGIBM"), [](const R& r) { return r.spgIbm; }},
        {QStringLiteral("PNCLIENTE"), [](const R& r) { return r.pnCliente; }},
        {QStringLiteral("PARTNDIVERGE"), [](const R& r) { return r.partNDiverge; }},
        {QStringLiteral("vTotPROD"), [](const R& r) { return r.vTotProd ? r.vTotProd->format(2) : QString(); }},
    };
    const auto it = values.constFind(name);
    // An unknown name gives an empty string, so a misspelt token in the table disappears from the
    // text without an error.
    return it == values.constEnd() ? QString() : (*it)(r);
}

// Resolves a token in three steps: HEAD, then a shared piece, then a value of the record. A piece
// named like a value would therefore hide that value.
QString compose(const QString& text, const RmxRecord& r) {
    return rules::fill(text, [&](const QString& token) -> QString {
        // RMX 123 with pre-invoice 45 gives "RMX .: 000000123   PRENOTA .: 000000045". {PAIR}
        // shows the same two numbers unpadded, as "123 PRENOTA -45".
        if (token == QLatin1String("HEAD"))
            return QStringLiteral("RMX .: ") + nineDigits(r.rmx) + QStringLiteral("   PRENOTA .: ") + nineDigits(r.nrFiscal);
        // A piece is composed again because it carries tokens of its own; inserting it as it
        // stands would leave {NR_CTRL} and the like to chance.
        if (const auto it = pieces().constFind(token); it != pieces().constEnd()) return compose(*it, r);
        return valueOf(r, token);
    });
}

} // namespace

QString infAdCplText(const RmxRecord& r) {
    for (const Group& g : groups()) {
        if (r.prnf != g.type) continue;
        for (const Row& row : g.rows) {
            bool all = true;
            // Once a condition fails, the remaining ones are not called. With no conditions the
            // flag stays true and the row is taken.
            for (const When& holds : row.when) all = all && holds(r);
            // The table's texts hold accented letters such as "ORÇAMENTO", so they must be decoded
            // as UTF-8. A null text is answered here, before it could reach the conversion.
            if (all) return row.text ? compose(QString::fromUtf8(row.text), r) : QString();
        }
        // Guards a group in which no row holds; the search does not go on to other groups.
        return QString();
    }
    // A type without a group, such as 14, ends here with an empty text.
    return QString();
}

QString simplesNacionalText(const QString& nrCtrl, const Money& total, const Money& rate) {
    // The one text of a Simples Nacional return, as its pieces.
    static const QString text = QStringLiteral(
        "NF Retorno refere se a NF{NR_CTRL} -  Nao incidencia ICMS conforme artigo 7 inciso X do RICMS-SP."
        "Empresa optante do SIMPLES NACIONAL,nao gera direito a credito de ICMS,Permite aproveitar o valor-> {CREDITO}"
        "aliquota -> {ALIQUOTA}% nos termos artigo 23 LC 123");
    // The tokens come from a fixed map instead of compose, so a shared piece such as {HEAD} has no
    // entry here. A token added to the text needs its own entry in this map.
    return rules::fill(text, rules::Tokens{{QStringLiteral("NR_CTRL"), nrCtrl},
                                           {QStringLiteral("CREDITO"), detail::percentOf(total, rate, 2).format(2)},
                                           {QStringLiteral("ALIQUOTA"), gridtable::moneyText(rate, gridtable::Fmt::Number)}});
}

} // namespace invoice
