/*
 * Takes a service order, or a lot of them, through the quality-control verdict: approval,
 * rejection or reversal. Control follows a named state: a handler calls setState(), validate()
 * checks what that state needs, and INICIAR_TELA() loads the data, fills the lists and shows the
 * panels declared for it. The labels are the shared working record: MOSTRAR_DADOS() fills them,
 * unit() turns them into a VerdictUnit for the writers, and takeBack() returns what the writers
 * decided. The status and change count seen on screen are remembered, so that recording can detect
 * an order changed elsewhere in between.
 */
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "forms/Refusals.h"
#include "panels/OrderKeys.h"
#include "quality/VerdictReversal.h"
#include "forms/DocLookups.h"
#include "forms/ErrorReporter.h"
#include "common/Globals.h"
#include "common/ServiceOrderKey.h"
#include "common/step/WorkQueue.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "rules/receipt/ProcessRulesReceipt.h"
#include "rules/billing/PurchaseOrderLines.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "panels/ServiceHistory.h"
#include "quality/VerdictWriters.h"
#include "db/Connection.h"
#include "common/step/Parse.h"
#include "common/step/Step.h"
#include "panels/OsHeaderPanel.h"
#include "panels/WorkQueues.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <QGridLayout>
#include "common/Money.h"
#include "forms/Screens.h"
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"
#include <QMetaObject>
#include <QMouseEvent>
#include <QSet>
#include <QVBoxLayout>


namespace {

// These texts are the states themselves: stateForStep() returns them, validate() branches on them
// and declareStates() keys its panels and work by them. A new state needs an entry in that table,
// and a branch in validate() if it has inputs to check, since a state without a branch is
// admitted.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_AUDITAR_OS = QStringLiteral("AUDITAR_OS"),
              S_LOTE = QStringLiteral("AUDITAR LOTE"), S_SEL = QStringLiteral("SEL"), S_APROVAR = QStringLiteral("APROVAR"),
              S_REPROVAR = QStringLiteral("REPROVAR"), S_PESQUISAR = QStringLiteral("PESQUISAR"), S_CONFIRMAR = QStringLiteral("CONFIRMAR"),
              S_ESTORNAR = QStringLiteral("ESTORNAR"), S_ESTOQUE = QStringLiteral("AT.ESTOQUE");
// The kinds of the order key box: the label's letter only under the internal control (never
// counted, never refused alone), a serial of letters, digits, "-" and "/".
QList<viewer::KeyKind> orderKeyKinds() {
    // The indices below follow the order of this list: 0 is the order number, 1 the internal
    // control label, 2 the serial. Reordering the names would put the prompts and the letter rules
    // on the wrong kind.
    QList<viewer::KeyKind> kinds = orderkey::kinds({"OS", "CTRLI", "SERIE"});
    kinds[0].prompt = QStringLiteral("INFORME O NUMERO DA ORDEM DE SERVIÇO           TECLE ENTER");
    kinds[1].completesLabel = kinds[1].refusesLetterAlone = false;
    kinds[1].prompt = QStringLiteral("INFORME O NUMERO DA ETIQUETA CTRL INTERNO  TECLE ENTER");
    kinds[2].freeSigns = QStringLiteral("-/");
    kinds[2].prompt = QStringLiteral("INFORME A                             SERIE DO PRODUTO          TECLE ENTER");
    return kinds;
}
// The module's own procedure; another module's opens this screen under its own (maintenance).
constexpr qint64 kOwnPrc = 14001, kMaintenancePrc = 15999;
// The own procedure's code as text, the form in which the state table restricts a view to a
// procedure.
const QString kOwnProcedure = QString::number(kOwnPrc);
// Follows the first message in validate() when OCC_LINHA_DISPONIVEL() answers 0 for an approval.
const QString kNoBalance = QStringLiteral(
    "NA HA SALDO DISPONIVEL PARA ESTE  PARTNUMBER-POR FAVOR INFORME AO FINANCEIRO ,PARA ATUALIZAR O SALDO DA OCC JUNTO AO CLIENTE");

qint64 cRSS() { return login::registeredCompany(); }
// The signed-in user's code as the labels carry it; empty while nobody is signed in.
// The statuses a unit of a lot may be audited at.
constexpr qint64 kLotLow = 400, kLotHigh = 449;

// The steps at which "Concluir" records the one order on screen. Step 1187 records the rows of
// GRIDAUDITAR instead, and a step in neither group, or no step, gives BtConcluir_Click() zero
// units to record.
bool isOneUnit(const std::optional<qint64>& pke) { return veldo::detail::classIn(pke, {1186, 1188, 1189}); }

void progress(const QString& text, int value) { viewer::progress(text, value); }

// A rate of the fiscal profile to the hundredth, 0 for none.
Money rate(const db::Field& f) { return Money::orZero(f).roundedTo(2); }


} // namespace

// The step is kept only in the LBLPKE caption and parsed at each call, so a new caption takes
// effect at once. Callers have to allow for an absent value: comparisons with a step are then
// false, and lookups pass 0.
std::optional<qint64> MORVAN_FRMVELDO_ORDEMSERVICO::stepCode() const { return parse::whole(LBLPKE->Caption()); }

// True under the module's own procedure, which IDENTIFICAR_FORMULARIO() writes to LBLPRC. An
// absent code compares unequal, so until the caption is filled the screen behaves as if another
// module had opened it.
bool MORVAN_FRMVELDO_ORDEMSERVICO::ownProcedure() const { return parse::whole(LBLPRC->Caption()) == kOwnPrc; }

// Takes a snapshot of the order from the labels, the rates and the verdict inputs. A label changed
// after the call does not reach the unit, and what a writer changes in the unit reaches the labels
// only through takeBack(). The result can be refused, so ok() or refused() is tested before the
// value is read.
step::Result<VerdictUnit> MORVAN_FRMVELDO_ORDEMSERVICO::unit() const {
    // The labels of the table by name; the frame keeps the user, company, step, procedure and statuses itself.
    step::Result<VerdictUnit> taken = takeUnit([this](const QString& name) {
        // These names are answered from the login context or from the frame's own members; any
        // other name falls through to cap(). A label moved between the two groups has to be moved
        // here too.
        if (name == QLatin1String("LBLCUS")) return login::userCodeText();
        if (name == QLatin1String("LBLcRSS")) return QString::number(cRSS());
        if (name == QLatin1String("LBLPKE")) return LBLPKE->Caption();
        if (name == QLatin1String("LBLPRC")) return LBLPRC->Caption();
        if (name == QLatin1String("LBLSPK")) return LBLSPK->Caption();
        if (name == QLatin1String("LBLSPK_NEW")) return LBLSPK_NEW->Caption();
        return cap(name);
    });
    if (taken.refused()) return taken;
    VerdictUnit& u = taken.value();
    // The decision comes from the current state, which is why BtConcluir_Click() sets the
    // verdict's state again before each unit of a lot.
    u.decision = decisionOf(state());
    u.batchCount = int(CONTADOR_LOTE);
    u.pIcms = ALIQUOTA_ICMS;
    u.pIpi = ALIQUOTA_IPI;
    u.pIss = ALIQUOTA_ISS;
    u.pPis = ALIQUOTA_PIS;
    u.pCofins = ALIQUOTA_COFINS;
    u.pIrpj = ALIQUOTA_IRPJ;
    u.pCsll = ALIQUOTA_CSLL;
    u.packing = packingOf(CMBEMBALAGEM->Text());
    u.obsVeldo = TXTOBSVELDO->text();
    u.obsReprovado = TXTOBSERVREPROVADO->text();
    // The count the unit's status was read with: the block this screen wrote, the lot's
    // confirmation, or the order shown; none read, none given, and the writers refuse it.
    if (u.os) {
        // This screen's own block comes first, since it is the latest write it knows of. Say the
        // lot was confirmed with an order at status 410 and count 7, and the block left it at 449
        // and count 8: the unit then carries 449 and 8, so its own block is not taken for somebody
        // else's change.
        if (blockedHere_.contains(*u.os)) {
            u.spkHeld = 449;
            u.positionCount = blockedHere_.value(*u.os);
        } else if (stepCode() == 1187 && lotShown_.contains(*u.os)) {
            // In a lot, the count read at confirmation is used rather than the one MOSTRAR_DADOS()
            // has just read; otherwise a change made after the confirmation would go unnoticed.
            u.positionCount = lotShown_.value(*u.os).count;
        } else if (countShown_.os == *u.os) {
            // The count shown is used only if it was read for this very order; countShown_ may
            // still belong to the one before.
            u.positionCount = countShown_.count;
        }
    }
    // The customer whose order line validate() found, or 0 when the current unit needed none;
    // BtConcluir_Click() resets it for each unit.
    u.occCustomer = occCustomer_;
    return taken;
}

// Copies back to the labels the fields a writer may have decided on the unit. Callers run it after
// refusals too, so the labels match the unit as the writer left it. A further field that a writer
// changes has to be added here, or the next unit() reads the old label.
void MORVAN_FRMVELDO_ORDEMSERVICO::takeBack(const VerdictUnit& u) {
    LBLSPK_NEW->setCaption(shownOf(u, QStringLiteral("LBLSPK_NEW")));
    for (const char* nm : {"LBLSPROD", "LBLSITOS", "LBLNR_OCC", "LBLICQ", "LBLvPECA"}) setCap(QString::fromLatin1(nm), shownOf(u, QString::fromLatin1(nm)));
}

// Builds the screen once, and the order of the steps matters: a frame has to exist before it is
// looked up by name, used as a parent for a grid or placed again as Existing. The key box and the
// state table come last, because they hold pointers to the finished controls.
MORVAN_FRMVELDO_ORDEMSERVICO::MORVAN_FRMVELDO_ORDEMSERVICO()
    : FormFrame({.title = QStringLiteral("VELDO-OS"), .formCode = 152, .keepsCallerProcess = true, .contextToLabel = true, .hidesEmptyHelp = true}),
      SearchHosted(this, Host::VeldoOs) {
    setWindowTitle(QStringLiteral("VELDO - CONTROLE DE QUALIDADE- ORDEM DE SERVIÇOS"));
    // The search button belongs to the search host, not to this form; it is only placed among the
    // action buttons further down and given a Click handler here.
    BTPESQUISAR = host.BTPESQUISAR();
    using K = FormFrame::Kind;
    // The step's choice; the option list is never shown.
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 60, 5400, 800, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5100, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO")},
    });
    CMBOPCAO->setVisible(false);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("O.S"), QStringLiteral("Auditoria"), QStringLiteral("Ctrl de Saida"), QStringLiteral("Laboratorio"),
                                 QStringLiteral("Check List"), QStringLiteral("Lote Produtos"), QStringLiteral("Lote"), QStringLiteral("Resultado"),
                                 QStringLiteral("Pesquisar")});
    setControls({{K::Existing, QStringLiteral("TABGERAL"), {}, 60, 900, 11800, 6500}});
    // Each page gets a vertical layout, so that frames added with inBox() stack from the top. Page
    // 8 loses its layout again later, because its panels sit at fixed coordinates.
    for (int i = 0; i < TABGERAL->Tabs(); ++i) new QVBoxLayout(TABGERAL->page(i));

    // Tab 0: the OS header panel. The header reads in rows of four short values; a long value
    // (a name, a label) takes the room of two.
    const QString os = QStringLiteral("FRAORDEMSERVICO");
    // The descriptions for tabs 0, 1 and 3 are only collected in this list. None of these controls
    // exists until setControls(header) runs, so the member pointers are looked up after that call.
    QList<Control> header{Control::inBox(K::Frame, os, QStringLiteral("TABGERAL/0"), QStringLiteral("DADOS DA OS"))};
    struct Shown { Name name; const char* caption; bool wide; };
    // The grid has eight columns. A short value takes two (caption and box), a wide one four
    // (caption and a box spanning three). The PARTNUMBER row is 4 + 2 + 2 = 8, and no row may add
    // up to more.
    const QList<QList<Shown>> rows = {
        {{"LBLOS", "OS", false}, {"LBLRMR", "RMR", false}, {"LBLNFENTRADA", "NF ENTRADA", false}, {"LBLDTNFENTRADA", "DATA NF", false}},
        {{"LBLNOMEPRODUTO", "PRODUTO", true}, {"LBLPN_CLIENTE", "PN CLIENTE", true}},
        {{"LBLPARTN", "PARTNUMBER", true}, {"LBLCTRLINTERNO", "CTRL INTERNO", false}, {"LBLSERIE", "SERIE", false}},
        {{"LBLNOMECCSP", "CONTA", true}, {"LBLCCSP", "CCSP", false}, {"LBLCS", "CS", false}},
        {{"LBLCONTASERVICO", "SERVIÇO", true}, {"LBLTPDEBITO", "DEBITO", false}, {"LBLDM", "DM", false}},
        {{"LBLCLIENTE", "CLIENTE", true}, {TESRON_MEMBER(LBLSITITEM), "SITUAÇÃO ITEM", true}},
        {{"LBLDATAENTRADA", "ENTRADA", false}, {"LBLHORAENTRADA", "HORA", false}, {"LBLDIAS", "DIAS", false}, {TESRON_MEMBER(LBLSEMANA), "SEMANA", false}},
        {{"LBLSTATUS_PRODUTO", "SIT. PRODUTO", false}, {"LBLSTATUSOS", "SIT. OS", false}},
        {{"LBLFUNCIONARIO_RCBTO", "RECEBIDO POR", true}, {"LBLNOMETECNICO", "TECNICO", true}},
        {{"LBLIBM52S", "52S", true}, {"LBLSETOR", "SETOR", true}},
    };
    int n = 0;
    for (const QList<Shown>& row : rows) {
        int col = 0;
        for (const Shown& v : row) {
            // The caption's name is derived from the value's: the first three letters are cut, so
            // LBLOS gets the caption label LBLT_OS.
            header << Control::inCell(K::Label, QStringLiteral("LBLT_") + v.name.mid(3), os, n, col, QString::fromUtf8(v.caption))
                   << Control::inCell(K::Box, v.name, os, n, col + 1, {}, v.wide ? 3 : 1);
            col += v.wide ? 4 : 2;
        }
        ++n;
    }
    // Below the values: the divergent part number, then the order's status.
    const QString status = QStringLiteral("FRASTATUS_VANTORIS");
    // After the loop n is 10, the number of rows. The divergence notice therefore goes to row 11
    // and the status frame to row 12, with row 10 left empty between them and the values. A row
    // added above moves them down by itself.
    header << Control::inCell(K::Label, TESRON_MEMBER(LBLMOSTRARPNCORRETO), os, n + 1, 0, QStringLiteral("ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"), 4)
           << Control::inCell(K::Label, QStringLiteral("LBLPNCORRETO"), os, n + 1, 4, {}, 4)
           << Control::inCell(K::Frame, status, os, n + 2, 0, QStringLiteral("STATUS"), 8)
           << Control::inCell(K::Existing, QStringLiteral("LBLSPK"), status, 0, 0)
           << Control::inCell(K::Label, QStringLiteral("LBLSTATUS_VANTORIS"), status, 0, 1);

    // Tab 1: approval and rejection, each frame at its own height from the top of the tab.
    const QString audit = QStringLiteral("FRAAUDITORIA"), approve = QStringLiteral("FRAAPROVAR"), reject = QStringLiteral("FRAREPROVAÇÃO");
    header << Control::inBox(K::Frame, audit, QStringLiteral("TABGERAL/1"))
           << Control::inBox(K::Frame, approve, audit, QStringLiteral("DADOS DE FECHAMENTO"))
           << Control::inCell(K::Label, QStringLiteral("LBLT_EMBALAGEM"), approve, 0, 0, QStringLiteral("EMBALAGEM"))
           << Control::inCell(K::ComboBox, TESRON_MEMBER(CMBEMBALAGEM), approve, 0, 1)
           << Control::inCell(K::Label, QStringLiteral("LBLT_OBSVELDO"), approve, 1, 0, QStringLiteral("OBSERVAÇÃO"))
           << Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBSVELDO), approve, 1, 1, {}, 3);
    // The closing data, each under its caption.
    int c = 0;
    // Captions go to row 2 and their values to row 3 of the same column, so c advances once per
    // pair.
    for (const auto& [nm, caption] : {std::pair{"LBLAUDITOR", "AUDITOR"}, {"LBLCODAUDITOR", "CÓDIGO"}, {"LBLDATAPRONTO", "DATA"}, {"LBLHORAPRONTO", "HORA"}}) {
        header << Control::inCell(K::Label, QStringLiteral("LBLT_") + QString::fromLatin1(nm).mid(3), approve, 2, c, QString::fromUtf8(caption))
               << Control::inCell(K::Box, QString::fromLatin1(nm), approve, 3, c);
        ++c;
    }
    header << Control::inBox(K::Frame, reject, audit, QStringLiteral("REPROVAÇÃO DE PRODUTO"))
           << Control::inCell(K::Label, QStringLiteral("LBLINSTRUCAO_REPROVA"), reject, 0, 0,
                              QStringLiteral("REPROVAÇÃO DO VELDO - INFORME O MOTIVO DA REPROVAÇÃO DO PRODUTO E A OBSERVAÇÃO DA REPROVAÇÃO E TECLE CONFIRMAR PARA ENCERRAR O PROCESSO ,CASO DESEJE ABORTAR A OPERAÇÃO TECLE CANCELAR"),
                              3)
           << Control::inCell(K::Label, QStringLiteral("LBLT_MOTIVO"), reject, 1, 0, QStringLiteral("MOTIVO DA REPROVAÇÃO"))
           << Control::inCell(K::ComboBox, TESRON_MEMBER(CMBMOTIVOREPROVA, Click), reject, 1, 1)
           << Control::inCell(K::Label, QStringLiteral("LBLCODMREPROVA"), reject, 1, 2)
           << Control::inCell(K::Label, QStringLiteral("LBLT_OBSREPROVA"), reject, 2, 0, QStringLiteral("OBSERVAÇÃO DO TESSIRONDO"))
           << Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBSERVREPROVADO), reject, 2, 1, {}, 2);

    // Tab 3: the technician's data and the laboratory grids.
    const QString lab = QStringLiteral("FRAFIM");
    header << Control::inBox(K::Frame, lab, QStringLiteral("TABGERAL/3"), QStringLiteral("DADOS DO LABORATORIO"))
           << Control::inBox(K::TextBox, TESRON_MEMBER(TXTDEFEITOENCONTRADO), lab, QStringLiteral("DEFEITO ENCONTRADO"))
           << Control::inBox(K::TextBox, TESRON_MEMBER(TXTOBS_CONCLUIR), lab, QStringLiteral("OBSERVAÇÃO DO LABORATORIO"));
    for (const Name& nm : std::initializer_list<Name>{TESRON_MEMBER(LBLTDA), "LBLNOME_STS", "LBLSOLUCAO", "LBLCODTEC"})
        header << Control::inBox(K::Label, nm, lab);
    // Everything collected so far is created here; the lookups by name below depend on it.
    setControls(header);
    auto frame = [this](const QString& name) { return control<ui::Frame>(name); };
    auto label = [this](const char* name) { return control<ui::Label>(QString::fromLatin1(name)); };
    FRAORDEMSERVICO = frame(os);
    FRASTATUS_VANTORIS = frame(status);
    layoutOf<QGridLayout>(os)->setVerticalSpacing(4);
    // Columns 1, 3, 5 and 7 hold the short values; stretching only these gives spare width to the
    // boxes and keeps the captions narrow.
    for (int col = 1; col < 8; col += 2) layoutOf<QGridLayout>(os)->setColumnStretch(col, 1);
    LBLSPK->setVisible(true);
    FRAAUDITORIA = frame(audit);
    FRAAPROVAR = frame(approve);
    FRAREPROVACAO = frame(reject);
    label("LBLINSTRUCAO_REPROVA")->setWordWrap(true);
    layoutOf<QVBoxLayout>(audit)->addStretch(1);
    FRAFIM = frame(lab);
    // The laboratory's texts are shown here for the auditor to read; the verdict has its own
    // observation boxes.
    TXTDEFEITOENCONTRADO->setReadOnly(true);
    TXTOBS_CONCLUIR->setReadOnly(true);

    // Tabs 2 and 4 (frames no state fills), 5 to 7: the lot's lists and the work list, each a grid
    // on its frame, and the calendar beside the lot's audit.
    const QString auditing = QStringLiteral("FRALOTE_AUDITANDO"), lot = QStringLiteral("FRALOTE"), result = QStringLiteral("FRARESULTADO");
    setControls({
        Control::inBox(K::Frame, QStringLiteral("FRACTRLSAIDA"), QStringLiteral("TABGERAL/2")),
        Control::inBox(K::Frame, QStringLiteral("FRACHECKLIST_A"), QStringLiteral("TABGERAL/4")),
        Control::inBox(K::Frame, QStringLiteral("FRACHKLIST"), QStringLiteral("TABGERAL/4")),
        Control::inBox(K::Frame, auditing, QStringLiteral("TABGERAL/5"), QStringLiteral("AUDITANDO O PROCESSO -POR LOTE")),
        Control::inBox(K::Frame, lot, QStringLiteral("TABGERAL/6"), QStringLiteral("AUDITAR POR LOTE ")),
        Control::inBox(K::Frame, result, QStringLiteral("TABGERAL/7")),
    });
    FRACTRLSAIDA = frame(QStringLiteral("FRACTRLSAIDA"));
    FRACHECKLIST_A = frame(QStringLiteral("FRACHECKLIST_A"));
    FRACHKLIST = frame(QStringLiteral("FRACHKLIST"));
    FRALOTE_AUDITANDO = frame(auditing);
    FRALOTE = frame(lot);
    FRARESULTADO = frame(result);
    // The grids are created with their frame as parent and then placed as Existing in the
    // setControls() call that follows, so the frame pointers have to be set by this point.
    GRIDRELSERVICO = new ui::FlexGrid(QStringLiteral("GRIDRELSERVICO"), FRAFIM);
    GRIDFICHATEC = new ui::FlexGrid(QStringLiteral("GRIDFICHATEC"), FRAFIM);
    GRIDAUDITAR = new ui::FlexGrid(QStringLiteral("GRIDAUDITAR"), FRALOTE_AUDITANDO, 1, 1);
    CALEND = new ui::MonthView(QStringLiteral("CALEND"), TABGERAL->page(5));
    // The calendar stays hidden and serves as a week calculator for MOSTRAR_DADOS().
    CALEND->setVisible(false);
    GRIDPRODUTOS = new ui::FlexGrid(QStringLiteral("GRIDPRODUTOS"), FRALOTE, 1, 1);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 1);
    setControls({
        Control::inBox(K::Existing, QStringLiteral("GRIDRELSERVICO"), lab),
        Control::inBox(K::Existing, QStringLiteral("GRIDFICHATEC"), lab),
        Control::inBox(K::Existing, QStringLiteral("GRIDAUDITAR"), auditing),
        Control::inBox(K::Existing, TESRON_MEMBER(GRIDPRODUTOS, Click), lot),
        Control::inBox(K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), lot),
        Control::inBox(K::Existing, TESRON_MEMBER(GRIDDADOS, Click), result),
        Control::inBox(K::Label, TESRON_MEMBER(LBLITENSELECIONADOS_OS), result),
    });
    // Tab 8: reversal and search, each frame placed on the tab below.
    const QString reversal = QStringLiteral("FRAESTORNAR"), searching = QStringLiteral("FRAPESQUISA"), key = QStringLiteral("FRAOS"),
                  protocol = QStringLiteral("FRAPESQUISA_RMR");
    QList<Control> tab8{
        Control::inBox(K::Frame, reversal, QStringLiteral("TABGERAL/8"), QStringLiteral("JUSTIFICATIVA")),
        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBJUSTIFICATIVA, Click), reversal, 0, 0, QStringLiteral("JUSTIFICATIVA")),
        Control::inCell(K::Label, QStringLiteral("LBLCES"), reversal, 0, 1),
        Control::inCell(K::TextBox, TESRON_MEMBER(TXTJUSTIFICATIVA), reversal, 1, 0, QStringLiteral("TEXTO DA JUSTIFICATIVA"), 2),
        Control::inCell(K::Label, QStringLiteral("LBLMSGESTORNO"), reversal, 2, 0,
                        QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE ,EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"),
                        2),
        Control::inCell(K::Check, TESRON_MEMBER(CHKESTORNO, Click), reversal, 3, 0, QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), 2),
    };
    // Six fields in row 4, columns 0 to 5. BTESTORNAR_Click() fills them after a reversal and
    // LIMPAR_CAMPOS() empties them.
    int c8 = 0;
    for (const char* nm : {"LBLREGESTORNO", "LBLCTRLEESTORNO", "LBLNRCTRLESTORNO", "LBLTABELA", "LBLCAMPO", "LBLINFORMACAO"})
        tab8 << Control::inCell(K::Field, QString::fromLatin1(nm), reversal, 4, c8++);
    tab8 << Control::inBox(K::Frame, searching, QStringLiteral("TABGERAL/8"), QStringLiteral("PESQUISA"))
         << Control::inBox(K::Frame, key, searching, QStringLiteral("NR OS"))
         << Control::inCell(K::Option, TESRON_MEMBER(OPTOS, Click), key, 0, 0, QStringLiteral("OS"))
         << Control::inCell(K::Option, TESRON_MEMBER(OPTCTRLI, Click), key, 0, 1, QStringLiteral("CTRLI"))
         << Control::inCell(K::Option, TESRON_MEMBER(OPTSERIE, Click), key, 0, 2, QStringLiteral("SERIE"))
         << Control::inCell(K::Label, TESRON_MEMBER(LBLMSGOS), key, 1, 0, {}, 3)
         << Control::inCell(K::Label, TESRON_MEMBER(LBLMOSTRAOS), key, 2, 0, orderkey::kind(QStringLiteral("OS"))->label)
         << Control::inCell(K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), key, 2, 1, {}, 2)
         << Control::inBox(K::Frame, protocol, searching, QStringLiteral("RMR"))
         << Control::inBox(K::TextBox, TESRON_MEMBER(TXTRMR, KeyPress, LostFocus), protocol, QStringLiteral("RMR"))
         << Control::inBox(K::Label, TESRON_MEMBER(LBLMSG), protocol, QStringLiteral("E OBRIGATORIO INFORMAR O CLIENTE E O PN_CLIENTE"));
    setControls(tab8);
    FRAESTORNAR = frame(reversal);
    label("LBLMSGESTORNO")->setWordWrap(true);
    layoutOf<QGridLayout>(reversal)->setRowStretch(5, 1);   // the reversal's fields read from the top, not spread over the tab
    FRAPESQUISA = frame(searching);
    FRAOS = frame(key);
    FRAPESQUISA_RMR = frame(protocol);
    LBLMSG->setWordWrap(true);
    party = new PartySelector(host, TABGERAL->page(8));
    product = new ProductPanel(host, TABGERAL->page(8));
    // The search tab keeps each panel at its design size: the lookup and the protocol side by
    // side, the party and the product below them, all inside the tab; a chosen product's name
    // and part number take the width of the tab.
    delete TABGERAL->page(8)->layout();
    // Deleting a Qt layout leaves its widgets in place as children. With the layout gone the
    // coordinates set below hold; a layout still active would move the panels at the next resize.
    delete FRAPESQUISA->layout();
    const QString searchTab = QStringLiteral("TABGERAL/8");
    // The search frame and the reversal frame share the same corner of the tab. No view in
    // declareStates() shows both, and a new one must not either.
    setControls({
        {K::Existing, QStringLiteral("FRAPESQUISA"), searchTab, 60, 60, 11500, 2000},
        {K::Existing, QStringLiteral("FRAOS"), QStringLiteral("FRAPESQUISA"), 120, 300, 6600, 1600},
        {K::Existing, QStringLiteral("FRAPESQUISA_RMR"), QStringLiteral("FRAPESQUISA"), 6840, 300, 4540, 1600},
        {K::Existing, QStringLiteral("FRAESTORNAR"), searchTab, 60, 60, 11500, 5200},
        {K::Existing, party->FRARAZAOSOCIAL->objectName(), searchTab, 60, 2120, 7000, 1000},
        {K::Existing, QStringLiteral("FRAPRODUTO"), searchTab, 60, 3240, 7000, 1500},
        {K::Existing, QStringLiteral("FRAPRODUTO_SELECIONADO"), searchTab, 60, 3240, 11500, 1500},
    });

    // Hidden labels the panel, the checks and the writers share.
    for (const char* nm : {"LBLvFAT", "LBLvVDA", "LBLvSERV", "LBLStDev", "LBLCODPROD", "LBLEQP", "LBLCLPROD", "LBLORIG", "LBLNCM", "LBLcSetor",
                           "LBLCODPROD_DIV", "LBLTIPORAZAO", "LBLIDtRS", "LBLIDcRS", "LBLCRS", "LBLCMZ", "LBLUF_Dest", "LBLSPROD",
                           "LBLSITOS", "LBLNRFENTRADA", "LBLSTS", "LBLCTR", "LBLNDF", "LBLTFOP", "LBLTPL_OCC", "LBLcTFC", "LBLcFamProd",
                           "LBLNRPEDIDO", "LBLCOBRA", "LBLIBM", "LBLIDocc", "LBLNR_OCC", "LBLcRT", "LBLcTF", "LBLUF_Orig", "LBLTFA_SN",
                           "LBLvPECA", "LBLTIPOCST_RS", "LBLDIAS", "LBLICQ"})
        L(QString::fromLatin1(nm));

    // Action buttons: two rows below the tab strip, left of the frame's own buttons: the
    // verdict's steps, then the side screens. The help line sits beside the process choice.
    // The external auditor, the check-up and the reprint are never shown by any state; they
    // keep their places among the side buttons.
    setControls({
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 5580, 60, 6360, 800},
        {K::Button, TESRON_MEMBER(BTAPROVAR, Click), {}, 60, 7470, 1500, 450, QStringLiteral("Apro&var")},
        {K::Button, TESRON_MEMBER(BtReprovar, Click), {}, 1620, 7470, 1500, 450, QStringLiteral("&Reprovar")},
        {K::Button, TESRON_MEMBER(BtConcluir, Click), {}, 3180, 7470, 1500, 450, QStringLiteral("C&oncluir")},
        {K::Button, TESRON_MEMBER(BTCONFIRMAR, Click), {}, 4740, 7470, 1500, 450, QStringLiteral("Confirmar")},
        {K::Existing, TESRON_MEMBER(BTPESQUISAR, Click), {}, 6300, 7470, 1500, 450},
        {K::Button, TESRON_MEMBER(BTOS, Click), {}, 60, 8160, 2310, 420, QStringLiteral("&Detalhe")},
        {K::Button, TESRON_MEMBER(BTRELVELDO, Click), {}, 2430, 8160, 2310, 420, QStringLiteral("Relatorios VELDO")},
        {K::Button, TESRON_MEMBER(BTRELATORIOSERV, Click), {}, 4800, 8160, 2310, 420, QStringLiteral("Relatorios Vizor")},
        {K::Button, TESRON_MEMBER(BTPDTEFISCAL, Click), {}, 7170, 8160, 2310, 420, QStringLiteral("&Gerencia Fiscal")},
        {K::Button, TESRON_MEMBER(BTESTORNAR, Click), {}, 9540, 8160, 2310, 420, QStringLiteral("Estornar")},
        {K::Button, TESRON_MEMBER(BTAUDITOR), {}, 2430, 8160, 2310, 420, QStringLiteral("Auditor Externo")},
        {K::Button, TESRON_MEMBER(BTCHECK), {}, 4800, 8160, 2310, 420, QStringLiteral("C H E C K U P")},
        {K::Button, TESRON_MEMBER(BTREIMPRIMIR, Click), {}, 7170, 8160, 2310, 420, QStringLiteral("Reimprimir")},
        {K::Existing, QStringLiteral("BtSair"), {}, 0, 0, 0, 0, QStringLiteral("&Sair")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 0, 0, 0, 0, QStringLiteral("&Cancelar")},
    });
    for (QWidget* b : {BTAPROVAR, BtReprovar, BtConcluir, BTCONFIRMAR, BTPESQUISAR, BTOS, BTRELVELDO, BTRELATORIOSERV, BTPDTEFISCAL,
                       BTESTORNAR, BTAUDITOR, BTCHECK, BTREIMPRIMIR})
        addActionButton(b);
    BTOS->setToolTip(QStringLiteral("PERMITI UMA CONSULTA DETALAHADA DA ORDEM DE SERVIÇO"));
    // Screens of other modules stay visible but rest until their module is here.
    for (auto [b, there] : {std::pair{BTPDTEFISCAL, screens::available<screens::FiscalConsole>()},
                            {BTRELVELDO, viewer::registered<MORVAN_FRMCSTRELESTATISTICA>()},
                            {BTRELATORIOSERV, screens::available<screens::ReportsConsole>()}, {BTOS, screens::available<screens::OrderDetail>()}})
        if (!there) ui::rest(b, ui::kNotYetAvailable);
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    BTREIMPRIMIR->setToolTip(QStringLiteral("REIMPRIMI O DOCUMENTO SELECIONADO"));
    CMBJUSTIFICATIVA->KeyPress = [](int& key) { key = 0; };   // a reason is picked, never typed

    // Built only now because it needs the finished box and label. The option handlers use m_key,
    // so this has to stand before any state is entered.
    m_key.emplace(TXTNUMERO, LBLMOSTRAOS, orderKeyKinds(), false);
    MNU_VELDO.add(QStringLiteral("ESTORNAR PROCESSO"), [this] { MNU_VELDO_ESTORNAR_Click(); });
    MNU_VELDO.add(QStringLiteral("MANUTENÇÃO DE PROCESSOS"), [this] { MNU_VELDO_REPARO_Click(); });
    MNU_VELDO.add(QStringLiteral("REIMPRIMIR"), [this] { MNU_VELDO_REIMPR_Click(); });
    // The state table stores widget pointers, so it can be declared only after all controls and
    // panels have been created.
    declareStates();
    // A stored text box takes no more than its column holds.
    for (ui::TextBox* t : {TXTOBSVELDO, TXTOBSERVREPROVADO, TXTJUSTIFICATIVA}) t->setMaxLength(veldo::kObservacao.chars);

}

void MORVAN_FRMVELDO_ORDEMSERVICO::Form_Load() {
    FormFrame::Form_Load();
}

// Chooses the state a step opens in. Under another module's procedure the step makes no
// difference: the user first looks up an order. Under the own procedure 1186, 1188 and 1189 open
// the work list and 1187 the lot; any other step leaves the state as it is.
QString MORVAN_FRMVELDO_ORDEMSERVICO::stateForStep(qint64 pke) const {
    if (!ownProcedure()) return S_INFORMAR;
    if (pke == 1186 || pke == 1188 || pke == 1189) return S_AUDITAR_OS;
    if (pke == 1187) return S_LOTE;
    return state();
}

// Rebuilds the screen for the current state, in a fixed order: data, then lists, then panels.
// CARREGAR_COMBO() reads the loaded order when it offers the packings, and the work attached to a
// state runs on panels already shown. Callers set the state first.
void MORVAN_FRMVELDO_ORDEMSERVICO::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        if (state() == S_INICIAR) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        } else if (state() == S_SEL) {
            // Only SEL reads an order afresh. APROVAR and REPROVAR come through here without
            // clearing or loading, so the order or lot picked before stays in the labels.
            clearVerdictInputs();
            MOSTRAR_DADOS();
        }
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

// Decides the procedure from the caller's context. TESSIRONDO and VELDO-OS give 14001; any other
// text gives 15999. The menu's restartIn("ESTORNAR") therefore ends in the maintenance procedure,
// and BTCANCELAR_Click() returns to the own one.
void MORVAN_FRMVELDO_ORDEMSERVICO::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("152"));
        const QString ctx = g::CONTEXTO_CHAMADOR;
        const bool own = ctx == QLatin1String("TESSIRONDO") || ctx == QLatin1String("VELDO-OS");
        const qint64 prc = own ? kOwnPrc : kMaintenancePrc;
        LBLPRC->setCaption(QString::number(prc));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(prc));
        CMBSEL->Clear();
        if (own) {
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
        } else {
            // The context has to be in LBLENTRFORM before the call below, which takes the steps of
            // this caller and procedure from the two labels.
            LBLENTRFORM->setCaption(ctx);
            CARREGAR_COMBO_CMER(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), LBLENTRFORM, QStringLiteral("PRC"), LBLPRC);
        }
    });
}

// Empties the working record before another order is chosen. The labels feed unit(), so one left
// filled would end up in the next order's verdict. LBLPKE is not among them: after a recording the
// same step goes on.
void MORVAN_FRMVELDO_ORDEMSERVICO::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        TXTNUMERO->clear();
        for (const char* nm : {"LBLCMZ", "LBLCODPROD", "LBLCRS", "LBLCCSP", "LBLCTRLINTERNO", "LBLDATAENTRADA", "LBLDATAPRONTO", "LBLDIAS",
                               "LBLHORAPRONTO", "LBLNOMECCSP", "LBLOS", "LBLNOMEPRODUTO", "LBLSERIE", "LBLTPDEBITO", "LBLPN_CLIENTE",
                               "LBLCODMREPROVA"})
            setCap(QString::fromLatin1(nm), QString());
        clearVerdictInputs();
        CMBOPCAO->setCurrentIndex(-1);
        // The party code went above: its name and a typed protocol number go with it.
        party->CMBRAZAOSOCIAL->setCurrentIndex(-1);
        // The text is cleared as well as the index, because queueFilters() filters by party
        // whenever this text is not empty.
        party->CMBRAZAOSOCIAL->setEditText(QString());
        TXTRMR->clear();
        // The remembered counts belong to orders read earlier. Kept, they could vouch for an order
        // under a count that is no longer the one shown.
        lotShown_.clear();
        blockedHere_.clear();
        countShown_ = {};
        // Nothing of a reversal started on one order may reach the next.
        CMBJUSTIFICATIVA->Clear();
        TXTJUSTIFICATIVA->clear();
        CHKESTORNO->setValueQuiet(0);
        // The reason's code is held twice: here for the reversal request and in LBLCES for the
        // screen and validate(). Both have to be emptied together.
        reversalCes_.reset();
        for (const char* nm : {"LBLCES", "LBLREGESTORNO", "LBLCTRLEESTORNO", "LBLNRCTRLESTORNO", "LBLTABELA", "LBLCAMPO", "LBLINFORMACAO"})
            setCap(QString::fromLatin1(nm), QString());
    });
}

// Moves the focus only to a control that can take it; a hidden or disabled one is passed over
// without a word. Callers that want a control on another tab therefore select that tab first.
void MORVAN_FRMVELDO_ORDEMSERVICO::focusOn(QWidget* w) {
    if (!w->isVisibleTo(this) || !w->isEnabled()) return;
    // A list takes the keys at its first unit.
    if (auto* g = qobject_cast<ui::FlexGrid*>(w); g && g->Rows() > 1) {
        // Row 0 is the header, so the first unit is row 1; the guard above keeps an empty list
        // out.
        g->setRow(1);
        g->refreshNow();
    }
    w->setFocus();
}

// Runs when an order is selected, when a lot is confirmed and in LIMPAR_CAMPOS(), but not between
// the units of a lot: the one verdict typed for a lot is meant for each unit in it.
void MORVAN_FRMVELDO_ORDEMSERVICO::clearVerdictInputs() {
    // Every verdict input starts empty (or at its default) for each unit: nothing typed for
    // one order may be recorded on the next.
    TXTOBSVELDO->clear();
    TXTOBSERVREPROVADO->clear();
    CMBEMBALAGEM->setCurrentIndex(-1);
    CMBEMBALAGEM->setEditText(QString());
    CMBMOTIVOREPROVA->setCurrentIndex(-1);
    CMBMOTIVOREPROVA->setEditText(QString());
    for (const char* nm : {"LBLCODMREPROVA", "LBLAUDITOR", "LBLCODAUDITOR", "LBLDATAPRONTO", "LBLHORAPRONTO"}) setCap(QString::fromLatin1(nm), QString());
}

// Stores the step before it rebuilds the screen, since the lists and the state's work read it back
// from LBLPKE. An empty choice, as left by clearing the list, changes nothing.
void MORVAN_FRMVELDO_ORDEMSERVICO::CMBSEL_Click() {
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        if (CMBSEL->Text().isEmpty()) return;
        const qint64 pke = OBTER_PKE(CMBSEL->Text());
        LBLPKE->setCaption(QString::number(pke));
        setState(stateForStep(pke));
        INICIAR_TELA();
    });
}

// Fills only the lists the current state uses and leaves the others as they stand.
void MORVAN_FRMVELDO_ORDEMSERVICO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == S_APROVAR) {
            CMBEMBALAGEM->Clear();
            const step::Result<VerdictUnit> u = unit();
            // DISPENSAR is offered only for account 45. A unit that cannot be taken simply gets
            // the two usual choices, without a message at this point.
            if (u.ok() && u->ccsp == 45) CMBEMBALAGEM->AddItem(QStringLiteral("DISPENSAR"));
            CMBEMBALAGEM->AddItem(QStringLiteral("NORMAL"));
            CMBEMBALAGEM->AddItem(QStringLiteral("URGENTE"));
            // NORMAL is preset, so an approval without a choice of packing still records one.
            CMBEMBALAGEM->setText_(QStringLiteral("NORMAL"));
        } else if (s == S_REPROVAR) {
            CARREGAR_COMBO_TABELA(CMBMOTIVOREPROVA, QStringLiteral("OSZTR_CTRLRP"), QStringLiteral("NOME_SRCTRL"));
        } else if (s == S_LOTE) {
            party->loadKinds();
        } else if (s == S_SEL && veldo::detail::classIn(stepCode(), {2351, 9310})) {
            // The list is built anew for the step, since the reasons offered depend on it.
            // showAgain() relies on this when it looks for the earlier reason in the fresh list.
            CMBJUSTIFICATIVA->Clear();
            // The code of a reason picked from the earlier list goes with it.
            reversalCes_.reset();
            setCap(QStringLiteral("LBLCES"), QString());
            for (const QString& reason : veldo::CARREGAR_JUSTIFICATIVAS(stepCode())) CMBJUSTIFICATIVA->AddItem(reason);
        }
    });
}

// The buttons from the state table, in the procedure's trap.
void MORVAN_FRMVELDO_ORDEMSERVICO::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

// Selects the lookup kind that the company's setting names, for example CTRLI, and leaves it in
// the global as well. A setting that matches none of the three codes leaves the options as they
// are.
void MORVAN_FRMVELDO_ORDEMSERVICO::presetKeyKind() {
    const QString key = OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_REVZIVEZUVA"), QStringLiteral("VGRID"), cRSS());
    g::CHAVE_VGRID = key;
    const struct {
        const char* code;
        ui::OptionButton* option;
        void (MORVAN_FRMVELDO_ORDEMSERVICO::*click)();
    } options[] = {{"CTRLI", OPTCTRLI, &MORVAN_FRMVELDO_ORDEMSERVICO::OPTCTRLI_Click},
                   {"OS", OPTOS, &MORVAN_FRMVELDO_ORDEMSERVICO::OPTOS_Click},
                   {"SERIE", OPTSERIE, &MORVAN_FRMVELDO_ORDEMSERVICO::OPTSERIE_Click}};
    for (const auto& o : options) {
        if (key != QLatin1String(o.code)) continue;
        // The handler is called explicitly on the next line, so that the prompt and the key rules
        // follow the option set here.
        o.option->setValue(true);
        (this->*o.click)();
    }
}

// Declares what each state shows, enables and offers, and the work that follows. Views limited to
// a step or a procedure stand before the general ones of the same state; keep that order when
// adding one. A panel that a view shows also belongs in the addPanel() list.
void MORVAN_FRMVELDO_ORDEMSERVICO::declareStates() {
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRASTATUS_VANTORIS, TABGERAL, FRAORDEMSERVICO, FRAAPROVAR,
                                                      FRAREPROVACAO, FRACTRLSAIDA, FRAFIM, FRACHECKLIST_A, FRACHKLIST, FRALOTE_AUDITANDO,
                                                      FRALOTE, FRARESULTADO, FRAESTORNAR, FRAPESQUISA, party->FRARAZAOSOCIAL,
                                                      product->FRAPRODUTO, product->FRAPRODUTO_SELECIONADO})
        addPanel(w);
    // The audit steps are the module's own procedure's: an order they select shows its verdict.
    const QString verdict = QStringLiteral("TECLE APROVAR - PARA APROVAR A AUDITORIA DO PRODUTO OU TECLE REPROVAR PARA REPROVAR O PRODUTO");
    // The view of a selected order at one of the four audit steps. It names no control for the
    // focus because showAudited() puts it on the approval button once the sheets are loaded.
    auto audited = [&](const char* pke) {
        return StateView{S_SEL, QString::fromLatin1(pke), {FRAOPCAO, TABGERAL, FRAORDEMSERVICO, FRAFIM}, {BTAPROVAR, BtReprovar}, verdict, nullptr, {CMBSEL},
                         {FRAOPCAO}, {}, {{TABGERAL, {0, 3}, 0}}, kOwnProcedure};
    };
    // The audit's data: the lot's units or the order with its end, then the approval.
    const QString data = QStringLiteral("INFORME OS DADOS DA AUDITORIA E TECLE SALVAR PARA FINALIZAR O PROCESSO");
    // Builds the verdict views. The approval frame appears for a rejection too, as it carries the
    // auditor, date and time; a rejection adds its own frame, both shown and enabled. The list of
    // panels is a copy, so adding to it does not affect the caller.
    auto deciding = [&](const QString& state, const QString& pke, QList<QWidget*> shown, const Tabs& tabs, QWidget* focus) {
        QList<QWidget*> enabled{CMBSEL};
        if (state == S_REPROVAR) {
            shown << FRAREPROVACAO;
            enabled << FRAREPROVACAO;
        }
        return StateView{state, pke, QList<QWidget*>{FRAOPCAO, TABGERAL, FRAAPROVAR} + shown, {BtConcluir}, data, focus, enabled, {FRAOPCAO}, {}, {tabs}};
    };
    // A lot shows tabs 1 and 5, a single order tabs 0, 1 and 3; both open on tab 1, where the
    // verdict is entered.
    const Tabs lotTabs{TABGERAL, {1, 5}, 1}, orderTabs{TABGERAL, {0, 1, 3}, 1};
    // A step under way rebuilds bare.
    auto underWay = [this](const QString& state) { return StateView{state, {}, {TABGERAL}, {}, QString(), nullptr, {CMBSEL}}; };
    // The last tab is the search, or the reversal where the reversal step shows it.
    const QList<TabCaption> search{{8, QStringLiteral("Pesquisa")}}, reversal{{8, QStringLiteral("Estornar")}};
    // The side screens and the verdict are the module's own procedure's; another module opening
    // this screen gets the same frames without them.
    const QList<QWidget*> sideScreens{BTRELVELDO, BTOS, BTPDTEFISCAL, BTRELATORIOSERV};
    const StateView start{S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRARESULTADO}, sideScreens,
                          QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA O PAINEL DE AJUDA"), CMBSEL, {FRAOPCAO, CMBSEL}, {}, {},
                          {{TABGERAL, {7}, 7}}, kOwnProcedure};
    const StateView selected{S_SEL, {}, {TABGERAL, FRAORDEMSERVICO, FRASTATUS_VANTORIS}, {BTAPROVAR, BtReprovar}, QString(), nullptr, {CMBSEL}, {}, {},
                             {{TABGERAL, {0}}}, kOwnProcedure};
    // Gives a view's twin for another module's procedure: same panels, no buttons and no procedure
    // restriction. The view is taken by value, so the original keeps both.
    auto withoutButtons = [](StateView v) {
        v.buttons.clear();
        v.prc.clear();
        return v;
    };
    setStates({
        start,
        withoutButtons(start),
        {S_INFORMAR, {}, {FRAOPCAO, CMBSEL, TABGERAL, FRAPESQUISA, party->FRARAZAOSOCIAL, product->FRAPRODUTO}, {},
         QStringLiteral("Informe o Nr da OS e Tecle Enter para Selecionala ,ou se desejar utilize outros Filtros de Pesquisa Disponiveis "),
         TXTNUMERO, {}, {CMBSEL}, {}, {{TABGERAL, {8}, 8, search}}},
        {S_AUDITAR_OS, {}, {FRAOPCAO, TABGERAL, FRARESULTADO, FRAPESQUISA, FRAOS, party->FRARAZAOSOCIAL, product->FRAPRODUTO}, {},
         QStringLiteral("De Um Click na Grid Para Selecionar a OS P/Auditar ,Se Preferir Utlize a ABA-Pesquisa,Para Selecionar a OS"),
         nullptr, {FRAOPCAO, CMBSEL, FRAOS, TXTNUMERO}, {}, {}, {{TABGERAL, {7, 8}, 7, search}}},
        {S_LOTE, {}, {FRAOPCAO, TABGERAL, FRALOTE, FRAPESQUISA, product->FRAPRODUTO, party->FRARAZAOSOCIAL}, {},
         QStringLiteral("VELDO POR LOTE - SELECIONE OS DADOS DA PESQUISA - TECLE PESQUISAR E AUDITE OS ITEMS SELECIONADOS"), nullptr,
         {CMBSEL}, {FRAOPCAO}, {}, {{TABGERAL, {6, 8}, 6, search}}},
        audited("1186"),
        audited("1187"),
        audited("1188"),
        audited("1189"),
        // The reversal step of another module's procedure: the order and its justification.
        {S_SEL, QStringLiteral("9310"), {TABGERAL, FRAORDEMSERVICO, FRASTATUS_VANTORIS, FRAESTORNAR}, {}, QString(), CMBJUSTIFICATIVA,
         {CMBSEL}, {}, {}, {{TABGERAL, {0, 8}, 8, reversal}}},
        selected,
        withoutButtons(selected),
        deciding(S_APROVAR, QStringLiteral("1187"), {FRALOTE_AUDITANDO}, lotTabs, BtConcluir),
        deciding(S_APROVAR, {}, {FRAORDEMSERVICO, FRAFIM}, orderTabs, BtConcluir),
        deciding(S_REPROVAR, QStringLiteral("1187"), {FRALOTE_AUDITANDO}, lotTabs, CMBMOTIVOREPROVA),
        deciding(S_REPROVAR, {}, {FRAORDEMSERVICO, FRAFIM}, orderTabs, CMBMOTIVOREPROVA),
        underWay(S_PESQUISAR),
        underWay(S_CONFIRMAR),
        underWay(S_ESTORNAR),
        underWay(S_ESTOQUE),
    });
    // What the step or the order decides once the table has shown its state.
    const auto stamped = [this] {
        // Stamps date, time and auditor when the verdict frame opens, not when it is recorded.
        // LBLCODAUDITOR is more than display: validate() refuses an approval while it is empty.
        setCap(QStringLiteral("LBLDATAPRONTO"), login::workingDateText());
        setCap(QStringLiteral("LBLHORAPRONTO"), ui::Now().time().toString(QStringLiteral("HH:mm:ss")));
        setCap(QStringLiteral("LBLAUDITOR"), login::context().userName);
        setCap(QStringLiteral("LBLCODAUDITOR"), login::userCodeText());
    };
    // Work done after the panels of a state are visible. Loading or focusing earlier would have no
    // effect on controls still hidden, since focusOn() passes those over.
    setStateWork({
        {S_INICIAR, [this] { AJUSTAR_GRIDFLUXO_TRABALHO(); }},
        {S_INFORMAR, [this] {
             // OPTOS_Click() deliberately leaves the focus alone in this state, so the focus is
             // set as the last step.
             product->OPTBUSCA_PNCLIENTE_Click();
             OPTOS_Click();
             focusOn(TXTNUMERO);   // the help line asks for the order number
         }},
        {S_AUDITAR_OS, [this] {
             // The lookup kind is set before the list loads. The handlers called here do not take
             // the focus in this state, so it stays free for the list or the box below.
             presetKeyKind();
             CARREGAR_GRIDFLUXO_TRABALHO();
             TXTNUMERO->setProperty("TabIndex", 0);
             // The next key picks a unit of the list; with none listed, it is typed into the lookup.
             if (GRIDDADOS->Rows() > 1) {
                 focusOn(GRIDDADOS);
             } else {
                 // The box lies on the search tab, and focusOn() ignores a control that is not
                 // visible; the tab has to come first.
                 TABGERAL->setTab(8);
                 focusOn(TXTNUMERO);
             }
         }},
        {S_LOTE, [this] {
             product->OPTTIPO_SERVICO_Click();
             product->OPTBUSCA_PNCLIENTE_Click();
             CARREGAR_GRIDOS_VELDO_LOTE();
             focusOn(GRIDPRODUTOS);
         }},
        {S_SEL, [this] {
             if (ownProcedure()) showAudited();
             // The button waits for the box to be ticked again after every rebuild.
             else if (stepCode() == 9310) CHKESTORNO->setValueQuiet(0);
         }},
        {S_APROVAR, stamped},
        {S_REPROVAR, stamped},
    });
}

// The order the module's own audit selected: its service and technical sheets, the item's
// situation and, for a divergent item, the right part number.
void MORVAN_FRMVELDO_ORDEMSERVICO::showAudited() {
    // Adds to the loaded order what only the own audit needs. It runs as the state's work, after
    // MOSTRAR_DADOS() has filled LBLOS, from which both sheets are read.
    veldo::showGrid(GRIDRELSERVICO, veldo::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE(cap(QStringLiteral("LBLOS"))));
    veldo::showGrid(GRIDFICHATEC, veldo::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA(cap(QStringLiteral("LBLOS"))));
    const step::Result<VerdictUnit> u = unit();
    // ok() is tested first because a refused unit has no value to read; the order then counts as
    // not divergent and the notice stays hidden.
    const bool div = u.ok() && u->itemDivergent();
    if (div) LBLSITITEM->setBackColor(255);
    else if (u.ok() && u->itemOk()) LBLSITITEM->setBackColor(12648384);
    LBLMOSTRARPNCORRETO->setVisible(div);
    L(QStringLiteral("LBLPNCORRETO"))->setVisible(div);
    // An order without a purchase order number carries 0 instead of an empty label.
    if (cap(QStringLiteral("LBLNRPEDIDO")).isEmpty()) setCap(QStringLiteral("LBLNRPEDIDO"), QStringLiteral("0"));
    focusOn(BTAPROVAR);
}

// Loads the order named in LBLOS into the labels and remembers the change count it was read with.
// It runs for a selected order and again for each unit of a lot; m_orderMissing tells the lot loop
// that no such order was found. An empty LBLOS leaves everything as it was.
void MORVAN_FRMVELDO_ORDEMSERVICO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        m_orderMissing = false;
        const QString os = cap(QStringLiteral("LBLOS"));
        if (os.isEmpty()) return;
        const std::optional<qint64> nr = parse::whole(os);
        // A text that is no whole number ends the load through the procedure's trap, before any
        // label is touched.
        if (!nr) throw ui::RuntimeError(QStringLiteral("numero de OS invalido: ") + os);
        // Nothing of the previous order may reach this one's verdict.
        for (const char* nm : {"LBLvFAT", "LBLvVDA", "LBLvSERV"}) setCap(QString::fromLatin1(nm), QStringLiteral("0"));
        for (const char* nm : {"LBLTDA", "LBLSEMANA", "LBLIDocc"}) setCap(QString::fromLatin1(nm), QString());
        // Set only by the approval check of orders with service 10 or 12, so it must not outlive
        // the order it was cut from.
        SEQUENCIAL_52S.clear();
        // The position's change count is read with its status; what is shown now supersedes
        // what this screen's own block left.
        countShown_ = {*nr, std::nullopt};
        blockedHere_.remove(*nr);
        // Called with the header's row during the load. A null count leaves the one in countShown_
        // absent, and the writers then refuse the unit rather than record it unchecked.
        const auto keep = [this](const db::Recordset& row) {
            if (const db::Field c = row[QStringLiteral("VERSAO_POSICAO")]; !c.isNull()) countShown_.count = c.toLong();
        };
        if (!osheader::load(this, osheader::workstation(), *nr, keep)) {
            m_orderMissing = true;
            return;
        }
        const step::Result<VerdictUnit> u = unit();
        if (u.ok() && u->itemDivergent()) LBLSITITEM->setBackColor(255);
        else if (u.ok() && u->itemOk()) LBLSITITEM->setBackColor(12648384);
        const QString tda = L(QStringLiteral("LBLTDA"))->Caption();
        setCap(QStringLiteral("LBLTDA"), tda == QLatin1String("S") ? QStringLiteral("FIXO") : tda == QLatin1String("I") ? QStringLiteral("INTERMITENTE") : QString());
        setCap(QStringLiteral("LBLDIAS"), osheader::daysSinceEntry(cap(QStringLiteral("LBLDATAENTRADA")), cap(QStringLiteral("LBLSPK"))));
        if (u.ok() && u->ibm) {
            // The week is that of the current date, not of the order's entry, written with two
            // digits: week 7 becomes 07.
            CALEND->setValue(ui::Date());
            LBLSEMANA->setCaption(QString::number(CALEND->week()).rightJustified(2, QLatin1Char('0')));
        }
        // Runs last, once the order's own labels are loaded; the rates it sets are picked up by
        // the next unit().
        MOSTRAR_DADOS_FISCAIS();
    });
}

// ---- checks and next status ----

void MORVAN_FRMVELDO_ORDEMSERVICO::markBlocked(const QList<qint64>& orders) {
    // The block stays even though the verdict is refused: a step of its own.
    QHash<qint64, std::optional<qint64>> counts;
    // All orders are blocked in one transaction, so either the whole list is at 449 or none of it.
    // The map is emptied inside the step, so that a run repeated from the start would not mix old
    // counts with new ones.
    const step::Result<> blocked = step::run([&] {
        counts.clear();
        step::Transaction tx(QStringLiteral("VANTORIS"));
        for (qint64 os : orders) {
            db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 449 WHERE NR_OS = ?"), {os});
            // Read after the update and in the same transaction, so it is the count this block
            // itself left.
            counts.insert(os, serviceorder::positionCount(os));
        }
        step::follow(step::Document::Os, orders);
        tx.commit();
    });
    db::FECHAR_CONEXAO();
    // After a refused block the remembered statuses stay untouched, as nothing was written that
    // they should match.
    if (blocked.refused()) {
        step::show(blocked.refusal());
        return;
    }
    // The block is this screen's own step, not a change by someone else: a later "Concluir"
    // of the same units expects it.
    for (qint64 os : orders) {
        // The lot loop compares each unit's present status with the one remembered here. A unit
        // confirmed at 410 and then blocked reads 449; with this entry also at 449, and 449 still
        // inside the lot's band of 400 to 449, a second "Concluir" accepts it.
        if (lotShown_.contains(os)) lotShown_[os] = {449, counts.value(os)};
        blockedHere_.insert(os, counts.value(os));
    }
}

// Checks what the current state requires before its step goes on, so the state has to be set
// before check() is called. It does more than look: in SEL it writes the order found to LBLOS, and
// an approval without a free order line blocks the units. States without a branch are admitted.
step::InputCheck MORVAN_FRMVELDO_ORDEMSERVICO::validate() {
    const step::InputCheck admitted = step::InputCheck::admit(), refused = step::InputCheck::refuse();
    const QString s = state();
    const std::optional<qint64> pke = stepCode();
    auto required = [this](const QString& text, const QString& label, QWidget* focus) {
        if (!text.isEmpty()) return true;
        refuse(QStringLiteral("Informação Obrigatoria Ausente !! ") + label +
                   QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
               focus, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"), ui::vbExclamation);
        return false;
    };
    // Like required(), for an entry made of two parts, such as a name and its code: one empty part
    // is enough to refuse. It stops a text that was typed but never resolved to a code.
    auto requiredBoth = [this](const QString& a, const QString& b, const QString& label, QWidget* focus) {
        if (!a.isEmpty() && !b.isEmpty()) return true;
        refuse(QStringLiteral("Informação Obrigatoria Ausente !! ") + label +
                   QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
               focus, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"), ui::vbExclamation);
        return false;
    };
    if (s == S_SEL) {
        // With this literal text in the box no lookup takes place, and LBLOS stays as it is.
        if (TXTNUMERO->text() == QLatin1String("NR OS")) return admitted;
        // Emptied before the lookup, so that a refused key cannot leave the previous order
        // selected; the label ends at the order found, or at 0.
        setCap(QStringLiteral("LBLOS"), QString());
        QString key = TXTNUMERO->text();
        const OsAdmission found = VALIDAR_PROCESSO_OS(int(pke.value_or(0)), LBLMOSTRAOS->Caption(), key);
        // Showing the message and refusing are separate: admission depends only on whether an
        // order number above 0 came back.
        rules::showRefusal(found.ruling);
        const qint64 os = found.nrOs;
        setCap(QStringLiteral("LBLOS"), QString::number(os > 0 ? os : 0));
        return os > 0 ? admitted : refused;
    } else if (s == S_CONFIRMAR) {
        // Only the lot step is confirmed with a customer and a product; at the other steps there
        // is nothing to check here.
        if (pke != 1187) return admitted;
        const QString rs = party->CMBRAZAOSOCIAL->Text();
        const QString label = QStringLiteral("Dados do Cliente");
        // A customer without a head office of its own is chosen by its code alone.
        if (!requiredBoth(rs, cap(QStringLiteral("LBLCMZ")).isEmpty() ? cap(QStringLiteral("LBLCRS")) : cap(QStringLiteral("LBLCMZ")), label, nullptr))
            return refused;
        if (!requiredBoth(rs, cap(QStringLiteral("LBLCRS")), label, nullptr)) return refused;
        return required(cap(QStringLiteral("LBLCODPROD")), QStringLiteral("Dados do Produto"), nullptr) ? admitted : refused;
    } else if (s == S_APROVAR) {
        const step::Result<VerdictUnit> taken = unit();
        if (taken.refused()) {
            step::show(taken.refusal());
            return refused;
        }
        const VerdictUnit& u = taken.value();
        // The checks of order lines apply only to units for which foc() holds. Other units go
        // straight to the auditor check at the end.
        if (u.foc()) {
            if (u.lineBacked()) {
                // CONSISTE_LASTRO() is asked for account 19 alone, and only when the unit is
                // backed by a line.
                if (u.ccsp == 19 && rules::showRefusal(veldo::CONSISTE_LASTRO(u))) return refused;
                if (u.cs == 10 || u.cs == 12) {
                    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
                    db::Recordset r(QStringLiteral("SELECT A.NR_OS, B.IBM_52S FROM OS_FICHAENTRADA A LEFT JOIN OS_FICHAENTRADA_IBM B ON B.NRFE = A.NRFE"
                                                   " WHERE A.SIT_REG = 'E' AND A.NR_OS = ? LIMIT 1"),
                                    {u.os.value_or(0)});
                    db::FECHAR_CONEXAO();
                    // The two refusals differ on purpose: without an entry record there is nothing
                    // to complete, while a record without a 52S can be completed by the user. The
                    // rows are read after the connection is closed, as in the other reads of this
                    // screen.
                    if (r.EOF_()) {
                        refuse(QStringLiteral("NÃO FOI OBTIDO OS DADOS DA FICHA TECNICA- DO PRODUTO"), nullptr);
                        return refused;
                    }
                    // The stored label replaces the one on screen only when there is one; a null
                    // leaves the screen's value to be judged.
                    if (!r["IBM_52S"].isNull()) setCap(QStringLiteral("LBLIBM52S"), r["IBM_52S"].toString());
                    const QString label52 = cap(QStringLiteral("LBLIBM52S"));
                    if (label52.isEmpty()) {
                        refuse(QStringLiteral("POR FAVOR VERIFICAR - NÃO POSSUI 52S CADASTRADA NA ENTRADA DO PRODUTO - POR FAVOR ,CADASTRE A 52S PARA PODER PROSSEGUIR"), nullptr);
                        return refused;
                    }
                    // Positions count from 0: the week is characters 16 and 17, character 18 is
                    // skipped, the sequence is 19 to 21. From ABCDEFGHIJKLMNOP07-123 come 07 and
                    // 123. A label of 16 characters or fewer gives an empty week and is refused
                    // below.
                    const QString week = label52.mid(16, 2);
                    SEQUENCIAL_52S = label52.mid(19, 3);
                    if (week.isEmpty()) {
                        refuse(QStringLiteral("POR FAVOR VERIFICAR - NÃO POSSUI 52S CADASTRADA CORRETAMENTE NA ENTRADA DO PRODUTO-FALTA SEMANA E SEQUENCIAL- POR FAVOR ,CADASTRE A 52S PARA PODER PROSSEGUIR"), nullptr);
                        return refused;
                    }
                }
            } else if (u.cs == 1 && u.lineTied()) {
                // The family is read without a further test in the line lookup below, so a product
                // without one has to be refused here.
                if (!u.cFamProd) {
                    refuse(QStringLiteral("O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA"), nullptr);
                    return refused;
                }
                // The customer's own code, or its head office's.
                const std::optional<qint64> party = u.idcRs == 1 ? u.crs : u.cmz;
                // An idcRs of 1 takes the customer's own code, any other value or none takes the
                // head office's. If the code chosen is absent the approval stops here, since the
                // lookup needs it.
                if (!party) {
                    refuse(QStringLiteral("O Sistema não Obteve o Codigo da Matriz ,Por Favor Informe ao Supervisor Tecnico"), nullptr);
                    return refused;
                }
                // The check only looks: the verdict takes the line with its own rows, so a
                // verdict that fails or is refused leaves it free.
                const qint64 idocc = OCC_LINHA_DISPONIVEL(*party, *u.cFamProd, u.os.value_or(0));
                // Written even when it is 0, so that a line found for an earlier unit does not
                // remain in the label.
                setCap(QStringLiteral("LBLIDocc"), QString::number(idocc));
                // Kept for unit(), so that the recording uses the same customer, own or head
                // office, under which the line was found.
                if (idocc != 0) occCustomer_ = *party;
                if (idocc == 0) {
                    ui::MsgBox(rules::kOccNaoCadastrada, ui::vbInformation);
                    ui::MsgBox(kNoBalance, ui::vbOKOnly);
                    QList<qint64> units;
                    // At steps 1186 and 1188 the order itself is blocked. In a lot, the first unit
                    // without a line blocks every unit still in the audit list, not just itself.
                    // At step 1189 the list stays empty and no order is blocked.
                    if (pke == 1186 || pke == 1188) {
                        if (u.os) units << *u.os;
                    } else if (pke == 1187) {
                        for (int r = 1; r < GRIDAUDITAR->Rows(); ++r)
                            if (const auto os = parse::whole(GRIDAUDITAR->TextMatrix(r, 0))) units << *os;
                    }
                    markBlocked(units);
                    return refused;
                }
            }
        }
        // The label is stamped when the verdict frame opens, so it is empty when that has not
        // happened or nobody is signed in.
        if (cap(QStringLiteral("LBLCODAUDITOR")).isEmpty()) {
            refuse(QStringLiteral("POR FAVOR INFORNE O AUDITOR"), nullptr);
            return refused;
        }
    } else if (s == S_REPROVAR) {
        if (!required(cap(QStringLiteral("LBLCODMREPROVA")), QStringLiteral("Motivo da Rejeição do Produto"), CMBMOTIVOREPROVA)) return refused;
        if (TXTOBSERVREPROVADO->text().isEmpty()) {
            TXTOBSERVREPROVADO->clear();
            // Called with an empty text just to show the standard message and move the focus; its
            // answer is known, so the refusal is returned separately.
            required(QString(), QStringLiteral("Observação da Reprovação"), TXTOBSERVREPROVADO);
            return refused;
        }
    } else if (s == S_PESQUISAR) {
        // The customer's code is tested, not the name: a name typed without being picked leaves
        // the code empty and is refused.
        if (!required(cap(QStringLiteral("LBLCRS")), QStringLiteral("Razão Social"), party->CMBRAZAOSOCIAL)) return refused;
        return required(cap(QStringLiteral("LBLCODPROD")), QStringLiteral("Dados do Produto"), nullptr) ? admitted : refused;
    } else if (s == S_ESTORNAR) {
        if (!requiredBoth(CMBJUSTIFICATIVA->Text(), cap(QStringLiteral("LBLCES")), QStringLiteral("Motivo da Justificativa do Estorno"), nullptr))
            return refused;
        return required(TXTJUSTIFICATIVA->text(), QStringLiteral("Justificativa do Estorno"), TXTJUSTIFICATIVA) ? admitted : refused;
    }
    return admitted;
}

// Lets the rules choose the order's next status without recording the verdict. It acts only in the
// verdict states of the own procedure, or at step 9310 of another one; elsewhere it returns
// without a message.
void MORVAN_FRMVELDO_ORDEMSERVICO::ATUALIZAR_STATUS_VANTORIS() {
    proc(QStringLiteral("ATUALIZAR_STATUS_VANTORIS"), [this] {
        const QString s = state();
        const bool ruled = ownProcedure() ? (s == S_APROVAR || s == S_REPROVAR || s == S_ESTOQUE) : stepCode() == 9310;
        if (!ruled) return;
        step::Result<VerdictUnit> taken = unit();
        if (taken.refused()) {
            step::show(taken.refusal());
            return;
        }
        VerdictUnit u = std::move(taken).value();
        veldo::ATUALIZAR_STATUS_VANTORIS(u);
        // The labels are updated before the test, so that LBLSPK_NEW shows the outcome of this run
        // and not a status left from an earlier one.
        takeBack(u);
        if (!u.spkNew) {
            // No status for this verdict: nothing is written rather than a stale or empty status.
            refuse(QStringLiteral("NÃO EXISTE STATUS DEFINIDO PARA ESTE PROCESSO NESTA SITUAÇÃO DA ORDEM DE SERVIÇO - OS>> ") + cap(QStringLiteral("LBLOS")) +
                       QStringLiteral(" STATUS ATUAL >> ") + LBLSPK->Caption() + QStringLiteral(" - A AUDITORIA NÃO FOI GRAVADA, POR FAVOR INFORME AO SUPERVISOR"),
                   nullptr);
        }
    });
}

// ---- order lookup ----

void MORVAN_FRMVELDO_ORDEMSERVICO::OPTOS_Click() {
    proc(QStringLiteral("OPTOS_Click"), [this] {
        LBLMSGOS->setCaption(m_key->mark(QStringLiteral("OS"))->prompt);
        // The box is touched only while empty. GRIDDADOS_Click() relies on this: it puts the
        // number in first, then calls this handler to mark the kind, and the focus does not move.
        if (TXTNUMERO->text().isEmpty()) {
            TXTNUMERO->setVisible(true);
            const QString s = state();
            // In these states the screen is being built and the state's own work sets the focus;
            // taking it here would pull it away from the list.
            if (s != S_INICIAR && s != QLatin1String("ABERTURA") && s != S_AUDITAR_OS && s != S_INFORMAR && TXTNUMERO->isVisibleTo(this))
                TXTNUMERO->setFocus();
        }
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::OPTCTRLI_Click() {
    proc(QStringLiteral("OPTCTRLI_Click"), [this] {
        LBLMSGOS->setCaption(m_key->mark(QStringLiteral("CTRLI"))->prompt);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->setVisible(true);
        // A number typed under another kind is no valid label, so the box starts empty.
        // OPTOS_Click() and OPTSERIE_Click() keep the text.
        TXTNUMERO->clear();
        if (state() != S_AUDITAR_OS && TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::OPTSERIE_Click() {
    proc(QStringLiteral("OPTSERIE_Click"), [this] {
        LBLMSGOS->setCaption(m_key->mark(QStringLiteral("SERIE"))->prompt);
        TXTNUMERO->setVisible(true);
        if (state() != S_INICIAR) TXTNUMERO->setProperty("TabIndex", 0);
    });
}

// Hands each key to the key box, which filters it by the chosen kind and runs the callback once
// the key is entered. The state has to be SEL before check(), or validate() would judge another
// state's inputs. A refused key empties the box for the next try.
void MORVAN_FRMVELDO_ORDEMSERVICO::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        m_key->press(key, [this] {
            setState(S_SEL);
            if (check().admitted()) {
                INICIAR_TELA();
                return;
            }
            TXTNUMERO->clear();
            if (TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
        });
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        if (LBLPKE->Caption().isEmpty()) return;
        // The header row names no order.
        if (GRIDDADOS->Row() < 1 || GRIDDADOS->Rows() < 2) return;
        // Column 0 is the order number. The click then takes the same path as a typed key, so a
        // listed order is admitted or refused by the same rules.
        TXTNUMERO->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        OPTOS_Click();
        setState(S_SEL);
        if (check().admitted()) INICIAR_TELA();
    });
}

// Marks or unmarks a unit for the lot. Column 0 is the mark and column 1 the order number, one
// further right than in the work list.
void MORVAN_FRMVELDO_ORDEMSERVICO::GRIDPRODUTOS_Click() {
    proc(QStringLiteral("GRIDPRODUTOS_Click"), [this] {
        if (GRIDPRODUTOS->Rows() <= 1 || GRIDPRODUTOS->Row() < 1) return;
        const int r = GRIDPRODUTOS->Row();
        // The unit is looked up by its order number through the key box, which then shows
        // again what the user left in it: a marked row is never a key the user typed.
        const QString typed = TXTNUMERO->text(), kind = LBLMOSTRAOS->Caption();
        LBLMOSTRAOS->setCaption(orderkey::kind(QStringLiteral("OS"))->label);
        TXTNUMERO->setText(GRIDPRODUTOS->TextMatrix(r, 1));
        setState(S_SEL);
        // The check reads the box and its kind label, so both are restored right after it, before
        // the refusal is acted on. It also leaves the clicked order in LBLOS; the lot loop sets
        // that label again for each unit.
        const bool refused = check().refused();
        TXTNUMERO->setText(typed);
        LBLMOSTRAOS->setCaption(kind);
        if (refused) return;
        // A second click takes the mark off. Only units admitted by the check get this far.
        GRIDPRODUTOS->setTextMatrix(r, 0, GRIDPRODUTOS->TextMatrix(r, 0).isEmpty() ? QStringLiteral("SIM") : QString());
        // The confirm button is hidden first and shown again only if some row is still marked, so
        // removing the last mark hides it.
        BTCONFIRMAR->setVisible(false);
        for (int i = 1; i < GRIDPRODUTOS->Rows(); ++i)
            if (GRIDPRODUTOS->TextMatrix(i, 0) == QLatin1String("SIM")) {
                BTCONFIRMAR->setVisible(true);
                break;
            }
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::TXTRMR_KeyPress(int& key) {
    proc(QStringLiteral("TXTRMR_KeyPress"), [&] {
        // Digits, Backspace (8) and Enter (13) pass; any other key is set to 0 and thereby
        // swallowed.
        if ((key >= '0' && key <= '9') || key == 8 || key == 13) return;
        key = 0;
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::TXTRMR_LostFocus() {
    proc(QStringLiteral("TXTRMR_LostFocus"), [this] {
        if (TXTRMR->text().isEmpty()) return;
        const std::optional<qint64> n = parse::whole(TXTRMR->text());
        // The order of the tests matters: the number is narrowed to int range first, so
        // 3000000000, above 2147483647, never reaches the lookup. The search button appears only
        // for an admitted protocol.
        if (n && *n <= INT32_MAX && !rules::showRefusal(VALIDAR_PROCESSO_RMR(int(stepCode().value_or(0)), *n))) {
            BTPESQUISAR->setVisible(true);
            return;
        }
        // Only a number that was never looked up needs this message; for the others showRefusal()
        // has already told the user why.
        if (!n || *n > INT32_MAX)
            ui::MsgBox(QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), ui::vbInformation, QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO"));
        TXTRMR->clear();
        if (TXTRMR->isVisibleTo(this)) TXTRMR->setFocus();
    });
}

// ---- work list and batch ----

namespace {

// One row per unit: the customer part number is the unit's first, not a join that repeats the unit.
const QString kUnitColumns = QStringLiteral(
    "SELECT V.NR_OS, V.RMR, V.IDtRS, V.CRS, V.CMZ, V.NR_NFE, V.DT_NFE, A.CTRL_INTERNO, A.SERIE_PECA, A.SIT_ITEM, A.DM, A.CCSP,"
    " B.SPK, D.NOME_CCSP, D.TP_DEBITO, D.CS, D1.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO,"
    " (SELECT J.PN_CLIENTE FROM SIS_PRODUTO_PNCLIENTE J WHERE J.CODPROD = A.CODPROD ORDER BY J.cPNCLIENTE LIMIT 1) AS PN_CLIENTE,"
    " C.RAZAO_SOCIAL, U.NOME AS TECNICO, Z.STATUS");
// Left joins, so that a unit whose account, product, customer, technician or status row is absent
// still appears, with empty cells. productFilter() refers to the alias P from this list.
const QString kUnitJoins = QStringLiteral(
    " LEFT JOIN OS A ON A.NR_OS = V.NR_OS"
    " LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
    " LEFT JOIN osztr_servico D1 ON D1.CS = D.CS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN SIS_RS_CLIENTE C ON C.CRS = V.CRS"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = V.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK");
// In the order of the position's status index: status, then order number, so a screen of them
// is read from the index where the last one ended, never the whole band sorted.
const QList<parts::Key> kUnitOrder{{QStringLiteral("B.SPK"), QStringLiteral("SPK")}, {QStringLiteral("B.NR_OS"), QStringLiteral("NR_OS")}};

// The units' list: the order, its unit and party, the RMR and entry NF-e, the account and
// the status; the batch list puts the audit mark before them.
gridtable::Columns unitColumns(int rmrWidth, int debitWidth, int osWidth) {
    using workqueue::col;
    // Other methods read these columns by position: 0 is the order number, 9 the CS and 10 the
    // CCSP that BtConcluir_Click() copies for each unit. The batch list has its mark in front, so
    // all positions there are one higher. Insert new columns only after these, or adjust those
    // readers.
    return {col(QStringLiteral("NR OS"), osWidth, QStringLiteral("NR_OS")), col(QStringLiteral("PN CLIENTE"), 1800, QStringLiteral("PN_CLIENTE")),
            col(QStringLiteral("PRODUTO"), 5000, QStringLiteral("NOME_PRODUTO")), col(QStringLiteral("CTRLI"), 850, QStringLiteral("CTRL_INTERNO")),
            col(QStringLiteral("SERIE/MATRICULA"), 1600, QStringLiteral("SERIE_PECA"), ui::FlexGrid::CenterCenter),
            col(QStringLiteral("TECNICO"), 3500, QStringLiteral("TECNICO")), col(QStringLiteral("RAZAO SOCIAL"), 5000, QStringLiteral("RAZAO_SOCIAL")),
            col(QStringLiteral("RMR"), rmrWidth, QStringLiteral("RMR")),
            workqueue::cell(QStringLiteral("NOTA ENTRADA"), 2000, workqueue::nfe(QStringLiteral("NR_NFE"), QStringLiteral("DT_NFE"))),
            col(QStringLiteral("CS"), 800, QStringLiteral("CS")), col(QStringLiteral("CCSP"), 800, QStringLiteral("CCSP")),
            col(QStringLiteral("TIPO DE DEBITO"), debitWidth, QStringLiteral("TP_DEBITO")),
            col(QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000, QStringLiteral("STATUS"))};
}

const QString kSelected = QStringLiteral("Foram Selecionados um Total de "), kItems = QStringLiteral(" Itens");

// Counting the waiting units would read each of them with its queue row, so a list longer than
// its first screen says "mais de" the units shown until its last one is.
const viewer::ResultProfile& unitList() {
    // Built once, on first use, and shared by later loads.
    static const viewer::ResultProfile p = [] {
        viewer::ResultProfile u = workqueue::profile(unitColumns(1000, 2500, 900), kSelected, kItems);
        u.countedUpTo = 0;
        return u;
    }();
    return p;
}
const viewer::ResultProfile& batchList() {
    static const viewer::ResultProfile p = workqueue::profile(gridtable::Columns{workqueue::col(QStringLiteral("AUDITAR"), 1000)} + unitColumns(1100, 2000, 1000),
                                                              kSelected, kItems);
    return p;
}
const viewer::ResultProfile& auditList() {
    static const viewer::ResultProfile p = workqueue::profile(unitColumns(1100, 2000, 1000));
    return p;
}

} // namespace

// Appends the party and protocol conditions for one queue row, given its alias. units() calls it
// twice, for the row itself and for its rivals, so both are judged by the same conditions. Column
// names come from this method alone; the user's values travel as parameters.
void MORVAN_FRMVELDO_ORDEMSERVICO::queueFilters(SqlText& s, const QString& row) const {
    const auto add = [&](const QString& column, const QString& label) {
        s.add(QStringLiteral(" AND %1.%2 = ?").arg(row, column), {parse::whole(cap(label)).value_or(0)});
    };
    // Codes left in the labels count only while a party name is shown, so emptying the name lifts
    // the filter.
    if (!party->CMBRAZAOSOCIAL->Text().isEmpty()) {
        if (!cap(QStringLiteral("LBLIDtRS")).isEmpty()) add(QStringLiteral("IDtRS"), QStringLiteral("LBLIDtRS"));
        // MATRIZ + FILIAL filters by the head office's code and so brings in all units under it;
        // otherwise the customer's own code limits the list to that one customer.
        if (cap(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL")) {
            if (!cap(QStringLiteral("LBLCMZ")).isEmpty()) add(QStringLiteral("CMZ"), QStringLiteral("LBLCMZ"));
        } else if (!cap(QStringLiteral("LBLCRS")).isEmpty()) {
            add(QStringLiteral("CRS"), QStringLiteral("LBLCRS"));
        }
    }
    if (!TXTRMR->text().trimmed().isEmpty()) s.add(QStringLiteral(" AND %1.RMR = ?").arg(row), {parse::whole(TXTRMR->text()).value_or(0)});
}

// The product belongs to the order, not to its queue row, so this condition is applied once
// outside and not repeated for the rival rows.
void MORVAN_FRMVELDO_ORDEMSERVICO::productFilter(SqlText& s) const {
    if (!cap(QStringLiteral("LBLCODPROD")).isEmpty()) s.add(QStringLiteral(" AND P.CODPROD = ?"), {parse::whole(cap(QStringLiteral("LBLCODPROD"))).value_or(0)});
}

// The units whose position status lies in the band, each once: the unit's active queue row of
// the lowest key among those the filters keep.
parts::List MORVAN_FRMVELDO_ORDEMSERVICO::units(qint64 low, qint64 high) const {
    // Each order appears once. With active queue rows 5 and 9 for an order, 9 is dropped because 5
    // exists. If only row 9 has the protocol asked for, 5 fails the same filter inside NOT EXISTS
    // and 9 is kept; without the filter there, the order would vanish from the list.
    SqlText from;
    from << QStringLiteral(" FROM OS_ARQUIVO_POSICAO B JOIN VELDO_ARQUIVO V ON V.NR_OS = B.NR_OS AND V.SIT_REG = 'E'");
    queueFilters(from, QStringLiteral("V"));
    from << QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM VELDO_ARQUIVO X WHERE X.NR_OS = V.NR_OS AND X.SIT_REG = 'E' AND X.ID < V.ID");
    queueFilters(from, QStringLiteral("X"));
    from << QStringLiteral(")") + kUnitJoins;
    // Both ends belong to the band. Text and parameters are appended together, so they stay in the
    // same order; a condition moved in the text has to take its parameters with it.
    from.add(QStringLiteral(" WHERE B.SPK BETWEEN ? AND ?"), {low, high});
    productFilter(from);
    return parts::List(kUnitColumns, from, kUnitOrder);
}

void MORVAN_FRMVELDO_ORDEMSERVICO::AJUSTAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"), [this] {
        LBLITENSELECIONADOS_OS->setVisible(false);
        viewer::ResultList(GRIDDADOS, nullptr).layout(unitList());
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] {
        AJUSTAR_GRIDFLUXO_TRABALHO();
        // Without a step there is no band to list; the grid keeps its headings and no rows.
        if (LBLPKE->Caption().isEmpty()) return;
        // Step 1189 lists statuses 425 to 428, any other step 400 to 424. Neither range includes
        // 449, so an order blocked for want of a line leaves this list and appears only in the
        // lot's.
        const bool outsourced = stepCode() == 1189;
        // The first screen now, the rest as the grid is scrolled, each part under this trap.
        units_ = viewer::ResultList(GRIDDADOS, LBLITENSELECIONADOS_OS);
        // The result list is a member because it goes on fetching while the user scrolls, long
        // after this method has returned.
        if (units_.loadParts(unitList(), units(outsourced ? 425 : 400, outsourced ? 428 : 424),
                             [this](const std::function<void()>& fetch) { proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), fetch); }) > 0)
            GRIDDADOS->setVisible(true);
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::AJUSTAR_GRIDPRODUTOS() {
    proc(QStringLiteral("AJUSTAR_GRIDPRODUTOS"), [this] { viewer::ResultList(GRIDPRODUTOS, nullptr).layout(batchList()); });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::CARREGAR_GRIDOS_VELDO_LOTE() {
    proc(QStringLiteral("CARREGAR_GRIDOS_VELDO_LOTE"), [this] {
        AJUSTAR_GRIDPRODUTOS();
        if (LBLPKE->Caption().isEmpty()) return;
        // The whole list is loaded at once, unlike the work list: the marks sit in the grid's own
        // rows, and confirming goes through all of them. The band reaches up to 449, so blocked
        // units can be judged again.
        if (viewer::ResultList(GRIDPRODUTOS, LBLITENSELECIONADOS).load(batchList(), units(kLotLow, kLotHigh).whole()) == 0) {
            LBLITENSELECIONADOS->setVisible(false);
            ui::MsgBox(QStringLiteral("Não Foi Selecionado Nenhum Registro Na Pesquisa Especificada"), ui::vbOKOnly);
            return;
        }
        TABGERAL->setTab(6);
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::AJUSTAR_GRIDAUDITAR() {
    proc(QStringLiteral("AJUSTAR_GRIDAUDITAR"), [this] { viewer::ResultList(GRIDAUDITAR, nullptr).layout(auditList()); });
}

// Copies the marked units to the audit list and records the status and change count each one has
// at this moment. BtConcluir_Click() judges each unit against these values.
void MORVAN_FRMVELDO_ORDEMSERVICO::CARREGAR_GRIDAUDITAR_LOTE() {
    proc(QStringLiteral("CARREGAR_GRIDAUDITAR_LOTE"), [this] {
        AJUSTAR_GRIDAUDITAR();
        QList<int> marked;
        for (int r = 1; r < GRIDPRODUTOS->Rows(); ++r)
            if (GRIDPRODUTOS->TextMatrix(r, 0) == QLatin1String("SIM")) marked << r;
        GRIDAUDITAR->setRows(int(marked.size()) + 1);
        // The mark column is dropped, so each cell moves one column left: the order number from 1
        // to 0, the CS from 10 to 9. That is the layout of auditList().
        for (int i = 0; i < marked.size(); ++i)
            for (int c = 1; c < GRIDPRODUTOS->Cols(); ++c) GRIDAUDITAR->setTextMatrix(i + 1, c - 1, GRIDPRODUTOS->TextMatrix(marked[i], c));
        GRIDAUDITAR->setVisible(true);
        // What each unit is judged at when the lot is recorded.
        lotShown_.clear();
        // With no units the statement would end in an empty IN (), which is not valid SQL.
        if (marked.isEmpty()) return;
        QStringList marks;
        db::Params keys;
        // One placeholder and one key per row, so the two lists always have the same length.
        for (int r = 1; r < GRIDAUDITAR->Rows(); ++r) {
            marks << QStringLiteral("?");
            keys << parse::whole(GRIDAUDITAR->TextMatrix(r, 0)).value_or(0);
        }
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // Status and change count in one read: each unit is recorded only as it stood here.
        db::Recordset rs(QStringLiteral("SELECT P.NR_OS, P.SPK, ") + step::countBesideColumn(serviceorder::position(), QStringLiteral("P")) +
                             QStringLiteral(" AS VERSAO FROM OS_ARQUIVO_POSICAO P WHERE P.NR_OS IN (") +
                             marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                         keys);
        db::FECHAR_CONEXAO();
        // A unit with a null status, or with no position row, gets no entry. The lot loop then
        // finds nothing to compare and leaves that unit out with a message.
        for (; !rs.EOF_(); rs.MoveNext())
            if (!rs[QStringLiteral("SPK")].isNull())
                lotShown_.insert(rs[QStringLiteral("NR_OS")].toLong(), {rs[QStringLiteral("SPK")].toLong(), rs[QStringLiteral("VERSAO")].toLong()});
    });
}

// ---- verdict and completion ----

void MORVAN_FRMVELDO_ORDEMSERVICO::BTAPROVAR_Click() {
    // Opens the approval frame and nothing more; the verdict is recorded by BtConcluir_Click().
    // The state's work stamps the auditor, and the order or lot already chosen stays in the
    // labels.
    proc(QStringLiteral("BTAPROVAR_Click"), [this] {
        setState(S_APROVAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BtReprovar_Click() {
    proc(QStringLiteral("BtReprovar_Click"), [this] {
        setState(S_REPROVAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::CMBMOTIVOREPROVA_Click() {
    proc(QStringLiteral("CMBMOTIVOREPROVA_Click"), [this] {
        if (CMBMOTIVOREPROVA->Text().isEmpty()) return;
        // Stores the code behind the chosen text. validate() tests this code, so a reason whose
        // text was merely typed does not pass.
        setCap(QStringLiteral("LBLCODMREPROVA"),
               QString::number(OBTER_CODIGO(CMBMOTIVOREPROVA, QStringLiteral("OSZTR_CTRLRP"), QStringLiteral("NOME_SRCTRL"), QStringLiteral("SRCTRL"))));
    });
}

// Records the verdict for the order on screen or for each unit of the lot. Each unit is recorded
// in a step of its own, so a refusal at the third leaves the first two recorded. A lot unit
// changed elsewhere is skipped; any other refusal stops the loop and keeps the rest for another
// try.
void MORVAN_FRMVELDO_ORDEMSERVICO::BtConcluir_Click() {
    proc(QStringLiteral("btconcluir_Click"), [this] {
        recordedUnits.clear();
        const std::optional<qint64> pke = stepCode();
        const QString verdict = state();
        const bool batch = pke == 1187;
        // A lot's count leaves out the header: five grid rows make four units. A step that is
        // neither a single-order step nor the lot gives 0, and the loop does not run.
        const int n = isOneUnit(pke) ? 1 : batch ? GRIDAUDITAR->Rows() - 1 : 0;
        if (batch) CONTADOR_LOTE = 0;
        // Grid rows that are finished, whether recorded or left out because they changed; the
        // rebuild after a refusal drops them.
        QList<int> done;
        bool refused = false;
        for (int i = 1; i <= n; ++i) {
            // Each unit is judged under the batch's verdict, whatever the unit before it became.
            setState(verdict);
            occCustomer_ = 0;
            if (batch) {
                // LBLOS has to be set first, as MOSTRAR_DADOS() takes the order to load from it.
                setCap(QStringLiteral("LBLOS"), GRIDAUDITAR->TextMatrix(i, 0));
                setCap(QStringLiteral("LBLCS"), GRIDAUDITAR->TextMatrix(i, 9));
                setCap(QStringLiteral("LBLCCSP"), GRIDAUDITAR->TextMatrix(i, 10));
                progress(QStringLiteral("10%-Iniciando a Auditoria da OS.: ") + cap(QStringLiteral("LBLOS")) + QStringLiteral(" Item-Total ") +
                             QString::number(i) + QLatin1Char('/') + QString::number(n),
                         20);
                // Counts the current unit before it is judged, and every path that does not record
                // it takes the count back. With three units and the second left out, the units
                // carry 1, 2 and 2.
                ++CONTADOR_LOTE;
                // The unit's own data before its check: no check reads the previous unit's labels.
                MOSTRAR_DADOS();
                // An order that can no longer be found stops the lot; going on would judge it with
                // labels that are not its own.
                if (m_orderMissing) {
                    --CONTADOR_LOTE;
                    refused = true;
                    break;
                }
                // The unit is judged at the status it had when the lot was confirmed: one that
                // another workstation recorded meanwhile is left out, named, and the others go on.
                const std::optional<qint64> os = parse::whole(cap(QStringLiteral("LBLOS")));
                const std::optional<qint64> then = os && lotShown_.contains(*os) ? lotShown_.value(*os).status : std::nullopt;
                const std::optional<qint64> now = parse::whole(LBLSPK->Caption());
                // The tests run from left to right, so the band is checked only when both statuses
                // are present and equal. A unit is judged only at the status confirmed and between
                // 400 and 449.
                if (!then || now != then || *now < kLotLow || *now > kLotHigh) {
                    --CONTADOR_LOTE;
                    ui::MsgBox(QStringLiteral("A OS ") + cap(QStringLiteral("LBLOS")) + QStringLiteral(" MUDOU DO STATUS ") + veldo::detail::shown(then) +
                                   QStringLiteral(" PARA ") + LBLSPK->Caption() +
                                   QStringLiteral(" DESDE A CONFIRMAÇÃO DO LOTE - ESTA OS NÃO FOI GRAVADA, AS DEMAIS SEGUEM"),
                               ui::vbExclamation);
                    // Marked as finished although nothing was recorded: it should leave the audit
                    // list, as it would be refused again under the old status.
                    done << i;
                    continue;
                }
            }
            // Judged under the verdict's state set at the top of the loop. For an approval this
            // also looks for a free order line, and its result reaches unit() below; that is why
            // the unit is taken only after the check.
            if (check().refused()) {
                if (batch) --CONTADOR_LOTE;
                refused = true;
                break;
            }
            // One unit, one step: the verdict recording writes it all or nothing.
            step::Result<VerdictUnit> taken = unit();
            if (taken.refused()) {
                step::show(taken.refusal());
                if (batch) --CONTADOR_LOTE;
                refused = true;
                break;
            }
            VerdictUnit u = std::move(taken).value();
            // The writer receives the unit as taken from the labels, with the count it was shown
            // with, and answers whether it was recorded, refused, or had moved in the meantime.
            const step::Result<qint64> recorded = veldo::CONCLUIR_UNIDADE(u);
            takeBack(u);
            if (recorded.refused()) {
                step::show(recorded.refusal());
                if (batch) --CONTADOR_LOTE;
                // A lot unit recorded meanwhile by another workstation is left out; the others go on.
                if (batch && recorded.moved()) {
                    done << i;
                    continue;
                }
                // Changed elsewhere since it was shown: the order as it now stands, to be judged again.
                if (recorded.moved()) {
                    // Only a single order gets here, since a lot has already gone on to its next
                    // unit. The method returns at once: the verdict was meant for the order as it
                    // was, so the user has to decide again.
                    showAgain();
                    return;
                }
                refused = true;
                break;
            }
            recordedUnits << cap(QStringLiteral("LBLOS"));
            done << i;
            if (batch)
                progress(QStringLiteral("90%-Finalizando a Auditoria da OS.: ") + cap(QStringLiteral("LBLOS")) + QStringLiteral(" Item-Total ") +
                             QString::number(i) + QLatin1Char('/') + QString::number(n),
                         90);
            // The line is used up with this unit; the next one has to find its own.
            setCap(QStringLiteral("LBLIDocc"), QStringLiteral("0"));
        }
        if (refused) {
            // The writers or the check may have left another state, so the verdict is put back and
            // "Concluir" can be pressed again.
            setState(verdict);
            // The units already recorded leave the audit list: a second "Concluir" starts at the refused one.
            if (batch && !done.isEmpty()) {
                QList<QStringList> keep;
                for (int r = 1; r < GRIDAUDITAR->Rows(); ++r) {
                    // The numbers in done refer to the grid as it stands, so the rows to keep are
                    // copied out before the layout is reset. With 1 and 2 recorded and 3 refused
                    // out of four, rows 3 and 4 become 1 and 2.
                    if (done.contains(r)) continue;
                    QStringList row;
                    for (int c = 0; c < GRIDAUDITAR->Cols(); ++c) row << GRIDAUDITAR->TextMatrix(r, c);
                    keep << row;
                }
                AJUSTAR_GRIDAUDITAR();
                GRIDAUDITAR->setRows(int(keep.size()) + 1);
                for (int r = 0; r < keep.size(); ++r)
                    for (int c = 0; c < keep[r].size(); ++c) GRIDAUDITAR->setTextMatrix(r + 1, c, keep[r][c]);
            }
            return;
        }
        // Reached when nothing stopped the run. The labels and remembered counts go, the step
        // stays, and the work list is read again without the units whose status has left its band.
        LIMPAR_CAMPOS();
        setState(S_AUDITAR_OS);
        INICIAR_TELA();
    });
}

// Turns the marked units into the lot to be audited. The panels are switched by hand instead of
// through INICIAR_TELA(), because the table shows CONFIRMAR as a bare screen.
void MORVAN_FRMVELDO_ORDEMSERVICO::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        setState(S_CONFIRMAR);
        if (check().refused()) return;
        if (stepCode() != 1187) return;
        bool any = false;
        for (int r = 1; r < GRIDPRODUTOS->Rows(); ++r) any = any || GRIDPRODUTOS->TextMatrix(r, 0) == QLatin1String("SIM");
        if (!any) {
            ui::MsgBox(QStringLiteral("POR FAVOR SELECIONE NA LISTA AO MENOS UMA ORDEM DE SERVIÇO PARA AUDITAR"), ui::vbOKOnly);
            return;
        }
        FRALOTE_AUDITANDO->setVisible(true);
        FRALOTE->setVisible(false);
        // Cleared once for the lot, before its units are copied; the verdict entered next applies
        // to all of them.
        clearVerdictInputs();
        CARREGAR_GRIDAUDITAR_LOTE();
        BTPESQUISAR->setVisible(false);
        BTCONFIRMAR->setVisible(false);
        BTAPROVAR->setVisible(true);
        BtReprovar->setVisible(true);
        TABGERAL->setVisible(true);
        // The lot's view opens tabs 6 and 8 only, so tab 5 has to be made visible before it can be
        // selected.
        TABGERAL->setTabVisible_(5, true);
        TABGERAL->setTab(5);
        focusOn(BTAPROVAR);
    });
}

// ---- side buttons and menu ----

void MORVAN_FRMVELDO_ORDEMSERVICO::BTPDTEFISCAL_Click() {
    proc(QStringLiteral("BTPDTEFISCAL_Click"), [] {
        screens::open(screens::FiscalConsole{});
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BTRELVELDO_Click() {
    proc(QStringLiteral("BTRELVELDO_Click"), [] {
        viewer::open<MORVAN_FRMCSTRELESTATISTICA>({.caller = QStringLiteral("RELATORIO-VELDO")});
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BTRELATORIOSERV_Click() {
    proc(QStringLiteral("BTRELATORIOSERV_Click"), [] {
        screens::open(screens::ReportsConsole{});
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BTOS_Click() {
    proc(QStringLiteral("BTOS_Click"), [] {
        screens::open(screens::OrderDetail{});
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // The state is set for the check alone. Without INICIAR_TELA() the panels and the filters
        // typed in them stay as they are while the list loads.
        setState(S_PESQUISAR);
        if (check().refused()) return;
        CARREGAR_GRIDOS_VELDO_LOTE();
        BTPESQUISAR->setVisible(false);
    });
}

// Starts the screen over under another context. The context is set first, because
// IDENTIFICAR_FORMULARIO() derives the procedure and its steps from it, and only in the INICIAR
// state does INICIAR_TELA() call that method.
void MORVAN_FRMVELDO_ORDEMSERVICO::restartIn(const QString& context) {
    g::CONTEXTO_CHAMADOR = context;
    setState(S_INICIAR);
    INICIAR_TELA();
}

void MORVAN_FRMVELDO_ORDEMSERVICO::MNU_VELDO_ESTORNAR_Click() {
    proc(QStringLiteral("MNU_VELDO_ESTORNAR_Click"), [this] { restartIn(QStringLiteral("ESTORNAR")); });
}
void MORVAN_FRMVELDO_ORDEMSERVICO::CHKESTORNO_Click() {
    // The reversal button shows only while the declaration is ticked; a rebuild of the reversal
    // step unticks it.
    proc(QStringLiteral("CHKESTORNO_Click"), [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::CMBJUSTIFICATIVA_Click() {
    proc(QStringLiteral("CMBJUSTIFICATIVA_Click"), [this] {
        if (CMBJUSTIFICATIVA->Text().isEmpty()) return;
        // The code is kept as an optional, so an unknown reason stays distinct from a code; the
        // label shows its text form.
        reversalCes_ = veldo::OBTER_CES(CMBJUSTIFICATIVA->Text());
        setCap(QStringLiteral("LBLCES"), veldo::detail::shown(reversalCes_));
    });
}

// Reverses the verdict on the order shown. First the rules judge order and request, then the user
// confirms, and only then is anything written. A refusal over what was typed keeps the frame; a
// change made elsewhere reloads the order; any other answer to a complete request returns to the
// start.
void MORVAN_FRMVELDO_ORDEMSERVICO::BTESTORNAR_Click() {
    proc(QStringLiteral("BTESTORNAR_Click"), [this] {
        setState(S_ESTORNAR);
        veldo::ReversalRequest r;
        // The reasons offered travel with the request, so that the one chosen can be checked
        // against the list the user actually saw.
        for (int i = 0; i < CMBJUSTIFICATIVA->ListCount(); ++i) r.reasons << CMBJUSTIFICATIVA->List(i);
        r.reason = CMBJUSTIFICATIVA->Text();
        r.ces = reversalCes_;
        r.justification = TXTJUSTIFICATIVA->text();
        // An incomplete frame is refused before the question: the user completes it and presses again.
        const bool reasonGiven = !r.reason.isEmpty() && r.ces && r.reasons.contains(r.reason);
        // Worked out before any step runs and used at the end to decide whether the user is left
        // in the frame to complete it or taken back to the start.
        const bool complete = reasonGiven && !r.justification.trimmed().isEmpty();
        step::Result<VerdictUnit> taken = unit();
        if (taken.refused()) {
            step::show(taken.refusal());
            return;
        }
        VerdictUnit u = std::move(taken).value();
        const step::Result<> admitted = veldo::CONSISTE_ESTORNO(u, r);
        if (admitted.refused()) {
            step::show(admitted.refusal());
            // The justification as typed refused: the frame stays, for the user to mend it.
            if (admitted.refusal().typed) return;
        } else if (ui::MsgBox(veldo::confirmationOf(u), ui::vbYesNo, QStringLiteral("ATENÇÃO")) == ui::vbYes) {
            // Runs only after a Yes. The unit is the one checked above, not a new snapshot, so
            // what is reversed is what the user confirmed.
            const step::Result<qint64> reversed = veldo::ESTORNAR_VEREDITO(u, r);
            if (reversed.refused()) {
                step::show(reversed.refusal());
                // Changed elsewhere since it was shown: the order as it now stands, the reason
                // and justification as typed, for the user to decide again.
                if (reversed.moved()) {
                    showAgain();
                    return;
                }
                if (reversed.refusal().typed) return;
            } else {
                const QString os = veldo::detail::shown(u.os);
                // These labels show the reversal's record number and its order while the message
                // is open; the return to the start below empties them.
                setCap(QStringLiteral("LBLREGESTORNO"), QString::number(reversed.value()));
                setCap(QStringLiteral("LBLCTRLEESTORNO"), QStringLiteral("OS"));
                setCap(QStringLiteral("LBLNRCTRLESTORNO"), os);
                setCap(QStringLiteral("LBLTABELA"), QStringLiteral("VELDO"));
                setCap(QStringLiteral("LBLCAMPO"), QStringLiteral("NR_OS"));
                setCap(QStringLiteral("LBLINFORMACAO"), os);
                LBLSPK_NEW->setCaption(shownOf(u, QStringLiteral("LBLSPK_NEW")));
                ui::MsgBox(veldo::kEstornado, ui::vbOKOnly);
            }
        }
        // With something still absent the frame stays open: the justification gets the focus if
        // the reason is in order, otherwise the reason comes first in the tab order.
        if (!complete) {
            if (!reasonGiven) CMBJUSTIFICATIVA->setProperty("TabIndex", 0);
            else TXTJUSTIFICATIVA->setFocus();
            return;
        }
        // Answered (or refused for the order itself): back to the normal mode's search.
        BTCANCELAR_Click();
    });
}

// Reads the order again after a change made elsewhere. The rebuild clears the verdict inputs and
// refills the reasons, so the picked reason is saved first; the justification text is not among
// the inputs cleared and stays by itself.
void MORVAN_FRMVELDO_ORDEMSERVICO::showAgain() {
    // A reversal's reason stays picked while the list read again still offers it.
    const QString reason = CMBJUSTIFICATIVA->Text();
    setState(S_SEL);
    INICIAR_TELA();
    for (int i = 0; !reason.isEmpty() && i < CMBJUSTIFICATIVA->ListCount(); ++i)
        if (CMBJUSTIFICATIVA->List(i) == reason) {
            // Picked anew rather than just shown, since refilling the list has dropped the code
            // that belongs to it.
            CMBJUSTIFICATIVA->pick(reason);
            break;
        }
}

void MORVAN_FRMVELDO_ORDEMSERVICO::MNU_VELDO_REPARO_Click() {
    proc(QStringLiteral("MNU_VELDO_REPARO_Click"), [this] { restartIn(QStringLiteral("REPARO")); });
}
void MORVAN_FRMVELDO_ORDEMSERVICO::MNU_VELDO_REIMPR_Click() {
    proc(QStringLiteral("MNU_VELDO_REIMPR_Click"), [this] { restartIn(QStringLiteral("REIMPRIMIR")); });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::mouseReleaseEvent(QMouseEvent* e) {
    // Turns Qt's buttons into the numbers Form_MouseUp() expects: 1 left, 2 right, 4 for any
    // other. Only 2 opens the menu.
    Form_MouseUp(e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4);
    FormFrame::mouseReleaseEvent(e);
}

void MORVAN_FRMVELDO_ORDEMSERVICO::Form_MouseUp(int button) {
    if (button == 2) MNU_VELDO.popup();
}

// Cancel does not close the screen; it starts over in the own procedure, dropping the order, the
// lot and any reversal under way.
void MORVAN_FRMVELDO_ORDEMSERVICO::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] { restartIn(QStringLiteral("TESSIRONDO")); });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] {
        // The opening screen is told only if it is loaded, and before this form unloads. The
        // method is called by name at run time, so renaming it there would not fail the build.
        if (ui::Form* m = ui::Forms::loaded(QStringLiteral("ABERTURA"))) QMetaObject::invokeMethod(m, "ATUALIZAR_TELAABERTA");
        Unload();
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::BTAJUDA_Click() { FormFrame::BTAJUDA_Click(); }

// ---- fiscal data and parts total ----

void MORVAN_FRMVELDO_ORDEMSERVICO::MOSTRAR_DADOS_FISCAIS() {
    proc(QStringLiteral("MOSTRAR_DADOS_FISCAIS"), [this] {
        const qint64 company = cRSS();
        // The regime and tax code the labels show: the profile's, or what an earlier read showed.
        std::optional<qint64> crt = parse::whole(cap(QStringLiteral("LBLcRT"))), ctf = parse::whole(cap(QStringLiteral("LBLcTF")));
        db::ABRIR_CONEXAO(QStringLiteral("PELUMA"));
        {
            db::Recordset r(QStringLiteral("SELECT cRT, cTF, UF_Orig FROM PELUMA_FISCAL WHERE SIT_REG = 'E' AND cRSS = ? LIMIT 1"), {company});
            if (!r.EOF_()) {
                crt = r["cRT"].toLong();
                ctf = r["cTF"].toLong();
                setCap(QStringLiteral("LBLcRT"), QString::number(*crt));
                setCap(QStringLiteral("LBLcTF"), QString::number(*ctf));
                setCap(QStringLiteral("LBLUF_Orig"), r["UF_Orig"].toString());
            }
        }
        // An absent regime also differs from 3 and takes this branch. Here the rates hang on the
        // band found for the company, in the other branch on the tax code.
        if (crt != 3) {
            const qint64 band = OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_FISCAL_SN"), QStringLiteral("TFA_SN"), company);
            setCap(QStringLiteral("LBLTFA_SN"), QString::number(band));
            // Opened again because the band's lookup runs in between; the query below needs this
            // connection.
            db::ABRIR_CONEXAO(QStringLiteral("PELUMA"));
            db::Recordset r(QStringLiteral("SELECT pICMS, pIPI, pISS, pPIS, pCofins, pIRPJ, pCSLL FROM PELUMA_FISCAL_SN_TRIBUTOS WHERE SIT_REG = 'E' AND TFA_SN = ? LIMIT 1"),
                            {band});
            if (!r.EOF_()) {
                ALIQUOTA_ICMS = rate(r["pICMS"]);
                ALIQUOTA_PIS = rate(r["pPIS"]);
                ALIQUOTA_COFINS = rate(r["pCofins"]);
                ALIQUOTA_IPI = rate(r["pIPI"]);
                ALIQUOTA_ISS = rate(r["pISS"]);
                ALIQUOTA_IRPJ = rate(r["pIRPJ"]);
                ALIQUOTA_CSLL = rate(r["pCSLL"]);
            }
        } else {
            setCap(QStringLiteral("LBLTFA_SN"), QStringLiteral("0"));
            // For regime 3 the rates come by tax code. The two profit-based taxes are taken from
            // the service columns of that table, not from general ones.
            db::Recordset r(QStringLiteral("SELECT pISS, pPIS, pCofins, pIRPJ_Serv, pCSLL_Serv FROM peluma_fiscal_rn_tributos WHERE SIT_REG = 'E' AND cTF = ? LIMIT 1"),
                            {ctf.value_or(0)});
            if (!r.EOF_()) {
                ALIQUOTA_PIS = rate(r["pPIS"]);
                ALIQUOTA_COFINS = rate(r["pCofins"]);
                ALIQUOTA_ISS = rate(r["pISS"]);
                ALIQUOTA_IRPJ = rate(r["pIRPJ_Serv"]);
                ALIQUOTA_CSLL = rate(r["pCSLL_Serv"]);
            }
        }
        db::FECHAR_CONEXAO();
    });
}

// Adds price times quantity over the lines of the purchase order in LBLNRPEDIDO. Two at 10.50 and
// three at 1.25 give 21.00 + 3.75 = 24.75. A line lacking price or quantity adds nothing, and no
// lines give zero.
void MORVAN_FRMVELDO_ORDEMSERVICO::TOTALIZAR_PEDIDO() {
    proc(QStringLiteral("TOTALIZAR_PEDIDO"), [this] {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // Every digit of the amounts, summed exactly.
        db::Recordset r(QStringLiteral("SELECT CAST(vCPECA AS CHAR) AS vCPECA, CAST(QTDE AS CHAR) AS QTDE FROM OSVDA_ARQPEDIDO WHERE OSVDA = ?"),
                        {parse::whole(cap(QStringLiteral("LBLNRPEDIDO"))).value_or(0)});
        db::FECHAR_CONEXAO();
        Money total;
        for (; !r.EOF_(); r.MoveNext())
            if (!r["vCPECA"].isNull() && !r["QTDE"].isNull()) total += Money::orZero(r["vCPECA"]).times(Money::orZero(r["QTDE"]));
        // Formatted to two decimals only at the end, so the fractions of the single lines are not
        // lost in the sum.
        setCap(QStringLiteral("LBLvPECA"), total.format(2));
    });
}

// ---- links of a verdict ----

// The three links are written by the verdict recording's writers over the unit, inside the
// unit's transaction; run from here, each is one statement of its own.
void MORVAN_FRMVELDO_ORDEMSERVICO::linkWriter(const QString& procedure, void (*writer)(VerdictUnit&)) {
    // Runs one writer on a snapshot of the current order, in a transaction of its own. The commit
    // stands after the writer, so a writer that fails never reaches it. The connection is closed
    // and the labels are updated in either case.
    proc(procedure, [&] {
        step::Result<VerdictUnit> taken = unit();
        if (taken.refused()) {
            step::show(taken.refusal());
            return;
        }
        VerdictUnit u = std::move(taken).value();
        const step::Result<> written = step::run(u, [&] {
            step::Transaction tx(QStringLiteral("VANTORIS"));
            writer(u);
            tx.commit();
        });
        db::FECHAR_CONEXAO();
        if (written.refused()) step::show(written.refusal());
        takeBack(u);
    });
}

void MORVAN_FRMVELDO_ORDEMSERVICO::GRAVAR_fin_occ_arqpedido_detalhe() {
    linkWriter(QStringLiteral("GRAVAR_fin_occ_arqpedido_detalhe"), &veldo::GRAVAR_fin_occ_arqpedido_detalhe);
}

void MORVAN_FRMVELDO_ORDEMSERVICO::GRAVAR_FISCAL_LFRELRETORNO_OCC() {
    linkWriter(QStringLiteral("GRAVAR_FISCAL_LFRELRETORNO_OCC"), &veldo::GRAVAR_FISCAL_LFRELRETORNO_OCC);
}

void MORVAN_FRMVELDO_ORDEMSERVICO::GRAVAR_FISCAL_LFRELESTQVDA_OS() {
    linkWriter(QStringLiteral("GRAVAR_FISCAL_LFRELESTQVDA_OS"), &veldo::GRAVAR_FISCAL_LFRELESTQVDA_OS);
}

TESRON_REGISTER_FORM(MORVAN_FRMVELDO_ORDEMSERVICO)
