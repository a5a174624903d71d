// The items of the record on the RMR screen: the item grid with its marks, colours and
// part-number filter, the search panel's type and sector filters, and the destination,
// department, sector, delivery and dispatch kind of a send with the sector check.
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "common/step/Parse.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "protocols/ProtocolChoices.h"
#include "protocols/rmr/RmrGrid.h"
#include "protocols/rmr/RmrQueries.h"
#include "protocols/rmr/RmrSteps.h"
#include "platform/Ui.h"

#include <climits>

using namespace rmr;

namespace {

const QString kNoItems = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
// The mark in column 0 is the selection itself: clicking, counting and colouring all compare the
// cell's text with this string, and no separate list of chosen items is kept in this file.
const QString kSim = QStringLiteral("SIM");
const QString kSectors = QStringLiteral("sis_rs_empresa_diretoria_depto_setor");
const QString kDepartments = QStringLiteral("sis_rs_empresa_diretoria_depto");

// Pads to three digits, so 7 shows as 007 while 1234 stays whole. A null gives an empty cell and
// not 000.
QString threeDigits(const db::Field& f) { return f.isNull() ? QString() : QStringLiteral("%1").arg(f.toLong(), 3, 10, QLatin1Char('0')); }

// The item status a step sends an RMR type's items at; 0 for a pair the step does not name.
int awaitedStatus(int pke, const std::optional<qint64>& type) {
    // The range is checked before the cast because the table is keyed by int; a larger number
    // could otherwise be cut down to the key of a different type. A missing type, one out of range
    // and one the step does not list all end as 0.
    return type && *type >= INT_MIN && *type <= INT_MAX ? rmr::step(pke).itemStatus.value(int(*type), 0) : 0;
}

} // namespace

// The fourteen columns stand in the order CARREGAR_GRIDRELRMR writes them, 0 to 13. Column 0 has a
// double use: under the header ENVIO it holds either a dispatch number or the SIM mark.
void VIZOR_FRMPSS_RMR::AJUSTAR_GRIDRELRMR() {
    proc(QStringLiteral("AJUSTAR_GRIDRELRMR"), [this] {
        QTDE_REGISTROS = 0;
        // Only the header of column 3 depends on the RMR type. The cell below it is chosen row by
        // row, by whether the item has an NR_OS.
        const bool stock = stockUnitType(codeIn(QStringLiteral("LBLIDtRMR")));
        layOut(GRIDRELDADOS, {{"ENVIO", 1000, kCentre}, {"ITEM", 1000, kLeft}, {"SUBITEM", 1000, kLeft}, {stock ? "IDPROD" : "OS", 1000, kLeft},
                              {"CTRLI", 1000, kLeft}, {"SERIE", 1500, kLeft}, {"SETOR", 1800, kLeft}, {"SIT ITEM", 1500, kLeft},
                              {"PN CLIENTE", 1500, kLeft}, {"CODIGO", 1000, kLeft}, {"DESCRICAO PRODUTO", 4000, kLeft},
                              {"OBSERVAÇÃO DO ITEM", 4000, kLeft}, {"SERIAL CLIENTE", 2000, kLeft},
                              {"STATUS DO PROCESSO VANTORIS", 10000, kLeft}});
    });
}

// Builds the filter from what the screen shows at this moment and reads the whole list again.
// Since the layout empties the grid first, marks set by hand do not survive a call, whether it
// comes from a sector choice or from the part-number filter.
void VIZOR_FRMPSS_RMR::CARREGAR_GRIDRELRMR() {
    proc(QStringLiteral("CARREGAR_GRIDRELRMR"), [this] {
        AJUSTAR_GRIDRELRMR();
        // Without an RMR the grid stays at its header, and neither a query nor a message follows.
        if (cap(QStringLiteral("LBLRMR")).isEmpty()) return;
        const int pke = stepCode();
        const std::optional<qint64> type = codeIn(QStringLiteral("LBLIDtRMR"));
        ItemFilter f;
        f.rmr = cap(QStringLiteral("LBLRMR"));
        f.dispatch = cap(QStringLiteral("LBLnENVIO"));
        f.byDispatch = rmr::step(pke).dispatches;
        f.stockUnits = stockUnitType(type);
        if (codeIn(QStringLiteral("LBLdPSS")) == 10 && CMBNOME_SETOR->Text() != QLatin1String("TODOS"))
            f.laboratorySector = cap(QStringLiteral("LBLcSetor"));
        f.partNumber = TXTPARTNUMBER->text();
        f.status = awaitedStatus(pke, type);
        // Receiving sends every item it lists unless told otherwise; elsewhere an item shows its dispatch.
        const bool allMarked = prc() == rmr::Proc::Recebimento && pke != 182;
        // When allMarked holds, each row starts with SIM and countMarked equals the row count.
        // Step 182 is excepted, so its rows carry their dispatch number, which does not count as a
        // mark.
        const SqlText sql = items(f);
        {
            shared::ConnectionScope scope(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            // The message does not end the load: the grid is still cut to its header and both
            // counts become 0.
            if (rs.EOF_()) ui::MsgBox(kNoItems, ui::vbOKOnly, ui::kAppTitle);
            setDataRows(GRIDRELDADOS, rs.RecordCount());
            for (int row = 1; !rs.EOF_(); rs.MoveNext(), ++row) {
                ++QTDE_REGISTROS;
                auto put = [&](int c, const QString& t) { GRIDRELDADOS->setTextMatrix(row, c, t); };
                put(0, allMarked ? kSim : text(rs["nENVIO"]));
                put(1, threeDigits(rs["ITEM"]));
                put(2, threeDigits(rs["SUBITEM"]));
                // The NR_OS takes precedence: an item with NR_OS 812 and product 55 shows 812, and
                // 55 appears only when NR_OS is null.
                put(3, rs["NR_OS"].isNull() ? text(rs["IDProd"]) : text(rs["NR_OS"]));
                put(4, text(rs["CTRL_INTERNO"]));
                put(5, text(rs["SERIE_PECA"]));
                put(6, text(rs["NOME_SETOR"]));
                put(7, text(rs["SIT_ITEM"]));
                put(8, text(rs["PN_CLIENTE"]));
                put(9, text(rs["CODIGO"]));
                put(10, text(rs["NOME_PRODUTO"]));
                put(11, text(rs["OBSERVACAO"]));
                put(12, text(rs["SERIAL_CLIENTE"]));
                put(13, text(rs["STATUS"]));
            }
        }
        // Has to follow the filling, since the colour of a row is read from the text in its first
        // column.
        if (LBLMSELECAO->Caption() == QLatin1String("RMR") && m_colouring) recolour();
        setCap(QStringLiteral("LBLQTDEITENS"), QString::number(QTDE_REGISTROS));
        // Both counts start out equal; the first click on a row replaces this one with the real
        // number of marks.
        setCap(QStringLiteral("LBLQTDEITENS_SEL"), cap(QStringLiteral("LBLQTDEITENS")));
    });
}

// Derives each row's colour afresh from its mark, so it can be called after any change without
// knowing which rows changed.
void VIZOR_FRMPSS_RMR::recolour() {
    for (int r = 1; r < GRIDRELDADOS->Rows(); ++r) {
        const QString mark = GRIDRELDADOS->TextMatrix(r, 0);
        if (mark != kSim && !mark.isEmpty()) continue;   // a dispatch number keeps its colours
        const qint64 colour = mark == kSim ? kMarked : kUnmarked;
        for (int c = 0; c < GRIDRELDADOS->Cols(); ++c) {
            // The colour is applied to the grid's current cell, so row and column must be moved
            // before it. The current cell is not put back and ends on the last cell painted.
            GRIDRELDADOS->setRow(r);
            GRIDRELDADOS->setCol(c);
            GRIDRELDADOS->setCellBackColor(colour);
        }
    }
}

int VIZOR_FRMPSS_RMR::countMarked() const {
    int n = 0;
    // Each comparison adds 0 or 1, starting below the header. Rows with SIM, an empty cell and
    // dispatch 45 give 1.
    for (int r = 1; r < GRIDRELDADOS->Rows(); ++r) n += GRIDRELDADOS->TextMatrix(r, 0) == kSim;
    return n;
}

void VIZOR_FRMPSS_RMR::GRIDRELDADOS_Click() {
    proc(QStringLiteral("GRIDRELDADOS_Click"), [this] {
        // An empty grid or its header row: nothing to mark.
        const int row = GRIDRELDADOS->Row();
        // With only the header there is one row, and a click on the header gives row 0; both would
        // otherwise write a mark over the column title.
        if (GRIDRELDADOS->Rows() < 2 || row < 1) return;
        // Anything other than SIM turns into SIM. A row showing dispatch 45 becomes marked on the
        // first click and empty on the second; the 45 returns only when the list is loaded again.
        GRIDRELDADOS->setTextMatrix(row, 0, GRIDRELDADOS->TextMatrix(row, 0) == kSim ? QString() : kSim);
        setCap(QStringLiteral("LBLQTDEITENS_SEL"), QString::number(countMarked()));
        // Kept last because painting moves the current cell, from which the clicked row was read.
        if (m_colouring) recolour();
    });
}

void VIZOR_FRMPSS_RMR::BTDESMARCAR_Click() {
    proc(QStringLiteral("BTDESMARCAR_Click"), [this] {
        // The button's text is the only record of its state: it names what the next click will do,
        // so changing the wording means changing it here and in CMBNOME_SETOR_Click as well.
        const bool mark = BTDESMARCAR->text() == QLatin1String("Marcar Todos");
        // Overwrites column 0 in all data rows, dispatch numbers included.
        for (int r = 1; r < GRIDRELDADOS->Rows(); ++r) GRIDRELDADOS->setTextMatrix(r, 0, mark ? kSim : QString());
        BTDESMARCAR->setText(mark ? QStringLiteral("Desmarcar Todos") : QStringLiteral("Marcar Todos"));
        // No counting is needed, as after this loop either all rows are marked or none is; the
        // total comes from the label the loader filled.
        setCap(QStringLiteral("LBLQTDEITENS_SEL"), mark ? cap(QStringLiteral("LBLQTDEITENS")) : QStringLiteral("0"));
        if (m_colouring) recolour();
    });
}

void VIZOR_FRMPSS_RMR::LBLGRIDSEL_Click() {
    proc(QStringLiteral("LBLGRIDSEL_Click"), [this] {
        m_colouring = !m_colouring;
        // Changes the flag and this label's own colour only. Rows already painted keep their
        // colour until a later recolour.
        LBLGRIDSEL->setBackColor(m_colouring ? kMarked : kColouringOff);
    });
}

void VIZOR_FRMPSS_RMR::TXTPARTNUMBER_KeyPress(int& key) {
    proc(QStringLiteral("TXTPARTNUMBER_KeyPress"), [this, &key] {
        // The key is passed by reference, and setting it to 0 keeps the character out of the box.
        // Enter starts the filter, while comma and full stop are simply dropped.
        if (key == keys::Enter) {
            key = 0;
            CARREGAR_GRIDRELRMR();
        } else if (key == keys::Comma || key == keys::FullStop) {
            key = 0;
        }
    });
}

void VIZOR_FRMPSS_RMR::LBLMFILTROPNCLIENTE_Click() {
    proc(QStringLiteral("LBLMFILTROPNCLIENTE_Click"), [this] {
        // Cleared before the reload, because the loader takes its part number from this box.
        TXTPARTNUMBER->clear();
        CARREGAR_GRIDRELRMR();
    });
}

void VIZOR_FRMPSS_RMR::CMBTIPO_RMR_Click() {
    proc(QStringLiteral("CMBTIPO_RMR_Click"), [this] {
        if (CMBTIPO_RMR->Text().isEmpty()) return;
        // A type the register no longer has filters on 0: nothing matches it.
        setCap(QStringLiteral("LBLIDtRMR"),
               QString::number(OBTER_CODIGO(CMBTIPO_RMR, QStringLiteral("VIZOR_RMR_IDTIPO"), QStringLiteral("TIPO_RMR"), QStringLiteral("IDtRMR"))));
        // Comes after the label is written, so the search is refreshed with the new type code in
        // place.
        host.ATUALIZAR_PESQUISA();
    });
}

void VIZOR_FRMPSS_RMR::CMBNOME_SETOR_CSTA_Click() {
    proc(QStringLiteral("CMBNOME_SETOR_CSTA_Click"), [this] {
        if (CMBNOME_SETOR_CSTA->Text().isEmpty()) return;
        // The search panel and the send share LBLcSetor, so the label holds the sector chosen last
        // in either of their two boxes.
        setCap(QStringLiteral("LBLcSetor"), QString::number(OBTER_CODIGO(CMBNOME_SETOR_CSTA, kSectors, QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"))));
        host.ATUALIZAR_PESQUISA();
    });
}

void VIZOR_FRMPSS_RMR::LBLMSETOR_Click() {
    proc(QStringLiteral("LBLMSETOR_Click"), [this] {
        // Text and code are emptied together, so that a blank box does not stand beside an old
        // sector code.
        CMBNOME_SETOR_CSTA->setEditText(QString());
        setCap(QStringLiteral("LBLcSetor"), QString());
    });
}

// ---------------------------------------------------------------------------------------------
// Where a send goes.

void VIZOR_FRMPSS_RMR::sectorByName(const QString& name) {
    // The text is set first because takeChoice receives the box itself and finds the code by the
    // name in it.
    CMBNOME_SETOR->setText_(name);
    // The sector code is the one of the sector shown.
    protocol::takeChoice(CMBNOME_SETOR, L(QStringLiteral("LBLcSetor")), kSectors, QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"));
}

// A new destination restarts the address of the send, and the step then decides what is preset.
// Step 176 offers the destination's departments and takes department 4 for destination 10; 177
// takes department 12 and sector 7 whatever the destination; 178 presets department 14 and sector
// 8 for destination 4 only; 179 holds the department to one name.
void VIZOR_FRMPSS_RMR::CMBDESTINO_PSS_Click() {
    proc(QStringLiteral("CMBDESTINO_PSS_Click"), [this] {
        if (CMBDESTINO_PSS->Text().isEmpty()) return;
        CMBNOME_DEPTO->setEnabled(true);
        CMBNOME_SETOR->setEnabled(true);
        // Needed for the cases that preset nothing: at step 178 with a destination other than 4,
        // for instance, the department and sector of the previous destination would otherwise
        // remain.
        CMBNOME_DEPTO->setText_(QString());
        CMBNOME_SETOR->setText_(QString());
        setCap(QStringLiteral("LBLcDepto"), QString());
        setCap(QStringLiteral("LBLcSetor"), QString());
        protocol::takeChoice(CMBDESTINO_PSS, L(QStringLiteral("LBLdPSS")), QStringLiteral("ztr_protocolo_destino"), QStringLiteral("DESTINO_PSS"),
                             QStringLiteral("dPSS"));
        const int pke = stepCode();
        // Read only after takeChoice has written the label; before that the caption still belongs
        // to the earlier destination.
        const std::optional<qint64> destination = codeIn(QStringLiteral("LBLdPSS"));
        auto department = [this](const char* code) {
            // The code goes into the label first, since the name is looked up from it. The click
            // handler is then called directly to load the sectors of that department.
            setCap(QStringLiteral("LBLcDepto"), QString::fromLatin1(code));
            CMBNOME_DEPTO->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLcDepto")), kDepartments, QStringLiteral("cDepto"), QStringLiteral("NOME_DEPTO")));
            CMBNOME_DEPTO_Click();
        };
        auto departmentsOfDestination = [this] {
            // Filters by the code in LBLdPSS, so it may run only once the destination has been
            // taken.
            CARREGAR_COMBO_FILTRO(CMBNOME_DEPTO, kDepartments, QStringLiteral("NOME_DEPTO"), QStringLiteral("dPSS"), L(QStringLiteral("LBLdPSS")));
        };
        if (pke == 176) {
            departmentsOfDestination();
            if (destination == 10) department("4");
        } else if (pke == 177) {
            department("12");
            // Follows department(), whose click handler reloads the sector box; the sector is
            // therefore set on the new list.
            CMBNOME_SETOR->setText_(QStringLiteral("ESTOQUE"));
            setCap(QStringLiteral("LBLcSetor"), QStringLiteral("7"));
        } else if (pke == 178) {
            // For other destinations at this step nothing is preset, and department and sector
            // remain empty for the clerk.
            if (destination == 4) {
                department("14");
                setCap(QStringLiteral("LBLcSetor"), QStringLiteral("8"));
                CMBNOME_SETOR->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLcSetor")), kSectors, QStringLiteral("cSetor"), QStringLiteral("NOME_SETOR")));
            }
        } else if (pke == 179) {
            departmentsOfDestination();
            // The department is locked and given by name, so the handler called below has to look
            // up its code, the reverse of the department lambda. Only the sector is left to
            // choose.
            CMBNOME_DEPTO->setEnabled(false);
            CMBNOME_DEPTO->setText_(QStringLiteral("CTRL PRODUÇÃO"));
            CMBNOME_DEPTO_Click();
        }
        CMBNOME_SETOR->setEnabled(true);
        BtConcluir->setVisible(true);
    });
}

void VIZOR_FRMPSS_RMR::CMBNOME_DEPTO_Click() {
    proc(QStringLiteral("CMBNOME_DEPTO_Click"), [this] {
        // Also covers a preset whose code has no name in the register: the box is then empty, and
        // neither the code nor the sector list is touched.
        if (CMBNOME_DEPTO->Text().isEmpty()) return;
        CMBNOME_SETOR->setEnabled(true);
        // Must precede the loading of the sectors, which are filtered by the department code in
        // this label.
        protocol::takeChoice(CMBNOME_DEPTO, L(QStringLiteral("LBLcDepto")), kDepartments, QStringLiteral("NOME_DEPTO"), QStringLiteral("cDepto"));
        CARREGAR_COMBO_FILTRO(CMBNOME_SETOR, kSectors, QStringLiteral("NOME_SETOR"), QStringLiteral("cDepto"), L(QStringLiteral("LBLcDepto")));
    });
}

void VIZOR_FRMPSS_RMR::CMBNOME_SETOR_Click() {
    proc(QStringLiteral("CMBNOME_SETOR_Click"), [this] {
        if (CMBNOME_SETOR->Text().isEmpty()) return;
        protocol::takeChoice(CMBNOME_SETOR, L(QStringLiteral("LBLcSetor")), kSectors, QStringLiteral("NOME_SETOR"), QStringLiteral("cSetor"));
        const int pke = stepCode();
        // In these cases the items depend on the sector, so they are listed again and the third
        // tab is brought forward, the index counting from 0. For other steps the choice only sets
        // the code.
        if (pke == 176 || pke == 179 || CMBSEL->Text() == QLatin1String("CP01-GARVO LIBERAR MATERIAL P/REPARO")) {
            CARREGAR_GRIDRELRMR();
            BtConcluir->setVisible(true);
            TABGERAL->setTab(2);
        }
        // Reset after the possible reload, so the next click clears the marks whatever the button
        // offered before.
        BTDESMARCAR->setText(QStringLiteral("Desmarcar Todos"));
        BTDESMARCAR->setVisible(true);
    });
}

void VIZOR_FRMPSS_RMR::CMBTIPO_ENTREGA_Click() {
    proc(QStringLiteral("CMBTIPO_ENTREGA_Click"), [this] {
        if (CMBTIPO_ENTREGA->Text().isEmpty()) return;
        protocol::takeChoice(CMBTIPO_ENTREGA, L(QStringLiteral("LBLIDtENTREGA")), QStringLiteral("ztr_protocolo_envio_tipoentrega"),
                             QStringLiteral("TIPO_ENTREGA"), QStringLiteral("IDtENTREGA"));
        // For type 12 the delivery type is enough to offer the conclusion; other types rely on the
        // destination, the sector or VERIFICAR_RMR to show the button.
        if (codeIn(QStringLiteral("LBLIDtRMR")) == 12) BtConcluir->setVisible(true);
    });
}

void VIZOR_FRMPSS_RMR::CMBTIPO_ENVIO_Click() {
    proc(QStringLiteral("CMBTIPO_ENVIO_Click"), [this] {
        if (CMBTIPO_ENVIO->Text().isEmpty()) return;
        protocol::takeChoice(CMBTIPO_ENVIO, L(QStringLiteral("LBLIDtENVIO")), QStringLiteral("ztr_protocolo_envio"), QStringLiteral("TIPO_ENVIO"),
                             QStringLiteral("IDtENVIO"));
    });
}

// Proposes the sector of a send from the RMR type. Types 2 and 5 have a fixed sector, type 8 has
// one only at step 177, and the remaining types take the sector shared by the items awaiting this
// step, or leave the choice open when there is none.
void VIZOR_FRMPSS_RMR::VERIFICAR_RMR() {
    proc(QStringLiteral("VERIFICAR_RMR"), [this] {
        const std::optional<qint64> type = codeIn(QStringLiteral("LBLIDtRMR"));
        const int pke = stepCode();
        if (type == 2 || type == 5) {
            sectorByName(QStringLiteral("TESSIRONDO"));
            // The sector is fixed for these types, so the box is locked and the send can be
            // concluded at once.
            CMBNOME_SETOR->setEnabled(false);
            BtConcluir->setVisible(true);
            return;
        }
        if (type == 8) {
            // At other steps type 8 keeps whatever sector is on screen; the button is shown either
            // way.
            if (pke == 177) {
                sectorByName(QStringLiteral("ESTOQUE"));
                CMBNOME_SETOR->setEnabled(false);
            }
            BtConcluir->setVisible(true);
            return;
        }
        // Emptied before the items are read, so that the early return for destination 2 leaves no
        // earlier code behind.
        setCap(QStringLiteral("LBLcSetor"), QString());
        const qint64 rmrNumber = parse::whole(cap(QStringLiteral("LBLRMR"))).value_or(0);
        // Do the items that wait for this send lie in one sector?
        bool uniform = false, any = false;
        QString reference, code;
        {
            // Uses the same awaited status as the item grid, so the sector is judged on items in
            // the state this step sends them from.
            const SqlText sql = itemSectors(rmrNumber, awaitedStatus(stepCode(), codeIn(QStringLiteral("LBLIDtRMR"))));
            shared::ConnectionScope scope(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            // The first row sets the reference and the rest must match it by name. Sectors A, A, A
            // keep uniform true with the first row's code; A, A, B stops at the third row; a first
            // row without a name stops at once. No rows at all leave uniform false, which also
            // hands the choice to the clerk.
            for (; !rs.EOF_(); rs.MoveNext()) {
                const QString name = text(rs["NOME_SETOR"]);
                if (!any) {
                    any = true;
                    uniform = !name.isEmpty();
                    reference = name;
                    code = text(rs["cSetor"]);
                    if (!uniform) break;
                    continue;
                }
                if (name.isEmpty() || name != reference) {
                    uniform = false;
                    break;
                }
            }
        }
        if (!uniform) {
            // The sector is the clerk's to choose: no text stays beside the emptied code.
            setCap(QStringLiteral("LBLcSetor"), QString());
            CMBNOME_SETOR->setText_(QString());
            // Without a sector the send cannot be concluded yet. CMBNOME_SETOR_Click shows the
            // button again for the steps where it reloads the items.
            BtConcluir->setVisible(false);
            CMBNOME_SETOR->setEnabled(true);
            return;
        }
        // Production control chooses among its own sectors: the items' sector is not one to show
        // there, and a sector code is only ever the one of the sector shown.
        if (codeIn(QStringLiteral("LBLdPSS")) == 2) return;
        // The code is written first because the name is then looked up from this label.
        setCap(QStringLiteral("LBLcSetor"), code);
        CMBNOME_SETOR->setText_(OBTER_CAMPO_TEXTO(L(QStringLiteral("LBLcSetor")), kSectors, QStringLiteral("cSetor"), QStringLiteral("NOME_SETOR")));
        // Called directly so that a proposed sector has the same effect as one picked by hand,
        // including the reload of the items where the step asks for it.
        CMBNOME_SETOR_Click();
        // Locked only if the register gave a name for the code. With an empty name the handler
        // above has already returned, and the box stays open for a choice.
        CMBNOME_SETOR->setEnabled(CMBNOME_SETOR->Text().isEmpty());
    });
}
