// The work lists of the RMR screen (the RMRs waiting for a send step, the dispatches waiting
// at a destination), the opening of a record from them or by its number, and its check.
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "rules/receipt/ProcessRulesReceipt.h"
#include "common/SharedAccess.h"
#include "common/StageStamp.h"
#include "protocols/rmr/RmrGrid.h"
#include "protocols/rmr/RmrQueries.h"
#include "protocols/rmr/RmrSteps.h"
#include "protocols/rmr/RmrWriters.h"
#include "platform/Ui.h"

using namespace rmr;

namespace {

const QString kNoItems = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
QString countText(qint64 n) { return QStringLiteral("Foram selecionados >> ") + QString::number(n) + QStringLiteral(" Items"); }

} // namespace

// The column order has to agree with the indexes loadWorkList() writes to. Column 0 must stay the
// RMR number, because a click on the grid copies it into TXTNUMERO. The counters restart here
// since the loader only adds to them.
void VIZOR_FRMPSS_RMR::AJUSTAR_GRIDRMR() {
    proc(QStringLiteral("AJUSTAR_GRIDRMR"), [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        layOut(GRIDDADOS, {{"RMR", 1000, kCentre}, {"DATA RCTO", 1200, kLeft}, {"HR RCTO", 1000, kLeft}, {"RAZAO SOCIAL", 4000, kLeft},
                           {"NOTA FISCAL", 1200, kLeft}, {"TIPO RMR", 4000, kLeft}, {"ITENS", 800, kLeft}, {"QTDE", 800, kLeft},
                           {"TIPO RMERC", 4000, kLeft}, {"FUNCIONARIO-DATA-HORA-EMISSAO", 3500, kLeft},
                           {"STATUS DO PROCESSO VANTORIS", 10000, kLeft}});
    });
}

// Column 0 is the dispatch number here, with the RMR in column 1, so a click opens the dispatch.
// The same tie to the indexes in loadWorkList() applies.
void VIZOR_FRMPSS_RMR::AJUSTAR_GRIDENVIO_RMR() {
    proc(QStringLiteral("AJUSTAR_GRIDENVIO_RMR"), [this] {
        QTDE_REGISTROS = 0;
        QTDE_TOTAL = 0;
        layOut(GRIDDADOS, {{"ENVIO", 1000, kCentre}, {"RMR", 1000, kLeft}, {"DT ENVIO", 1200, kLeft}, {"HR ENVIO", 1000, kLeft},
                           {"DESTINO/SETOR", 3000, kLeft}, {"RAZAO SOCIAL", 5000, kLeft}, {"NOTA FISCAL", 1200, kLeft},
                           {"TIPO RMR", 3000, kLeft}, {"ITENS", 900, kLeft}});
    });
}

void VIZOR_FRMPSS_RMR::CARREGAR_GRIDRMR() {
    proc(QStringLiteral("CARREGAR_GRIDRMR"), [this] {
        // The layout comes first: the loader fills cells by position and relies on the headings
        // and zeroed counters being in place.
        AJUSTAR_GRIDRMR();
        loadWorkList(false);
    });
}

void VIZOR_FRMPSS_RMR::CARREGAR_GRIDENVIO_RMR() {
    proc(QStringLiteral("CARREGAR_GRIDENVIO_RMR"), [this] {
        AJUSTAR_GRIDENVIO_RMR();
        QTDE_TOTAL = 0;
        // A period typed only in part is refused with the panel's message, not read.
        const PeriodPanel::Values v = period->values();
        // In PERIODO mode one filled end is enough to count as typed, so a start date without an
        // end goes to the check. With both ends empty the check is skipped and the list loads;
        // other modes look at the single date.
        const bool typed = v.mode == QLatin1String("PERIODO") ? !(period->MSKDATAINICIO->isEmpty() && period->MSKDATAFIM->isEmpty())
                                                              : !period->MSKDATA->isEmpty();
        if (!v.mode.isEmpty() && typed) {
            // Leaves before any query runs, with the grid already laid out for dispatches.
            if (period->CONSISTE_TEMPO().refused()) return;
        }
        loadWorkList(true);
    });
}

// Serves both lists: the filter is gathered the same way from the screen, and `dispatches` picks
// the query, the columns and whether a quantity total is shown. The matching AJUSTAR method has to
// run first.
void VIZOR_FRMPSS_RMR::loadWorkList(bool dispatches) {
    ListFilter f;
    f.pke = LBLPKE->Caption();
    f.partyKind = cap(QStringLiteral("LBLIDtRS"));
    f.partyName = party->CMBRAZAOSOCIAL->Text();
    f.partyCode = cap(QStringLiteral("LBLCRS"));
    f.headOffice = cap(QStringLiteral("LBLCMZ"));
    f.branchScope = cap(QStringLiteral("LBLTIPOCST_RS"));
    f.nfeNumber = nfe->TXTNR_NFE->Text();
    f.nfeDate = nfe->MSKDT_NFE->Text();
    f.product = cap(QStringLiteral("LBLCODPROD"));
    f.rmrType = cap(QStringLiteral("LBLIDtRMR"));
    f.sector = cap(QStringLiteral("LBLcSetor"));
    f.sort = CMBORDENAR->Text();
    const PeriodPanel::Values v = period->values();
    f.dateField = v.field;
    f.mode = v.mode;
    f.date = v.date;
    f.start = v.start;
    f.end = v.end;
    const SqlText sql = dispatches ? dispatchList(f) : pendingList(f);

    // Declared before the recordset so that it is destroyed after it; the recordset must not
    // outlive the scope it was opened in.
    shared::ConnectionScope scope(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql.text, sql.params);
    // Only the dispatch list sums a quantity, so these labels show for it alone, and only when it
    // has rows. Setting them before the empty exit hides them there too.
    for (ui::Label* l : {LBLQTDE_REG, LBLT_QTDE_REG}) l->setVisible(dispatches && !rs.EOF_());
    if (rs.EOF_()) {
        ui::MsgBox(kNoItems, ui::vbOKOnly, ui::kAppTitle);
        LBLITENSELECIONADOS->setVisible(false);
        return;
    }
    // The rows have to exist before cells are written; data starts at row 1 because row 0 holds
    // the headings.
    setDataRows(GRIDDADOS, rs.RecordCount());
    for (int row = 1; !rs.EOF_(); rs.MoveNext(), ++row) {
        ++QTDE_REGISTROS;
        auto put = [&](int c, const QString& t) { GRIDDADOS->setTextMatrix(row, c, t); };
        if (dispatches) {
            put(0, text(rs["nENVIO"]));
            put(1, text(rs["RMR"]));
            put(2, stampDate(rs["DT_EVP"].value()));
            put(3, stampTime(rs["HR_EVP"].value()));
            // Without a destination the cell is left unwritten, so that it does not show a bare "
            // / ".
            if (!rs["DESTINO_PSS"].isNull()) put(4, text(rs["DESTINO_PSS"]) + QStringLiteral(" / ") + text(rs["NOME_SETOR"]));
            put(5, text(rs["RAZAO_SOCIAL"]));
            put(6, text(rs["NR_DF"]));
            put(7, text(rs["TIPO_RMR"]));
            put(8, text(rs["QTDE"]));
            // A null quantity adds nothing but its row still counts: quantities 3, null and 5 give
            // a total of 8 over 3 records.
            if (!rs["QTDE"].isNull()) QTDE_TOTAL += rs["QTDE"].toLong();
        } else {
            put(0, text(rs["RMR"]));
            put(1, stampDate(rs["DT_EM"].value()));
            put(2, stampTime(rs["HR_EM"].value()));
            put(3, text(rs["RAZAO_SOCIAL"]));
            put(4, text(rs["NR_DF"]));
            put(5, text(rs["TIPO_RMR"]));
            put(6, text(rs["QTD_Itens"]));
            put(7, text(rs["QTD_TotItens"]));
            put(8, text(rs["TIPO_RMERC"]));
            put(9, text(rs["FUNCIONARIO"]));
            put(10, text(rs["STATUS"]));
        }
    }
    if (dispatches) LBLQTDE_REG->setCaption(QString::number(QTDE_TOTAL));
    // Counts the list's rows, not the quantities summed in QTDE_TOTAL.
    LBLITENSELECIONADOS->setCaption(countText(QTDE_REGISTROS));
    LBLITENSELECIONADOS->setVisible(true);
}

void VIZOR_FRMPSS_RMR::openRecord(bool byNumber) {
    // Has to come before the check, because validate() looks at the typed number only in state
    // SEL. A refused check leaves the screen in that state.
    setState(QStringLiteral("SEL"));
    if (check().refused()) return;
    // Set only after the check passed; any earlier, validate() would take its consisteAcao()
    // branch. A record picked from the list stays in SEL even under Detalhe.
    if (byNumber && prc() == rmr::Proc::Detalhe) setState(QStringLiteral("SEL_DET"));
    INICIAR_TELA();
}

void VIZOR_FRMPSS_RMR::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // No step, an empty list or the header row: nothing to open.
        if (LBLPKE->Caption().isEmpty() || GRIDDADOS->Rows() < 2 || GRIDDADOS->Row() < 1) return;
        // The picked number goes through the same box as a typed one, so validate() has a single
        // place to read it from.
        TXTNUMERO->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        openRecord(false);
    });
}

void VIZOR_FRMPSS_RMR::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [this, &key] {
        // `key` is captured by reference, so zeroing it reaches the caller and drops the
        // keystroke. Enter is dropped as well once it has opened the record; only digits and
        // backspace pass.
        if (key == keys::Enter) {
            key = 0;
            openRecord(true);
        } else if (key != keys::Backspace && !keys::isDigit(key)) {
            key = 0;
        }
    });
}

void VIZOR_FRMPSS_RMR::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // Any caption other than ENVIO, an empty one included, loads the RMR list.
        if (LBLMSELECAO->Caption() == QLatin1String("ENVIO")) CARREGAR_GRIDENVIO_RMR();
        else CARREGAR_GRIDRMR();
        TABGERAL->setTab(6);
        BTPESQUISAR->setVisible(false);
    });
}

void VIZOR_FRMPSS_RMR::CMBORDENAR_KeyPress(int& key) {
    // Drops every keystroke, so text cannot be typed into the sort box.
    proc(QStringLiteral("CMBORDENAR_KeyPress"), [&key] { key = 0; });
}

step::InputCheck VIZOR_FRMPSS_RMR::validate() {
    const step::InputCheck admitted = step::InputCheck::admit(), refused = step::InputCheck::refuse();
    // Outside SEL the check concerns the action under way, not the record's number, and is left to
    // consisteAcao().
    if (state() != QLatin1String("SEL")) return consisteAcao() ? admitted : refused;
    const QString typed = TXTNUMERO->Text();
    // An empty box is refused here without a message.
    if (typed.isEmpty()) return refused;
    // A number that is no whole number (pasted text, too many digits) is a record the gate does not find.
    const qint64 key = parse::whole(typed).value_or(0);
    const int pke = stepCode();
    if (LBLMSELECAO->Caption() == QLatin1String("RMR")) {
        // The label takes the text as typed and is set before the gate runs, so it keeps that
        // number even when the gate refuses.
        setCap(QStringLiteral("LBLRMR"), typed);
        return rules::showRefusal(VALIDAR_PROCESSO_RMR(pke, key)) ? refused : admitted;
    }
    if (LBLMSELECAO->Caption() == QLatin1String("ENVIO")) {
        setCap(QStringLiteral("LBLnENVIO"), typed);
        if (rules::showRefusal(VALIDAR_ENVIO_RMR(pke, key))) return refused;
        // A dispatch whose release cannot be reversed says so before the user fills the reversal.
        if (rmr::step(pke).dispatch == rmr::Step::Dispatch::Reversal) {
            // Asked only after the gate has accepted the dispatch; an empty reason means the
            // release can be reversed.
            if (const QString why = rmr::notReversible(key); !why.isEmpty()) {
                ui::MsgBox(why, ui::vbInformation, ui::kAppTitle);
                return refused;
            }
        }
        // Finds the RMR behind the dispatch, so LBLRMR is filled whichever kind of number was
        // typed. It comes after the checks, so a refused dispatch leaves the label untouched.
        setCap(QStringLiteral("LBLRMR"),
               QString::number(OBTER_CODIGO(TXTNUMERO, QStringLiteral("VIZOR_RMR_POSICAO"), QStringLiteral("nENVIO"), QStringLiteral("RMR"))));
    }
    return admitted;
}
