/*
 * Runs the support side's console, where errors of the register are searched and BREQ protocols
 * are filed, shown, concluded and reprinted. LBLPKE holds the process step chosen; stateForStep
 * turns a step into a screen state, and the view table in the constructor says what that state
 * shows. A record is reached by a protocol number (SEL) or by a row of the error grid (SEL_ERRO),
 * and MOSTRAR_DADOS fills the screen. Labels, some of them hidden, carry the codes between
 * handlers, and m_versao carries the change count. protocol(), position() and stamp() gather these
 * for the breq functions, which return a number or a refusal.
 */
#include "tools/support/SIS_FRMBREQ.h"
#include "forms/Refusals.h"
#include "common/BusinessLookups.h"
#include "forms/GridFill.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "forms/Lists.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "tools/support/ErrorRegister.h"
#include "tools/support/RcfiPrintouts.h"

#include <QStyle>

TESRON_REGISTER_FORM(SIS_FRMBREQ)

const QString SIS_FRMBREQ::kSoSuporte =
    QStringLiteral("ESTE PROCESSO E EXCLUSIVO DO SUPORTE TECNICO (NIVEL DE ACESSO 5) - O SUPERVISOR GERAL NÃO PODE SER ABERTO");
const QString SIS_FRMBREQ::kSemSelecao = QStringLiteral("Não ocorreu Seleção de Dados !");

namespace {

// Serves both as the frame's title and as the name Form_Load puts in g::FORMULARIO_ATUAL.
const QString kTitle = QStringLiteral("BREQ");
// SEL and SEL_ERRO are the two record states: a protocol opened by number, and an error picked
// from the grid. GERAR, CONCLUIR and GERAR PDS have no view in the constructor; the three saving
// commands set them just before they call breq.
const QString kIniciar = QStringLiteral("INICIAR"), kInformar = QStringLiteral("INFORMAR"), kPesquisar = QStringLiteral("PESQUISAR"),
              kPds = QStringLiteral("PDS"), kSel = QStringLiteral("SEL"), kSelErro = QStringLiteral("SEL_ERRO"),
              kGerar = QStringLiteral("GERAR"), kConcluir = QStringLiteral("CONCLUIR"), kGerarPds = QStringLiteral("GERAR PDS");
// The text of the date box with nothing typed. It is compared as a whole to tell "no date" from a
// date typed in part, so it must match the mask the box is built with.
const QString kMascara = QStringLiteral("__/__/____");
const QString kGerado = QStringLiteral("DOCUMENTO GERADO COM SUCESSO!!!");
const QString kImpresso = QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!");
// Form_Load compares the user's access level with this. rcfi::kNivelSuporte in RcfiRecord.h holds
// the same number for answering reports.
constexpr int kNivelSuporte = 5;

// The steps that work on the error register. stateForStep tests the same three numbers as
// integers, so a step added here must be added there too, or its search and its display will
// disagree.
bool isBrowserStep(const QString& pke) {
    return pke == QLatin1String("5450") || pke == QLatin1String("5451") || pke == QLatin1String("5454");
}

// The order is data. The click on CMBOPCAO stores the position plus one as the protocol type, so
// CES gives 1, RCFI 2 and PDS 3, and BTPESQUISAR_Click takes the first entry as the one that lists
// errors. Reordering the list would change the type that is saved.
const QStringList& tipos() {
    static const QStringList t = {QStringLiteral("CES-CORREÇÃO DE ERROS DO SISTEMA VANTORIS"),
                                  QStringLiteral("RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA"),
                                  QStringLiteral("PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA")};
    return t;
}

// The protocol shown: one row per protocol, with the first error linked to it by number and
// its place in the tree through its process step; the status text and the issuer's name are
// read on the main connection.
const viewer::Record& displayRecord() {
    static const viewer::Record r = [] {
        viewer::Record rec;
        rec.connection = QStringLiteral("VANTORIS_DOC");
        // VERSAO has no binding below: MOSTRAR_DADOS takes it from the row into m_versao. The
        // procedure, topic and subject names are found through the process step, so a protocol
        // without a step shows none of them.
        rec.sql = QStringLiteral(
            "SELECT A.CMS, A.TITULO_BREQ, A.DESCRICAO_BREQ, A.CUS, A.DT_EM, A.HR_EM, A.PKE, A.PRC, A.SPK, A.VERSAO, "
            "(SELECT MIN(A1.NR_ERRO) FROM VANTORIS_ERRO AS A1 WHERE A1.NR_BREQ = A.NR_BREQ) AS NR_ERRO, B.NOME_MODULO, D.SEL, D.IDPKE, "
            "E.NOME_PROCEDIMENTO, C.CFS, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, G.ASSUNTO, H.STATUS_PROCESSO "
            "FROM VANTORIS_BREQ AS A "
            "LEFT JOIN VANTORIS18_MODULO AS B ON B.CMS = A.CMS "
            "LEFT JOIN vantoris_doc_pke_processo AS D ON D.PKE = A.PKE "
            "LEFT JOIN vantoris_doc_ast_procedimento AS E ON E.PRC = D.PRC "
            "LEFT JOIN VANTORIS18_FORMULARIO AS C ON C.CFS = E.CFS "
            "LEFT JOIN vantoris_doc_ast_topico AS F ON F.TOP = E.TOP "
            "LEFT JOIN vantoris_doc_ast AS G ON G.AST = F.AST "
            "LEFT JOIN vantoris_doc_pke_processo_status AS H ON H.IDPKE = D.IDPKE "
            "WHERE A.SIT_REG = 'E' AND A.NR_BREQ = ?");
        // Binds a code label and the list that shows its text from the same row, so code and name
        // on screen cannot come from different records.
        auto pair = [&](const char* code, const char* codeCol, const char* text, const char* textCol) {
            rec.bindings += viewer::codeText(QString::fromLatin1(code), QString::fromLatin1(codeCol), QString::fromLatin1(text),
                                             QString::fromLatin1(textCol));
        };
        auto single = [&](const char* control, const char* column, viewer::Format f = viewer::Format::Plain, const QString& none = {}) {
            rec.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column), f, none};
        };
        single("LBLNR_ERRO", "NR_ERRO");
        pair("LBLCODCMS", "CMS", "CMBMODULOVANTORIS", "NOME_MODULO");
        pair("LBLCODCFS", "CFS", "CMBFORMULARIO", "FORMULARIO");
        single("MSKDATAEMISSAO", "DT_EM", viewer::Format::Date, kMascara);
        single("LBLHREMISSAO", "HR_EM", viewer::Format::Time);
        single("LBLCUS", "CUS");
        pair("LBLAST", "AST", "CMBDOC_AST", "ASSUNTO");
        pair("LBLTOP", "TOP", "CMBDOC_TOPICO", "NOME_TOPICO");
        pair("LBLPRC_CSTA", "PRC", "CMBDOC_PROCEDIMENTO", "NOME_PROCEDIMENTO");
        pair("LBLPKE_CSTA", "PKE", "CMBPROCESSOS", "SEL");
        single("TXTTITULO", "TITULO_BREQ");
        single("TXTDETALHE_BREQ", "DESCRICAO_BREQ");
        pair("LBLIDPKE", "IDPKE", "CMBPOSICAO_PDS", "STATUS_PROCESSO");
        single("LBLSTATUSBREQ", "SPK");
        // Neither label has a column in the statement. MOSTRAR_DADOS fills the first from
        // ZTR_STATUS and issuerLine the second, both after the load.
        rec.owned = {QStringLiteral("LBLSTATUS_ERRO"), QStringLiteral("LBLFCEMISSAO")};
        return rec;
    }();
    return r;
}

} // namespace

// The order of the constructor matters. Widgets that need special arguments are made first,
// setControls then places them and creates the rest, and only after that can the members be used
// for panels, views and the process tree.
SIS_FRMBREQ::SIS_FRMBREQ() : FormFrame({.title = kTitle, .formCode = 781, .stopsIdle = true, .copiesContext = false}) {
    setWindowTitle(QStringLiteral("SUPERVISOR GERAL"));
    // Protocols keep the case they are typed in.
    setKeyPreview(false);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Pesquisar"), QStringLiteral("AST---PKE"), QStringLiteral("Erros Sistema"), QStringLiteral("BREQ"),
                                 QStringLiteral("CES-Sistema"), QStringLiteral("RCFI"), QStringLiteral("Posição Breq"), QStringLiteral("Resultado"),
                                 QStringLiteral("Informação")});
    TABGERAL->setTwips(120, 1680, 11760, 5940);
    TXTDETALHE_BREQ = new ui::MultiLineTextBox(QStringLiteral("TXTDETALHE_BREQ"), this);
    TXTDETALHE_BREQ->setMaxLength(breq::kDetalhe);
    TXTPOSICAO_BREQ = new ui::MultiLineTextBox(QStringLiteral("TXTPOSICAO_BREQ"), this);
    TXTPOSICAO_BREQ->setMaxLength(breq::kDetalhe);
    MSKDATAEMISSAO = new ui::MaskEdBox(QStringLiteral("MSKDATAEMISSAO"), this, QStringLiteral("##/##/####"));
    GRIDDETALHE_ERRO = new ui::FlexGrid(QStringLiteral("GRIDDETALHE_ERRO"), this, 1, 6);
    GRIDERRO = new ui::FlexGrid(QStringLiteral("GRIDERRO"), this, 1, 6);
    // The search panel's lists take typing; only a choice from a list sets a filter.
    for (const char* n : {"CMBMODULOVANTORIS", "CMBFORMULARIO", "CMBUSUARIO", "CMBCOMPUTADOR", "CMBORDENAR", "CMBSTATUS"})
        new ui::ComboBox(QString::fromLatin1(n), this, true);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 6);

    using K = Kind;
    // The number after the slash is the page's place in the list given to TabStrip above, counted
    // from 0, so TABGERAL/3 is the BREQ page. Inserting a page in the middle shifts the later
    // ones, here and in the kTab constants used by the views.
    const QString t0 = QStringLiteral("TABGERAL/0"), t1 = QStringLiteral("TABGERAL/1"), t2 = QStringLiteral("TABGERAL/2"),
                  t3 = QStringLiteral("TABGERAL/3"), t4 = QStringLiteral("TABGERAL/4"), t5 = QStringLiteral("TABGERAL/5"),
                  t6 = QStringLiteral("TABGERAL/6"), t7 = QStringLiteral("TABGERAL/7"), t8 = QStringLiteral("TABGERAL/8");
    const QString tree = QStringLiteral("FRADADOS_GERAIS");
    // A frame stands before the controls placed inside it. K::Existing rows place a widget that is
    // already there, found by its name, instead of making a new one. Positions and sizes are in
    // twips.
    QList<Control> c = {
        // The step choice, the protocol type, the protocol number and the help line.
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 11760, 1500, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315},
        // The type list and the number entry are never shown together: both stand under the
        // choice, the number's frame as wide as its title; the help line beside them.
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 120, 690, 5400, 315},
        {K::Frame, TESRON_MEMBER(FRACONTROLE), QStringLiteral("FRAOPCAO"), 120, 660, 5400, 780,
         QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRACONTROLE"), 120, 300, 2760, 345, {}, 1, 10},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5640, 240, 6000, 1140},

        // Tab 0: the error register's filters.
        {K::Frame, TESRON_MEMBER(FRAPESQUISA), t0, 60, 60, 11520, 5460, QStringLiteral("PESQUISAR ERROS DO SISTEMA")},
        {K::Label, TESRON_MEMBER(LBLOPERACAO), QStringLiteral("FRAPESQUISA"), 120, 240, 11280, 255},
        // A click on a list's caption clears that filter.
        {K::Label, TESRON_MEMBER(LBLMMODVANTORIS, Click), QStringLiteral("FRAPESQUISA"), 120, 600, 3000, 255, QStringLiteral("MODULO VANTORIS")},
        {K::Existing, TESRON_MEMBER(CMBMODULOVANTORIS, Click), QStringLiteral("FRAPESQUISA"), 120, 870, 3000, 315, {}, 1},
        {K::Box, TESRON_MEMBER(LBLCODCMS), QStringLiteral("FRAPESQUISA"), 3180, 870, 660, 315},
        {K::Label, TESRON_MEMBER(LBLMFORMULARIOVANTO, Click), QStringLiteral("FRAPESQUISA"), 3960, 600, 5700, 255,
         QStringLiteral("FORMULARIO VANTORIS")},
        {K::Existing, TESRON_MEMBER(CMBFORMULARIO, Click), QStringLiteral("FRAPESQUISA"), 3960, 870, 5700, 315, {}, 2},
        {K::Box, TESRON_MEMBER(LBLCODCFS), QStringLiteral("FRAPESQUISA"), 9720, 870, 720, 315},
        {K::Label, TESRON_MEMBER(LBLMUSSUARIO, Click), QStringLiteral("FRAPESQUISA"), 120, 1320, 5400, 255, QStringLiteral("USUARIO")},
        {K::Existing, TESRON_MEMBER(CMBUSUARIO, Click), QStringLiteral("FRAPESQUISA"), 120, 1590, 5400, 315, {}, 3},
        {K::Box, TESRON_MEMBER(LBLCODUSUARIO), QStringLiteral("FRAPESQUISA"), 5580, 1590, 660, 315},
        {K::Label, QStringLiteral("LBLMDATAEMISSAO"), QStringLiteral("FRAPESQUISA"), 6360, 1320, 1560, 255, QStringLiteral("EMISSAO")},
        {K::Existing, QStringLiteral("MSKDATAEMISSAO"), QStringLiteral("FRAPESQUISA"), 6360, 1590, 1560, 315, {}, 4},
        {K::Label, QStringLiteral("LBLMCODIGOERRO"), QStringLiteral("FRAPESQUISA"), 8040, 1320, 3360, 255, QStringLiteral("CODIGO ERRO")},
        {K::TextBox, TESRON_MEMBER(TXTCODIGOERRO), QStringLiteral("FRAPESQUISA"), 8040, 1590, 3360, 315, {}, 5, 255},
        {K::Label, QStringLiteral("LBLMCOMPUTADOR"), QStringLiteral("FRAPESQUISA"), 120, 2040, 3600, 255, QStringLiteral("COMPUTADOR")},
        {K::Existing, TESRON_MEMBER(CMBCOMPUTADOR), QStringLiteral("FRAPESQUISA"), 120, 2310, 3600, 315, {}, 6},
        {K::Label, QStringLiteral("LBLMORDENAR"), QStringLiteral("FRAPESQUISA"), 4680, 2040, 2400, 255, QStringLiteral("ORDERNAR POR")},
        {K::Existing, TESRON_MEMBER(CMBORDENAR), QStringLiteral("FRAPESQUISA"), 4680, 2310, 2400, 315, {}, 7},
        {K::Label, QStringLiteral("LBLMSTATUS"), QStringLiteral("FRAPESQUISA"), 7200, 2040, 2460, 255, QStringLiteral("SPK")},
        {K::Existing, TESRON_MEMBER(CMBSTATUS), QStringLiteral("FRAPESQUISA"), 7200, 2310, 2460, 315, {}, 8},
        {K::Button, TESRON_MEMBER(BTAPAGADOR, Click), QStringLiteral("FRAPESQUISA"), 9840, 2220, 600, 480},
        {K::Label, TESRON_MEMBER(LBLMENSAGEM), QStringLiteral("FRAPESQUISA"), 120, 5040, 11280, 255},

        // Tab 1: the process tree.
        {K::Frame, Name(tree, FRADADOS_GERAIS), t1, 60, 60, 11520, 5460, QStringLiteral("ARVORE DOS PROCESSOS -VANTORIS 18")}};
    // The four lists of the tree take the tab positions from 9 on, that is 9 to 12, between
    // CMBSTATUS at 8 and TXTTITULO at 13. The procedure and step codes go to LBLPRC_CSTA and
    // LBLPKE_CSTA, apart from LBLPKE, which holds the console's own step.
    c << ProcessTreeFrames::rows({.parent = tree, .tops = {300, 1380, 2460, 3540}, .procedureCode = TESRON_MEMBER(LBLPRC_CSTA),
                                  .stepCode = TESRON_MEMBER(LBLPKE_CSTA), .firstTab = 9});
    // Among the commands at the end, BTIMPRIMIR and BTREIMPRIMIR share one place, and BTSALVAR and
    // BtConcluir share another. Whatever shows one of a pair has to keep the other hidden, as
    // CHKFIN_Click does.
    c += QList<Control>{
        {K::Check, TESRON_MEMBER(CHECKBREQ), tree, 7440, 300, 3960, 315, QStringLiteral("DESABILTAR A IMPRESSAO DO BREQ")},

        // Tab 2: the error list.
        {K::Frame, TESRON_MEMBER(FRAERROS), t2, 60, 60, 11520, 5460},
        {K::Existing, TESRON_MEMBER(GRIDERRO, Click), QStringLiteral("FRAERROS"), 120, 240, 11280, 4740},
        {K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), QStringLiteral("FRAERROS"), 120, 5070, 6000, 255,
         QStringLiteral("FORAM SELECIONADOS ITEMS")},

        // Tab 3: the protocol.
        {K::Frame, TESRON_MEMBER(FRAPRC_BREQ), t3, 60, 60, 11520, 5460, QStringLiteral("PROTOCOLO BREQ")},
        {K::Label, QStringLiteral("LBLMNR_BREQ"), QStringLiteral("FRAPRC_BREQ"), 120, 300, 1320, 300, QStringLiteral("PROTOCOLO")},
        {K::Box, TESRON_MEMBER(LBLNR_BREQ), QStringLiteral("FRAPRC_BREQ"), 1440, 270, 1560, 360},
        {K::Label, QStringLiteral("LBLMFCEMDTHR_BREQ"), QStringLiteral("FRAPRC_BREQ"), 3120, 300, 2880, 300,
         QStringLiteral("EMITIDO POR -DATA E HORA")},
        {K::Box, TESRON_MEMBER(LBLFCEMDTHR_BREQ), QStringLiteral("FRAPRC_BREQ"), 6060, 270, 5340, 360},
        {K::Label, QStringLiteral("LBLMTITULO"), QStringLiteral("FRAPRC_BREQ"), 120, 780, 6000, 255, QStringLiteral("TITULO DO BREQ 60caracters")},
        {K::TextBox, TESRON_MEMBER(TXTTITULO), QStringLiteral("FRAPRC_BREQ"), 120, 1050, 8280, 345, {}, 13, breq::kTitulo},
        {K::Label, QStringLiteral("LBLMDETALHE"), QStringLiteral("FRAPRC_BREQ"), 120, 1500, 6000, 255, QStringLiteral("DETALHES DO BREQ 255caracters")},
        {K::Existing, QStringLiteral("TXTDETALHE_BREQ"), QStringLiteral("FRAPRC_BREQ"), 120, 1770, 8280, 2400, {}, 14},
        {K::Frame, QStringLiteral("FRAPRIORIDADE"), QStringLiteral("FRAPRC_BREQ"), 8640, 1050, 2700, 2340, QStringLiteral("PRIORIDADE")},
        {K::Option, TESRON_MEMBER(OPTPRI_SUPERALTA), QStringLiteral("FRAPRIORIDADE"), 240, 360, 2280, 360, QStringLiteral("SUPER ALTA")},
        {K::Option, TESRON_MEMBER(OPTPRI_ALTA), QStringLiteral("FRAPRIORIDADE"), 240, 840, 2280, 360, QStringLiteral("ALTA")},
        {K::Option, TESRON_MEMBER(OPTPRI_MEDIA), QStringLiteral("FRAPRIORIDADE"), 240, 1320, 2280, 360, QStringLiteral("MEDIA")},
        {K::Option, TESRON_MEMBER(OPTPRI_BAIXA), QStringLiteral("FRAPRIORIDADE"), 240, 1800, 2280, 360, QStringLiteral("BAIXA")},
        {K::Frame, TESRON_MEMBER(FRAPDS), QStringLiteral("FRAPRC_BREQ"), 120, 4260, 6000, 960, QStringLiteral("POSIÇÃO DO PROCESSO")},
        {K::ComboBox, TESRON_MEMBER(CMBPOSICAO_PDS, Click), QStringLiteral("FRAPDS"), 120, 420, 5760, 315, {}, 15},
        {K::Check, TESRON_MEMBER(CHKFIN, Click), QStringLiteral("FRAPRC_BREQ"), 6240, 4560, 5160, 315, QStringLiteral("INFORMAR A POSICAO DO PROTOCOLO")},

        // Tab 4: one error.
        {K::Frame, TESRON_MEMBER(FRACES), t4, 60, 60, 11520, 5460, QStringLiteral("CORREÇÃO DE ERROS DO SISTEMA")},
        {K::Label, QStringLiteral("LBLMNR_ERRO"), QStringLiteral("FRACES"), 120, 300, 720, 300, QStringLiteral("CES .:")},
        {K::Box, TESRON_MEMBER(LBLNR_ERRO), QStringLiteral("FRACES"), 840, 270, 1560, 360},
        {K::Label, QStringLiteral("LBLMSTATUS_ERRO"), QStringLiteral("FRACES"), 2520, 300, 1800, 300, QStringLiteral("STATUS DO ERRO")},
        {K::Box, TESRON_MEMBER(LBLSTATUS_ERRO), QStringLiteral("FRACES"), 4380, 270, 7020, 360},
        {K::Label, QStringLiteral("LBLMFCEMISSAO"), QStringLiteral("FRACES"), 120, 780, 3000, 300, QStringLiteral("EMITIDO POR  -DATA E HORA")},
        {K::Box, TESRON_MEMBER(LBLFCEMISSAO), QStringLiteral("FRACES"), 3180, 750, 8220, 360},
        {K::Label, QStringLiteral("LBLMCOD_ERRO"), QStringLiteral("FRACES"), 120, 1260, 1080, 300, QStringLiteral("CODIGO .:")},
        {K::Box, TESRON_MEMBER(LBLCOD_ERRO), QStringLiteral("FRACES"), 1200, 1230, 1800, 360},
        {K::Box, TESRON_MEMBER(LBLERRO), QStringLiteral("FRACES"), 3120, 1230, 5400, 360},
        {K::Label, QStringLiteral("LBLMQTDE"), QStringLiteral("FRACES"), 8640, 1260, 840, 300, QStringLiteral("QTDE .:")},
        {K::Box, TESRON_MEMBER(LBLQTDE), QStringLiteral("FRACES"), 9480, 1230, 1920, 360},
        {K::Existing, QStringLiteral("GRIDDETALHE_ERRO"), QStringLiteral("FRACES"), 120, 1710, 11280, 3180},
        {K::Button, TESRON_MEMBER(BTESTCAD), QStringLiteral("FRACES"), 8880, 4980, 2520, 390, QStringLiteral("ESTATISTICA CADASTRO")},

        // Tabs 5 and 7, which no state shows.
        {K::Frame, TESRON_MEMBER(FRARCFI), t5, 60, 60, 11520, 5460},
        {K::Frame, TESRON_MEMBER(FRARESULTADO), t7, 60, 60, 11520, 5460},
        {K::Existing, QStringLiteral("GRIDDADOS"), QStringLiteral("FRARESULTADO"), 120, 240, 11280, 5040},

        // Tab 6: a new position.
        {K::Frame, TESRON_MEMBER(FRAPOSICAO), t6, 60, 60, 11520, 5460, QStringLiteral("POSIÇÃO DO BREQ")},
        {K::Label, QStringLiteral("LBLMPOSICAO_BREQ"), QStringLiteral("FRAPOSICAO"), 120, 300, 6000, 255, QStringLiteral("POSICAO DO BREQ")},
        {K::ComboBox, TESRON_MEMBER(CMBPOSICAO_BREQ), QStringLiteral("FRAPOSICAO"), 120, 570, 6000, 315, {}, 16},
        {K::Label, QStringLiteral("LBLMTXTPOSICAO_BREQ"), QStringLiteral("FRAPOSICAO"), 120, 1020, 6000, 255,
         QStringLiteral("DETALHES DA POSIÇÃO DO BREQ")},
        {K::Existing, QStringLiteral("TXTPOSICAO_BREQ"), QStringLiteral("FRAPOSICAO"), 120, 1290, 11280, 3960, {}, 17},

        // Tab 8: the legend of the status codes.
        {K::Frame, TESRON_MEMBER(FRADADOS), t8, 60, 60, 11520, 5460},
        {K::Label, QStringLiteral("LBLLEGENDA"), QStringLiteral("FRADADOS"), 240, 240, 11040, 300,
         QStringLiteral("PROTOCOLO BREQ-Desenvolvimento do Sistema Vantoris-Correçoes e Informaçoes")},
        {K::Label, QStringLiteral("LBL946"), QStringLiteral("FRADADOS"), 480, 720, 10800, 300, QStringLiteral("946-BREQ-NORMAL AGUARDANDO POSIÇÃO")},
        {K::Label, QStringLiteral("LBL947"), QStringLiteral("FRADADOS"), 480, 1080, 10800, 300, QStringLiteral("947-BREQ-URGENTE AGUARDANDO POSIÇÃO")},
        {K::Label, QStringLiteral("LBL948"), QStringLiteral("FRADADOS"), 480, 1440, 10800, 300,
         QStringLiteral("948-BREQ-SUPER URGENTE AGUARDANDO POSIÇÃO")},
        {K::Label, QStringLiteral("LBL949"), QStringLiteral("FRADADOS"), 480, 1800, 10800, 300,
         QStringLiteral("949-BREQ-SUPER PRIORITARIO SUPER URGENTE AGUARDANDO POSIÇÃO ")},
        {K::Label, QStringLiteral("LBLCORRECOES"), QStringLiteral("FRADADOS"), 240, 2400, 11040, 300,
         QStringLiteral("CORREÇOES DE ERRO DO SISTEMA VANTORIS")},
        {K::Label, QStringLiteral("LBL975"), QStringLiteral("FRADADOS"), 480, 2880, 10800, 300,
         QStringLiteral("975-ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA ")},
        {K::Label, QStringLiteral("LBL976"), QStringLiteral("FRADADOS"), 480, 3240, 10800, 300,
         QStringLiteral("976-ERRO DO SISTEMA -AGUARDA DIAGNOSTICO TECNICO")},
        {K::Label, QStringLiteral("LBL977"), QStringLiteral("FRADADOS"), 480, 3600, 10800, 300, QStringLiteral("977-ERRO DO SISTEMA -CORRIGIDO")},

        // The commands, one row under the tabs.
        {K::Button, TESRON_MEMBER(BTGERARBREQ, Click), {}, 120, 7740, 1440, 600, QStringLiteral("Gerar BREQ")},
        {K::Button, TESRON_MEMBER(BTPESQUISAR, Click), {}, 1680, 7740, 1320, 600, QStringLiteral("&Pesquisar")},
        {K::Button, TESRON_MEMBER(BTIMPRIMIR, Click), {}, 3120, 7740, 1320, 600, QStringLiteral("Im&primir")},
        {K::Button, TESRON_MEMBER(BTREIMPRIMIR, Click), {}, 3120, 7740, 1320, 600, QStringLiteral("Reimprimir")},
        {K::Button, TESRON_MEMBER(BTSALVAR, Click), {}, 4560, 7740, 1320, 600, QStringLiteral("SALVAR")},
        {K::Button, TESRON_MEMBER(BtConcluir, Click), {}, 4560, 7740, 1320, 600, QStringLiteral("Conclui&r")},
        {K::Button, TESRON_MEMBER(BTPDS, Click), {}, 6000, 7740, 1320, 600, QStringLiteral("PDS")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 7440, 7740, 1320, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 8880, 7740, 1320, 600, QStringLiteral("CANCELAR")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10320, 7740, 1320, 600, QStringLiteral("SAIR")},

        // The record context the screen keeps and shows nowhere.
        {K::Field, TESRON_MEMBER(LBLIDtBREQ)},
        {K::Field, TESRON_MEMBER(LBLCMS_ERRO)},
        {K::Field, TESRON_MEMBER(LBLMODULO_ERRO)},
        {K::Field, TESRON_MEMBER(LBLIDPKE)},
        {K::Field, TESRON_MEMBER(LBLCUS)},
        {K::Field, TESRON_MEMBER(LBLHREMISSAO)},
        {K::Field, TESRON_MEMBER(LBLSTATUSBREQ)},
    };
    // The member pointers named in the rows are used from here on, so code that touches those
    // controls belongs below this call.
    setControls(c);

    // The button has no caption, so the icon, the tooltip and the accessible name tell the user
    // what it does.
    BTAPAGADOR->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    BTAPAGADOR->setToolTip(QStringLiteral("LIMPAR OS FILTROS"));
    BTAPAGADOR->setAccessibleName(QStringLiteral("LIMPAR OS FILTROS"));
    // Ties the result list to its grid and its count label. CARREGAR_GRIDERRO loads it in parts,
    // and BTIMPRIMIR_Click asks for the remainder before printing.
    m_errors = viewer::ResultList(GRIDERRO, LBLITENSELECIONADOS);
    // Gives prioridade() a text to return from the first protocol on. LIMPAR_CAMPOS does not touch
    // the options, so a later choice carries over to the next protocol.
    OPTPRI_BAIXA->setValue(true);
    for (ui::Label* l : {LBLNR_BREQ, LBLNR_ERRO, LBLPKE_CSTA, LBLPRC_CSTA, LBLCODCMS, LBLCODCFS, LBLCODUSUARIO, LBLAST, LBLTOP})
        l->setAlignment(Qt::AlignCenter);
    // The client-seller register's statistics are another module's screen.
    ui::rest(BTESTCAD, ui::otherModule(QStringLiteral("CADASTROS")));

    // The panels and command buttons that the views below show are drawn from these two
    // registrations. Add a new one here before naming it in a view.
    const QList<QWidget*> panels = {FRAOPCAO, FRACONTROLE, CMBOPCAO, TABGERAL, FRAPESQUISA, FRADADOS_GERAIS, FRAERROS, FRAPRC_BREQ,
                                    FRAPDS, CHKFIN, FRACES, FRARCFI, FRAPOSICAO, FRARESULTADO, FRADADOS};
    for (QWidget* w : panels) addPanel(w);
    for (QWidget* w : std::initializer_list<QWidget*>{BTSALVAR, BtConcluir, BTPDS, BTGERARBREQ, BTREIMPRIMIR, BTIMPRIMIR, BTPESQUISAR})
        addActionButton(w);
    const QString opcoes = QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS");
    const QList<QWidget*> search = {FRAOPCAO, TABGERAL, FRAPESQUISA, FRADADOS_GERAIS};
    const QList<QWidget*> record = {FRAOPCAO, TABGERAL, FRADADOS_GERAIS};
    // A view with a step number serves that step, and one with an empty step serves the rest of
    // its state. In PESQUISAR, for example, 5451 and 5454 have their own views while 5450 uses the
    // general one. The first list holds the panels shown and the second the command buttons.
    QList<StateView> views = {
        {kIniciar, {}, {FRAOPCAO, TABGERAL, FRADADOS}, {BTGERARBREQ}, QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"),
         CMBSEL, {FRAOPCAO}, {}, {}, {{TABGERAL, {kTabInformacao}, kTabInformacao}}},
        {kInformar, {}, {FRAOPCAO, FRACONTROLE, TABGERAL, FRADADOS}, {}, QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER"), TXTNUMERO,
         {FRAOPCAO}, {}, {}, {{TABGERAL, {kTabInformacao}, kTabInformacao}}},
        {kPesquisar, QStringLiteral("5451"), search, {}, opcoes, CMBSEL, {FRAOPCAO, FRAPESQUISA, FRADADOS_GERAIS}, {},
         {{LBLOPERACAO, QStringLiteral("CONTROLE DE CORREÇOES DO SISTEMA VANTORIS")},
          {LBLMENSAGEM, QStringLiteral("CORREÇOES A REPARAR DO SISTEMA VANTORIS")}},
         {{TABGERAL, {kTabPesquisar, kTabArvore}, kTabPesquisar}}},
        {kPesquisar, QStringLiteral("5454"), search + QList<QWidget*>{CMBOPCAO}, {}, opcoes, CMBOPCAO, {FRAOPCAO, FRAPESQUISA, FRADADOS_GERAIS}, {},
         {}, {{TABGERAL, {kTabPesquisar, kTabArvore}, kTabPesquisar}}},
        {kPesquisar, {}, search, {}, opcoes, CMBSEL, {FRAOPCAO, FRAPESQUISA, FRADADOS_GERAIS}, {}, {},
         {{TABGERAL, {kTabPesquisar, kTabArvore}, kTabPesquisar}}},
        {kPds, {}, {FRAOPCAO, TABGERAL, FRADADOS_GERAIS}, {}, opcoes, CMBDOC_AST, {FRAOPCAO, FRADADOS_GERAIS}, {}, {},
         {{TABGERAL, {kTabArvore}, kTabArvore}}},
    };
    // A record on screen: the step list is closed until "CANCELAR".
    for (const QString& s : {kSel, kSelErro}) {
        // For the two consulting steps the error alone is shown: the CES page opens in front, and
        // no command button is offered.
        for (const char* pke : {"5450", "5451"})
            views << StateView{s, QString::fromLatin1(pke), record + QList<QWidget*>{FRACES}, {}, QStringLiteral("CONSULTA A CORREÇÃO DE ERROS"),
                               nullptr, {GRIDDETALHE_ERRO}, {FRAOPCAO, FRADADOS_GERAIS}, {}, {{TABGERAL, {kTabArvore, kTabCes}, kTabCes}}};
        // A new correction. "SALVAR" is offered only when an error was picked from the grid, and
        // the number shown is breq::kNovo, the mark by which protocol() recognises a protocol not
        // yet filed.
        views << StateView{s, QStringLiteral("5454"), record + QList<QWidget*>{CMBOPCAO, FRAPRC_BREQ, FRACES},
                           s == kSelErro ? QList<QWidget*>{BTSALVAR} : QList<QWidget*>{},
                           QStringLiteral("GERAR PROTOCOLO BREQ-INFORME OS DADOS DO PROTOCOLO E TECLE SALVAR"), TXTDETALHE_BREQ,
                           {FRAPRC_BREQ, GRIDDETALHE_ERRO}, {FRAOPCAO, FRADADOS_GERAIS}, {{LBLNR_BREQ, breq::kNovo}},
                           {{TABGERAL, {kTabArvore, kTabBreq, kTabCes}, kTabBreq}}};
        // These four steps open a filed protocol by its number. Of them only 5456, and only in
        // SEL, offers "Reimprimir"; 5452 differs from the others in its help line.
        for (const char* pke : {"5452", "5453", "5455", "5456"})
            views << StateView{s, QString::fromLatin1(pke), record + QList<QWidget*>{FRAPRC_BREQ, FRAPDS},
                               s == kSel && QLatin1String(pke) == QLatin1String("5456") ? QList<QWidget*>{BTREIMPRIMIR} : QList<QWidget*>{},
                               QLatin1String(pke) == QLatin1String("5452") ? QStringLiteral("BREQ-CONSULTA DO PROTOCOLO")
                                                                           : QStringLiteral("REIMPRIMIR PROTOCOLO"),
                               TXTDETALHE_BREQ, {FRAPRC_BREQ, FRAPDS}, {FRAOPCAO, FRADADOS_GERAIS}, {},
                               {{TABGERAL, {kTabArvore, kTabBreq}, kTabBreq}}};
        // A record state with any other step shows just the closed step choice.
        views << StateView{s, {}, {FRAOPCAO}, {}, QString(), nullptr, {}, {FRAOPCAO}, {}, {}};
    }
    setStates(views);
    // Extra work for the two record states that depends on the protocol type, which the view table
    // cannot test because it knows just state and step.
    const auto correction = [this] {
        const QString pke = LBLPKE->Caption();
        // An empty type label parses to no value, which is unequal to kTipoCes, so a protocol
        // without a type is not treated as a correction.
        const bool ces = parse::whole(LBLIDtBREQ->Caption()) == breq::kTipoCes;
        // A correction from an error is titled by the error's code and text.
        if (pke == QLatin1String("5454") && ces) TXTTITULO->setText_(LBLCOD_ERRO->Caption() + QStringLiteral("-") + LBLERRO->Caption());
        // A correction shows its error beside the protocol.
        if (ces && (pke == QLatin1String("5452") || pke == QLatin1String("5453") || pke == QLatin1String("5455") || pke == QLatin1String("5456"))) {
            // The views of these steps open the tree and BREQ pages only, so the CES page, its
            // frame and its grid are opened here. BREQ is then selected again to keep the protocol
            // in front.
            TABGERAL->setTabVisible_(kTabCes, true);
            FRACES->setVisible(true);
            GRIDDETALHE_ERRO->setEnabled(true);
            TABGERAL->setTab(kTabBreq);
        }
    };
    setStateWork({{kSel, correction}, {kSelErro, correction}});

    ProcessTree::Host th;
    th.form = this;
    treeLevels(th, LBLPRC_CSTA, LBLPKE_CSTA);
    // With this set, the topic code can be hidden when a subject is chosen, which is why
    // onProcedure below makes LBLTOP visible again.
    th.subjectHidesTopicCode = true;
    // In the error register's steps each choice re-arms the search.
    th.onSubject = th.onTopic = [this] {
        if (state() == kPesquisar) ATUALIZAR_PESQUISA();
    };
    th.onProcedure = [this] {
        LBLTOP->setVisible(true);
        if (state() == kPesquisar) ATUALIZAR_PESQUISA();
    };
    th.onStep = [this] {
        if (state() == kPesquisar) ATUALIZAR_PESQUISA();
        // The rest of this hook prepares a new protocol and is for step 5457 alone. In other steps
        // a choice in the tree is just a filter or a display.
        if (LBLPKE->Caption() != QLatin1String("5457")) return;
        // A new protocol for the process in development chosen.
        TABGERAL->setVisible(true);
        // The PDS view opens the tree page only, so the BREQ page and its panels appear when a
        // process has been chosen.
        TABGERAL->setTabVisible_(kTabBreq, true);
        for (QWidget* w : std::initializer_list<QWidget*>{FRAPRC_BREQ, FRAPDS, BTPDS}) w->setVisible(true);
        // Hidden for a new protocol until its detail is edited; TXTDETALHE_BREQ_Change shows it
        // again.
        CHKFIN->setVisible(false);
        // Type and number are set by hand because no record is loaded on this path. protocol()
        // reads both labels when "PDS" is pressed.
        LBLIDtBREQ->setCaption(QString::number(breq::kTipoPds));
        LBLNR_BREQ->setCaption(breq::kNovo);
        TXTTITULO->setText_(CMBPROCESSOS->Text());
        // The line is put together as user name, working date and clock time, with hyphens
        // between. It is for display: the values saved come from stamp().
        LBLFCEMDTHR_BREQ->setCaption(login::context().userName + QStringLiteral("-") + login::workingDateText() + QStringLiteral("-") +
                                     ui::Now().time().toString(QStringLiteral("HH:mm:ss")));
        TABGERAL->setTab(kTabBreq);
    };
    m_tree.attach(th);

    // The detail box was built by hand and its row in the control table names no event, so its
    // change handler is connected here.
    TESRON_ON(Change, TXTDETALHE_BREQ);
    CMBOPCAO->Click = [this] {
        proc(QStringLiteral("CMBOPCAO_Click"), [this] {
            const int i = int(tipos().indexOf(CMBOPCAO->Text()));
            // A text that is not one of the three types leaves the earlier type in place, because
            // indexOf gives -1 and the line is skipped.
            if (i >= 0) LBLIDtBREQ->setCaption(QString::number(i + 1));
        });
    };
}

void SIS_FRMBREQ::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        g::TELAABERTA = QStringLiteral("NAO");
        g::FORMULARIO_ATUAL = kTitle;
        // The hub offers the console to the support level only; the console does not rely on it.
        if (OBTER_NA_SHA_ACESSO(login::context().userCode) != kNivelSuporte) {
            ui::MsgBox(kSoSuporte, ui::vbOKOnly | ui::vbExclamation);
            Unload();
            // Without this return the first state would be set and the screen started on a form
            // already told to unload.
            return;
        }
        // The state is set before INICIAR_TELA, as in TXTNUMERO_KeyPress and GRIDERRO_Click, so
        // that the screen is started for the new state and not the previous one.
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// Every entry and code of the previous protocol goes; the type, the error, the status code
// and the priority stay as they were.
void SIS_FRMBREQ::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (ui::Label* l : {LBLCODCFS, LBLPKE_CSTA, LBLPRC_CSTA, LBLTOP, LBLAST, LBLCODCMS, LBLNR_BREQ, LBLCODUSUARIO, LBLSTATUSBREQ})
            l->setCaption(QString());
        // The change count belongs to the protocol that was shown. If it stayed, it could be sent
        // along with the number of another protocol.
        m_versao.reset();
        for (ui::TextBox* t : {TXTNUMERO, TXTTITULO, TXTCODIGOERRO}) t->clear();
        for (ui::MultiLineTextBox* t : {TXTDETALHE_BREQ, TXTPOSICAO_BREQ}) t->setText_(QString());
        for (ui::ComboBox* l : {CMBFORMULARIO, CMBDOC_AST, CMBDOC_PROCEDIMENTO, CMBDOC_TOPICO, CMBPROCESSOS, CMBMODULOVANTORIS})
            l->setText_(QString());
        // Cleared quietly on purpose: CHKFIN_Click opens the position page whatever the value is,
        // so a click raised here would bring that page up while the screen is being emptied.
        CHKFIN->setValueQuiet(0);
    });
}

void SIS_FRMBREQ::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == kPesquisar) {
            // The codes chosen earlier stay and go on filtering, though the lists no longer show them.
            CMBORDENAR->Clear();
            for (const QString& o : errlog::orders()) CMBORDENAR->AddItem(o);
            // Selects the first order at once, so that a search made without touching this list
            // still has an order to pass to the register.
            CMBORDENAR->setText_(errlog::orders().first());
            CARREGAR_COMBO_MODULO(CMBMODULOVANTORIS);
            CARREGAR_COMBO_TABELA(CMBUSUARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"));
        }
        if (s == kPesquisar && LBLPKE->Caption() == QLatin1String("5454")) {
            CMBOPCAO->Clear();
            for (const QString& t : tipos()) CMBOPCAO->AddItem(t);
            // CES is the type whose search lists errors, so step 5454 opens ready to search. The
            // other two types make BTPESQUISAR_Click do nothing.
            CMBOPCAO->pick(tipos().first());
        }
        if (s == kPds) {
            CMBDOC_AST->Clear();
            CARREGAR_COMBO_DOC(CMBDOC_AST, QStringLiteral("vantoris_doc_ast"), QStringLiteral("ASSUNTO"));
        }
        // Positions are needed for a new process protocol and for a filed one opened by number.
        // SEL_ERRO is left out: the steps that reach it from the grid do not show the position
        // frame.
        if (s == kPds || s == kSel) {
            CMBPOSICAO_PDS->Clear();
            CARREGAR_COMBO_DOC(CMBPOSICAO_PDS, QStringLiteral("vantoris_doc_pke_processo_status"), QStringLiteral("STATUS_PROCESSO"));
        }
    });
}

// Counts both ways of arriving at a record, by protocol number and by a row of the error grid.
bool SIS_FRMBREQ::isRecordState(const QString& s) const { return s == kSel || s == kSelErro; }

// The first three numbers are those of isBrowserStep and start a search, and 5457 starts a new
// protocol from the process tree. Any other step, such as 5452 or 5456, falls through to INFORMAR
// and asks for a protocol number.
QString SIS_FRMBREQ::stateForStep(qint64 pke) const {
    if (pke == 5450 || pke == 5451 || pke == 5454) return kPesquisar;
    if (pke == 5457) return kPds;
    return kInformar;
}

// Adds nothing to the base method except running it in proc under this form's own procedure name.
void SIS_FRMBREQ::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

void SIS_FRMBREQ::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // The error register's steps show the error chosen, never a protocol.
        if (state() == kSelErro || isBrowserStep(LBLPKE->Caption())) {
            MOSTRAR_DADOS_ERRO();
            return;
        }
        const viewer::Record& r = displayRecord();
        // An empty caption or the new-protocol mark gives no key, and the test below then stops
        // before the number is used.
        const std::optional<qint64> nr = parse::key(LBLNR_BREQ->Caption());
        // A protocol that is not active shows nothing of the one shown before.
        m_versao.reset();
        // Handed to viewer::load to take the change count from the row being shown. A null VERSAO
        // leaves m_versao empty, which protocol() passes on as "none read".
        const auto keep = [this](const db::Recordset& row) {
            if (const db::Field v = row[QStringLiteral("VERSAO")]; !v.isNull()) m_versao = v.toLong();
        };
        // The order of the two tests matters: the number is dereferenced only after it is known to
        // exist. If the load finds no protocol, the date box goes back to its empty mask and the
        // status and issuer lines are not rebuilt.
        if (!nr || !viewer::load(this, r, *nr, keep)) {
            MSKDATAEMISSAO->setText(kMascara);
            return;
        }
        {
            // The protocol is read on VANTORIS_DOC but the status texts are on VANTORIS. The inner
            // block ends this connection scope before issuerLine and MOSTRAR_DADOS_ERRO open
            // theirs.
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            if (const auto spk = parse::whole(LBLSTATUSBREQ->Caption()))
                LBLSTATUS_ERRO->setCaption(db::scalar(QStringLiteral("SELECT STATUS FROM ZTR_STATUS WHERE SPK = ?"), {*spk}).toString());
        }
        // Has to follow the load, because it reads the user code, date and time from the controls
        // the load has just filled.
        issuerLine();
        // A correction shows its error with the occurrences.
        if (parse::whole(LBLIDtBREQ->Caption()) == breq::kTipoCes) MOSTRAR_DADOS_ERRO();
    });
}

// Builds the "issued by" line from LBLCUS, MSKDATAEMISSAO and LBLHREMISSAO, for a protocol and for
// an error alike. Without a user code, or when the user has no active row, the line stays as it
// was; a user row with a null name empties it.
void SIS_FRMBREQ::issuerLine() {
    const auto cus = parse::whole(LBLCUS->Caption());
    if (!cus) return;
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ?"), {*cus});
    if (rs.EOF_()) return;
    if (rs[QStringLiteral("NOME")].isNull()) {
        LBLFCEMISSAO->setCaption(QString());
        return;
    }
    QString who = rs[QStringLiteral("NOME")].toString() + QStringLiteral("-") + MSKDATAEMISSAO->Text();
    // The time is joined only when there is one, so the line does not end in a loose hyphen.
    if (!LBLHREMISSAO->Caption().isEmpty()) who += QStringLiteral("-") + LBLHREMISSAO->Caption();
    LBLFCEMISSAO->setCaption(who);
}

// A shortcut for choosing step 5457 in the list: code and text are filled in first, then the
// list's own click handler runs, so both ways follow the same path.
void SIS_FRMBREQ::BTGERARBREQ_Click() {
    proc(QStringLiteral("BTGERARBREQ_Click"), [this] {
        LBLPKE->setCaption(QStringLiteral("5457"));
        CMBSEL->setText_(OBTER_SEL_PROCESSO(5457));
        CMBSEL_Click();
    });
}

// Looks up the number typed and replaces it with the protocol found. Only SEL needs this, and
// steps 5451 and 5454 are excused because they reach a record through the error grid. In other
// states it admits without looking at anything.
step::InputCheck SIS_FRMBREQ::validate() {
    if (state() != kSel || LBLPKE->Caption() == QLatin1String("5451") || LBLPKE->Caption() == QLatin1String("5454"))
        return step::InputCheck::admit();
    const step::Result<breq::Found> found = breq::localizar(TXTNUMERO->Text());
    if (found.refused()) {
        step::show(found.refusal());
        return step::InputCheck::refuse();
    }
    // Keeps the number localizar returned rather than the text typed, since MOSTRAR_DADOS loads by
    // this label.
    LBLNR_BREQ->setCaption(QString::number(found->nr));
    // A type of 0 becomes an empty caption, so the later comparisons with kTipoCes fail and no
    // error page is opened.
    LBLIDtBREQ->setCaption(found->tipo ? QString::number(found->tipo) : QString());
    return step::InputCheck::admit();
}

void SIS_FRMBREQ::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 13) {
            // Setting the key to 0 consumes it, so Enter is not handled again by the box. An empty
            // entry then leaves the state untouched.
            key = 0;
            if (TXTNUMERO->Text().isEmpty()) return;
            // SEL must be set before check(), because validate() looks the number up in that state
            // alone. In INFORMAR it would admit any number without setting LBLNR_BREQ.
            setState(kSel);
            if (check().admitted()) {
                INICIAR_TELA();
                return;
            }
            // After a refusal, whose message validate() has already shown, the box is emptied and
            // focused so another number can be typed.
            TXTNUMERO->clear();
            TXTNUMERO->setFocus();
            return;
        }
        // Lets through backspace (8) and the digits. Any other key is dropped by setting its code
        // to 0.
        if (key != 8 && !(key >= '0' && key <= '9')) key = 0;
    });
}

void SIS_FRMBREQ::TXTDETALHE_BREQ_Change() {
    // Editing the detail is what makes the position check available, and through it the way to
    // BtConcluir.
    proc(QStringLiteral("TXTDETALHE_BREQ_Change"), [this] { CHKFIN->setVisible(true); });
}

void SIS_FRMBREQ::CHKFIN_Click() {
    proc(QStringLiteral("CHKFIN_Click"), [this] {
        // Opens the position page beside the protocol without looking at the value of the check,
        // so clearing the check by hand runs the same steps.
        TABGERAL->setTabVisible_(kTabPosicao, true);
        FRAPOSICAO->setVisible(true);
        BtConcluir->setVisible(true);
        // BTSALVAR gives up its place to BtConcluir, which stands at the same spot.
        BTSALVAR->setVisible(false);
        // Emptied first, because the check can be clicked more than once and the two entries would
        // otherwise be repeated.
        CMBPOSICAO_BREQ->Clear();
        CMBPOSICAO_BREQ->AddItem(breq::kAdicionar);
        CMBPOSICAO_BREQ->AddItem(breq::kEncerrar);
        TABGERAL->setTab(kTabPosicao);
    });
}

void SIS_FRMBREQ::CMBPOSICAO_PDS_Click() {
    proc(QStringLiteral("CMBPOSICAO_PDS_Click"), [this] {
        if (CMBPOSICAO_PDS->Text().isEmpty()) return;
        // A result of 0 leaves the code already in LBLIDPKE. position() sends this code together
        // with the text of the list.
        if (const qint64 id = OBTER_IDPKE_STATUS(CMBPOSICAO_PDS->Text())) LBLIDPKE->setCaption(QString::number(id));
    });
}

// The caption of the chosen option is itself the value saved and printed, so changing a caption on
// screen would change the data. With no option chosen the result is empty.
QString SIS_FRMBREQ::prioridade() const {
    for (const ui::OptionButton* o : {OPTPRI_BAIXA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_SUPERALTA})
        if (o->Value()) return o->text();
    return QString();
}

// Takes the protocol as the screen holds it, labels for codes and boxes for texts, without
// checking anything; breq decides whether to refuse it. The module depends on whether the number
// is still breq::kNovo, so the result differs before and after a save has put the real number in
// LBLNR_BREQ.
breq::Protocol SIS_FRMBREQ::protocol() const {
    breq::Protocol p;
    p.nr = LBLNR_BREQ->Caption();
    p.tipo = LBLIDtBREQ->Caption();
    p.pke = LBLPKE_CSTA->Caption();
    p.prc = LBLPRC_CSTA->Caption();
    p.cms = LBLCODCMS->Caption();
    p.titulo = TXTTITULO->Text();
    p.detalhe = TXTDETALHE_BREQ->Text();
    p.prioridade = prioridade();
    p.nrErro = LBLNR_ERRO->Caption();
    // Empty for a protocol that was never loaded; otherwise the change count it had when it was
    // last shown.
    p.versionShown = m_versao;
    p.modulo = CMBMODULOVANTORIS->Text();
    p.formulario = CMBFORMULARIO->Text();
    // A correction filed from an error is of the error's own module and form, whatever the
    // search panel was left holding.
    if (p.nr == breq::kNovo && parse::whole(p.tipo) == breq::kTipoCes) {
        p.cms = LBLCMS_ERRO->Caption();
        p.modulo = LBLMODULO_ERRO->Caption();
    }
    return p;
}

breq::Position SIS_FRMBREQ::position() const {
    return {CMBPOSICAO_BREQ->Text(), TXTPOSICAO_BREQ->Text(), LBLIDPKE->Caption(), CMBPOSICAO_PDS->Text()};
}

// Date and time can come from different sources: the day is the working date of the login when it
// is valid and today's date otherwise, while the time is the clock's. A working date set to
// yesterday is thus stamped with the present hour.
breq::Stamp SIS_FRMBREQ::stamp() const {
    const QDate day = login::workingDate().isValid() ? login::workingDate() : ui::Date();
    return {login::context().userCode, day, ui::Now().time()};
}

// Shows the reason of a refusal and tells the caller to stop. The result itself is not changed, so
// BtConcluir_Click can still ask it whether the protocol had moved.
bool SIS_FRMBREQ::refused(const step::Result<qint64>& r) {
    if (r.ok()) return false;
    step::show(r.refusal());
    return true;
}

void SIS_FRMBREQ::BTSALVAR_Click() {
    proc(QStringLiteral("BTSALVAR_Click"), [this] {
        setState(kGerar);
        // Taken once, before the save, and used again for the printout. Calling protocol()
        // afterwards would no longer find kNovo in LBLNR_BREQ, and the sheet would get its module
        // from the search panel instead of from the error.
        const breq::Protocol p = protocol();
        const step::Result<qint64> r = breq::salvar(p, stamp());
        if (refused(r)) return;
        // The printout reads the number from this label, so it must be set before RELATORIO_BREQ
        // runs.
        LBLNR_BREQ->setCaption(QString::number(r.value()));
        // Created before the printing and asked for the message after it; the other commands that
        // print keep the same order.
        const ui::WrittenFiles written;
        RELATORIO_BREQ(p);
        ui::MsgBox(written.told(kImpresso), ui::vbOKOnly);
        BTCANCELAR_Click();
    });
}

void SIS_FRMBREQ::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        setState(kConcluir);
        // The change count read by MOSTRAR_DADOS goes along inside protocol(). When the result
        // says the protocol moved, showing it again also renews m_versao, so the next attempt is
        // made against the current record.
        const step::Result<qint64> r = breq::concluir(protocol(), position(), stamp());
        if (refused(r)) {
            // Changed elsewhere meanwhile: the protocol as it now stands; the position typed stays.
            if (r.moved()) MOSTRAR_DADOS();
            return;
        }
        LBLNR_BREQ->setCaption(QString::number(r.value()));
        BTCANCELAR_Click();
    });
}

// Files the protocol prepared by the onStep hook for step 5457, with its position. On refusal
// nothing on screen is cleared, so the entries can be corrected and sent again.
void SIS_FRMBREQ::BTPDS_Click() {
    proc(QStringLiteral("BTPDS_Click"), [this] {
        setState(kGerarPds);
        const breq::Protocol p = protocol();
        const step::Result<qint64> r = breq::gerarPds(p, position(), stamp());
        if (refused(r)) return;
        LBLNR_BREQ->setCaption(QString::number(r.value()));
        // A ticked CHECKBREQ means "do not print": the protocol is filed all the same, and the
        // message says it was generated rather than printed.
        if (CHECKBREQ->Value() == 1) {
            ui::MsgBox(kGerado, ui::vbOKOnly);
        } else {
            const ui::WrittenFiles written;
            RELATORIO_BREQ(p);
            ui::MsgBox(written.told(kImpresso), ui::vbOKOnly);
        }
        BTCANCELAR_Click();
    });
}

// --- The error register's filters -------------------------------------------------------

void SIS_FRMBREQ::CMBMODULOVANTORIS_Click() {
    proc(QStringLiteral("CMBMODULOVANTORIS_Click"), [this] {
        if (CMBMODULOVANTORIS->Text().isEmpty()) return;
        // The form code belonged to the earlier module. If it stayed, the search would combine the
        // new module with a form of the old one.
        LBLCODCFS->setCaption(QString());
        const QVariant cms = OBTER_CMS_MODULO(CMBMODULOVANTORIS->Text());
        // Must be set before CARREGAR_FORMULARIO, which reads this label to choose between the
        // forms of one module and the full list. A name without a code empties it and leads to the
        // full list.
        LBLCODCMS->setCaption(cms.isNull() ? QString() : cms.toString());
        CARREGAR_FORMULARIO();
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMBREQ::CARREGAR_FORMULARIO() {
    proc(QStringLiteral("CARREGAR_FORMULARIO"), [this] {
        if (!LBLCODCMS->Caption().isEmpty())
            CARREGAR_COMBO_DOC_FILTRO(CMBFORMULARIO, QStringLiteral("VANTORIS18_FORMULARIO"), QStringLiteral("FORMULARIO"),
                                      QStringLiteral("CMS"), LBLCODCMS);
        else   // a module name without a row: every form, from where the forms are kept
            CARREGAR_COMBO_DOC(CMBFORMULARIO, QStringLiteral("VANTORIS18_FORMULARIO"), QStringLiteral("FORMULARIO"));
    });
}

void SIS_FRMBREQ::CMBFORMULARIO_Click() {
    proc(QStringLiteral("CMBFORMULARIO_Click"), [this] {
        if (CMBFORMULARIO->Text().isEmpty()) return;
        const QVariant cfs = OBTER_CFS_FORMULARIO(CMBFORMULARIO->Text());
        // The search filters by this code and not by the text of the list. A name without a code
        // empties it, and the form then stops narrowing the search.
        LBLCODCFS->setCaption(cfs.isNull() ? QString() : cfs.toString());
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMBREQ::CMBUSUARIO_Click() {
    proc(QStringLiteral("CMBUSUARIO_Click"), [this] {
        if (CMBUSUARIO->Text().isEmpty()) return;
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // Names may repeat, so the lowest CUS is taken and the same name gives the same user each
        // time.
        const QVariant cus = db::scalar(QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE NOME = ? ORDER BY CUS LIMIT 1"), {CMBUSUARIO->Text()});
        LBLCODUSUARIO->setCaption(cus.isNull() ? QString() : cus.toString());
        ATUALIZAR_PESQUISA();
    });
}

void SIS_FRMBREQ::ATUALIZAR_PESQUISA() {
    proc(QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        // A changed filter makes the list on screen out of date: searching is offered again, and
        // printing and the error page are withdrawn. CARREGAR_GRIDERRO does the reverse when it
        // finds rows. The PESQUISAR views name no command button, so choosing a filter is what
        // brings this one up.
        BTPESQUISAR->setVisible(true);
        BTIMPRIMIR->setVisible(false);
        TABGERAL->setTabVisible_(kTabErros, false);
    });
}

void SIS_FRMBREQ::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        const QString pke = LBLPKE->Caption();
        // The protocols of an RCFI or a process are not errors of the register: nothing to list.
        if (pke == QLatin1String("5450") || pke == QLatin1String("5451") ||
            (pke == QLatin1String("5454") && CMBOPCAO->Text() == tipos().first()))
            CARREGAR_GRIDERRO();
    });
}

void SIS_FRMBREQ::BTAPAGADOR_Click() {
    proc(QStringLiteral("BTAPAGADOR_Click"), [this] {
        // Text and code are cleared together because the search reads the codes. Emptying just the
        // text would leave the filter working unseen.
        LBLCODCMS->setCaption(QString());
        CMBMODULOVANTORIS->setText_(QString());
        CMBFORMULARIO->setText_(QString());
        LBLCODCFS->setCaption(QString());
        TXTCODIGOERRO->clear();
        CMBUSUARIO->setText_(QString());
        LBLCODUSUARIO->setCaption(QString());
        CMBCOMPUTADOR->setText_(QString());
    });
}

void SIS_FRMBREQ::LBLMMODVANTORIS_Click() {
    proc(QStringLiteral("LBLMMODVANTORIS_Click"), [this] {
        CMBMODULOVANTORIS->setText_(QString());
        // Only the module's own text and code go; a form already chosen keeps filtering by its
        // code.
        LBLCODCMS->setCaption(QString());
    });
}

void SIS_FRMBREQ::LBLMFORMULARIOVANTO_Click() {
    proc(QStringLiteral("LBLMFORMULARIOVANTO_Click"), [this] {
        CMBFORMULARIO->setText_(QString());
        LBLCODCFS->setCaption(QString());
    });
}

void SIS_FRMBREQ::LBLMUSSUARIO_Click() {
    proc(QStringLiteral("LBLMUSSUARIO_Click"), [this] {
        CMBUSUARIO->setText_(QString());
        LBLCODUSUARIO->setCaption(QString());
    });
}

// --- The error register's list ----------------------------------------------------------

void SIS_FRMBREQ::AJUSTAR_GRIDERRO() {
    proc(QStringLiteral("AJUSTAR_GRIDERRO"), [this] {
        LINHA_GRID = 0;
        BTIMPRIMIR->setVisible(false);
        gridtable::layout(GRIDERRO, errlog::registerColumns());
        // Stays disabled until CARREGAR_GRIDERRO has rows to offer, so after an empty search there
        // is nothing to click.
        GRIDERRO->setEnabled(false);
    });
}

void SIS_FRMBREQ::CARREGAR_GRIDERRO() {
    proc(QStringLiteral("CARREGAR_GRIDERRO"), [this] {
        // A date typed in part or impossible searches nothing: it is refused and typed again.
        const QString typed = MSKDATAEMISSAO->Text();
        if (typed != kMascara) {
            if (const std::optional<QString> why = datecheck::dateRefusal(typed)) {
                ui::MsgBox(*why, ui::vbOKOnly | ui::vbExclamation);
                MSKDATAEMISSAO->setText(kMascara);
                MSKDATAEMISSAO->setFocus();
                return;
            }
        }
        // Comes after the date check, so a refused date leaves the earlier list and its count as
        // they were.
        AJUSTAR_GRIDERRO();
        errlog::Filter f;
        // An empty label gives no key, so the user, module and form narrow the search only when
        // their codes are set.
        f.cus = parse::key(LBLCODUSUARIO->Caption());
        // datecheck has already accepted the text at this point, so the conversion gets a complete
        // day, month and year.
        if (typed != kMascara) f.date = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"));
        f.erro = TXTCODIGOERRO->Text();
        f.cms = parse::key(LBLCODCMS->Caption());
        f.cfs = parse::key(LBLCODCFS->Caption());
        f.order = CMBORDENAR->Text();
        // The register is read on VANTORIS_DOC while the users are kept on VANTORIS, so the user
        // table has to be named in the way the first connection reaches it.
        f.userTable = shared::tableFrom(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS"), QStringLiteral("SIS_SRS_USUARIO"));
        viewer::ResultProfile p;
        p.columns = errlog::registerColumns();
        p.connection = QStringLiteral("VANTORIS_DOC");
        p.countPrefix = QStringLiteral("Foram selecionados >> ");
        p.countSuffix = QStringLiteral(" Items");
        p.keepRows = false;
        // The first screen now, the rest as the grid is scrolled, each part under this
        // procedure's trap.
        LINHA_GRID = m_errors.loadParts(p, errlog::registerList(f), [this](const std::function<void()>& fetch) {
            // Later parts arrive after this method has returned, when its own proc is no longer
            // active. Each fetch therefore gets a proc of its own.
            proc(QStringLiteral("CARREGAR_GRIDERRO"), [&] {
                fetch();
                // Keeps the row count in step with the grid as it grows, not just with the first
                // part.
                LINHA_GRID = m_errors.shown();
            });
        });
        if (LINHA_GRID == 0) {
            ui::MsgBox(kSemSelecao, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
            LBLITENSELECIONADOS->setVisible(false);
            TABGERAL->setTabVisible_(kTabArvore, false);
            return;
        }
        // Goes away because the list now matches the filters; ATUALIZAR_PESQUISA brings it back at
        // the next change.
        BTPESQUISAR->setVisible(false);
        const QString pke = LBLPKE->Caption();
        // Printing belongs to the two consulting steps. In 5454 the list serves to pick the error
        // for a new protocol.
        if (pke == QLatin1String("5451") || pke == QLatin1String("5450")) BTIMPRIMIR->setVisible(true);
        TABGERAL->setTabVisible_(kTabErros, true);
        FRAERROS->setVisible(true);
        // The page was made visible just above, and only then is it selected.
        TABGERAL->setTab(kTabErros);
        GRIDERRO->setVisible(true);
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMBREQ::GRIDERRO_Click() {
    proc(QStringLiteral("GRIDERRO_Click"), [this] {
        const QString nr = GRIDERRO->TextMatrix(GRIDERRO->Row(), 0);
        // Row 0 is the header, and a row without a number in column 0 is no error; neither opens a
        // record.
        if (GRIDERRO->Row() < 1 || nr.isEmpty()) return;
        // In SEL_ERRO validate() admits without a protocol lookup, so the state must be set before
        // check(). The number stored next is what MOSTRAR_DADOS_ERRO loads.
        setState(kSelErro);
        LBLNR_ERRO->setCaption(nr);
        if (check().admitted()) INICIAR_TELA();
    });
}

// --- One error and its occurrences ------------------------------------------------------

void SIS_FRMBREQ::MOSTRAR_DADOS_ERRO() {
    proc(QStringLiteral("MOSTRAR_DADOS_ERRO"), [this] {
        // A protocol without a linked error stops here.
        if (LBLNR_ERRO->Caption().isEmpty()) return;
        const std::optional<qint64> nr = parse::key(LBLNR_ERRO->Caption());
        // The issuer line is rebuilt only when the error was found. When a correction protocol is
        // shown this is the second call, after the one in MOSTRAR_DADOS, and it works from what
        // the error record put on screen.
        if (nr && viewer::load(this, errlog::errorRecord(), *nr)) issuerLine();
        CARREGAR_GRIDDETALHE_ERRO();
    });
}

void SIS_FRMBREQ::AJUSTAR_GRIDDETALHE_ERRO() {
    proc(QStringLiteral("AJUSTAR_GRIDDETALHE_ERRO"), [this] {
        BTIMPRIMIR->setVisible(false);
        gridtable::layout(GRIDDETALHE_ERRO, errlog::occurrenceColumns());
        // Loading the occurrences does not enable the grid again; the record views and the
        // correction work in the constructor do that.
        GRIDDETALHE_ERRO->setEnabled(false);
    });
}

void SIS_FRMBREQ::CARREGAR_GRIDDETALHE_ERRO() {
    proc(QStringLiteral("CARREGAR_GRIDDETALHE_ERRO"), [this] {
        // The grid is laid out before the number is tested, so a caption that is not a number
        // still gets the headed layout and no occurrences.
        AJUSTAR_GRIDDETALHE_ERRO();
        const std::optional<qint64> nr = parse::key(LBLNR_ERRO->Caption());
        if (!nr) return;
        shared::ConnectionScope c(QStringLiteral("VANTORIS_DOC"));
        db::Recordset rs(errlog::occurrencesSql(), {*nr});
        gridtable::fill(GRIDDETALHE_ERRO, errlog::occurrenceColumns(), rs, -1, false);
    });
}

// --- The printouts --------------------------------------------------------------------

void SIS_FRMBREQ::IDENTIFICAR_RELATORIO() {
    proc(QStringLiteral("IDENTIFICAR_RELATORIO"), [this] {
        // Only the presence of the three codes counts, not their values: a search by module and
        // user without a form passes true, false, true. The key must be set before
        // RELATORIO_CONSULTA_ERROS, which uses it.
        CHAVE_RELATORIO = support::chaveRelatorio(!LBLCODCMS->Caption().isEmpty(), !LBLCODCFS->Caption().isEmpty(),
                                                  !LBLCODUSUARIO->Caption().isEmpty());
    });
}

// Hands the grid itself to the free function of the same name. The leading :: is needed, because
// inside the class the bare name finds this method.
void SIS_FRMBREQ::RELATORIO_CONSULTA_ERROS() {
    proc(QStringLiteral("RELATORIO_CONSULTA_ERROS"), [this] {
        listing::Controls c;
        c.company = login::context().companyName;
        c.title = QStringLiteral("CONSULTA DE ERROS -SISTEMA VANTORIS");
        // The module's name is echoed on the listing only when one was chosen.
        if (!CMBMODULOVANTORIS->Text().isEmpty()) c.echoLines << CMBMODULOVANTORIS->Text();
        c.selected = LBLITENSELECIONADOS->Caption();
        ::RELATORIO_CONSULTA_ERROS(CHAVE_RELATORIO, c, *GRIDERRO);
    });
}

// Takes module and form from the protocol passed in and everything else from the screen. Call it
// before the screen is cleared and after LBLNR_BREQ has its final number.
void SIS_FRMBREQ::RELATORIO_BREQ(const breq::Protocol& p) {
    proc(QStringLiteral("RELATORIO_BREQ"), [&] {
        support::BreqSheet s;
        s.company = login::context().companyName;
        s.nr = LBLNR_BREQ->Caption();
        s.tipo = LBLIDtBREQ->Caption();
        s.nrErro = LBLNR_ERRO->Caption();
        s.erro = LBLERRO->Caption();
        s.titulo = TXTTITULO->Text();
        s.statusPds = CMBPOSICAO_PDS->Text();
        s.prioridade = prioridade();
        s.assunto = CMBDOC_AST->Text();
        s.top = LBLTOP->Caption();
        s.topico = CMBDOC_TOPICO->Text();
        s.prc = LBLPRC_CSTA->Caption();
        s.procedimento = CMBDOC_PROCEDIMENTO->Text();
        s.pke = LBLPKE_CSTA->Caption();
        s.processo = CMBPROCESSOS->Text();
        // The module and form the protocol was filed with.
        s.cms = p.cms;
        s.modulo = p.modulo;
        s.cfs = LBLCODCFS->Caption();
        s.formulario = p.formulario;
        s.detalhe = TXTDETALHE_BREQ->Text();
        ::RELATORIO_BREQ(s);
    });
}

void SIS_FRMBREQ::BTIMPRIMIR_Click() {
    proc(QStringLiteral("BTIMPRIMIR_Click"), [this] {
        // Hidden first, so the listing cannot be asked for again while it is being loaded and
        // printed. The next search that finds rows shows it again.
        BTIMPRIMIR->setVisible(false);
        // The listing takes the whole list: the parts not shown yet come first.
        m_errors.loadAll();
        // The count has to be read after loadAll, since more rows may have come in.
        LINHA_GRID = m_errors.shown();
        IDENTIFICAR_RELATORIO();
        const ui::WrittenFiles written;
        RELATORIO_CONSULTA_ERROS();
        ui::MsgBox(written.told(QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!")), ui::vbOKOnly);
    });
}

void SIS_FRMBREQ::BTREIMPRIMIR_Click() {
    proc(QStringLiteral("BTREIMPRIMIR_Click"), [this] {
        // Nothing is saved on this path: the sheet is built again from the protocol loaded on
        // screen, whose number is already a real one.
        const ui::WrittenFiles written;
        RELATORIO_BREQ(protocol());
        ui::MsgBox(written.told(QStringLiteral("DOCUMENTO REIMPRESSO COM SUCESSO!!!")), ui::vbOKOnly);
        BTREIMPRIMIR->setVisible(false);
        BTCANCELAR_Click();
    });
}
