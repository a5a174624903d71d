/*
 * Drives the internal mail screen: lists a user's messages by folder, opens one, marks it read,
 * archives or deletes it, and composes a new one. A state name held by the base frame decides
 * which panels, tabs and buttons show, and handlers mostly set labels, then call setState, then
 * INICIAR_TELA. Captions double as storage: the message number, recipient code, sender kind and
 * party code live in labels that later steps read back, so filling and clearing them in the right
 * order matters. Writes go through the mail functions, whose refusals are shown to the user, and
 * the party search fills the sender's details from the register of the chosen kind.
 */
#include "tools/mail/SIS_FRMCORREIO.h"
#include "forms/Refusals.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/PartyRegisters.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Ui.h"
#include "rules/purchase/PurchaseChecks.h"

#include <optional>

TESRON_REGISTER_FORM(SIS_FRMCORREIO)

const QString SIS_FRMCORREIO::kTitle = QStringLiteral("CORREIO");
// These two captions are also the search mode. LBLMNOMECLIENTE_Click swaps them on FRAGRID and
// TXTPESQUISA_Change compares against them, so the frame must start with one of the two and
// nothing else may rewrite its caption.
const QString SIS_FRMCORREIO::kDireta = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString SIS_FRMCORREIO::kDetalhada = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

namespace {

// The first two lines alternate in showRecipient: the recipient is asked for until one is chosen,
// then the sender. showSender replaces them once the sender's kind is known.
const QString kSelecioneDestinatario = QStringLiteral("SELECIONE O DESTINATARIO");
const QString kInformeRemetente = QStringLiteral("INFORME O REMENTE DA MENSAGEM");
// What the help line asks for once the sender's kind is chosen: what the kind's tab takes.
const QString kInformeMensagem = QStringLiteral("INFORME O ASSUNTO PRINCIPAL E A MENSAGEM E TECLE SALVAR");
const QString kSelecioneRazao = QStringLiteral("SELECIONE O TIPO DE RAZAO E PESQUISE A RAZÃO SOCIAL DO REMENTENTE");
const QString kInformeContato = QStringLiteral("INFORME OS DADOS DO NOVO CONTATO E A MENSAGEM E TECLE SALVAR");
// State names, compared as text with state() and used as keys for the panels, the work and the
// status rules set up in the constructor. INCLUIR, ARQUIVAR and EXCLUIR have no row of panels
// there; the button handlers set them around a write.
const QString kIniciar = QStringLiteral("INICIAR"), kConsultar = QStringLiteral("CONSULTAR"), kAnotar = QStringLiteral("ANOTAR"),
              kSel = QStringLiteral("SEL"), kLer = QStringLiteral("LER"), kIncluir = QStringLiteral("INCLUIR"),
              kArquivar = QStringLiteral("ARQUIVAR"), kExcluir = QStringLiteral("EXCLUIR"), kAlterar = QStringLiteral("ALTERAR"),
              kReparar = QStringLiteral("REPARAR");
const QString kAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");
// The situation column produces these texts, GRIDCORREIO_DblClick copies the cell to
// LBLPOSICAO_MSG, and MOSTRAR_BOTOES compares that label with kMsgNova to offer the delete button.
// Changing the wording anywhere but here would break that link.
const QString kMsgNova = QStringLiteral("MSG NOVA"), kMsgLida = QStringLiteral("MSG LIDA");
// What the masked boxes hold when nothing is typed, one underscore for each # of the mask:
// ####.#### gives ____.____ here. They must follow the masks given in the constructor. kVazioFone
// is also recognised in stored contact numbers, where it counts as no number.
const QString kVazioCep = QStringLiteral("_____-___"), kVazioFone = QStringLiteral("____.____");
const QString kVazioCnpj = QStringLiteral("__.___.___/____-__"), kVazioCpf = QStringLiteral("___.___.___-__");
const QString kNaoLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA");
// Step codes that stateForStep turns into states. The handlers also write them to LBLPKE and use
// them to look up the matching text for CMBSEL.
constexpr qint64 kPassoAnotar = 4891, kPassoConsultar = 4890, kPassoReparar = 45;

// Back colours (R + 256 G + 65536 B).
constexpr qint64 rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
// For example, rgb(192, 255, 192) is 192 + 256 * 255 + 65536 * 192 = 192 + 65280 + 12582912 =
// 12648384. The first colour marks the help line when the folder has rows, the second when it has
// none.
constexpr qint64 kVerdeClaro = rgb(192, 255, 192), kVermelhoClaro = rgb(255, 192, 192);

// A folder: the status it lists and the help line it writes with rows and without.
struct Folder {
    // Both the entry shown in CMBOPCAO and the key folderOf searches by, so it has to match
    // exactly, accents and spacing included.
    const char* text;
    // Appended as it stands to the list's WHERE clause, so it starts with a space and AND, or is
    // empty for no status limit. It is fixed text from this table and never holds user input.
    const char* condition;
    // A null here or in the next field leaves the help line as it was, which is what happens for
    // TODAS MENSAGEM.
    const char* found;
    const char* none;
};
// The order here is the order of the entries in CMBOPCAO. The pending folder is defined by
// exclusion: it takes the new and the read messages together, since it leaves out just the status
// that the archived folder lists.
const Folder kFolders[] = {
    {"MENSAGEM MOVAS", " AND A.SPK = 925", "TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO"},
    {"MENSAGEM LIDAS", " AND A.SPK = 926", "TEM MENSAGEM(S) LIDA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM LIDAS DISPONIVEL NO MOMENTO"},
    {"MENSAGEM ARQUIVADAS", " AND A.SPK = 928",
     "TEM MENSAGEM(S) ARQUIVADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM ARQUIVADA NO MOMENTO"},
    {"MENSAGEM PENDENTE", " AND A.SPK <> 928", "TEM MENSAGEM(S) PENDENTE(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM PENDENTE NO MOMENTO"},
    {"TODAS MENSAGEM", "", nullptr, nullptr},
    {"SELECIONAR MENSAGEM", "", "TEM MENSAGEM(S) SELECIONADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM SELECIONADA NO MOMENTO"},
};
// The result points into the static table, so it stays valid for the whole run and is not to be
// freed.
const Folder* folderOf(const QString& text) {
    for (const Folder& f : kFolders)
        if (text == QString::fromUtf8(f.text)) return &f;
    // Text that matches no folder, an empty choice included, gives null. CARREGAR_GRIDCORREIO then
    // adds no status condition and leaves the help text alone.
    return nullptr;
}

// The message number closes each order, so messages with the same name or date keep a steady
// sequence between loads. An empty or unknown choice sorts by the number alone.
QString orderOf(const QString& choice) {
    if (choice == QLatin1String("NOME")) return QStringLiteral(" ORDER BY A.NOME_EMITENTE, A.NR_MSG");
    if (choice == QLatin1String("EMITENTE")) return QStringLiteral(" ORDER BY A.NOME_REDATOR, A.NR_MSG");
    // This choice has an accented letter, so it is compared as a QStringLiteral; a QLatin1String
    // would read its UTF-8 bytes one by one and not match.
    if (choice == QStringLiteral("EMISSÃO")) return QStringLiteral(" ORDER BY A.DT_EM, A.NR_MSG");
    return QStringLiteral(" ORDER BY A.NR_MSG");
}

// A row's colour by its priority.
qint64 priorityColour(const QString& priority) {
    // The texts compared are the STATUS_MSG values shown in the grid's status cell. A priority
    // renamed in its table would fall through to the last colour.
    if (priority == QLatin1String("1-NORMAL")) return rgb(0, 255, 0);
    if (priority == QLatin1String("2-URGENTE")) return rgb(128, 255, 255);
    if (priority == QLatin1String("3-SUPER URGENTE")) return rgb(255, 128, 128);
    // An empty status, as the LEFT JOIN gives for a message whose priority code is not in the
    // table, is coloured here too.
    return kVermelhoClaro;
}

// One description serves the grid's layout, the SELECT list and the load, so a column added here
// reaches all three. Its A. and M. prefixes refer to the tables as CARREGAR_GRIDCORREIO names them
// in its FROM clause.
const viewer::ResultProfile& folderProfile() {
    // The inner function runs once, on the first call, and later calls return the same object by
    // reference.
    static const viewer::ResultProfile p = [] {
        viewer::ResultProfile p;
        // In the list's own order, narrow enough that a short subject leaves the situation and
        // the writer in view; a longer subject widens its column to be read whole.
        p.columns = {
            {QStringLiteral("STATUS"), 1200, 4, QStringLiteral("M.STATUS_MSG")},
            {QStringLiteral("EMITENTE"), 1800, 1, QStringLiteral("A.NOME_EMITENTE")},
            {QStringLiteral("DATA EMISSÃO"), 1400, 4, QStringLiteral("A.DT_EM"), gridtable::Fmt::Date},
            {QStringLiteral("HORA"), 900, 4, QStringLiteral("A.HR_EM")},
            {QStringLiteral("ASSUNTO"), 1800, 1, QStringLiteral("A.ASSUNTO")},
            {QStringLiteral("SITUACÃO"), 1100, 1, QStringLiteral("A.SPK"), gridtable::Fmt::Text, {},
             [](const gridtable::RowView& v) {
                 const db::Field spk = v[QStringLiteral("SPK")];
                 // A message without a status shows a blank cell, which equals neither text and so
                 // does not count as new.
                 if (spk.isNull()) return QString();
                 // Anything but 925 reads as MSG LIDA: a row with 926 and an archived one with 928
                 // look the same in this column.
                 return spk.toString() == QLatin1String("925") ? kMsgNova : kMsgLida;
             }},
            {QStringLiteral("REDATOR"), 1400, 1, QStringLiteral("A.NOME_REDATOR")},
            {QStringLiteral("MSG"), 800, 1, QStringLiteral("A.NR_MSG"), gridtable::Fmt::Number},
        };
        p.countPrefix = QStringLiteral("Foram selecionados >> ");
        p.countSuffix = QStringLiteral(" Items");
        return p;
    }();
    return p;
}

// Shared by AJUSTAR_GRIDSELRAZAO and CARREGAR_GRIDSELRAZAO, so the headings laid out before a
// search are the ones the results arrive under.
const viewer::ResultProfile& partyProfile() {
    static const viewer::ResultProfile p = [] {
        viewer::ResultProfile p;
        p.columns = partysearch::columns();
        p.emptyText = kNaoLocalizado;
        return p;
    }();
    return p;
}

// Shorthand for the usual binding of one column to one control. Both names are read as Latin-1,
// which is enough for the plain ASCII names passed here; nullText is empty unless given.
viewer::Binding plain(const char* control, const char* column, const QString& nullText = QString()) {
    return {QString::fromLatin1(control), QString::fromLatin1(column), viewer::Format::Plain, nullText, {}, {}};
}

// The message shown: one statement over its number.
const viewer::Record& messageRecord() {
    static const viewer::Record r = [] {
        viewer::Record r;
        // The LEFT JOINs keep the message itself in the result when its sender kind, priority,
        // writer, status or contact row is gone. The contact is matched by number and by the
        // recipient's code, so the number alone is not enough to pick up a contact from someone
        // else's book. HR_EM is cast to text because the issue line cuts it as a string. The one
        // parameter is the message number.
        r.sql = QStringLiteral(
            "SELECT A.NR_MSG, A.cUS_Dest, A.IDtREMT, A.NOME_REDATOR, A.NOME_EMITENTE, A.ASSUNTO, A.TEXTO, A.IDcep, A.NUMERO, A.COMPLEMENTO,"
            " A.sMSG, A.DT_EM, CAST(A.HR_EM AS CHAR) AS HR_EM, A.CUS, A.SPK, A.CRS, A.IDtRS, T.TIPO_REMETENTE, M.STATUS_MSG, U.NOME, Z.STATUS,"
            " G.NR_CONTATO, G.DDD, G.teleFONE, G.CELULAR, G.EMAIL"
            " FROM SIS_CORREIO A LEFT JOIN sis_correio_idremetente T ON T.IDtREMT = A.IDtREMT"
            " LEFT JOIN sis_correio_statusmsg M ON M.sMSG = A.sMSG LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
            " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK"
            " LEFT JOIN SIS_AGENDA G ON G.NR_CONTATO = A.NR_CONTATO AND G.CF = A.cUS_Dest WHERE A.SIT_REG = 'E' AND A.NR_MSG = ?");
        r.bindings = {plain("LBLcUS_Dest", "cUS_Dest", QStringLiteral("0"))};
        // The subject is bound twice: to LBLASSUNTO on the message's own tab and to TXTASSUNTOPRI
        // on the text tab. The labels for SPK, CRS and IDtRS are filled for later steps: held
        // reads the status, and MOSTRAR_DADOS uses the other two to find the sender.
        r.bindings << viewer::codeText(QStringLiteral("LBLIDtREMT"), QStringLiteral("IDtREMT"), QStringLiteral("LBLTIPO_REMETENTE"),
                                       QStringLiteral("TIPO_REMETENTE"), QStringLiteral("0"))
                   << plain("LBLNOME_REDATOR", "NOME_REDATOR") << plain("LBLNOME_EMITENTE", "NOME_EMITENTE") << plain("LBLASSUNTO", "ASSUNTO")
                   << plain("TXTASSUNTOPRI", "ASSUNTO") << plain("TXTASSUNTO", "TEXTO") << plain("LBLIDcep", "IDcep")
                   << plain("TXTNUMERO", "NUMERO") << plain("TXTCOMPLEMENTO", "COMPLEMENTO")
                   << viewer::codeText(QStringLiteral("LBLsMSG"), QStringLiteral("sMSG"), QStringLiteral("LBLSTATUS_MSG"),
                                       QStringLiteral("STATUS_MSG"), QStringLiteral("0"))
                   << plain("LBLSPK", "SPK") << plain("LBLCRS", "CRS") << plain("LBLIDtRS", "IDtRS");
        viewer::Binding issued = plain("LBLFCEMISSAO_CORREIO", "NOME");
        // Builds the writer's name, the date and the time joined by hyphens, in the form
        // NAME-dd/MM/yyyy-hh:mm:ss, and shortens it where a part is missing.
        issued.compose = [](const db::Recordset& row) {
            QString t = row[QStringLiteral("NOME")].toString();
            const db::Field d = row[QStringLiteral("DT_EM")];
            // Without a date the time is dropped as well, so the text never shows an hour with no
            // day.
            if (d.isNull()) return t;
            t += QLatin1Char('-') + d.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            const db::Field h = row[QStringLiteral("HR_EM")];
            // Eight characters are hh:mm:ss; a time such as 08:15:30.000 loses its fraction here.
            return h.isNull() ? t : t + QLatin1Char('-') + h.toString().left(8);
        };
        r.bindings << issued;
        // The contact the message was filed with, while the recipient's book still holds him.
        r.bindings << plain("LBLNR_CONTATO", "NR_CONTATO") << plain("LBLEMAIL_CONTATO", "EMAIL");
        // Makes a binding that puts the area code before the number: area 11 and number 5555.0100
        // give (11) 5555.0100, and an empty area gives 5555.0100.
        const auto phone = [](const char* control, const char* column, const char* areaColumn) {
            viewer::Binding b = plain(control, column);
            // The column names are captured by value because this inner function runs long after
            // the outer call has returned. The pointers themselves stay good, as they are given
            // string literals.
            b.compose = [column, areaColumn](const db::Recordset& row) {
                const QString number = row[QString::fromLatin1(column)].toString();
                // An untouched phone mask stored as text counts as no number, so the box stays
                // blank instead of showing underscores or a lone area code.
                if (number.isEmpty() || number == kVazioFone) return QString();
                const QString area = areaColumn ? row[QString::fromLatin1(areaColumn)].toString() : QString();
                return area.isEmpty() ? number : QStringLiteral("(") + area + QStringLiteral(") ") + number;
            };
            return b;
        };
        r.bindings << phone("LBLFONE_CONTATO", "teleFONE", "DDD") << phone("LBLCELULAR_CONTATO", "CELULAR", "DDD");
        r.keepsWhenMissing = true;
        return r;
    }();
    return r;
}

// The party shown, from the bindings of its register's row.
QList<viewer::Binding> partyBindings() {
    QList<viewer::Binding> b = {plain("LBLTIPORAZAO", "TIPO_RS")};
    viewer::Binding name = plain("LBLRAZAOSOCIAL", "RAZAO_SOCIAL");
    // The shown name is worked out from three columns of the row, so the display query has to
    // bring CADASTRO and NOME_FILIAL as well as RAZAO_SOCIAL.
    name.compose = [](const db::Recordset& row) {
        return partysearch::shownName(row[QStringLiteral("CADASTRO")].toString(), row[QStringLiteral("RAZAO_SOCIAL")].toString(),
                                      row[QStringLiteral("NOME_FILIAL")].toString());
    };
    b << name;
    // Each pair is a label and the column of the register's display row that fills it. LBLCLASSE
    // matters beyond display: MOSTRAR_RAZAO reads it afterwards to choose the document box.
    for (const auto& [c, col] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LBLENDERECO", "ENDERECO"}, {"LBLNUMERO", "NUMERO"}, {"LBLCOMPLEMENTO", "COMPLEMENTO"}, {"LBLBAIRRO", "BAIRRO"},
             {"LBLCIDADE", "CIDADE"}, {"LBLTELEFONE", "TELEFONE"}, {"LBLUFDESTINO", "UF"}, {"LBLEMAIL", "EMAIL"}, {"LBLddd", "DDD"},
             {"LBLCEP", "CEP"}, {"LBLCLASSE", "CLASSE"}, {"LBLCONTATO_PRINCIPAL", "CONTATO_PRINCIPAL"}})
        b << plain(c, col);
    // A company's IE and CNPJ, a person's RG and CPF.
    auto byClass = [](const char* control, const char* company, const char* person) {
        // CLASSE is named as the bound column, but the text comes from compose, which picks
        // another column of the same row.
        viewer::Binding d = plain(control, "CLASSE");
        d.compose = [company, person](const db::Recordset& row) {
            // Class J takes the first column and any other value the second, so LBLCNPJCPF shows
            // CNPJ for J and CPF for F.
            return row[QString::fromLatin1(row[QStringLiteral("CLASSE")].toString() == QLatin1String("J") ? company : person)].toString();
        };
        return d;
    };
    b << byClass("LBLIERG", "IE", "RG") << byClass("LBLCNPJCPF", "CNPJ", "CPF");
    return b;
}

} // namespace

// The order in here matters. Widgets that need their own constructor arguments are created first,
// setControls then places them with the rest, and the lists, panels, states and handlers come
// after because they use those pointers. The two result lists start with null grids for the same
// reason and get their real ones further down.
SIS_FRMCORREIO::SIS_FRMCORREIO()
    : FormFrame({.title = kTitle, .formCode = 111, .keepsCallerProcess = true}), m_folder(nullptr, nullptr), m_parties(nullptr, nullptr) {
    setWindowTitle(QStringLiteral("CORREIO INTERNO DO SISTEMA VANTORIS"));

    // The position of a title is the tab's index, which the control table uses in parents such as
    // TABGERAL/3 for the new message. Inserting or moving a title means renumbering those parents
    // and the tab constants together.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("CORREIO INTERNO"), QStringLiteral("RAZAO SOCIAL"), QStringLiteral("MENSAGEM"),
                                 QStringLiteral(" Nova Msg Correio"), QStringLiteral("CONTATO NOVO"), QStringLiteral("Mensagem(s)")});
    TABGERAL->setTwips(120, 1440, 10200, 6840);
    GRIDCORREIO = new ui::FlexGrid(QStringLiteral("GRIDCORREIO"), this, 2, 2);
    GRIDRAZAO = new ui::FlexGrid(QStringLiteral("GRIDRAZAO"), this, 2, 8);
    TXTASSUNTO = new ui::MultiLineTextBox(QStringLiteral("TXTASSUNTO"), this);
    TXTASSUNTO->setMaxLength(mail::kTexto);
    // These masks and the empty texts at the top go in pairs; a change to one needs the same
    // change to the other, as the code resets the boxes by writing the empty text.
    MaskEdBox1 = new ui::MaskEdBox(QStringLiteral("MaskEdBox1"), this, QStringLiteral("####.####"));
    MSKCNPJ = new ui::MaskEdBox(QStringLiteral("MSKCNPJ"), this, QStringLiteral("##.###.###/####-##"));
    // The document and phone boxes stand before their prompts, under no caption of their own.
    MaskEdBox1->setAccessibleName(QStringLiteral("FONE"));
    MSKCNPJ->setAccessibleName(QStringLiteral("CNPJ"));
    MSKCPF = new ui::MaskEdBox(QStringLiteral("MSKCPF"), this, QStringLiteral("###.###.###-##"));
    MSKCPF->setAccessibleName(QStringLiteral("CPF"));
    MSKCEP = new ui::MaskEdBox(QStringLiteral("MSKCEP"), this, QStringLiteral("#####-###"));
    MSKTEL = new ui::MaskEdBox(QStringLiteral("MSKTEL"), this, QStringLiteral("####.####"));
    MSKFAX = new ui::MaskEdBox(QStringLiteral("MSKFAX"), this, QStringLiteral("####.####"));
    MSKCEL = new ui::MaskEdBox(QStringLiteral("MSKCEL"), this, QStringLiteral("####.####"));

    using K = Kind;
    const QString fo = QStringLiteral("FRAOPCAO"), fc = QStringLiteral("FRACORREIO"), fr = QStringLiteral("FRARAZAOSOCIAL"),
                  fs = QStringLiteral("FRAOPCSTRAZAO"), fg = QStringLiteral("FRAGRID"), ft = QStringLiteral("FRATELEFONE"),
                  fd = QStringLiteral("FRADOC"), fm = QStringLiteral("FRAMENSAGEM"), fe = QStringLiteral("FRAREDACAO"),
                  fp = QStringLiteral("FRAMSGPRONTA"), fa = QStringLiteral("FRAANOTAR"), fu = QStringLiteral("FRAUSUARIO"),
                  fus = QStringLiteral("FRAUSUARIO_SEL"), fam = QStringLiteral("FRAANOTAR_MSG"), fk = QStringLiteral("FRACONTATO"),
                  fl = QStringLiteral("FRAMSG_CORREIO");
    // A caption above its field.
    auto over = [](const QString& parent, const char* name, int left, int top, int width, const char* caption) {
        return Control{K::Label, QString::fromLatin1(name), parent, left, top, width, 255, QString::fromUtf8(caption)};
    };
    // Several entries share one place on purpose, so one at a time may be visible: FRADADOS and
    // TABGERAL, the three search frames FRAGRID, FRATELEFONE and FRADOC, the boxes MSKCNPJ, MSKCPF
    // and TXTDOC, and the frames FRAUSUARIO and FRAUSUARIO_SEL. Existing entries place widgets
    // created above. Field entries have no position; labels such as LBLNR_MSG and LBLCRS hold
    // values for the code to read back.
    QList<Control> c = {
        {K::Frame, Name(fo, FRAOPCAO), {}, 120, 60, 10200, 780, QStringLiteral("CORREIO INTERNO")},
        {K::Existing, QStringLiteral("CMBSEL"), fo, 120, 300, 4200, 315, {}, 1},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), fo, 4440, 300, 3240, 315, {}, 2},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR), fo, 7800, 300, 2280, 315, QStringLiteral("ORDENAR POR"), 3},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 120, 900, 10200, 480},
        {K::Field, TESRON_MEMBER(LBLOUTROFORN), {}},
        {K::Field, TESRON_MEMBER(LBLNR_MSG), {}},
        {K::Field, TESRON_MEMBER(LBLcUS_Dest), {}},

        {K::Frame, TESRON_MEMBER(FRADADOS), {}, 120, 1440, 10200, 6840, QStringLiteral("CORREIO INTERNO VANTORIS")},
        {K::Label, QStringLiteral("LBLMDADOS"), QStringLiteral("FRADADOS"), 240, 360, 9720, 600,
         QStringLiteral("ESCOLHA NA LISTA DE CIMA A PASTA DE MENSAGENS OU UMA NOVA MENSAGEM")},

        // Tab 0: the message shown.
        {K::Frame, Name(fc, FRACORREIO), QStringLiteral("TABGERAL/0"), 60, 60, 9960, 6240, QStringLiteral("MENSAGEM SELECIONADA")},
        over(fc, "LBLMEMISSAO", 120, 300, 5400, "EMITIDO POR - DATA E HORA"),
        {K::Box, TESRON_MEMBER(LBLFCEMISSAO_CORREIO), fc, 120, 570, 5400, 315},
        over(fc, "LBLMPOSICAO", 5640, 300, 1440, "SITUAÇÃO"),
        {K::Box, TESRON_MEMBER(LBLPOSICAO_MSG), fc, 5640, 570, 1440, 315},
        over(fc, "LBLMSTATUS", 7200, 300, 2640, "PRIORIDADE"),
        {K::Box, TESRON_MEMBER(LBLSTATUS_MSG), fc, 7200, 570, 2640, 315},
        over(fc, "LBLMEMITENTE", 120, 990, 6000, "EMITENTE"),
        {K::Box, TESRON_MEMBER(LBLNOME_EMITENTE), fc, 120, 1260, 6000, 315},
        over(fc, "LBLMREMETENTE", 6240, 990, 3600, "REMETENTE"),
        {K::Box, TESRON_MEMBER(LBLTIPO_REMETENTE), fc, 6240, 1260, 3600, 315},
        over(fc, "LBLMREDATOR", 120, 1680, 6000, "REDATOR"),
        {K::Box, TESRON_MEMBER(LBLNOME_REDATOR), fc, 120, 1950, 6000, 315},
        over(fc, "LBLMASSUNTOSEL", 120, 2370, 9720, "ASSUNTO"),
        {K::Box, TESRON_MEMBER(LBLASSUNTO), fc, 120, 2640, 9720, 315},
        // A new contact as sender: how to reach him, from the recipient's address book.
        over(fc, "LBLMFONE_CONTATO", 120, 3060, 2400, "FONE DO CONTATO"),
        {K::Box, TESRON_MEMBER(LBLFONE_CONTATO), fc, 120, 3330, 2400, 315},
        over(fc, "LBLMCELULAR_CONTATO", 2640, 3060, 2400, "CELULAR"),
        {K::Box, TESRON_MEMBER(LBLCELULAR_CONTATO), fc, 2640, 3330, 2400, 315},
        over(fc, "LBLMEMAIL_CONTATO", 5160, 3060, 4680, "EMAIL"),
        {K::Box, TESRON_MEMBER(LBLEMAIL_CONTATO), fc, 5160, 3330, 4680, 315},
        {K::Field, TESRON_MEMBER(LBLNR_CONTATO), fc},
        {K::Field, TESRON_MEMBER(LBLIDtREMT), fc},
        {K::Field, TESRON_MEMBER(LBLsMSG), fc},

        // Tab 1: the party search and the party shown.
        {K::Frame, Name(fr, FRARAZAOSOCIAL), QStringLiteral("TABGERAL/1"), 60, 60, 9960, 6240, QStringLiteral("RAZAO SOCIAL")},
        {K::Frame, Name(fs, FRAOPCSTRAZAO), fr, 120, 240, 9720, 900, QStringLiteral("OPÇOES  CONSUTA")},
        over(fs, "LBLMTIPORAZAO", 120, 240, 2400, "TIPO DE RAZAO"),
        {K::ComboBox, TESRON_MEMBER(CMBTIPORAZAO, Click), fs, 120, 510, 2400, 315, {}, 20},
        {K::Option, TESRON_MEMBER(OPTPESQ_NOME), fs, 2760, 540, 1200, 255, QStringLiteral("NOME")},
        {K::Option, TESRON_MEMBER(OPTPESQ_DOCUMENTO), fs, 4080, 540, 1560, 255, QStringLiteral("DOCUMENTO")},
        {K::Option, TESRON_MEMBER(OPTPESQFONE), fs, 5760, 540, 1200, 255, QStringLiteral("FONE")},
        {K::Frame, Name(fg, FRAGRID), fr, 120, 1200, 9720, 960, kDireta},
        {K::TextBox, TESRON_MEMBER(TXTPESQUISA, KeyPress), fg, 120, 420, 4200, 315, QStringLiteral("PESQUISA DA RAZÃO SOCIAL"), 21, 150},
        {K::Option, TESRON_MEMBER(OPTQQPARTE), fg, 4440, 450, 1320, 255, QStringLiteral("Q.Q PARTE")},
        {K::Option, TESRON_MEMBER(OPTCOMECA), fg, 5820, 450, 1200, 255, QStringLiteral("COMEÇO")},
        {K::Option, TESRON_MEMBER(OPTFIM), fg, 7080, 450, 780, 255, QStringLiteral("FIM")},
        {K::Label, TESRON_MEMBER(LBLMNOMECLIENTE, Click), fg, 7920, 300, 1680, 255, QStringLiteral("RAZÃO SOCIAL")},
        {K::Label, TESRON_MEMBER(LBLLIMPARPESQUISA, Click), fg, 7920, 600, 1680, 255, QStringLiteral("LIMPAR PESQUISA")},
        {K::Frame, Name(ft, FRATELEFONE), fr, 120, 1200, 9720, 960, {}},
        {K::ComboBox, TESRON_MEMBER(CMBFONE, Click), ft, 120, 420, 2400, 315, QStringLiteral("TIPO DE FONE")},
        {K::Existing, QStringLiteral("MaskEdBox1"), ft, 2640, 420, 1440, 315, {}, 22},
        {K::Label, TESRON_MEMBER(LBLMTEL), ft, 4200, 450, 5400, 255, QStringLiteral("INFORME O TELEFONE E TECLE ENTER")},
        {K::Frame, Name(fd, FRADOC), fr, 120, 1200, 9720, 960, {}},
        {K::ComboBox, TESRON_MEMBER(CMBDOC, Click), fd, 120, 420, 1440, 315, QStringLiteral("TIPO DE DOCUMENTO")},
        {K::Existing, QStringLiteral("MSKCNPJ"), fd, 1680, 420, 2400, 315, {}, 23},
        {K::Existing, QStringLiteral("MSKCPF"), fd, 1680, 420, 2400, 315, {}, 24},
        {K::TextBox, TESRON_MEMBER(TXTDOC), fd, 1680, 420, 2400, 315, QStringLiteral("DOCUMENTO"), 25, 20},
        {K::Label, TESRON_MEMBER(LBLMDOC), fd, 4200, 450, 5400, 255, QStringLiteral("INFORME O DOCUMENTO")},
        {K::Existing, TESRON_MEMBER(GRIDRAZAO, Click), fr, 120, 2220, 9720, 1560},
        {K::Box, TESRON_MEMBER(LBLTIPORAZAO), fr, 120, 3900, 2400, 315},
        {K::Label, TESRON_MEMBER(LBLRAZAOSOCIAL, Click), fr, 2640, 3900, 7200, 315},
        over(fr, "LBLMENDERECO", 120, 4290, 1080, "ENDEREÇO"),
        {K::Box, TESRON_MEMBER(LBLENDERECO), fr, 1200, 4260, 4680, 315},
        over(fr, "LBLMNUMERO", 6000, 4290, 840, "NUMERO"),
        {K::Box, TESRON_MEMBER(LBLNUMERO), fr, 6840, 4260, 960, 315},
        over(fr, "LBLMCOMPL", 7920, 4290, 720, "COMPL."),
        {K::Box, TESRON_MEMBER(LBLCOMPLEMENTO), fr, 8640, 4260, 1200, 315},
        over(fr, "LBLMBAIRRO", 120, 4680, 1080, "BAIRRO"),
        {K::Box, TESRON_MEMBER(LBLBAIRRO), fr, 1200, 4650, 3000, 315},
        over(fr, "LBLMCIDADE", 4320, 4680, 840, "CIDADE"),
        {K::Box, TESRON_MEMBER(LBLCIDADE), fr, 5160, 4650, 2640, 315},
        over(fr, "LBLMUF", 7920, 4680, 600, "UF :"),
        {K::Box, TESRON_MEMBER(LBLUFDESTINO), fr, 8520, 4650, 480, 315},
        over(fr, "LBLMCEP", 120, 5070, 1080, "CEP :"),
        {K::Box, TESRON_MEMBER(LBLCEP), fr, 1200, 5040, 1320, 315},
        over(fr, "LBLMDDD", 2640, 5070, 600, "DDD:"),
        {K::Box, TESRON_MEMBER(LBLddd), fr, 3240, 5040, 600, 315},
        over(fr, "LBLMTELEFONE", 3960, 5070, 1080, "TELEFONE:"),
        {K::Box, TESRON_MEMBER(LBLTELEFONE), fr, 5040, 5040, 1560, 315},
        over(fr, "LBLMEMAIL", 6720, 5070, 720, "EMAIL"),
        {K::Box, TESRON_MEMBER(LBLEMAIL), fr, 7440, 5040, 2400, 315},
        {K::Label, QStringLiteral("LBLMOSTRACPF"), fr, 120, 5460, 1080, 255, QStringLiteral("CNPJ")},
        {K::Box, TESRON_MEMBER(LBLCNPJCPF), fr, 1200, 5430, 2400, 315},
        {K::Label, QStringLiteral("LBLMOSTRARG"), fr, 3720, 5460, 600, 255, QStringLiteral("I. E:")},
        {K::Box, TESRON_MEMBER(LBLIERG), fr, 4320, 5430, 1920, 315},
        {K::Label, QStringLiteral("LBLMCONTATO"), fr, 120, 5850, 2160, 255, QStringLiteral("CONTATO PRINCIPAL:")},
        {K::Box, TESRON_MEMBER(LBLCONTATO_PRINCIPAL), fr, 2280, 5820, 4680, 315},
        {K::Field, TESRON_MEMBER(LBLCRS), fr},
        {K::Field, TESRON_MEMBER(LBLIDtRS), fr},
        {K::Field, TESRON_MEMBER(LBLCLASSE), fr},

        // Tab 2: the text.
        {K::Frame, Name(fe, FRAREDACAO), QStringLiteral("TABGERAL/2"), 60, 60, 9960, 840, QStringLiteral("REDIGIR MENSAGEM")},
        over(fe, "LBLMASSUNTOPRI", 120, 240, 2160, "ASSUNTO PRINCIPAL"),
        {K::TextBox, TESRON_MEMBER(TXTASSUNTOPRI), fe, 2280, 360, 7560, 315, {}, 30, mail::kAssunto},
        {K::Frame, Name(fp, FRAMSGPRONTA), QStringLiteral("TABGERAL/2"), 60, 960, 9960, 720, QStringLiteral("PRINCIPAIS MENSAGENS")},
        {K::ComboBox, TESRON_MEMBER(CMBMSGPRONTA, Click), fp, 120, 300, 6000, 315, {}, 31},
        {K::Frame, Name(fm, FRAMENSAGEM), QStringLiteral("TABGERAL/2"), 60, 1740, 9960, 4560, QStringLiteral("MENSAGEM")},
        {K::Existing, QStringLiteral("TXTASSUNTO"), fm, 120, 300, 9720, 4140, {}, 32},

        // Tab 3: the new message.
        {K::Frame, Name(fa, FRAANOTAR), QStringLiteral("TABGERAL/3"), 60, 60, 9960, 960, QStringLiteral("NOVA MENSAGEM")},
        over(fa, "LBLMPRIORIDADE", 120, 240, 3000, "PRIORIDADE"),
        {K::ComboBox, TESRON_MEMBER(CMBSTATUS_MSG, Click), fa, 120, 540, 3000, 315, {}, 10},
        {K::Frame, Name(fu, FRAUSUARIO), QStringLiteral("TABGERAL/3"), 60, 1140, 9960, 840, QStringLiteral("USUARIO-DESTINATARIO")},
        {K::ComboBox, TESRON_MEMBER(CMBDESTINATARIO, Click), fu, 120, 360, 6000, 315, {}, 11},
        {K::Frame, Name(fus, FRAUSUARIO_SEL), QStringLiteral("TABGERAL/3"), 60, 1140, 9960, 840, QStringLiteral("DESTINATARIO")},
        {K::Label, TESRON_MEMBER(LBLDESTINATARIO, Click), fus, 120, 360, 5400, 315},
        {K::Label, QStringLiteral("LBLMLIMPARDEST"), fus, 5640, 390, 4200, 255, QStringLiteral("UM CLICK NO NOME TROCA O DESTINATARIO")},
        {K::Field, TESRON_MEMBER(LBLCUS), fus},
        {K::Frame, Name(fam, FRAANOTAR_MSG), QStringLiteral("TABGERAL/3"), 60, 2100, 9960, 960, QStringLiteral("MENSAGEM")},
        over(fam, "LBLMTIPO_REMETENTE", 120, 240, 3600, "REMENTENTE"),
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_REMETENTE, Click), fam, 120, 540, 3600, 315, {}, 12},
        {K::Label, QStringLiteral("LBLMINFORME"), fam, 3840, 570, 6000, 255, kInformeRemetente},

        // Tab 4: the new contact.
        {K::Frame, Name(fk, FRACONTATO), QStringLiteral("TABGERAL/4"), 60, 60, 9960, 3660, QStringLiteral("NOVO CONTATO")},
        over(fk, "LBLMCONTATO_NOVO", 120, 240, 6000, "CONTATO "),
        {K::TextBox, TESRON_MEMBER(TXTCONTATO), fk, 120, 510, 6000, 315, {}, 40, contacts::kNome},
        over(fk, "LBLMEMAIL_NOVO", 6240, 240, 3600, "EMAIL"),
        {K::TextBox, TESRON_MEMBER(TXTEMAIL), fk, 6240, 510, 3600, 315, {}, 41, contacts::kEmail},
        over(fk, "LBLMCEP_NOVO", 120, 930, 1320, "CEP"),
        {K::Existing, TESRON_MEMBER(MSKCEP, KeyPress), fk, 120, 1200, 1320, 315, {}, 42},
        {K::Button, TESRON_MEMBER(BTCEP), fk, 1560, 1170, 720, 375, QStringLiteral("CEP")},
        over(fk, "LBLMENDERECO_NOVO", 2400, 930, 4410, "ENDEREÇO "),
        {K::TextBox, TESRON_MEMBER(TXTENDERECO), fk, 2400, 1200, 4410, 315, {}, 43, 150},
        // A house number as long as the address book takes, shown whole as it is typed.
        over(fk, "LBLMNUMERO_NOVO", 6930, 930, 1230, "NR"),
        {K::TextBox, TESRON_MEMBER(TXTNUMERO), fk, 6930, 1200, 1230, 315, {}, 44, 10},
        over(fk, "LBLMCOMPLEMENTO_NOVO", 8280, 930, 1560, "COMPLEMENTO:"),
        {K::TextBox, TESRON_MEMBER(TXTCOMPLEMENTO), fk, 8280, 1200, 1560, 315, {}, 45, mail::kComplemento},
        over(fk, "LBLMBAIRRO_NOVO", 120, 1620, 3600, "BAIRRO"),
        {K::TextBox, TESRON_MEMBER(TXTBAIRRO), fk, 120, 1890, 3600, 315, {}, 46, 120},
        over(fk, "LBLMCIDADE_NOVO", 3840, 1620, 3600, "CIDADE"),
        {K::ComboBox, TESRON_MEMBER(CMBCIDADE, Click), fk, 3840, 1890, 3600, 315, {}, 47},
        {K::Button, TESRON_MEMBER(BTCIDADE), fk, 7560, 1860, 720, 375, QStringLiteral("...")},
        over(fk, "LBLMUF_NOVO", 8400, 1620, 600, "UF"),
        {K::Box, TESRON_MEMBER(LBLUF), fk, 8400, 1890, 600, 315},
        over(fk, "LBLMDDD_NOVO", 9120, 1620, 720, "DDD"),
        {K::TextBox, TESRON_MEMBER(TXTDDD), fk, 9120, 1890, 720, 315, {}, 48, 4},
        over(fk, "LBLMTEL_NOVO", 120, 2310, 1440, "FONE"),
        {K::Existing, QStringLiteral("MSKTEL"), fk, 120, 2580, 1440, 315, {}, 49},
        over(fk, "LBLMFAX_NOVO", 1680, 2310, 1440, "FAX"),
        {K::Existing, QStringLiteral("MSKFAX"), fk, 1680, 2580, 1440, 315, {}, 50},
        over(fk, "LBLMCEL_NOVO", 3240, 2310, 1440, "CELULAR"),
        {K::Existing, QStringLiteral("MSKCEL"), fk, 3240, 2580, 1440, 315, {}, 51},
        {K::Field, TESRON_MEMBER(LBLIDcep), fk},

        // Tab 5: the folders.
        {K::Frame, Name(fl, FRAMSG_CORREIO), QStringLiteral("TABGERAL/5"), 60, 60, 9960, 6240, QStringLiteral("MENSAGENS")},
        {K::Existing, TESRON_MEMBER(GRIDCORREIO, DblClick), fl, 120, 300, 9720, 5400},
        {K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), fl, 120, 5820, 6000, 255, QStringLiteral("FORAM SELECIONADOS ITEMS")},

        {K::Button, TESRON_MEMBER(BTENVIAR, Click), {}, 10440, 1440, 1440, 450, QStringLiteral("SALVAR")},
        {K::Button, TESRON_MEMBER(BTLER, Click), {}, 10440, 1950, 1440, 450, QStringLiteral("Ler Msg")},
        {K::Button, TESRON_MEMBER(BTARQUIVAR, Click), {}, 10440, 2460, 1440, 450, QStringLiteral("Arquivar")},
        {K::Button, TESRON_MEMBER(BTEXCLUIR, Click), {}, 10440, 2970, 1440, 450, QStringLiteral("Excluir")},
        {K::Button, TESRON_MEMBER(BtImp, Click), {}, 10440, 3480, 1440, 450, QStringLiteral("Im&primir")},
        {K::Button, TESRON_MEMBER(BtAlterar, Click), {}, 10440, 3990, 1440, 450, QStringLiteral("Alterar")},
        {K::Button, TESRON_MEMBER(BTANOTAR, Click), {}, 10440, 4500, 1440, 450, QStringLiteral("Anotar")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 10440, 6540, 1440, 450, QStringLiteral("Ajuda")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 10440, 7050, 1440, 450, QStringLiteral("Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10440, 7560, 1440, 450, QStringLiteral("&Sair")},
    };
    // The labels, buttons and frames used from here on were not created above, so nothing below
    // may move ahead of this call.
    setControls(c);
    LBLFONE_CONTATO->setToolTip(QStringLiteral("O CONTATO ESTÁ NA SUA AGENDA"));
    // The grid and its count label both exist by now. The party list gets no count label.
    m_folder = viewer::ResultList(GRIDCORREIO, LBLITENSELECIONADOS);
    m_parties = viewer::ResultList(GRIDRAZAO, nullptr);
    LBLAJUDA->setWordWrap(true);
    LBLRAZAOSOCIAL->setToolTip(QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM CLICK NO LABEL"));
    // The sole entry; SELECIONAR_OPCAO_PESQUISA picks it itself and then locks the box.
    CMBFONE->AddItem(QStringLiteral("COMERCIAL"));
    // The city list's button and the postal-code register have nothing behind them here.
    ui::rest(BTCIDADE, QStringLiteral("A LISTA DE CIDADES JÁ ESTÁ AO LADO"));
    ui::rest(BTCEP, ui::otherModule(QStringLiteral("CADASTROS")));

    // Registers the parts of the screen that the state rows below name, together with those the
    // handlers switch themselves, such as the search frames and FRACONTATO.
    for (QWidget* w : std::initializer_list<QWidget*>{FRADADOS, FRAOPCAO, CMBOPCAO, CMBORDENAR, TABGERAL, FRACORREIO, FRARAZAOSOCIAL,
                                                      FRAOPCSTRAZAO, FRAGRID, FRATELEFONE, FRADOC, GRIDRAZAO, FRAMENSAGEM, FRAREDACAO,
                                                      FRAMSGPRONTA, FRAANOTAR, FRAUSUARIO, FRAUSUARIO_SEL, FRAANOTAR_MSG, FRACONTATO,
                                                      FRAMSG_CORREIO, LBLITENSELECIONADOS})
        addPanel(w);
    // The contact's phone, mobile and mail, shown only with the contact a message names.
    QList<QWidget*> contact;
    // Looked up by name because the captions are created from the table without a member of their
    // own; only the value boxes have one.
    for (const char* n : {"LBLMFONE_CONTATO", "LBLFONE_CONTATO", "LBLMCELULAR_CONTATO", "LBLCELULAR_CONTATO", "LBLMEMAIL_CONTATO", "LBLEMAIL_CONTATO"})
        contact << control<QWidget>(QString::fromLatin1(n));
    for (QWidget* w : contact) addPanel(w);
    // A message read or chosen shows the party it names as its sender, as its register holds it
    // now, and the contact it names.
    const QList<ShownWhen> sender{{[this] { return !LBLCRS->Caption().isEmpty(); }, {FRARAZAOSOCIAL}, {{TABGERAL, kTabRazao}}},
                                  {[this] { return !LBLNR_CONTATO->Caption().isEmpty(); }, contact}};
    // BTCANCELAR is not among these; MOSTRAR_RAZAO makes it visible itself after a party is
    // chosen.
    for (QWidget* b : std::initializer_list<QWidget*>{BTENVIAR, BTLER, BTARQUIVAR, BTEXCLUIR, BtImp, BtAlterar, BTANOTAR}) addActionButton(b);
    auto tabs = [this](QList<int> shown, int current) { return Tabs{TABGERAL, std::move(shown), current}; };
    // Each row ties a state to its panels, its action buttons, the help line, the control that
    // takes the focus and the tabs shown with the one in front. SEL and LER also carry the sender
    // conditions above, which are functions over LBLCRS and LBLNR_CONTATO; both labels therefore
    // have to be filled or emptied by the record load before the conditions are asked. REPARAR and
    // ALTERAR leave just the option bar.
    setStates({
        {kIniciar, {}, {FRAOPCAO, FRADADOS}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"), CMBSEL},
        {kConsultar, {}, {FRAOPCAO, CMBOPCAO, CMBORDENAR, TABGERAL, FRAMSG_CORREIO}, {}, QString(), CMBOPCAO, {}, {}, {},
         {tabs({kTabPastas}, kTabPastas)}},
        {kAnotar, {}, {FRAOPCAO, TABGERAL, FRAANOTAR, FRAUSUARIO}, {BTENVIAR}, kSelecioneDestinatario, CMBDESTINATARIO,
         {FRAANOTAR}, {}, {}, {tabs({kTabNova}, kTabNova)}},
        {kSel, {}, {FRAOPCAO, TABGERAL, FRACORREIO}, {BtImp, BTARQUIVAR, BTLER}, QStringLiteral("MENSAGEM SELECIONADA: LEIA, ARQUIVE OU EXCLUA"),
         nullptr, {}, {}, {}, {tabs({kTabCorreio}, kTabCorreio)}, {}, sender},
        {kLer, {}, {FRAOPCAO, TABGERAL, FRACORREIO, FRAMENSAGEM, FRAREDACAO}, {BTEXCLUIR, BtImp, BTARQUIVAR},
         QStringLiteral("MENSAGEM LIDA: ARQUIVE OU EXCLUA"), nullptr, {}, {}, {}, {tabs({kTabCorreio, kTabMensagem}, kTabMensagem)}, {}, sender},
        {kReparar, {}, {FRAOPCAO}, {}, QString()},
        {kAlterar, {}, {FRAOPCAO}, {}, QString()},
    });
    // A message read is read only; every other state's subject and text take typing.
    setEveryStateWork([this] {
        // Written for both cases, so a text box locked while reading is opened again as soon as
        // another state is entered.
        const bool reading = state() == kLer;
        TXTASSUNTO->setReadOnly(reading);
        TXTASSUNTOPRI->setReadOnly(reading);
    });
    setStateWork({
        {kConsultar, [this] {
             // Entering the folders reloads the list with the folder and order now in the two
             // boxes, so a message just read or archived shows up under its new status.
             CARREGAR_GRIDCORREIO();
             LBLDESTINATARIO->setCaption(QString());
         }},
        // The recipient's list, or the recipient chosen before with the message to write.
        {kAnotar, [this] { showRecipient(!LBLCUS->Caption().isEmpty()); }},
    });
    // The status that goes with each writing state. The rules are keyed by state, which is why the
    // handlers call setState before ATUALIZAR_STATUS_VANTORIS. EXCLUIR has no rule and its handler
    // makes no such call.
    setStatusRules({{{}, {}, kIncluir, QString::number(mail::kNova)},
                    {{}, {}, kLer, QString::number(mail::kLida)},
                    {{}, {}, kArquivar, QString::number(mail::kArquivada)}});

    CMBORDENAR->Click = [this] { proc(QStringLiteral("CMBORDENAR_Click"), [] {}); };
    // The three search options share one routine, which reads the option buttons to see which is
    // set.
    OPTPESQ_NOME->Click = [this] { proc(QStringLiteral("OPTPESQ_NOME_Click"), [this] { SELECIONAR_OPCAO_PESQUISA(); }); };
    OPTPESQ_DOCUMENTO->Click = [this] { proc(QStringLiteral("OPTPESQ_DOCUMENTO_Click"), [this] { SELECIONAR_OPCAO_PESQUISA(); }); };
    OPTPESQFONE->Click = [this] { proc(QStringLiteral("OPTPESQFONE_Click"), [this] { SELECIONAR_OPCAO_PESQUISA(); }); };
    OPTFIM->Click = [this] { proc(QStringLiteral("OPTFIM_Click"), [] {}); };
    // Qt emits textChanged for changes made by code as well as by typing, so clearing the box from
    // a handler also lands in TXTPESQUISA_Change; that method ignores an empty text.
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this] { TXTPESQUISA_Change(); });
    // The key is passed on by reference so that documentKeyPress can set it to 0 and drop it. The
    // four boxes share that routine and tell themselves apart by the pointer they pass.
    TXTDOC->KeyPress = [this](int& k) { proc(QStringLiteral("TXTDOC_KeyPress"), [this, &k] { documentKeyPress(k, TXTDOC); }); };
    MaskEdBox1->KeyPress = [this](int& k) { proc(QStringLiteral("MSKTEL_KeyPress"), [this, &k] { documentKeyPress(k, MaskEdBox1); }); };
    MSKCPF->KeyPress = [this](int& k) { proc(QStringLiteral("MSKCPF_KeyPress"), [this, &k] { documentKeyPress(k, MSKCPF); }); };
    MSKCNPJ->KeyPress = [this](int& k) { proc(QStringLiteral("MSKCNPJ_KeyPress"), [this, &k] { documentKeyPress(k, MSKCNPJ); }); };
    // Called without a trap of its own here because the method already runs its body under one.
    LBLRAZAOSOCIAL->DblClick = [this] { LBLRAZAOSOCIAL_Click(); };
}

// Records who opened the screen, sets the first state and starts it. The captions and globals have
// to be in place before INICIAR_TELA, as the start compares them to decide where the user lands.
void SIS_FRMCORREIO::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        // The mail leaves the idle countdown running: TELAABERTA stays as the main window set it.
        setTwips(0, 0, 12000, 9000);
        g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        // Kept in a label because IDENTIFICAR_OUTROFORMULARIO compares it with LBLFORMULARIO to
        // tell whether another screen did the opening.
        LBLOUTROFORN->setCaption(g::CONTEXTO_CHAMADOR);
        g::PROCESSO_ANTERIOR = g::PROCESSO_CHAMADOR;
        g::FORMULARIO_ATUAL = kTitle;
        LBLFORMULARIO->setCaption(kTitle);
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// Three steps have a state of their own; any other step gives back the current state, so an
// unknown code moves the screen nowhere.
QString SIS_FRMCORREIO::stateForStep(qint64 pke) const {
    if (pke == kPassoAnotar) return kAnotar;
    if (pke == kPassoConsultar) return kConsultar;
    if (pke == kPassoReparar) return kReparar;
    return state();
}

// The two states that show one stored message, as opposed to the list or a message being written.
bool SIS_FRMCORREIO::isRecordState(const QString& s) const { return s == kSel || s == kLer; }

void SIS_FRMCORREIO::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        // The base's own identification runs first; the step and state chosen by the second call
        // then stand as the last word.
        FormFrame::IDENTIFICAR_FORMULARIO();
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

// Opened by another screen, the mail goes straight to the folders; the state is set here and
// the start that runs this takes it from there (documented step or not, it never starts over).
void SIS_FRMCORREIO::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        // Equal captions mean that no other screen did the opening. The folders then open by
        // themselves only when the check for new mail says yes for this user; otherwise the state
        // set by Form_Load stays.
        if (LBLOUTROFORN->Caption() == LBLFORMULARIO->Caption()) {
            if (VERIFICAR_CORREIO_NOVO(login::context().userCode)) setState(kConsultar);
            return;
        }
        LBLPKE->setCaption(QString::number(kPassoConsultar));
        const QString sel = OBTER_SEL_PROCESSO(kPassoConsultar);
        // The text is put in the box only if the list has it, so a step the list does not offer
        // leaves the choice untouched while the state below is still set.
        if (CMBSEL->findText(sel) >= 0) CMBSEL->setText_(sel);
        setState(kConsultar);
    });
}

// Empties the captions used as storage along with the visible fields. LBLNR_MSG, LBLCUS, LBLIDtRS
// and LBLCRS are among them, so after this no message, recipient or party is chosen and a handler
// that still needs one of them has to read it first.
void SIS_FRMCORREIO::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        proc(QStringLiteral("LIMPAR_RAZAO"), [] {});
        for (ui::TextBox* t : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMAIL, TXTENDERECO, TXTNUMERO, TXTASSUNTOPRI}) t->setText_(QString());
        TXTASSUNTO->setText_(QString());
        for (ui::ComboBox* c : {CMBCIDADE, CMBDESTINATARIO, CMBOPCAO, CMBSEL, CMBTIPO_REMETENTE}) c->setText_(QString());
        for (ui::Label* l : {LBLAJUDA, LBLCUS, LBLASSUNTO, LBLNOME_EMITENTE, LBLNOME_REDATOR, LBLUF, LBLIDcep, LBLNR_MSG, LBLPOSICAO_MSG,
                             LBLDESTINATARIO, LBLIDtREMT, LBLCRS, LBLIDtRS, LBLRAZAOSOCIAL, LBLTIPORAZAO, LBLNR_CONTATO})
            l->setCaption(QString());
        // The masked boxes are reset with their own empty text, not with an empty string, so that
        // the underscores of the mask come back.
        MSKCEP->setText(kVazioCep);
        for (ui::MaskEdBox* m : {MSKTEL, MSKFAX, MSKCEL}) m->setText(kVazioFone);
        CMBTIPORAZAO->Clear();
        // Clears the address and document labels of the party as well, so no trace of the previous
        // sender stays on its tab.
        LIMPAR_CLIENTE();
    });
}

// Fills lists in two states, CONSULTAR and ANOTAR; in the others it does nothing and the lists
// keep what they had.
void SIS_FRMCORREIO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        if (state() == kConsultar) {
            // Read before Clear empties the boxes, then put back, so returning to the folders
            // keeps the user's folder and order.
            const QString opcao = CMBOPCAO->Text(), ordem = CMBORDENAR->Text();
            CMBOPCAO->Clear();
            for (const Folder& f : kFolders) CMBOPCAO->AddItem(QString::fromUtf8(f.text));
            // The default has to be spelled just as in kFolders, or folderOf would not find it and
            // the list would come without its status filter.
            CMBOPCAO->setText_(opcao.isEmpty() ? QStringLiteral("MENSAGEM MOVAS") : opcao);
            CMBMSGPRONTA->Clear();
            for (const char* m : {"RETORNAR A LIGAÇAO", "CLIENTE COBRA POSICAO OS"}) CMBMSGPRONTA->AddItem(QString::fromUtf8(m));
            CMBORDENAR->Clear();
            for (const char* o : {"NOME", "EMITENTE", "EMISSÃO"}) CMBORDENAR->AddItem(QString::fromUtf8(o));
            CMBORDENAR->setText_(ordem.isEmpty() ? QStringLiteral("NOME") : ordem);
        } else if (state() == kAnotar) {
            CARREGAR_COMBO_TABELA(CMBDESTINATARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"));
            CARREGAR_COMBO_TABELA(CMBSTATUS_MSG, QStringLiteral("sis_correio_statusmsg"), QStringLiteral("STATUS_MSG"));
            // A new message starts with the normal priority, so the user may leave the box alone.
            CMBSTATUS_MSG->setText_(QStringLiteral("1-NORMAL"));
            // Called directly so that LBLsMSG holds the code of that default whether or not
            // setting the text raises a click; composed takes the priority from that label.
            CMBSTATUS_MSG_Click();
            // Offers just the sender kinds whose SEL column is S, not the whole table.
            CARREGAR_COMBO_FILTRO_TEXTO(CMBTIPO_REMETENTE, QStringLiteral("sis_correio_idremetente"), QStringLiteral("TIPO_REMETENTE"),
                                        QStringLiteral("SEL"), QStringLiteral("S"));
        }
    });
}

void SIS_FRMCORREIO::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The base shows the buttons of the state's row, and SEL has no delete button there. The
        // line after it adds one for a message still new, so it has to come second.
        FormFrame::MOSTRAR_BOTOES();
        if (state() == kSel && LBLPOSICAO_MSG->Caption() == kMsgNova) BTEXCLUIR->setVisible(true);
    });
}

// Before the recipient is chosen the help line asks for one; once chosen, for the sender.
void SIS_FRMCORREIO::showRecipient(bool chosen) {
    // The two frames occupy the same place, so one is hidden as the other appears. The sender's
    // frame goes with the chosen recipient, which keeps the user from naming a sender first.
    FRAUSUARIO->setVisible(!chosen);
    FRAUSUARIO_SEL->setVisible(chosen);
    FRAANOTAR_MSG->setVisible(chosen);
    LBLAJUDA->setCaption(chosen ? kInformeRemetente : kSelecioneDestinatario);
}

// The list the help line asks for next takes the keys, as the recipient's list hides or shows.
void SIS_FRMCORREIO::focusAskedList(bool chosen) {
    ui::ComboBox* next = chosen ? CMBTIPO_REMETENTE : CMBDESTINATARIO;
    // isVisibleTo asks whether the list would show once the form does, so the test also works
    // while the form itself is not yet on screen. A hidden list is not given the focus.
    if (next->isVisibleTo(this)) next->setFocus();
}

void SIS_FRMCORREIO::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        // The number has to go before the load: with one left in the label, CARREGAR_GRIDCORREIO
        // would list that single message in place of the folder.
        LBLNR_MSG->setCaption(QString());
        CARREGAR_GRIDCORREIO();
    });
}

void SIS_FRMCORREIO::AJUSTAR_GRIDCORREIO() {
    proc(QStringLiteral("AJUSTAR_GRIDCORREIO"), [this] {
        // Printing is hidden before each load and comes back only when rows arrive, so an empty
        // folder does not offer it.
        BtImp->setVisible(false);
        m_folder.layout(folderProfile());
        GRIDCORREIO->setVisible(true);
    });
}

// The signed-in user's messages of the folder, in the order chosen: one statement. Without a
// user code the list holds nothing, never every user's mail.
void SIS_FRMCORREIO::CARREGAR_GRIDCORREIO() {
    proc(QStringLiteral("CARREGAR_GRIDCORREIO"), [this] {
        // Done even when no query follows, so the grid has its headings for a user without a code
        // or an empty folder.
        AJUSTAR_GRIDCORREIO();
        const Folder* folder = folderOf(CMBOPCAO->Text());
        const qint64 user = login::context().userCode;
        // Stays 0 when the query is skipped, so a missing user code ends on the same path as an
        // empty folder: its help text, the red background and no print button.
        int rows = 0;
        if (user > 0) {
            SqlText sql;
            // The SELECT list is generated from the profile's columns, which keeps query and grid
            // in step. The user's code goes in as a parameter.
            sql.add(QStringLiteral("SELECT ") + gridtable::selectList(folderProfile().columns) +
                        QStringLiteral(" FROM SIS_CORREIO A LEFT JOIN sis_correio_statusmsg M ON M.sMSG = A.sMSG"
                                       " WHERE A.SIT_REG = 'E' AND A.cUS_Dest = ?"),
                    {user});
            // With a number in the label the list narrows to that message; an empty label adds
            // nothing. Each added piece brings its own parameter, so the order of the pieces must
            // match the order of the question marks.
            if (const auto nr = parse::key(LBLNR_MSG->Caption())) sql.add(QStringLiteral(" AND A.NR_MSG = ?"), {*nr});
            if (folder) sql << QString::fromLatin1(folder->condition);
            // Must stay the last piece, as ORDER BY closes the statement. The order box is read at
            // this moment, so a load picks up whatever is chosen in it.
            sql << orderOf(CMBORDENAR->Text());
            rows = m_folder.load(folderProfile(), sql);
        }
        // With MENSAGEM LIDAS chosen, 3 rows give the text that there are read messages and 0 rows
        // the text that there are none. For TODAS MENSAGEM both are null and the help line keeps
        // its words, though its colour still changes.
        const char* help = !folder ? nullptr : rows > 0 ? folder->found : folder->none;
        if (help) LBLAJUDA->setCaption(QString::fromUtf8(help));
        LBLAJUDA->setBackColor(rows > 0 ? kVerdeClaro : kVermelhoClaro);
        // Leaves before the painting and cursor moves below, which assume a row 1 with a message
        // in it.
        if (rows == 0) return;
        BtImp->setVisible(true);
        // Counts from 1 to the number of messages because row 0 holds the headings; 3 messages are
        // rows 1, 2 and 3.
        for (int r = 1; r <= rows; ++r) {
            const qint64 colour = priorityColour(GRIDCORREIO->TextMatrix(r, kColStatus));
            GRIDCORREIO->setRow(r);
            for (int c = 0; c < GRIDCORREIO->Cols(); ++c) {
                // The background is set on the current cell, so row and column are moved to each
                // cell in turn.
                GRIDCORREIO->setCol(c);
                GRIDCORREIO->setCellBackColor(colour);
            }
        }
        // The painting leaves the cursor on the last cell of the last message; this takes it back
        // to the first one, which is then the row a double click or a read of the current row
        // starts from.
        GRIDCORREIO->setRow(1);
        GRIDCORREIO->setCol(0);
    });
}

void SIS_FRMCORREIO::GRIDCORREIO_DblClick() {
    proc(QStringLiteral("GRIDCORREIO_DblClick"), [this] {
        // Nothing chosen, as on an empty list, ends here with the labels untouched.
        const auto row = m_folder.chosen();
        if (!row) return;
        // Number and situation go into their labels before the state changes: the start that
        // follows loads the message by the first, and MOSTRAR_BOTOES decides on the delete button
        // by the second.
        LBLNR_MSG->setCaption(row->text(QStringLiteral("NR_MSG")));
        LBLPOSICAO_MSG->setCaption(GRIDCORREIO->TextMatrix(GRIDCORREIO->Row(), kColSituacao));
        setState(kSel);
        INICIAR_TELA();
    });
}

// Loads the message named in LBLNR_MSG into the labels, then its sender. It stops quietly without
// a number or when the load brings no message, and leaves the party part alone in both cases.
void SIS_FRMCORREIO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const auto nr = parse::key(LBLNR_MSG->Caption());
        if (!nr) return;
        if (!viewer::load(this, messageRecord(), *nr)) return;
        // The party named as sender, from its own register; a message without one shows none.
        if (parties::byKindText(LBLIDtRS->Caption()) && parse::key(LBLCRS->Caption())) {
            // The message's own row gave just the party's kind and code; name, address and
            // documents are read by this second query.
            MOSTRAR_RAZAO();
        } else {
            // Whatever text stays in LBLCRS would make the sender condition of SEL and LER true
            // and open the party tab, so a code that is no valid key is wiped and not merely
            // ignored.
            LBLCRS->setCaption(QString());
            LIMPAR_CLIENTE();
            LBLRAZAOSOCIAL->setCaption(QString());
            LBLTIPORAZAO->setCaption(QString());
        }
    });
}

// Who is acting and when, built anew for each write. The date is the login's working date and the
// time comes from the clock, so the two need not belong to the same calendar day.
mail::Stamp SIS_FRMCORREIO::stamp() const {
    const LoginContext& who = login::context();
    return {who.userCode, who.userName, login::workingDate(), ui::Now().time()};
}

// The message as the screen holds it, read from the labels at the moment of the call. The number
// is 0 when the label has no valid key. BTLER_Click and BTARQUIVAR_Click call it after
// ATUALIZAR_STATUS_VANTORIS.
mail::Held SIS_FRMCORREIO::held() const {
    mail::Held h;
    h.nr = parse::key(LBLNR_MSG->Caption()).value_or(0);
    h.spk = parse::whole(LBLSPK->Caption());
    return h;
}

// True means the write was refused and the user has been told; success returns false without a
// word. The caller decides whether a refusal ends its work: sending and reading stop, archiving
// and deleting go on to close the message.
bool SIS_FRMCORREIO::showRefused(const mail::Result& r) {
    if (r.ok()) return false;
    step::show(r.refusal());
    return true;
}

void SIS_FRMCORREIO::BTLER_Click() {
    proc(QStringLiteral("BTLER_Click"), [this] {
        // The state comes first because the status rule for reading is keyed by it. The write
        // follows, and the screen is rebuilt by INICIAR_TELA only once the message has been
        // marked.
        setState(kLer);
        ATUALIZAR_STATUS_VANTORIS();
        if (showRefused(mail::read(held(), stamp()))) {
            // A refused reading leaves by the cancel route, so the text tab is not opened for a
            // message that could not be marked.
            BTCANCELAR_Click();
            return;
        }
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::BTARQUIVAR_Click() {
    proc(QStringLiteral("BTARQUIVAR_Click"), [this] {
        // Sets the state whose rule gives the archived status; the update on the next line depends
        // on it.
        setState(kArquivar);
        ATUALIZAR_STATUS_VANTORIS();
        showRefused(mail::archive(held(), stamp()));
        // Cleared whether or not the archive was refused. A number left here would narrow the next
        // folder list to this one message.
        LBLNR_MSG->setCaption(QString());
        LBLPOSICAO_MSG->setCaption(QString());
        BTCANCELAR_Click();
    });
}

void SIS_FRMCORREIO::BTEXCLUIR_Click() {
    proc(QStringLiteral("BTEXCLUIR_Click"), [this] {
        // Answering no skips the removal but still runs the lines after this block, so the message
        // is closed in both cases.
        if (ui::MsgBox(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), ui::vbYesNo, QStringLiteral("ATENÇÃO")) == ui::vbYes) {
            setState(kExcluir);
            showRefused(mail::remove(held(), stamp()));
        }
        LBLNR_MSG->setCaption(QString());
        LBLPOSICAO_MSG->setCaption(QString());
        BTCANCELAR_Click();
    });
}

// Gathers the message from the screen without checking it; validate has to pass first, since a
// missing recipient or party would go in here as code 0.
mail::Message SIS_FRMCORREIO::composed() const {
    mail::Message m;
    m.recipient = parse::key(LBLCUS->Caption()).value_or(0);
    m.senderKind = CMBTIPO_REMETENTE->Text();
    const mail::Sender kind = mail::senderOf(m.senderKind);
    // Who the message comes from: the party or the contact named, else the writer himself.
    m.emitente = kind == mail::Sender::Party     ? LBLRAZAOSOCIAL->Caption()
                 : kind == mail::Sender::Contact ? TXTCONTATO->Text()
                                                 : login::context().userName;
    m.assunto = TXTASSUNTOPRI->Text();
    m.texto = TXTASSUNTO->Text();
    m.idcep = LBLIDcep->Caption();
    m.numero = TXTNUMERO->Text();
    m.complemento = TXTCOMPLEMENTO->Text();
    // The priority's code, filled by CMBSTATUS_MSG_Click; the text in the box is not sent.
    m.sMsg = LBLsMSG->Caption();
    // Copied for a party alone, because LBLIDtRS also holds a value when none was chosen: picking
    // the recipient writes 90 to it. For the other kinds the two fields stay as the message was
    // created.
    if (kind == mail::Sender::Party) {
        m.crs = parse::key(LBLCRS->Caption()).value_or(0);
        m.idtrs = parse::key(LBLIDtRS->Caption()).value_or(0);
    }
    if (kind == mail::Sender::Contact) {
        // The panel's fields as the address book keeps them; an empty masked field is no value.
        const auto masked = [](const ui::MaskEdBox* b) { return b->isEmpty() ? QString() : b->Text(); };
        contacts::Contact& c = m.contato;
        c.razaoSocial = TXTCONTATO->Text().trimmed();
        c.endereco = TXTENDERECO->Text();
        c.bairro = TXTBAIRRO->Text();
        c.cidade = CMBCIDADE->Text();
        c.estado = LBLUF->Caption();
        c.cep = masked(MSKCEP);
        c.ddd = TXTDDD->Text();
        c.telefone = masked(MSKTEL);
        c.fax = masked(MSKFAX);
        c.celular = masked(MSKCEL);
        c.email = TXTEMAIL->Text();
    }
    return m;
}

void SIS_FRMCORREIO::BTENVIAR_Click() {
    proc(QStringLiteral("BTENVIAR_Click"), [this] {
        // Set before the check and the status update, as the status of a new message is tied to
        // this state.
        setState(kIncluir);
        // A refused check returns with the fields as typed, so the user can correct the one
        // pointed out and press save again.
        if (check().refused()) return;
        ATUALIZAR_STATUS_VANTORIS();
        const mail::Result sent = [this] {
            // Set once the trap returns: a failure in it ends the action.
            std::optional<mail::Result> r;
            // The write runs under its own name in the trap, so a failure is reported for this
            // step and not for the button's handler. The optional is needed because the result is
            // produced inside the callback.
            proc(QStringLiteral("GRAVAR_SIS_CORREIO"), [&] { r = mail::send(composed(), stamp()); });
            return std::move(*r);
        }();
        // A refused send also keeps the text on screen; the number and the return to the first
        // state below are for a stored message.
        if (showRefused(sent)) return;
        LBLNR_MSG->setCaption(QString::number(sent.value()));
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// Checks in the order the user fills the screen, recipient, sender, subject, text, and stops at
// the first thing missing, so one message appears at a time. The local helper shows it and returns
// the refusal in one step.
step::InputCheck SIS_FRMCORREIO::validate() {
    auto no = [this](const QString& message, QWidget* focus, int tab, const QString& title = QString(), int icon = 0) {
        // The tab is brought forward before the focus moves, since the field may sit on another
        // tab. A tab the sender's kind has hidden is left alone.
        if (tab >= 0 && TABGERAL->TabVisible(tab)) TABGERAL->setTab(tab);
        refuse(message, focus, title, icon);
        return step::InputCheck::refuse();
    };
    if (CMBDESTINATARIO->Text().isEmpty()) return no(QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), CMBDESTINATARIO, kTabNova);
    // A name in the box is not enough: the code comes from choosing an entry, so text with no code
    // behind it is refused here.
    if (!parse::key(LBLCUS->Caption()))
        return no(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), CMBDESTINATARIO, kTabNova);
    const mail::Sender kind = mail::senderOf(CMBTIPO_REMETENTE->Text());
    if (kind == mail::Sender::Party) {
        if (CMBTIPORAZAO->Text().isEmpty()) return no(QStringLiteral("FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"), CMBTIPORAZAO, kTabRazao);
        // The party named is the one whose code the message keeps.
        if (LBLRAZAOSOCIAL->Caption().isEmpty() || !parse::key(LBLCRS->Caption()))
            return no(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), nullptr, kTabRazao);
    } else if (kind == mail::Sender::Contact) {
        // Trimmed, as composed trims the same name, so a few spaces do not pass for a contact.
        if (TXTCONTATO->Text().trimmed().isEmpty()) return no(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"), TXTCONTATO, kTabContato);
        // The phone is the one detail besides the name that a new contact must have; address, mail
        // and mobile may stay empty.
        if (MSKTEL->isEmpty()) return no(QStringLiteral("FAVOR INFORMAR O TELEFONE PARA CONTATO"), MSKTEL, kTabContato);
    }
    // Spaces alone count as empty for the subject and the text, although the text itself is sent
    // as typed.
    if (TXTASSUNTOPRI->Text().trimmed().isEmpty())
        return no(QStringLiteral("FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"), TXTASSUNTOPRI, kTabMensagem, kAviso, ui::vbInformation);
    if (TXTASSUNTO->Text().trimmed().isEmpty())
        return no(QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"), TXTASSUNTO, kTabMensagem, kAviso, ui::vbInformation);
    return step::InputCheck::admit();
}

void SIS_FRMCORREIO::BtImp_Click() {
    proc(QStringLiteral("BtImp_Click"), [] { ui::MsgBox(QStringLiteral("AGUARDE EM BREVE -PROXIMAS VERSOES"), ui::vbOKOnly); });
}

void SIS_FRMCORREIO::BTANOTAR_Click() {
    proc(QStringLiteral("BTANOTAR_Click"), [this] {
        // Takes the same path as choosing the step in CMBSEL: the step code and the list's text
        // are set first, then the click is raised by hand, so both ways in run the same code.
        LBLPKE->setCaption(QString::number(kPassoAnotar));
        CMBSEL->setText_(OBTER_SEL_PROCESSO(kPassoAnotar));
        CMBSEL_Click();
    });
}

void SIS_FRMCORREIO::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        setState(kAlterar);
        INICIAR_TELA();
    });
}

void SIS_FRMCORREIO::CMBMSGPRONTA_Click() {
    proc(QStringLiteral("CMBMSGPRONTA_Click"), [this] {
        // Replaces whatever subject was typed with the ready one; the user may still edit it
        // afterwards. An empty choice changes nothing.
        if (!CMBMSGPRONTA->Text().isEmpty()) TXTASSUNTOPRI->setText_(CMBMSGPRONTA->Text());
    });
}

void SIS_FRMCORREIO::CMBDESTINATARIO_Click() {
    proc(QStringLiteral("CMBDESTINATARIO_Click"), [this] {
        // LBLDESTINATARIO_Click empties this list, and the test keeps a click raised by that from
        // looking up a code for no name.
        if (CMBDESTINATARIO->Text().isEmpty()) return;
        // The code is found by the user's name, and LBLCUS is what the message is sent to; the
        // name is kept for display.
        LBLCUS->setCaption(QString::number(
            OBTER_CODIGO(CMBDESTINATARIO, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME"), QStringLiteral("CUS"))));
        // Holds until the user picks a kind of party, when CMBTIPORAZAO_Click overwrites it.
        LBLIDtRS->setCaption(QStringLiteral("90"));
        LBLDESTINATARIO->setCaption(CMBDESTINATARIO->Text());
        showRecipient(true);
        focusAskedList(true);
    });
}

void SIS_FRMCORREIO::LBLDESTINATARIO_Click() {
    proc(QStringLiteral("LBLDESTINATARIO_Click"), [this] {
        // Undoes the choice of recipient. LBLCUS has to go with the names: entering ANOTAR looks
        // at it to decide whether to show the list or the name, and validate accepts a recipient
        // by it.
        LBLDESTINATARIO->setCaption(QString());
        CMBDESTINATARIO->setText_(QString());
        LBLCUS->setCaption(QString());
        showRecipient(false);
        // The recipient's list is on the new message's tab, whichever tab the sender brought forward.
        TABGERAL->setTab(kTabNova);
        focusAskedList(false);
    });
}

void SIS_FRMCORREIO::CMBSTATUS_MSG_Click() {
    proc(QStringLiteral("CMBSTATUS_MSG_Click"), [this] {
        // With no priorities loaded there is nothing to look up, and the code already in LBLsMSG
        // is kept.
        if (CMBSTATUS_MSG->ListCount() == 0) return;
        LBLsMSG->setCaption(QString::number(
            OBTER_CODIGO(CMBSTATUS_MSG, QStringLiteral("sis_correio_statusmsg"), QStringLiteral("STATUS_MSG"), QStringLiteral("sMSG"))));
    });
}

// Each kind opens the message tab and its own: the party search or the new contact; the tab of
// a kind chosen before goes.
void SIS_FRMCORREIO::showSender(mail::Sender kind) {
    // Each tab is set from the kind on every call, shown or hidden, so switching from a party to a
    // contact closes the first and opens the second. With no kind all three close and the help
    // line asks for the sender again.
    TABGERAL->setTabVisible_(kTabRazao, kind == mail::Sender::Party);
    TABGERAL->setTabVisible_(kTabContato, kind == mail::Sender::Contact);
    TABGERAL->setTabVisible_(kTabMensagem, kind != mail::Sender::None);
    FRARAZAOSOCIAL->setVisible(kind == mail::Sender::Party);
    FRACONTATO->setVisible(kind == mail::Sender::Contact);
    for (QWidget* w : std::initializer_list<QWidget*>{FRAMENSAGEM, FRAREDACAO, FRAMSGPRONTA}) w->setVisible(kind != mail::Sender::None);
    LBLAJUDA->setCaption(kind == mail::Sender::Party     ? kSelecioneRazao
                         : kind == mail::Sender::Contact ? kInformeContato
                         : kind == mail::Sender::User    ? kInformeMensagem
                                                         : kInformeRemetente);
    if (kind == mail::Sender::Party) {
        // MOSTRAR_RAZAO hides this frame after a choice, so it has to be brought back when the
        // party is picked as sender again.
        FRAOPCSTRAZAO->setVisible(true);
        // Emptying the list also drops the kind chosen before, and the user has to pick one again
        // before a search.
        CMBTIPORAZAO->Clear();
        // CMBTIPORAZAO_Click looks these words up in TIPO_RS to get the kind's code, so they must
        // be spelled as in that table.
        for (const char* k : {"CLIENTE", "FORNECEDOR", "FABRICANTE", "FUNCIONARIO"}) CMBTIPORAZAO->AddItem(QString::fromLatin1(k));
        TABGERAL->setTab(kTabRazao);
    } else if (kind == mail::Sender::Contact) {
        TABGERAL->setTab(kTabContato);
    } else if (kind == mail::Sender::User) {
        TABGERAL->setTab(kTabMensagem);
    }
}

void SIS_FRMCORREIO::CMBTIPO_REMETENTE_Click() {
    proc(QStringLiteral("CMBTIPO_REMETENTE_Click"), [this] {
        if (CMBTIPO_REMETENTE->Text().isEmpty()) return;
        // The code of the sender's kind is looked up by its text, while mail::senderOf works out
        // from the same text which tabs to open.
        LBLIDtREMT->setCaption(QString::number(OBTER_CODIGO(CMBTIPO_REMETENTE, QStringLiteral("sis_correio_idremetente"),
                                                            QStringLiteral("TIPO_REMETENTE"), QStringLiteral("IDtREMT"))));
        const mail::Sender kind = mail::senderOf(CMBTIPO_REMETENTE->Text());
        showSender(kind);
        // The city list is needed by the contact tab alone, so the query is spared for the other
        // kinds.
        if (kind != mail::Sender::Contact) return;
        // Every city of the register, by name.
        CMBCIDADE->Clear();
        // Declared before the recordset and so destroyed after it, which keeps the connection in
        // place for as long as the rows are read.
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral("SELECT CIDADE FROM ZTR_CIDADE WHERE CIDADE IS NOT NULL ORDER BY CIDADE"));
        for (const gridtable::DataRow& r : gridtable::rowsOf(rs).rows) CMBCIDADE->AddItem(r.text(QStringLiteral("CIDADE")));
    });
}

// The city's state and telephone area code, from the state and area-code lists.
void SIS_FRMCORREIO::CMBCIDADE_Click() {
    proc(QStringLiteral("CMBCIDADE_Click"), [this] {
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // The LEFT JOINs let a city through that lacks a state or an area code. Cities of the same
        // name in different states are told apart by nothing here: LIMIT 1 takes the one with the
        // lowest cMun.
        const db::Recordset rs(QStringLiteral("SELECT F.UF, D.DDD FROM ZTR_CIDADE S LEFT JOIN ZTR_UF F ON F.cUF = S.cUF"
                                              " LEFT JOIN ztr_cidade_ddd D ON D.cMun = S.cMun WHERE S.CIDADE = ? ORDER BY S.CIDADE, S.cMun LIMIT 1"),
                               {CMBCIDADE->Text()});
        // A name not in the register leaves state and area code as they are, and so does a null
        // column below, so typed values are not blanked.
        if (rs.EOF_()) return;
        if (!rs[QStringLiteral("UF")].isNull()) LBLUF->setCaption(rs[QStringLiteral("UF")].toString());
        if (!rs[QStringLiteral("DDD")].isNull()) TXTDDD->setText_(rs[QStringLiteral("DDD")].toString());
    });
}

// Enter in the postal code: the register that would fill the address is another module's form;
// what it left is copied, and nothing the user typed is wiped when it left no address.
void SIS_FRMCORREIO::MSKCEP_KeyPress(int& key) {
    proc(QStringLiteral("MSKCEP_KeyPress"), [this, &key] {
        if (key != 13) return;
        g::CONTEXTO_CHAMADOR = kTitle;
        // Passes the typed postal code on through the globals, together with this form's title as
        // the caller.
        g::CEP_CONSULTA = MSKCEP->Text();
        const g::EnderecoCep& e = g::ENDERECO_CEP;
        if (!e.endereco.isEmpty()) {
            TXTENDERECO->setText_(e.endereco);
            TXTBAIRRO->setText_(e.bairro);
            CMBCIDADE->setText_(e.cidade);
            LBLUF->setCaption(e.uf);
            TXTDDD->setText_(e.ddd);
            // The postal code is written back only when it suits the mask, so a value of another
            // shape does not reach the box.
            if (MSKCEP->fits(g::CEP_CONSULTA)) MSKCEP->setText(g::CEP_CONSULTA);
        }
        // Typing goes on at the house number, the first part a postal code does not give, whether
        // or not an address was copied.
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->setFocus();
    });
}

// ---- The party search ----

void SIS_FRMCORREIO::CMBTIPORAZAO_Click() {
    proc(QStringLiteral("CMBTIPORAZAO_Click"), [this] {
        // Clear in showSender and LIMPAR_CAMPOS empties this list; the test keeps the party and
        // kind codes from being touched for a blank choice.
        if (CMBTIPORAZAO->Text().isEmpty()) return;
        // A party chosen under another kind is no longer the sender.
        LIMPAR_CLIENTE();
        LBLRAZAOSOCIAL->setCaption(QString());
        LBLTIPORAZAO->setCaption(QString());
        // This code selects the register used for the search and the display, and is stored with
        // the message, so it has to be set before either CARREGAR_GRIDSELRAZAO or MOSTRAR_RAZAO
        // runs.
        LBLIDtRS->setCaption(
            QString::number(OBTER_CODIGO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"))));
    });
}

void SIS_FRMCORREIO::SELECIONAR_OPCAO_PESQUISA() {
    proc(QStringLiteral("SELECIONAR_OPCAO_PESQUISA"), [this] {
        FRAOPCSTRAZAO->setVisible(true);
        // All three search frames are hidden first, as they lie over one another; the branch for
        // the chosen option then shows its own.
        for (QWidget* w : std::initializer_list<QWidget*>{FRADOC, FRAGRID, FRATELEFONE}) w->setVisible(false);
        GRIDRAZAO->setVisible(true);
        AJUSTAR_GRIDSELRAZAO();
        if (OPTPESQ_NOME->Value()) {
            FRAGRID->setVisible(true);
        } else if (OPTPESQFONE->Value()) {
            FRATELEFONE->setVisible(true);
            // The box is opened, given its single kind and locked again. CMBFONE_Click is called
            // by hand between the two, to clear the number and put the focus on it.
            CMBFONE->setEnabled(true);
            CMBFONE->setText_(QStringLiteral("COMERCIAL"));
            CMBFONE_Click();
            CMBFONE->setEnabled(false);
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            // Rebuilt each time so the entries do not pile up, and set to CPF, so the document
            // search starts with the CPF box.
            CMBDOC->Clear();
            for (const char* d : {"CNPJ", "CPF", "RG", "IE"}) CMBDOC->AddItem(QString::fromLatin1(d));
            CMBDOC->setText_(QStringLiteral("CPF"));
            CMBDOC_Click();
            FRADOC->setVisible(true);
        }
    });
}

void SIS_FRMCORREIO::CMBFONE_Click() {
    proc(QStringLiteral("CMBFONE_Click"), [this] {
        if (CMBFONE->Text().isEmpty()) return;
        // A new phone search begins with an empty number and a fresh grid layout.
        MaskEdBox1->setText(kVazioFone);
        AJUSTAR_GRIDSELRAZAO();
        LBLMTEL->setCaption(QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));
        MaskEdBox1->setFocus();
    });
}

void SIS_FRMCORREIO::CMBDOC_Click() {
    proc(QStringLiteral("CMBDOC_Click"), [this] {
        const QString kind = CMBDOC->Text();
        if (kind.isEmpty()) return;
        // The three boxes share one place. The branch below shows the one for the chosen document:
        // CNPJ and CPF have masked boxes, RG and IE share the free text box.
        for (QWidget* w : std::initializer_list<QWidget*>{MSKCNPJ, MSKCPF, TXTDOC}) w->setVisible(false);
        // The party shown belonged to the search before, and its code must not stay as the sender
        // while another document is entered.
        LIMPAR_CLIENTE();
        if (kind == QLatin1String("CNPJ")) {
            LBLMDOC->setCaption(QStringLiteral("INFORME O CNPJ E TECLE ENTER"));
            MSKCNPJ->setVisible(true);
            MSKCNPJ->setText(kVazioCnpj);
            MSKCNPJ->setFocus();
        } else if (kind == QLatin1String("CPF")) {
            LBLMDOC->setCaption(QStringLiteral("INFORME O CPF E TECLE ENTER"));
            MSKCPF->setVisible(true);
            MSKCPF->setEnabled(true);
            MSKCPF->setText(kVazioCpf);
        } else if (kind == QLatin1String("RG") || kind == QLatin1String("IE")) {
            LBLMDOC->setCaption(QStringLiteral("INFORME O ") + kind + QStringLiteral(" E TECLE ENTER"));
            TXTDOC->setText_(QString());
            TXTDOC->setVisible(true);
            TXTDOC->setFocus();
        }
    });
}

void SIS_FRMCORREIO::AJUSTAR_GRIDSELRAZAO() {
    proc(QStringLiteral("AJUSTAR_GRIDSELRAZAO"), [this] { m_parties.layout(partyProfile()); });
}

// The register of the kind chosen, a screen at a time: an unknown kind searches nothing and says so.
void SIS_FRMCORREIO::CARREGAR_GRIDSELRAZAO() {
    proc(QStringLiteral("CARREGAR_GRIDSELRAZAO"), [this] {
        AJUSTAR_GRIDSELRAZAO();
        const parties::Register* r = parties::byKindText(LBLIDtRS->Caption());
        // Both are tested because LBLIDtRS can hold a code with no kind picked in the list, such
        // as the 90 written when the recipient is chosen.
        if (!r || CMBTIPORAZAO->Text().isEmpty()) {
            ui::MsgBox(kTipoRazaoNaoLocalizado, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        partysearch::Query q;
        // The query takes its text from the box that belongs to the chosen option; what is left in
        // the other search boxes has no effect.
        if (OPTPESQ_NOME->Value()) {
            q.mode = partysearch::Mode::Name;
            q.text = TXTPESQUISA->Text();
            // The first option set decides. With none set the match is None, which is passed on
            // for the search to deal with.
            q.match = OPTQQPARTE->Value()  ? partysearch::Match::Anywhere
                      : OPTCOMECA->Value() ? partysearch::Match::Start
                      : OPTFIM->Value()    ? partysearch::Match::End
                                           : partysearch::Match::None;
        } else if (OPTPESQFONE->Value()) {
            q.mode = partysearch::Mode::Phone;
            q.text = MaskEdBox1->Text();
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            q.mode = partysearch::Mode::Document;
            q.document = CMBDOC->Text();
            // For CPF the text comes from MSKCPF, for CNPJ from MSKCNPJ, and for RG or IE from
            // TXTDOC. The masked texts are passed with their punctuation.
            q.text = q.document == QLatin1String("CNPJ") ? MSKCNPJ->Text() : q.document == QLatin1String("CPF") ? MSKCPF->Text() : TXTDOC->Text();
        }
        const std::optional<parts::List> list = partysearch::search(*r, q);
        // An empty optional means the query could not produce a list at all, and the user is told
        // at once; a list that turns out to have no rows has its own text in the profile.
        if (!list) {
            ui::MsgBox(kNaoLocalizado, ui::vbOKOnly);
            return;
        }
        // The first screen now, the rest as the grid is scrolled, each part under this
        // procedure's trap.
        m_parties.loadParts(partyProfile(), *list, [this](const std::function<void()>& fetch) { proc(QStringLiteral("CARREGAR_GRIDSELRAZAO"), fetch); });
    });
}

void SIS_FRMCORREIO::TXTPESQUISA_KeyPress(int& key) {
    proc(QStringLiteral("TXTPESQUISA_KeyPress"), [this, &key] {
        // A typed comma is dropped by setting the key to 0; other characters pass through to the
        // box.
        if (key == ',') key = 0;
        if (key != 13) return;
        // Enter is used up here, so the box does not act on it as well after the search.
        key = 0;
        if (!TXTPESQUISA->Text().isEmpty()) CARREGAR_GRIDSELRAZAO();
    });
}

void SIS_FRMCORREIO::TXTPESQUISA_Change() {
    proc(QStringLiteral("TXTPESQUISA_Change"), [this] {
        // In the detailed mode each change of the text searches again, without Enter. The test for
        // empty text stops clearing the box from starting a search.
        if (FRAGRID->Caption() == kDetalhada && !TXTPESQUISA->Text().isEmpty()) CARREGAR_GRIDSELRAZAO();
    });
}

void SIS_FRMCORREIO::LBLMNOMECLIENTE_Click() {
    proc(QStringLiteral("LBLMNOMECLIENTE_Click"), [this] {
        // The caption is read and replaced in one if and else, so a single click moves from one
        // mode to the other and not there and back.
        if (FRAGRID->Caption() == kDireta) FRAGRID->setCaption(kDetalhada);
        else if (FRAGRID->Caption() == kDetalhada) FRAGRID->setCaption(kDireta);
    });
}

void SIS_FRMCORREIO::LBLLIMPARPESQUISA_Click() {
    proc(QStringLiteral("LBLLIMPARPESQUISA_Click"), [this] { TXTPESQUISA->setText_(QString()); });
}

// A document or phone box takes digits and Backspace (the RG and IE box also the signs they are
// stored with); Enter searches once the check passes.
void SIS_FRMCORREIO::documentKeyPress(int& key, QWidget* box) {
    // Digits and Backspace, code 8, are left as they are. A letter such as A runs on to the test
    // for 13, fails it and is dropped by setting the key to 0.
    if (key == 8 || (key >= '0' && key <= '9')) return;
    if (box == TXTDOC && (key == '.' || key == '-' || key == '/')) return;
    if (key != 13) {
        key = 0;
        return;
    }
    // Enter is used up before the checks, so a refused search does not pass it on to the box
    // either.
    key = 0;
    // An empty RG or IE box ends here without a message; the masked boxes go on to
    // CONSISTE_CADASTRO, which asks for the number.
    if (box == TXTDOC && TXTDOC->Text().isEmpty()) return;
    if (CONSISTE_CADASTRO().refused()) return;
    // Removes the party found before, LBLCRS included, so a search without a result cannot leave
    // the old one standing as sender. LBLIDtRS is untouched by it, and the search on the next line
    // needs that code.
    LIMPAR_CLIENTE();
    CARREGAR_GRIDSELRAZAO();
}

// Tests that the chosen search option has something to search for. The answer leaves through a
// variable outside the trapped body, since proc itself returns no check result.
step::InputCheck SIS_FRMCORREIO::CONSISTE_CADASTRO() {
    // A check that failed on its way is no admission.
    step::InputCheck v = step::InputCheck::refuse();
    proc(QStringLiteral("CONSISTE_CADASTRO"), [this, &v] {
        bool refused = false;
        const auto no = [this, &refused](const QString& message, QWidget* focus) {
            refuse(message, focus);
            refused = true;
        };
        const QString botao = QStringLiteral(" OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
        // One chain, so at most one message appears. The name option passes without a test here;
        // its key handler already skips an empty text.
        if (!OPTPESQ_NOME->Value() && !OPTPESQFONE->Value() && !OPTPESQ_DOCUMENTO->Value()) {
            no(QStringLiteral("NÃO FOI SELECIONADO O TIPO DE CONSULTA"), nullptr);
        } else if (OPTPESQFONE->Value()) {
            if (MaskEdBox1->isEmpty()) no(QStringLiteral("FAVOR INFORMAR O NUMERO DO TELEFONE") + botao, MaskEdBox1);
        } else if (OPTPESQ_DOCUMENTO->Value()) {
            const QString kind = CMBDOC->Text();
            if (kind == QLatin1String("CPF")) {
                if (MSKCPF->isEmpty()) no(QStringLiteral("FAVOR INFORMAR O NUMERO DO CPF") + botao, MSKCPF);
            } else if (kind == QLatin1String("CNPJ")) {
                if (MSKCNPJ->isEmpty()) no(QStringLiteral("FAVOR INFORMAR O NUMERO DO CNPJ") + botao, MSKCNPJ);
            } else if (TXTDOC->Text().isEmpty()) {
                TXTDOC->setText_(QString());
                if (kind == QLatin1String("RG")) no(QStringLiteral("FAVOR INFORMAR O NUMERO DO RG") + botao, TXTDOC);
                else if (kind == QLatin1String("IE")) no(QStringLiteral("FAVOR INFORMAR O NUMERO DA IE") + botao, TXTDOC);
            }
        }
        // Admission is set at the very end, so neither a refusal above nor a failure on the way
        // can reach it.
        if (!refused) v = step::InputCheck::admit();
    });
    return v;
}

void SIS_FRMCORREIO::GRIDRAZAO_Click() {
    proc(QStringLiteral("GRIDRAZAO_Click"), [this] {
        // With fewer than two rows there is just the heading, and no party to take.
        if (GRIDRAZAO->Rows() < 2) return;
        if (OPTPESQ_NOME->Value() && TXTPESQUISA->Text().isEmpty()) return;
        const auto row = m_parties.chosen();
        if (!row) return;
        // The code has to be in its label before MOSTRAR_RAZAO, which takes it from there and not
        // from the grid.
        LBLCRS->setCaption(row->text(QStringLiteral("CRS")));
        // Only a supplier has a purchase registration to pass.
        const parties::Register* r = parties::byKindText(LBLIDtRS->Caption());
        // The kind is tested first, so the purchase check is not even called for the other
        // registers. A refusal is shown and ends the choice before the party is displayed.
        if (r && r->kind == 4 &&
            rules::showRefusal(VERIFICAR_FORNECEDOR_COMPRA(row->number(QStringLiteral("CRS")).value_or(0), int(LBLPKE->Caption().toLongLong()))))
            return;
        MOSTRAR_RAZAO();
        BTCANCELAR->setVisible(true);
    });
}

// The party by its code from its kind's register; a kind without a register or no code shows none.
void SIS_FRMCORREIO::MOSTRAR_RAZAO() {
    // Serves both a click in the party grid and a stored message being opened. Both leave the kind
    // in LBLIDtRS and the code in LBLCRS, and the party is always read anew from its register.
    proc(QStringLiteral("MOSTRAR_RAZAO"), [this] {
        const parties::Register* r = parties::byKindText(LBLIDtRS->Caption());
        const auto crs = parse::key(LBLCRS->Caption());
        if (r && crs) {
            viewer::Record rec;
            // The statement depends on the register, so the record is built per call, unlike the
            // message's, which is built once.
            rec.sql = partysearch::display(*r);
            rec.bindings = partyBindings();
            rec.keepsWhenMissing = true;
            if (!viewer::load(this, rec, *crs)) {
                ui::MsgBox(QStringLiteral("NAO HA DADOS NA TABELA !"), ui::vbOKOnly);
            } else {
                const QString classe = LBLCLASSE->Caption();
                // For a class other than J or F the two document labels are hidden and the masked
                // boxes are left as they were.
                const bool known = classe == QLatin1String("J") || classe == QLatin1String("F");
                LBLIERG->setVisible(known);
                LBLCNPJCPF->setVisible(known);
                ui::MaskEdBox* box = classe == QLatin1String("J") ? MSKCNPJ : MSKCPF;
                // A stored document goes into the mask only if it fits and is not empty. A CPF of
                // the wrong length, for instance, leaves ___.___.___-__ in the box, while
                // LBLCNPJCPF still shows the stored text.
                if (known) box->setText(box->fits(LBLCNPJCPF->Caption()) && !LBLCNPJCPF->Caption().isEmpty() ? LBLCNPJCPF->Caption() : box->emptyText());
            }
        }
        // Runs even when nothing was found. The search gives way to the party's details, and a
        // click on the party's name brings it back.
        for (QWidget* w : std::initializer_list<QWidget*>{GRIDRAZAO, FRADOC, FRAGRID, FRATELEFONE, FRAOPCSTRAZAO}) w->setVisible(false);
    });
}

// Leaves the name, the type and LBLIDtRS alone. Callers that drop the party altogether clear the
// name themselves, and the kind's code survives because a search run right after this needs it.
void SIS_FRMCORREIO::LIMPAR_CLIENTE() {
    proc(QStringLiteral("LIMPAR_CLIENTE"), [this] {
        for (ui::Label* l : {LBLCRS, LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLEMAIL, LBLNUMERO, LBLCOMPLEMENTO,
                             LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
            l->setCaption(QString());
    });
}

// A new choice of party: the name search again, the party shown cleared; the message being
// written stays as it is.
void SIS_FRMCORREIO::LBLRAZAOSOCIAL_Click() {
    proc(QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] {
        // The option is set before SELECIONAR_OPCAO_PESQUISA, which reads it to decide which
        // search frame to show.
        OPTPESQ_NOME->setValue(true);
        SELECIONAR_OPCAO_PESQUISA();
        // The kind and its code stay, so the new search runs in the same register; emptying the
        // code and the name makes validate refuse the message until another party is picked.
        LIMPAR_CLIENTE();
        LBLRAZAOSOCIAL->setCaption(QString());
        TXTPESQUISA->setText_(QString());
    });
}
