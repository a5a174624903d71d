/*
 * Reads a unit from the screen's labels, records its inspection verdict and closes the note once
 * its units are done. GRAVAR_VEREDITO() is the centre: it finds the status, asks plan() for the
 * list of writes and runs the matching writers in one transaction. The writers share the
 * FailureUnit and pass results through it, such as spkNew, the moved account, rstr and dm, so
 * their order counts. ENCERRAR_NOTA() relies on those writes, because it refuses while active
 * ledger rows of the RMR still stand at 430.
 */
#include "quality/FailureVerdict.h"
#include "common/step/PlainText.h"
#include "quality/ReleaseRow.h"
#include "quality/VerdictWriters.h"

#include "common/BusinessLookups.h"
#include "common/step/AsShown.h"
#include "common/step/Step.h"
#include "rules/serviceorder/PositionAsShown.h"
#include "common/step/WorkQueue.h"
#include "db/Connection.h"
#include "db/Sql.h"

#include <QRegularExpression>

namespace {

using U = FailureUnit;
using F = step::Field<U>;
using falha::Situation;

} // namespace

// Ties each label to the member it fills and, where given, to the name a refusal shows for it. The
// two situation labels convert through a pair of functions, since their member is an enum and the
// screen holds its text.
const step::Fields<FailureUnit>& failureLabels() {
    static const step::Fields<U> table = {
        {"LBLPRC", &U::prc, "PRC"},
        {"LBLPKE", &U::pke, "PKE"},
        {"LBLCFS", &U::cfs, "CFS"},
        {"LBLOS", &U::os, "NR OS"},
        {"LBLRMR", &U::rmr, "RMR"},
        {"LBLCCSP", &U::ccsp, "CCSP"},
        {"LBLCS", &U::cs, "CS"},
        {"LBLDM", &U::dm},
        {"LBLSITITEM", F::Made{[](const U& u) { return falha::situationText(u.sitItem); },
                               [](U& u, const QString& text) {
                                   // What the order held is accepted whatever it says. An unknown
                                   // text becomes Other, which shows as an empty text when written
                                   // back.
                                   u.sitItem = falha::situationOf(text);
                                   return true;
                               }}},
        {"LBLSITOS", &U::sitOs, "SIT_OS"},
        {"LBLCODPROD", &U::codProd, "PRODUTO"},
        {"LBLPN_CLIENTE", &U::pnCliente},
        {"LBLCTRLINTERNO", &U::ctrlInterno},
        {"LBLSERIE", &U::serie},
        {"LBLNR_NFE", &U::nrNfe, "NOTA DE ENTRADA"},
        {"LBLDT_NFE", &U::dtNfe, "DATA DA NOTA DE ENTRADA"},
        {"LBLIDtRS", &U::idtRs, "TIPO DE RAZAO"},
        {"LBLCRS", &U::crs, "CRS"},
        {"LBLCMZ", &U::cmz, "CMZ"},
        {"LBLIBM", step::yesNo<U, &U::ibm>()},
        // The verdict's situation is one the screen gave: OK, or the reason's.
        {"LBLSITITEM_SEL", F::Made{[](const U& u) { return falha::situationText(u.situation); },
                                   [](U& u, const QString& text) {
                                       // Stricter than LBLSITITEM: a text outside the table is
                                       // refused, because this situation is later written to the
                                       // registers. An empty label still passes, as None.
                                       u.situation = falha::situationOf(text);
                                       return u.situation != Situation::Other;
                                   }},
         "SITUAÇÃO DO ITEM"},
        {"LBLRSTR", &U::rstr, "RESTRIÇÃO"},
        {"LBLSPK_NEW", &U::spkNew, "SPK"},
    };
    return table;
}

// Builds a fresh unit from the labels through the text callback, which gets a label's name and
// returns what it shows. Either the whole unit comes back or a refusal naming the first value that
// failed.
step::Result<FailureUnit> takeFailureUnit(const std::function<QString(const QString&)>& text) {
    FailureUnit u;
    // takeAll() gives the field that failed, or null when the labels were read.
    if (const F* bad = step::takeAll(u, failureLabels(), text)) {
        const bool day = std::holds_alternative<F::Day>(bad->field);
        // The label is read again so that the message quotes exactly what is on screen. A refused
        // CFS showing "abc" gives: VALOR INVÁLIDO PARA CFS: "abc", followed by the notice that the
        // inspection was not recorded.
        return step::Refusal{(day ? QStringLiteral("DATA INVÁLIDA PARA ") : QStringLiteral("VALOR INVÁLIDO PARA ")) + QString::fromUtf8(bad->what) +
                                 QStringLiteral(": \"") + text(QString::fromLatin1(bad->name)) + QStringLiteral("\" - A INSPEÇÃO DESTA OS NÃO FOI GRAVADA"),
                             step::kWarning};
    }
    return u;
}

namespace falha {

using namespace veldo::detail;

namespace {

const QString kNaoGravada = QStringLiteral("A INSPEÇÃO DESTA OS NÃO FOI GRAVADA");
// Starts with its own separator, so it is appended directly to the end of a message.
const QString kNadaGravado = QStringLiteral(" - NADA FOI GRAVADO");

// The value, or the verdict refused naming it.
qint64 need(const std::optional<qint64>& n, const QString& what) { return required(n, what, kNaoGravada); }

// The restriction texts of each situation: observation, message for an IBM customer, message.
struct RestrictionText {
    Situation situation;
    const char* observacao;
    const char* ibm;
    const char* other;
};
// One row for each situation that has restriction texts; under another situation the restriction
// is written with both texts empty.
const RestrictionText kRestrictionTexts[] = {
    {Situation::Divergente, "MATERIAL GARANTIA -DEVOLVER DIVID", "CLIENTE SOLICITA DEVOLVER DIVID", "CLIENTE SOLICITA DEVOLVER DIVERGENTE"},
    {Situation::SemConserto, "MATERIAL GARANTIA -DEVOLVER BAD", "MATERIAL GARANTIA DEVOLVER BAD", "MATERIAL GARANTIA DEVOLVER S/CONSERTO"},
    {Situation::ScReparo, "MATERIAL GARANTIA -DEVOLVER SCRAP", "MATERIAL GARANTIA DEVOLVER SCRAP", "MATERIAL GARANTIA DEVOLVER S/C REPARO"},
};

// The work-queue comments by step: the comment of a new row, and of a row already there.
struct QueueComment {
    qint64 step;   // 0: any other step
    bool ibm;      // only for an IBM customer
    const char* text;
};
// The order is part of the rule: the IBM row of step 279 must precede the plain one, which would
// match IBM customers as well, and the row with step 0 must come last because it matches whatever
// is left.
const QueueComment kNewRowComments[] = {
    {279, true, "RECEBIMENTO - LASTREAR OCC IBM664"}, {279, false, "RECEBIMENTO - RECEBER RMR"},
    {176, false, "RECEBIMENTO - RECEBER RMR"}, {204, false, "ANALISE DE FALHA =DEVOLVER BAD"}, {0, false, "OUTROS"},
};
// The same step can read differently once the protocol has a queue row. Step 204 gives "ANALISE DE
// FALHA =DEVOLVER BAD" on a new row but falls to "ENVIAR LAUDO TECNICO" here, while 180 has its
// own text here and gives "OUTROS" on a new row.
const QueueComment kRowComments[] = {
    {279, true, "RECEBIMENTO - LASTREAR OCC IBM664"}, {279, false, "RECEBIMENTO - RECEBER RMR"},
    {176, false, "RECEBIMENTO - RECEBER RMR"}, {180, false, "GARVO - RECEBER RMR -REPARO"},
    {181, false, "GARVO - RECEBER RMR -GARANTIA"}, {0, false, "ENVIAR LAUDO TECNICO"},
};

template <size_t N>
QString comment(const QueueComment (&rows)[N], const FailureUnit& u) {
    // A step of 0 is tested first and accepts the row without looking at the unit, so both tables
    // above always yield a text. An empty pke equals no step and ends on that last row.
    for (const QueueComment& c : rows)
        if (!c.step || (u.pke == c.step && (!c.ibm || u.ibm))) return QString::fromUtf8(c.text);
    return QString();
}

} // namespace

// Puts the next status into the unit and, for a rejected one, moves its account. At step 204, a
// rejected non-IBM unit of account 11 with SemConserto gets status 308 and account 511. False
// means that no status follows, and the account is then unchanged.
bool ATUALIZAR_STATUS_VANTORIS(FailureUnit& u) {
    // The status is worked out from the account as the order shows it, so this has to come before
    // the account is moved.
    u.spkNew = nextStatus({u.pke, u.inspection, u.ccsp, u.action, u.ibm, u.situation});
    if (!u.spkNew) return false;
    // Once per verdict: the order, its ledger row and its release all carry the new account.
    if (!u.released()) u.ccsp = remappedAccount(u.situation, u.ccsp);
    return true;
}

// The writers of one verdict, on the open main connection inside the verdict's step; none
// commits. Only GRAVAR_VEREDITO runs them, in the order its plan gives.
namespace {

// Adds the analysis record. PAFG is 1 for a released unit and otherwise the code of its return
// reason, for example 2 for SemConserto; a rejected unit without a reason leaves it null.
void GRAVAR_MORVAN_OS_ANALISEFALHA(FailureUnit& u) {
    openMain();
    QVariant pafg = orNull(std::optional<qint64>());
    if (u.released()) pafg = 1;
    else if (const ReturnReason* r = returnReason(u.reason)) pafg = r->pafg;
    db::NewRow(QStringLiteral("MORVAN_OS_ANALISEFALHA"))
        .set(QStringLiteral("NR_OS"), need(u.os, QStringLiteral("NR OS")))
        .set(QStringLiteral("PAFG"), pafg)
        .set(QStringLiteral("OBSERVACAO"), text(u.observacao))
        .set(QStringLiteral("CUS"), orNull(u.cus))
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Fills a release row from the unit and hands it to the shared release writer. In the maintenance
// it runs after GRAVAR_OS(), so it sees the dm and the account that the order was just given.
void GRAVAR_OS_DISPONIVEL(FailureUnit& u) {
    // Looks at the situation the order held, not the one the verdict gives. SIT_ITEM below takes
    // the verdict's, so the two can differ in the same row.
    const bool ausente = u.sitItem == Situation::Ausente;
    const bool dmR = u.dmReturned();
    veldo::ReleaseRow r;
    r.NR_OS = need(u.os, QStringLiteral("NR OS"));
    r.RMR = orNull(u.rmr);
    r.NR_NFE = orNull(u.nrNfe);
    r.DT_NFE = orNull(u.dtNfe);
    r.IDtRS = orNull(u.idtRs);
    r.CRS = orNull(u.crs);
    r.CMZ = orNull(u.cmz);
    r.OCC = orNull(std::optional<qint64>());
    r.CS = orNull(u.cs);
    r.CCSP = orNull(u.ccsp);
    r.CODPROD = orNull(u.codProd);
    r.PN_CLIENTE = text(u.pnCliente);
    r.CTRL_INTERNO = text(u.ctrlInterno);
    r.SERIE_PECA = text(u.serie);
    r.DT_DISPO = today();
    r.HR_DISPO = now();
    // An absent unit gets 7 in place of the order's own SIT_OS, and its own letters in the four S
    // columns below.
    r.SIT_OS = ausente ? QVariant(7) : orNull(u.sitOs);
    r.DM = text(u.dm);
    r.SIT_ITEM = text(situationText(u.situation));
    r.PE = u.ccsp == 15 ? QStringLiteral("S") : QStringLiteral("N");
    r.S_EMB = ausente ? QStringLiteral("P") : QStringLiteral("S");
    r.SE = ausente ? QStringLiteral("P") : QStringLiteral("N");
    r.SRE = ausente ? QStringLiteral("P") : QStringLiteral("S");
    r.SEXP = ausente ? QStringLiteral("F") : QStringLiteral("E");
    // Points the release at its own order when the unit counts as returned, and is null otherwise.
    // It reads the NR_OS set above, so that assignment has to stay first.
    r.OS_AS = dmR ? QVariant(r.NR_OS) : orNull(std::optional<qint64>());
    r.SIT_FAT = dmR ? QStringLiteral("R") : QStringLiteral("E");
    r.PPS = QStringLiteral("N");
    r.PKE = orNull(u.pke);
    openMain();
    // The namespace is spelled out because this function has the same name; the call goes to the
    // writer that takes a ReleaseRow.
    veldo::GRAVAR_OS_DISPONIVEL(r);
}

// Updates the order's position row, which GRAVAR_VEREDITO() has already locked. The SET list is
// built piece by piece, so each column with a question mark needs its value added to the
// parameters in the same order.
void GRAVAR_OS_ARQUIVO_POSICAO(FailureUnit& u) {
    const qint64 os = need(u.os, QStringLiteral("NR OS"));
    openMain();
    QStringList sets{QStringLiteral("S_PROD = 1"), QStringLiteral("SIT_OS = 6")};
    db::Params p;
    // Without a signed-in user the column keeps what it held rather than being cleared.
    if (u.cus) {
        sets << QStringLiteral("CF_IG = ?");
        p << *u.cus;
    }
    sets << QStringLiteral("DT_IG = ?") << QStringLiteral("HR_IG = ?") << QStringLiteral("StDEV = ?") << QStringLiteral("SPK = ?");
    // SemConserto gives 10, ScReparo 6 and the remaining situations 5, a released unit's OK
    // included.
    const int stdev = u.situation == Situation::SemConserto ? 10 : u.situation == Situation::ScReparo ? 6 : 5;
    // The order number goes last because the WHERE clause holds the final question mark. With a
    // user there are six values for six marks, without one there are five.
    p << today() << now() << stdev << orNull(u.spkNew) << os;
    db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ?"), p);
    step::follow(step::Document::Os, os);
}

// Updates the order's active ledger row. Setting SPK to 505 takes it away from 430, the status by
// which the analysis recognises a waiting unit and ENCERRAR_NOTA() counts pending ones.
void GRAVAR_FISCAL_LFRELRETORNO(FailureUnit& u) {
    openMain();
    // DM becomes 'N' only if the unit is held and the verdict does not block its return; in the
    // other cases it is 'R'.
    const bool keepsDm = u.dmHeld() && !u.blocksReturn();
    QStringList sets{QStringLiteral("DM = ?")};
    db::Params p{keepsDm ? QStringLiteral("N") : QStringLiteral("R")};
    // The account is the one already moved by ATUALIZAR_STATUS_VANTORIS(), so a returned unit of
    // account 11 under ScReparo is written here as 311.
    if (u.returned() && u.ccsp) {
        sets << QStringLiteral("CCSP = ?");
        p << *u.ccsp;
    }
    const QString situation = situationText(u.situation);
    // None and Other have no text; the column is then left out so that the situation on record is
    // not overwritten with an empty one.
    if (!situation.isEmpty()) {
        sets << QStringLiteral("SIT_ITEM = ?");
        p << situation;
    }
    sets << QStringLiteral("SPK = 505") << QStringLiteral("SIT_REG = 'E'");
    p << need(u.os, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET ") + sets.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE NR_OS = ? AND SIT_REG = 'E'"),
                p);
}

// Adds the restriction that goes with a rejected unit. The kind may be replaced first, and that
// choice stays in the unit, as the checks below depend on it.
void GRAVAR_OS_ARQUIVO_RESTRICAO(FailureUnit& u) {
    // These two situations fix the kind themselves, whatever the screen gave: 10 for SemConserto
    // and 3 for ScReparo. Divergente keeps the kind chosen on screen.
    if (u.situation == Situation::SemConserto) u.rstr = 10;
    else if (u.situation == Situation::ScReparo) u.rstr = 3;
    // Both start as the empty text, which is what gets written if no row below has the unit's
    // situation.
    QVariant observacao = text(QString()), mensagem = text(QString());
    for (const RestrictionText& t : kRestrictionTexts) {
        if (u.situation != t.situation) continue;
        observacao = QString::fromUtf8(t.observacao);
        mensagem = QString::fromUtf8(u.ibm ? t.ibm : t.other);
    }
    // The customer is tested before the kind, so an IBM unit with kind 11 gets 6, not 7. An empty
    // kind gives 1 for other customers.
    const int sit = u.ibm ? 6 : u.rstr == 11 ? 7 : 1;
    // The correct part number of a unit received for another: where the order's viewers read it.
    if (u.rstr == 1) step::require(u.pnCorreto.trimmed(), {QStringLiteral("O PN CORRETO"), 60});
    // Only kind 1 carries a part number. It has been checked just above, before the insert, with
    // the same trimming as the value stored here.
    const QVariant pnDiverge = u.rstr == 1 ? text(u.pnCorreto.trimmed()) : text(QString());
    openMain();
    db::NewRow(QStringLiteral("OS_ARQUIVO_RESTRICAO"))
        .set(QStringLiteral("NR_OS"), need(u.os, QStringLiteral("NR OS")))
        .set(QStringLiteral("PN_DIVERGE"), pnDiverge)
        .set(QStringLiteral("CF_RSTR"), orNull(u.cus))
        .set(QStringLiteral("DT_RSTR"), today())
        .set(QStringLiteral("HR_RSTR"), now())
        // The kind's code, in the text column the register keeps it in.
        .set(QStringLiteral("RSTR"), text(shown(u.rstr)))
        .set(QStringLiteral("OBSERVACAO"), observacao)
        .set(QStringLiteral("MSG_RSTR"), mensagem)
        .set(QStringLiteral("SIT_RSTR"), sit)
        .set(QStringLiteral("RM"), QStringLiteral("N"))
        .set(QStringLiteral("MG"), QStringLiteral("S"))
        .set(QStringLiteral("SIT_ITEM"), text(situationText(u.situation)))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Adds the companion of the restriction row, with the same user and order. The plans list it
// directly after the restriction.
void GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(FailureUnit& u) {
    openMain();
    db::NewRow(QStringLiteral("OS_ARQUIVO_RESTRICAO_POSICAO"))
        .set(QStringLiteral("NR_OS"), need(u.os, QStringLiteral("NR OS")))
        .set(QStringLiteral("CF_RSTR"), orNull(u.cus))
        .set(QStringLiteral("DT_RSTR"), today())
        .set(QStringLiteral("HR_RSTR"), now())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Writes the outcome onto the order itself. Unlike the ledger row, DM is set to 'R' without a
// condition, and the row is found by its number alone, with SIT_REG being set rather than tested.
void GRAVAR_OS(FailureUnit& u) {
    openMain();
    QStringList sets{QStringLiteral("DM = 'R'")};
    db::Params p;
    // Same rule as for the ledger row, so order and ledger end up with the same account.
    if (u.returned() && u.ccsp) {
        sets << QStringLiteral("CCSP = ?");
        p << *u.ccsp;
    }
    const QString situation = situationText(u.situation);
    if (!situation.isEmpty()) {
        sets << QStringLiteral("SIT_ITEM = ?");
        p << situation;
    }
    sets << QStringLiteral("SIT_REG = 'E'");
    p << need(u.os, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE OS SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ?"), p);
    // The unit follows its order: marked as returned now, so a release the verdict writes after
    // it carries that.
    u.dm = QStringLiteral("R");
}

void GRAVAR_FLUXO_TRABALHO(FailureUnit& u) {
    // A unit that came in under no receipt protocol has no protocol row to keep.
    if (!u.rmr) return;
    const qint64 rmr = *u.rmr;
    const qint64 spk = need(u.spkNew, QStringLiteral("SPK"));
    openMain();
    // The lookup takes an int, so a status outside the 32-bit range gives step 0 instead of being
    // cut down to some other status. A status such as 308 is passed on as it is.
    const qint64 next = spk > INT32_MAX || spk < INT32_MIN ? 0 : OBTER_OUT_PKE_STATUS(int(spk));
    openMain();
    // The protocol's row is made once: a verdict on another unit of the same protocol at
    // another workstation waits on the protocol's row and then finds the queue row made.
    db::Recordset(QStringLiteral("SELECT RMR FROM VIZOR_RMR WHERE RMR = ? FOR UPDATE"), {rmr});
    // MIN() returns one row even when nothing matches, with a null in it, so the null is the sign
    // that no queue row exists. If there are several, the lowest number is the one updated.
    const QVariant row = db::scalar(QStringLiteral("SELECT MIN(NR_FLUXO) FROM FLUXO_TRABALHO WHERE CTRL = 'RMR' AND NR_CTRL = ?"), {rmr});
    if (row.isNull()) {
        // The unit's present step goes into IDflx and the step that follows into PKE. The nine
        // values must keep the order of the question marks, as CTRL, STATUS_FLX and SIT_REG are
        // written as constants between them.
        db::Execute(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PKE, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                                   " VALUES ('RMR', ?, ?, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, 'E')"),
                    {rmr, orNull(u.pke), orNull(u.cfs), comment(kNewRowComments, u), next, orNull(u.cus), today(), now(), spk});
    } else {
        // Only the comment, the step and the status move on; who created the row and when stays as
        // first recorded.
        db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = ?, PKE = ?, SPK = ? WHERE NR_FLUXO = ?"),
                    {comment(kRowComments, u), next, spk, row.toLongLong()});
    }
}

// The maintenance: the order's active restriction, restriction-position and release rows go.
void LIMPAR_MANUTENCAO(FailureUnit& u) {
    // Has to run before the writers that add restriction and release rows, since those are written
    // as active and would match the same condition.
    const qint64 os = need(u.os, QStringLiteral("NR OS"));
    openMain();
    // Only what is active: the order's finished history stays.
    for (const char* table : {"OS_ARQUIVO_RESTRICAO", "OS_ARQUIVO_RESTRICAO_POSICAO", "OS_DISPONIVEL"})
        db::Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE NR_OS = ? AND SIT_REG = 'E'"), {os});
}

} // namespace

// Records one verdict and returns the unit's new status, or a refusal. What can be checked on the
// unit alone is checked before the transaction opens; then the rows are locked and compared, and
// only after that do the writers run.
step::Result<qint64> GRAVAR_VEREDITO(FailureUnit& u) {
    // Cleared outside the step, so that a refusal does not leave the status of an earlier verdict
    // in the unit.
    u.spkNew.reset();
    // Each try starts from the unit as it came; a refusal leaves it so.
    auto recorded = step::run(u, [&]() -> qint64 {
        const qint64 os = need(u.os, QStringLiteral("NR OS"));
        // The rule tables would take a missing inspection for a rejection, so it has to stop here.
        if (u.inspection == Inspection::None)
            step::refuse(QStringLiteral("NENHUMA INSPEÇÃO VISUAL (OK-LIBERADO/NÃO) FOI INFORMADA PARA A OS ") + shown(u.os) + kNadaGravado);
        step::require(u.observacao, {QStringLiteral("A OBSERVAÇÃO DA INSPEÇÃO"), kObservacaoMax, step::Lines::Many});
        if (!ATUALIZAR_STATUS_VANTORIS(u)) {
            QString why = QStringLiteral("NÃO HÁ STATUS PARA ESTA INSPEÇÃO (OS ") + shown(u.os) + QStringLiteral(", PASSO ") + shown(u.pke) +
                          QStringLiteral(", CCSP ") + shown(u.ccsp);
            // Names what decided the missing status: the action as typed for a released
            // sale-warranty unit, the situation for a rejected one.
            if (u.released() && u.saleWarranty()) why += QStringLiteral(", AÇÃO \"") + u.actionTyped + QLatin1Char('"');
            else if (!u.released()) why += QStringLiteral(", ") + situationText(u.situation);
            step::refuse(why + QLatin1Char(')') + kNadaGravado);
        }
        // Needs the status just found, since one maintenance row asks for 450. The account may
        // have moved by now, but 37 is neither a source nor a target of that table, so the choice
        // between sale warranty and other accounts is not affected.
        const QList<Write> writes = plan({u.prc, u.ccsp, u.inspection, u.action, u.spkNew});
        // An empty plan would otherwise commit a verdict that wrote nothing.
        if (writes.isEmpty())
            step::refuse(QStringLiteral("O PROCEDIMENTO ") + shown(u.prc) + QStringLiteral(" NÃO REGISTRA INSPEÇÕES") + kNadaGravado);

        openMain();
        step::Transaction tx;
        // The order's position row is held for the whole verdict: a second workstation
        // inspecting the same unit waits, then finds it changed and is refused, as is a screen
        // that never saw a change made meanwhile, even one whose status came back.
        step::lockAsShown(serviceorder::positionAsShown(os, {u.spk, u.positionCount}, rules::kNadaGravado));
        // Only the analysis requires a waiting ledger row; the maintenance inspects an order
        // again, whose row may already have left 430.
        if (u.prc == kAnalise) {
            // Locks the order's first active ledger row, so its status cannot change between this
            // test and the writes.
            db::Recordset led(QStringLiteral("SELECT SPK FROM FISCAL_LFRELRETORNO WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY ID LIMIT 1 FOR UPDATE"),
                              {os});
            // A missing row, a null status and a status other than 430 are refused alike. After a
            // verdict that set 505, a second attempt stops here.
            if (led.EOF_() || led["SPK"].isNull() || led["SPK"].toLong() != 430) {
                step::Refusal moved{QStringLiteral("O ITEM DA OS ") + shown(u.os) + QStringLiteral(" NÃO ESTÁ MAIS AGUARDANDO A INSPEÇÃO VISUAL") +
                                        (led.EOF_() ? QString() : QStringLiteral(" (STATUS ") + led["SPK"].toString() + QLatin1Char(')')) + kNadaGravado,
                                    step::kWarning};
                // Marks the refusal as caused by a changed record rather than by a wrong entry.
                moved.moved = true;
                step::refuse(moved);
            }
        }
        // Runs the writers strictly in the plan's order. A refusal or a database failure in one of
        // them leaves the loop before the commit. A new Write value needs a case here, or it would
        // be planned but not written.
        for (Write w : writes) {
            switch (w) {
            case Write::Analise: GRAVAR_MORVAN_OS_ANALISEFALHA(u); break;
            case Write::Disponivel: GRAVAR_OS_DISPONIVEL(u); break;
            case Write::Posicao: GRAVAR_OS_ARQUIVO_POSICAO(u); break;
            case Write::Retorno: GRAVAR_FISCAL_LFRELRETORNO(u); break;
            case Write::Restricao: GRAVAR_OS_ARQUIVO_RESTRICAO(u); break;
            case Write::RestricaoPosicao: GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(u); break;
            case Write::Os: GRAVAR_OS(u); break;
            case Write::FluxoTrabalho: GRAVAR_FLUXO_TRABALHO(u); break;
            case Write::LimparManutencao: LIMPAR_MANUTENCAO(u); break;
            }
        }
        openMain();
        tx.commit();
        // Holds a value at this point: the step was refused earlier without one, and none of the
        // writers changes it.
        return *u.spkNew;
    });
    // The transaction is gone before anything is shown.
    db::FECHAR_CONEXAO();
    return recorded;
}

// Closes a note once no unit of its RMR is waiting and, for an IBM customer, adds the week and the
// DOA mark to the analysis records. A refusal comes before the first update.
step::Result<> ENCERRAR_NOTA(const FailureClosing& c) {
    const QString notClosed = QStringLiteral("A NOTA NÃO FOI ENCERRADA");
    auto closed = step::run([&] {
        const QString week = c.week.trimmed();
        // The week may be left empty. Otherwise only its shape is tested: 07/24 passes and 7/24 is
        // refused, while the numbers themselves are not checked against a calendar.
        if (c.ibm && !week.isEmpty() && !QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d$")).match(week).hasMatch())
            step::refuse(QStringLiteral("SEMANA DO LASTRO IBM INVÁLIDA: \"") + week +
                         QStringLiteral("\" - INFORME A SEMANA E O ANO COM DOIS DIGITOS CADA (SS/AA)") + kNadaGravado);
        const qint64 rmr = required(c.rmr, QStringLiteral("RMR"), notClosed);
        openMain();
        step::Transaction tx;
        // The fiscal record is optional. Without it, the pending units are still counted, but no
        // fiscal row is locked or updated.
        if (c.nrFiscal) {
            // Holding the row makes a second closing of the same note wait; it then reads 505 and
            // is refused.
            db::Recordset f(QStringLiteral("SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = ? FOR UPDATE"), {*c.nrFiscal});
            if (f.EOF_() || f["SPK"].isNull() || f["SPK"].toLong() != 430)
                step::refuse(QStringLiteral("A NOTA (REGISTRO FISCAL ") + shown(c.nrFiscal) +
                             QStringLiteral(") NÃO ESTÁ MAIS AGUARDANDO A ANALISE DE FALHA - JÁ FOI ENCERRADA") + kNadaGravado);
        }
        // Counts by RMR and only active rows at 430, so units whose verdict set 505 no longer hold
        // the note open.
        const qint64 pending =
            db::scalar(QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO WHERE RMR = ? AND SIT_REG = 'E' AND SPK = 430"), {rmr}).toLongLong();
        if (pending > 0)
            step::refuse(QStringLiteral("A NOTA DO RMR ") + shown(c.rmr) + QStringLiteral(" AINDA TEM ") + QString::number(pending) +
                         (pending == 1 ? QStringLiteral(" ITEM SEM INSPEÇÃO VISUAL") : QStringLiteral(" ITENS SEM INSPEÇÃO VISUAL")) + kNadaGravado);
        if (c.nrFiscal) db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = 505 WHERE NR_FISCAL = ? AND SPK = 430"), {*c.nrFiscal});
        if (c.ibm) {
            const QString doa = c.doa ? QStringLiteral("S") : QStringLiteral("N");
            // Touches the analysis records of the listed orders only. An order with several
            // records gets the same values on each of them, and an empty list changes nothing.
            for (qint64 os : c.orders) {
                // With no week entered, SMPG is left out so that a week recorded earlier survives.
                if (week.isEmpty())
                    db::Execute(QStringLiteral("UPDATE MORVAN_OS_ANALISEFALHA SET DOA = ? WHERE NR_OS = ?"), {doa, os});
                else
                    db::Execute(QStringLiteral("UPDATE MORVAN_OS_ANALISEFALHA SET SMPG = ?, DOA = ? WHERE NR_OS = ?"), {week, doa, os});
            }
        }
        openMain();
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    return closed;
}

} // namespace falha
