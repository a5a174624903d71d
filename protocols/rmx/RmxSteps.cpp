/*
 * Decides, from plain values, what happens to an RMX when a step is recorded. The next status
 * comes from a table read from the top: statusRule takes the first row whose mode, step, phase and
 * conditions match, and stepHasStatus asks the same table whether a status is possible before a
 * record is looked at. consiste picks the checks of the mode and shows their messages itself. It
 * writes into the record it is given as it goes, even when it then refuses, so a caller that wants
 * its own record unchanged passes a copy, as the screen does.
 */
#include "protocols/rmx/RmxSteps.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "rules/expedition/ExpeditionLookups.h"
#include "forms/DateChecks.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace rmxsteps {

namespace {

// What a rule's condition looks at: the step's passage positions, the RMX's type, the company
// setting CTRLESERV_FILIAL, or a value of the record (the receivable mark, the pre-invoice
// type, the billing type, the IBM mark, the fiscal operation).
enum class In { None, Ldp, Rpp, Type, Setting, Receivable, PreInvoice, Billing, Ibm, Ofe };

// One condition of a rule row: the input equals one of the '|'-separated values (or, with
// `negate`, none of them). The positions are their codes: LDP 1 released, 2 not conforming; RPP
// 1 released, 2 not conforming, 3 to be released.
struct Cond {
    // An input of None holds without looking at the values, so an empty condition matches any
    // record; the values pointer is then null and must not be read.
    In input = In::None;
    const char* values = nullptr;
    // With negate an absent input matches as well: an empty receivable mark is not in the list
    // "SIM", so the row holds.
    bool negate = false;
};

// A rule row: mode, step, phases ('|'-separated), up to three conditions, and the status
// (0: the label stays as it is). The first row whose mode, step, phase and conditions match wins.
struct Row {
    int prc;
    int pke;
    // Matched as whole entries against Step::processo, which the screen fills with its state name;
    // a state renamed there but not here stops matching.
    const char* phases;
    Cond c1{}, c2{}, c3{};
    // 0 is an outcome of its own: the row matches, ends the search and gives no status, so the
    // rows after it are not tried.
    int spk;
};

// These three phases share the release rows, so the status depends on position, type and setting
// and not on which of the three is running.
constexpr const char* kClose = "FECHAR RMX|FECHAR FISCAL|ENCERRAR";

// ATUALIZAR_STATUS_VANTORIS as data, in its cascade order.
const Row kRules[] = {
    // Expedition: the release of step 1224.
    {kExpedicao, 1224, kClose, {In::Ldp, "1"}, {In::Type, "2"}, {In::Setting, "FISCAL"}, 510},
    {kExpedicao, 1224, kClose, {In::Ldp, "1"}, {In::Type, "2"}, {}, 502},
    {kExpedicao, 1224, kClose, {In::Ldp, "1"}, {In::Type, "3"}, {}, 510},
    {kExpedicao, 1224, kClose, {In::Ldp, "1"}, {In::Type, "5"}, {}, 520},
    {kExpedicao, 1224, kClose, {In::Ldp, "1"}, {}, {}, 502},
    {kExpedicao, 1224, kClose, {In::Ldp, "2"}, {}, {}, 472},
    {kExpedicao, 1224, kClose, {}, {}, {}, 0},
    // The fiscal billing.
    {kExpedicao, 1224, "FATFISCAL", {In::Receivable, "SIM", true}, {In::PreInvoice, "1"}, {}, 719},
    {kExpedicao, 1224, "FATFISCAL", {In::Receivable, "SIM", true}, {}, {}, 0},
    {kExpedicao, 1224, "FATFISCAL", {In::Billing, "FOC"}, {In::PreInvoice, "7"}, {}, 718},
    {kExpedicao, 1224, "FATFISCAL", {In::Billing, "FOC"}, {In::Ibm, "S"}, {}, 718},
    {kExpedicao, 1224, "FATFISCAL", {In::Billing, "FOC"}, {In::Ofe, "30"}, {}, 719},
    {kExpedicao, 1224, "FATFISCAL", {In::Billing, "FOC"}, {}, {}, 0},
    {kExpedicao, 1224, "FATFISCAL", {In::Billing, "FFC"}, {}, {}, 705},
    {kExpedicao, 1224, "FATFISCAL", {In::Billing, "FCL"}, {}, {}, 716},
    {kExpedicao, 1224, "FATFISCAL", {}, {}, {}, 718},
    // The collection.
    {kExpedicao, 1224, "FATCOBRA", {In::Billing, "FOC"}, {In::PreInvoice, "7"}, {}, 718},
    {kExpedicao, 1224, "FATCOBRA", {In::Billing, "FOC"}, {In::Ibm, "S"}, {}, 718},
    {kExpedicao, 1224, "FATCOBRA", {In::Billing, "FOC"}, {}, {}, 719},
    {kExpedicao, 1224, "FATCOBRA", {In::Billing, "FFC"}, {}, {}, 705},
    {kExpedicao, 1224, "FATCOBRA", {In::Billing, "FCL"}, {}, {}, 716},
    {kExpedicao, 1224, "FATCOBRA", {}, {}, {}, 718},
    {kExpedicao, 1224, "RECUSAR", {}, {}, {}, 472},
    // Packaging.
    {kEmbalagem, 1226, "CONCLUIR", {In::Type, "3|5"}, {In::Rpp, "1|3"}, {}, 475},
    {kEmbalagem, 1226, "CONCLUIR", {In::Type, "3|5"}, {In::Rpp, "2"}, {}, 473},
    {kEmbalagem, 1226, "CONCLUIR", {In::Rpp, "1"}, {}, {}, 474},
    {kEmbalagem, 1226, "CONCLUIR", {In::Rpp, "2"}, {}, {}, 473},
    {kEmbalagem, 1226, "CONCLUIR", {}, {}, {}, 0},
    {kEmbalagem, 1227, "CONCLUIR", {}, {}, {}, 501},
    {kEmbalagem, 1228, "CONCLUIR", {}, {}, {}, 480},
    {kEmbalagem, 1226, "AT.ESPECIFICO", {In::Type, "5"}, {}, {}, 0},
    {kEmbalagem, 1226, "AT.ESPECIFICO", {In::Type, "3"}, {In::Rpp, "1"}, {}, 474},
    {kEmbalagem, 1226, "AT.ESPECIFICO", {In::Rpp, "1"}, {}, {}, 454},
    {kEmbalagem, 1226, "AT.ESPECIFICO", {In::Rpp, "2"}, {}, {}, 473},
    {kEmbalagem, 1226, "AT.ESPECIFICO", {}, {}, {}, 0},
    {kEmbalagem, 1227, "AT.ESPECIFICO", {}, {}, {}, 501},
};

// Compares whole entries and respects case: "1" is found in "1|3" but not in "10|3".
bool among(const QString& value, const char* list) {
    return QString::fromUtf8(list).split(QLatin1Char('|')).contains(value);
}

// A code among the listed numbers: none is among none of them.
bool among(std::optional<qint64> code, const char* list) {
    if (!code) return false;
    // The code is known to be present here, so a list entry that is no number equals nothing;
    // without the test above, an absent code would equal such an entry.
    for (const QString& v : QString::fromUtf8(list).split(QLatin1Char('|')))
        if (parse::whole(v) == code) return true;
    return false;
}

// The company setting and the record's marks and billing type are texts; the step's positions,
// the type, the pre-invoice type and the fiscal operation are codes.
bool inputAmong(const RmxRecord& r, const Step& s, In input, const char* values) {
    switch (input) {
    case In::Ldp: return among(std::optional<qint64>(s.codeLdp), values);
    case In::Rpp: return among(std::optional<qint64>(s.codeRpp), values);
    case In::Type: return among(r.idtRmx, values);
    // Looked up when its condition is tested. statusRule stops at a row's first failing condition,
    // so the lookup happens for a released RMX of type 2 alone.
    case In::Setting:
        return among(OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_REVZIVEZUVA"), QStringLiteral("CTRLESERV_FILIAL"), login::registeredCompany()), values);
    case In::Receivable: return among(r.geraReceita, values);
    case In::PreInvoice: return among(r.prnf, values);
    case In::Billing: return among(r.tfc, values);
    case In::Ibm: return among(r.ibmMark, values);
    case In::Ofe: return among(r.ofe, values);
    case In::None: break;
    }
    return true;
}

bool holds(const RmxRecord& r, const Step& s, const Cond& c) {
    if (c.input == In::None) return true;
    return inputAmong(r, s, c.input, c.values) != c.negate;
}

// The fixed part of a row, kept apart from its conditions because stepHasStatus needs this part
// alone.
bool rowApplies(const Row& row, const Step& s) {
    return s.prc == row.prc && s.pke == row.pke && among(s.processo, row.phases);
}

// The warning titles of the validation (M1 and M7 differ by the final quote of M7).
const QString kTituloM1 = QStringLiteral("Erro de Validação - Anote o Erro .: 005");
// Must stay below kTituloM1: the constants of one source file are initialised in the order they
// are written, and this one is built from the other.
const QString kTituloM7 = kTituloM1 + QLatin1Char('"');
const QString kTituloM2 = QStringLiteral("Erro de Processo -Item Ausente - Anote o Erro .: 001111115");

QString ausente(const QString& what) {
    return QStringLiteral("Informação Obrigatoria Ausente !! ") + what +
           QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
}
QString processoAusente(const QString& what) {
    return QStringLiteral("Informação do Processo Ausente Informação Obrigatoria do Processo !!!! ") + what +
           QStringLiteral(" !!!!! não Foi Carregada Pelo Sistema!,Por Favor Informe Informe ao Supervisor Tecnico");
}

bool emptyOrZero(std::optional<qint64> code) { return !code || *code == 0; }

// An absent, negative or too large number becomes 0: 2147483648 gives 0 and not a wrapped
// negative. expedition reads 0 as no usable order number.
qint32 int32Of(std::optional<qint64> v) { return v && *v >= 0 && *v <= 2147483647 ? qint32(*v) : 0; }

// Returns false so that a check can show its message and refuse in one statement.
bool warn(const QString& text, const QString& title) {
    ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
    return false;
}

// Step 11: the payment data of the active purchase order, each null column refusing or
// emptying its label as the validation's table says.
bool paymentLookup(RmxRecord& r) {
    // Declared outside the block so that the query runs while the connection is held and the
    // result is read after the scope has ended.
    std::optional<db::Recordset> rs;
    {
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // The left joins keep the order's row when a payment table has no match, so a gap appears
        // below as a null column and not as a missing row.
        rs.emplace(QStringLiteral("SELECT A.NR_OCC, A.NR_CTRATO, A.fOPFI, A.TPAR, A.pOpfi, B.OPFI, B.OPERACAO_FINANCEIRA,"
                                  " C.tOPFI, C.FORMA_OPFI, D.TIPO_OPFI FROM FIN_OCC A"
                                  " LEFT JOIN FINZTR_OPFI B ON B.OPFI = A.OPFI"
                                  " LEFT JOIN FINZTR_OPFI_FORMA C ON C.fOPFI = A.fOPFI"
                                  " LEFT JOIN FINZTR_OPFI_TIPO D ON D.tOPFI = C.tOPFI"
                                  " WHERE A.SIT_REG = 'E' AND A.NR_OCC = ? LIMIT 1"),
                   db::Params{qint64(int32Of(r.nrOcc))});
    }
    // Finding no active order with this number is no refusal: the step goes on with the payment
    // fields the record already had.
    if (rs->EOF_()) return true;
    const auto m6 = [] {
        ui::MsgBox(QStringLiteral("Erro de Sistema de Informação da Ordem de Compra - O sistema não obteve os dados do faturamento"));
        return false;
    };
    const db::Recordset& a = *rs;
    if (a[QStringLiteral("fOPFI")].isNull()) return m6();
    r.fOpfi = a[QStringLiteral("fOPFI")].toLong();
    r.formaOpfi = a[QStringLiteral("FORMA_OPFI")].toString();
    // The type is reached through the payment form, so a form without a catalogue row ends here
    // too. The form's own fields have been written by then.
    if (a[QStringLiteral("tOPFI")].isNull()) {
        r.tipoOpfi.clear();
        r.tOpfi.reset();
        return m6();
    }
    r.tOpfi = a[QStringLiteral("tOPFI")].toLong();
    r.tipoOpfi = a[QStringLiteral("TIPO_OPFI")].toString();
    if (a[QStringLiteral("OPFI")].isNull()) {
        r.opfi.reset();
        r.operacaoFinanceira.clear();
        return m6();
    }
    r.opfi = a[QStringLiteral("OPFI")].toLong();
    r.operacaoFinanceira = a[QStringLiteral("OPERACAO_FINANCEIRA")].toString();
    // An order that states no number of instalments counts as one payment.
    r.tpar = a[QStringLiteral("TPAR")].isNull() ? 1 : a[QStringLiteral("TPAR")].toLong();
    return true;
}

bool expedition(RmxRecord& r, const Step& s, QString* focus) {
    if (!among(s.processo, "FECHAR RMX|CONCLUIR|FECHAR FISCAL")) return true;
    // Step 220 asks for a situation and refusal details the screen has no input for.
    if (s.pke != 1224) return true;
    if (!VALIDAR_TEXTO_OBRIGATORIO(s.posicaoLdp, QStringLiteral("Situação do Recebimento do Material"))) return false;
    if (s.codeLdp == kLdpRefused && s.motivo.isEmpty()) {
        if (focus) *focus = QStringLiteral("CMBMOTIVORECUSA");
        return warn(ausente(QStringLiteral("Motivo da Recusa do Material")), kTituloM1);
    }
    // An absent or zero code stops the step here, so the comparisons further down work on codes
    // that are really there.
    if (emptyOrZero(r.ofe)) return warn(processoAusente(QStringLiteral("OFE")), kTituloM2);
    if (emptyOrZero(r.cnop)) return warn(processoAusente(QStringLiteral("CNOP")), kTituloM2);
    if (emptyOrZero(r.prnf)) return warn(processoAusente(QStringLiteral("PRNF")), kTituloM2);

    const bool foc = r.foc();
    // For example ofe 10, prnf 7 and stDev 1 enter this block, while ofe 30 skips it and leaves
    // operacaoFiscalContrato as it was loaded.
    if (r.ofe != 30 && RmxRecord::among(r.prnf, {7, 6, 4}) && RmxRecord::among(r.stDev, {7, 1})) {
        if (!foc) {
            r.operacaoFiscalContrato = 0;
        } else {
            const qint32 occ = int32Of(r.nrOcc);
            // An order number that int32Of cannot use gives 0 without a lookup. A refused lookup
            // becomes 0 as well, and 0 stops the step just below.
            const step::Result<int> operation = occ ? OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("NR_OCC"), occ) : step::Result<int>(0);
            if (operation.refused()) step::show(operation.refusal());
            r.operacaoFiscalContrato = operation.ok() ? operation.value() : 0;
            if (r.operacaoFiscalContrato == 0) return false;
            if (rules::showRefusal(VERIFICAR_MAO_DE_OBRA(int32Of(r.nrFiscal)))) return false;
        }
    }
    if (foc) {
        const QString m5 = QStringLiteral("ORDEM DE COMPRA NÃO FOI CAPTURADA POR FAVOR Informe ao Supervisor do Sistema!,"
                                          "Por Favor Informe Informe ao Supervisor Tecnico");
        if (!r.ibm()) {
            if (RmxRecord::among(r.prnf, {4, 7, 1}) && r.stDev == 1 && r.occ.isEmpty()) return warn(m5, kTituloM2);
        } else if (r.ccsp != 26 && r.occ.isEmpty()) {
            return warn(m5, kTituloM2);
        }
        // The order's payment data matters for an invoice alone: an RMX that generates none, or
        // has no order number, skips the query.
        if (r.gerarFatura() && r.nrOcc && !paymentLookup(r)) return false;
    }
    // The mode is tested for presence and not for its value: mode 0 is a real mode and passes.
    if (r.modalidadeFrete.isEmpty() || !r.modFrete)
        return warn(ausente(QStringLiteral("Modalidade de Frete")), kTituloM7);
    // The screen shows mode 9 as "RETIRA NO LOCAL": no freight account, carrier or exit control is
    // asked for.
    if (r.modFrete == 9) return true;
    if (r.nomeFrete.isEmpty()) return warn(ausente(QStringLiteral("Conta do Frete")), kTituloM7);
    // A missing carrier does not return at once: the exit control is still checked, and the
    // refusal is handed back at the end.
    bool accepted = true;
    // The freight value check (M9) has no input on the screen: left out.
    if (r.carriedFreight() && !r.cTp) {
        ui::MsgBox(QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR"));
        accepted = false;
    }
    if (r.tipoCtrls.isEmpty() || !r.idtCtrls) return warn(ausente(QStringLiteral("Tipo de Ctrle de Saida")), kTituloM7);
    return accepted;
}

bool packaging(const Step& s, QString* focus) {
    if (s.processo != QLatin1String("CONCLUIR") || s.pke != 1226) return true;
    if (s.posicaoRpp.isEmpty()) {
        if (focus) *focus = QStringLiteral("CMBPOSICAO_RPP");
        ui::MsgBox(QStringLiteral("FAVOR INFORMAR A POSIÇÃO DE RECEBIMENTO DA EMBALAGEM DO PROTOCOLO RMX"));
        return false;
    }
    if (s.codeRpp != kRppRefused) return true;
    if (s.motivo.isEmpty()) {
        ui::MsgBox(QStringLiteral("FAVOR INFORMAR O MOTIVO DA RECUSA DO RMX"));
        return false;
    }
    // The refusal details (M15) have no input on the screen: left out.
    return true;
}

} // namespace

// Traced for mode 97703, step 1224, phase FECHAR FISCAL, position 1 and type 2: with the setting
// at FISCAL the first row gives 510; with another setting its third condition fails and the second
// row gives 502. Type 4 matches no row that names a type and falls to the general 502.
std::optional<int> statusRule(const RmxRecord& r, const Step& s) {
    for (const Row& row : kRules) {
        if (!rowApplies(row, s)) continue;
        if (!holds(r, s, row.c1) || !holds(r, s, row.c2) || !holds(r, s, row.c3)) continue;
        if (row.spk == 0) return std::nullopt;
        return row.spk;
    }
    return std::nullopt;
}

void ATUALIZAR_STATUS_VANTORIS(RmxRecord& r, const Step& s) {
    if (const auto spk = statusRule(r, s)) r.spkNew = *spk;
}

// The conditions are not looked at, so true means that some record can get a status here: mode
// 97704, step 1226 and CONCLUIR give true through the 475 row even before a position is chosen.
bool stepHasStatus(int prc, int pke, const QString& processo) {
    Step s;
    s.prc = prc;
    s.pke = pke;
    s.processo = processo;
    for (const Row& row : kRules)
        if (rowApplies(row, s) && row.spk != 0) return true;
    return false;
}

// The quality-control mode has no checks and passes, as does a mode that is not known.
bool consiste(RmxRecord& r, const Step& s, QString* focus) {
    if (s.prc == kExpedicao) return expedition(r, s, focus);
    if (s.prc == kEmbalagem) return packaging(s, focus);
    return true;
}

const QStringList& refusalReasons() {
    // Built on the first call and shared afterwards, so the reference handed out stays good while
    // the program runs.
    static const QStringList reasons{QStringLiteral("FALTANDO ITEMS"), QStringLiteral("QUALIDADE DA(S) EMBALAGEM(S)"),
                                     QStringLiteral("ETIQUETA-FALTANTO ETIQUETAS"), QStringLiteral("ETIQUETA-COLADA ERRADA"),
                                     QStringLiteral("OUTROS MOTIVOS")};
    return reasons;
}

// A code other than 1 or 2, such as 0 for none chosen, leaves the three flags off, and the screen
// then hides both commands.
Commands forReleasePosition(int code) {
    Commands c;
    if (code == kLdpReleased) c.concluir = true;
    if (code == kLdpRefused) c.recusar = c.refusalPanel = true;
    return c;
}

} // namespace rmxsteps
