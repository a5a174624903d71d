#include "protocols/invoice/ComplementaryText.h"
#include "common/GridTable.h"
#include "common/RuleEngine.h"
#include "protocols/invoice/InvoiceWriting.h"

#include <vector>

namespace invoice {

namespace {

// A condition on one value. Is and IsNot compare text exactly; In reads the value as a
// number and holds when it equals one of the listed numbers (a text that is not a number
// equals none); OneOf holds when the text is one of the texts split by "|".
enum class Op { Is, IsNot, Empty, Filled, In, OneOf };
struct Term {
    const char* value;
    Op op;
    const char* arg = "";
};
// The first row of a group whose terms all hold gives the text; a row without text
// composes none. Texts join pieces: {HEAD}, {ENTRYREF}, {SHORTREF}, {PAIR}, {W1} to {W3}
// and the values by name.
struct Row {
    std::vector<Term> when;
    const char* text;
};
// A group is chosen by the pre-invoice type.
struct Group {
    const char* type;
    std::vector<Row> rows;
};

constexpr const char* kNone = nullptr;
const char* const kPallet = "DOA REPARO - PALLET AUTOMATICO|EARLY LIFE-PALLET AUTOMATICO";

const std::vector<Group>& groups() {
    using enum Op;
    static const std::vector<Group> g{
        {"1", {
            {{{"LBLTFC", IsNot, "FOC"}}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL REPARADO"},
            {{{"LBLOCC", Empty}}, kNone},
            {{{"LBLITEM_OCC", Filled}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - ORDEM COMPRA - {LBLOCC} ITEM - {LBLITEM_OCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - ORDEM COMPRA - {LBLOCC}"},
        }},
        {"2", {
            {{{"LBLIBM", IsNot, "S"}}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL SEM CONSERTO "},
            {{{"LBLRSTR", Empty}}, kNone},
            {{{"LBLRSTR", In, "1 9 10 14"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {LBLPSIBM} OCC - {LBLOCC}"},
            {{{"LBLRSTR", In, "4"}, {"SELS", Is, "S"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {LBLPSIBM}{SPGIBM} OCC - {LBLOCC}"},
            {{{"LBLRSTR", In, "4"}, {"LBLCP_IBM", In, "8 13 15"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {LBLPSIBM} OCC - {LBLOCC} REDBREFPR"},
            {{{"LBLRSTR", In, "4"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-BAD - PROCESSO - {LBLPSIBM} OCC - {LBLOCC}"},
            {{}, kNone},
        }},
        {"3", {
            {{{"LBLIBM", IsNot, "S"}}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL SEM CONDICOES DE REPARO"},
            {{{"LBLPSIBM", OneOf, kPallet}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-SCRAP - {LBLPSIBM} OC -- {LBLOCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL-SCRAP - PROCESSO - {LBLPSIBM} OC -- {LBLOCC}"},
        }},
        {"4", {
            {{{"LBLIBM", IsNot, "S"}},
             "{HEAD}{SHORTREF}PN CLIENTE .:{LBLPNCLIENTE} -  DEVOLUCAO DE ITEM DIVERGENTE - DEVOLUÇÃO DO PRODUTO REPARADO  CHEGOU "
             "{LBLPARTNDIVERGE} NO LUGAR DE {LBLPNCLIENTE}"},
            {{}, "{HEAD} NFe Refere se a Nota de Entrada Nr.: {LBLNR_CTRL}PN CLIENTE .:{LBLPNCLIENTE} -  RETORNO MATERIAL REPARADO "
                 "-DIVID GOOD - PN CORRETO -{LBLPARTNDIVERGE} DEVOLUCAO GOOD -- OCC ={LBLOCC}"},
        }},
        {"5", {
            {{}, "{HEAD}{SHORTREF} -  DEVOLUCAO DE ITEM DIVERGENTE - DEVOLUCAO DE MATERIAL AUSENTE  "},
        }},
        {"6", {
            {{{"LBLOCC", Filled}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD - PROCESSO - {LBLPSIBM} OCC -- {LBLOCC}- ORCAMENTO"},
            {{}, "{HEAD}ORÇAMENTO"},
        }},
        {"7", {
            {{{"LBLIBM", Is, "S"}, {"LBLPSIBM", Empty}},
             "{HEAD}  NFE.:{LBLNR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {LBLPNCLIENTE}   Ordem de Compra - OCC -.: {LBLOCC}"},
            {{{"LBLIBM", Is, "S"}},
             "{HEAD}  NFE.:{LBLNR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {LBLPNCLIENTE}  PROCESSO = {LBLPSIBM}"
             "   Ordem de Compra - OCC -.: {LBLOCC}"},
            {{{"LBLOCC", Empty}}, "NFE.:{LBLNR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {LBLPNCLIENTE}"},
            {{}, "{HEAD} NFE.:{LBLNR_CTRL}-MATERIAL REPARADO -- GOOD -- PN CLIENTE.: {LBLPNCLIENTE}  Ordem de Compra - OCC -.: {LBLOCC}"
                 "- ITEM {LBLITEM_OCC}"},
        }},
        {"8", {
            {{}, "{HEAD}{ENTRYREF} -   NOTA FISCAL DE REMESSA"},
        }},
        {"9", {
            {{{"LBLIBM", IsNot, "S"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD "},
            {{{"SELS", Is, "S"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD - PROCESSO - {LBLPSIBM}{SPGIBM}-- OC -- {LBLOCC}"},
            {{{"LBLCP_IBM", In, "9 13"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD -  PROCESSO - {LBLPSIBM} OCC - {LBLOCC} REDBREFPR"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA  GOOD -  PROCESSO - {LBLPSIBM}-- OCC - {LBLOCC}"},
        }},
        {"10", {
            {{{"LBLIBM", Is, "S"}, {"LBLRSTR", In, "1"}, {"LBLPSIBM", OneOf, kPallet}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - OCC = {LBLOCC} -- PECAS REFERENTE AO PROCESSO DE SPLIT -- PO -- "},
            {{{"LBLIBM", Is, "S"}, {"LBLRSTR", In, "1 2"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - OCC = {LBLOCC}"},
            {{{"LBLIBM", Is, "S"}},
             "NFe Refere se a Nota de Entrada Nr.:{LBLNR_CTRL} -  RETORNO MATERIAL SEM REPARO - DIVID-BAD - RMX = {PAIR} OCC -{LBLOCC}"},
            {{{"LBLStDev", IsNot, "8"}}, kNone},
            {{{"LBLRSTR", In, "1"}},
             "{HEAD}{ENTRYREF} -  DEVOLUCAO DE ITEM DIVERGENTE -DEVOLUÇÃO SEM REPARO- CHEGOU PN CLIENTE {LBLPARTNDIVERGE} NO LUGAR DE "
             "{LBLPNCLIENTE}"},
            {{{"LBLRSTR", In, "2"}}, "{HEAD}{ENTRYREF} -  DEVOLUCAO DE ITEM DIVERGENTE-DEVOLUÇÃO SEM REPARO "},
            {{}, kNone},
        }},
        {"11", {
            {{{"LBLRSTR", In, "4"}, {"LBLIBM", IsNot, "S"}}, "{HEAD} RET REF NF .:{LBLNR_CTRL} -  RETORNO MATERIAL SEM REPARO - RMX - {PAIR}"},
            {{{"LBLRSTR", In, "4"}, {"RETORNO", Is, "RECOM"}},
             "{HEAD} NOTA FISCAL DE RETORNO REFERE SE A NOTA DE ENTRADA Nr-{LBLNR_CTRL} -  RETORNO DE MATERIAL  -- BAD -- PRENOTA-- "
             "{LBLNR_FISCAL}O VALOR DE {LBLvTotPROD} CORRESPONDE AO VALOR ENVIADO NFe IBM Nr-{LBLNR_CTRL} -  PROCESSO - {LBLPSIBM}"
             " PO -- {LBLOCC}"},
            {{{"LBLRSTR", In, "4"}, {"RETORNO", Is, "GARANTIA"}, {"SELS", Is, "S"}}, "{W3}"},
            {{{"LBLRSTR", In, "4"}, {"RETORNO", Is, "GARANTIA"}, {"LBLCP_IBM", In, "8 13 15"}}, "{W2}"},
            {{{"LBLRSTR", In, "4"}, {"RETORNO", Is, "GARANTIA"}}, "{W1}"},
            {{{"LBLRSTR", In, "4"}}, kNone},
            {{{"LBLRSTR", In, "8"}, {"LBLOFE", Is, "55"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO  - ITEM ENVIADO P/TESTES DE HOMOLOGAÇÃO - RMX - {PAIR}"},
            {{{"LBLRSTR", In, "8"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO  - ITEM SEM CONTRATO DE MANUTENÇÃO - RMX - {PAIR}"},
            {{{"LBLRSTR", In, "7"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO  - ITEM SEM SALDO DE OC - RMX - {PAIR}"},
            {{{"LBLRSTR", In, "11"}},
             "{HEAD}{ENTRYREF} -  NOTA FISCAL DE RETORNO REFERE SE A NOTA DE ENTRADA Nr-{LBLNR_CTRL} -  RETORNO MATERIAL SEM REPARO  "
             "- SOLICITACAO DO CLIENTE - RMX - {PAIR}"},
            {{{"LBLOCC", Empty}}, "{HEAD}{ENTRYREF} - RETORNO MATERIAL SEM REPARO - RMX - {PAIR}"},
            {{}, "{HEAD}{ENTRYREF} - RETORNO MATERIAL SEM REPARO - RMX - {PAIR} OC -- {LBLOCC}"},
        }},
        {"12", {
            {{{"LBLIBM", IsNot, "S"}}, "{HEAD}{SHORTREF} -  RETORNO MATERIAL REPARADO -GARANTIA SEM DEFEITO - NDF - - RMX - {PAIR}"},
            {{{"LBLOCC", Filled}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD -GARANTIA SEM DEFEITO - NDF - RMX - {PAIR} PROCESSO -- {LBLPSIBM}"
             " OC -- {LBLOCC}"},
            {{{"LBLCP_IBM", In, "8 9 10"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF - RMX - {PAIR} PROCESSO - {LBLPSIBM}"
             "{SPGIBM} -- OC -- {LBLOCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL REPARADO - GOOD - GARANTIA SEM DEFEITO - NDF - RMX - {PAIR} PROCESSO - {LBLPSIBM}"
                 " -- OC -- {LBLOCC}"},
        }},
        {"13", {
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL DE GARANTIA REPARADO COM AUTORIZACAO DO CLIENTE - OK - RMX - {PAIR}"},
        }},
        {"15", {
            {{{"LBLIBM", IsNot, "S"}}, "{HEAD}{ENTRYREF} -  RETORNO DE PRODUTOS EM GARANTIA DE VENDA - RMX - {PAIR}"},
            {{{"SELS", Is, "S"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA VENDA - GOOD - RMX - {PAIR} PROCESSO - {LBLPSIBM}{SPGIBM}-- OC -- {LBLOCC}"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL EM GARANTIA VENDA - GOOD - RMX - {PAIR} PROCESSO - {LBLPSIBM} OCC - {LBLOCC}"},
        }},
        {"16", {
            {{{"LBLIBM", IsNot, "S"}}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM REPARO - GARANTIA NEGADA -SEM GARANTIA - RMX - {PAIR}"},
            {{{"SELS", Is, "S"}}, "{W3}"},
            {{{"LBLCP_IBM", In, "8 13 15"}}, "{W2}"},
            {{}, "{W1}"},
        }},
        {"17", {
            {{{"LBLIBM", IsNot, "S"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA (Sem Conserto ou Reparo-Garantia Negada) - RMX - {PAIR}"},
            {{{"SELS", Is, "S"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA  BAD - RMX - {PAIR} PROCESSO - {LBLPSIBM}{SPGIBM}-- OC -- {LBLOCC}"},
            {{{"LBLCP_IBM", In, "9 13"}},
             "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA  BAD - RMX - {PAIR} PROCESSO - {LBLPSIBM} OCC - {LBLOCC} REDBREFPR"},
            {{}, "{HEAD}{ENTRYREF} -  RETORNO MATERIAL SEM GARANTIA  BAD - RMX - {PAIR} PROCESSO - {LBLPSIBM}-- OCC - {LBLOCC}"},
        }},
        {"18", {
            {{{"LBLOFE", Is, "40"}}, "{HEAD} REMESSA DE MATERIAL P/CONSERTO EM GARANTIA - RMX - {PAIR}"},
            {{}, "{HEAD} REMESSA DE MATERIAL P/CONSERTO - RMX - {PAIR}"},
        }},
        {"55", {
            {{}, "{HEAD} RETORNO DE MATERIAL DE TESTE HOMOLAGAÇÃO - RMX - {PAIR}"},
        }},
    };
    return g;
}

// The pieces the texts share.
const QHash<QString, QString>& pieces() {
    static const QHash<QString, QString> p{
        {QStringLiteral("ENTRYREF"), QStringLiteral(" NFe Refere se a Nota de Entrada Nr.:{LBLNR_CTRL}")},
        {QStringLiteral("SHORTREF"), QStringLiteral(" RET REF NF.:{LBLNR_CTRL}")},
        {QStringLiteral("PAIR"), QStringLiteral("{LBLRMX} PRENOTA -{LBLNR_FISCAL}")},
        {QStringLiteral("W1"), QStringLiteral("{HEAD}{ENTRYREF} -  RETORNO MATERIAL BAD - RMX - {PAIR} PROCESSO - {LBLPSIBM}-- OC -- {LBLOCC}")},
        {QStringLiteral("W2"),
         QStringLiteral("{HEAD}{ENTRYREF} -  RETORNO MATERIAL BAD - RMX - {PAIR} PROCESSO - {LBLPSIBM} OC - {LBLOCC} REDBREFPR")},
        {QStringLiteral("W3"),
         QStringLiteral("{HEAD}{ENTRYREF} -  RETORNO MATERIAL  BAD - RMX - {PAIR} PROCESSO - {LBLPSIBM}{SPGIBM} OCC - {LBLOCC}")},
    };
    return p;
}

// A value read as a number: whole numbers only name the listed codes.
std::optional<qint64> numberIn(const QString& text) {
    const auto m = Money::parse(text.trimmed());
    if (!m || m->raw() % Money::kScale != 0) return std::nullopt;
    return m->raw() / Money::kScale;
}

// "000000123": at least nine digits; nothing for none.
QString nineDigits(std::optional<qint64> n) {
    if (!n) return QString();
    return *n >= 0 ? QStringLiteral("%1").arg(*n, 9, 10, QLatin1Char('0')) : QString::number(*n);
}

QString valueOf(const RmxRecord& r, const QString& name) {
    if (name == QLatin1String("SELS")) return r.sels;
    if (name == QLatin1String("SPGIBM")) return r.spgIbm;
    if (name == QLatin1String("RETORNO")) return QString();   // no source on the screen
    return r.caption(name);
}

bool holds(const Term& t, const RmxRecord& r) {
    const QString v = valueOf(r, QString::fromLatin1(t.value));
    const QString arg = QString::fromUtf8(t.arg);
    switch (t.op) {
    case Op::Is: return v == arg;
    case Op::IsNot: return v != arg;
    case Op::Empty: return v.isEmpty();
    case Op::Filled: return !v.isEmpty();
    case Op::OneOf: return arg.split(QLatin1Char('|')).contains(v);
    case Op::In: {
        const auto n = numberIn(v);
        if (!n) return false;
        for (const QString& x : arg.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (x.toLongLong() == *n) return true;
        return false;
    }
    }
    return false;
}

QString compose(const QString& text, const RmxRecord& r) {
    return rules::fill(text, [&](const QString& token) -> QString {
        if (token == QLatin1String("HEAD"))
            return QStringLiteral("RMX .: ") + nineDigits(r.rmx) + QStringLiteral("   PRENOTA .: ") + nineDigits(r.nrFiscal);
        if (const auto it = pieces().constFind(token); it != pieces().constEnd()) return compose(*it, r);
        return valueOf(r, token);
    });
}

} // namespace

QString infAdCplText(const RmxRecord& r) {
    for (const Group& g : groups()) {
        if (r.prnf != QByteArray(g.type).toLongLong()) continue;
        for (const Row& row : g.rows) {
            bool all = true;
            for (const Term& t : row.when) all = all && holds(t, r);
            if (all) return row.text ? compose(QString::fromUtf8(row.text), r) : QString();
        }
        return QString();
    }
    return QString();
}

QString simplesNacionalText(const QString& nrCtrl, const Money& total, const Money& rate) {
    // The one text of a Simples Nacional return, as its pieces.
    static const QString text = QStringLiteral(
        "NF Retorno refere se a NF{LBLNR_CTRL} -  Nao incidencia ICMS conforme artigo 7 inciso X do RICMS-SP."
        "Empresa optante do SIMPLES NACIONAL,nao gera direito a credito de ICMS,Permite aproveitar o valor-> {CREDITO}"
        "aliquota -> {ALIQUOTA}% nos termos artigo 23 LC 123");
    return rules::fill(text, rules::Tokens{{QStringLiteral("LBLNR_CTRL"), nrCtrl},
                                           {QStringLiteral("CREDITO"), detail::percentOf(total, rate, 2).format(2)},
                                           {QStringLiteral("ALIQUOTA"), gridtable::moneyText(rate, gridtable::Fmt::Number)}});
}

} // namespace invoice
