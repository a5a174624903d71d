/*
 * Makes the lists that tie a viewer's labels to the columns of its record. Small builders produce
 * one binding each: a column shown in a format, a text shown beside its code, or a value composed
 * from the row by a function. The larger functions put these together for one area of the screen,
 * and a viewer joins the lists it needs. Nothing is read here; the composing functions run later,
 * when a row is written into the labels, so the statement must supply the columns named.
 */
#include "fiscal/NfeViewerDisplay.h"
#include "common/step/Parse.h"
#include "common/Money.h"
#include "common/StageStamp.h"
#include "fiscal/NfeGridKit.h"
#include "db/Sql.h"

namespace nfeview {

Binding plain(const QString& control, const QString& column) { return {control, column, viewer::Format::Plain, {}, {}, {}}; }
Binding date(const QString& control, const QString& column) { return {control, column, viewer::Format::Date, {}, {}, {}}; }
Binding time(const QString& control, const QString& column) { return {control, column, viewer::Format::Time, {}, {}, {}}; }

// `nullText` is what the label shows when the column is null.
Binding amount(const QString& control, const QString& column, const QString& nullText) {
    return {control, column, viewer::Format::Money, nullText, {}, {}};
}

// `code` names the column this text depends on: the text is shown only beside a code that is
// present.
Binding textOf(const QString& control, const QString& column, const QString& code) {
    return {control, column, viewer::Format::Plain, {}, code, {}};
}

// Built on the first call and kept, so the reference can be held. The codes are matched as numbers
// in identification().
const FixedTexts& emissionProcesses() {
    static const FixedTexts t{{QStringLiteral("0"), QStringLiteral("EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE")},
                              {QStringLiteral("1"), QStringLiteral("ENISSAO DA NFE AVULSA PELO FISCO")},
                              {QStringLiteral("2"), QStringLiteral("EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO")},
                              {QStringLiteral("3"), QStringLiteral("EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO")}};
    return t;
}

const FixedTexts& danfeFormats() {
    static const FixedTexts t{{QStringLiteral("0"), QStringLiteral("0-SEM GERAÇÃO DANFE")}, {QStringLiteral("1"), QStringLiteral("1-RETRATO")},
                              {QStringLiteral("2"), QStringLiteral("2-PAISSAGEM")},         {QStringLiteral("3"), QStringLiteral("3-DANFE SIMPLIFICADO")},
                              {QStringLiteral("4"), QStringLiteral("4-DANFE NFCe")},        {QStringLiteral("5"), QStringLiteral("5-DANFE NFCe C/MSG ELETRONICA")}};
    return t;
}

// Without `numeric` the code must equal the listed text exactly, so "01" does not find "1". With
// it both sides are compared as whole numbers, and a number not in the list gives `otherNumber`
// when there is one. A code that is no whole number gives no value, even when `otherNumber` is
// set.
std::optional<QString> decoded(const FixedTexts& texts, const QString& code, bool numeric, const QString& otherNumber) {
    if (!numeric) {
        for (const auto& [c, t] : texts)
            if (c == code) return t;
        return std::nullopt;
    }
    // An unreadable code has to leave here: the comparison below is between optionals, where two
    // empty ones count as equal.
    const auto v = parse::whole(code);
    if (!v) return std::nullopt;
    for (const auto& [c, t] : texts)
        if (parse::whole(c) == v) return t;
    if (!otherNumber.isEmpty()) return otherNumber;
    return std::nullopt;
}

// Only 1 is listed, so every other whole number reads as homologation: "1" gives " 1-PRODUÇÃO" and
// "2" the other text. identification() repeats both texts for LBLAMBIENTE, so change them
// together.
std::optional<QString> environment(const QString& code) {
    return decoded({{QStringLiteral("1"), QStringLiteral(" 1-PRODUÇÃO")}}, code, true, QStringLiteral(" 2-HOMOLOGAÇÃO"));
}

Binding fixedText(const QString& control, const QString& column, const FixedTexts& texts, bool numeric, const QString& otherNumber) {
    Binding b = plain(control, column);
    // Everything is captured by value because the binding outlives this call and its arguments. A
    // code without a text gives an empty label: for tpNF, "1" shows "1-Saida" and "2" shows
    // nothing.
    b.compose = [column, texts, numeric, otherNumber](const db::Recordset& row) {
        return decoded(texts, row[column].toString(), numeric, otherNumber).value_or(QString());
    };
    return b;
}

Binding zeroPadded(const QString& control, const QString& column, int width) {
    Binding b = plain(control, column);
    b.compose = [column, width](const db::Recordset& row) { return nfegrids::zeroPadded(row[column], width); };
    return b;
}

// The binding has no column of its own, since the label is composed from three: the user's name,
// the date and the time.
Binding stage(const QString& control, const QString& name, const QString& date, const QString& time, const QString& separator) {
    Binding b = plain(control, QString());
    b.compose = [name, date, time, separator](const db::Recordset& row) {
        return stageStamp(row[name].value(), row[date].value(), row[time].value(), separator);
    };
    return b;
}

// The three stages of an own NF-e in order: issued, released and registered. The columns must be
// in the statement under these names.
QList<Binding> ownStages() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {stage(s("LBLNFe_EMITIDAPOR"), s("NOME_NFe"), s("DT_NFe"), s("HR_NFe")),
            stage(s("LBLNFe_LIBERADAPOR"), s("NOME_LNF"), s("DT_LNF"), s("HR_LNF")),
            stage(s("LBLNFe_REGISTRADAPOR"), s("NOME_RNF"), s("DT_RNF"), s("HR_RNF"))};
}

QList<Binding> preNote() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b{plain(s("LBLNR_FISCAL"), s("NR_FISCAL"))};
    b << viewer::codeText(s("LBLCNOP"), s("CNOP"), s("LBLNATUREZA_OPERACAO"), s("NATUREZA_OPERACAO"))
      << viewer::codeText(s("LBLPRNF"), s("PRNF"), s("LBLNOME_PRENOTA"), s("NOME_PRENOTA"))
      << viewer::codeText(s("LBLIDtPRNF"), s("IDtPRNF"), s("LBLTIPO_PRENOTA"), s("TIPO_PRENOTA"));
    return b;
}

QList<Binding> identification() {
    // UTF-8 is needed here because some texts below have accents, which fromLatin1() would garble.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b;
    // The model chain: the name only beside its abbreviation.
    Binding model = plain(s("LBLIDmDF"), s("IDmDF"));
    // Empties both names together with the model's code, so that no name from an earlier record
    // stays behind.
    model.alsoEmpty = {s("LBLMDF"), s("LBLMODELO_FISCAL")};
    // Each link depends on the one before: the abbreviation on IDmDF, the full name on the
    // abbreviation.
    b << model << textOf(s("LBLMDF"), s("mDF"), s("IDmDF")) << textOf(s("LBLMODELO_FISCAL"), s("MODELO_FISCAL"), s("mDF"));
    b << plain(s("LBLSERIE"), s("serie")) << zeroPadded(s("LBLNR_DF"), s("NR_DF"), 6) << date(s("LBLDT_DF"), s("DT_DF"))
      << plain(s("LBLdhEmi"), s("dEmi")) << plain(s("LBLVERSAO"), s("Versao")) << plain(s("LBLverProc"), s("verProc"));
    b << plain(s("LBLtpNF"), s("tpNF")) << fixedText(s("LBLTIPO_NF"), s("tpNF"), {{s("0"), s("0-Entrada")}, {s("1"), s("1-Saida")}});
    b << plain(s("LBLtpAmb"), s("tpAmb"))
      << fixedText(s("LBLAMBIENTE"), s("tpAmb"), {{s("1"), s(" 1-PRODUÇÃO")}}, true, s(" 2-HOMOLOGAÇÃO"));
    b << viewer::codeText(s("LBLindPres"), s("indPres"), s("LBLINDICADOR_PRESENCA"), s("INDICADOR_PRESENCA"));
    // Writes the text into the combo that NfeViewer::readRecord() afterwards locks, when both of
    // these columns have a value.
    b << plain(s("LBLtpEmis"), s("tpEmis")) << textOf(s("CMBTIPODE_EMISSAONFe"), s("TIPODE_EMISSAONFe"), s("tpEmis"));
    b << viewer::codeText(s("LBLtpImp"), s("tpImp"), s("LBLTIPO_IMPRESSAO"), s("TIPO_IMPRESSAO"))
      << viewer::codeText(s("LBLfinNFe"), s("finNFe"), s("LBLNOME_FINNFe"), s("NOME_FINNFe"))
      << viewer::codeText(s("LBLidDest"), s("idDest"), s("LBLDESTINO_OPERACAO"), s("DESTINO_OPERACAO"));
    b << plain(s("LBLindFinal"), s("indFinal"))
      << fixedText(s("LBLINDICA_FINAL"), s("indFinal"), {{s("0"), s("0-Normal")}, {s("1"), s("1-CONSUMIDOR FINAL")}});
    b << plain(s("LBLprocEmi"), s("procEmi"))
      << fixedText(s("LBLPROCESSOEMISSNFE"), s("procEmi"), emissionProcesses(), true);
    b << plain(s("LBLCHAVE"), s("CHAVE")) << plain(s("LBLcDV"), s("cDV")) << plain(s("LBLcNF"), s("cNF"));
    return b;
}

// Labels and columns are paired by hand because their spelling differs, as in LBLvTotBCPIS and
// vTotBCPis. The freight, insurance, other, discount, IST and IPI totals that nfesql::Totals
// selects are not bound here, so a viewer showing them needs bindings of its own.
QList<Binding> totals(const QString& importColumn) {
    QList<Binding> b;
    for (const auto& [l, c] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LBLvTotNF", "vTotNF"}, {"LBLvTotPROD", "vTotPROD"}, {"LBLvTotBCICMS", "vTotBCICMS"}, {"LBLvTotBCIST", "vTotBCIST"},
             {"LBLvTotBCPIS", "vTotBCPis"}, {"LBLvTotBCCOFINS", "vTotBCCofins"}, {"LBLvTotICMS", "vTotICMS"},
             {"LBLvTotICMSDESON", "vTotICMSDESON"}, {"LBLvTotPIS", "vTotPis"}, {"LBLvTotCOFINS", "vTotCofins"},
             {"LBLvTotABTTRIB", "vTotABTTRIB"}, {"LBLvTotPISST", "vTotPisST"}, {"LBLvTotCOFINSST", "vTotCofinsST"},
             {"LBLvTotFCP", "vTotFCP"}, {"LBLvTotFCPST", "vTotFCPST"}, {"LBLvTotFCPUF_Dest", "vTotFCPUF_Dest"},
             {"LBLvTotFCPSTRet", "vTotFCPSTRet"}, {"LBLvTotTRIB", "vTotTRIB"}, {"LBLvTotIPIdev", "vTotIPIdev"},
             {"LBLvTotICMSUF_Dest", "vTotICMSUF_Dest"}, {"LBLvTotICMSUF_Rem", "vTotICMSUF_Rem"}})
        b << amount(QString::fromLatin1(l), QString::fromLatin1(c));
    // The import total is kept apart because its column name is the caller's to give.
    b << amount(QStringLiteral("LBLvTotIIMPORT"), importColumn);
    return b;
}

QList<Binding> paymentChain() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b;
    // The form, then its type only beside it.
    Binding form = plain(s("LBLfOpfi"), s("fOpfi"));
    // The form heads the chain: without it the labels of the form and of its type are emptied too.
    form.alsoEmpty = {s("LBLFORMA_OPFI"), s("LBLTIPO_OPFI"), s("LBLTOpfi")};
    // The type's code depends on the form and the type's text on that code, so a form without a
    // type shows its own text alone.
    b << form << textOf(s("LBLTOpfi"), s("tOPFI"), s("fOpfi")) << textOf(s("LBLTIPO_OPFI"), s("TIPO_OPFI"), s("tOPFI"))
      << textOf(s("LBLFORMA_OPFI"), s("FORMA_OPFI"), s("fOpfi"));
    b << viewer::codeText(s("LBLOpfi"), s("Opfi"), s("LBLOPERACAO_FINANCEIRA"), s("OPERACAO_FINANCEIRA"))
      << plain(s("LBLTPAR"), s("Tpar")) << viewer::codeText(s("LBLpOPFI"), s("pOpfi"), s("LBLPRAZO_OPFI"), s("PRAZO_OPFI"))
      << date(s("LBLDT_VCTO"), s("DT_VCTO"));
    return b;
}

} // namespace nfeview
