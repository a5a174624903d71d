/*
 * Lists the service tasks chosen by option and order, and lets the user write a new one, read,
 * archive or delete one, or stage tasks for printing. Handlers set a state and then call
 * INICIAR_TELA; GRAVAR_GERSERV picks its write from that same state, so the state has to be set
 * before it is called. m_tarefa and m_spk hold the number and last known status of the current
 * task, and the mark and delete calls pass both on. While a task is written, the service type
 * fills the actions, the action opens frames or selections, and the selection picks the task kind
 * or the party. Reading goes the other way, from one database row to the same controls.
 */
#include "tools/tasks/SIS_FRMGERSERV.h"
#include "forms/Refusals.h"
#include "common/Globals.h"
#include "forms/GridFill.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Ui.h"
#include "tools/tasks/SIS_FRMCADASTRO_TAREFA.h"
#include "tools/tasks/ServiceTask.h"
#include "tools/tasks/TaskParty.h"
#include "tools/tasks/TaskStaging.h"

TESRON_REGISTER_FORM(SIS_FRMGERSERV)

namespace {

const QString kTitle = QStringLiteral("GERSERV");
// ANOTAR opens the writing pages; BTENVIAR_Click turns to INCLUIR just for the check and the save.
// GRAVAR_GERSERV writes in INCLUIR, LER and ARQUIVAR and does nothing in the other states.
const QString kIniciar = QStringLiteral("INICIAR"), kAnotar = QStringLiteral("ANOTAR"), kIncluir = QStringLiteral("INCLUIR"),
              kLer = QStringLiteral("LER"), kArquivar = QStringLiteral("ARQUIVAR"), kAlterar = QStringLiteral("ALTERAR"),
              kGerente = QStringLiteral("GERENTE"), kInformar = QStringLiteral("INFORMAR"), kSel = QStringLiteral("SEL");
const QString kInterno = QStringLiteral("INTERNO"), kExterno = QStringLiteral("EXTERNO");
// These texts are data as well as captions. They are compared whole, so the space that ends
// "ENTRAR CONTATO " counts, and the chosen one goes into the task's acao. CMBSERVSEL_Click also
// puts the external ones into CMBTAREFA, where they are looked up as NOME_TAREFA, so a changed
// text must still match a task kind in SIS_TAREFA.
const QString kServicoInterno = QStringLiteral("SERVIÇO INTERNO"), kEntrarContato = QStringLiteral("ENTRAR CONTATO "),
              kRetirarPedido = QStringLiteral("RETIRAR PEDIDO DE COMPRA"), kRma = QStringLiteral("ENTREGAR/RETIRAR RMA"),
              kOutros = QStringLiteral("OUTROS");
const QString kTextoInterno = QStringLiteral(
    "INFORME A TAREFA A SER EXECUTADA E DEPOIS DESCREVA DETALHES ,CASO A TAREFA NÃO ESTEJA CADASTRADA ,UTILIZE O BOTAO TAREFA");
const QString kTituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");
const QString kCadastros = ui::otherModule(QStringLiteral("CADASTROS"));
// Colours packed as red + green * 256 + blue * 65536. The first is 192 + 65280 + 12582912 =
// 12648384, a light green; the second swaps the red and green parts and gives 12632319.
constexpr qint64 kVerde = 192 + 255 * 256 + 192 * 65536, kVermelho = 255 + 192 * 256 + 192 * 65536;

// The service type, the action and the selection, as data: each type's actions ("OUTROS"
// always last) and each action's selections.
struct Acao {
    // The two together find an entry: CMBTIPOSERVICO_Click filters by tipo alone, CMBACAO_Click by
    // both.
    QString tipo, acao;
    QStringList selecoes;
};
// The order of the entries is the order shown in the lists. For EXTERNO the user sees the purchase
// order action, the RMA action and then OUTROS, which is not an entry here: CMBTIPOSERVICO_Click
// adds it by itself.
const QList<Acao>& acoes() {
    static const QList<Acao> t = {
        {kInterno, kServicoInterno, {}},
        {kInterno, kEntrarContato, {}},
        {kExterno, kRetirarPedido, {QStringLiteral("PEDIDO COMPRA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")}},
        {kExterno, kRma, {QStringLiteral("RMA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")}},
    };
    return t;
}

// The task on screen: one statement over its number fills the frame of the writing page;
// a number without a row leaves what was shown.
QString taskSql() {
    // The left join keeps a task whose kind is not in SIS_TAREFA; its NOME_TAREFA is then null.
    // G.* also brings SPK, STATUS and TIPO_RS, which MOSTRAR_DADOS reads directly, outside the
    // bindings.
    return QStringLiteral("SELECT G.*, T.NOME_TAREFA FROM SIS_GERSERV G LEFT JOIN SIS_TAREFA T ON T.CODIGO_TAREFA = G.CODIGO_TAREFA"
                          " WHERE G.NR_GERSERV = ?");
}
viewer::Record taskRecord() {
    viewer::Record r;
    r.sql = taskSql();
    r.keepsWhenMissing = true;
    auto b = [&](const char* control, const char* column, viewer::Format f = viewer::Format::Plain) {
        // Control names are read as UTF-8 because two of them, CMBTIPOSERVIÇO and CMBAÇÃO, hold
        // accented letters; read as Latin-1, such a letter would become two characters and match
        // no control. The column names are plain ASCII.
        r.bindings << viewer::Binding{QString::fromUtf8(control), QString::fromLatin1(column), f};
    };
    b("LBLREDATOR", "NOME_REDATOR");
    b("LBLDATA", "DT_EM", viewer::Format::Date);
    b("LBLHORA", "HORA", viewer::Format::Time);
    b("LBLCODUSER", "CF");
    b("CMBDESTINATARIO", "NOME_USUARIO");
    // The control's own name, with the cedilla, and not the member's: in C++ it is CMBTIPOSERVICO.
    // The same goes for CMBAÇÃO and CMBACAO.
    b("CMBTIPOSERVIÇO", "TP_SERV");
    b("CMBAÇÃO", "ACAO");
    b("LBLCODTAREFA", "CODIGO_TAREFA");
    b("CMBTAREFA", "NOME_TAREFA");
    b("TXTASSUNTO", "TEXTO");
    return r;
}
// A task about a registered party: its kind, species, name and code.
viewer::Record partyOfTask() {
    // The task row gives just these four values of the party. Its address and phones come from the
    // party's own register, which MOSTRAR_RAZAO reads afterwards using the kind, code and name
    // filled in here.
    viewer::Record r;
    for (const auto& [control, column] : {std::pair{"CMBTIPO", "TIPO_RS"}, std::pair{"LBLESPECIE", "ESPECIE_RS"},
                                          std::pair{"CMBRAZAOSOCIAL", "RAZAO_SOCIAL"}, std::pair{"LblCodCLIFOR", "CRS"}})
        r.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column)};
    return r;
}
// A task about a contact typed on the screen.
viewer::Record contactOfTask() {
    viewer::Record r;
    // RAZAO_SOCIAL serves two uses: here it is the contact's name, in partyOfTask the registered
    // party's. MOSTRAR_DADOS tells them apart by TIPO_RS, so the two records must not be filled
    // for the same task.
    for (const auto& [control, column] :
         {std::pair{"TXTCONTATO", "RAZAO_SOCIAL"}, std::pair{"TXTENDERECO", "ENDERECO"}, std::pair{"TXTNUMERO", "NUMERO"},
          std::pair{"TXTCOMPLEMENTO", "COMPLEMENTO"}, std::pair{"TXTBAIRRO", "BAIRRO"}, std::pair{"TXTEMAIL", "EMAIL"},
          std::pair{"TXTDDD", "DDD"}, std::pair{"CMBCIDADE", "CIDADE"}, std::pair{"LBLUF", "UF"}})
        r.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column)};
    // The third value is the blank form of the control's mask, the same text LIMPAR_CAMPOS writes.
    // It has to follow the masks set in the constructor: "#####-###" goes with "_____-___".
    for (const auto& [control, column, mask] : {std::tuple{"MSKFAX", "FAX", "____.____"}, std::tuple{"MSKTEL", "FONE", "____.____"},
                                                std::tuple{"MSKCEP", "CEP", "_____-___"}})
        r.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column), viewer::Format::Plain,
                                      QString::fromLatin1(mask)};
    return r;
}

} // namespace

SIS_FRMGERSERV::SIS_FRMGERSERV() : FormFrame({.title = kTitle, .formCode = 222}) {
    setWindowTitle(QStringLiteral("GERENCIAMENTO DE SERVIÇOS"));

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("DESCRIÇÃO"), QStringLiteral("SERVIÇO"), QStringLiteral("LISTA DE SERVIÇOS")});
    TABGERAL->setTwips(120, 1260, 11760, 6360);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 2, 2);
    // Eight columns, 0 to 7. Column 7 holds the task's number, by which BTLER_Click, MOSTRAR_DADOS
    // and GRIDGERSERV_DblClick find the task, and GRAVAR_IMPRGERSERV copies the eight in order.
    GRIDGERSERV = new ui::FlexGrid(QStringLiteral("GRIDGERSERV"), this, 1, 8);
    TXTASSUNTO = new ui::MultiLineTextBox(QStringLiteral("TXTASSUNTO"), this);
    // The same limit is used in TXTASSUNTO_KeyPress, which tells the user why a further character
    // is not taken.
    TXTASSUNTO->setMaxLength(gerserv::kTexto);
    TXTREDACAO = new ui::MultiLineTextBox(QStringLiteral("TXTREDACAO"), this);
    // The task's text is typed once, in the description; this box shows it beside the action
    // and takes no typing of its own, which nothing would keep.
    TXTREDACAO->setReadOnly(true);
    TXTREDACAO->setToolTip(QStringLiteral("O SERVIÇO A EXECUTAR É O TEXTO DIGITADO NA DESCRIÇÃO DO SERVIÇO"));
    // The text travels one way. GRAVAR_GERSERV and GRAVAR_IMPRGERSERV read TXTASSUNTO, so a change
    // made to TXTREDACAO alone would not be saved.
    TXTASSUNTO->Change = [this] { TXTREDACAO->setText_(TXTASSUNTO->Text()); };
    MSKCEP = new ui::MaskEdBox(QStringLiteral("MSKCEP"), this, QStringLiteral("#####-###"));
    MSKTEL = new ui::MaskEdBox(QStringLiteral("MSKTEL"), this, QStringLiteral("####.####"));
    MSKFAX = new ui::MaskEdBox(QStringLiteral("MSKFAX"), this, QStringLiteral("####.####"));
    MSKCEL = new ui::MaskEdBox(QStringLiteral("MSKCEL"), this, QStringLiteral("####.####"));

    using K = Kind;
    // The number after the slash is the page's place in the caption list above: 0 is DESCRIÇÃO, 1
    // is SERVIÇO and 2 is LISTA DE SERVIÇOS. Moving a caption moves the controls of that page with
    // it.
    const QString p0 = QStringLiteral("TABGERAL/0"), p1 = QStringLiteral("TABGERAL/1"), p2 = QStringLiteral("TABGERAL/2");
    const QString razao = QStringLiteral("FRARAZAOSOCIAL"), contato = QStringLiteral("FRACONTATO"), anotar = QStringLiteral("FRAANOTAR"),
                  msg = QStringLiteral("FRAMSG"), redacao = QStringLiteral("FRAREDACAO");
    // The table is gathered in pieces, and a frame stands before the controls put inside it. Some
    // entries share a place on purpose: FRARAZAOSOCIAL and FRACONTATO cover the same area of the
    // first page, and BTANOTAR and BtAlterar the same spot in the button row, so which one is seen
    // depends on visibility.
    QList<Control> c = {
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 11760, 1140, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 120, 690, 5400, 315},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5640, 240, 6000, 780},
        {K::Existing, QStringLiteral("GRIDDADOS"), {}, 120, 2640, 11760, 4920},

        // First page: the task kind and text, the internal service's help, the party or the contact.
        {K::Frame, TESRON_MEMBER(FRAASSUNTO), p0, 60, 60, 5700, 2220, QStringLiteral("DESCRIÇÃO DO SERVIÇO")},
        {K::Label, QStringLiteral("LBLMTAREFA"), QStringLiteral("FRAASSUNTO"), 120, 270, 3960, 255, QStringLiteral("TAREFA")},
        {K::ComboBox, TESRON_MEMBER(CMBTAREFA, Click), QStringLiteral("FRAASSUNTO"), 120, 540, 3960, 315, {}, 10},
        {K::Button, TESRON_MEMBER(BTTAREFA, Click), QStringLiteral("FRAASSUNTO"), 4200, 480, 1380, 420, QStringLiteral("TAREFA ")},
        {K::Field, TESRON_MEMBER(LBLCODTAREFA), QStringLiteral("FRAASSUNTO")},
        {K::Label, QStringLiteral("LBLMASSUNTO"), QStringLiteral("FRAASSUNTO"), 120, 960, 5460, 255, QStringLiteral("MENSAGEM")},
        {K::Existing, TESRON_MEMBER(TXTASSUNTO, KeyPress), QStringLiteral("FRAASSUNTO"), 120, 1230, 5460, 900, {}, 11},
        {K::Frame, Name(QStringLiteral("FRASERVIÇOINTERNO"), FRASERVICOINTERNO), p0, 5820, 60, 5700, 2220, QStringLiteral("SERVIÇO INTERNO")},
        {K::Label, TESRON_MEMBER(LBLINTERNO), QStringLiteral("FRASERVIÇOINTERNO"), 120, 300, 5460, 1800},

        {K::Frame, Name(razao, FRARAZAOSOCIAL), p0, 60, 2340, 11460, 3240, QStringLiteral("RAZAO SOCIAL")},
        {K::Label, QStringLiteral("LBLMTIPO"), razao, 120, 240, 1800, 255, QStringLiteral("TIPO")},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO), razao, 120, 510, 1800, 315, {}, 12},
        {K::Label, QStringLiteral("LBLMRAZAO"), razao, 2040, 240, 4200, 255, QStringLiteral("RAZAO SOCIAL:")},
        {K::ComboBox, TESRON_MEMBER(CMBRAZAOSOCIAL), razao, 2040, 510, 5400, 315, {}, 13},
        {K::Box, TESRON_MEMBER(LblCodCLIFOR), razao, 7560, 510, 1080, 315},
        {K::Box, TESRON_MEMBER(LBLESPECIE), razao, 8760, 510, 2580, 315},
        {K::Button, TESRON_MEMBER(BtCliente, Click), razao, 5820, 2760, 1740, 360, QStringLiteral("C L I E N T E")},
        {K::Button, TESRON_MEMBER(BTFORNECEDOR, Click), razao, 7680, 2760, 1740, 360, QStringLiteral("FORNECEDOR")},
        {K::Button, TESRON_MEMBER(BTFABRICANTE, Click), razao, 9540, 2760, 1740, 360, QStringLiteral("FABRICANTE")},

        {K::Frame, Name(contato, FRACONTATO), p0, 60, 2340, 11460, 3240, QStringLiteral("NOVO CONTATO")},
    };
    // The party's display: caption above value, four to a row.
    struct Shown {
        // The name of the label control, not what the user reads; the words on screen are in text.
        const char* caption;
        Name value;
        const char* text;
    };
    const Shown shown[] = {
        {"LBLMENDERECO", TESRON_MEMBER(LBLENDERECO), "ENDEREÇO"},
        {"LBLMNR", TESRON_MEMBER(LBLNR), "NR"},
        {"LBLMCOMPL", TESRON_MEMBER(LBLCOMPL), "COMPLEMENTO"},
        {"LBLMBAIRRO", TESRON_MEMBER(LBLBAIRRO), "BAIRRO"},
        {"LBLMCIDADE", TESRON_MEMBER(LBLCIDADE), "CIDADE"},
        {"LBLMUF1", TESRON_MEMBER(LBLUF1), "UF"},
        {"LBLMCEP", TESRON_MEMBER(LBLCEP), "CEP"},
        {"LBLMFONE", TESRON_MEMBER(LBLFONE), "FONE"},
        {"LBLMFAX", TESRON_MEMBER(LBLFAX), "FAX"},
        {"LBLMCELULAR", TESRON_MEMBER(LBLCELULAR), "CELULAR"},
        {"LBLMEMAIL", TESRON_MEMBER(LBLEMAIL), "EMAIL"},
        {"LBLMddd", TESRON_MEMBER(LBLddd), "DDD"},
    };
    // Entry 5 falls in column 1 and row 1: left 120 + 2850 = 2970, caption at 900 + 600 = 1500 and
    // value at 1770. The last row's values end at 2100 + 270 + 315 = 2685, just above the buttons
    // at 2760, so there is no room for a fourth row. The bound must follow the length of the
    // array.
    for (int i = 0; i < 12; ++i) {
        const int left = 120 + (i % 4) * 2850, top = 900 + (i / 4) * 600;
        c << Control{K::Label, QString::fromLatin1(shown[i].caption), razao, left, top, 2730, 255, QString::fromUtf8(shown[i].text)}
          << Control{K::Box, shown[i].value, razao, left, top + 270, 2730, 315};
    }
    // The contact's fields, the same way.
    struct Typed {
        K kind;
        Name name;
        const char* caption;
        // The most characters a text box takes; the entries that are not text boxes have 0 here.
        int length;
    };
    const Typed typed[] = {
        {K::TextBox, TESRON_MEMBER(TXTCONTATO), "CONTATO ", 60},
        {K::TextBox, TESRON_MEMBER(TXTENDERECO), "ENDEREÇO ", 150},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO), "NR", 20},
        {K::TextBox, TESRON_MEMBER(TXTCOMPLEMENTO), "COMPLEMENTO:", 60},
        {K::TextBox, TESRON_MEMBER(TXTBAIRRO), "BAIRRO", 120},
        {K::ComboBox, TESRON_MEMBER(CMBCIDADE, Click), "CIDADE", 0},
        {K::Box, TESRON_MEMBER(LBLUF), "UF", 0},
        {K::Existing, QStringLiteral("MSKCEP"), "CEP", 0},
        {K::Existing, QStringLiteral("MSKTEL"), "FONE", 0},
        {K::Existing, QStringLiteral("MSKFAX"), "FAX", 0},
        {K::Existing, QStringLiteral("MSKCEL"), "CELULAR", 0},
        {K::TextBox, TESRON_MEMBER(TXTDDD), "DDD", 5},
        {K::TextBox, TESRON_MEMBER(TXTEMAIL), "EMAIL", 150},
    };
    // Three to a row. Entry 7, MSKCEP, lands at left 120 + 3780 = 3900 with its caption at 240 + 2
    // * 590 = 1420 and its box at 1680. Entry 12 is alone in the fifth row with its box at 2860,
    // and BTCIDADE below takes the second column at that same height, so a fourteenth entry would
    // cover it.
    for (int i = 0; i < 13; ++i) {
        const int left = 120 + (i % 3) * 3780, top = 240 + (i / 3) * 590;
        const Typed& t = typed[i];
        // The caption's control name is made by changing the three-letter prefix: TXTCONTATO gives
        // LBLMCONTATO. A name added to the list needs a prefix of that length.
        c << Control{K::Label, QStringLiteral("LBLM") + t.name.mid(3), contato, left, top, 3660, 255, QString::fromUtf8(t.caption)}
          << Control{t.kind, t.name, contato, left, top + 260, 3660, 315, {}, 20 + i, t.length};
    }
    c << Control{K::Button, TESRON_MEMBER(BTCIDADE), contato, 3900, 2860, 1500, 315, QStringLiteral("CIDADE")};

    c += QList<Control>{
        // Second page: the new task, the task picked, the action.
        {K::Frame, Name(anotar, FRAANOTAR), p1, 60, 60, 5700, 2520, QStringLiteral("NOVO SERVIÇO")},
        {K::Frame, TESRON_MEMBER(FRASTATUS), anotar, 120, 240, 1800, 1440, QStringLiteral("STATUS")},
        {K::Option, TESRON_MEMBER(OPTSTATUSN), QStringLiteral("FRASTATUS"), 120, 300, 1560, 300, QStringLiteral("NORMAL")},
        {K::Option, TESRON_MEMBER(OPTSTATUSI), QStringLiteral("FRASTATUS"), 120, 660, 1560, 300, QStringLiteral("IMEDIATO")},
        {K::Option, TESRON_MEMBER(OPTSTATUSU), QStringLiteral("FRASTATUS"), 120, 1020, 1560, 300, QStringLiteral("URGENTE")},
        {K::Frame, TESRON_MEMBER(FRATIPOSERVICO), anotar, 2040, 240, 3540, 720, QStringLiteral("TIPO DE SERVIÇO")},
        {K::ComboBox, Name(QStringLiteral("CMBTIPOSERVIÇO"), CMBTIPOSERVICO), QStringLiteral("FRATIPOSERVICO"), 120, 300, 3300, 315, {}, 2},
        {K::Label, QStringLiteral("LBLMDESTINATARIO"), anotar, 2040, 1020, 2760, 255, QStringLiteral("DESTINATARIO")},
        {K::ComboBox, TESRON_MEMBER(CMBDESTINATARIO, Click), anotar, 2040, 1290, 2760, 315, {}, 1},
        {K::Box, TESRON_MEMBER(LBLCODUSER), anotar, 4860, 1290, 720, 315},
        {K::Label, QStringLiteral("LBLMPRESTA"), anotar, 120, 1800, 2760, 255, QStringLiteral("PRESTADOR")},
        {K::ComboBox, TESRON_MEMBER(CMBPRESTA), anotar, 120, 2070, 2760, 315, {}, 3},

        {K::Frame, Name(msg, FRAMSG), p1, 5820, 60, 5700, 2520, QStringLiteral("MENSAGEM SELECIONADA")},
        {K::Frame, Name(redacao, FRAREDACAO), p1, 60, 2640, 11460, 2880, QStringLiteral("SERVIÇO A SER EXECUTADO")},
        {K::Label, QStringLiteral("LBLMACAO"), redacao, 120, 240, 3600, 255, QStringLiteral("AÇÃO A EXECUTAR")},
        {K::ComboBox, Name(QStringLiteral("CMBAÇÃO"), CMBACAO), redacao, 120, 510, 3600, 315, {}, 4},
        {K::ComboBox, TESRON_MEMBER(CMBSERVSEL, Click), redacao, 3840, 510, 3000, 315, QStringLiteral("SERVIÇO SELECIONADO"), 5},
        {K::Frame, TESRON_MEMBER(FRAPEDIDO), redacao, 6960, 180, 4380, 780, QStringLiteral("INFORME O NR DO PEDIDO")},
        {K::TextBox, TESRON_MEMBER(TXTPEDIDO), QStringLiteral("FRAPEDIDO"), 120, 330, 2400, 315, {}, 6, 10},
        {K::Existing, QStringLiteral("TXTREDACAO"), redacao, 120, 1080, 11220, 1680, {}, 7},

        // Third page: the manager's options, the work list, its hints.
        {K::Frame, TESRON_MEMBER(FRAGERENTE), p2, 60, 60, 5700, 900, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Label, QStringLiteral("LBLMOPGER"), QStringLiteral("FRAGERENTE"), 120, 300, 900, 255, QStringLiteral("OPÇÃO")},
        {K::ComboBox, TESRON_MEMBER(CMBOPGER), QStringLiteral("FRAGERENTE"), 1080, 270, 3000, 315},
        {K::Button, TESRON_MEMBER(BTGERENTE, Click), QStringLiteral("FRAGERENTE"), 4200, 210, 1380, 420, QStringLiteral("GERENTE")},
        {K::Frame, QStringLiteral("FRAORDEM"), p2, 5820, 60, 5700, 900, QStringLiteral("ORDEM DA LISTA")},
        {K::ComboBox, TESRON_MEMBER(CMBORDEM, Click), QStringLiteral("FRAORDEM"), 120, 330, 3000, 315},
        {K::Label, QStringLiteral("LBLMGRID"), p2, 60, 1020, 11460, 255, QStringLiteral("DE UM DUPLO CLICK NA MENSAGEM PARA SELECIONAR ")},
        {K::Existing, TESRON_MEMBER(GRIDGERSERV, DblClick), p2, 60, 1290, 11460, 2760},
        {K::Frame, TESRON_MEMBER(FRAAJUDA), p2, 60, 4110, 7500, 1410, QStringLiteral("MENSAGEM")},
        {K::Box, TESRON_MEMBER(LBLTELA), QStringLiteral("FRAAJUDA"), 120, 270, 7260, 420},
        {K::Label, QStringLiteral("LBLMDESTINATARIO2"), QStringLiteral("FRAAJUDA"), 120, 780, 1140, 255, QStringLiteral("SERVIÇO P/")},
        {K::Box, TESRON_MEMBER(LBLDESTINATARIO), QStringLiteral("FRAAJUDA"), 1260, 750, 3360, 315},
        {K::Label, QStringLiteral("LBLMCARGO"), QStringLiteral("FRAAJUDA"), 4740, 780, 780, 255, QStringLiteral("CARGO")},
        {K::Box, TESRON_MEMBER(LBLCARGO), QStringLiteral("FRAAJUDA"), 5520, 750, 1860, 315},
        {K::Frame, TESRON_MEMBER(FRAHELP), p2, 7620, 4110, 3900, 1410, QStringLiteral("REDAÇÃO")},
        {K::Label, TESRON_MEMBER(LBLREDACAO), QStringLiteral("FRAHELP"), 120, 270, 3660, 1020},

        // The commands, one row under the pages.
        {K::Button, TESRON_MEMBER(BTANOTAR, Click), {}, 120, 7740, 1200, 600, QStringLiteral("ANOTAR")},
        {K::Button, TESRON_MEMBER(BtAlterar, Click), {}, 120, 7740, 1200, 600, QStringLiteral("ALTERAR")},
        {K::Button, TESRON_MEMBER(BTENVIAR, Click), {}, 1440, 7740, 1200, 600, QStringLiteral("SALVAR")},
        {K::Button, TESRON_MEMBER(BTLER, Click), {}, 2760, 7740, 1200, 600, QStringLiteral("VER")},
        {K::Button, TESRON_MEMBER(BTARQUIVAR, Click), {}, 4080, 7740, 1200, 600, QStringLiteral("ARQUIVAR")},
        {K::Button, TESRON_MEMBER(BTEXCLUIR, Click), {}, 5400, 7740, 1200, 600, QStringLiteral("EXCLUIR")},
        {K::Button, TESRON_MEMBER(BtImp, Click), {}, 6720, 7740, 1200, 600, QStringLiteral("Im&primir")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8040, 7740, 1200, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9360, 7740, 1200, 600, QStringLiteral("CANCELAR")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10680, 7740, 1200, 600, QStringLiteral("&Sair")},
    };
    // The task picked: caption beside value, one to a row.
    const Shown picked[] = {
        {"LBLMEMITENTE", TESRON_MEMBER(LBLEMITENTE), "EMITENTE "},
        {"LBLMASSUNTO2", TESRON_MEMBER(LBLASSUNTO), "ASSUNTO"},
        {"LBLMREDATOR", TESRON_MEMBER(LBLREDATOR), "REDATOR"},
        {"LBLMDATA", TESRON_MEMBER(LBLDATA), "DATA"},
        {"LBLMHORA", TESRON_MEMBER(LBLHORA), "HORA"},
    };
    // Rows 420 apart: the last box starts at 300 + 4 * 420 = 1980 and ends at 2295, inside the
    // frame's height of 2520.
    for (int i = 0; i < 5; ++i)
        c << Control{K::Label, QString::fromLatin1(picked[i].caption), msg, 120, 330 + i * 420, 1140, 255, QString::fromLatin1(picked[i].text)}
          << Control{K::Box, picked[i].value, msg, 1320, 300 + i * 420, 4260, 315};
    // From here on the member pointers can be used. The lists and state tables below copy the
    // pointers as they stand, so they cannot be built before this call.
    setControls(c);

    auto frame = [this](const char* n) { return control<ui::Frame>(QString::fromUtf8(n)); };
    for (ui::Label* l : {LBLINTERNO, LBLTELA, LBLREDACAO}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    LBLINTERNO->setCaption(QStringLiteral("SERVIÇO INTERNO - SELECIONE A TAREFA A SER EXECUTADA ,CASO ESTA TAREFA NÃO ESTEJA CADASTRADA "
                                          "APERTE O BOTAO TAREFA  E INCLUAR PARA DEPOIS EXECUTAR"));
    // The registers and the task form belong to another module: visible, resting, saying which.
    for (QWidget* w : std::initializer_list<QWidget*>{BtCliente, BTFORNECEDOR, BTFABRICANTE, BTTAREFA}) ui::rest(w, kCadastros);
    ui::rest(BTCIDADE, QStringLiteral("A LISTA DE CIDADES JÁ ESTÁ AO LADO"));
    // The menu has no button of its own; Form_MouseUp opens it on a right click.
    MNU_FRMCADTAREFA.add(QStringLiteral("CADASTRAR TAREFAS"), [this] { MNUCAD_TAREFA_GERSERV_Click(); });

    // CMBSERVSEL and FRAPEDIDO are registered here though no state below lists them: CMBACAO_Click
    // and CMBSERVSEL_Click show them as the choices are made. FRAORDEM and LBLMGRID have no member
    // and are found by control name.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, GRIDDADOS, TABGERAL, FRAASSUNTO, FRASERVICOINTERNO, FRARAZAOSOCIAL,
                                                      FRACONTATO, FRAANOTAR, FRAMSG, FRAREDACAO, CMBSERVSEL, FRAPEDIDO, FRAGERENTE,
                                                      GRIDGERSERV, FRAAJUDA, FRAHELP, frame("FRAORDEM"), control<QWidget>(QStringLiteral("LBLMGRID"))})
        addPanel(w);
    for (QWidget* w : std::initializer_list<QWidget*>{BTENVIAR, BTEXCLUIR, BTLER, BtAlterar, BTANOTAR, BtImp, BTARQUIVAR, BTGERENTE})
        addActionButton(w);

    // The pages each state offers: the work list at the start, the writing page (with the
    // party's page the action opens) while a task is written or read.
    const QList<QWidget*> editable = {FRAASSUNTO, FRAMSG, FRAREDACAO, FRAANOTAR, FRARAZAOSOCIAL, FRACONTATO, CMBTAREFA};
    const QList<QWidget*> lista = {FRAOPCAO, CMBOPCAO, TABGERAL, frame("FRAORDEM"), control<QWidget>(QStringLiteral("LBLMGRID")),
                                   GRIDGERSERV, FRAAJUDA};
    const QString ajuda = QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA");
    // Both writing pages are offered and the service page is in front, since it holds the
    // recipient and the service type, where a new task begins.
    const FormFrame::Tabs escrita{TABGERAL, {kTabDescricao, kTabServico}, kTabServico};
    // ANOTAR and INCLUIR list the same panels, buttons, editable controls and pages. That lets
    // BTENVIAR_Click change to INCLUIR and, when the check refuses, leave the user on the page
    // being written.
    setStates({
        {kIniciar, {}, lista, {BTANOTAR}, ajuda, CMBOPCAO, {}, {}, {}, {{TABGERAL, {kTabLista}, kTabLista}}},
        {kAnotar, {}, {TABGERAL, FRAANOTAR}, {BTENVIAR}, QString(), CMBDESTINATARIO, editable, {}, {}, {escrita}},
        {kIncluir, {}, {TABGERAL, FRAANOTAR}, {BTENVIAR}, QString(), nullptr, editable, {}, {}, {escrita}},
        {kLer, {}, {TABGERAL, FRAANOTAR, FRAREDACAO, FRAASSUNTO}, {BTEXCLUIR, BtImp, BTARQUIVAR}, QString(), nullptr, {},
         {FRAASSUNTO, FRAMSG, FRAREDACAO, FRAANOTAR, FRARAZAOSOCIAL, FRACONTATO}, {}, {escrita}},
        {kGerente, {}, {TABGERAL, FRAGERENTE}, {BTENVIAR}, QString(), CMBOPGER, {}, {}, {}, {{TABGERAL, {kTabLista}, kTabLista}}},
        {kAlterar, {}, {}, {}, QString()},
    });
    // The task read shows its party or its contact, whichever it names.
    const auto partyOrContact = [this] {
        // A contact is shown only when a name was typed and no party kind is set; a kind brings up
        // the party, and with neither of them both frames stay hidden. This relies on
        // MOSTRAR_DADOS clearing the side the task does not use.
        const bool contato = !TXTCONTATO->text().isEmpty() && CMBTIPO->Text().isEmpty();
        FRACONTATO->setVisible(contato);
        FRARAZAOSOCIAL->setVisible(!CMBTIPO->Text().isEmpty());
    };
    // Since the work list is loaded as part of INICIAR, Form_Load, BTENVIAR_Click and
    // BTCANCELAR_Click need no load call of their own.
    setStateWork({{kLer, partyOrContact}, {kSel, partyOrContact}, {kIniciar, [this] { CARREGAR_GRIDGERSERV(); }}});

    // These two were entered in the table under accented names, without a Click handler, so their
    // handlers are attached here by member.
    TESRON_ON(Click, CMBTIPOSERVICO, CMBACAO);
}

void SIS_FRMGERSERV::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        // What the caller left in the CHAMADOR globals is kept as this screen's previous context
        // and process. otherRegister fills the same two globals before a call goes out from here.
        g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        g::PROCESSO_ANTERIOR = g::PROCESSO_CHAMADOR;
        g::FORMULARIO_ATUAL = kTitle;
        LBLFORMULARIO->setCaption(kTitle);
        setState(kIniciar);
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] { FormFrame::IDENTIFICAR_FORMULARIO(); });
}

// Has to run before CARREGAR_COMBO, because it empties lists that method fills, among them
// CMBOPCAO, CMBTIPO, CMBCIDADE and CMBDESTINATARIO.
void SIS_FRMGERSERV::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        LIMPAR_RAZAO();
        for (ui::TextBox* t : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMAIL, TXTENDERECO, TXTNUMERO}) t->clear();
        TXTREDACAO->setText_(QString());
        TXTASSUNTO->setText_(QString());
        for (ui::ComboBox* l : {CMBCIDADE, CMBDESTINATARIO, CMBOPCAO, CMBTIPO}) l->Clear();
        for (ui::Label* l : {LBLESPECIE, LBLAJUDA, LBLCODUSER, LBLASSUNTO, LBLDATA, LBLDESTINATARIO, LBLEMITENTE, LBLHORA, LBLREDATOR,
                             LBLTELA, LBLUF})
            l->setCaption(QString());
        // A masked box is emptied by writing its blank mask, not an empty string.
        MSKCEP->setText(QStringLiteral("_____-___"));
        for (ui::MaskEdBox* m : {MSKTEL, MSKFAX, MSKCEL}) m->setText(QStringLiteral("____.____"));
        // What a new task chose before is gone too: the cascade and the task kind start over.
        for (ui::ComboBox* l : {CMBTIPOSERVICO, CMBACAO, CMBSERVSEL, CMBTAREFA, CMBPRESTA}) l->Clear();
        LBLCODTAREFA->setCaption(QString());
        TXTPEDIDO->clear();
        for (ui::OptionButton* o : {OPTSTATUSN, OPTSTATUSI, OPTSTATUSU}) {
            // In an auto-exclusive group Qt does not let the checked button be unchecked by
            // itself, so the rule is lifted while the value is cleared and then put back. Without
            // this the previous task's status would stay marked.
            o->setAutoExclusive(false);
            o->setValue(false);
            o->setAutoExclusive(true);
        }
    });
}

void SIS_FRMGERSERV::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        // Refills a list from scratch, so calling it again does not double the items. Without a
        // chosen text nothing is selected, as with CMBTIPOSERVICO, where the user has to decide.
        auto fixed = [](ui::ComboBox* l, const QStringList& items, const QString& chosen = QString()) {
            l->Clear();
            for (const QString& i : items) l->AddItem(i);
            if (!chosen.isEmpty()) l->setText_(chosen);
        };
        auto opcoes = [&] {
            // The option and order are set here because CARREGAR_GRIDGERSERV builds its query from
            // the texts of these two lists.
            fixed(CMBOPCAO, gerserv::options(), gerserv::kOpPendente);
            fixed(CMBORDEM, gerserv::orders(), gerserv::orders().first());
        };
        auto escrita = [&] {
            fixed(CMBPRESTA, {QStringLiteral("FUNCIONARIO"), QStringLiteral("PRESTADOR SERVIÇO"), QStringLiteral("TRANSPORTADORA")},
                  QStringLiteral("FUNCIONARIO"));
            fixed(CMBTIPOSERVICO, {kInterno, kExterno});
        };
        // INCLUIR has no branch here on purpose of the save: refilling the lists at that point
        // would drop what the user has just chosen.
        if (s == kAnotar) {
            fixed(CMBTIPO, gerserv::partyKinds());
            CARREGAR_COMBO_TABELA(CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"));
            CARREGAR_COMBO_TABELA(CMBTAREFA, QStringLiteral("SIS_TAREFA"), QStringLiteral("NOME_TAREFA"));
            // The recipients: the active employees by name.
            CARREGAR_COMBO_TABELA(CMBDESTINATARIO, QStringLiteral("SIS_RS_FUNCIONARIO"), QStringLiteral("NOME_FUNCIONARIO"));
            escrita();
            // Gives prioridade() a value even if the user does not touch the status.
            OPTSTATUSN->setValue(true);
        } else if (s == kGerente) {
            fixed(CMBOPGER, {QStringLiteral("FECHAR SERVIÇO"), QStringLiteral("CONSULTAR TAREFAS EMITIDAS"),
                             QStringLiteral("CONSULTAR TAREFAS ATRIBUIDAS")});
        } else if (s == kInformar) {
            opcoes();
            escrita();
        } else if (s == kIniciar) {
            opcoes();
        }
    });
}

// The states in which the screen stands for one stored task; both also have the party-or-contact
// choice as their state work.
bool SIS_FRMGERSERV::isRecordState(const QString& s) const { return s == kSel || s == kLer; }

void SIS_FRMGERSERV::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The base goes first so that the choices below are the ones that hold: leaving is offered
        // in INICIAR and LER, cancelling in every state.
        FormFrame::MOSTRAR_BOTOES();
        // A task read keeps the way out it was opened with.
        BtSair->setVisible(state() == kIniciar || state() == kLer);
        BTCANCELAR->setVisible(true);
        BTAJUDA->setEnabled(true);
        BTAJUDA->setToolTip(QStringLiteral("PERMITI ACESSO A AJUDA DO SISTEMA "));
    });
}

// Checks run in a fixed order and stop at the first refusal, so the user gets one message at a
// time. Service type, action and status are not demanded. The message text may be missing here
// simply because its frame is not open yet.
step::InputCheck SIS_FRMGERSERV::validate() {
    if (CMBDESTINATARIO->Text().isEmpty()) {
        refuse(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), CMBDESTINATARIO);
        return step::InputCheck::refuse();
    }
    // A name alone is not enough: the code is filled by CMBDESTINATARIO_Click when the name
    // belongs to an employee, and it is what the task stores as cf.
    if (LBLCODUSER->Caption().isEmpty()) {
        refuse(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), CMBDESTINATARIO);
        return step::InputCheck::refuse();
    }
    if (CMBTAREFA->Text().isEmpty()) {
        // CMBSERVSEL_Click may have disabled this list; it is opened again so that the user can
        // act on the message.
        CMBTAREFA->setEnabled(true);
        refuse(QStringLiteral("FAVOR INFORMAR A TAREFA  !"), CMBTAREFA, kTituloAtencao, ui::vbInformation);
        return step::InputCheck::refuse();
    }
    if (TXTASSUNTO->Text().isEmpty()) {
        refuse(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), TXTASSUNTO, kTituloAtencao, ui::vbInformation);
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

// Gives an empty text when no option is marked. The three words must stay equal to the captions of
// the buttons, because MOSTRAR_DADOS marks the button whose caption equals the stored STATUS.
QString SIS_FRMGERSERV::prioridade() const {
    if (OPTSTATUSI->Value()) return QStringLiteral("IMEDIATO");
    if (OPTSTATUSN->Value()) return QStringLiteral("NORMAL");
    if (OPTSTATUSU->Value()) return QStringLiteral("URGENTE");
    return QString();
}

bool SIS_FRMGERSERV::GRAVAR_GERSERV() {
    // The work runs inside a lambda handed to proc, so a return there ends only the lambda; the
    // refusal reaches the caller through this flag. In a state with nothing to write the flag
    // stays false and the method reports success.
    bool refused = false;
    proc(QStringLiteral("GRAVAR_GERSERV"), [this, &refused] {
        const QString s = state();
        if (s == kIncluir) {
            gerserv::NewTask t;
            t.status = prioridade();
            // The date is the working date of the sign-in while the hour comes from the clock, so
            // the two need not belong to the same moment.
            t.dtEm = login::workingDate();
            t.hora = ui::Now().time();
            t.cf = LBLCODUSER->Caption();
            t.tpServ = CMBTIPOSERVICO->Text();
            t.acao = CMBACAO->Text();
            t.codigoTarefa = LBLCODTAREFA->Caption();
            t.texto = TXTASSUNTO->Text();
            t.nomeUsuario = CMBDESTINATARIO->Text();
            t.nomeEmitente = LBLDESTINATARIO->Caption();
            // Who wrote the task goes with it, as a message keeps its writer.
            t.nomeRedator = login::context().userName;
            const step::Result<qint64> w = gerserv::incluir(t);
            if (w.refused()) {
                step::show(w.refusal());
                refused = true;
                return;
            }
            // Set only after the insert succeeded: a refused save leaves the previous number and
            // status untouched.
            m_tarefa = w.value();
            m_spk = gerserv::kNova;
        } else if (s == kLer || s == kArquivar) {
            const gerserv::Write w = s == kLer ? gerserv::Write::Ler : gerserv::Write::Arquivar;
            // The status last seen goes along with the number and the employee, which is why it
            // must come from the same row as m_tarefa.
            const step::Result<> marked = gerserv::marcar(m_tarefa, w, gerserv::employeeOf(login::context().userCode), m_spk);
            if (marked.refused()) {
                step::show(marked.refusal());
                refused = true;
                return;
            }
            // Follows the write that has just been made. After a task is marked as read, m_spk is
            // kLida, so archiving or deleting it next passes the new status and not the one from
            // the list.
            m_spk = w == gerserv::Write::Ler ? gerserv::kLida : gerserv::kArquivada;
        }
    });
    return !refused;
}

void SIS_FRMGERSERV::BTANOTAR_Click() {
    proc(QStringLiteral("BTANOTAR_Click"), [this] {
        setState(kAnotar);
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTENVIAR_Click() {
    proc(QStringLiteral("BTENVIAR_Click"), [this] {
        // Set first because GRAVAR_GERSERV chooses the insert by it. When the check or the writer
        // refuses, the method returns without INICIAR_TELA and what was typed stays for another
        // try.
        setState(kIncluir);
        if (check().refused()) return;
        if (!GRAVAR_GERSERV()) return;
        setState(kIniciar);
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTLER_Click() {
    proc(QStringLiteral("BTLER_Click"), [this] {
        setState(kLer);
        const int row = GRIDGERSERV->Row();
        // A valid list row decides which task is read. Without one, or when its number cannot be
        // read, m_tarefa and m_spk keep the task picked before. Number and status are replaced
        // together so that they describe the same row.
        if (row >= 1 && row < GRIDGERSERV->Rows())
            if (const auto nr = parse::key(GRIDGERSERV->TextMatrix(row, 7))) {
                m_tarefa = *nr;
                m_spk = statusListed(row);
            }
        // The mark comes before the task is shown. If it is refused, GRAVAR_GERSERV has already
        // given the reason, and the list is reloaded instead of opening the task.
        if (!GRAVAR_GERSERV()) {
            CARREGAR_GRIDGERSERV();
            BTCANCELAR_Click();
            return;
        }
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const int row = GRIDGERSERV->Row();
        if (row >= 1 && row < GRIDGERSERV->Rows())
            if (const auto nr = parse::key(GRIDGERSERV->TextMatrix(row, 7))) m_tarefa = *nr;
        // Zero is what GRIDGERSERV_DblClick stores when the row has no readable number, so there
        // is nothing to look up.
        if (m_tarefa <= 0) return;
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        const db::Recordset rs(taskSql(), {m_tarefa});
        if (rs.EOF_()) return;
        // A null status is kept as "no value" rather than turned into a number, so that later
        // calls can tell it from a real one.
        m_spk = rs[QStringLiteral("SPK")].isNull() ? std::nullopt : std::optional<qint64>(rs[QStringLiteral("SPK")].toLong());
        // Built once and kept, since the bindings are the same for every task; the row and the
        // form are passed in separately.
        static const viewer::Record task = taskRecord(), party = partyOfTask(), contact = contactOfTask();
        viewer::fill(this, task, rs);
        const QString status = rs[QStringLiteral("STATUS")].toString();
        // The group's exclusive rule is lifted as in LIMPAR_CAMPOS, because a STATUS that equals
        // none of the captions must leave the three buttons unmarked.
        for (ui::OptionButton* o : {OPTSTATUSN, OPTSTATUSI, OPTSTATUSU}) {
            o->setAutoExclusive(false);
            o->setValue(o->text() == status);
            o->setAutoExclusive(true);
        }
        // No kind, or the kind NOVO, means a contact typed by hand; another kind means a
        // registered party. A task with FORNECEDOR, for example, clears the contact's fields,
        // fills kind, species, name and code, and then fetches the address.
        const db::Field tipo = rs[QStringLiteral("TIPO_RS")];
        if (!tipo.isNull() && tipo.toString() != QLatin1String("NOVO")) {
            viewer::clear(this, contact);
            viewer::fill(this, party, rs);
            // After the fill, because it looks the party up by the kind, code and name that were
            // just put on the screen.
            MOSTRAR_RAZAO();
        } else {
            viewer::clear(this, party);
            viewer::fill(this, contact, rs);
        }
    });
}

void SIS_FRMGERSERV::BTARQUIVAR_Click() {
    proc(QStringLiteral("BTARQUIVAR_Click"), [this] {
        setState(kArquivar);
        // The result is not needed: a refusal has already been shown, and in both cases the list
        // is reloaded and the screen goes back to the start.
        GRAVAR_GERSERV();
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BTEXCLUIR_Click() {
    proc(QStringLiteral("BTEXCLUIR_Click"), [this] {
        // Declining also leads back to the work list. The delete does not pass through
        // GRAVAR_GERSERV; it sends the number, employee and last seen status directly.
        if (ui::MsgBox(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), ui::vbYesNo | ui::vbQuestion, QStringLiteral("ATENÇÃO")) ==
            ui::vbYes) {
            if (const auto done = gerserv::excluir(m_tarefa, gerserv::employeeOf(login::context().userCode), m_spk); done.refused())
                step::show(done.refusal());
        }
        CARREGAR_GRIDGERSERV();
        BTCANCELAR_Click();
    });
}

void SIS_FRMGERSERV::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        setState(kAlterar);
        INICIAR_TELA();
    });
}

void SIS_FRMGERSERV::BTGERENTE_Click() {
    proc(QStringLiteral("BTGERENTE_Click"), [this] {
        setState(kGerente);
        INICIAR_TELA();
    });
}

// Also the common way back for reading that was refused, archiving and deleting, which call it
// after their own work.
void SIS_FRMGERSERV::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// The help button of this screen has nothing behind it.
void SIS_FRMGERSERV::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

// Grid rows count from 1 because row 0 is the title, while m_listed counts from 0. With three
// tasks, row 3 gives m_listed[2]; rows 0 and 4 give no value.
std::optional<qint64> SIS_FRMGERSERV::statusListed(int row) const {
    if (row < 1 || row > m_listed.size()) return std::nullopt;
    return m_listed[row - 1].number(QStringLiteral("SPK"));
}

void SIS_FRMGERSERV::CARREGAR_GRIDGERSERV() {
    proc(QStringLiteral("CARREGAR_GRIDGERSERV"), [this] {
        // AJUSTAR_GRIDGERSERV: the list laid out afresh, the print offered only for what it finds.
        BtImp->setVisible(false);
        gridtable::layout(GRIDGERSERV, gerserv::workListColumns());
        GRIDGERSERV->setVisible(true);
        const QString option = CMBOPCAO->Text();
        // The signed-in user, the option and the order shape the query. The two lists must be
        // filled by then, so CARREGAR_COMBO has to come first.
        const SqlText sql = gerserv::workListSql(login::context().userCode, option, CMBORDEM->Text());
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql.text, sql.params);
        gridtable::Load listed = gridtable::fill(GRIDGERSERV, gerserv::workListColumns(), rs);
        // Kept beside the grid because statusListed reads a row's status from here. The two must
        // be replaced together, or a row would be paired with another task's status.
        m_listed = std::move(listed.rows);
        if (listed.count > 0) {
            // Puts the current row on the last task, so Row() already points at a task before the
            // user clicks one.
            GRIDGERSERV->setRow(GRIDGERSERV->Rows() - 1);
            BtImp->setVisible(true);
            LBLTELA->setBackColor(kVerde);
            return;
        }
        LBLTELA->setBackColor(kVermelho);
        // Some options may have no text for an empty list; the caption already shown is then left
        // alone, and the red background alone tells that nothing was found.
        const QString caption = gerserv::emptyCaption(option);
        if (!caption.isEmpty()) LBLTELA->setCaption(caption);
    });
}

void SIS_FRMGERSERV::GRIDGERSERV_DblClick() {
    proc(QStringLiteral("GRIDGERSERV_DblClick"), [this] {
        const int row = GRIDGERSERV->Row();
        // With fewer than two rows there is just the title, and row 0 is not a task.
        if (GRIDGERSERV->Rows() < 2 || row < 1) return;
        m_tarefa = parse::key(GRIDGERSERV->TextMatrix(row, 7)).value_or(0);
        m_spk = statusListed(row);
        // The columns used are 1 for the issuer, 2 for the date, 3 for the hour, 4 for the subject
        // and 6 for the writer. A changed order in workListColumns has to be followed here.
        LBLEMITENTE->setCaption(GRIDGERSERV->TextMatrix(row, 1));
        LBLASSUNTO->setCaption(GRIDGERSERV->TextMatrix(row, 4));
        LBLDATA->setCaption(GRIDGERSERV->TextMatrix(row, 2));
        LBLHORA->setCaption(GRIDGERSERV->TextMatrix(row, 3));
        LBLREDATOR->setCaption(GRIDGERSERV->TextMatrix(row, 6));
        // The summary stands on the writing page, offered beside the list.
        TABGERAL->setTabVisible_(kTabServico, true);
        FRAMSG->setVisible(true);
        FRAMSG->setEnabled(true);
        // INICIAR offers just ANOTAR, so the commands for a picked task are shown by hand. The
        // return to INICIAR brings its own buttons back.
        for (QWidget* b : std::initializer_list<QWidget*>{BTLER, BTEXCLUIR, BTARQUIVAR}) b->setVisible(true);
        BTANOTAR->setVisible(false);
    });
}

void SIS_FRMGERSERV::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        CARREGAR_GRIDGERSERV();
    });
}

void SIS_FRMGERSERV::CMBORDEM_Click() {
    proc(QStringLiteral("CMBORDEM_Click"), [this] {
        // The order means nothing without an option to list, so it waits until one is chosen.
        if (CMBOPCAO->Text().isEmpty()) return;
        CARREGAR_GRIDGERSERV();
    });
}

void SIS_FRMGERSERV::CMBTIPOSERVICO_Click() {
    proc(QStringLiteral("CMBTIPOSERVICO_Click"), [this] {
        const QString tipo = CMBTIPOSERVICO->Text();
        if (tipo.isEmpty()) return;
        // The actions of the type chosen before must go first. Choosing INTERNO then gives SERVIÇO
        // INTERNO, the contact action and OUTROS.
        CMBACAO->Clear();
        for (const Acao& a : acoes())
            if (a.tipo == tipo) CMBACAO->AddItem(a.acao);
        CMBACAO->AddItem(kOutros);
        FRAREDACAO->setVisible(true);
        LBLTELA->setCaption(QStringLiteral("SELECIONE A AÇÃO A EXECUTAR"));
    });
}

void SIS_FRMGERSERV::CMBACAO_Click() {
    proc(QStringLiteral("CMBACAO_Click"), [this] {
        const QString acao = CMBACAO->Text(), tipo = CMBTIPOSERVICO->Text();
        if (acao.isEmpty()) return;
        // Everything an earlier action may have opened is hidden first, so the branches below need
        // only show what belongs to the new one.
        for (QWidget* w : std::initializer_list<QWidget*>{FRARAZAOSOCIAL, FRACONTATO, FRAASSUNTO, CMBSERVSEL, FRAPEDIDO, FRASERVICOINTERNO})
            w->setVisible(false);
        auto interno = [this](const QString& caption) {
            FRASERVICOINTERNO->setCaption(caption);
            LBLINTERNO->setCaption(kTextoInterno);
            FRASERVICOINTERNO->setVisible(true);
            FRAASSUNTO->setVisible(true);
        };
        // An internal service opens the text frame with its help, and a contact opens the party
        // and the text. An external action opens just the selection list; its frames wait for
        // CMBSERVSEL_Click.
        if (tipo == kInterno) {
            if (acao == kServicoInterno) interno(kServicoInterno);
            else if (acao == kEntrarContato) {
                FRARAZAOSOCIAL->setVisible(true);
                FRAASSUNTO->setVisible(true);
            }
        } else if (tipo == kExterno) {
            CMBSERVSEL->setVisible(true);
            CMBSERVSEL->Clear();
            for (const Acao& a : acoes())
                if (a.tipo == tipo && a.acao == acao)
                    for (const QString& s : a.selecoes) CMBSERVSEL->AddItem(s);
        }
        // Comes after the branches because it has to undo one of them: with EXTERNO the selection
        // list was shown above, but OUTROS has no entry in acoes(), so the list is empty and is
        // hidden again in favour of the free text.
        if (acao == kOutros) {
            CMBSERVSEL->setVisible(false);
            interno(kOutros);
        }
        FRAREDACAO->setVisible(true);
        LBLTELA->setCaption(QStringLiteral("SELECIONE A TAREFA A EXECUTAR"));
    });
}

void SIS_FRMGERSERV::CMBSERVSEL_Click() {
    proc(QStringLiteral("CMBSERVSEL_Click"), [this] {
        const QString sel = CMBSERVSEL->Text(), acao = CMBACAO->Text();
        if (sel.isEmpty()) return;
        TXTPEDIDO->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{FRARAZAOSOCIAL, FRAASSUNTO, FRAPEDIDO}) w->setVisible(false);
        // For an external service the action itself is the task kind. Its name is put in the list,
        // the click handler is called to find its code, and the list is locked so that name and
        // action stay the same.
        CMBTAREFA->setText_(acao);
        CMBTAREFA_Click();
        CMBTAREFA->setEnabled(false);
        // The selection must fit the action: PEDIDO COMPRA goes with the purchase order and RMA
        // with the RMA action, and both ask for a number. FORNECEDOR and FABRICANTE open the party
        // frame under either action.
        if ((sel == QLatin1String("PEDIDO COMPRA") && acao == kRetirarPedido) || (sel == QLatin1String("RMA") && acao == kRma)) {
            FRAPEDIDO->setVisible(true);
            TXTPEDIDO->setFocus();
        } else if (sel == QLatin1String("FORNECEDOR") || sel == QLatin1String("FABRICANTE")) {
            FRARAZAOSOCIAL->setVisible(true);
            // The selection's text is used unchanged as the party kind, the value by which
            // MOSTRAR_RAZAO looks for a register.
            CMBTIPO->setText_(sel);
            FRAASSUNTO->setVisible(true);
        }
    });
}

void SIS_FRMGERSERV::CMBTAREFA_Click() {
    proc(QStringLiteral("CMBTAREFA_Click"), [this] {
        if (CMBTAREFA->Text().isEmpty()) return;
        // Turns the chosen name into its CODIGO_TAREFA. LBLCODTAREFA is where GRAVAR_GERSERV takes
        // the code from, so code that sets the list's text has to run this too, as
        // CMBSERVSEL_Click does.
        LBLCODTAREFA->setCaption(QString::number(
            OBTER_CODIGO(CMBTAREFA, QStringLiteral("SIS_TAREFA"), QStringLiteral("NOME_TAREFA"), QStringLiteral("CODIGO_TAREFA"))));
    });
}

// Choosing the recipient fills the code that validate demands and the name that GRAVAR_GERSERV
// stores as nomeEmitente.
void SIS_FRMGERSERV::CMBDESTINATARIO_Click() {
    proc(QStringLiteral("CMBDESTINATARIO_Click"), [this] {
        if (CMBDESTINATARIO->Text().isEmpty()) return;
        if (const auto cf = gerserv::employeeNamed(CMBDESTINATARIO->Text())) LBLCODUSER->setCaption(QString::number(*cf));
        // The employee chosen is whom the service is for: the help frame names him, and the
        // task is listed under his name.
        LBLDESTINATARIO->setCaption(CMBDESTINATARIO->Text());
        LBLTELA->setCaption(QStringLiteral("SELECIONE O TIPO DE SERVIÇO -INTERNO OU EXTERNO"));
    });
}

void SIS_FRMGERSERV::MOSTRAR_CARGO() {
    proc(QStringLiteral("MOSTRAR_CARGO"), [this] {
        LBLDESTINATARIO->setCaption(QString());
        LBLCARGO->setCaption(gerserv::postOf(LBLDESTINATARIO->Caption()));
    });
}

void SIS_FRMGERSERV::CMBCIDADE_Click() {
    proc(QStringLiteral("CMBCIDADE_Click"), [this] {
        const gerserv::City city = gerserv::cityNamed(CMBCIDADE->Text());
        // An empty state or area code from the lookup changes nothing, so what is already on the
        // screen is kept.
        if (!city.uf.isEmpty()) LBLUF->setCaption(city.uf);
        if (!city.ddd.isEmpty()) TXTDDD->setText_(city.ddd);
    });
}

void SIS_FRMGERSERV::MOSTRAR_RAZAO() {
    proc(QStringLiteral("MOSTRAR_RAZAO"), [this] {
        // The pointer is null when the kind has no register, which must be ruled out before it is
        // used below.
        const gerserv::PartyRegister* r = gerserv::partyRegister(CMBTIPO->Text());
        // A kind no register holds shows no party.
        if (!r) {
            viewer::clear(this, gerserv::partyDisplay(gerserv::partyRegisters().first()));
            return;
        }
        // The party is looked for with both the code and the name on screen. When they lead to no
        // key, the display is left as it is.
        const std::optional<QVariant> key = gerserv::partyKey(*r, LblCodCLIFOR->Caption(), CMBRAZAOSOCIAL->Text());
        if (key) viewer::load(this, gerserv::partyDisplay(*r), *key);
    });
}

// Clears the name and what the register supplied. The kind and LBLESPECIE are left to
// LIMPAR_CAMPOS, which calls this first.
void SIS_FRMGERSERV::LIMPAR_RAZAO() {
    proc(QStringLiteral("LIMPAR_RAZAO"), [this] {
        CMBRAZAOSOCIAL->setText_(QString());
        for (ui::Label* l : {LBLBAIRRO, LBLCELULAR, LBLCIDADE, LBLCEP, LblCodCLIFOR, LBLCOMPL, LBLddd, LBLEMAIL, LBLENDERECO, LBLFAX, LBLFONE,
                             LBLNR, LBLUF1})
            l->setCaption(QString());
    });
}

void SIS_FRMGERSERV::TXTASSUNTO_KeyPress(int& key) {
    proc(QStringLiteral("TXTASSUNTO_KeyPress"), [&] {
        // Selected text will be replaced by the key, so a full box with a selection still accepts
        // typing. Codes below 32, such as Backspace (8) and Enter (13), pass at any length. At
        // kTexto - 1 characters one more goes in; at kTexto the key is set to 0, which drops it,
        // and the message appears.
        const int typed = TXTASSUNTO->textCursor().hasSelection() ? 0 : int(TXTASSUNTO->Text().size());
        if (key < 32 || typed < gerserv::kTexto) return;
        key = 0;
        ui::MsgBox(QStringLiteral("O TEXTO DA TAREFA TEM NO MAXIMO ") + QString::number(gerserv::kTexto) + QStringLiteral(" CARACTERES"),
                   ui::vbOKOnly | ui::vbExclamation);
    });
}

namespace {
// The registers of another module: what is set before each call; the module is not here.
void otherRegister() {
    g::FORMULARIO_ATUAL = QStringLiteral("GERSERV");
    g::CONTEXTO_CHAMADOR = QStringLiteral("GERSERV");
    g::PROCESSO_CHAMADOR.clear();
}
} // namespace

void SIS_FRMGERSERV::BtCliente_Click() { proc(QStringLiteral("BtCliente_Click"), [] { otherRegister(); }); }
void SIS_FRMGERSERV::BTFORNECEDOR_Click() { proc(QStringLiteral("BTFORNECEDOR_Click"), [] { otherRegister(); }); }
void SIS_FRMGERSERV::BTFABRICANTE_Click() { proc(QStringLiteral("BTFABRICANTE_Click"), [] { otherRegister(); }); }
void SIS_FRMGERSERV::BTTAREFA_Click() { proc(QStringLiteral("BTTAREFA_Click"), [] {}); }

void SIS_FRMGERSERV::MNUCAD_TAREFA_GERSERV_Click() {
    // On its exit button that screen calls recarregarTarefas here with the names as they then
    // stand.
    proc(QStringLiteral("MNUCAD_TAREFA_GERSERV_Click"), [] { viewer::open<SIS_FRMCADASTRO_TAREFA>(); });
}

// Replaces the whole list, so a task chosen before has to be chosen again; validate asks for it,
// and the new choice sets the code afresh.
void SIS_FRMGERSERV::recarregarTarefas(const QStringList& nomes) {
    CMBTAREFA->Clear();
    for (const QString& n : nomes) CMBTAREFA->AddItem(n);
}

void SIS_FRMGERSERV::mouseReleaseEvent(QMouseEvent* e) {
    // Turns Qt's button into the numbers Form_MouseUp expects: 1 for left, 2 for right and 4 for
    // the others. The event still goes on to the base form.
    Form_MouseUp(e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4);
    FormFrame::mouseReleaseEvent(e);
}

void SIS_FRMGERSERV::Form_MouseUp(int button) {
    if (button == 2) MNU_FRMCADTAREFA.popup();
}

void SIS_FRMGERSERV::BtImp_Click() {
    proc(QStringLiteral("BtImp_Click"), [this] { IMPRESSAO(); });
}

void SIS_FRMGERSERV::IMPRESSAO() {
    proc(QStringLiteral("IMPRESSAO"), [this] {
        const int answer = ui::MsgBox(QStringLiteral("DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"), ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atenção"));
        // Hidden whichever answer is given; CARREGAR_GRIDGERSERV shows it again when it finds
        // tasks.
        BtImp->setVisible(false);
        if (answer == ui::vbYes) GRAVAR_IMPRGERSERV();
    });
}

void SIS_FRMGERSERV::GRAVAR_IMPRGERSERV() {
    proc(QStringLiteral("GRAVAR_IMPRGERSERV"), [this] {
        QList<gerserv::StagedTask> rows;
        // isHidden tells whether the grid itself was hidden, not whether its page is in front, so
        // a list on a page behind still counts. With the grid in use the whole list is staged;
        // otherwise the single task on screen is.
        if (!GRIDGERSERV->isHidden()) {
            // Starts at 1 to leave out the title row: with Rows() at 4, three tasks are staged.
            // The cells go in grid order, which fromListRow depends on.
            for (int r = 1; r < GRIDGERSERV->Rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < 8; ++c) cells << GRIDGERSERV->TextMatrix(r, c);
                rows << gerserv::fromListRow(cells);
            }
        } else {
            gerserv::StagedTask t;
            t.nrMsg = QString::number(m_tarefa);
            t.status = prioridade();
            // Date and hour are those of the staging, taken from the working date and the clock,
            // not the ones the task shows.
            t.dtEm = login::workingDateText();
            t.hora = ui::Now().time().toString(QStringLiteral("HH:mm:ss"));
            t.cf = LBLCODUSER->Caption();
            t.assunto = CMBACAO->Text();
            t.texto = TXTASSUNTO->Text();
            t.nomeUsuario = CMBDESTINATARIO->Text();
            rows << t;
        }
        // The rows are handed over under this workstation's name in one call, and a refusal is
        // shown to the user.
        if (const auto staged = gerserv::stage(login::context().workstation, rows); staged.refused()) step::show(staged.refusal());
    });
}
