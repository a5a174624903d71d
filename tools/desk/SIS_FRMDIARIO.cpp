/*
 * Builds the diary window in its constructor and trims the button bar each time MOSTRAR_BOTOES
 * runs. The tab strip, grids, masks and long text boxes are made first; the control table then
 * places them by name beside the controls it creates itself. The single state, INICIAR, lists the
 * option frame and GRIDDADOS as its panels and no command button. TABGERAL and the entry fields on
 * its pages are therefore built and placed without that state naming them.
 */
#include "tools/desk/SIS_FRMDIARIO.h"

TESRON_REGISTER_FORM(SIS_FRMDIARIO)

const QString SIS_FRMDIARIO::kSemAgenda = QStringLiteral("O SISTEMA AINDA NÃO GUARDA COMPROMISSOS");

namespace {

} // namespace

// The order matters: widgets made by hand come first, then setControls, then whatever uses a
// member or a name from the table, and the states last because they point at finished controls.
SIS_FRMDIARIO::SIS_FRMDIARIO()
    : FormFrame({.title = QStringLiteral("DIARIO"), .formCode = 220, .fullScreen = false,
                 .copiesContext = false /* it keeps its designed place and size */}) {
    setWindowTitle(QStringLiteral("AGENDA DE COMPROMISSO"));

    // A page is addressed by its place in this list, counted from zero: "TABGERAL/1" in the table
    // is the page "Cmpromisso", which holds FRAANOTAR. Reordering the captions would put the
    // frames under other titles.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this, {QStringLiteral("Agenda"), QStringLiteral("Cmpromisso"), QStringLiteral("Detalhe")});
    // Same left, top and width as GRIDDADOS in the table, so the two lie over each other and are
    // meant to be shown one at a time.
    TABGERAL->setTwips(120, 1440, 11760, 6000);
    GRIDAGENDA = new ui::FlexGrid(QStringLiteral("GRIDAGENDA"), this, 1, 6);
    // The four masks form two pairs in the table: MSKDATAPAGO and MaskEdBox1 stand under the start
    // captions, MaskEdBox2 and MaskEdBox3 under the end ones.
    MSKDATAPAGO = new ui::MaskEdBox(QStringLiteral("MSKDATAPAGO"), this, QStringLiteral("##/##/####"));
    MaskEdBox1 = new ui::MaskEdBox(QStringLiteral("MaskEdBox1"), this, QStringLiteral("##:##:##"));
    MaskEdBox2 = new ui::MaskEdBox(QStringLiteral("MaskEdBox2"), this, QStringLiteral("##/##/####"));
    MaskEdBox3 = new ui::MaskEdBox(QStringLiteral("MaskEdBox3"), this, QStringLiteral("##:##:##"));
    TXTOBS_RESTQ = new ui::MultiLineTextBox(QStringLiteral("TXTOBS_RESTQ"), this);
    // The captions above both long texts announce 255 characters; limit and caption have to change
    // together.
    TXTOBS_RESTQ->setMaxLength(255);
    Text1 = new ui::MultiLineTextBox(QStringLiteral("Text1"), this);
    Text1->setMaxLength(255);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 6);

    using K = Kind;
    // Parent name shared by the rows of the second page. Its own frame row stands before them, as
    // each parent in this table comes before its children.
    const QString ta = QStringLiteral("FRAANOTAR");
    // The four numbers are left, top, width and height in twips, counted inside the parent. In
    // FRAOPCAO the combos end at 120 + 5400 = 5520, so the help label can start at 5640. An
    // Existing row places a control that was made earlier, above or by the base form, and must
    // carry its exact name.
    QList<Control> c = {
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 11760, 1320, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315, {}, 1},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 120, 720, 5400, 315},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5640, 240, 6000, 960},
        {K::Frame, QStringLiteral("FRARECOM"), QStringLiteral("TABGERAL/0"), 60, 60, 11520, 5160},
        {K::Existing, QStringLiteral("GRIDAGENDA"), QStringLiteral("FRARECOM"), 120, 240, 11280, 4800},
        {K::Frame, ta, QStringLiteral("TABGERAL/1"), 60, 60, 11520, 5160, QStringLiteral("ANOTAR COMPROMISSO ")},
        {K::Label, QStringLiteral("LBLMDATAINICIO"), ta, 120, 240, 1560, 255, QStringLiteral("DATA INICIO:")},
        {K::Existing, QStringLiteral("MSKDATAPAGO"), ta, 120, 510, 1560, 315},
        {K::Label, QStringLiteral("LBLMHORAINICIO"), ta, 1800, 240, 1320, 255, QStringLiteral("HORA INICIO")},
        {K::Existing, QStringLiteral("MaskEdBox1"), ta, 1800, 510, 1320, 315},
        {K::Label, QStringLiteral("LBLMDATAFIM"), ta, 3240, 240, 1560, 255, QStringLiteral("DATA FIM:")},
        {K::Existing, QStringLiteral("MaskEdBox2"), ta, 3240, 510, 1560, 315},
        {K::Label, QStringLiteral("LBLMHORAFIM"), ta, 4920, 240, 1320, 255, QStringLiteral("HORA FIM")},
        {K::Existing, QStringLiteral("MaskEdBox3"), ta, 4920, 510, 1320, 315},
        {K::Frame, QStringLiteral("FRARAZAOSOCIAL"), ta, 120, 960, 11280, 1080, QStringLiteral("SELECIONE A RAZÃO SOCIAL")},
        {K::Label, QStringLiteral("LBLTIPORS"), QStringLiteral("FRARAZAOSOCIAL"), 120, 300, 1200, 255, QStringLiteral("TIPO RS :")},
        {K::ComboBox, QStringLiteral("CMBTIPORAZAO"), QStringLiteral("FRARAZAOSOCIAL"), 120, 600, 2400, 315},
        {K::ComboBox, QStringLiteral("CMBRAZAOSOCIAL"), QStringLiteral("FRARAZAOSOCIAL"), 2640, 600, 8520, 315},
        {K::Frame, QStringLiteral("FRAMOSTRARRS"), ta, 120, 2160, 11280, 780, QStringLiteral("RAZAO SOCIAL SELECIONADA")},
        {K::Label, QStringLiteral("LBLRAZAOSOCIAL"), QStringLiteral("FRAMOSTRARRS"), 120, 300, 11040, 345},
        {K::Label, QStringLiteral("LBLMOBS"), ta, 120, 3060, 6000, 255, QStringLiteral("OBSERVAÇÕES   maximo de 255 caracters")},
        {K::Existing, QStringLiteral("TXTOBS_RESTQ"), ta, 120, 3330, 11280, 1680},
        {K::Frame, QStringLiteral("FRADETALHE"), QStringLiteral("TABGERAL/2"), 60, 60, 11520, 5160},
        {K::Label, QStringLiteral("LBLMDETALHE"), QStringLiteral("FRADETALHE"), 120, 240, 6000, 255, QStringLiteral("OBSERVAÇÕES   maximo de 255 caracters")},
        {K::Existing, QStringLiteral("Text1"), QStringLiteral("FRADETALHE"), 120, 510, 11280, 4440},
        {K::Existing, QStringLiteral("GRIDDADOS"), {}, 120, 1440, 11760, 5880},
        {K::Button, TESRON_MEMBER(BTENVIAR), {}, 120, 7560, 1080, 600, QStringLiteral("SALVAR")},
        {K::Button, TESRON_MEMBER(BTLER), {}, 1260, 7560, 1080, 600, QStringLiteral("VER")},
        {K::Button, TESRON_MEMBER(BtAlterar), {}, 2400, 7560, 1080, 600, QStringLiteral("ALTERAR")},
        {K::Button, TESRON_MEMBER(BTANOTAR), {}, 3540, 7560, 1080, 600, QStringLiteral("ANOTAR")},
        {K::Button, TESRON_MEMBER(BTARQUIVAR), {}, 4680, 7560, 1080, 600, QStringLiteral("ARQUIVAR")},
        {K::Button, TESRON_MEMBER(BTEXCLUIR), {}, 5820, 7560, 1080, 600, QStringLiteral("EXCLUIR")},
        {K::Button, TESRON_MEMBER(BtImp), {}, 6960, 7560, 1080, 600, QStringLiteral("Im&primir")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8100, 7560, 1200, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9360, 7560, 1200, 600, QStringLiteral("CANCELAR")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10680, 7560, 1200, 600, QStringLiteral("&Sair")},
    };
    setControls(c);
    // These labels have no member and can be reached by object name alone. They need the frame
    // from the table as parent, so the loop cannot move above setControls; the parent also deletes
    // them.
    for (const char* n : {"LBLCRS", "LBLCMZ", "LBLIDcRS", "LBLIDtRS", "LBLTIPOCST_RS", "LBLMATRIZ", "LBLESPECIE", "LBLIBM"})
        new ui::Label(QString::fromLatin1(n), control<ui::Frame>(QStringLiteral("FRARAZAOSOCIAL")), QString(), false);
    LBLVCOD_MS = new ui::Label(QStringLiteral("LBLVCOD_MS"), this, QString(), false);
    LBLCODVDA = new ui::Label(QStringLiteral("LBLCODVDA"), this, QString(), false);
    BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));
    // The commands act on appointments, which nothing keeps: each rests, saying so.
    for (ui::CommandButton* b : {BTENVIAR, BTEXCLUIR, BTLER, BtAlterar, BTANOTAR, BtImp, BTARQUIVAR}) {
        // The reason is the same text for all seven, so a command that gains an action has to
        // leave this list.
        ui::rest(b, kSemAgenda);
        addActionButton(b);
    }
    // CMBOPCAO and TABGERAL are registered as panels although INICIAR does not list them.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, GRIDDADOS, TABGERAL}) addPanel(w);
    setStates({{QStringLiteral("INICIAR"), {}, {FRAOPCAO, GRIDDADOS}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"), CMBSEL}});
}

// The base runs first so that the visibility set here has the last word over what the state chose.
void SIS_FRMDIARIO::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        FormFrame::MOSTRAR_BOTOES();
        BTCANCELAR->setVisible(false);
        // True in INICIAR, the one state the constructor declares; a state added later would lose
        // the button unless this test is widened.
        BtSair->setVisible(state() == QLatin1String("INICIAR"));
        BTAJUDA->setVisible(true);
        // "AJUDA" does nothing here: it rests, its tip telling why.
        ui::rest(BTAJUDA, QStringLiteral("O DIARIO NÃO TEM TELA DE AJUDA"));
    });
}
