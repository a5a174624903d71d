/*
 * Keeps each signed-in user's address book: searching, showing, adding, changing and deleting
 * contacts in SIS_AGENDA. The constructor builds the controls and a table of five states that
 * decides what is on screen. A search fills the grid and m_listed side by side; a click on a row
 * sets CONTATO_ATUAL and the kind, and MOSTRAR_DADOS reads that contact with its version. Saving
 * and deleting hand that number and version to contacts, which reports a contact rewritten
 * elsewhere, and the form then reads it again. A postal code followed by Enter is looked up in the
 * register and fills the address.
 */
#include "tools/desk/SIS_FRMAGENDA.h"
#include "common/ChangedElsewhere.h"
#include "forms/GridFill.h"
#include "forms/Refusals.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "tools/desk/PostalAddress.h"
#include "tools/desk/SIS_FRMCALENDARIO.h"
#include "tools/desk/SIS_FRMDIARIO.h"
#include "forms/HandOver.h"

TESRON_REGISTER_FORM(SIS_FRMAGENDA)

const QString SIS_FRMAGENDA::kVazioCep = QStringLiteral("_____-___");
// The shape of an untouched ####.#### mask; MOSTRAR_DADOS writes it where a number is null.
const QString SIS_FRMAGENDA::kVazioFone = QStringLiteral("____.____");
const QString SIS_FRMAGENDA::kCepAjuda = QStringLiteral(
    "DIGITE O CEP E TECLE ENTER ,OU SE NÃO DESEJA CADASTRAR O CEP TECLE ENTER OU TECLE O BOTAO CEP E FAÇA A BUSCA DO ENDEREÇO ");
const QString SIS_FRMAGENDA::kCepNaoLocalizado = QStringLiteral(
    "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO "
    "TECLE O BOTAO CEP !");
const QString SIS_FRMAGENDA::kNaoEncontrado = QStringLiteral("NÃO FOI ENCONTRADO NEHUM ARQUIVO ");
const QString SIS_FRMAGENDA::kInformePesquisa = QStringLiteral("DIGITE O APELIDO OU O NOME DO CONTATO E TECLE ENTER");
const QString SIS_FRMAGENDA::kNenhumContato = QStringLiteral("NÃO FOI LOCALIZADO NENHUM CONTATO NA SUA AGENDA COM O TEXTO INFORMADO");
const QString& SIS_FRMAGENDA::kContatoAusente = contacts::kAusente;

namespace {

const QString kTitle = QStringLiteral("AGENDA");
const QString kIniciar = QStringLiteral("INICIAR"), kInformar = QStringLiteral("INFORMAR"), kConsultar = QStringLiteral("CONSULTAR"),
              kAlterar = QStringLiteral("ALTERAR"), kIncluir = QStringLiteral("INCLUIR");
// Must stay equal to the first entry CARREGAR_COMBO adds, since CMBOPCAO_Click compares the chosen
// text with it to open the search panel.
const QString kDiretoGrid = QStringLiteral("DIRETO GRID");
const QString kAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");
// Serves both as text and as test: MOSTRAR_CEP writes it when the register names no complement,
// then compares the combo with it to hide the complement box.
const QString kSemComplemento = QStringLiteral("S/COMPLEMENTO");
const QString kCadastroCliente = QStringLiteral("IRS01-CADASTRAR CLIENTE");
const QString kSemAcao = QStringLiteral("ESTA OPÇÃO AINDA NÃO TEM FUNÇÃO NA AGENDA");
constexpr qint64 kPassoInformar = 2001;

// The contact grid; the kind goes with each row for the showing that follows a click.
const gridtable::Columns& gridColumns() {
    // Built on the first call and shared by the grid's layout, the SELECT list and the fill, so
    // the three cannot drift apart. The heading and the database column may differ: CONTATO is
    // read from NR_CONTATO, the name GRIDDADOS_Click asks for.
    static const gridtable::Columns cols = {
        {QStringLiteral("APELIDO"), 3500, 4, QStringLiteral("APELIDO")},
        {QStringLiteral("FONE"), 1200, 1, QStringLiteral("teleFONE")},
        {QStringLiteral("CELULAR"), 1200, gridtable::kAlignNotSet, QStringLiteral("CELULAR")},
        {QStringLiteral("EMAIL"), 3000, 1, QStringLiteral("EMAIL")},
        {QStringLiteral("CONTATO"), 1000, 1, QStringLiteral("NR_CONTATO")},
    };
    return cols;
}

// Only one of these three fixed texts can come back, so the result may be joined into the
// statement, where ORDER BY cannot take a parameter. An empty or unknown choice sorts by nickname.
// NR_CONTATO comes second to order contacts of the same name.
QString orderColumn(const QString& choice) {
    if (choice == QLatin1String("NOME")) return QStringLiteral("RAZAO_SOCIAL, NR_CONTATO");
    if (choice == QLatin1String("CONTATO")) return QStringLiteral("NR_CONTATO");
    return QStringLiteral("APELIDO, NR_CONTATO");
}

} // namespace

SIS_FRMAGENDA::SIS_FRMAGENDA() : FormFrame({.title = kTitle, .formCode = 90, .copiesContext = false}) {
    setWindowTitle(QStringLiteral("AGENDA ELETRONICA"));
    // The tab strip, the grid, the masked boxes and the notes box are made by hand before
    // setControls, because the control list refers to them as Existing or as a parent: TABGERAL/0
    // is the first page of the strip.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("DADOS"), QStringLiteral("CONTATOS"), QStringLiteral("INFORMAÇOES")});
    TABGERAL->setTwips(120, 1440, 10200, 6840);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 2, 5);
    MSKCEP = new ui::MaskEdBox(QStringLiteral("MSKCEP"), this, QStringLiteral("#####-###"));
    MSKTELEFONE = new ui::MaskEdBox(QStringLiteral("MSKTELEFONE"), this, QStringLiteral("####.####"));
    MSKFAX = new ui::MaskEdBox(QStringLiteral("MSKFAX"), this, QStringLiteral("####.####"));
    MSKCELULAR = new ui::MaskEdBox(QStringLiteral("MSKCELULAR"), this, QStringLiteral("####.####"));
    MSKANIVERSARIO = new ui::MaskEdBox(QStringLiteral("MSKANIVERSARIO"), this, QStringLiteral("##/##/####"));
    TXTANOTACAO = new ui::MultiLineTextBox(QStringLiteral("TXTANOTACAO"), this);

    using K = Kind;
    // Frame names, used in the list both to make a frame and as the parent of its controls.
    // Positions count from the parent: the search box at 120, 300 lies inside FRAGRID, itself at
    // 120, 1440. A misspelt parent would not be caught by the compiler.
    const QString fo = QStringLiteral("FRAOPCAO"), fg = QStringLiteral("FRAGRID"), fc = QStringLiteral("FRACLIENTE");
    const QString fe = QStringLiteral("FRAENDERECO_PRINCIPAL_CAD"), fa = QStringLiteral("FRAENDERECO_PRINCIPAL_AJUDA");
    const QString fk = QStringLiteral("FRACADASTRO"), fb = QStringLiteral("FRABOTOES");
    QList<Control> c = {
        {K::Frame, Name(fo, FRAOPCAO), {}, 120, 60, 11760, 1320, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), fo, 120, 300, 5400, 315, {}, 1},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), fo, 120, 720, 5400, 315, {}, 2},
        {K::Existing, QStringLiteral("LBLAJUDA"), fo, 5640, 240, 6000, 960},

        {K::Frame, Name(fg, FRAGRID), {}, 120, 1440, 10200, 1140, QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER")},
        {K::TextBox, TESRON_MEMBER(TXTPESQUISA, KeyPress), fg, 120, 300, 5400, 315, QStringLiteral("PESQUISA"), 3, 60},
        {K::Option, TESRON_MEMBER(OPTFIM), fg, 5640, 330, 900, 255, QStringLiteral("FIM")},
        {K::Option, TESRON_MEMBER(OPTCOMECA), fg, 6600, 330, 1200, 255, QStringLiteral("COMEÇO")},
        {K::Option, TESRON_MEMBER(OPTQQPARTE), fg, 7860, 330, 1320, 255, QStringLiteral("Q.Q PARTE")},
        {K::Label, QStringLiteral("LBLMORDENAR"), fg, 120, 750, 1680, 255, QStringLiteral("ORDENAR POR")},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR), fg, 1860, 720, 2400, 315},
        {K::Label, QStringLiteral("LBLLIMPARPESQUISA"), fg, 4440, 750, 2000, 255, QStringLiteral("LIMPAR PESQUISA")},
        {K::Existing, TESRON_MEMBER(GRIDDADOS, Click), {}, 120, 2640, 10200, 5655},

        // The contact.
        {K::Frame, Name(fc, FRACLIENTE), QStringLiteral("TABGERAL/0"), 60, 60, 9960, 5460, QStringLiteral("DADOS ")},
        {K::Label, QStringLiteral("LBLMNOME"), fc, 120, 240, 4800, 255, QStringLiteral("Nome:")},
        {K::TextBox, TESRON_MEMBER(TXTNOMECLIENTE), fc, 120, 510, 4800, 315, {}, 13, 120},
        {K::Label, QStringLiteral("LBLMAPELIDO"), fc, 5040, 240, 2400, 255, QStringLiteral("APELIDO:")},
        {K::TextBox, TESRON_MEMBER(TXTAPELIDO), fc, 5040, 510, 2400, 315, {}, 12, 60},
        {K::Label, QStringLiteral("LBLMTIPO"), fc, 7560, 240, 2280, 255, QStringLiteral("TIPO DE CONTATO:")},
        {K::ComboBox, TESRON_MEMBER(CMBOPCONTATO), fc, 7560, 510, 2280, 315, {}, 11},
        {K::Label, QStringLiteral("LBLMCEP"), fc, 120, 900, 1200, 255, QStringLiteral("CEP:")},
        {K::Existing, TESRON_MEMBER(MSKCEP, KeyPress, LostFocus), fc, 120, 1170, 1200, 315, {}, 14},
        {K::Button, TESRON_MEMBER(BTCEP, Click), fc, 1440, 1140, 720, 375, QStringLiteral("CEP")},
        {K::Frame, Name(fe, FRAENDERECO_PRINCIPAL_CAD), fc, 2280, 840, 7560, 1620, QStringLiteral("ENDEREÇO DO CEP")},
        // The house number as long as it is typed, the district and the region ("ZONA CENTRAL") whole.
        {K::Box, TESRON_MEMBER(LBLENDERECO), fe, 120, 300, 4650, 315},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO), fe, 4890, 300, 1230, 315, QStringLiteral("NUMERO"), 15, 10},
        {K::Box, TESRON_MEMBER(LBLTIPOCEP), fe, 6240, 300, 1200, 315},
        {K::ComboBox, TESRON_MEMBER(CMBCOMPLEMENTO), fe, 120, 720, 2340, 315, QStringLiteral("TIPO DE COMPLEMENTO")},
        {K::TextBox, TESRON_MEMBER(TXTCOMPLEMENTO), fe, 2580, 720, 2340, 315, QStringLiteral("COMPLEMENTO"), 16, 60},
        {K::Box, TESRON_MEMBER(LBLBAIRRO), fe, 5040, 720, 2400, 315},
        {K::Box, TESRON_MEMBER(LBLCIDADE), fe, 120, 1140, 2340, 315},
        {K::Box, TESRON_MEMBER(LBLESTADO), fe, 2580, 1140, 1890, 315},
        {K::Box, TESRON_MEMBER(LBLPAIS), fe, 4590, 1140, 1140, 315},
        {K::Box, TESRON_MEMBER(LBLREGIAOCIDADE), fe, 5850, 1140, 1590, 315},
        {K::Field, TESRON_MEMBER(LBLIDcep), fe},
        {K::Field, TESRON_MEMBER(LBLCPAIS), fe},
        {K::Field, TESRON_MEMBER(LBLCUF), fe},
        {K::Field, TESRON_MEMBER(LBLCMUN), fe},
        {K::Field, TESRON_MEMBER(LBLCLG), fe},
        {K::Field, TESRON_MEMBER(LBLCCE), fe},
        {K::Frame, Name(fa, FRAENDERECO_PRINCIPAL_AJUDA), fc, 2280, 840, 7560, 1620, QStringLiteral("AJUDA")},
        {K::Label, QStringLiteral("LBLMAJUDACEP"), fa, 120, 300, 7320, 1200, kCepAjuda},
        {K::Label, QStringLiteral("LBLMENDERECO"), fc, 120, 2580, 6000, 255, QStringLiteral("ENDEREÇO:")},
        {K::TextBox, TESRON_MEMBER(TXTENDERECO), fc, 120, 2850, 6000, 315, {}, 17, 150},
        {K::Label, QStringLiteral("LBLMBAIRRO"), fc, 6240, 2580, 3600, 255, QStringLiteral("BAIRRO:")},
        {K::TextBox, TESRON_MEMBER(TXTBAIRRO), fc, 6240, 2850, 3600, 315, {}, 18, 120},
        {K::Label, QStringLiteral("LBLMCIDADE"), fc, 120, 3240, 4800, 255, QStringLiteral("CIDADE:")},
        {K::TextBox, TESRON_MEMBER(TXTCIDADE), fc, 120, 3510, 4800, 315, {}, 19, 120},
        {K::Label, QStringLiteral("LBLMUF"), fc, 5040, 3240, 600, 255, QStringLiteral("UF:")},
        {K::Box, TESRON_MEMBER(LBLUF), fc, 5040, 3510, 600, 315},
        {K::Label, QStringLiteral("LBLMDDD"), fc, 5760, 3240, 720, 255, QStringLiteral("DDD:")},
        {K::TextBox, TESRON_MEMBER(TXTDDD), fc, 5760, 3510, 720, 315, {}, 20, 4},
        {K::Label, QStringLiteral("LBLMTELEFONE"), fc, 120, 3900, 1440, 255, QStringLiteral("TELEFONE:")},
        {K::Existing, QStringLiteral("MSKTELEFONE"), fc, 120, 4170, 1440, 315, {}, 21},
        {K::Label, QStringLiteral("LBLMFAX"), fc, 1680, 3900, 1440, 255, QStringLiteral("FAX:")},
        {K::Existing, QStringLiteral("MSKFAX"), fc, 1680, 4170, 1440, 315, {}, 22},
        {K::Label, QStringLiteral("LBLMCELULAR"), fc, 3240, 3900, 1440, 255, QStringLiteral("CELULAR:")},
        {K::Existing, QStringLiteral("MSKCELULAR"), fc, 3240, 4170, 1440, 315, {}, 23},
        {K::Label, QStringLiteral("LBLMBIP"), fc, 4800, 3900, 1860, 255, QStringLiteral("BIP:")},
        {K::TextBox, TESRON_MEMBER(TXTBIP), fc, 4800, 4170, 1860, 315, {}, 24, 15},
        {K::Label, QStringLiteral("LBLMEMAIL"), fc, 6780, 3900, 3060, 255, QStringLiteral("E-MAIL:")},
        {K::TextBox, TESRON_MEMBER(TXTEMAIL), fc, 6780, 4170, 3060, 315, {}, 25, 120},

        {K::Frame, QStringLiteral("FRACONTATOS_PRINCIPAL"), QStringLiteral("TABGERAL/1"), 60, 60, 9960, 1500,
         QStringLiteral("INFORMAÇÕES DO CONTATO PRINCIPAL DO CLIENTE")},
        {K::Frame, QStringLiteral("FRACONTATOS_MSGCAD"), QStringLiteral("TABGERAL/1"), 60, 1680, 9960, 900},
        {K::Label, QStringLiteral("LBLMMSGCAD"), QStringLiteral("FRACONTATOS_MSGCAD"), 120, 300, 9720, 480,
         QStringLiteral("OS OUTROS CONTATOS PODEM SER INFORMADOS DEPOIS")},

        // The information tab.
        {K::Frame, fk, QStringLiteral("TABGERAL/2"), 60, 60, 9960, 5460},
        {K::Frame, Name(fb, FRABOTOES), fk, 120, 240, 9720, 720},
        {K::Button, TESRON_MEMBER(BTANOTACAO), fb, 120, 240, 1440, 375, QStringLiteral("Anotar")},
        {K::Button, TESRON_MEMBER(BTFINANCEIRO), fb, 1680, 240, 1440, 375, QStringLiteral("Finança")},
        {K::Button, TESRON_MEMBER(BTPESSOAL), fb, 3240, 240, 1440, 375, QStringLiteral("Pessoal")},
        {K::Button, TESRON_MEMBER(BTTRABALHO), fb, 4800, 240, 1440, 375, QStringLiteral("Trabalho")},
        {K::Frame, TESRON_MEMBER(FRAANOTCAO), fk, 120, 1080, 9720, 4200, QStringLiteral("ANOTAÇOES")},
        {K::Existing, QStringLiteral("TXTANOTACAO"), QStringLiteral("FRAANOTCAO"), 120, 300, 9480, 3720},
        {K::Frame, TESRON_MEMBER(FRAFINANCEIRO), fk, 120, 1080, 9720, 4200, QStringLiteral("FINANCEIRO")},
        {K::Frame, TESRON_MEMBER(FRAPESSOAL), fk, 120, 1080, 9720, 4200, QStringLiteral("PESSOAL")},
        {K::Label, QStringLiteral("LBLMANIVERSARIO"), QStringLiteral("FRAPESSOAL"), 120, 300, 1800, 255, QStringLiteral("ANIVERSÁRIO:")},
        {K::Existing, QStringLiteral("MSKANIVERSARIO"), QStringLiteral("FRAPESSOAL"), 120, 570, 1440, 315},
        {K::Frame, TESRON_MEMBER(FRATRABALHO), fk, 120, 1080, 9720, 4200, QStringLiteral("TRABALHO")},

        // The commands, in a column beside the list.
        {K::Button, TESRON_MEMBER(BTNOVO, Click), {}, 10440, 1440, 1440, 450, QStringLiteral("Novo")},
        {K::Button, TESRON_MEMBER(BtAlterar, Click), {}, 10440, 1950, 1440, 450, QStringLiteral("Alterar")},
        {K::Button, TESRON_MEMBER(BTEXCLUIR, Click), {}, 10440, 2460, 1440, 450, QStringLiteral("Excluir")},
        {K::Button, TESRON_MEMBER(BTSALVAR, Click), {}, 10440, 2970, 1440, 450, QStringLiteral("Salvar")},
        {K::Button, TESRON_MEMBER(BTCONSULTAR), {}, 10440, 3480, 1440, 450, QStringLiteral("Consultar")},
        {K::Button, TESRON_MEMBER(BTIMPRIMIR), {}, 10440, 3990, 1440, 450, QStringLiteral("Imprimir")},
        {K::Button, TESRON_MEMBER(BTCALENDARIO, Click), {}, 10440, 4500, 1440, 450, QStringLiteral("Calendario")},
        {K::Button, TESRON_MEMBER(BTAGCOMPR, Click), {}, 10440, 5010, 1440, 450, QStringLiteral("AG.DIARIA")},
        {K::Button, TESRON_MEMBER(BTAGENDA), {}, 10440, 5520, 1440, 450, QStringLiteral("WEB MAIL")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 10440, 6540, 1440, 450, QStringLiteral("A&JUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 10440, 7050, 1440, 450, QStringLiteral("Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10440, 7560, 1440, 450, QStringLiteral("Sair")},
    };
    // Members named only in the list, such as CMBOPCONTATO and BTCEP, are made nowhere else in
    // this constructor, so the code that uses them has to stand after this call.
    setControls(c);
    auto label = [this](const char* n) { return control<ui::Label>(QString::fromLatin1(n)); };
    label("LBLMAJUDACEP")->setWordWrap(true);
    label("LBLMAJUDACEP")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TXTANOTACAO->setMaxLength(255);

    // The words come from contacts because kindCode must turn the chosen one back into its code,
    // for the query in MOSTRAR_DADOS and for saving.
    for (const QString& w : contacts::kindWords()) CMBOPCONTATO->AddItem(w);
    for (const char* o : {"APELIDO", "NOME", "CONTATO"}) CMBORDENAR->AddItem(QString::fromLatin1(o));
    CMBORDENAR->setText_(QStringLiteral("APELIDO"));
    // With neither of the other two options on, CARREGAR_GRIDDADOS looks for the text in any part
    // of the name.
    OPTQQPARTE->setValue(true);
    // Nothing behind these yet: each rests, saying so.
    for (ui::CommandButton* b : {BTCONSULTAR, BTIMPRIMIR, BTAGENDA}) ui::rest(b, kSemAcao);
    // The postal-code register belongs to another module of the product.
    ui::rest(BTCEP, ui::otherModule(QStringLiteral("CADASTROS")));
    // The help frame and the address frame lie on the same rectangle, so one of them must be
    // hidden from the start; no code has been looked up yet, so the help shows.
    showCepHelp(true);

    // Each panel and button that a state below puts on screen is registered in these two lists.
    // One added to a state belongs here too.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRAGRID, GRIDDADOS, TABGERAL, FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL,
                                                      FRATRABALHO})
        addPanel(w);
    for (QWidget* b : std::initializer_list<QWidget*>{BTNOVO, BtAlterar, BTEXCLUIR, BTSALVAR, BTCONSULTAR, BTIMPRIMIR, BTCALENDARIO, BTAGCOMPR,
                                                      BTAGENDA})
        addActionButton(b);
    // The two lists differ by FRABOTOES alone, the row of buttons that switches the information
    // frames. CONSULTAR names that row apart from the frames holding the contact's data; the two
    // entry states name them together.
    const QList<QWidget*> contato = {FRACLIENTE, FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO};
    const QList<QWidget*> entrada = {FRACLIENTE, FRABOTOES, FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO};
    const Tabs abas{TABGERAL, Tabs::all(TABGERAL), kTabDados};
    const QString ajudaEntrada = QStringLiteral("INFORME OS DADOS DO CONTATO E TECLE SALVAR");
    // The grid and the tab strip cover the same part of the form, so no state lists both: INICIAR
    // and INFORMAR have the grid, the other three the tabs. BTSALVAR appears only in ALTERAR and
    // INCLUIR, the two states in which GRAVAR_AGENDA writes.
    setStates({
        {kIniciar, {}, {FRAOPCAO, GRIDDADOS}, {BTNOVO, BTAGCOMPR, BTAGENDA, BTCALENDARIO}, QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"),
         CMBSEL},
        {kInformar, {}, {FRAOPCAO, CMBOPCAO, FRAGRID, GRIDDADOS}, {BTNOVO}, QStringLiteral("DIGITE O APELIDO OU O NOME DO CONTATO E TECLE ENTER"),
         TXTPESQUISA, {FRAOPCAO, CMBSEL, CMBOPCAO}},
        {kConsultar, {}, {FRAOPCAO, TABGERAL, FRAANOTCAO}, {BtAlterar, BTEXCLUIR}, QStringLiteral("CONTATO SELECIONADO: ALTERE OU EXCLUA"), nullptr,
         {FRABOTOES}, contato, {}, {abas}},
        {kAlterar, {}, {FRAOPCAO, TABGERAL, FRAANOTCAO}, {BTSALVAR}, ajudaEntrada, CMBOPCONTATO, entrada, {}, {}, {abas}},
        {kIncluir, {}, {FRAOPCAO, TABGERAL, FRAANOTCAO}, {BTSALVAR}, ajudaEntrada, CMBOPCONTATO, entrada, {}, {}, {abas}},
    });
    // The frame shows the search panel in INFORMAR; the option chosen decides.
    setStateWork({{kIniciar, [this] { AJUSTAR_GRIDDADOS(); }},
                  {kInformar, [this] {
                       CMBOPCAO_Click();
                       // Resetting the grid also forgets m_listed, so an earlier result does not
                       // survive entry into INFORMAR. The state is asked again because the reset
                       // is meant for the two list states only.
                       if (state() == kIniciar || state() == kInformar) AJUSTAR_GRIDDADOS();
                   }}});

    CMBOPCONTATO->Click = [this] { proc(QStringLiteral("CMBOPCONTATO_Click"), [] {}); };
    // The control list gives these four buttons no Click, so each gets one here. Their frames
    // share one rectangle, which is why a click goes through showInformation and hides the other
    // three.
    BTANOTACAO->Click = [this] { proc(QStringLiteral("BTANOTACAO_Click"), [this] { showInformation(FRAANOTCAO); }); };
    BTFINANCEIRO->Click = [this] { proc(QStringLiteral("BTFINANCEIRO_Click"), [this] { showInformation(FRAFINANCEIRO); }); };
    BTPESSOAL->Click = [this] { proc(QStringLiteral("BTPESSOAL_Click"), [this] { showInformation(FRAPESSOAL); }); };
    BTTRABALHO->Click = [this] { proc(QStringLiteral("BTTRABALHO_Click"), [this] { showInformation(FRATRABALHO); }); };
}

void SIS_FRMAGENDA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        // The address book records neither its title as the current form nor the caller context.
        setTwips(0, 0, 12000, 9000);
        LBLFORMULARIO->setCaption(kTitle);
        // The same pair runs at each change of state in this form: setState names the state first,
        // then INICIAR_TELA brings the screen into line with it. Keep the order, and do not call
        // the first without the second.
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// Clears fewer fields than clearEntry, but also the search text, which clearEntry leaves alone so
// that a new contact does not cost the user the search.
void SIS_FRMAGENDA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        TXTANOTACAO->setText_(QString());
        TXTNOMECLIENTE->setText_(QString());
        TXTPESQUISA->setText_(QString());
        LBLUF->setCaption(QString());
        MSKCEP->setText(kVazioCep);
    });
}

// A new contact starts from empty fields: nothing of the one shown before.
void SIS_FRMAGENDA::clearEntry() {
    for (ui::TextBox* t : {TXTNOMECLIENTE, TXTAPELIDO, TXTENDERECO, TXTBAIRRO, TXTCIDADE, TXTDDD, TXTBIP, TXTEMAIL}) t->setText_(QString());
    // Each box supplies its own blank text, since the masks differ: a postal code, three phone
    // numbers and a date cannot share one constant.
    for (ui::MaskEdBox* m : {MSKCEP, MSKTELEFONE, MSKFAX, MSKCELULAR, MSKANIVERSARIO}) m->setText(m->emptyText());
    CMBOPCONTATO->setText_(QString());
    // The state is a label the user cannot type in, yet entered() saves it. Left standing, the
    // state of the contact shown before would be stored with the new one.
    LBLUF->setCaption(QString());
    TXTANOTACAO->setText_(QString());
    showCepHelp(true);
}

// Only step 2001 is translated, to INFORMAR; for another step the form stays in the state it is
// in.
QString SIS_FRMAGENDA::stateForStep(qint64 pke) const { return pke == kPassoInformar ? kInformar : state(); }

void SIS_FRMAGENDA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // In the other states the options and the current choice are left untouched.
        if (state() != kInformar) return;
        CMBOPCAO->Clear();
        for (const char* o : {"DIRETO GRID", "CLIENTE", "FORNECEDOR", "ESTADO/CIDADE", "TELEFONE", "DATAS"}) CMBOPCAO->AddItem(QString::fromUtf8(o));
        // Chosen after the entries are in, so that the combo starts on the option for which
        // CMBOPCAO_Click opens the search panel.
        CMBOPCAO->setText_(kDiretoGrid);
    });
}

void SIS_FRMAGENDA::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        // An empty text means that nothing is chosen yet, and the panel is left as it is.
        if (CMBOPCAO->Text().isEmpty()) return;
        // Hidden first and shown again only for DIRETO GRID, so a different choice leaves the
        // search panel closed without a branch of its own.
        FRAGRID->setVisible(false);
        if (CMBOPCAO->Text() == kDiretoGrid) {
            TXTPESQUISA->setVisible(true);
            FRAGRID->setVisible(true);
        }
    });
}

void SIS_FRMAGENDA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The frame's own version goes first; the changes after it then have the last word, and
        // Cancel shows in whatever state the form is.
        FormFrame::MOSTRAR_BOTOES();
        BTCANCELAR->setVisible(true);
        ui::rest(BTAJUDA, QStringLiteral("A AGENDA NÃO TEM TELA DE AJUDA"));
    });
}

void SIS_FRMAGENDA::showInformation(ui::Frame* frame) {
    // Shows the one frame given and hides the rest in a single pass. A frame outside these four,
    // or null, would hide them all.
    for (ui::Frame* f : {FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO}) f->setVisible(f == frame);
}

void SIS_FRMAGENDA::showCepHelp(bool help) {
    // The two frames take opposite values of one flag, so they cannot cover each other. This is
    // the only place that should change their visibility.
    FRAENDERECO_PRINCIPAL_CAD->setVisible(!help);
    FRAENDERECO_PRINCIPAL_AJUDA->setVisible(help);
}

void SIS_FRMAGENDA::AJUSTAR_GRIDDADOS() {
    proc(QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        gridtable::layout(GRIDDADOS, gridColumns());
        // Two rows are the heading and one blank line. As m_listed is emptied with them, a click
        // on that blank line finds no contact: row 1 is beyond a size of 0.
        GRIDDADOS->setRows(2);
        m_listed.clear();
    });
}

// The signed-in user's contacts whose nickname or name matches the search as the option
// says, in the order chosen: one statement.
void SIS_FRMAGENDA::CARREGAR_GRIDDADOS() {
    proc(QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        AJUSTAR_GRIDDADOS();
        // Escaping has to come before the wildcards are added, or the ones added here would be
        // escaped too. For "ana" the pattern is "ana%" with COMEÇO, "%ana" with FIM and "%ana%"
        // otherwise.
        const QString typed = db::likeEscape(TXTPESQUISA->Text().trimmed());
        const QString pattern = OPTCOMECA->Value() ? typed + QLatin1Char('%')
                                : OPTFIM->Value()  ? QLatin1Char('%') + typed
                                                   : QLatin1Char('%') + typed + QLatin1Char('%');
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // CF limits the list to the contacts of the signed-in user. What the user typed travels as
        // a parameter, bound twice for the two LIKE tests. TIPO_CONTATO is no grid column; it is
        // selected for the click, which needs the kind to find the contact again.
        db::Recordset rs(QStringLiteral("SELECT ") + gridtable::selectList(gridColumns(), {QStringLiteral("TIPO_CONTATO")}) +
                             QStringLiteral(" FROM SIS_AGENDA WHERE CF = ? AND (APELIDO LIKE ? OR RAZAO_SOCIAL LIKE ?) ORDER BY ") +
                             orderColumn(CMBORDENAR->Text()),
                         {login::context().userCode, pattern, pattern});
        // Row n of the grid matches m_listed[n - 1], because row 0 is the heading. Sorting or
        // removing rows in the grid alone would make a click open the wrong contact.
        m_listed = gridtable::fill(GRIDDADOS, gridColumns(), rs).rows;
        rs.Close();
        if (m_listed.isEmpty()) {
            // Puts the blank line back under the heading when the search found nothing.
            GRIDDADOS->setRows(2);
            ui::MsgBox(kNenhumContato, ui::vbOKOnly | ui::vbInformation, kTitle);
        }
    });
}

void SIS_FRMAGENDA::TXTPESQUISA_KeyPress(int& key) {
    proc(QStringLiteral("TXTPESQUISA_KeyPress"), [this, &key] {
        // A zeroed key is swallowed: a comma does not enter the search text, other characters
        // pass, and Enter is consumed once it has started the search.
        if (key == ',') key = 0;
        if (key != 13) return;
        key = 0;
        // A blank search is turned away here, since its pattern would be only wildcards and would
        // match every nickname that is not null.
        if (!TXTPESQUISA->Text().trimmed().isEmpty()) CARREGAR_GRIDDADOS();
        else ui::MsgBox(kInformePesquisa, ui::vbOKOnly | ui::vbInformation, kTitle);
    });
}

void SIS_FRMAGENDA::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        const int r = GRIDDADOS->Row();
        // Row 0 is the heading, and the blank line of an empty grid lies past the end of m_listed.
        // Both end here, before the index r - 1 is used.
        if (r < 1 || r > m_listed.size()) return;
        const auto number = m_listed[r - 1].number(QStringLiteral("NR_CONTATO"));
        if (!number) return;
        // MOSTRAR_DADOS takes no arguments: it reads the number from this member and the kind from
        // CMBOPCONTATO, so both must be set before the call.
        CONTATO_ATUAL = qint32(*number);
        // The row's own kind: the showing finds the contact only while it is still of it.
        CMBOPCONTATO->setText_(contacts::kindWord(m_listed[r - 1].text(QStringLiteral("TIPO_CONTATO"))));
        MOSTRAR_DADOS();
        // MOSTRAR_DADOS returns nothing and answers through m_shown. If the contact was deleted or
        // changed kind since the search, the message has been given and the form stays on the
        // list.
        if (!m_shown) return;
        setState(kConsultar);
        INICIAR_TELA();
    });
}

void SIS_FRMAGENDA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Both are reset before the read, so a contact that is not found leaves neither the
        // earlier contact's version nor a true m_shown behind.
        m_shown = false;
        m_versao.reset();
        db::Recordset rs;
        {
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            // Kind, number and owner must all match. The kind is taken from the combo on screen as
            // a code, not from m_listed.
            rs.Open(QStringLiteral("SELECT * FROM SIS_AGENDA WHERE TIPO_CONTATO = ? AND NR_CONTATO = ? AND CF = ?"),
                    {contacts::kindCode(CMBOPCONTATO->Text()), CONTATO_ATUAL, login::context().userCode});
        }
        if (rs.EOF_()) {
            rs.Close();
            ui::MsgBox(kNaoEncontrado, ui::vbOKOnly, QString());
            return;
        }
        m_shown = true;
        auto v = [&rs](const char* col) { return rs[QString::fromLatin1(col)]; };
        // A null number becomes the blank mask.
        auto phone = [&v](ui::MaskEdBox* m, const char* col) { m->setText(v(col).isNull() ? kVazioFone : v(col).toString()); };
        TXTAPELIDO->setText_(v("APELIDO").toString());
        TXTNOMECLIENTE->setText_(v("RAZAO_SOCIAL").toString());
        TXTENDERECO->setText_(v("ENDERECO").toString());
        MSKCEP->setText(v("CEP").isNull() ? kVazioCep : v("CEP").toString());
        TXTBAIRRO->setText_(v("BAIRRO").toString());
        TXTCIDADE->setText_(v("CIDADE").toString());
        LBLUF->setCaption(v("ESTADO").toString());
        TXTDDD->setText_(v("DDD").toString());
        phone(MSKFAX, "FAX");
        const QString word = contacts::kindWord(v("TIPO_CONTATO").toString());
        // A stored kind that has no word leaves the combo as the caller set it, so it is not
        // blanked.
        if (!word.isEmpty()) CMBOPCONTATO->setText_(word);
        phone(MSKTELEFONE, "teleFONE");
        phone(MSKCELULAR, "CELULAR");
        TXTBIP->setText_(v("BIP").toString());
        TXTEMAIL->setText_(v("EMAIL").toString());
        // The version belongs to the data now on screen. BTSALVAR and BTEXCLUIR hand it back, and
        // that is how a change made elsewhere after this read is noticed. Refreshing it without
        // refreshing the fields would defeat that.
        m_versao = v("VERSAO").toLong();
        rs.Close();
        // The address frame describes a register lookup, not the stored contact, so an earlier
        // lookup is covered when a contact is shown.
        showCepHelp(true);
    });
}

// Stops at the first empty field, in the order of the list, so the user gets one message at a
// time. Spaces alone count as empty.
step::InputCheck SIS_FRMAGENDA::validate() {
    const std::pair<QWidget*, const char*> required[] = {
        {CMBOPCONTATO, "FAVOR INFORMAR O TIPO DE CONTATO !"},   {TXTAPELIDO, "FAVOR INFORMAR O APELIDO !"},
        {TXTNOMECLIENTE, "É Obrigatório Informar o Nome do Cliente !"}, {TXTENDERECO, "FAVOR INFORMAR O ENDEREÇO DO CONTATO !"},
        {TXTBAIRRO, "FAVOR INFORMAR O BAIRRO!"},                 {TXTCIDADE, "FAVOR INFORMAR A CIDADE !"},
    };
    for (const auto& [field, message] : required) {
        // The kind is judged by its code: a text in the combo that has no code counts as not
        // filled in. The cast holds because the other entries are all text boxes; a different type
        // of control added to the list needs its own branch.
        const QString value = field == CMBOPCONTATO ? contacts::kindCode(CMBOPCONTATO->Text()) : static_cast<ui::TextBox*>(field)->Text();
        if (!value.trimmed().isEmpty()) continue;
        // The required fields are all on the DADOS tab, so it is brought forward before the field
        // is handed to refuse; otherwise the message could concern a field out of sight.
        TABGERAL->setTab(kTabDados);
        refuse(QString::fromUtf8(message), field, kAviso, ui::vbInformation);
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

// Carries only what the user can see and edit. The owner, the number, the working date and the
// version are passed separately by GRAVAR_AGENDA.
contacts::Contact SIS_FRMAGENDA::entered() const {
    contacts::Contact c;
    c.razaoSocial = TXTNOMECLIENTE->Text();
    c.apelido = TXTAPELIDO->Text();
    c.tipoContato = contacts::kindCode(CMBOPCONTATO->Text());
    c.endereco = TXTENDERECO->Text();
    // An untouched box holds the mask's blanks, and these must not be stored as a postal code; an
    // empty text goes instead.
    c.cep = MSKCEP->isEmpty() ? QString() : MSKCEP->Text();
    c.bairro = TXTBAIRRO->Text();
    c.cidade = TXTCIDADE->Text();
    c.estado = LBLUF->Caption();
    c.ddd = TXTDDD->Text();
    c.fax = MSKFAX->Text();
    c.telefone = MSKTELEFONE->Text();
    c.celular = MSKCELULAR->Text();
    c.bip = TXTBIP->Text();
    c.email = TXTEMAIL->Text();
    return c;
}

void SIS_FRMAGENDA::BTSALVAR_Click() {
    proc(QStringLiteral("BTSALVAR_Click"), [this] {
        if (check().refused()) return;
        // Refused returns at once, past the INICIAR_TELA at the end, so the entry screen is not
        // rebuilt. The other outcomes choose a state and go on to it.
        switch (GRAVAR_AGENDA()) {
        case Saved::Refused:
            // What the writer refused stays as typed, for the user to mend and save again.
            return;
        case Saved::Moved:
            // Rewritten elsewhere: the contact as it now stands, for the user to change again.
            MOSTRAR_DADOS();
            // The second read may find nothing, when the contact was deleted or is no longer of
            // the kind in the combo; then there is nothing to consult and the form goes back to
            // the start.
            setState(m_shown ? kConsultar : kIniciar);
            break;
        case Saved::Stored:
        case Saved::Gone:
            // Gone ends like Stored, because no contact is left to which the typed text could be
            // saved; the reason has already been shown.
            setState(kIniciar);
            break;
        }
        INICIAR_TELA();
    });
}

// The owner is the signed-in user: a new contact is his, and only his are rewritten, each as
// it was shown.
SIS_FRMAGENDA::Saved SIS_FRMAGENDA::GRAVAR_AGENDA() {
    Saved saved = Saved::Stored;
    // The procedure wrapper is given a lambda without a result, so the outcome comes out through
    // saved, captured by reference.
    proc(QStringLiteral("GRAVAR_AGENDA"), [this, &saved] {
        const qint64 owner = login::context().userCode;
        const auto refused = [&saved](step::Refusal r) {
            r.title = kTitle;
            step::show(r);
            // The order of the tests matters: a refusal marked as moved counts as Moved even if it
            // is also marked as typed. One that is neither means the contact can no longer be
            // saved.
            saved = r.moved ? Saved::Moved : r.typed ? Saved::Refused : Saved::Gone;
        };
        if (state() == kIncluir) {
            const step::Result<qint64> added = contacts::add(entered(), owner, login::workingDate());
            if (added.refused()) refused(added.refusal());
            else CONTATO_ATUAL = qint32(added.value());
        } else if (state() == kAlterar) {
            // CONTATO_ATUAL and m_versao both date from the last MOSTRAR_DADOS, so they describe
            // the same contact. The owner goes along so that the number alone is not enough to
            // reach a contact.
            const step::Result<> o = contacts::rewrite(CONTATO_ATUAL, owner, entered(), login::workingDate(), m_versao);
            if (o.refused()) refused(o.refusal());
        }
    });
    return saved;
}

void SIS_FRMAGENDA::BTNOVO_Click() {
    proc(QStringLiteral("BTNOVO_Click"), [this] {
        // Emptied before the state changes, so that the entry screen opens with nothing of the
        // contact last shown.
        clearEntry();
        setState(kIncluir);
        INICIAR_TELA();
    });
}

void SIS_FRMAGENDA::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        // The contact is not read again: the fields are already filled, and m_versao stays that of
        // the showing. A change made elsewhere between showing and saving is therefore still
        // caught.
        setState(kAlterar);
        INICIAR_TELA();
    });
}

void SIS_FRMAGENDA::BTEXCLUIR_Click() {
    proc(QStringLiteral("BTEXCLUIR_Click"), [this] {
        if (ui::MsgBox(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), ui::vbYesNo, QStringLiteral("ATENÇÃO !")) == ui::vbYes) {
            // The version shown goes with the request, so the user's Yes applies to the contact as
            // he saw it and not to one rewritten since.
            const step::Result<> o = contacts::remove(CONTATO_ATUAL, login::context().userCode, m_versao);
            if (o.refused()) ui::MsgBox(o.refusal().text, o.refusal().style, kTitle);
            if (o.moved()) {
                // Rewritten elsewhere: the contact as it now stands, for the user to judge again.
                MOSTRAR_DADOS();
                // Still there: the user stays with the fresh data and can decide again. Not found:
                // the code runs on to the cancel below.
                if (m_shown) {
                    setState(kConsultar);
                    INICIAR_TELA();
                    return;
                }
            }
        }
        // Reached after a deletion, after a No, after a refusal other than a move, and when the
        // moved contact could not be found again.
        BTCANCELAR_Click();
    });
}

void SIS_FRMAGENDA::BTCALENDARIO_Click() {
    proc(QStringLiteral("BTCALENDARIO_Click"), [] {
        viewer::show<SIS_FRMCALENDARIO>();
    });
}

void SIS_FRMAGENDA::BTAGCOMPR_Click() {
    proc(QStringLiteral("BTAGCOMPR_Click"), [] {
        viewer::show<SIS_FRMDIARIO>();
    });
}

// The register is another module's: the button rests, and nothing comes back from it.
void SIS_FRMAGENDA::BTCEP_Click() {
    proc(QStringLiteral("BTCEP_Click"), [this] {
        g::FORMULARIO_ATUAL = kTitle;
        g::PROCESSO_CHAMADOR = state();
        g::CONTEXTO_CHAMADOR = kTitle;
    });
}

void SIS_FRMAGENDA::MSKCEP_KeyPress(int& key) {
    proc(QStringLiteral("MSKCEP_KeyPress"), [this, &key] {
        // Digits and backspace (8) go through untouched, and other keys are dropped. The lookup
        // starts only on Enter (13), not while the code is still being typed.
        if (key == 8 || (key >= '0' && key <= '9')) return;
        if (key != 13) {
            key = 0;
            return;
        }
        g::PROCESSO_CHAMADOR = state();
        g::CONTEXTO_CHAMADOR = LBLFORMULARIO->Caption();
        g::CEP_CONSULTA = MSKCEP->Text();
        const qint64 id = OBTER_CODIGO(MSKCEP, QStringLiteral("ZTR_CEP"), QStringLiteral("CEP"), QStringLiteral("IDcep"));
        // The caption is how the key reaches MOSTRAR_CEP, which reads it back as a number; it has
        // to be set before that call. A key of 0 stands for not found.
        LBLIDcep->setCaption(QString::number(id));
        if (id != 0) {
            MOSTRAR_CEP();
            return;
        }
        // Not in the register: only the key is forgotten; what the user typed stays.
        LBLIDcep->setCaption(QString());
        ui::MsgBox(kCepNaoLocalizado, ui::vbOKOnly, QString());
    });
}

void SIS_FRMAGENDA::MOSTRAR_CEP() {
    proc(QStringLiteral("MOSTRAR_CEP"), [this] {
        std::optional<postal::Address> found;
        {
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            // An empty caption converts to 0 here, and the lookup is then made for key 0.
            found = postal::byKey(LBLIDcep->Caption().toLongLong());
        }
        if (!found) {
            // The register's own form, where the user would look the code up, is another module's.
            showCepHelp(true);
            return;
        }
        const postal::Address& a = *found;
        // An absent part empties its label, so that nothing of the code looked up before remains
        // beside the new one.
        auto put = [](ui::Label* l, const std::optional<QString>& v) { l->setCaption(v.value_or(QString())); };
        LBLIDcep->setCaption(a.idcep);
        MSKCEP->setText(a.cep);
        const std::optional<QString> none;
        put(LBLPAIS, a.pais);
        // A code is shown only together with its name: if the country has a code but no name, both
        // labels stay blank. State and city follow the same rule.
        put(LBLCPAIS, a.pais ? a.cPais : none);
        put(LBLUF, a.uf);
        put(LBLESTADO, a.uf ? a.estado : none);
        put(LBLCUF, a.uf ? a.cUF : none);
        put(LBLCIDADE, a.cidade);
        put(LBLCMUN, a.cidade ? a.cMun : none);
        put(LBLBAIRRO, a.bairro);
        put(LBLREGIAOCIDADE, a.regiao);
        put(LBLCLG, a.clg);
        // Kind and street are joined with a space: RUA and FLORES give "RUA FLORES". Without a
        // kind the text begins with the space, which is trimmed before it is copied to
        // TXTENDERECO.
        LBLENDERECO->setCaption(a.hasEndereco ? a.logradouro.value_or(QString()) + QLatin1Char(' ') + a.endereco : QString());
        // Only an ESPECIAL code replaces the house number; for other types the number typed by the
        // user stays.
        if (a.tipoCep == QLatin1String("ESPECIAL")) TXTNUMERO->setText_(a.numero);
        if (!a.nomeCce) {
            CMBCOMPLEMENTO->setText_(kSemComplemento);
        } else {
            CMBCOMPLEMENTO->setText_(*a.nomeCce);
            TXTCOMPLEMENTO->setVisible(true);
            put(LBLCCE, a.cce);
        }
        // Tested on the combo's text, not on nomeCce, so the box is also hidden when the register
        // itself holds this wording as a name.
        if (CMBCOMPLEMENTO->Text() == kSemComplemento) TXTCOMPLEMENTO->setVisible(false);
        TXTCOMPLEMENTO->setText_(a.complemento);
        LBLTIPOCEP->setCaption(a.tipoCep);
        showCepHelp(false);
        // The contact's own address fields take what the register holds; an empty part
        // leaves what the user typed.
        if (!LBLENDERECO->Caption().trimmed().isEmpty()) TXTENDERECO->setText_(LBLENDERECO->Caption().trimmed().left(150));
        if (!LBLBAIRRO->Caption().isEmpty()) TXTBAIRRO->setText_(LBLBAIRRO->Caption());
        if (!LBLCIDADE->Caption().isEmpty()) TXTCIDADE->setText_(LBLCIDADE->Caption());
        if (LBLTIPOCEP->Caption() == QLatin1String("NORMAL") && CMBSEL->Text() == kCadastroCliente) {
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->setFocus();
        }
    });
}

void SIS_FRMAGENDA::MSKCEP_LostFocus() {
    proc(QStringLiteral("MSKCEP_LostFocus"), [this] {
        g::CONTEXTO_CHAMADOR = QStringLiteral("CAD_CADCLI");
        g::CEP_CONSULTA = MSKCEP->Text();
        // The register form that would fill ENDERECO_CEP is another module's: copy only
        // an address it left, never blanks over what the user typed.
        const g::EnderecoCep& e = g::ENDERECO_CEP;
        // The street decides for the whole address: once it is filled, district, city, state and
        // area code are copied with it, even where they are empty.
        if (!e.endereco.isEmpty()) {
            TXTENDERECO->setText_(e.endereco);
            TXTBAIRRO->setText_(e.bairro);
            TXTCIDADE->setText_(e.cidade);
            LBLUF->setCaption(e.uf);
            // Checked first, so that a text the mask cannot hold is not forced into the box.
            if (MSKCEP->fits(g::CEP_CONSULTA)) MSKCEP->setText(g::CEP_CONSULTA);
            TXTDDD->setText_(e.ddd);
        }
        // Outside the condition: the house number opens for typing whether or not an address was
        // copied.
        TXTNUMERO->setEnabled(true);
    });
}
