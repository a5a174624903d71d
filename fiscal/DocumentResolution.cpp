// The resolution of a typed number of the fiscal-document search: the kind table, the access
// key, the checks every resolution passes and the choice of the viewer.
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "rules/expedition/RmxGate.h"
#include "rules/fiscal/FiscalLookups.h"
#include "rules/preinvoice/PreInvoiceRules.h"
#include "common/Globals.h"
#include "rules/receipt/ProcessRulesReceipt.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <limits>

namespace {

// Passed to each VALIDAR_ and VERIFICAR_ call below as the process asking.
const int kProcess = 6270;
// Compared as text with LBLIDF_EM, so an empty label matches neither. Converted with toInt() it
// would become 0 and look like the own issuer.
const QString kOwn = QStringLiteral("0"), kThird = QStringLiteral("1");

// Every label a resolution may write; each resolution empties those it does not write, so no
// viewer and no status check ever works on an earlier search's key.
const char* const kKeyLabels[] = {"LBLNR_FISCAL", "LBLNR_DF", "LBLNR_PRNFSe", "LBLNR_LCDF", "LBLRMX", "LBLRMR"};

// The way a kind is resolved. Several kinds may share one, as the four NF-e number kinds do.
enum class Lookup { NfeNumber, FiscalNumber, Rmx, Rmr, AccessKey, ServiceNumber, PreInvoice, Receivable, BookNumber, Expense };
// What a refusal leaves in the number field.
enum class OnRefusal { Keeps, Empties };

// One kind the user can choose. The refusal is not consulted for the access key, whose own field
// validate() clears instead.
struct KindRow {
    const char* kind;
    Lookup lookup;
    OnRefusal refusal;
};

// The texts have to equal those of CMBTIPODOC exactly; a kind without a row here is not resolved
// at all.
const KindRow kKinds[] = {
    {"NR DF", Lookup::NfeNumber, OnRefusal::Keeps},
    {"NR NFS", Lookup::NfeNumber, OnRefusal::Keeps},
    {"NR NFA", Lookup::NfeNumber, OnRefusal::Keeps},
    {"NR NFE", Lookup::NfeNumber, OnRefusal::Keeps},
    {"NR FISCAL", Lookup::FiscalNumber, OnRefusal::Keeps},
    {"RMX", Lookup::Rmx, OnRefusal::Empties},
    {"RMR", Lookup::Rmr, OnRefusal::Empties},
    {"Chave Acesso", Lookup::AccessKey, OnRefusal::Keeps},
    {"NR NFSe", Lookup::ServiceNumber, OnRefusal::Empties},
    {"NR PRNFSE", Lookup::PreInvoice, OnRefusal::Empties},
    {"NR RECEITA", Lookup::Receivable, OnRefusal::Empties},
    {"NR LCDF", Lookup::BookNumber, OnRefusal::Empties},
    {"NR DESPESA", Lookup::Expense, OnRefusal::Empties},
};

// The pointer leads into the constant table, so callers may keep it. It is null for an unlisted
// kind and has to be tested, unless the caller already knows the kind is listed.
const KindRow* kindRow(const QString& kind) {
    for (const KindRow& k : kKinds)
        if (kind == QLatin1String(k.kind)) return &k;
    return nullptr;
}


bool isNfeModel(const QString& m) { return m == QLatin1String("55") || m == QLatin1String("3"); }
// The consumer invoice has viewers of its own.
bool isNfceModel(const QString& m) { return m == QLatin1String("65"); }
// A carrier's transport document, received: the received CT-e viewer.
bool isCteModel(const QString& m) { return m == QLatin1String("57"); }

// The service invoice of a fiscal-book record: the own pre-invoice or the received invoice's book number.
qint64 serviceInvoiceOf(const QString& issuer, qint64 nrFiscal) {
    // Any issuer but the own one would read the received table, so callers test for kOwn or kThird
    // before calling.
    const QString sql = issuer == kOwn ? QStringLiteral("SELECT PR_NFSe FROM fiscal_arqlf_nfse WHERE SIT_REG = 'E' AND NR_FISCAL = ? LIMIT 1")
                                       : QStringLiteral("SELECT NR_LCDF FROM fiscal_arqlf_nfseter_terceiro WHERE SIT_REG = 'E' AND NR_FISCAL = ? LIMIT 1");
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    const QVariant v = db::scalar(sql, {nrFiscal});
    // Zero stands for no service invoice. resolveNumber writes it to the label as "0" and leaves
    // the verdict to the status check.
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

// For state SEL the order is fixed: empty the key labels, check the input, resolve it, require
// issuer and model, choose the viewer. The resolvers hand their result on through the labels, not
// as a return value, so each later step depends on the earlier one having written them.
// SEL_PESQUISA checks only the period, and any other state is admitted untouched. An admitted
// search may also have changed the state, which chooseViewer sets.
step::InputCheck FISCAL_FRMDETALHE_DOCFISCAL::validate() {
    const step::InputCheck refused = step::InputCheck::refuse(), admitted = step::InputCheck::admit();
    const QString s = state();
    if (s == QLatin1String("SEL_PESQUISA")) return period->checkApplies(false) ? period->CONSISTE_TEMPO() : admitted;
    if (s != QLatin1String("SEL")) return admitted;
    for (const char* l : kKeyLabels) host.setCaption(QString::fromLatin1(l), QString());
    // Only an own NF-e number search sets this. Left true from an earlier search, it would send
    // the next own search, by RMX for example, to the candidate list.
    m_ownCandidates = false;
    const QString kind = CMBTIPODOC->Text();
    // The access key has a field of its own, so the number field is neither required nor parsed
    // for it and n stays 0.
    const bool byKey = kind == QLatin1String("Chave Acesso");
    if (!byKey && TXTNUMERO->Text().isEmpty()) {
        ui::MsgBox(QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"), ui::vbOKOnly);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        // In Qt a hidden widget given the focus receives it once it is shown, so the field is
        // tested first.
        if (TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
        return refused;
    }
    if (byKey && TXTCHAVE_PESQUISA->Text().isEmpty()) {
        ui::MsgBox(QStringLiteral("INFORME A CHAVE DE ACESSO"), ui::vbOKOnly);
        return refused;
    }
    qint64 n = 0;
    if (!byKey) {
        // The lookups take a 32-bit number: a longer one names no document.
        const auto typed = parse::whole(TXTNUMERO->Text());
        n = typed.value_or(0);
        // Text that is no number is refused here along with one that is too long: 2147483647
        // passes, 2147483648 does not.
        if (!typed || n > std::numeric_limits<qint32>::max()) {
            refuse(QStringLiteral("O NUMERO INFORMADO E MAIOR QUE O PERMITIDO PARA UM DOCUMENTO FISCAL - POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
                   TXTNUMERO, QString(), ui::vbInformation);
            focusNumber();
            return refused;
        }
    }
    // A kind outside the table skips this block with its key labels empty; the issuer, model and
    // viewer steps still run.
    if (const KindRow* k = kindRow(kind)) {
        // The resolvers have told the user the reason before they return false, so what remains
        // here is to tidy the input fields.
        const bool found = k->lookup == Lookup::AccessKey ? resolveAccessKey() : resolveNumber(kind, n);
        if (!found) {
            if (k->lookup == Lookup::AccessKey) {
                TXTCHAVE_PESQUISA->clear();
            } else if (k->refusal == OnRefusal::Empties) {
                TXTNUMERO->clear();
                focusNumber();
            } else {
                focusNumber();
            }
            return refused;
        }
    }
    if (cap(QStringLiteral("LBLIDF_EM")).isEmpty()) {
        ui::MsgBox(QStringLiteral("NÃO FOI SELECIONADO TIPO DE EMISSOR DO DOCUMENTO FISCAL - POR FAVOR INFORME O EMISSOR DO DOCUMENTO QUE DESEJA PESQUISAR"),
                   ui::vbOKOnly);
        return refused;
    }
    if (cap(QStringLiteral("LBLMDF")).isEmpty()) {
        ui::MsgBox(QStringLiteral("NÃO FOI SELECIONADO O MODELO DO DOCUMENTO FISCAL - POR FAVOR INFORME O MODELO DO DOCUMENTO QUE DESEJA PESQUISAR"),
                   ui::vbOKOnly);
        return refused;
    }
    // A number that names no single document shows its candidates instead.
    return chooseViewer(kind) ? admitted : refused;
}

// Turns the typed number into the labels the viewers read, and returns false once a refusal has
// been shown. The kind must have a row in the table, because k is used without a test; validate()
// calls this only after finding one.
bool FISCAL_FRMDETALHE_DOCFISCAL::resolveNumber(const QString& kind, qint64 n) {
    const QString issuer = cap(QStringLiteral("LBLIDF_EM")), model = cap(QStringLiteral("LBLIDmDF"));
    // An empty label converts to 0 here, so the branches that depend on the issuer compare its
    // text rather than issuerCode.
    const int issuerCode = issuer.toInt(), modelCode = model.toInt(), direction = cap(QStringLiteral("LBLtpNF")).toInt();
    // Written from the parsed number, not from the field's text, so the label holds plain digits.
    const QString text = QString::number(n);
    auto set = [this](const char* label, qint64 value) { host.setCaption(QString::fromLatin1(label), QString::number(value)); };
    const KindRow* k = kindRow(kind);
    switch (k->lookup) {
    case Lookup::NfeNumber: {
        // Needed beyond this method: the candidate list's query and chooseViewer take the number
        // from this label, not from n.
        host.setCaption(QStringLiteral("LBLNR_DF"), text);
        // showRefusal is true when there is a refusal, hence the false returned on a true result.
        if (rules::showRefusal(LOCALIZAR_DOC_FISCAL(issuer, modelCode, CMBTIPO_NF->Text(), n))) return false;
        // The record found here is not final for a received document: chooseViewer may still find
        // that the number needs the candidate list.
        if (issuer != kOwn) {
            set("LBLNR_FISCAL", OBTER_NR_FISCAL_POR_DF(issuerCode == 0 ? 0 : 1, n));
            return true;
        }
        // Each series numbers its own documents, in each direction: the record is the one of the
        // direction chosen, and where the number names several, the user picks one from the list.
        const QList<qint64> records = nfeRecordsOf(issuer, modelCode, CMBTIPO_NF->Text(), n);
        // One record, say {812}, is written as it is. Two, {812, 940}, or none at all set the flag
        // and write 0, so first() is never called on an empty list.
        m_ownCandidates = records.size() != 1;
        set("LBLNR_FISCAL", m_ownCandidates ? 0 : records.first());
        return true;
    }
    // A click in the result grid arrives here too: GRIDDADOS_Click switches the kind to NR FISCAL
    // and checks again. This path neither sets m_ownCandidates nor counts as an NF-e number, so
    // chooseViewer goes on to a viewer instead of listing the candidates once more.
    case Lookup::FiscalNumber:
        host.setCaption(QStringLiteral("LBLNR_FISCAL"), text);
        if (rules::showRefusal(VALIDAR_PROCESSO_PRENOTA(kProcess, n, issuerCode, direction, modelCode))) return false;
        // A received CT-e's viewer reads its own number (a pick from the candidate list comes here).
        set("LBLNR_DF", OBTER_NR_DF_POR_FISCAL(isCteModel(model) && issuer == kThird ? 1 : 0, n));
        if (model == QLatin1String("99")) {
            // A service invoice's record leads to its own key, or is refused as not found.
            if (issuer == kOwn) set("LBLNR_PRNFSe", serviceInvoiceOf(issuer, n));
            else if (issuer == kThird) set("LBLNR_LCDF", serviceInvoiceOf(issuer, n));
            return checkServiceInvoice();
        }
        return true;
    case Lookup::Rmx:
    case Lookup::Rmr: {
        // Both protocols take the same path; the flag picks the label, the validation and the
        // protocol name.
        const bool rmx = k->lookup == Lookup::Rmx;
        host.setCaption(rmx ? QStringLiteral("LBLRMX") : QStringLiteral("LBLRMR"), text);
        if (rules::showRefusal(rmx ? VALIDAR_PROCESSO_RMX(kProcess, n) : VALIDAR_PROCESSO_RMR(kProcess, n))) return false;
        const qint64 fiscal = OBTER_NR_FISCAL_POR_PROTOCOLO(rmx ? QStringLiteral("RMX") : QStringLiteral("RMR"), n);
        set("LBLNR_FISCAL", fiscal);
        // A protocol can pass its validation and still have no fiscal record, which the lookup
        // reports as 0. It is refused here so that no viewer opens on record 0.
        if (fiscal == 0) {
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO DOCUMENTO FISCAL PARA O PROTOCOLO ") + (rmx ? QStringLiteral("RMX") : QStringLiteral("RMR")) +
                           QStringLiteral(" INFORMADO - POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
                       ui::vbOKOnly | ui::vbInformation, QStringLiteral("Pesquisa de Dados do Sistema"));
            return false;
        }
        // An own incoming NF-e's viewer reads its number.
        if (issuer == kOwn) set("LBLNR_DF", OBTER_NR_DF_POR_FISCAL(0, fiscal));
        return true;
    }
    // The same typed number leads to a different key by issuer: the pre-invoice for an own
    // document, the book number for a received one. The status check then reads whichever label
    // was filled.
    case Lookup::ServiceNumber:
        if (issuer == kOwn) set("LBLNR_PRNFSe", OBTER_PR_NFSE(QStringLiteral("NFSe"), n));
        else if (issuer == kThird) set("LBLNR_LCDF", OBTER_NR_LCDF(QStringLiteral("NFSe"), n));
        return checkServiceInvoice();
    // Here the typed number is itself the key, so no lookup is made. This kind and the receivable
    // write only for the own issuer; under the received one the label stays empty and the status
    // check gets 0.
    case Lookup::PreInvoice:
        if (issuer == kOwn) host.setCaption(QStringLiteral("LBLNR_PRNFSe"), text);
        return checkServiceInvoice();
    case Lookup::Receivable:
        if (issuer == kOwn) set("LBLNR_PRNFSe", OBTER_PR_NFSE(QStringLiteral("RECEITA"), n));
        return checkServiceInvoice();
    // The mirror case: the book number and the expense write only for a received document.
    case Lookup::BookNumber:
        if (issuer == kThird) host.setCaption(QStringLiteral("LBLNR_LCDF"), text);
        return checkServiceInvoice();
    case Lookup::Expense:
        if (issuer == kThird) set("LBLNR_LCDF", OBTER_NR_LCDF(QStringLiteral("DESPESA"), n));
        return checkServiceInvoice();
    // validate() sends the access key to resolveAccessKey, so this case only completes the switch.
    case Lookup::AccessKey:
        break;
    }
    return true;
}

// Reads the key back from the label of the issuer's side, an empty label counting as 0. With no
// issuer chosen it passes, and validate() then refuses for the missing issuer.
bool FISCAL_FRMDETALHE_DOCFISCAL::checkServiceInvoice() {
    const QString issuer = cap(QStringLiteral("LBLIDF_EM"));
    if (issuer == kOwn) return !rules::showRefusal(VERIFICAR_STATUS_NFSE(kProcess, parse::whole(cap(QStringLiteral("LBLNR_PRNFSe"))).value_or(0)));
    if (issuer == kThird) return !rules::showRefusal(VERIFICAR_STATUS_NFSE_TERCEIRO(kProcess, parse::whole(cap(QStringLiteral("LBLNR_LCDF"))).value_or(0)));
    return true;
}

// Finds the record by access key and model together, so a key stored under another model than the
// chosen one is reported as not found. The received tables are joined through IDdDFe, the own ones
// through NR_DF.
bool FISCAL_FRMDETALHE_DOCFISCAL::resolveAccessKey() {
    // Any issuer other than the received one, an empty one included, searches the own tables.
    const bool third = cap(QStringLiteral("LBLIDF_EM")) == kThird;
    const QString sql = third ? QStringLiteral("SELECT A.NR_FISCAL FROM FISCAL_ARQLF A "
                                               "JOIN FISCAL_ARQLF_NFe_TERCEIRO B ON B.NR_FISCAL = A.NR_FISCAL "
                                               "JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe "
                                               "WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND B2.CHAVE = ? LIMIT 1")
                              : QStringLiteral("SELECT A.NR_FISCAL FROM FISCAL_ARQLF A "
                                               "JOIN fiscal_arqlf_nfe_proprio B ON B.NR_FISCAL = A.NR_FISCAL "
                                               "JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.NR_DF = B.NR_DF "
                                               "WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND B2.CHAVE = ? LIMIT 1");
    QVariant found;
    {
        // The inner block ends the connection scope before the message box or the next lookup
        // runs.
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        found = db::scalar(sql, {cap(QStringLiteral("LBLIDmDF")).toInt(), TXTCHAVE_PESQUISA->Text()});
    }
    if (found.isNull()) {
        ui::MsgBox(QStringLiteral("Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) Informado(s) !!!!!"),
                   ui::vbOKOnly | ui::vbInformation, QStringLiteral("Pesquisa de Dados do Sistema"));
        return false;
    }
    const qint64 fiscal = found.toLongLong();
    host.setCaption(QStringLiteral("LBLNR_FISCAL"), QString::number(fiscal));
    // An own incoming NF-e's viewer reads its number.
    if (!third) host.setCaption(QStringLiteral("LBLNR_DF"), QString::number(OBTER_NR_DF_POR_FISCAL(0, fiscal)));
    return true;
}

// Names the viewer by setting the state, and returns false when the candidate list was shown
// instead. validate() turns that into a refusal, which keeps GRIDDADOS_Click, for one, from
// running INICIAR_TELA. A model that no branch names leaves the state as it was and is still
// admitted.
bool FISCAL_FRMDETALHE_DOCFISCAL::chooseViewer(const QString& kind) {
    const QString issuer = cap(QStringLiteral("LBLIDF_EM")), model = cap(QStringLiteral("LBLIDmDF"));
    if (issuer == kOwn) {
        if (m_ownCandidates) {
            // The candidates are queried by the labels LBLtpNF, LBLIDmDF and LBLNR_DF, so the
            // number must already be written there.
            loadList(true);
            setState(QStringLiteral("DETALHADO+1"));
            return false;
        }
        if (isNfeModel(model)) setState(QStringLiteral("DETALHAR NFe PROPRIA"));
        else if (isNfceModel(model)) setState(QStringLiteral("DETALHAR NFCe PROPRIA"));
        else if (model == QLatin1String("99")) setState(QStringLiteral("DETALHAR NFSe PROPRIA"));
        return true;
    }
    if (issuer != kThird) return true;
    // "U" is the one mark that opens a viewer. Kinds that are no NF-e number keep it, since they
    // have been resolved to one key.
    QString mark = QStringLiteral("U");
    // Any kind of NF-e number may name documents of several suppliers.
    const KindRow* k = kindRow(kind);
    // The null test matters: validate() also gets here with a kind the table does not list.
    if (k && k->lookup == Lookup::NfeNumber) {
        const qint64 nrDf = parse::whole(cap(QStringLiteral("LBLNR_DF"))).value_or(0);
        // NF-e, NFC-e and CT-e numbers are all checked under the kind "NR NFE", whatever kind the
        // user chose. A model outside these and 99 clears the mark, and an empty mark leads to the
        // candidate list below.
        if (isNfeModel(model) || isNfceModel(model) || isCteModel(model)) mark = VERIFICAR_DOC_TERCEIRO(kProcess, QStringLiteral("NR NFE"), nrDf);
        else if (model == QLatin1String("99")) mark = VERIFICAR_DOC_TERCEIRO(kProcess, QStringLiteral("NR NFSE"), nrDf);
        else mark.clear();
    }
    if (mark != QLatin1String("U")) {
        loadList(true);
        setState(QStringLiteral("DETALHADO+1"));
        return false;
    }
    // Reached only with the mark "U". Unlike the own side, this chain has a branch for model 57.
    if (isNfeModel(model)) setState(QStringLiteral("DETALHAR NFe TERCEIRO"));
    else if (isNfceModel(model)) setState(QStringLiteral("DETALHAR NFCe TERCEIRO"));
    else if (model == QLatin1String("99")) setState(QStringLiteral("DETALHAR NFSe TERCEIRO"));
    else if (isCteModel(model)) setState(QStringLiteral("DETALHAR CTe TERCEIRO"));
    return true;
}
