/*
 * Runs one screen on which users file reports about the system and look them up, and on which
 * staff of access level 5 answer and close them. The form state steers it: a step chosen in CMBSEL
 * gives a code, stateForStep turns the code into a state, and the state table in the constructor
 * decides which frames, tabs and buttons show. The list handlers write the key of each choice into
 * a label beside the list, and the checks, the writers and the search read those labels, so a
 * handler must have run before its code counts. The work list and the number box both lead to
 * MOSTRAR_DADOS, which fills the screen and keeps the record's version until BtConcluir_Click
 * hands it to the writer.
 */
#include "tools/support/SIS_FRMRCFI.h"
#include "forms/Refusals.h"
#include "common/BusinessLookups.h"
#include "forms/GridFill.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "forms/ListControls.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "tools/support/RcfiPrintouts.h"
#include "tools/support/RcfiRecord.h"
#include "tools/support/RcfiWorkList.h"

TESRON_REGISTER_FORM(SIS_FRMRCFI)

const QString SIS_FRMRCFI::kTituloAgradecimento = QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA VANTORIS");
// CMBSEL_Click shows this to a user whom isSupport turns away from step 2022.
const QString SIS_FRMRCFI::kSoSuporte =
    QStringLiteral("ESTE PROCESSO E EXCLUSIVO DO SUPORTE TECNICO (NIVEL DE ACESSO 5) - VOCE PODE SOLICITAR E CONSULTAR O RCFI");

namespace {

const QString kTitle = QStringLiteral("RCFI");
// These names are the keys of the state table and are compared with state() throughout. PESQUISAR
// and CONCLUIR have no row in that table: BTPESQUISAR_Click and BtConcluir_Click enter them just
// before check(), so that the checks and the list loader can tell which action is under way.
const QString kIniciar = QStringLiteral("INICIAR"), kSolicitar = QStringLiteral("SOLICITAR"), kInformar = QStringLiteral("INFORMAR"),
              kPosicionar = QStringLiteral("POSICIONAR"), kSel = QStringLiteral("SEL"), kSelPosicao = QStringLiteral("SEL_POSICAO"),
              kPesquisar = QStringLiteral("PESQUISAR"), kConcluir = QStringLiteral("CONCLUIR");
// The text of an empty date box, one underscore for each digit of the mask ##/##/####. A date is
// cleared by writing this text, not an empty string, so it must keep the shape of MSKDT_FIM's
// mask.
const QString kMascara = QStringLiteral("__/__/____");
// These texts are both what the user sees in the date list and what the list loader compares with
// to pick A.DT_EM or A.DT_FIM, so both places must go on using the same constants.
const QString kEmissao = QStringLiteral("Data Emissão"), kFechamento = QStringLiteral("Data Fechamento");
using rcfi::kDetalhe;
using rcfi::kTitulo;

// Settings for the shared search host, which supplies the party and period panels. It is called
// from the constructor's initializer list, before the constructor body creates this form's
// controls, so it can hold only names, flags and values and must not touch a widget.
HostProfile searchProfile() {
    HostProfile p;
    p.host = Host::Own;
    p.formName = QStringLiteral("SIS_FRMRCFI");
    p.title = kTitle;
    p.hookShowsSearch = true;
    p.hookTabOff = SIS_FRMRCFI::kTabResultado;
    PartyProfile& party = p.party;
    // A kind offered here needs its own entry in registers below, which ties it to the table its
    // parties come from. The preset has to be one of these kinds.
    party.kinds = {QStringLiteral("FUNCIONARIO"), QStringLiteral("CONVIDADO")};
    party.preset = QStringLiteral("FUNCIONARIO");
    party.registers = {{QStringLiteral("FUNCIONARIO"), QStringLiteral("SIS_RS_FUNCIONARIO")},
                       {QStringLiteral("CONVIDADO"), QStringLiteral("SIS_RS_CONVIDADO")}};
    party.step1 = PartyProfile::KindStep::KindCode;
    party.step2 = PartyProfile::Lookup::RegisterActive;
    party.writesCallerProcess = false;
    party.rearm = PartyProfile::Rearm::Hook;
    party.step5EmptiesCondition = true;
    party.frameCaption = QStringLiteral("Razão Social");
    party.nameCaption = QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM CLICK NO LABEL");
    party.kindCaptionClears = true;
    p.period = sixModePeriod(QStringLiteral("Tempo"));
    return p;
}

// The record of the display: every control it fills, emptied before each report.
const viewer::Record& displayRecord() {
    // The lambda runs on the first call only and the result is kept for the rest of the run. The
    // same record serves viewer::fill and viewer::clear, so a control bound here is both filled
    // from a report and emptied before the next one, while a control left out has to be cleared by
    // hand.
    static const viewer::Record r = [] {
        viewer::Record rec;
        rec.sql = rcfi::displaySql();
        // Ties a code label and the control with its text to two columns of the same row: the
        // type's code goes to LBLIDtRCFI and its name to CMBTIPO_RCFI. Filling the codes along
        // with the texts lets the answer be saved without a list being clicked again. The column
        // names must match those that rcfi::displaySql returns.
        auto pair = [&](const char* code, const char* codeCol, const char* text, const char* textCol) {
            rec.bindings += viewer::codeText(QString::fromLatin1(code), QString::fromLatin1(codeCol), QString::fromLatin1(text),
                                             QString::fromLatin1(textCol));
        };
        pair("LBLIDtRCFI", "IDtRCFI", "CMBTIPO_RCFI", "TIPO_RCFI");
        pair("LBLcMS_RCFI", "CMS", "CMBMODULO", "NOME_MODULO");
        pair("LBLAST", "AST", "CMBDOC_AST", "ASSUNTO");
        pair("LBLTOP", "TOP", "CMBDOC_TOPICO", "NOME_TOPICO");
        pair("LBLTPPAST", "PRC", "CMBDOC_PROCEDIMENTO", "NOME_PROCEDIMENTO");
        pair("LBLPKE_RCFI", "PKE", "CMBPROCESSOS", "SEL");
        pair("LBLpTecSis", "pTecSis", "CMBPOSICAO_TEC", "POSICAO_TECNICA");
        pair("LBLsTecSis", "sTecSis", "CMBSOLUCAO_TECNICA", "SOLUCAO_TECNICA");
        pair("LBLjRCFI", "jRCFI", "CMBJUSTIFICATIVA_RCFI", "JUSTIFICATIVA_RCFI");
        pair("LBLSPK", "SPK", "LBLSTATUSVANTORIS", "STATUS");
        auto single = [&](const char* control, const char* column, viewer::Format f = viewer::Format::Plain, const QString& none = {}) {
            rec.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column), f, none};
        };
        single("LBLCFS_RCFI", "CFS");
        single("TXTTITULO_RCFI", "TITULO_RCFI");
        single("TXTDETALHE_RCFI", "DETALHE_RCFI");
        single("MSKDT_FIM", "DT_FIM", viewer::Format::Date, kMascara);
        single("TXTSOLUCAO", "SOLUCAO");
        single("TXTDESENVOLVEDOR", "DESENVOLVEDOR");
        viewer::Binding author{QStringLiteral("LBLFC_DT_HR_EM_RCFI"), QStringLiteral("NOME")};
        // Builds one caption out of three columns, as name - date - time. A null date gives the
        // name alone, even if a time is present, and a null time gives name and date. The cut to
        // eight characters keeps hours, minutes and seconds: 14:30:05.123 becomes 14:30:05.
        author.compose = [](const db::Recordset& row) {
            QString t = row[QStringLiteral("NOME")].toString();
            const db::Field dt = row[QStringLiteral("DT_EM")], hr = row[QStringLiteral("HR_EM")];
            if (dt.isNull()) return t;
            t += QStringLiteral(" - ") + dt.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            if (!hr.isNull()) t += QStringLiteral(" - ") + hr.toString().left(8);
            return t;
        };
        rec.bindings << author;
        return rec;
    }();
    return r;
}

} // namespace

// The order of the steps matters. The special widgets are made first, because the control table
// only places them, and the search panels need FRAPESQUISA from that table. The state rows and
// panel lists copy pointers, so a control created after them would be entered with a pointer not
// yet set. The process tree and the option handlers come last.
SIS_FRMRCFI::SIS_FRMRCFI() : FormFrame({.title = kTitle, .formCode = 224}), host(this, searchProfile()) {
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA VANTORIS"));
    // Reports keep the case they are typed in.
    setKeyPreview(false);

    // The position of a caption is its tab number. The kTab constants and the parent paths
    // TABGERAL/0 to TABGERAL/8 count on this order, so a caption inserted in the middle would move
    // the frames of the later tabs under the wrong headings.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("RCFI"), QStringLiteral("Diagnostico"), QStringLiteral("Solução"), QStringLiteral("Posição Us"),
                                 QStringLiteral("Desenvolv"), QStringLiteral("Estatitica"), QStringLiteral("Pesquisa"),
                                 QStringLiteral("Resultado"), QStringLiteral("Informação")});
    TABGERAL->setTwips(120, 1320, 11760, 6300);
    TXTDETALHE_RCFI = new ui::MultiLineTextBox(QStringLiteral("TXTDETALHE_RCFI"), this);
    TXTDETALHE_RCFI->setMaxLength(kDetalhe);
    TXTSOLUCAO = new ui::MultiLineTextBox(QStringLiteral("TXTSOLUCAO"), this);
    TXTSOLUCAO->setMaxLength(kDetalhe);
    TXTDESENVOLVEDOR = new ui::MultiLineTextBox(QStringLiteral("TXTDESENVOLVEDOR"), this);
    MSKDT_FIM = new ui::MaskEdBox(QStringLiteral("MSKDT_FIM"), this, QStringLiteral("##/##/####"));
    // Starts with one row, the heading. The loader lays the columns out again on each load, so the
    // width and order of columns are decided by rcfi::workListColumns and not here.
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 13);

    using K = Kind;
    const QString t0 = QStringLiteral("TABGERAL/0"), t1 = QStringLiteral("TABGERAL/1"), t2 = QStringLiteral("TABGERAL/2"),
                  t3 = QStringLiteral("TABGERAL/3"), t4 = QStringLiteral("TABGERAL/4"), t5 = QStringLiteral("TABGERAL/5"),
                  t6 = QStringLiteral("TABGERAL/6"), t7 = QStringLiteral("TABGERAL/7"), t8 = QStringLiteral("TABGERAL/8");
    const QString treeFrame = QStringLiteral("FRAPESQUISA_RCFI");
    // A row gives the kind, the name with its optional handler, the parent, then left, top, width
    // and height in twips, and after them caption, tab order and maximum length. Existing rows
    // place a widget made elsewhere instead of creating one. FRAOPCAO and FRAMOSTRA take the same
    // rectangle, so a state may show one or the other but not both.
    QList<Control> c = {
        // The step choice, its help line and, where a report is on screen, its status.
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 11760, 1140, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5640, 240, 6000, 780},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 120, 690, 5400, 315},
        {K::Frame, TESRON_MEMBER(FRAMOSTRA), {}, 120, 60, 11760, 1140, QStringLiteral("STATUS DO RCFI")},
        {K::Existing, QStringLiteral("LBLSPK"), QStringLiteral("FRAMOSTRA"), 120, 360, 900, 375},
        {K::Box, TESRON_MEMBER(LBLSTATUSVANTORIS), QStringLiteral("FRAMOSTRA"), 1140, 360, 10500, 375},

        // Tab 0: the type, the module and the process tree.
        {K::Frame, TESRON_MEMBER(FRARCFI), t0, 60, 60, 11520, 5460, QStringLiteral("ARVORE DOS PROCESSOS -VANTORIS 18")},
        {K::Label, QStringLiteral("LBLMTIPO_RCFI"), QStringLiteral("FRARCFI"), 120, 270, 3480, 255, QStringLiteral("TIPO DE RCFI")},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_RCFI, Click), QStringLiteral("FRARCFI"), 120, 540, 3480, 315, {}, 1},
        {K::Box, TESRON_MEMBER(LBLIDtRCFI), QStringLiteral("FRARCFI"), 3660, 540, 540, 315},
        {K::Label, QStringLiteral("LBLMMODULO"), QStringLiteral("FRARCFI"), 4380, 270, 4200, 255, QStringLiteral("MODULO SISTEMA ONDE OCORREU FATO.:")},
        {K::ComboBox, TESRON_MEMBER(CMBMODULO, Click), QStringLiteral("FRARCFI"), 4380, 540, 2460, 315, {}, 2},
        {K::Box, TESRON_MEMBER(LBLcMS_RCFI), QStringLiteral("FRARCFI"), 6900, 540, 540, 315},
        {K::Frame, Name(treeFrame, FRAPESQUISA_RCFI), QStringLiteral("FRARCFI"), 120, 960, 7320, 4380},
    };
    // The four lists of the process tree come from a shared builder. They start at tab position 3,
    // after the type (1) and the module (2), and so take 3 to 6, which is why the title below
    // begins at 7. Adding a level here means renumbering what follows.
    c << ProcessTreeFrames::rows({.parent = treeFrame, .tops = {120, 1200, 2280, 3300}, .procedureCode = TESRON_MEMBER(LBLTPPAST),
                                  .stepCode = TESRON_MEMBER(LBLPKE_RCFI), .firstTab = 3});
    // In the last group of this part BTSOLICITAR, BTCONFIRMAR, BtConcluir and BTPESQUISAR are
    // given the same rectangle. Whatever shows one of them has to count on the others being
    // hidden, or one button would cover another.
    c += QList<Control>{
        {K::Label, QStringLiteral("LBLIMPLANTAR"), QStringLiteral("FRARCFI"), 7560, 960, 3840, 1380,
         QStringLiteral("IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE NÃO ESTEJA VISUALIZANDO OU UM "
                        "IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA ")},
        {K::Label, QStringLiteral("LBLCORRIGIR"), QStringLiteral("FRARCFI"), 7560, 2460, 3840, 1260,
         QStringLiteral("CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E RELATAR O FATO PARA SER CORRIGIDO")},
        {K::Label, QStringLiteral("LBLORIENTAR"), QStringLiteral("FRARCFI"), 7560, 3840, 3840, 1260,
         QStringLiteral("ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE O PROCESSO REFERIDO NO RELATORIO")},

        // Tab 1: the report.
        {K::Frame, TESRON_MEMBER(FRASOLICITA), t1, 60, 60, 11520, 5460, QStringLiteral("SOLICITAÇÃO")},
        {K::Label, QStringLiteral("LBLMRCFI"), QStringLiteral("FRASOLICITA"), 120, 300, 1320, 300, QStringLiteral("PROTOCOLO")},
        {K::Box, TESRON_MEMBER(LBLRCFI), QStringLiteral("FRASOLICITA"), 1440, 270, 1560, 360},
        {K::Label, QStringLiteral("LBLMFC_DT_HR_EM_RCFI"), QStringLiteral("FRASOLICITA"), 3120, 300, 3000, 300,
         QStringLiteral("EMITIDO POR -DATA E HORA")},
        {K::Box, TESRON_MEMBER(LBLFC_DT_HR_EM_RCFI), QStringLiteral("FRASOLICITA"), 6180, 270, 5220, 360},
        {K::Label, QStringLiteral("LBLMTITULO"), QStringLiteral("FRASOLICITA"), 120, 780, 6000, 255, QStringLiteral("ASSUNTO-TITULO BREVE 60caracters")},
        {K::TextBox, TESRON_MEMBER(TXTTITULO_RCFI, KeyPress), QStringLiteral("FRASOLICITA"), 120, 1050, 8280, 345, {}, 7, kTitulo},
        {K::Label, QStringLiteral("LBLMDETALHE"), QStringLiteral("FRASOLICITA"), 120, 1500, 6000, 255, QStringLiteral("DETALHES DO ASSUNTO 256caracters")},
        {K::Existing, TESRON_MEMBER(TXTDETALHE_RCFI, KeyPress), QStringLiteral("FRASOLICITA"), 120, 1770, 8280, 3180, {}, 8},
        // Beside the detail, below the title's row: the Tab key reads the title, the detail, then the priority.
        {K::Frame, TESRON_MEMBER(FRAPRIORIDADE), QStringLiteral("FRASOLICITA"), 8640, 1800, 2700, 2340, QStringLiteral("PRIORIDADE")},
        {K::Option, TESRON_MEMBER(OPTPRI_SUPERALTA), QStringLiteral("FRAPRIORIDADE"), 240, 360, 2280, 360, QStringLiteral("SUPER ALTA")},
        {K::Option, TESRON_MEMBER(OPTPRI_ALTA), QStringLiteral("FRAPRIORIDADE"), 240, 840, 2280, 360, QStringLiteral("ALTA")},
        {K::Option, TESRON_MEMBER(OPTPRI_MEDIA), QStringLiteral("FRAPRIORIDADE"), 240, 1320, 2280, 360, QStringLiteral("MEDIA")},
        {K::Option, TESRON_MEMBER(OPTPRI_BAIXA), QStringLiteral("FRAPRIORIDADE"), 240, 1800, 2280, 360, QStringLiteral("BAIXA")},
        {K::Check, TESRON_MEMBER(CHKCORREIO_SUPERVISOR), QStringLiteral("FRASOLICITA"), 120, 5040, 6000, 315,
         QStringLiteral("Envia Correio para o Suporte Tecnico")},

        // Tab 2: the support side's answer.
        {K::Frame, TESRON_MEMBER(FRASOLUCAO), t2, 60, 60, 11520, 5460, QStringLiteral("SOLUÇÃO")},
        {K::Label, QStringLiteral("LBLMPOSICAO_TEC"), QStringLiteral("FRASOLUCAO"), 120, 270, 5400, 255, QStringLiteral("POSIÇÃO TECNICA")},
        {K::ComboBox, TESRON_MEMBER(CMBPOSICAO_TEC, Click), QStringLiteral("FRASOLUCAO"), 120, 540, 5400, 315, {}, 1},
        {K::Box, TESRON_MEMBER(LBLpTecSis), QStringLiteral("FRASOLUCAO"), 5580, 540, 540, 315},
        {K::Label, QStringLiteral("LBLMSOLUCAO_TECNICA"), QStringLiteral("FRASOLUCAO"), 120, 960, 5400, 255, QStringLiteral("SOLUÇÃO TECNICA")},
        {K::ComboBox, TESRON_MEMBER(CMBSOLUCAO_TECNICA, Click), QStringLiteral("FRASOLUCAO"), 120, 1230, 5400, 315, {}, 2},
        {K::Box, TESRON_MEMBER(LBLsTecSis), QStringLiteral("FRASOLUCAO"), 5580, 1230, 540, 315},
        {K::Label, QStringLiteral("LBLMJUSTIFICATIVA"), QStringLiteral("FRASOLUCAO"), 120, 1650, 5400, 255, QStringLiteral("JUSTIFICATIVA")},
        {K::ComboBox, TESRON_MEMBER(CMBJUSTIFICATIVA_RCFI, Click), QStringLiteral("FRASOLUCAO"), 120, 1920, 5400, 315, {}, 3},
        {K::Box, TESRON_MEMBER(LBLjRCFI), QStringLiteral("FRASOLUCAO"), 5580, 1920, 540, 315},
        {K::Label, QStringLiteral("LBLMDT_FIM"), QStringLiteral("FRASOLUCAO"), 6480, 270, 2400, 255, QStringLiteral("DATA DO FECHAMENTO")},
        {K::Existing, TESRON_MEMBER(MSKDT_FIM, LostFocus), QStringLiteral("FRASOLUCAO"), 6480, 540, 1560, 315, {}, 4},
        {K::Check, TESRON_MEMBER(CHKCORREIO_USUARIO), QStringLiteral("FRASOLUCAO"), 6480, 1230, 4800, 315,
         QStringLiteral("Envia Correio para o Usuario")},
        {K::Label, QStringLiteral("LBLMSOLUCAO"), QStringLiteral("FRASOLUCAO"), 120, 2400, 5400, 255, QStringLiteral("SOLUÇÃO APLICADA")},
        {K::Existing, QStringLiteral("TXTSOLUCAO"), QStringLiteral("FRASOLUCAO"), 120, 2670, 11280, 2640, {}, 5},

        // Tabs 3 to 5, which no state shows.
        {K::Frame, TESRON_MEMBER(FRAPOSICAO_USUARIO), t3, 60, 60, 5640, 5460},
        {K::Frame, TESRON_MEMBER(FRAPOSICAO_USUARIO_SELECIONADA), t3, 5820, 60, 5760, 5460},
        {K::Frame, TESRON_MEMBER(FRAPOSICAO_DESENVOLVEDOR), t4, 60, 60, 11520, 5460},
        {K::Existing, QStringLiteral("TXTDESENVOLVEDOR"), QStringLiteral("FRAPOSICAO_DESENVOLVEDOR"), 120, 300, 11280, 5040},
        {K::Frame, TESRON_MEMBER(FRAESTATISTICA), t5, 60, 60, 11520, 5460},

        // Tab 6: the protocol number and the search filters.
        {K::Frame, TESRON_MEMBER(FRAPESQUISA), t6, 60, 60, 11520, 5460},
        {K::Label, QStringLiteral("LBLMNUMERO"), QStringLiteral("FRAPESQUISA"), 120, 240, 5400, 255,
         QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRAPESQUISA"), 120, 510, 2400, 345, {}, 1, 10},
        {K::Label, TESRON_MEMBER(LBLMSPK, Click), QStringLiteral("FRAPESQUISA"), 5760, 240, 5640, 255,
         QStringLiteral("Status do  Sistema Vantoris-Status Serviço")},
        {K::ComboBox, TESRON_MEMBER(CMBSTATUS, Click), QStringLiteral("FRAPESQUISA"), 5760, 510, 5640, 315, {}, 2},

        // Tab 7: the work list and its options.
        {K::Frame, TESRON_MEMBER(FRARESULTADO), t7, 60, 60, 11520, 5460},
        {K::Existing, TESRON_MEMBER(GRIDDADOS, Click), QStringLiteral("FRARESULTADO"), 120, 240, 11280, 3780},
        {K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), QStringLiteral("FRARESULTADO"), 120, 4080, 3600, 255,
         QStringLiteral("FORAM SELECIONADOS ITEMS")},
        // The list's options in a frame of their own, so the choice of "USUARIO" and its kinds are two groups.
        {K::Frame, QStringLiteral("FRAOPCOES_LISTA"), QStringLiteral("FRARESULTADO"), 120, 4380, 3960, 900},
        {K::Option, TESRON_MEMBER(OPTTODOS), QStringLiteral("FRAOPCOES_LISTA"), 120, 360, 1200, 315, QStringLiteral("Todos ")},
        {K::Option, TESRON_MEMBER(OPTUSUARIO), QStringLiteral("FRAOPCOES_LISTA"), 1380, 360, 1440, 315, QStringLiteral("USUARIO")},
        {K::Option, TESRON_MEMBER(OPTCES), QStringLiteral("FRAOPCOES_LISTA"), 2880, 360, 960, 315, QStringLiteral("CES")},
        {K::Frame, TESRON_MEMBER(FRARESULTADO_SELECIONADO), QStringLiteral("FRARESULTADO"), 4200, 4380, 7200, 900},
        {K::Option, TESRON_MEMBER(OPTUSUARIO_CORRIGIR), QStringLiteral("FRARESULTADO_SELECIONADO"), 120, 360, 1560, 315,
         QStringLiteral("Corrigir")},
        {K::Option, TESRON_MEMBER(OPTUSUARIO_IMPLEMENTAR), QStringLiteral("FRARESULTADO_SELECIONADO"), 1800, 360, 1680, 315,
         QStringLiteral("Implemntar")},
        {K::Option, TESRON_MEMBER(Option3), QStringLiteral("FRARESULTADO_SELECIONADO"), 3600, 360, 1560, 315, QStringLiteral("Orientar")},
        {K::Option, TESRON_MEMBER(OPTUSUARIO_TODOS), QStringLiteral("FRARESULTADO_SELECIONADO"), 5280, 360, 1560, 315,
         QStringLiteral("Todos ")},

        // Tab 8: what the channel is for.
        {K::Frame, TESRON_MEMBER(FRADADOS), t8, 60, 60, 11520, 5460},
        {K::Label, QStringLiteral("LBLINFORMACAO"), QStringLiteral("FRADADOS"), 240, 600, 11040, 1200,
         QStringLiteral("RCFI  -Canal de Informação entre o Usuario e o Sistema -Permiti o usuario informar Erros Ocorridos Durante a Operação "
                        "de Um Processo ,Solicitar Orientaçoes e Implantaçoes")},
        {K::Label, QStringLiteral("LBLSIGLA"), QStringLiteral("FRADADOS"), 240, 2040, 11040, 600,
         QStringLiteral("RCFI-Relatos de Correção Falhas e Informação")},

        // The commands, one row under the tabs.
        {K::Button, TESRON_MEMBER(BTSOLICITAR, Click), {}, 2400, 7740, 1560, 600, QStringLiteral("Solicitar RCFI")},
        {K::Button, TESRON_MEMBER(BTCONFIRMAR, Click), {}, 2400, 7740, 1560, 600, QStringLiteral("Confirmar")},
        {K::Button, TESRON_MEMBER(BtConcluir, Click), {}, 2400, 7740, 1560, 600, QStringLiteral("Concluir")},
        {K::Existing, TESRON_MEMBER(BTPESQUISAR, Click), {}, 2400, 7740, 1560, 600, QStringLiteral("&Pesquisar")},
        {K::Button, TESRON_MEMBER(BTCSTA, Click), {}, 4080, 7740, 1200, 600, QStringLiteral("Csta")},
        {K::Button, TESRON_MEMBER(BTPOSICAO, Click), {}, 5400, 7740, 1200, 600, QStringLiteral("Posição")},
        {K::Button, TESRON_MEMBER(BTRCFIOFF, Click), {}, 6720, 7740, 1200, 600, QStringLiteral("RCFI-OFF")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8040, 7740, 1200, 600, QStringLiteral("&Ajuda")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9360, 7740, 1200, 600, QStringLiteral("Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10680, 7740, 1200, 600, QStringLiteral("&Sair")},
    };
    // The search host makes this button, and the table refers to it by name alone. The name
    // therefore has to be set before setControls runs, so that the Existing row for BTPESQUISAR
    // finds it.
    host.BTPESQUISAR()->setObjectName(QStringLiteral("BTPESQUISAR"));
    setControls(c);

    // Fetches a label by the name it has in the table, because rows written with a plain string
    // instead of TESRON_MEMBER leave no member pointer behind.
    auto label = [this](const char* n) { return control<ui::Label>(QString::fromLatin1(n)); };
    // The status of the report on screen shows in the strip; the frame's label holds it.
    LBLSPK->setFrameShape(QFrame::Panel);
    LBLSPK->setAlignment(Qt::AlignCenter);
    LBLSPK->setVisible(true);
    // These two labels are stores with no place in the layout. LBLSHNA keeps the access level that
    // isSupport reads, and LBLCFS_RCFI has to exist because displayRecord binds the CFS column to
    // a control of that name.
    LBLSHNA = new ui::Label(QStringLiteral("LBLSHNA"), this, QString(), false);
    LBLCFS_RCFI = new ui::Label(QStringLiteral("LBLCFS_RCFI"), this, QString(), false);
    for (ui::Label* l : {LBLRCFI, LBLIDtRCFI, LBLcMS_RCFI, LBLAST, LBLTOP, LBLTPPAST, LBLPKE_RCFI, LBLpTecSis, LBLsTecSis, LBLjRCFI})
        l->setAlignment(Qt::AlignCenter);
    for (const char* n : {"LBLIMPLANTAR", "LBLCORRIGIR", "LBLORIENTAR", "LBLINFORMACAO", "LBLSIGLA", "LBLFC_DT_HR_EM_RCFI"}) {
        label(n)->setWordWrap(true);
        label(n)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A new report starts with the lowest priority, so prioridade() has a text to return even when
    // the user touches none of the four buttons.
    OPTPRI_BAIXA->setValue(true);
    // No mail goes anywhere from this screen: the two boxes rest, saying so.
    ui::rest(CHKCORREIO_SUPERVISOR, QStringLiteral("O ENVIO DE CORREIO NÃO ESTÁ DISPONÍVEL"));
    ui::rest(CHKCORREIO_USUARIO, QStringLiteral("O ENVIO DE CORREIO NÃO ESTÁ DISPONÍVEL"));
    // The defaults are chosen while the buttons have no Click handler yet; the handlers are
    // attached at the end of the constructor. Moved after that point, these lines could start
    // loading the work list before the form has loaded.
    OPTUSUARIO->setValue(true);
    OPTUSUARIO_CORRIGIR->setValue(true);
    BTPESQUISAR = host.BTPESQUISAR();

    // The search filters beside the protocol number: the filer's party and the period.
    party = new PartySelector(host, FRAPESQUISA);
    ui::placeTwips(party->FRARAZAOSOCIAL, 120, 1080, 11280, 1080);
    ui::placeTwips(party->CMBTIPORAZAO, 120, 600, 2400, 315);
    ui::placeTwips(party->CMBRAZAOSOCIAL, 2640, 600, 8520, 315);
    ui::placeTwips(party->FRAMOSTRARRS, 120, 1080, 11280, 1080);
    ui::placeTwips(party->LBLRAZAOSOCIAL, 120, 300, 11040, 660);
    period = new PeriodPanel(host, FRAPESQUISA);
    ui::placeTwips(period->FRADATAS, 120, 2340, 6360, 1800);
    // The date kinds are longer than the family's: the kind list is wider, the rest moves right.
    ui::placeTwips(period->LBLMFILTRAR, 120, 240, 2520, 255);
    ui::placeTwips(period->CMBFILTRO, 120, 500, 2520, 315);
    ui::placeTwips(period->LBLMSEL, 2760, 240, 1800, 255);
    ui::placeTwips(period->CMBDATA, 2760, 500, 1800, 315);
    ui::placeTwips(period->LBLMDATA, 4680, 240, 1500, 255);
    period->MSKDATA->setTwips(4680, 500, 1500, 315);
    // The host works with tab numbers and knows nothing of TABGERAL. This callback hides the tab
    // it names in this form's own strip; searchProfile names the result tab for it.
    host.switchTabOff = [this](int tab) { TABGERAL->setTabVisible_(tab, false); };

    // Each frame that a state row below shows is registered here, along with some that no row
    // shows. A new frame needs an entry in both places for the states to govern it.
    const QList<QWidget*> panels = {FRAOPCAO, FRAMOSTRA, TABGERAL, FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO,
                                    FRAPROCESSOS, FRASOLICITA, FRASOLUCAO, FRAPOSICAO_USUARIO, FRAPOSICAO_USUARIO_SELECIONADA,
                                    FRAPOSICAO_DESENVOLVEDOR, FRAESTATISTICA, FRAPESQUISA, FRARESULTADO, FRADADOS, CMBOPCAO};
    for (QWidget* w : panels) addPanel(w);
    for (QWidget* w : std::initializer_list<QWidget*>{BTSOLICITAR, BTCONFIRMAR, BtConcluir, BTCSTA, BTPOSICAO, BTRCFIOFF, BTPESQUISAR})
        addActionButton(w);
    // A nested widget is visible only while its parents are. FRAPESQUISA_RCFI lies inside FRARCFI
    // and holds the four tree frames, so a state that wants the tree has to name the whole chain.
    const QList<QWidget*> tree = {FRARCFI, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS};
    const QList<QWidget*> shown = QList<QWidget*>{FRAMOSTRA, TABGERAL} + tree + QList<QWidget*>{FRASOLICITA, FRASOLUCAO};
    const QString opcoes = QStringLiteral("SELECIONE UMA DAS OPÇOES ");
    // The last entry of a row gives the tabs that show and the one that opens: INFORMAR shows the
    // report and search tabs and opens on the search. Opening by number and opening from the work
    // list share the same frames and three tabs. BTPOSICAO is left out of INICIAR's buttons
    // because MOSTRAR_BOTOES decides it by access level. SOLICITAR puts "Novo" in LBLRCFI, which
    // stands there until filing supplies the real number.
    setStates({
        {kIniciar, {}, {FRAOPCAO, TABGERAL, FRADADOS}, {BTRCFIOFF, BTCSTA, BTSOLICITAR}, opcoes, CMBSEL, {}, {}, {},
         {{TABGERAL, {kTabInformacao}, kTabInformacao}}},
        {kInformar, {}, QList<QWidget*>{FRAOPCAO, TABGERAL, FRAPESQUISA} + tree, {},
         QStringLiteral("Selecione as Opçoes de Pesquisa e Tecle Pesquisar"), TXTNUMERO, {FRARCFI}, {}, {},
         {{TABGERAL, {kTabRcfi, kTabPesquisa}, kTabPesquisa}}},
        {kSel, {}, shown, {}, QString(), nullptr, {FRARCFI, FRASOLICITA}, {}, {},
         {{TABGERAL, {kTabRcfi, kTabDiagnostico, kTabSolucao}, kTabRcfi}}},
        {kSelPosicao, {}, shown, {}, QString(), nullptr, {FRASOLUCAO}, {FRARCFI, FRASOLICITA}, {},
         {{TABGERAL, {kTabRcfi, kTabDiagnostico, kTabSolucao}, kTabRcfi}}},
        {kSolicitar, {}, {FRAOPCAO, TABGERAL, FRARCFI}, {},
         QStringLiteral("SELECIONE A OPÇÃO DESEJADA DE RELATORIO E SIGA AS ORIENTAÇOES DA TELA DE AJUDA"), CMBTIPO_RCFI, {FRARCFI}, {},
         {{LBLRCFI, QStringLiteral("Novo")}}, {{TABGERAL, {kTabRcfi}, kTabRcfi}}},
        {kPosicionar, {}, {FRAOPCAO, TABGERAL, FRARESULTADO}, {}, opcoes, GRIDDADOS, {}, {}, {},
         {{TABGERAL, {kTabResultado}, kTabResultado}}},
    });
    // Only the support side answers; anyone else sees the answer as it stands.
    const auto answer = [this] { FRASOLUCAO->setEnabled(isSupport()); };
    // Work tied to a state, for what a fixed table cannot say because it depends on the login, the
    // clock, the access level or the choices made so far.
    setStateWork({
        {kSolicitar, [this] {
             const LoginContext& who = login::context();
             // Shows the name, working date and time in the layout a stored report uses. It is
             // only a preview: GRAVAR_RCFI reads the clock again, so the stored time is later by
             // as long as the user took to write.
             LBLFC_DT_HR_EM_RCFI->setCaption(who.userName + QStringLiteral(" - ") + login::workingDateText() + QStringLiteral(" - ") +
                                             ui::Now().time().toString(QStringLiteral("HH:mm:ss")));
             // The tree stays hidden until a type is chosen, since CMBTIPO_RCFI_Click sets the
             // module on which the subject list depends and then shows the tree.
             FRAPESQUISA_RCFI->setVisible(false);
         }},
        {kSel, answer},
        {kSelPosicao, answer},
        {kInformar, [this] { FRAPESQUISA_RCFI->setVisible(!CMBTIPO_RCFI->Text().isEmpty()); }},
        {kPosicionar, [this] {
             // BTPESQUISAR_Click hides this frame for its own list, so the support list has to
             // bring it back.
             control<ui::Frame>(QStringLiteral("FRAOPCOES_LISTA"))->setVisible(true);
             FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
             CARREGAR_GRIDFLUXO_TRABALHO();
         }},
    });

    ProcessTree::Host th;
    th.form = this;
    treeLevels(th, LBLTPPAST, LBLPKE_RCFI);
    // Another subject makes the step chosen below it out of date. The report tab is hidden again
    // until onStep opens it for a new step.
    th.onSubject = [this] { TABGERAL->setTabVisible_(kTabDiagnostico, false); };
    th.quietLists = true;
    th.moduleCode = LBLcMS_RCFI;
    th.stepOnMain = true;
    // Two codes meet here: LBLPKE is the step this form is in, and LBLPKE_RCFI is the process the
    // report is about. Only while filing (2020) does picking a process open the report tab and the
    // confirm button. In the search the same pick serves merely as a filter.
    th.onStep = [this] {
        if (LBLPKE->Caption() != QLatin1String("2020")) return;
        LBLPKE_RCFI->setVisible(true);
        TABGERAL->setTabVisible_(kTabDiagnostico, true);
        FRASOLICITA->setVisible(true);
        BTCONFIRMAR->setVisible(true);
        TABGERAL->setTab(kTabDiagnostico);
    };
    m_tree.attach(th);

    // All seven buttons share one handler, because the loader reads the whole set of options
    // afresh and need not know which one was clicked.
    for (ui::OptionButton* o : {OPTTODOS, OPTUSUARIO, OPTCES, OPTUSUARIO_CORRIGIR, OPTUSUARIO_IMPLEMENTAR, Option3, OPTUSUARIO_TODOS})
        o->Click = [this] { OPCAO_LISTA_Click(); };
}

// The test is for exactly "5", so a higher level does not pass either. The label starts out empty,
// which makes this false until IDENTIFICAR_FORMULARIO has looked the level up.
bool SIS_FRMRCFI::isSupport() const { return LBLSHNA->Caption() == QLatin1String("5"); }

void SIS_FRMRCFI::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        // The screen takes no caller context and stores no current form.
        g::TELAABERTA = QStringLiteral("NÃO");
        setTwips(0, 0, 12000, 9000);
        LBLFORMULARIO->setCaption(kTitle);
        // The state is set before INICIAR_TELA, as in the other handlers that change it, because
        // CARREGAR_COMBO and MOSTRAR_BOTOES branch on state() and would otherwise act for the
        // former one.
        setState(kIniciar);
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        FormFrame::IDENTIFICAR_FORMULARIO();
        // The level is looked up here and kept as text. A change to the user's access is not
        // noticed until this method runs again.
        LBLSHNA->setCaption(QString::number(OBTER_NA_SHA_ACESSO(login::context().userCode)));
    });
}

// Nothing of an earlier report stays: every input, code label and dependent list is emptied.
void SIS_FRMRCFI::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        // Clears what displayRecord binds. The loops below go further: they drop the entries of
        // the lists, not just the chosen text, and empty labels such as LBLRCFI and LBLSPK_NEW
        // that the record does not bind.
        viewer::clear(this, displayRecord());
        for (ui::ComboBox* l : {CMBTIPO_RCFI, CMBMODULO, CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBPOSICAO_TEC,
                                CMBSOLUCAO_TECNICA, CMBJUSTIFICATIVA_RCFI})
            l->Clear();
        for (ui::Label* l : {LBLRCFI, LBLCFS_RCFI, LBLSPK_NEW, LBLFC_DT_HR_EM_RCFI}) l->setCaption(QString());
        // The version belongs to the report just removed. If it stayed, it could be sent along
        // with the answer to a different one.
        m_versao.reset();
        TXTNUMERO->clear();
        MSKDT_FIM->setText(kMascara);
        OPTPRI_BAIXA->setValue(true);
        // CMBTIPO_RCFI_Click locks the module once a type is chosen; this opens it again for the
        // next report.
        CMBMODULO->setEnabled(true);
    });
}

// Loads just the lists the current state needs. Filing and searching get the types marked S in
// SEL_USER, and searching adds the dates, party kinds and statuses. The technical positions are
// loaded for support only. The solutions and justifications are not loaded here, because each
// depends on the choice made before it.
void SIS_FRMRCFI::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == kInformar || s == kSolicitar)
            CARREGAR_COMBO_FILTRO_TEXTO(CMBTIPO_RCFI, QStringLiteral("VANTORIS_RCFI_IDTIPO"), QStringLiteral("TIPO_RCFI"),
                                        QStringLiteral("SEL_USER"), QStringLiteral("S"));
        if (s == kInformar) {
            // The report's dates: its filing and its closing (it keeps no date of a position).
            period->loadDateFields({kEmissao, kFechamento}, kEmissao);
            party->loadKinds();
            // The statuses a report takes, by their texts.
            CMBSTATUS->Clear();
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            // The list holds only the texts, and CMBSTATUS_Click turns the chosen text back into
            // its code. Two of these statuses with the same text could therefore not be told
            // apart.
            shared::fillList(CMBSTATUS, QStringLiteral("SELECT STATUS FROM ZTR_STATUS WHERE SPK IN (970, 971, 972, 999) ORDER BY SPK"), {});
        }
        if ((s == kPosicionar || s == kSel || s == kSelPosicao) && isSupport())
            CARREGAR_COMBO_TABELA(CMBPOSICAO_TEC, QStringLiteral("VANTORIS_RCFI_POSTECSIS"), QStringLiteral("POSICAO_TECNICA"));
    });
}

// The two states in which a stored report is on screen: opened by its number, or from the work
// list.
bool SIS_FRMRCFI::isRecordState(const QString& s) const { return s == kSel || s == kSelPosicao; }

// Any other step code returns the present state, so CMBSEL_Click then sets the same state again
// instead of leaving it.
QString SIS_FRMRCFI::stateForStep(qint64 pke) const {
    switch (pke) {
    case 2020: return kSolicitar;
    case 2021: return kInformar;
    case 2022: return kPosicionar;
    default: return state();
    }
}

// The one entrance to the three steps, whether the user picks from the list or presses a shortcut
// button. The order is access check, step code, clearing, state, then screen; the state's own work
// reads what the earlier parts have set.
void SIS_FRMRCFI::CMBSEL_Click() {
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        if (CMBSEL->Text().isEmpty()) return;
        const qint64 pke = OBTER_PKE(CMBSEL->Text());
        // The access check comes before LBLPKE or the state is touched, so a refused user stays on
        // the screen as it was, with only the choice in the list emptied.
        if (pke == 2022 && !isSupport()) {
            ui::MsgBox(kSoSuporte, ui::vbOKOnly | ui::vbExclamation);
            CMBSEL->setText_(QString());
            return;
        }
        LBLPKE->setCaption(QString::number(pke));
        // A new report or a new look-up starts from an empty screen.
        if (pke == 2020 || pke == 2021) LIMPAR_CAMPOS();
        setState(stateForStep(pke));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        FormFrame::MOSTRAR_BOTOES();
        // Runs after the base method so that its decision on this one button is the last. Before
        // the base call it could be undone.
        if (state() == kIniciar) BTPOSICAO->setVisible(isSupport());
    });
}

// The shortcut buttons put the step's text in CMBSEL and then call CMBSEL_Click themselves. The
// access check and the clearing thus hold for buttons and list alike. If no text is found for the
// step, CMBSEL_Click returns at its first test and nothing changes.
void SIS_FRMRCFI::BTSOLICITAR_Click() {
    proc(QStringLiteral("BTSOLICITAR_Click"), [this] {
        CMBSEL->setText_(OBTER_SEL_PROCESSO(2020));
        CMBSEL_Click();
    });
}

void SIS_FRMRCFI::BTCSTA_Click() {
    proc(QStringLiteral("BTCSTA_Click"), [this] {
        CMBSEL->setText_(OBTER_SEL_PROCESSO(2021));
        CMBSEL_Click();
    });
}

void SIS_FRMRCFI::BTPOSICAO_Click() {
    proc(QStringLiteral("BTPOSICAO_Click"), [this] {
        CMBSEL->setText_(OBTER_SEL_PROCESSO(2022));
        CMBSEL_Click();
    });
}

void SIS_FRMRCFI::CMBTIPO_RCFI_Click() {
    proc(QStringLiteral("CMBTIPO_RCFI_Click"), [this] {
        if (CMBTIPO_RCFI->Text().isEmpty()) return;
        LBLIDtRCFI->setCaption(QString::number(
            OBTER_CODIGO(CMBTIPO_RCFI, QStringLiteral("VANTORIS_RCFI_IDTIPO"), QStringLiteral("TIPO_RCFI"), QStringLiteral("IDtRCFI"))));
        // A report always concerns the module it is filed in.
        CMBMODULO->Clear();
        // The lookup takes its key from a label, not from a number. The module of the login is
        // therefore wrapped in a temporary label without a parent, which goes away when the
        // handler ends.
        ui::Label running(QStringLiteral("LBLcMS"), nullptr, QString::number(login::context().module), false);
        CMBMODULO->setText_(OBTER_CAMPO_TEXTO_DOC(&running, QStringLiteral("VANTORIS18_MODULO"), QStringLiteral("CMS"),
                                                  QStringLiteral("NOME_MODULO")));
        CMBMODULO->setEnabled(false);
        // Called directly because the module is set by code here: this call fills LBLcMS_RCFI and
        // loads the subjects. Without it the tree shown below would offer the subjects of an
        // earlier module, or none.
        CMBMODULO_Click();
        FRAPESQUISA_RCFI->setVisible(true);
        FRAASSUNTO->setVisible(true);
        // During a search the type is one of the filters, so the host is told that the search has
        // changed. While filing there is no search to update.
        if (state() == kInformar) ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::CMBMODULO_Click() {
    proc(QStringLiteral("CMBMODULO_Click"), [this] {
        if (CMBMODULO->Text().isEmpty()) return;
        // An unknown module gives a null, kept as an empty caption. parse::key then finds no
        // number in it, and the subject list, already emptied, stays empty.
        const QVariant cms = OBTER_CMS_MODULO(CMBMODULO->Text());
        LBLcMS_RCFI->setCaption(cms.isNull() ? QString() : cms.toString());
        CMBDOC_AST->Clear();
        // A module without a code offers no subject (and the filing asks for the module).
        if (const auto code = parse::key(LBLcMS_RCFI->Caption())) CARREGAR_COMBO_AST_MODULO(CMBDOC_AST, *code);
    });
}

// Keys below 32, such as Backspace (8) and Enter (13), pass untouched. The length is the one
// before the key is added: with a limit of 60 and 59 characters typed, the key goes in and makes
// 60; with 60 typed, it is set to 0, which swallows it, and the message shows.
void SIS_FRMRCFI::limitedKey(int& key, int typed, int most, const QString& what) {
    if (key < 32 || typed < most) return;
    key = 0;
    ui::MsgBox(what + QStringLiteral(" TEM NO MAXIMO ") + QString::number(most) + QStringLiteral(" CARACTERES"), ui::vbOKOnly | ui::vbExclamation);
}

void SIS_FRMRCFI::TXTTITULO_RCFI_KeyPress(int& key) {
    proc(QStringLiteral("TXTTITULO_RCFI_KeyPress"), [&] {
        if (key == 13) {
            key = 0;
            TXTDETALHE_RCFI->setFocus();
            return;
        }
        // A typed character replaces the selected text, so it cannot make the title longer. Any
        // selection therefore counts as length 0, and a full box can still be overtyped.
        const int room = TXTTITULO_RCFI->hasSelectedText() ? 0 : int(TXTTITULO_RCFI->Text().size());
        limitedKey(key, room, kTitulo, QStringLiteral("O TITULO DO RCFI"));
    });
}

void SIS_FRMRCFI::TXTDETALHE_RCFI_KeyPress(int& key) {
    proc(QStringLiteral("TXTDETALHE_RCFI_KeyPress"), [&] {
        // Counts a selection as 0 for the same reason as in the title. Enter is not taken over
        // here as it is there, so it stays with the box as a line break.
        const int typed = TXTDETALHE_RCFI->textCursor().hasSelection() ? 0 : int(TXTDETALHE_RCFI->Text().size());
        limitedKey(key, typed, kDetalhe, QStringLiteral("O DETALHE DO RCFI"));
    });
}

// Returns the caption of the chosen button, and this text is what gets filed. MOSTRAR_DADOS finds
// the button again by comparing captions with the PRI column, so a changed caption would no longer
// match reports already stored.
QString SIS_FRMRCFI::prioridade() const {
    for (const ui::OptionButton* o : {OPTPRI_ALTA, OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_SUPERALTA})
        if (o->Value()) return o->text();
    return QString();
}

// What is checked depends on the state, so a caller has to set it before check().
// TXTNUMERO_KeyPress and BtConcluir_Click do so on the line just before. A state not named here is
// admitted without a test.
step::InputCheck SIS_FRMRCFI::validate() {
    const QString s = state();
    if (s == kSel) {
        // Emptied first, so that a number that is not found cannot leave an earlier report's
        // number in the label that MOSTRAR_DADOS reads.
        LBLRCFI->setCaption(QString());
        // A number beyond an INT column's reach names no report: no statement is sent for it.
        const std::optional<qint64> nr = parse::key(TXTNUMERO->Text());
        if (nr) {
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            const QVariant found = db::scalar(QStringLiteral("SELECT RCFI FROM VANTORIS_RCFI WHERE RCFI = ?"), {*nr});
            if (!found.isNull()) {
                // The label takes the number as it is stored, not as it was typed. MOSTRAR_DADOS
                // then loads the report from this label.
                LBLRCFI->setCaption(found.toString());
                return step::InputCheck::admit();
            }
        }
        ui::MsgBox(QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"), ui::vbOKOnly);
        return step::InputCheck::refuse();
    }
    if (s == kSolicitar) {
        // The fields are filled by position, and all of them are strings: text and code for the
        // module, subject, topic, procedure and step, then title and detail. The compiler would
        // not notice two of them swapped. rcfi::conferir returns a message for a report it turns
        // down, and nothing for one it accepts.
        const rcfi::Placement p{CMBMODULO->Text(), LBLcMS_RCFI->Caption(), CMBDOC_AST->Text(), LBLAST->Caption(), CMBDOC_TOPICO->Text(),
                                LBLTOP->Caption(), CMBDOC_PROCEDIMENTO->Text(), LBLTPPAST->Caption(), CMBPROCESSOS->Text(),
                                LBLPKE_RCFI->Caption(), TXTTITULO_RCFI->Text(), TXTDETALHE_RCFI->Text()};
        if (const auto no = rcfi::conferir(p)) {
            ui::MsgBox(no->text, no->style, no->title);
            return step::InputCheck::refuse();
        }
        return step::InputCheck::admit();
    }
    // The closing date is required only when a report is being concluded. The solution tab is
    // opened before the focus moves, since a box on a hidden tab cannot take it.
    if (s == kConcluir && !VALIDAR_DATA_CAIXA(MSKDT_FIM)) {
        TABGERAL->setTab(kTabSolucao);
        MSKDT_FIM->setFocus();
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

// The result is carried out of the lambda by reference. It starts as false, so if the lambda does
// not reach its last line, the caller treats the report as not filed.
bool SIS_FRMRCFI::GRAVAR_RCFI() {
    bool filedOk = false;
    proc(QStringLiteral("GRAVAR_RCFI"), [this, &filedOk] {
        // Empty captions and boxes are passed as null, which keeps "not chosen" distinct from an
        // empty text.
        auto orNull = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        rcfi::Report r;
        r.tipo = orNull(LBLIDtRCFI->Caption());
        r.cms = orNull(LBLcMS_RCFI->Caption());
        r.cfs = orNull(LBLCFS->Caption());
        r.pke = orNull(LBLPKE_RCFI->Caption());
        r.prioridade = prioridade();
        r.titulo = orNull(TXTTITULO_RCFI->Text());
        r.detalhe = orNull(TXTDETALHE_RCFI->Text());
        // A user code of 0 means that no user is known, and is passed as null.
        r.cus = login::context().userCode ? QVariant(login::context().userCode) : QVariant();
        // Date and time come from different sources: the date is the login's working date, or
        // today's if that is not valid, while the time is the present one.
        r.em = QDateTime(login::workingDate().isValid() ? login::workingDate() : ui::Date(), ui::Now().time());
        filedOk = step::showFiled(rcfi::solicitar(r), LBLRCFI);
    });
    return filedOk;
}

void SIS_FRMRCFI::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        if (check().refused()) return;
        LBLSPK_NEW->setCaption(QString::number(rcfi::kStatusAberto));
        // A failed filing leaves the screen as filled in, so the user can press the button again
        // without typing the report a second time.
        if (!GRAVAR_RCFI()) return;
        // The protocol number is read from LBLRCFI, which showFiled has just been given. The
        // message therefore has to come after the filing and before BTCANCELAR_Click leaves the
        // report.
        ui::MsgBox(QStringLiteral("MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU PROTOCOLO >>> ") +
                       LBLRCFI->Caption() +
                       QStringLiteral("- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO VANTORIS"),
                   ui::vbInformation, kTituloAgradecimento);
        BTCANCELAR_Click();
    });
}

void SIS_FRMRCFI::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        // A report may have been opened by number or from the work list, so the state is
        // remembered and a refusal returns to the right one. CONCLUIR is needed in between because
        // it is what makes validate() test the closing date.
        const QString before = state();
        setState(kConcluir);
        if (check().refused()) {
            setState(before);
            return;
        }
        // The new status follows from the technical position. A position that gives no status
        // leaves the label empty.
        const std::optional<int> status = rcfi::statusOf(parse::whole(LBLpTecSis->Caption()));
        LBLSPK_NEW->setCaption(status ? QString::number(*status) : QString());
        rcfi::Answer a;
        // The answer is gathered from the code labels, not from the list texts. This is why each
        // list handler empties the codes that depend on it.
        a.rcfi = LBLRCFI->Caption();
        a.pTecSis = LBLpTecSis->Caption();
        a.sTecSis = LBLsTecSis->Caption();
        a.jRCFI = LBLjRCFI->Caption();
        a.dtFim = MSKDT_FIM->Text();
        a.solucao = TXTSOLUCAO->Text();
        a.desenvolvedor = TXTDESENVOLVEDOR->Text();
        // The version read when the report was shown. The writer can compare it with the stored
        // one and so notice that someone else has answered in the meantime, which comes back as
        // no.moved.
        a.versionShown = m_versao;
        a.cus = login::context().userCode;
        if (const auto answered = rcfi::responder(a); answered.refused()) {
            const step::Refusal& no = answered.refusal();
            // The state is put back before any message or reload. INICIAR_TELA then runs in the
            // record state the report was opened in, not in CONCLUIR.
            setState(before);
            // A closing date the writer refused leaves the box before the refusal shows.
            if (no.text == rcfi::kDataInvalida) MSKDT_FIM->setText(kMascara);
            step::show(no);
            // Answered elsewhere meanwhile: the report is shown again as it now stands.
            if (no.moved) INICIAR_TELA();
            return;
        }
        BTCANCELAR_Click();
    });
}

void SIS_FRMRCFI::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 13) {
            key = 0;
            if (TXTNUMERO->Text().isEmpty()) return;
            // The state moves to SEL before the check because validate() looks the number up only
            // in that state. If the number is refused, the form returns to INFORMAR with the box
            // emptied and ready for another try.
            setState(kSel);
            if (check().admitted()) {
                INICIAR_TELA();
                return;
            }
            setState(kInformar);
            TXTNUMERO->clear();
            TXTNUMERO->setFocus();
            return;
        }
        // Lets through Backspace (8) and the digits. Every other key is swallowed, other control
        // codes included; Enter has been dealt with above.
        if (key != 8 && !(key >= '0' && key <= '9')) key = 0;
    });
}

// Loads the report whose number is in LBLRCFI and replaces all that the previous one left: the
// dependent lists, the priority, the version and the bound controls. The callers set LBLRCFI and
// the state beforehand.
void SIS_FRMRCFI::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const viewer::Record& r = displayRecord();
        // The lists below the position belong to the previous report's answer.
        CMBSOLUCAO_TECNICA->Clear();
        CMBJUSTIFICATIVA_RCFI->Clear();
        // No priority of the previous report stays chosen.
        const auto priorities = {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA};
        for (ui::OptionButton* o : priorities) {
            // Qt does not let the checked button of an exclusive group be unchecked by code. The
            // rule is lifted for the four buttons, all are unchecked, and only then does the
            // second loop restore it; restoring it inside the first loop would bring the rule back
            // too early.
            o->setAutoExclusive(false);
            o->setValue(false);
        }
        for (ui::OptionButton* o : priorities) o->setAutoExclusive(true);
        const std::optional<qint64> nr = parse::key(LBLRCFI->Caption());
        std::optional<db::Recordset> rs;
        // The query runs only for a caption that is a number. For an empty caption, or "Novo", rs
        // stays unset and is treated below like a report that was not found.
        if (nr) {
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            rs.emplace(r.sql, db::Params{*nr});
        }
        m_versao.reset();
        if (!rs || rs->EOF_()) {
            // With no report to show, the bound controls are emptied, so the data of the previous
            // one does not appear under this number.
            viewer::clear(this, r);
            MSKDT_FIM->setText(kMascara);
            return;
        }
        viewer::fill(this, r, *rs);
        // A null version leaves m_versao unset rather than 0, so the answer does not claim to have
        // seen a version.
        if (const db::Field v = (*rs)[QStringLiteral("VERSAO")]; !v.isNull()) m_versao = v.toLong();
        // Matches the stored text against the captions. A text that fits none of them leaves no
        // priority chosen, and the screen shows no wrong one.
        const QString pri = (*rs)[QStringLiteral("PRI")].toString();
        for (ui::OptionButton* o : {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA})
            if (o->text() == pri) o->setValue(true);
    });
}

// First link of the chain position, solution, justification. Each link stores its code, empties
// what comes after it and loads the next list filtered by that code.
void SIS_FRMRCFI::CMBPOSICAO_TEC_Click() {
    proc(QStringLiteral("CMBPOSICAO_TEC_Click"), [this] {
        if (CMBPOSICAO_TEC->Text().isEmpty()) return;
        LBLpTecSis->setCaption(QString::number(OBTER_CODIGO(CMBPOSICAO_TEC, QStringLiteral("VANTORIS_RCFI_POSTECSIS"),
                                                            QStringLiteral("POSICAO_TECNICA"), QStringLiteral("pTecSis"))));
        // A new position asks for its solution and justification again.
        for (ui::Label* l : {LBLsTecSis, LBLjRCFI}) l->setCaption(QString());
        CMBJUSTIFICATIVA_RCFI->Clear();
        // The button goes away whenever an earlier link changes and comes back only when a
        // justification is chosen. An answer cannot then be concluded with a solution that belongs
        // to another position.
        BtConcluir->setVisible(false);
        // The filter value is read from LBLpTecSis, so the label has to hold the new code before
        // this call.
        CARREGAR_COMBO_FILTRO(CMBSOLUCAO_TECNICA, QStringLiteral("VANTORIS_RCFI_SOLTECSIS"), QStringLiteral("SOLUCAO_TECNICA"),
                              QStringLiteral("pTecSis"), LBLpTecSis);
    });
}

void SIS_FRMRCFI::CMBSOLUCAO_TECNICA_Click() {
    proc(QStringLiteral("CMBSOLUCAO_TECNICA_Click"), [this] {
        if (CMBSOLUCAO_TECNICA->Text().isEmpty()) return;
        LBLsTecSis->setCaption(QString::number(OBTER_CODIGO(CMBSOLUCAO_TECNICA, QStringLiteral("VANTORIS_RCFI_SOLTECSIS"),
                                                            QStringLiteral("SOLUCAO_TECNICA"), QStringLiteral("sTecSis"))));
        // The justification belonged to the previous solution. Its code is dropped before the new
        // list is loaded, or it could be saved with a solution it does not fit.
        LBLjRCFI->setCaption(QString());
        BtConcluir->setVisible(false);
        CARREGAR_COMBO_FILTRO(CMBJUSTIFICATIVA_RCFI, QStringLiteral("VANTORIS_RCFI_JUSTIFICATIVA"), QStringLiteral("JUSTIFICATIVA_RCFI"),
                              QStringLiteral("sTecSis"), LBLsTecSis);
    });
}

void SIS_FRMRCFI::CMBJUSTIFICATIVA_RCFI_Click() {
    proc(QStringLiteral("CMBJUSTIFICATIVA_RCFI_Click"), [this] {
        if (CMBJUSTIFICATIVA_RCFI->Text().isEmpty()) return;
        // Choosing a justification starts the solution text afresh, so it has to be chosen before
        // the text is written; picking another one discards what was typed.
        TXTSOLUCAO->setText_(QString());
        LBLjRCFI->setCaption(QString::number(OBTER_CODIGO(CMBJUSTIFICATIVA_RCFI, QStringLiteral("VANTORIS_RCFI_JUSTIFICATIVA"),
                                                          QStringLiteral("JUSTIFICATIVA_RCFI"), QStringLiteral("jRCFI"))));
        // Last link of the chain: only now are all three codes present. Users who are not support
        // do not get the button.
        if (isSupport()) BtConcluir->setVisible(true);
    });
}

void SIS_FRMRCFI::MSKDT_FIM_LostFocus() {
    proc(QStringLiteral("MSKDT_FIM_LostFocus"), [this] {
        // The result is not used here, so leaving the box is not prevented. The check that can
        // stop the conclusion is the one in validate().
        VALIDAR_DATA_CAIXA(MSKDT_FIM);
    });
}

void SIS_FRMRCFI::ATUALIZAR_PESQUISA() { host.ATUALIZAR_PESQUISA(); }

// One loader for two lists. In POSICIONAR the filter comes from the option buttons and covers open
// reports; in any other state it comes from the search tab. The caller must have set the state,
// because nothing else tells the two apart.
void SIS_FRMRCFI::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] {
        rcfi::ListFilter f;
        if (state() == kPosicionar) {
            f.open = true;
            if (OPTCES->Value()) f.types = {rcfi::kTipoLogAberto};
            else if (OPTUSUARIO->Value()) {
                if (OPTUSUARIO_CORRIGIR->Value()) f.types = {rcfi::kTipoCorrigir};
                else if (OPTUSUARIO_IMPLEMENTAR->Value()) f.types = {2};
                else if (Option3->Value()) f.types = {3};
                else f.types = {1, 2, 3};
            }
        } else {
            // Each filter the search tab shows counts once its list shows a choice with a code.
            auto code = [](const QString& text, const QString& label) {
                // The text decides whether a filter counts, because a label can still hold an old
                // code. With the list empty and 12 in the label there is no filter; with a subject
                // shown and 12 in the label, the filter is 12.
                return text.isEmpty() ? std::optional<qint64>() : parse::key(label);
            };
            f.ast = code(CMBDOC_AST->Text(), LBLAST->Caption());
            f.top = code(CMBDOC_TOPICO->Text(), LBLTOP->Caption());
            f.prc = code(CMBDOC_PROCEDIMENTO->Text(), LBLTPPAST->Caption());
            f.tipo = code(CMBTIPO_RCFI->Text(), LBLIDtRCFI->Caption());
            // LBLSPK also shows the status of a report on screen, so its code counts as a filter
            // only while CMBSTATUS has a text.
            f.spk = code(CMBSTATUS->Text(), LBLSPK->Caption());
            // Asks whether the frame would show if the search frame did. Plain isVisible() would
            // be false whenever another tab is in front, and the party filter would be lost.
            if (party->FRAMOSTRARRS->isVisibleTo(FRAPESQUISA)) {
                f.crs = parse::key(host.caption(QStringLiteral("LBLCRS")));
                f.idtrs = parse::key(host.caption(QStringLiteral("LBLIDtRS")));
                // A party shown whose code is gone matches nothing rather than everything.
                if (!f.crs) f.crs = 0;
            }
            // The chosen date text selects the column. Any other text leaves dateColumn unset. The
            // prefix A has to agree with the table alias in the query that workListSql builds.
            const PeriodPanel::Values v = period->values();
            if (v.field == kEmissao) f.dateColumn = QStringLiteral("A.DT_EM");
            else if (v.field == kFechamento) f.dateColumn = QStringLiteral("A.DT_FIM");
            f.mode = v.mode;
            f.date = v.date;
            f.start = v.start;
            f.end = v.end;
        }
        const SqlText sql = rcfi::workListSql(f);
        gridtable::layout(GRIDDADOS, rcfi::workListColumns());
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql.text, sql.params);
        // The rows are kept in the order of the grid, so that GRIDDADOS_Click can go from a grid
        // row to its report. The grid must not be sorted or refilled without m_listed following.
        m_listed = gridtable::fill(GRIDDADOS, rcfi::workListColumns(), rs).rows;
        // Row 0 is the heading, so Rows() above 1 means at least one report was found, and the
        // first of them is selected.
        if (GRIDDADOS->Rows() > 1) GRIDDADOS->setRow(1);
        GRIDDADOS->setVisible(true);
    });
}

void SIS_FRMRCFI::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // Any state but POSICIONAR makes the loader read the search tab, so the state has to
        // change before the list is loaded.
        setState(kPesquisar);
        if (check().refused()) return;
        CARREGAR_GRIDFLUXO_TRABALHO();
        // The search's list: the support side's options do not narrow it.
        for (QWidget* w : std::initializer_list<QWidget*>{control<ui::Frame>(QStringLiteral("FRAOPCOES_LISTA")), FRARESULTADO_SELECIONADO}) w->setVisible(false);
        // The tab is made visible before it is selected, since INFORMAR keeps the result tab
        // hidden.
        TABGERAL->setTabVisible_(kTabResultado, true);
        FRARESULTADO->setVisible(true);
        TABGERAL->setTab(kTabResultado);
    });
}

void SIS_FRMRCFI::OPCAO_LISTA_Click() {
    proc(QStringLiteral("OPCAO_LISTA_Click"), [this] {
        // The second group of options refines USUARIO only, so it shows only while that one is
        // chosen.
        FRARESULTADO_SELECIONADO->setVisible(OPTUSUARIO->Value());
        // The options narrow the open reports at once.
        if (state() == kPosicionar) CARREGAR_GRIDFLUXO_TRABALHO();
    });
}

void SIS_FRMRCFI::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        const int row = GRIDDADOS->Row();
        // Guards both ends: row 0 is the heading, and an empty list has no row to open. With three
        // reports listed, rows 1 to 3 pass and row 3 reads m_listed.at(2).
        if (row < 1 || row > m_listed.size()) return;
        LBLRCFI->setCaption(m_listed.at(row - 1).text(QStringLiteral("RCFI")));
        // No check() is needed on this path, unlike a typed number, because the number comes from
        // a row the database has just returned. LBLRCFI is set first, as the reload reads it.
        setState(kSelPosicao);
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI::CMBSTATUS_Click() {
    proc(QStringLiteral("CMBSTATUS_Click"), [this] {
        if (CMBSTATUS->Text().isEmpty()) return;
        LBLSPK->setCaption(QString::number(OBTER_CODIGO(CMBSTATUS, QStringLiteral("ZTR_STATUS"), QStringLiteral("STATUS"), QStringLiteral("SPK"))));
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMRCFI::LBLMSPK_Click() {
    proc(QStringLiteral("LBLMSPK_Click"), [this] {
        // A click on the caption removes the status filter. Text and code are emptied together, so
        // the label keeps no code from the former choice.
        CMBSTATUS->setText_(QString());
        LBLSPK->setCaption(QString());
        CMBSTATUS->setFocus();
    });
}

void SIS_FRMRCFI::BTRCFIOFF_Click() {
    proc(QStringLiteral("BTRCFIOFF_Click"), [this] {
        // Has to be created before the report runs, so that the closing message can tell of files
        // written in the meantime.
        const ui::WrittenFiles written;
        RELATORIO_RCFI_OFF();
        ui::MsgBox(written.told(QStringLiteral("Relatorio Impresso Com Sucesso")), ui::vbOKOnly);
    });
}
