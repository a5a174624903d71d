/*
 * Builds the manual's form: a grid and three tabs hold a process tree with its print buttons,
 * revision statistics per module, and label printing. The chosen step code becomes a state name in
 * stateForStep, and that state decides which tab and panels are seen and which work runs on entry.
 * Tree selections leave their codes in label captions, and later lookups and printed covers read
 * those captions back, so a level must be chosen before anything under it can be looked up. Every
 * print button ends in printOn, which picks the printer, runs the sheet and reports the outcome.
 */
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "forms/DocLookups.h"
#include "forms/GridFill.h"
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "tools/help/ManualSheets.h"

#include <QLocale>
#include <array>

TESRON_REGISTER_FORM(SIS_FRMAJUDA_MANUAL_PROCESSO)

const QString SIS_FRMAJUDA_MANUAL_PROCESSO::kAjuda = QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER");

namespace {

using Control = FormFrame::Control;
using K = FormFrame::Kind;

// The one database the queries written out here run on; each opens its own ConnectionScope on it
// and lets go of it when its block ends.
const QString kDoc = QStringLiteral("VANTORIS_DOC");
const QString kImpresso = QStringLiteral("RELATORIO IMPRESSO COM SUCESSO");
const QString kEtiquetaImpressa = QStringLiteral("ETIQUETA IMPRESSO COM SUCESSO");
// Sizes the name table, the count arrays, the label rows and the upper bound of the statistics
// query together. A further module needs its name appended too, or the last slot of the name table
// is a null pointer.
constexpr int kModulos = 18;

// The short names of the product's modules, in the statistics' row captions.
const char* const kModuloNomes[kModulos] = {"SISTEMA", "ESTOQUE", "FINANCEIRO", "VENDAS", "ADM", "FISCAL", "MORVAN", "SGI", "COMPRAS",
                                            "DER", "SERVIÇO", "SPED", "FATLOG", "CONTABIL", "VIZOR", "FERRAMENTAS", "CHAO FABRICA", "GARVO"};

// The work-queue grid's columns: titles only, the screen never fills it.
const gridtable::Columns& workQueueColumns() {
    // Static, so the table is built on the first call and the returned reference stays valid for
    // later ones.
    static const gridtable::Columns c{
        {QStringLiteral("NR OS"), 900, 1},        {QStringLiteral("PN CLIENTE"), 1800, 1},
        {QStringLiteral("PRODUTO"), 5000, 1},     {QStringLiteral("CTRLI"), 850, 1},
        {QStringLiteral("SERIE/MATRICULA"), 1600, 4}, {QStringLiteral("TECNICO"), 3500, 1},
        {QStringLiteral("COMENTARIO"), 5000, 1},  {QStringLiteral("RAZAO SOCIAL"), 5000, 1},
        {QStringLiteral("NOTA ENTRADA"), 2000, 1}, {QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000, 1},
    };
    return c;
}

// A share in the percentages' pattern "###,##0.00".
QString percent(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// One tree level's frame: its list, code label and two print buttons.
QList<Control> level(const FormFrame::Name& frame, const QString& caption, int top, const FormFrame::Name& list, const FormFrame::Name& code,
                     bool existingCode, const FormFrame::Name& print, const QString& printCaption, const FormFrame::Name& table, int tab,
                     int height = 900) {
    // The four tree levels do not nest in each other: each level's frame is a direct child of
    // FRADADOS, so one can be shown or hidden without touching its neighbours. existingCode marks
    // the code label as one placed under K::Existing instead of being listed as a new box.
    const QString p = QStringLiteral("FRADADOS");
    return {{K::Frame, frame, p, 120, top, 11340, height, caption},
            {K::ComboBox, list, frame, 120, 360, 7080, 315, {}, tab},
            {existingCode ? K::Existing : K::Box, code, frame, 7320, 360, 900, 315},
            {K::Button, print, frame, 8340, 300, 900, 420, printCaption},
            {K::Button, table, frame, 9360, 300, 900, 420, QStringLiteral("----")}};
}

// Builds the captions and value boxes of the three statistics frames. The value boxes have no
// members behind them: MOSTRAR_VANTORIS18 finds them again by name, so a prefix changed here must
// be changed there as well.
QList<Control> statisticsControls() {
    QList<Control> c;
    const QString p110 = QStringLiteral("FRAFORMULARIO_STATUS110"), p1120 = QStringLiteral("FRAFORMULARIO_STATUS1120"),
                  pTot = QStringLiteral("FRAFORMULARIO_STATUS");
    // Caption names are prefixed with the parent's name because the same three headings appear in
    // all three frames and would otherwise collide. The shift moves the headings right to stand
    // over the total row, whose boxes start 240 twips further in.
    auto header = [&c](const QString& parent, int top, int shift) {
        c << Control{K::Label, parent + QStringLiteral("_CAP_TOTAL"), parent, 120 + shift, top, 3465, 225, QStringLiteral("MODULO TOTAL FORMULARIO")}
          << Control{K::Label, parent + QStringLiteral("_CAP_REV19"), parent, 3600 + shift, top, 1785, 225, QStringLiteral("REV19OK")}
          << Control{K::Label, parent + QStringLiteral("_CAP_REV20"), parent, 5400 + shift, top, 1785, 225, QStringLiteral("REV20OK")};
    };
    header(p110, 360, 0);
    header(p1120, 600, 0);
    header(pTot, 600, 240);
    c << Control{K::Label, QStringLiteral("LBLCAP_MODULO110"), p110, 7200, 360, 1080, 225, QStringLiteral("MODULO %")}
      << Control{K::Label, QStringLiteral("LBLCAP_MODULO1120"), p1120, 7200, 600, 1080, 225, QStringLiteral("MODULO %")};
    // One row per module, its value labels under the names the statistics write.
    for (int n = 1; n <= kModulos; ++n) {
        // Modules 1 to 10 go to the first frame and the rest to the second, where the row count
        // starts again. Rows are 360 twips apart: module 10 lands at 600 + 360 * 9 = 3840, module
        // 11 at 840 and module 18 at 840 + 360 * 7 = 3360.
        const QString parent = n <= 10 ? p110 : p1120;
        const int top = n <= 10 ? 600 + 360 * (n - 1) : 840 + 360 * (n - 11);
        const QString s = QString::number(n);
        // LBLpMODULO is joined to the number without an underscore, unlike the other prefixes, and
        // the code that writes it relies on exactly that spelling. The module name goes through
        // fromUtf8 because the table holds accented text.
        c << Control{K::Label, QStringLiteral("LBLMODULO_") + s, parent, 120, top, 1665, 300, s + QStringLiteral("-") + QString::fromUtf8(kModuloNomes[n - 1])}
          << Control{K::Box, QStringLiteral("LBLFORN_") + s, parent, 1800, top, 705, 315}
          << Control{K::Box, QStringLiteral("LBLpFORN_") + s, parent, 2520, top, 1065, 315}
          << Control{K::Box, QStringLiteral("LBLREV18_") + s, parent, 3600, top, 705, 315}
          << Control{K::Box, QStringLiteral("LBLpREV18_") + s, parent, 4320, top, 1065, 315}
          << Control{K::Box, QStringLiteral("LBLREV19_") + s, parent, 5400, top, 705, 315}
          << Control{K::Box, QStringLiteral("LBLpREV19_") + s, parent, 6120, top, 1065, 315}
          << Control{K::Box, QStringLiteral("LBLpMODULO") + s, parent, 7200, top, 1065, 315};
    }
    // The grand total row. LBLpTOTALFORN gets its text here once, since the total is the whole
    // that the other shares are measured against; the statistics never rewrite it.
    c << Control{K::Label, QStringLiteral("LBLCAP_TOTAL"), pTot, 360, 840, 1665, 300, QStringLiteral("TOTAL>>>>>>>")}
      << Control{K::Box, QStringLiteral("LBLTOTALFORMULARIO"), pTot, 2040, 840, 705, 315}
      << Control{K::Box, QStringLiteral("LBLpTOTALFORN"), pTot, 2760, 840, 1065, 315, QStringLiteral("100 %")}
      << Control{K::Box, QStringLiteral("LBLTOTALREV18"), pTot, 3840, 840, 705, 315}
      << Control{K::Box, QStringLiteral("LBLpTOTALREV18"), pTot, 4560, 840, 1065, 315}
      << Control{K::Box, QStringLiteral("LBLTOTALREV20"), pTot, 5640, 840, 705, 315}
      << Control{K::Box, QStringLiteral("LBLpTOTALREV20"), pTot, 6360, 840, 1065, 315}
      << Control{K::Label, QStringLiteral("LBLCAP_MODULOTOT"), pTot, 7440, 840, 1080, 300, QStringLiteral("MODULO %")};
    return c;
}

// Lists the controls with parent, position in twips, caption and tab order. Parents are given by
// name, with "TABGERAL/0" standing for a page of a tab strip, so the strips must exist before the
// list is used. The tree's combo boxes name no Click handler here, because the constructor hands
// their click names to the process tree.
QList<Control> controls(SIS_FRMAJUDA_MANUAL_PROCESSO& f) {
    const QString tab0 = QStringLiteral("TABGERAL/0"), tab2 = QStringLiteral("TABGERAL/2");
    QList<Control> c{
        {K::Frame, TESRON_MEMBER_OF(f, FRAOPCAO), {}, 120, 60, 11760, 1140, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5040, 315, {}, 1},
        {K::Existing, QStringLiteral("LBLSELECAO"), QStringLiteral("FRAOPCAO"), 120, 720, 5040, 300},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5400, 240, 6240, 780},
        {K::Field, TESRON_MEMBER_OF(f, LBLPRINT), QStringLiteral("FRAOPCAO")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9240, 7500, 1200, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 7500, 1200, 600, QStringLiteral("SAIR")},
        // The process tree.
        {K::Frame, TESRON_MEMBER_OF(f, FRADADOS), tab0, 60, 60, 11580, 5520, QStringLiteral("ARVORE DOS PROCESSOS -VANTORIS 18")},
        {K::Label, QStringLiteral("LBLCAP_AST"), QStringLiteral("FRADADOS"), 120, 270, 6000, 270, QStringLiteral("AST-ASSUNTOS DO SISTEMA VANTORIS")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBDOC_AST), QStringLiteral("FRADADOS"), 120, 540, 7200, 315, {}, 2},
        {K::Box, TESRON_MEMBER_OF(f, LBLLAST), QStringLiteral("FRADADOS"), 7440, 540, 900, 315},
        {K::Button, TESRON_MEMBER_OF(f, BTimprAST, Click), QStringLiteral("FRADADOS"), 8460, 480, 900, 420, QStringLiteral("AST")},
        {K::Button, TESRON_MEMBER_OF(f, BTimprTABAST, Click), QStringLiteral("FRADADOS"), 9480, 480, 900, 420, QStringLiteral("----")},
        {K::Button, TESRON_MEMBER_OF(f, BTAFSD, Click), QStringLiteral("FRADADOS"), 10500, 480, 900, 420, QStringLiteral("AFSD")},
    };
    // Levels follow each other every 960 twips, 900 of frame and 60 of gap. The step level is 2520
    // high instead, since it also holds the reports frame, which ends at 780 + 1620 = 2400; the
    // step frame itself ends at 2880 + 2520 = 5400, inside the 5520 of FRADADOS.
    c << level(TESRON_MEMBER_OF(f, FRATOPICO), QStringLiteral("TOPICOS -TOP"), 960, TESRON_MEMBER_OF(f, CMBDOC_TOPICO), TESRON_MEMBER_OF(f, LBLTOP), false,
               TESRON_MEMBER_OF(f, BTimprTOP, Click), QStringLiteral("TOP"), TESRON_MEMBER_OF(f, BTimprTABTOP, Click), 3)
      << level(TESRON_MEMBER_OF(f, FRAPROCEDIMENTO), QStringLiteral("PROCEDIMENTO PRC"), 1920, TESRON_MEMBER_OF(f, CMBDOC_PROCEDIMENTO),
               QStringLiteral("LBLPRC"), true, TESRON_MEMBER_OF(f, BTimprPRC, Click), QStringLiteral("PRC"), TESRON_MEMBER_OF(f, BTimprTABPRC, Click), 4)
      << level(TESRON_MEMBER_OF(f, FRAPROCESSOS), QStringLiteral("PROCESSOS PKE"), 2880, TESRON_MEMBER_OF(f, CMBPROCESSOS), QStringLiteral("LBLPKE"), true,
               TESRON_MEMBER_OF(f, BTimprPKE, Click), QStringLiteral("PKE"), TESRON_MEMBER_OF(f, BTimprTABPKE, Click), 5, 2520);
    // The reports frame is a child of the step frame, so hiding the step level hides the reports
    // with it.
    c << Control{K::Frame, TESRON_MEMBER_OF(f, FRARELATORIO), QStringLiteral("FRAPROCESSOS"), 120, 780, 11100, 1620, QStringLiteral("RELATORIOS")}
      << Control{K::ComboBox, TESRON_MEMBER_OF(f, CMBRELATORIO, Click), QStringLiteral("FRARELATORIO"), 120, 360, 6000, 315, QStringLiteral("RELATORIO"), 6}
      << Control{K::Box, TESRON_MEMBER_OF(f, LBLcREL), QStringLiteral("FRARELATORIO"), 6240, 360, 900, 315}
      << Control{K::Button, TESRON_MEMBER_OF(f, BTRELATORIO, Click), QStringLiteral("FRARELATORIO"), 7260, 300, 1400, 420, QStringLiteral("Relatorios")}
      << Control{K::ComboBox, TESRON_MEMBER_OF(f, CMBRPS, Click), QStringLiteral("FRARELATORIO"), 120, 960, 6000, 315, QStringLiteral("RPS"), 7}
      << Control{K::Box, TESRON_MEMBER_OF(f, LBLIDprint), QStringLiteral("FRARELATORIO"), 6240, 960, 3000, 315}
      << Control{K::Button, TESRON_MEMBER_OF(f, BTRPS, Click), QStringLiteral("FRARELATORIO"), 9360, 900, 1400, 420, QStringLiteral("RPS")};
    // The statistics.
    c << Control{K::Frame, TESRON_MEMBER_OF(f, FRAFORMULARIO_STATUS), QStringLiteral("TABFORMULARIO/0"), 60, 60, 11340, 4860}
      << Control{K::Frame, TESRON_MEMBER_OF(f, FRAFORMULARIO_STATUS110), QStringLiteral("TABFORMULARIO/1"), 60, 60, 11340, 4860,
                 QStringLiteral("NIVEL DE ATUALIZAÇÃO DO VANTORIS 18")}
      << Control{K::Frame, TESRON_MEMBER_OF(f, FRAFORMULARIO_STATUS1120), QStringLiteral("TABFORMULARIO/2"), 60, 60, 11340, 4860};
    // Comes after the three frames above because its labels name them as parents.
    c << statisticsControls();
    // The labels and the register.
    const QString cad = QStringLiteral("FRACADASTRO"), f1 = QStringLiteral("Frame1"), f2 = QStringLiteral("Frame2");
    c << Control{K::Frame, TESRON_MEMBER_OF(f, FRACADASTRO), tab2, 60, 60, 11580, 1980, QStringLiteral("CADASTRO DE ATUALIZAÇÃO")}
      << Control{K::Label, QStringLiteral("LBLCAP_MODULO"), cad, 120, 300, 4800, 270, QStringLiteral("MODULOS DO SISTEMA VANTORIS18      ")}
      << Control{K::ComboBox, TESRON_MEMBER_OF(f, CMBMODULO), cad, 120, 570, 4800, 315, {}, 8}
      << Control{K::Label, QStringLiteral("LBLCAP_FORMULARIO"), cad, 5040, 300, 4800, 270, QStringLiteral("FORMULARIOS DO SISTEMA VANTORIS     ")}
      << Control{K::ComboBox, TESRON_MEMBER_OF(f, CMBFORMULARIO), cad, 5040, 570, 4800, 315, {}, 9}
      << Control{K::Button, TESRON_MEMBER_OF(f, BTVANTORIS18REV18OK), cad, 10080, 510, 1200, 420, QStringLiteral("&REV18OK")}
      << Control{K::Box, QStringLiteral("LBLCMS"), cad, 120, 1080, 1200, 315}
      << Control{K::Box, QStringLiteral("LBLCODIGOERRO"), cad, 1440, 1080, 2400, 315}
      << Control{K::Box, QStringLiteral("LBLMOSTRARCFS"), cad, 3960, 1080, 2400, 315}
      << Control{K::Frame, f1, tab2, 60, 2160, 5700, 3300, QStringLiteral("ETIQUETAS DE PASTA")}
      << Control{K::Label, QStringLiteral("LBLCAP_PASTA"), f1, 120, 360, 1200, 270, QStringLiteral("PASTA")}
      << Control{K::TextBox, TESRON_MEMBER_OF(f, TXTPASTA), f1, 1440, 330, 1200, 315, {}, 10, 4}
      << Control{K::Label, QStringLiteral("LBLCAP_QTDPASTA"), f1, 120, 840, 1200, 270, QStringLiteral("QTD/SEQ  ")}
      << Control{K::TextBox, TESRON_MEMBER_OF(f, TXTQTDPASTA), f1, 1440, 810, 3000, 315, {}, 11}
      << Control{K::Option, TESRON_MEMBER_OF(f, OPTUNICA), f1, 120, 1380, 2000, 300, QStringLiteral("INDIVIDUAL")}
      << Control{K::Option, TESRON_MEMBER_OF(f, OPTQTDE), f1, 2280, 1380, 2000, 300, QStringLiteral("QTDE")}
      << Control{K::Button, TESRON_MEMBER_OF(f, BTETIQUETA, Click), f1, 4200, 2640, 1320, 480, QStringLiteral("ETQ PASTA"), 12}
      << Control{K::Frame, f2, tab2, 5880, 2160, 5700, 3300, QStringLiteral("ETIQUETAS DE ASF")}
      << Control{K::Label, QStringLiteral("LBLCAP_ASF"), f2, 120, 360, 1200, 270, QStringLiteral("ASF")}
      << Control{K::TextBox, TESRON_MEMBER_OF(f, TXTASF), f2, 1440, 330, 1800, 315, {}, 13, 10}
      << Control{K::Label, QStringLiteral("LBLCAP_NOMEASF"), f2, 120, 840, 1200, 270, QStringLiteral("NOME ASF ")}
      << Control{K::TextBox, TESRON_MEMBER_OF(f, TXTNOME_ASF), f2, 1440, 810, 4080, 315, {}, 14}
      << Control{K::Label, QStringLiteral("LBLCAP_DETALHEASF"), f2, 120, 1320, 1200, 270, QStringLiteral("DETALHE")}
      << Control{K::TextBox, TESRON_MEMBER_OF(f, TXTDETALHEAFS), f2, 1440, 1290, 4080, 315, {}, 15}
      << Control{K::Button, TESRON_MEMBER_OF(f, BTETQASF, Click), f2, 4200, 2640, 1320, 480, QStringLiteral("ETQ ASF"), 16};
    return c;
}

} // namespace

// The order matters: first the grid and tab strips, then the controls that sit on their pages,
// then everything that uses the control pointers, namely visibility, tips, panels, states and the
// tree.
SIS_FRMAJUDA_MANUAL_PROCESSO::SIS_FRMAJUDA_MANUAL_PROCESSO()
    : FormFrame({.title = QStringLiteral("AJUDA M.PROCESSO"), .formCode = 145, .stopsIdle = true, .hasHelp = false,
                 .cancelByState = true, .keepsAskerContext = true}) {
    setWindowTitle(QStringLiteral("MANUAL DO USUARIO DO SISTEMA VANTORIS VERSÃO 18.0"));
    // The grid and the main tab strip take the same rectangle. No state lists both: INICIAR shows
    // the grid and the other three show the tabs.
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 10);
    ui::placeTwips(GRIDDADOS, 120, 1320, 11760, 6060);
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("PROCESSOS"), QStringLiteral("FORMULARIOS"), QStringLiteral("CADASTRO")});
    TABGERAL->setTwips(120, 1320, 11760, 6060);
    // This inner strip is a child of the statistics page, so TABGERAL has to be constructed before
    // it.
    TABFORMULARIO = new ui::TabStrip(QStringLiteral("TABFORMULARIO"), TABGERAL->page(kTabFormularios),
                                     {QStringLiteral("STATUS"), QStringLiteral("1-10"), QStringLiteral("11-20")});
    TABFORMULARIO->setTwips(60, 60, 11580, 5460);
    // From here on the member pointers named in the list are used. Code that touches a label or
    // button belongs below this call.
    setControls(controls(*this));


    // Hidden until the tree reaches them.
    for (QWidget* w : std::initializer_list<QWidget*>{LBLLAST, LBLTOP, LBLPRC, LBLPKE, BTimprAST, BTimprTABAST, BTAFSD, BTimprTOP,
                                                      BTimprTABTOP, BTimprPRC, BTimprTABPRC, BTimprPKE, BTimprTABPKE, LBLcREL, LBLIDprint,
                                                      BTRELATORIO, BTRPS})
        w->setVisible(false);
    for (ui::Label* l : {LBLLAST, LBLTOP, LBLPRC, LBLPKE, LBLcREL}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
    }
    LBLAJUDA->setWordWrap(true);
    // Pairs a button with its tip. The text is a plain UTF-8 literal, converted when the tip is
    // set.
    struct Tip {
        ui::CommandButton* button;
        const char* text;
    };
    for (const Tip& t : {Tip{BTimprAST, "IMPRIME A CAPA DO ASSUNTO SELECIONADO"}, Tip{BTimprTABAST, "IMPRIME A TABELA ASSUNTO"},
                         Tip{BTimprTOP, "IMPRIME A CAPA DO TOPICO SELECIONADO"}, Tip{BTimprPRC, "IMPRIME A CAPA DO PROCEDIMENTO SELECIONADO"},
                         Tip{BTimprPKE, "IMPRIME A CAPA DO PROCESSO SELECIONADO"}})
        t.button->setToolTip(QString::fromUtf8(t.text));
    // No table of topics, procedures or steps is printed yet: their buttons rest and say so.
    ui::rest(BTimprTABTOP, QStringLiteral("TABELA DE TOPICOS AINDA NÃO DISPONÍVEL"));
    ui::rest(BTimprTABPRC, QStringLiteral("TABELA DE PROCEDIMENTOS AINDA NÃO DISPONÍVEL"));
    ui::rest(BTimprTABPKE, QStringLiteral("TABELA DE PROCESSOS AINDA NÃO DISPONÍVEL"));

    // The panels that the states switch. The topic, procedure, step and reports frames are
    // registered here but listed in no state, because they appear only as the tree is walked down.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRADADOS, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS, CMBDOC_TOPICO,
                                                      CMBDOC_PROCEDIMENTO, GRIDDADOS, TABGERAL, FRARELATORIO, TABFORMULARIO,
                                                      FRAFORMULARIO_STATUS, FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120})
        addPanel(w);
    using Tabs = FormFrame::Tabs;
    // IDENTIFICAR lists just the subject level of the tree, so the user starts at the top.
    // VERVNT18 lists all three statistics frames and also all three inner pages, opening on the
    // first.
    setStates({
        {QStringLiteral("INICIAR"), {}, {FRAOPCAO, GRIDDADOS}, {BTCANCELAR}, kAjuda, CMBSEL, {CMBSEL}},
        {QStringLiteral("IDENTIFICAR"), {}, {FRAOPCAO, TABGERAL, FRADADOS, CMBDOC_AST}, {BTCANCELAR}, kAjuda, CMBDOC_AST, {}, {}, {},
         {Tabs{TABGERAL, {kTabProcessos}, kTabProcessos}}},
        {QStringLiteral("VERVNT18"), {},
         {FRAOPCAO, TABGERAL, TABFORMULARIO, FRAFORMULARIO_STATUS, FRAFORMULARIO_STATUS110, FRAFORMULARIO_STATUS1120}, {BTCANCELAR}, kAjuda,
         CMBSEL, {}, {}, {},
         {Tabs{TABGERAL, {kTabFormularios}, kTabFormularios}, Tabs{TABFORMULARIO, {0, 1, 2}, 0}}},
        {QStringLiteral("SUPORTE"), {}, {FRAOPCAO, TABGERAL}, {BTCANCELAR}, kAjuda, TXTPASTA, {}, {}, {},
         {Tabs{TABGERAL, {kTabCadastro}, kTabCadastro}}},
    });
    // Work tied to entering a state. Statistics are read anew through this hook, while the subject
    // list of IDENTIFICAR is filled by CARREGAR_COMBO.
    setStateWork({{QStringLiteral("INICIAR"), [this] { AJUSTAR_GRIDFLUXO_TRABALHO(); }},
                  {QStringLiteral("VERVNT18"), [this] { MOSTRAR_VANTORIS18(); }}});

    // Tells the tree which frame, list and code label make up each level, and what this form does
    // once a level is chosen. The names given as text are those the list clicks go by.
    ProcessTree::Host tree;
    tree.form = this;
    tree.subject = {FRADADOS, CMBDOC_AST, LBLLAST, QStringLiteral("CMBDOC_AST_Click")};
    tree.topic = {FRATOPICO, CMBDOC_TOPICO, LBLTOP, QStringLiteral("CMBDOC_TOPICO_Click")};
    tree.procedure = {FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO, LBLPRC, QStringLiteral("CMBDOC_PROCEDIMENTO_Click")};
    tree.step = {FRAPROCESSOS, CMBPROCESSOS, LBLPKE, QStringLiteral("CMBPROCESSOS_Click")};
    tree.subjectHidesTopicCode = true;
    // Makes the callback for a level that only reveals its buttons. The buttons are copied into a
    // QList because an initializer list's storage ends with the call, while the callback runs much
    // later. The reports frame is hidden because it belongs to a step, and choosing a higher level
    // makes the step shown before no longer current.
    auto shows = [this](std::initializer_list<QWidget*> buttons) {
        return [this, list = QList<QWidget*>(buttons)] {
            for (QWidget* w : list) w->setVisible(true);
            FRARELATORIO->setVisible(false);
        };
    };
    tree.onSubject = shows({BTimprAST, BTimprTABAST, BTAFSD});
    tree.onTopic = shows({BTimprTOP, BTimprTABTOP});
    tree.onProcedure = shows({BTimprPRC, BTimprTABPRC});
    // The step level has its own callback, since what it reveals depends on whether the step has
    // reports.
    tree.onStep = [this] { showStepReports(); };
    // Attached last, when every level and callback of the host is filled in.
    m_tree.attach(tree);


    // Every procedure reports under a code of its own: the shared ones keep theirs for the first.
}

// Maps a step code to the state that serves it. A code without a case returns the current state,
// so the form stays where it is. A new code here also needs a state of the same name in the
// constructor.
QString SIS_FRMAJUDA_MANUAL_PROCESSO::stateForStep(qint64 pke) const {
    switch (pke) {
    case 9991: return QStringLiteral("IDENTIFICAR");
    case 9992: return QStringLiteral("VERVNT18");
    case 9990: return QStringLiteral("SUPORTE");
    default: return state();
    }
}

// Fills the subject list only in IDENTIFICAR, the one state that shows it; in other states the
// call reads nothing.
void SIS_FRMAJUDA_MANUAL_PROCESSO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        if (state() == QLatin1String("IDENTIFICAR"))
            CARREGAR_COMBO_DOC(CMBDOC_AST, QStringLiteral("vantoris_doc_ast"), QStringLiteral("ASSUNTO"));
    });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::AJUSTAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"), [this] { gridtable::layout(GRIDDADOS, workQueueColumns()); });
}

// Reads the form and revision counts per module, sums them, and writes counts and percentages into
// the labels made by statisticsControls.
void SIS_FRMAJUDA_MANUAL_PROCESSO::MOSTRAR_VANTORIS18() {
    proc(QStringLiteral("MOSTRAR_VANTORIS18"), [this] {
        // One slot more than there are modules, so the module number is the index and slot 0 stays
        // unused. The braces set every count to zero, so a module without a row shows 0 rather
        // than a leftover value.
        std::array<qint64, kModulos + 1> forms{}, revised{};
        {
            // The block closes the recordset and the connection before the labels are written.
            db::ConnectionScope c(kDoc);
            // The counts the register's triggers keep, a row per module: the revised forms are
            // those whose REV19 is "OK" exactly (no other case, no trailing blank).
            db::Recordset rs(QStringLiteral("SELECT CMS, QTDE AS F, REVISADOS AS R FROM vantoris18_formulario_contagem WHERE CMS BETWEEN 1 AND ?"),
                             {kModulos});
            // The range in the WHERE clause is what keeps cms inside the arrays, as the index is
            // not checked here. Widening the query without enlarging the arrays would write past
            // their end.
            for (; !rs.EOF_(); rs.MoveNext()) {
                const qint64 cms = rs[QStringLiteral("CMS")].toLong();
                forms[cms] = rs[QStringLiteral("F")].toLong();
                revised[cms] = rs[QStringLiteral("R")].toLong();
            }
        }
        // The totals are summed from the arrays and not queried, so they always agree with the
        // rows on screen.
        qint64 total = 0, totalRevised = 0;
        for (int n = 1; n <= kModulos; ++n) {
            total += forms[n];
            totalRevised += revised[n];
        }
        // An empty whole is replaced by 1 to avoid dividing by zero: 0 of 0 gives 0, shown as
        // "0,00", and 5 of 20 gives 25, shown as "25,00".
        auto share = [](qint64 part, qint64 whole) { return double(part) * 100.0 / double(whole == 0 ? 1 : whole); };
        // Finds the label by its name, so each name passed must be one that statisticsControls
        // creates.
        auto set = [this](const QString& name, const QString& text) { statistic(name)->setCaption(text); };
        set(QStringLiteral("LBLTOTALFORMULARIO"), QString::number(total));
        set(QStringLiteral("LBLTOTALREV18"), QString::number(totalRevised));
        set(QStringLiteral("LBLpTOTALREV18"), percent(share(totalRevised, total)));
        // Two shares are taken of the grand total and one of the module itself. With 200 forms in
        // all, a module with 40 forms and 10 revised shows 20,00 for its forms, 5,00 for its
        // revised ones and 25,00 as its own progress.
        for (int n = 1; n <= kModulos; ++n) {
            const QString s = QString::number(n);
            set(QStringLiteral("LBLFORN_") + s, QString::number(forms[n]));
            set(QStringLiteral("LBLREV18_") + s, QString::number(revised[n]));
            set(QStringLiteral("LBLpFORN_") + s, percent(share(forms[n], total)));
            set(QStringLiteral("LBLpREV18_") + s, percent(share(revised[n], total)));
            set(QStringLiteral("LBLpMODULO") + s, percent(share(revised[n], forms[n])));
        }
    });
}

// Runs when a step is chosen. It reads the step code from LBLPKE, so the tree must have written
// that caption before calling it.
void SIS_FRMAJUDA_MANUAL_PROCESSO::showStepReports() {
    LBLPKE->setVisible(true);
    BTimprPKE->setVisible(true);
    BTimprTABPKE->setVisible(true);
    // Hidden before the load, so the reports of the step chosen earlier are not on show if the
    // load fails.
    FRARELATORIO->setVisible(false);
    CMBRELATORIO->setVisible(false);
    CMBRPS->setVisible(false);
    // The step code comes from the caption; text that is not a number converts to 0. The count
    // returned decides whether the reports frame, its list and its button appear together.
    const bool reports = CARREGAR_COMBO_RELATORIOS_DO_PASSO(CMBRELATORIO, LBLPKE->Caption().toLongLong()) > 0;
    FRARELATORIO->setVisible(reports);
    CMBRELATORIO->setVisible(reports);
    BTRELATORIO->setVisible(reports);
    // The layout button waits until a report that has layouts is chosen in CMBRELATORIO_Click.
    BTRPS->setVisible(false);
}

// Turns the chosen report name into its code, keeps the code in LBLcREL for the layout lookup and
// the covers, and loads the report's layouts.
void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRELATORIO_Click() {
    proc(QStringLiteral("CMBRELATORIO_Click"), [this] {
        // Without a chosen text there is no report to look up, and the labels keep their state.
        if (CMBRELATORIO->Text().isEmpty()) return;
        // The layout code belongs to the report chosen before, so it is cleared before anything
        // new is read.
        LBLIDprint->clear();
        LBLIDprint->setVisible(false);
        BTRPS->setVisible(false);
        const qint64 crel = OBTER_CREL(CMBRELATORIO->Text());
        LBLcREL->setCaption(QString::number(crel));
        LBLcREL->setVisible(crel != 0);
        CMBRPS->setVisible(crel != 0);
        // Code 0 stands for no report found. The layout list was hidden just above, so leaving
        // here keeps both it and its button out of sight.
        if (crel == 0) return;
        CMBRPS->Clear();
        int rows = 0;
        {
            db::ConnectionScope c(kDoc);
            db::Recordset rs(QStringLiteral("SELECT NOME_REL, PRINT FROM vantoris_doc_relatorio_rps WHERE SIT_REG = 'E' AND cREL = ? ORDER BY ID_RPS"),
                             {crel});
            // Rows are counted in the loop header, in step with MoveNext, and the count decides
            // the visibility below.
            for (; !rs.EOF_(); rs.MoveNext(), ++rows) CMBRPS->AddItem(rs[QStringLiteral("PRINT")].toString());
        }
        // Replaces the visibility set from the code alone: a report that exists but has no layouts
        // ends with the list and button hidden.
        CMBRPS->setVisible(rows > 0);
        BTRPS->setVisible(rows > 0);
    });
}

// The print layout (RPS) is looked up under the chosen report.
void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRPS_Click() {
    // Relies on the report code that CMBRELATORIO_Click left in LBLcREL. The report is part of the
    // condition because the layout name alone need not tell two reports apart; if several rows
    // match, the one with the lowest ID_RPS is taken.
    proc(QStringLiteral("CMBRPS_Click"), [this] {
        if (CMBRPS->Text().isEmpty()) return;
        db::ConnectionScope c(kDoc);
        db::Recordset rs(QStringLiteral("SELECT dRS FROM vantoris_doc_relatorio_rps WHERE SIT_REG = 'E' AND PRINT = ? AND cREL = ? ORDER BY ID_RPS"),
                         {CMBRPS->Text(), LBLcREL->Caption().toLongLong()});
        // Tested before the field is read, since an empty result has no current row. Without a
        // match the caption becomes "0" and stays hidden.
        const bool found = !rs.EOF_();
        LBLIDprint->setCaption(found ? rs[QStringLiteral("dRS")].toString() : QStringLiteral("0"));
        LBLIDprint->setVisible(found);
    });
}

// The common path of all print buttons: find the printer for this purpose and workstation, select
// it, run the print, then report. The purpose is "RELATORIO" for sheets and "ETIQUETA" for labels,
// so the two can go to different printers.
void SIS_FRMAJUDA_MANUAL_PROCESSO::printOn(const QString& procedure, const QString& purpose, const std::function<void()>& print,
                                           const QString& done) {
    // Captures the parameters by reference, so the body has to finish before printOn returns.
    proc(procedure, [&] {
        LBLPRINT->setCaption(OBTER_IMPRESSORA(purpose, login::context().workstation));
        SELECIONAR_IMPRESSORA(LBLPRINT->Caption());
        // Constructed before the print and asked afterwards, so its lifetime spans the run. The
        // message appears only when printThenGoOn returns true.
        const ui::WrittenFiles written;
        if (ui::printThenGoOn(print)) ui::MsgBox(written.told(done), ui::vbOKOnly);
    });
}

namespace {

// The tree as the manual shows it.
manual::Path pathOf(const SIS_FRMAJUDA_MANUAL_PROCESSO& f) {
    // The values are positional: code then text for subject, topic, procedure, step and report.
    // All are strings, so two swapped entries would compile and print under the wrong heading. The
    // widgets are read at the moment of the call, and levels not chosen yet go in as they stand.
    return {f.LBLLAST->Caption(), f.CMBDOC_AST->Text(),          f.LBLTOP->Caption(), f.CMBDOC_TOPICO->Text(),
            f.LBLPRC->Caption(),  f.CMBDOC_PROCEDIMENTO->Text(), f.LBLPKE->Caption(), f.CMBPROCESSOS->Text(),
            f.LBLcREL->Caption(), f.CMBRELATORIO->Text()};
}

} // namespace

// Generates one click handler per cover. The handler name and the sheet name are turned into text
// for the outer and inner proc, so a failure while drawing is reported under the sheet and one in
// choosing the printer under the button. The path is taken inside the inner lambda, when the print
// runs.
#define TESRON_COVER(Handler, Sheet, Kind)                                                                              \
    void SIS_FRMAJUDA_MANUAL_PROCESSO::Handler() {                                                                      \
        printOn(QStringLiteral(#Handler), QStringLiteral("RELATORIO"),                                                 \
                [this] { proc(QStringLiteral(#Sheet), [this] { manual::printCover(manual::Cover::Kind, pathOf(*this)); }); }, \
                kImpresso);                                                                                             \
    }
// All six covers receive the same path and differ only in the kind. The path ends with the report,
// so the PrintSpecs sheet is given the report code and not the layout picked in CMBRPS.
TESRON_COVER(BTimprAST_Click, RELATORIO_AST, Subject)
TESRON_COVER(BTimprTOP_Click, RELATORIO_TOP, Topic)
TESRON_COVER(BTimprPRC_Click, RELATORIO_PRC, Procedure)
TESRON_COVER(BTimprPKE_Click, RELATORIO_PKE, Step)
TESRON_COVER(BTRELATORIO_Click, RELATORIO_RELATORIOS, Reports)
TESRON_COVER(BTRPS_Click, RELATORIO_RPS, PrintSpecs)
#undef TESRON_COVER

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABAST_Click() {
    // The whole table is printed, whatever is selected in the tree, which is why the inner lambda
    // captures nothing.
    printOn(QStringLiteral("BTimprTABAST_Click"), QStringLiteral("RELATORIO"),
            [this] { proc(QStringLiteral("RELATORIO_AST_GERAL"), [] { manual::printTable(manual::Table::Subjects); }); }, kImpresso);
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::BTAFSD_Click() {
    printOn(QStringLiteral("BTAFSD_Click"), QStringLiteral("RELATORIO"),
            [this] { proc(QStringLiteral("RELATORIO_CURSOS_AFSD"), [] { manual::printTable(manual::Table::Courses); }); }, kImpresso);
}

// The table buttons of topics, procedures and steps rest (no table is printed).
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABTOP_Click() {}
// The bodies are empty but must exist, because the control list names a Click member for each of
// these buttons.
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPRC_Click() {}
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTimprTABPKE_Click() {}

// The folder and quantity texts are handed over just as typed, with no check here, and are read
// when the print runs, not when the handler is set up.
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTETIQUETA_Click() {
    printOn(QStringLiteral("BTETIQUETA_Click"), QStringLiteral("ETIQUETA"),
            [this] {
                proc(QStringLiteral("IMPRIMIR_ETIQUETA_PASTA"), [this] { manual::printFolderLabel(TXTPASTA->Text(), TXTQTDPASTA->Text()); });
            },
            kEtiquetaImpressa);
}

// Works like the folder label, with the "ETIQUETA" printer and the same closing message, but under
// its own sheet name and with the three ASF texts.
void SIS_FRMAJUDA_MANUAL_PROCESSO::BTETQASF_Click() {
    printOn(QStringLiteral("BTETQASF_Click"), QStringLiteral("ETIQUETA"),
            [this] {
                proc(QStringLiteral("IMPRIMIR_ETIQUETA_ASF"),
                     [this] { manual::printAsfLabel(TXTASF->Text(), TXTNOME_ASF->Text(), TXTDETALHEAFS->Text()); });
            },
            kEtiquetaImpressa);
}
