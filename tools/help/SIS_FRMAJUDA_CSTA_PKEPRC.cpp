/*
 * Runs a query screen over documented processes: the user narrows them by subject, topic,
 * procedure, step, module, form and status, searches, and then prints or exports the grid.
 * Choosing or erasing a filter goes through CONSISTE_TEMPO, which withdraws the old result until
 * the next search. CARREGAR_GRIDPROCESSO builds one FROM/WHERE text from the filled filters, loads
 * the grid in parts and keeps the query in m_tallyPending until the counts per status have been
 * made from it. Printing first turns the same filters into a key in m_agruparPor, and that key
 * picks the listing layout. Export and printing both call listWhole first, because the grid may
 * hold only part of the result.
 */
#include "tools/help/SIS_FRMAJUDA_CSTA_PKEPRC.h"
#include "common/step/Parse.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridExport.h"
#include "forms/GridFill.h"
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "forms/PendencyListing.h"
#include "common/SqlText.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "platform/Ui.h"

#include <QLocale>
#include <QStyle>

TESRON_REGISTER_FORM(SIS_FRMAJUDA_CSTA_PKEPRC)

const QString SIS_FRMAJUDA_CSTA_PKEPRC::kAjuda = QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER");
const QString SIS_FRMAJUDA_CSTA_PKEPRC::kNadaImpresso =
    QStringLiteral("O RELATORIO ESTATISTICA NÃO TEM LISTAGEM PARA ESTE AGRUPAMENTO - NADA FOI IMPRESSO");

namespace {

using Control = FormFrame::Control;
using K = FormFrame::Kind;
using gridtable::Fmt;

// Names the connection used by the general statistics, the grid's parts and the server-side tally,
// so all three read the same database.
const QString kDoc = QStringLiteral("VANTORIS_DOC");
const QString kImpresso = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");
const QString kNadaLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
// CARREGAR_COMBO puts this exact text in the report list and listingFor compares against it,
// accent included. Both have to use this constant, or the grouped listings could not be selected.
const QString kPadrao = QStringLiteral("PADRÃO");

// The result grid: one column per cell the listings and the export read, by position.
const gridtable::Columns& processColumns() {
    // The order here is the contract of the whole screen: the SELECT list is generated from it,
    // the grid is laid out by it, and GridCol addresses its cells by position. A column added or
    // moved here needs the same change in GridCol and in the column count given to the grid in the
    // constructor.
    static const gridtable::Columns c{
        {QStringLiteral("PKE"), 1000, 4, QStringLiteral("A.PKE")},
        {QStringLiteral("PROCESSO"), 6000, 1, QStringLiteral("A.SEL")},
        {QStringLiteral("PRC"), 1000, 1, QStringLiteral("A.PRC")},
        {QStringLiteral("PROCEDIMENTO"), 6000, 1, QStringLiteral("B.NOME_PROCEDIMENTO")},
        {QStringLiteral("TOP"), 1000, 1, QStringLiteral("B.TOP")},
        {QStringLiteral("TOPICO"), 6000, 1, QStringLiteral("C.NOME_TOPICO")},
        {QStringLiteral("AST"), 1000, 4, QStringLiteral("C.AST")},
        {QStringLiteral("ASSUNTO"), 6000, 1, QStringLiteral("D.ASSUNTO")},
        {QStringLiteral("CFS"), 1000, 4, QStringLiteral("B.CFS")},
        {QStringLiteral("FORMULARIO"), 6000, 1, QStringLiteral("F.FORMULARIO")},
        {QStringLiteral("REVISÃO"), 1500, 4, QStringLiteral("F.DATA_REVISAO"), Fmt::Date},
        {QStringLiteral("CMS"), 1000, 4, QStringLiteral("F.CMS")},
        {QStringLiteral("MODULO"), 6000, 1, QStringLiteral("M.NOME_MODULO")},
        {QStringLiteral("SPKE"), 1000, 1, QStringLiteral("A.IDPKE")},
        {QStringLiteral("BREQ"), 1000, 1, QStringLiteral("A.NR_BREQ")},
        {QStringLiteral("STATUS DO PROCESSO"), 8000, 1, QStringLiteral("E.STATUS_PROCESSO")},
    };
    return c;
}
// Positions in processColumns(), from 0 to 15. cSPKE is the numeric status code that the tally
// reads, while cSTATUS is the status text; most print layouts put cSTATUS under the heading
// "SPKE", and only kLayoutG2 prints the code there.
enum GridCol { cPKE, cPROCESSO, cPRC, cPROCEDIMENTO, cTOP, cTOPICO, cAST, cASSUNTO, cCFS, cFORMULARIO, cREVISAO, cCMS, cMODULO, cSPKE, cBREQ, cSTATUS };

// The documentation statuses of the statistics: legend and back colour (R, G, B); the last
// line is the rows without a status.
struct StatusLine {
    // Kept as UTF-8 bytes because the legends have accents; the reader converts it with fromUtf8.
    const char* legend;
    int r, g, b;
};
// Position i holds status i + 1 for the first eleven lines, so the line at 0 is status 1 and the
// one at 10 is status 11. The twelfth line stands for slot 0 of the tally. The control builder and
// the constructor both rely on this shift, so the lines cannot be reordered on their own.
const StatusLine kStatusLines[] = {
    {"00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR", 192, 0, 0},
    {"10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES", 255, 0, 0},
    {"20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR AGUARDA ATUALIZAÇÃO", 255, 128, 128},
    {"30%-IJ-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZANDO", 255, 192, 192},
    {"40%-IK-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZADO-AG TESTES", 255, 255, 192},
    {"50%-IS-IMPLANTADO PARCIAL-FALTA TERMINO DE ROTINAS", 255, 255, 128},
    {"60%-AT-AGUARDA TESTES DO PRC-PKE ", 255, 255, 0},
    {"70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO", 128, 255, 128},
    {"80%-HA-HOMOLOGADO-AGUARDA IMPLEMENTAR DOCUMENTAÇÃO", 0, 255, 0},
    {"90%-HI-HOMOLOGADO-IMPLEMENTANDO DOCUMENTAÇÃO", 0, 192, 0},
    {"100%-HD-HOMOLOGADO-DOCUMENTADO-OK", 0, 128, 0},
    {"SEM STATUS DO PROCESSO DEFINIDO", 0, 255, 255},
};
// Packs a colour with red in the lowest byte, then green, then blue. For 255, 128, 128 the result
// is 255 + 32768 + 8388608 = 8421631.
constexpr qint64 rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The suffix of a status line's count and share labels: "1" to "11", "SS" for none.
QString suffix(int status) { return status == 0 ? QStringLiteral("SS") : QString::number(status); }

// A share in the pattern "###,##0.00" of the workstation's settings; no rows give 0,00.
QString share(qint64 part, qint64 whole) {
    // The test for zero keeps an empty tally from dividing by zero. With 3 of 8 rows the value is
    // 37.5, written "37,50"; the locale is fixed to Brazilian Portuguese, so the machine's own
    // language does not change it.
    const double v = whole == 0 ? 0.0 : double(part) * 100.0 / double(whole);
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// A listing of the query: its key, procedure, body size, page limit, footer code, echo
// lines and layout. The tabs of each layout's columns are the listing's own.
enum class Echo { Subject, Module, Topic, Procedure, Process, Status, General };
// A printed column: its heading, tab, the grid column its key names, its cut, six digits and
// the column joined after it.
gridtable::Column pc(const char* heading, int tab, int key, int cut = 0, bool sixDigits = false, int joined = gridtable::Column::kNoKey) {
    // Headings are read as Latin-1, so they must stay plain ASCII: an accented letter saved as
    // UTF-8 would come out as two wrong characters. That is why the printed heading is "REVISAO"
    // while the grid says "REVISÃO".
    gridtable::Column c = listing::printedColumn(tab, QString::fromLatin1(heading), key, cut);
    c.sixDigits = sixDigits;
    c.joinedKey = joined;
    return c;
}

// One row of the table in listings(). memberOf turns the font size, page limit, footer and layout
// into the printing settings, while IMPRESSAO reads the echoes itself to build the lines that
// repeat the chosen filters.
struct Listing {
    const char* key;        // nullptr: the general listing of every other key
    const char* name;       // the screen's procedure that prints it
    double size;
    int limit;
    const char* footer;
    QList<Echo> echoes;
    gridtable::Columns layout;
};

// Each entry gives heading, tab and grid column, with an optional cut. Layout B is a copy of this
// one with a single entry replaced by index, so a change in the order of these columns also
// affects layoutB.
const gridtable::Columns kLayoutA{pc("PKE", 0, cPKE),          pc("PROCESSO", 8, cPROCESSO, 49), pc("PRC", 90, cPRC),
                          pc("PROCEDIMENTO", 98, cPROCEDIMENTO, 49), pc("TOP", 170, cTOP), pc("CFS", 176, cCFS),
                          pc("REVISAO", 182, cREVISAO), pc("CMS", 195, cCMS), pc("SPKE", 200, cSTATUS), pc("BREQ", 275, cBREQ)};
gridtable::Columns layoutB() {
    gridtable::Columns b = kLayoutA;
    // Index 7 is the "CMS" entry of kLayoutA. The listing by module shows the subject code at the
    // same tab, 195, instead of the module code.
    b[7] = pc("AST", 195, cAST);
    return b;
}
const gridtable::Columns kLayoutC{pc("PKE", 0, cPKE),     pc("PROCESSO", 7, cPROCESSO, 60), pc("PRC", 68, cPRC), pc("PROCEDIMENTO", 76, cPROCEDIMENTO, 60),
                          pc("CFS", 136, cCFS),   pc("REVISAO", 142, cREVISAO),     pc("CMS", 154, cCMS), pc("SPKE", 160, cSTATUS)};
const gridtable::Columns kLayoutD{pc("PKE", 0, cPKE),   pc("PROCESSO", 7, cPROCESSO, 49), pc("CFS", 86, cCFS),
                          pc("REVISAO", 92, cREVISAO), pc("CMS", 104, cCMS),     pc("SPKE", 110, cSTATUS)};
// Used when a single step is selected: it prints the form and module columns instead of the
// process name, which already stands in the echo lines above the table.
const gridtable::Columns kLayoutE{pc("CFS", 0, cCFS),      pc("FORMULARIO", 7, cFORMULARIO, 49), pc("CMS", 78, cCMS),
                          pc("MODULO", 86, cMODULO), pc("REVISAO", 92, cREVISAO),        pc("SPKE", 102, cSTATUS)};
// The "PKE" entry names a second column, cPROCESSO, to be joined after the code, so the process
// has no heading of its own in this layout.
const gridtable::Columns kLayoutF{pc("CFS", 0, cCFS),          pc("FORMULARIO", 7, cFORMULARIO, 49), pc("CMS", 78, cCMS),
                          pc("MODULO", 86, cMODULO),     pc("REVISAO", 110, cREVISAO),        pc("PKE", 125, cPKE, 0, false, cPROCESSO),
                          pc("BREQ", 265, cBREQ)};
const gridtable::Columns kLayoutG1{pc("PKE", 0, cPKE),          pc("PROCESSO", 6, cPROCESSO, 0, true), pc("PRC", 86, cPRC),
                           pc("PROCEDIMENTO", 92, cPROCEDIMENTO, 60), pc("TOP", 172, cTOP), pc("AST", 180, cAST),
                           pc("CFS", 188, cCFS, 9),     pc("FORMULARIO", 196, cFORMULARIO, 30), pc("REVISAO", 260, cREVISAO, 10),
                           pc("BREQ", 275, cBREQ)};
// The last four columns come after "REVISAO", each at a tab of its own.
const gridtable::Columns kLayoutG2{pc("PKE", 0, cPKE),          pc("PROCESSO", 6, cPROCESSO, 0, true), pc("PRC", 46, cPRC, 40),
                           pc("PROCEDIMENTO", 52, cPROCEDIMENTO, 25), pc("TOP", 92, cTOP), pc("TOPICO", 98, cTOPICO),
                           pc("AST", 138, cAST),        pc("ASSUNTO", 144, cASSUNTO, 10), pc("CFS", 184, cCFS, 9),
                           pc("FORMULARIO", 190, cFORMULARIO), pc("REVISAO", 200, cREVISAO, 7), pc("CMS", 208, cCMS),
                           pc("MODULO", 214, cMODULO),  pc("SPKE", 240, cSPKE, 10),   pc("STATUS PROCESSO", 250, cSTATUS)};

// Ties each filter key to its print layout. The keys must match, character for character, what
// IDENTIFICAR_RELATORIO builds; "+CMS" begins with a plus because no subject comes before it. The
// entry with a null key must stay last, since listingFor stops at the first one it meets. Listings
// set at 6 points use a page limit of 72, those at 8 points a limit of 55.
const QList<Listing>& listings() {
    static const QList<Listing> l{
        {"AST", "RELATORIO_RELPKE_AST", 6, 72, "RELPKE", {Echo::Subject, Echo::Module}, kLayoutA},
        {"+CMS", "RELATORIO_RELPKE_CMS", 6, 72, "RELPKE", {Echo::Module}, layoutB()},
        {"AST+SPKE", "RELATORIO_RELPKE_AST_SPKE", 6, 72, "RELPKE", {Echo::Subject, Echo::Module, Echo::Status}, kLayoutF},
        {"AST+TOP", "RELATORIO_RELPKE_AST_TOP", 8, 55, "RELPKE", {Echo::Subject, Echo::Topic}, kLayoutC},
        {"AST+TOP+PRC", "RELATORIO_RELPKE_AST_TOP_PRC", 8, 55, "RELPKE", {Echo::Subject, Echo::Topic, Echo::Procedure},
         kLayoutD},
        {"AST+TOP+PRC+PKE", "RELATORIO_RELPKE_AST_TOP_PRC_PKE", 8, 55, "RELPKE",
         {Echo::Subject, Echo::Topic, Echo::Procedure, Echo::Process}, kLayoutE},
        {"+CMS+SPKE", "RELATORIO_CSTAPRC", 6, 72, "CSTAPRC", {Echo::General}, kLayoutG1},
        {nullptr, "RELATORIO_CSTAPRC", 8, 55, "CSTAPRC", {Echo::General}, kLayoutG2},
    };
    return l;
}

// The listing a key selects for a report kind: the grouped ones print for "PADRÃO" only,
// the general one for any kind. Nothing for a grouped key of another kind.
const Listing* listingFor(const QString& key, const QString& kind) {
    // With "AST" and "PADRÃO" the first entry is returned; with "AST" and "ESTATISTICA" the answer
    // is null, and BtImp_Click tells the user. A key such as "AST+CMS" or an empty one matches no
    // named entry, runs on to the null key and gets the general listing for either kind.
    for (const Listing& l : listings()) {
        if (!l.key) return &l;
        if (key == QLatin1String(l.key)) return kind == kPadrao ? &l : nullptr;
    }
    // Reached only if the table had no entry with a null key; callers already treat null as
    // nothing to print.
    return nullptr;
}

listing::Member memberOf(const Listing& l) {
    // Translates a table row into the settings of the shared listing printer. The result holds its
    // own copy of the layout, so the static table is left untouched.
    listing::Member m;
    m.name = QString::fromLatin1(l.name);
    m.footerCode = QString::fromLatin1(l.footer);
    m.breakAbove = l.limit;
    m.a4 = true;
    // Left empty because IMPRESSAO supplies the echo lines as finished text in the controls it
    // passes along.
    m.echoes = {};
    m.statusLine = false;
    m.keyColumn = cPROCESSO;
    // Both font sizes take the one size of the table row, so the table and the text around it are
    // printed alike.
    m.tableFontSize = l.size;
    m.reportFontSize = l.size;
    m.columns = l.layout;
    return m;
}

// Describes the controls as data: kind, name, parent, position and size in twips, caption and tab
// order. A parent is listed before the controls placed in it. Rows marked Click belong to controls
// that have a matching _Click method in this class; the four lists of the process tree carry no
// such mark, because the ProcessTree attached in the constructor handles their choices.
QList<Control> controls(SIS_FRMAJUDA_CSTA_PKEPRC& f) {
    const QString op = QStringLiteral("FRAOPCAO"), dados = QStringLiteral("FRADADOS"), gerais = QStringLiteral("FRADADOS_GERAIS"),
                  rel = QStringLiteral("FRARELATORIO"), filtrar = QStringLiteral("FRAFILTRAR_DETALHES"),
                  pesq = QStringLiteral("FRAPESQUISA_ERROS"), status = QStringLiteral("FRASTATUS_PKE");
    QList<Control> c{
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 3720, 0, 1000, 1000, QStringLiteral("&Cancelar")},
        {K::Button, TESRON_MEMBER_OF(f, BTPESQUISAR, Click), {}, 7560, 0, 1000, 1000, QStringLiteral("&Pesquisar")},
        {K::Button, TESRON_MEMBER_OF(f, BTEXCEL, Click), {}, 8640, 0, 1000, 1000, QStringLiteral("&Exportar")},
        {K::Button, TESRON_MEMBER_OF(f, BtImp, Click), {}, 9720, 0, 1000, 1000, QStringLiteral("&Imprimir")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10800, 0, 1000, 1000, QStringLiteral("SAIR")},
        {K::Frame, TESRON_MEMBER_OF(f, FRAOPCAO), {}, 120, 1200, 11655, 1335, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("LBLSELECAO"), op, 120, 240, 5160, 315},
        {K::Existing, QStringLiteral("CMBSEL"), op, 120, 600, 5160, 315, {}, 1},
        {K::Existing, QStringLiteral("LBLAJUDA"), op, 5400, 240, 6135, 1005},
        {K::Field, QStringLiteral("LBLcREL"), op},
        {K::Field, QStringLiteral("LBLAST"), op},
        {K::Field, QStringLiteral("LBLVCOD_MS"), op},
        // The start state's fixed texts.
        {K::Frame, TESRON_MEMBER_OF(f, FRADADOS), {}, 120, 2640, 11655, 5895},
        {K::Label, QStringLiteral("LBLCAP_CONSULTAS"), dados, 120, 240, 11415, 300, QStringLiteral("CONSULTAS -PKE-PRC-DETALHADO")},
        {K::Label, QStringLiteral("LBLCAP_1"), dados, 120, 960, 11415, 600,
         QStringLiteral("1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL")},
        {K::Label, QStringLiteral("LBLCAP_2"), dados, 120, 1680, 11415, 600,
         QStringLiteral("2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS PENDENTE")},
        {K::Label, QStringLiteral("LBLCAP_3"), dados, 120, 2400, 11415, 600, QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO")},
        {K::Label, QStringLiteral("LBLCAP_4"), dados, 120, 3120, 11415, 600, QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL")},
        {K::Label, QStringLiteral("LBLCAP_5"), dados, 120, 3840, 11415, 600, QStringLiteral("5-PERMITE CONSULTA DETALAHAD POR PRODUTO")},
        {K::Label, QStringLiteral("LBLCAP_6"), dados, 120, 4560, 11415, 600,
         QStringLiteral("6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO PROCESSO")},
        // Tab "PROCESSOS".
        {K::Frame, TESRON_MEMBER_OF(f, FRADADOS_GERAIS), QStringLiteral("TABGERAL/0"), 60, 60, 11295, 5100, QStringLiteral("ARVORE DOS PROCESSOS -VANTORIS 18")},
        {K::Label, QStringLiteral("LBLCAP_AST"), gerais, 120, 240, 5895, 240, QStringLiteral("AST-ASSUNTOS DO SISTEMA VANTORIS")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBDOC_AST), gerais, 120, 480, 5895, 315, {}, 2},
        {K::Box, TESRON_MEMBER_OF(f, LBLLAST), gerais, 6120, 480, 900, 315},
        {K::Button, TESRON_MEMBER_OF(f, BTAPAGAR_AST, Click), gerais, 10320, 300, 495, 495},
        {K::Frame, TESRON_MEMBER_OF(f, FRATOPICO), gerais, 120, 840, 11055, 975, QStringLiteral("TOPICOS -TOP")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBDOC_TOPICO), QStringLiteral("FRATOPICO"), 120, 360, 6615, 315, {}, 3},
        {K::Box, TESRON_MEMBER_OF(f, LBLTOP), QStringLiteral("FRATOPICO"), 6840, 360, 1335, 315},
        {K::Frame, TESRON_MEMBER_OF(f, FRAPROCEDIMENTO), gerais, 120, 1920, 11055, 855, QStringLiteral("PROCEDIMENTO PRC")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBDOC_PROCEDIMENTO), QStringLiteral("FRAPROCEDIMENTO"), 120, 360, 6615, 315, {}, 4},
        {K::Existing, QStringLiteral("LBLPRC"), QStringLiteral("FRAPROCEDIMENTO"), 6840, 360, 1455, 315},
        {K::Frame, TESRON_MEMBER_OF(f, FRAPROCESSOS), gerais, 120, 2880, 11055, 1215, QStringLiteral("PROCESSOS PKE")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBPROCESSOS), QStringLiteral("FRAPROCESSOS"), 120, 300, 6615, 315, {}, 5},
        {K::Box, TESRON_MEMBER_OF(f, LBLPKE_CSTA), QStringLiteral("FRAPROCESSOS"), 6840, 300, 1455, 315},
        {K::Label, TESRON_MEMBER_OF(f, LBLDETALHE_PKE), QStringLiteral("FRAPROCESSOS"), 120, 720, 10815, 405},
        {K::Frame, TESRON_MEMBER_OF(f, FRARELATORIO), gerais, 120, 4140, 10935, 915, QStringLiteral("OPÇOES RELATORIO")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBRELATORIO), rel, 120, 300, 2175, 315, {}, 6},
        {K::Label, QStringLiteral("LBLCAP_ORDENAR"), rel, 2400, 180, 1455, 225, QStringLiteral("ORDENAR POR")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBORDENAR), rel, 2400, 420, 1455, 315, {}, 7},
        {K::Label, QStringLiteral("LBLCAP_GRID"), rel, 120, 660, 555, 225, QStringLiteral("Grid")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBGRID), rel, 720, 630, 1575, 270},
        {K::Frame, QStringLiteral("FRAAGRUPAR"), rel, 3960, 180, 2055, 690, QStringLiteral("AGRUPAR")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBAGRUPAR), QStringLiteral("FRAAGRUPAR"), 120, 300, 1815, 315},
        {K::Option, TESRON_MEMBER_OF(f, OPTANALITICO), rel, 6360, 240, 3000, 270, QStringLiteral("RELATORIO ANALITICO")},
        {K::Option, TESRON_MEMBER_OF(f, OPTSINTETICO), rel, 6360, 570, 3000, 270, QStringLiteral("RELATORIO SINTETICO")},
        // Tab "Modulos".
        {K::Frame, TESRON_MEMBER_OF(f, FRAFILTRAR_DETALHES), QStringLiteral("TABGERAL/1"), 60, 60, 11415, 5100},
        {K::Frame, pesq, filtrar, 120, 120, 11175, 975},
        {K::Label, QStringLiteral("LBLMMODVANTORIS"), pesq, 120, 240, 2415, 225, QStringLiteral("MODULO VANTORIS")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBMODULOVANTORIS, Click), pesq, 120, 480, 2415, 315, {}, 8},
        {K::Box, TESRON_MEMBER_OF(f, LBLCODCMS), pesq, 2580, 480, 375, 315},
        {K::Label, TESRON_MEMBER_OF(f, LBLMFORMULARIOVANTO), pesq, 3000, 240, 3015, 225, QStringLiteral("FORMULARIO VANTORIS")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBFORMULARIO, Click), pesq, 3000, 480, 3015, 315, {}, 9},
        {K::Box, TESRON_MEMBER_OF(f, LBLCODCFS), pesq, 6060, 480, 615, 315},
        {K::Button, TESRON_MEMBER_OF(f, BTAPAGADOR, Click), pesq, 10560, 360, 495, 495},
        {K::Frame, TESRON_MEMBER_OF(f, FRASTATUS_PKE), filtrar, 120, 1140, 11175, 3900, QStringLiteral("STATUS DO PROCESSOS-SPKE- ESTATISTICA GERAL")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBSTATUS_PROCESSO, Click), status, 120, 300, 7935, 315, QStringLiteral("STATUS DO PROCESSO"), 10},
        {K::Box, TESRON_MEMBER_OF(f, LBLSTATUS_PKE), status, 8100, 300, 375, 315},
        {K::Button, TESRON_MEMBER_OF(f, BTAPAGASTUSPKE, Click), status, 10560, 180, 495, 495},
        // Tab "RESULTADO PESQUISA".
        {K::Frame, TESRON_MEMBER_OF(f, FRARESULTADO), QStringLiteral("TABGERAL/2"), 60, 60, 11415, 5100},
        {K::Label, TESRON_MEMBER_OF(f, LBLITENSELECIONADOS), QStringLiteral("FRARESULTADO"), 120, 4680, 6000, 285,
         QStringLiteral("FORAM SELECIONADOS ITEMS")},
    };
    // The status legend: the total, then one line per status and the rows without one.
    const int top0 = 720, step = 240;
    // These controls are created by name only, with no member pointing at them. showTally and the
    // constructor find them again by the same names, so a renamed label must be renamed there as
    // well.
    c << Control{K::Label, QStringLiteral("LBLCAP_TOTAL_PKE"), status, 120, top0, 7800, 225, QStringLiteral("TOTAL DE PROCESSOS")}
      << Control{K::Box, QStringLiteral("LBLTOTAL_PKE"), status, 8040, top0, 1200, 225}
      << Control{K::Box, QStringLiteral("LBLpTOTALFORN"), status, 9360, top0, 1200, 225, QStringLiteral("100 %")};
    // Lines are 240 twips apart, beginning one step below the total. The first is at 720 + 240 =
    // 960 and the last at 720 + 12 * 240 = 3600, which with its height of 225 still ends inside
    // the frame of 3900; another line would not fit.
    for (int i = 0; i < 12; ++i) {
        const int status_ = i < 11 ? i + 1 : 0;
        const int top = top0 + step * (i + 1);
        c << Control{K::Label, QStringLiteral("LBLAJUDAPKE_%1").arg(i), status, 120, top, 7800, 225, QString::fromUtf8(kStatusLines[i].legend)}
          << Control{K::Box, QStringLiteral("LBLTOTAL_") + suffix(status_), status, 8040, top, 1200, 225}
          << Control{K::Box, QStringLiteral("LBLPER_") + suffix(status_), status, 9360, top, 1200, 225};
    }
    return c;
}

} // namespace

// Adds a group of rows to the total and to exactly one slot, so the twelve counts always sum to
// the total. It takes both database values and grid text, which lets the two ways of counting
// share the same rules.
void SIS_FRMAJUDA_CSTA_PKEPRC::Tally::add(const QVariant& idpke, qint64 rows) {
    total += rows;
    // A null status and text that is not a whole number both become 0, the slot for rows without a
    // status.
    const qint64 s = idpke.isNull() ? 0 : parse::whole(idpke.toString()).value_or(0);
    // The range test also protects the array index. Status 7 goes to slot 7, while 12 or -1 falls
    // into slot 0 instead of reaching outside the counts.
    counts[s >= 1 && s <= 11 ? s : 0] += rows;
}

// The order of the steps matters: the tab strip exists before setControls, because some controls
// name its pages as their parent, and the grid comes after it, because its frame is one of those
// controls. States, colours and the process tree follow, as they use the finished members.
SIS_FRMAJUDA_CSTA_PKEPRC::SIS_FRMAJUDA_CSTA_PKEPRC()
    : FormFrame({.title = QStringLiteral("AJUDA M.PROCESSO"), .formCode = 679, .stopsIdle = true, .hasHelp = false,
                 .cancelByState = true, .keepsAskerContext = true}) {
    setWindowTitle(QStringLiteral("CONSULTA DOS PROCESSOS -SISTEMA VANTORIS"));
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("LINHA_BOTOES"));
    rule->setFrameShape(QFrame::HLine);
    ui::placeTwips(rule, 0, 1050, 11880, 60);
    // The page order has to agree with kTabProcessos, kTabModulos and kTabResultado, through which
    // the rest of the class shows and selects the pages.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("PROCESSOS"), QStringLiteral("Modulos"), QStringLiteral("RESULTADO PESQUISA")});
    TABGERAL->setTwips(120, 2640, 11655, 5775);
    setControls(controls(*this));
    // The 16 is the number of columns in processColumns().
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), control<ui::Frame>(QStringLiteral("FRARESULTADO")), 1, 16);
    ui::placeTwips(GRIDDADOS, 120, 240, 11175, 4380);

    auto label = [this](const char* n) { return control<ui::Label>(QString::fromUtf8(n)); };
    OPTANALITICO->setValue(true);
    // Needs both the grid and the count label, so it can only be set once they have been created.
    m_result = viewer::ResultList(GRIDDADOS, LBLITENSELECIONADOS);
    // The statistics of a long result are counted when their tab is looked at.
    connect(TABGERAL, &QTabWidget::currentChanged, this, [this](int tab) {
        // A pending tally means the grid does not yet hold the whole result, so the server counts
        // it here. tallyListed clears the pending query, so going back to the tab does not count
        // again. The work runs under the name of the search procedure, as the loading of later
        // parts does.
        if (tab == kTabModulos && m_tallyPending) proc(QStringLiteral("CARREGAR_GRIDPROCESSO"), [this] { tallyListed(false); });
    });

    // The erasers are small picture buttons.
    for (ui::CommandButton* b : {BTAPAGAR_AST, BTAPAGADOR, BTAPAGASTUSPKE}) b->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    const std::pair<ui::CommandButton*, const char*> erasers[] = {
        {BTAPAGAR_AST, "APAGA O ASSUNTO, O TOPICO E O PROCEDIMENTO ESCOLHIDOS"},
        {BTAPAGADOR, "APAGA O MODULO E O FORMULARIO ESCOLHIDOS"},
        {BTAPAGASTUSPKE, "APAGA O STATUS ESCOLHIDO"}};
    // The buttons show only an icon, so the same text serves as tooltip and as the name that
    // assistive tools announce.
    for (const auto& [b, what] : erasers) {
        b->setToolTip(QString::fromUtf8(what));
        b->setAccessibleName(QString::fromUtf8(what));
    }
    // Each of these texts has a box 600 twips high, twice the height of the heading above them,
    // and the longer ones need to wrap to be readable.
    for (int i = 1; i <= 6; ++i) label(qPrintable(QStringLiteral("LBLCAP_%1").arg(i)))->setWordWrap(true);
    // Uses the same line-to-status mapping as the control builder, so the colour of line i and the
    // labels of status i + 1 stay together.
    for (int i = 0; i < 12; ++i) {
        const StatusLine& s = kStatusLines[i];
        label(qPrintable(QStringLiteral("LBLAJUDAPKE_%1").arg(i)))->setBackColor(rgb(s.r, s.g, s.b));
        label(qPrintable(QStringLiteral("LBLTOTAL_") + suffix(i < 11 ? i + 1 : 0)))->setBackColor(rgb(192, 255, 192));
        label(qPrintable(QStringLiteral("LBLPER_") + suffix(i < 11 ? i + 1 : 0)))->setBackColor(rgb(255, 255, 128));
    }
    label("LBLTOTAL_PKE")->setBackColor(rgb(192, 255, 192));
    label("LBLpTOTALFORN")->setBackColor(rgb(255, 255, 0));
    // Hidden, but still in use: they hold the codes of the chosen subject, topic and step, which
    // the search and the report key read from their captions.
    for (QWidget* w : std::initializer_list<QWidget*>{LBLLAST, LBLTOP, LBLPKE_CSTA}) w->setVisible(false);

    for (QWidget* w : std::initializer_list<QWidget*>{BTPESQUISAR, BTEXCEL, BtImp}) addActionButton(w);
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRADADOS, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS, CMBDOC_TOPICO,
                                                      CMBDOC_PROCEDIMENTO, TABGERAL, FRADADOS_GERAIS, FRAFILTRAR_DETALHES,
                                                      LBLMFORMULARIOVANTO, LBLCODCFS, CMBFORMULARIO})
        addPanel(w);
    using Tabs = FormFrame::Tabs;
    // "INFORMAR" lists only the first two pages of the strip. The result page is left out on
    // purpose, since it has nothing to show until CARREGAR_GRIDPROCESSO finds rows and makes it
    // visible.
    setStates({
        {QStringLiteral("INICIAR"), {}, {FRAOPCAO, FRADADOS}, {}, kAjuda, CMBSEL, {CMBSEL}},
        {QStringLiteral("INFORMAR"), {}, {FRAOPCAO, CMBSEL, TABGERAL, FRADADOS_GERAIS, CMBDOC_AST, FRAFILTRAR_DETALHES}, {BTCANCELAR},
         kAjuda, CMBDOC_AST, {}, {}, {}, {Tabs{TABGERAL, {kTabProcessos, kTabModulos}, kTabProcessos}}},
    });
    // Entering "INFORMAR" shows the counts for all processes first, before any search has narrowed
    // them, and then puts the user on the first page.
    setStateWork({{QStringLiteral("INFORMAR"), [this] {
                       MOSTRAR_ESTATISTICA_GERAL();
                       TABGERAL->setTab(kTabProcessos);
                   }}});

    // Hands the tree its four levels, from subject down to step, each with its frame, list, code
    // label and the procedure name it goes by. The callbacks add what this screen needs after a
    // choice: every one of them ends in CONSISTE_TEMPO, so a result found with other filters
    // cannot stay printable.
    ProcessTree::Host tree;
    tree.form = this;
    tree.subject = {FRADADOS_GERAIS, CMBDOC_AST, LBLLAST, QStringLiteral("CMBDOC_AST_Click")};
    tree.topic = {FRATOPICO, CMBDOC_TOPICO, LBLTOP, QStringLiteral("CMBDOC_TOPICO_Click")};
    tree.procedure = {FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO, LBLPRC, QStringLiteral("CMBDOC_PROCEDIMENTO_Click")};
    tree.step = {FRAPROCESSOS, CMBPROCESSOS, LBLPKE_CSTA, QStringLiteral("CMBPROCESSOS_Click")};
    tree.onSubject = [this] { CONSISTE_TEMPO(); };
    tree.onTopic = [this] { CONSISTE_TEMPO(); };
    // A procedure choice leaves no step chosen on the frame either.
    tree.onProcedure = [this] {
        LBLPKE->clear();
        CONSISTE_TEMPO();
    };
    tree.onStep = [this] {
        // The step's code box starts hidden and is shown once there is a choice to display.
        LBLPKE_CSTA->setVisible(true);
        CONSISTE_TEMPO();
    };
    m_tree.attach(tree);


    // Every procedure reports under a code of its own: the shared ones keep theirs for the first.
}

// Clears the status filter only. The other filters are emptied by CARREGAR_COMBO and by the eraser
// buttons.
void SIS_FRMAJUDA_CSTA_PKEPRC::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        CMBSTATUS_PROCESSO->setCurrentIndex(-1);
        CMBSTATUS_PROCESSO->setEditText(QString());
        LBLSTATUS_PKE->clear();
    });
}

void SIS_FRMAJUDA_CSTA_PKEPRC::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // The lists are needed only in the query state; in any other state nothing is read from
        // the database and no choice is lost.
        if (state() != QLatin1String("INFORMAR")) return;
        CARREGAR_COMBO_DOC(CMBDOC_AST, QStringLiteral("vantoris_doc_ast"), QStringLiteral("ASSUNTO"));
        CARREGAR_COMBO_MODULO(CMBMODULOVANTORIS);
        CARREGAR_COMBO_STATUS_PROCESSO(CMBSTATUS_PROCESSO);
        // The lists reloaded lose their choice, and with them the levels under them that
        // the screen no longer shows: a search filters by what is on the screen only.
        for (ui::Label* code : {LBLLAST, LBLTOP, LBLPKE_CSTA, LBLCODCMS, LBLCODCFS, LBLSTATUS_PKE}) code->clear();
        // LBLPRC is not among the codes cleared above, and its old caption does no harm to the
        // search: a filter needs text in its list as well as a code, and the procedure list is
        // emptied here.
        for (ui::ComboBox* list : {CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS, CMBFORMULARIO}) {
            list->setCurrentIndex(-1);
            list->setEditText(QString());
        }
        // Emptied before filling, because this method can run again and would otherwise repeat the
        // entries.
        CMBRELATORIO->Clear();
        CMBRELATORIO->AddItem(kPadrao);
        CMBRELATORIO->AddItem(QStringLiteral("ESTATISTICA"));
        CMBRELATORIO->setText_(kPadrao);
        CMBORDENAR->Clear();
        CMBORDENAR->AddItem(QStringLiteral("CODIGO"));
        CMBORDENAR->AddItem(QStringLiteral("NOME"));
        // "CODIGO" is the starting order. The search tests only for "NOME"; with any other text it
        // sorts by step code.
        CMBORDENAR->setText_(QStringLiteral("CODIGO"));
    });
}

// Writes the total and, for every slot, its count and share, so labels of an earlier tally are
// overwritten even where the new count is 0. With a total of 200 and 50 rows in slot 11,
// LBLTOTAL_11 shows 50 and LBLPER_11 shows "25,00".
void SIS_FRMAJUDA_CSTA_PKEPRC::showTally(const Tally& t) {
    statistic(QStringLiteral("LBLTOTAL_PKE"))->setCaption(QString::number(t.total));
    for (int s = 0; s <= 11; ++s) statistic(QStringLiteral("LBLTOTAL_") + suffix(s))->setCaption(QString::number(t.counts[s]));
    for (int s = 0; s <= 11; ++s) statistic(QStringLiteral("LBLPER_") + suffix(s))->setCaption(share(t.counts[s], t.total));
}

// The counts per status the steps' triggers keep, in one statement: a row per status, whatever
// the steps.
void SIS_FRMAJUDA_CSTA_PKEPRC::MOSTRAR_ESTATISTICA_GERAL() {
    // Drops the tally still owed for a listed result. Otherwise opening the statistics tab would
    // replace the general figures with those of an old search.
    m_tallyPending.reset();
    Tally t;
    {
        // The inner block closes the recordset and the connection scope before the labels are
        // written.
        db::ConnectionScope c(kDoc);
        // SEM_IDPKE = 1 marks the count of steps without a status; turning it into NULL sends it
        // to slot 0 of the tally. Leaving out rows with a count of 0 changes neither the total nor
        // the shares.
        db::Recordset rs(QStringLiteral("SELECT IF(SEM_IDPKE = 1, NULL, IDPKE) AS IDPKE, QTDE AS N FROM vantoris_doc_pke_processo_contagem WHERE QTDE <> 0"));
        for (; !rs.EOF_(); rs.MoveNext()) t.add(rs[QStringLiteral("IDPKE")].value(), rs[QStringLiteral("N")].toLong());
    }
    showTally(t);
}

// The module's code must be in LBLCODCMS before CARREGAR_FORMULARIO runs, because that method
// reads the label to decide which forms to list. Empty text is ignored, so clearing the list does
// not trigger a lookup.
void SIS_FRMAJUDA_CSTA_PKEPRC::CMBMODULOVANTORIS_Click() {
    proc(QStringLiteral("CMBMODULOVANTORIS_Click"), [this] {
        if (CMBMODULOVANTORIS->Text().isEmpty()) return;
        LBLMFORMULARIOVANTO->setVisible(true);
        LBLCODCFS->setVisible(true);
        CMBFORMULARIO->setVisible(true);
        // The earlier form code may belong to another module; left in place, it would add "+CFS"
        // to the report key.
        LBLCODCFS->clear();
        LBLCODCMS->setCaption(OBTER_CMS_MODULO(CMBMODULOVANTORIS->Text()).toString());
        CARREGAR_FORMULARIO();
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PKEPRC::CARREGAR_FORMULARIO() {
    proc(QStringLiteral("CARREGAR_FORMULARIO"), [this] {
        // With a module code the list holds only that module's forms; without one it holds them
        // all, so a form can also be picked directly.
        if (!LBLCODCMS->Caption().isEmpty())
            CARREGAR_COMBO_DOC_FILTRO(CMBFORMULARIO, QStringLiteral("vantoris18_formulario"), QStringLiteral("FORMULARIO"),
                                      QStringLiteral("CMS"), LBLCODCMS);
        else
            CARREGAR_COMBO_DOC(CMBFORMULARIO, QStringLiteral("vantoris18_formulario"), QStringLiteral("FORMULARIO"));
    });
}

void SIS_FRMAJUDA_CSTA_PKEPRC::CMBFORMULARIO_Click() {
    proc(QStringLiteral("CMBFORMULARIO_Click"), [this] {
        if (CMBFORMULARIO->Text().isEmpty()) return;
        // Stores the code for the chosen name, since both the search filter and the report key
        // work from the label.
        LBLCODCFS->setCaption(OBTER_CFS_FORMULARIO(CMBFORMULARIO->Text()).toString());
        CONSISTE_TEMPO();
    });
}

// Empties the module and form filters together, lists and codes alike. The form controls stay
// visible, so a form can be chosen without a module.
void SIS_FRMAJUDA_CSTA_PKEPRC::BTAPAGADOR_Click() {
    proc(QStringLiteral("BTAPAGADOR_Click"), [this] {
        for (ui::ComboBox* list : {CMBFORMULARIO, CMBMODULOVANTORIS}) {
            list->setCurrentIndex(-1);
            list->setEditText(QString());
        }
        LBLCODCFS->clear();
        LBLCODCMS->clear();
        LBLMFORMULARIOVANTO->setVisible(true);
        LBLCODCFS->setVisible(true);
        CMBFORMULARIO->setVisible(true);
        // Old rows never print under the new key.
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PKEPRC::BTAPAGASTUSPKE_Click() {
    proc(QStringLiteral("BTAPAGASTUSPKE_Click"), [this] {
        CMBSTATUS_PROCESSO->setCurrentIndex(-1);
        CMBSTATUS_PROCESSO->setEditText(QString());
        // An empty caption here also takes "+SPKE" out of the next report key.
        LBLSTATUS_PKE->clear();
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PKEPRC::CMBSTATUS_PROCESSO_Click() {
    proc(QStringLiteral("CMBSTATUS_PROCESSO_Click"), [this] {
        if (CMBSTATUS_PROCESSO->Text().isEmpty()) return;
        // Turns the chosen status text into its numeric code, which the search compares with
        // A.IDPKE.
        LBLSTATUS_PKE->setCaption(QString::number(OBTER_IDPKE_STATUS(CMBSTATUS_PROCESSO->Text())));
        CONSISTE_TEMPO();
    });
}

void SIS_FRMAJUDA_CSTA_PKEPRC::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // The search runs only if the form's own check lets it through; otherwise the screen stays
        // as it is.
        if (check().admitted()) CARREGAR_GRIDPROCESSO();
    });
}

// Prepares an empty grid with its headings and hides the count and the print button. The search
// calls it before loading, and again when nothing was found, so no rows of an earlier search
// remain.
void SIS_FRMAJUDA_CSTA_PKEPRC::AJUSTAR_GRIDPROCESSO() {
    proc(QStringLiteral("AJUSTAR_GRIDPROCESSO"), [this] {
        LBLITENSELECIONADOS->setVisible(false);
        BtImp->setVisible(false);
        gridtable::layout(GRIDDADOS, processColumns());
    });
}

// Builds the query, loads its first part and then either shows the result page or reports that
// nothing was found. The FROM/WHERE text is kept apart from the column list so that tallyListed
// can count exactly the same rows with a different SELECT.
void SIS_FRMAJUDA_CSTA_PKEPRC::CARREGAR_GRIDPROCESSO() {
    proc(QStringLiteral("CARREGAR_GRIDPROCESSO"), [this] {
        AJUSTAR_GRIDPROCESSO();
        // The LEFT JOINs keep a step whose procedure, topic, form, module or status row does not
        // exist; its cells are then empty. The fixed condition on SIT_REG gives every later filter
        // a WHERE to continue with AND.
        SqlText from;
        from << QStringLiteral(" FROM vantoris_doc_pke_processo AS A"
                               " LEFT JOIN vantoris_doc_ast_procedimento AS B ON B.PRC = A.PRC"
                               " LEFT JOIN vantoris_doc_ast_topico AS C ON C.TOP = B.TOP"
                               " LEFT JOIN vantoris_doc_ast AS D ON D.AST = C.AST"
                               " LEFT JOIN vantoris18_formulario AS F ON F.CFS = B.CFS"
                               " LEFT JOIN vantoris18_modulo AS M ON M.CMS = F.CMS"
                               " LEFT JOIN vantoris_doc_pke_processo_status AS E ON E.IDPKE = A.IDPKE"
                               " WHERE A.SIT_REG = 'E'");
        // A filter counts when its list shows a choice and its code was found for it.
        const struct {
            const ui::ComboBox* list;
            const ui::Label* code;
            const char* condition;
        } filters[] = {
            {CMBDOC_AST, LBLLAST, " AND C.AST = ?"},           {CMBDOC_TOPICO, LBLTOP, " AND C.TOP = ?"},
            {CMBDOC_PROCEDIMENTO, LBLPRC, " AND A.PRC = ?"},   {CMBPROCESSOS, LBLPKE_CSTA, " AND A.PKE = ?"},
            {CMBFORMULARIO, LBLCODCFS, " AND B.CFS = ?"},      {CMBMODULOVANTORIS, LBLCODCMS, " AND F.CMS = ?"},
            {CMBSTATUS_PROCESSO, LBLSTATUS_PKE, " AND A.IDPKE = ?"},
        };
        // Each condition is added together with its parameter, so the placeholders and values stay
        // in step. Subject 3 and status 7 give " AND C.AST = ? AND A.IDPKE = ?" with the values 3
        // and 7. Filters on joined tables also drop steps that have no row there.
        for (const auto& f : filters)
            if (!f.list->Text().isEmpty() && !f.code->Caption().isEmpty())
                from.add(QString::fromLatin1(f.condition), {f.code->Caption().toLongLong()});
        // By name, steps of one name by code.
        QList<parts::Key> order;
        // The step code is always the last key. As the rows arrive in several parts, steps with
        // the same name need a settled order between one part and the next.
        if (CMBORDENAR->Text() == QLatin1String("NOME")) order << parts::Key{QStringLiteral("A.SEL"), QStringLiteral("SEL"), true};
        order << parts::Key{QStringLiteral("A.PKE"), QStringLiteral("PKE")};
        // Taking the SELECT list from processColumns() keeps the query's columns and the grid's
        // cells in the same order.
        parts::List list(QStringLiteral("SELECT ") + gridtable::selectList(processColumns()), from, order);

        // The first screen now, the rest as the grid is scrolled; each later part under this
        // procedure's trap, and the tally of the listed rows once the grid holds them all.
        const int count = m_result.loadParts(resultProfile(), list, [this](const std::function<void()>& fetch) {
            proc(QStringLiteral("CARREGAR_GRIDPROCESSO"), [&] {
                // The part is fetched first, because only then can complete() tell whether it was
                // the last one. Once it was, the whole grid can be counted without another query.
                fetch();
                if (m_result.complete() && m_tallyPending) tallyListed(true);
            });
        });
        // Nothing found: after the message, printing, export and the result page are withdrawn
        // together, so the user stays on the filters and can change them.
        if (count == 0) {
            ui::MsgBox(kNadaLocalizado, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
            BtImp->setVisible(false);
            BTEXCEL->setVisible(false);
            AJUSTAR_GRIDPROCESSO();
            TABGERAL->setTabVisible_(kTabResultado, false);
            return;
        }
        // Only a search that found rows brings these buttons back; CONSISTE_TEMPO hides them at
        // the next change of a filter.
        BtImp->setVisible(true);
        BTEXCEL->setVisible(true);
        TABGERAL->setTabVisible_(kTabResultado, true);
        TABGERAL->setTab(kTabResultado);
        // The tally of the listed rows: from the grid when it holds them all; else counted by the
        // server when the statistics' tab is shown (or from the grid once its last part came).
        m_tallyPending = list;
        // A result that fits in the first part is counted at once. A longer one stays pending
        // until the statistics tab is opened or the last part arrives, whichever comes first.
        if (m_result.complete()) tallyListed(true);
    });
}

// Tells the result list how to show and fetch the rows: the columns, the words placed around the
// count, and the connection from which later parts are read.
viewer::ResultProfile SIS_FRMAJUDA_CSTA_PKEPRC::resultProfile() const {
    viewer::ResultProfile p;
    p.columns = processColumns();
    p.countPrefix = QStringLiteral("Foram selecionados >> ");
    p.countSuffix = QStringLiteral(" Items");
    p.connection = kDoc;
    // The listings and the export read the cells; no code reads the rows back.
    p.keepRows = false;
    return p;
}

// Makes the counts per status for the current result, at most once per search. Callers pass true
// only when the grid holds every row, since counting a partly filled grid would give too low a
// total.
void SIS_FRMAJUDA_CSTA_PKEPRC::tallyListed(bool fromGrid) {
    if (!m_tallyPending) return;
    Tally t;
    if (fromGrid) {
        // Counted from the status cells: the grid holds the listed rows.
        for (int r = 1; r <= m_result.shown(); ++r) t.add(GRIDDADOS->TextMatrix(r, cSPKE));
    } else {
        // This reference points into m_tallyPending, so the pending query must not be reset before
        // the recordset has been read.
        const SqlText& from = m_tallyPending->from();
        db::ConnectionScope c(kDoc);
        // Reuses the listing's own conditions and parameters, grouped by status, so the figures
        // cover the rows that the grid would show when fully loaded. The group with a NULL status
        // ends up in slot 0.
        db::Recordset rs(QStringLiteral("SELECT A.IDPKE, COUNT(*) AS N") + from.text + QStringLiteral(" GROUP BY A.IDPKE"), from.params);
        for (; !rs.EOF_(); rs.MoveNext()) t.add(rs[QStringLiteral("IDPKE")].value(), rs[QStringLiteral("N")].toLong());
    }
    // Reset only after the count has succeeded in reading its rows; from here on neither the tab
    // nor a later part counts this result again.
    m_tallyPending.reset();
    showTally(t);
}

void SIS_FRMAJUDA_CSTA_PKEPRC::BTEXCEL_Click() {
    proc(QStringLiteral("BTEXCEL_Click"), [this] {
        // The export reads the grid's cells, so a partly scrolled result has to be completed first
        // or the file would miss its last rows.
        listWhole();
        // The export tells its own failure; the button stays for another try then.
        if (modExportaGridExcel(*GRIDDADOS, QStringLiteral("RELATORIO VIZOR"), QString())) BTEXCEL->setVisible(false);
    });
}

// The listing and the export take the whole result: the parts not shown yet come first.
void SIS_FRMAJUDA_CSTA_PKEPRC::listWhole() {
    // Nothing to load, and no tally owed: the search or the last part has already made it.
    if (m_result.complete()) return;
    m_result.loadAll();
    // The grid is full now, so it can be counted directly. If loading the last part already made
    // the tally, the pending query is gone and this does nothing.
    if (m_tallyPending) tallyListed(true);
}

// Withdraws the current result after a filter has changed: the result page, print and export
// disappear and the search button is offered. Without this, the printed key and echo lines could
// describe filters other than those that produced the rows.
void SIS_FRMAJUDA_CSTA_PKEPRC::CONSISTE_TEMPO() {
    proc(QStringLiteral("CONSISTE_TEMPO"), [this] {
        BTPESQUISAR->setVisible(true);
        BtImp->setVisible(false);
        BTEXCEL->setVisible(false);
        TABGERAL->setTabVisible_(kTabResultado, false);
    });
}

// Erases the whole branch from subject to step, because each lower level depends on the one above
// it. The three lower frames are hidden and only the subject list is left to start again from.
void SIS_FRMAJUDA_CSTA_PKEPRC::BTAPAGAR_AST_Click() {
    proc(QStringLiteral("BTAPAGAR_AST_Click"), [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS}) w->setVisible(false);
        for (ui::Label* code : {LBLLAST, LBLTOP, LBLPKE_CSTA}) code->clear();
        for (ui::ComboBox* list : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS}) {
            list->setCurrentIndex(-1);
            list->setEditText(QString());
        }
        CONSISTE_TEMPO();
    });
}

// Builds the key that selects the listing. Topic, procedure and step count only beneath the level
// above them: subject and topic give "AST+TOP", and adding a procedure gives "AST+TOP+PRC". A
// module and a status without a subject give "+CMS+SPKE". No filter at all gives an empty key,
// which leads to the general listing.
void SIS_FRMAJUDA_CSTA_PKEPRC::IDENTIFICAR_RELATORIO() {
    proc(QStringLiteral("IDENTIFICAR_RELATORIO"), [this] {
        QString key;
        if (!LBLLAST->Caption().isEmpty()) {
            key = QStringLiteral("AST");
            if (!CMBDOC_TOPICO->Text().isEmpty()) {
                key = QStringLiteral("AST+TOP");
                if (!CMBDOC_PROCEDIMENTO->Text().isEmpty()) {
                    key = QStringLiteral("AST+TOP+PRC");
                    if (!CMBPROCESSOS->Text().isEmpty()) key = QStringLiteral("AST+TOP+PRC+PKE");
                }
            }
        }
        if (!LBLCODCMS->Caption().isEmpty()) {
            // The form code is looked at only when a module is chosen, so "+CFS" never appears
            // without "+CMS" before it.
            key += QStringLiteral("+CMS");
            if (!LBLCODCFS->Caption().isEmpty()) key += QStringLiteral("+CFS");
        }
        if (!LBLSTATUS_PKE->Caption().isEmpty()) key += QStringLiteral("+SPKE");
        // Kept in a member because BtImp_Click checks it, and IMPRESSAO uses it both to find the
        // listing and as the report key it passes on.
        m_agruparPor = key;
    });
}

// Prints the grid once with the listing for the current key, which IDENTIFICAR_RELATORIO must have
// set beforehand. Returns false when no listing fits or when the printer routine reports that
// nothing was printed.
bool SIS_FRMAJUDA_CSTA_PKEPRC::IMPRESSAO() {
    bool printed = false;
    proc(QStringLiteral("IMPRESSAO"), [&] {
        const Listing* l = listingFor(m_agruparPor, CMBRELATORIO->Text());
        if (!l) return;
        // The inner procedure carries the listing's own name, so a failure while printing is
        // reported under that listing and not under IMPRESSAO.
        proc(QString::fromLatin1(l->name), [&] {
            listing::Controls c;
            c.company = login::context().companyName;
            c.title = CMBSEL->Text();
            c.step = CMBSEL->Text();
            c.variant = CMBRELATORIO->Text();
            c.reportKey = m_agruparPor;
            c.order = CMBORDENAR->Text();
            c.selected = LBLITENSELECIONADOS->Caption();
            // Joins label, code and text: code 12 with the text VENDAS gives "ASSUNTO
            // .:12-VENDAS".
            auto joined = [](const char* label, const QString& code, const QString& text) {
                return QString::fromUtf8(label) + code + QStringLiteral("-") + text;
            };
            for (Echo e : l->echoes) {
                switch (e) {
                case Echo::Subject:
                    if (!CMBDOC_AST->Text().isEmpty()) c.echoLines << joined("ASSUNTO .:", LBLLAST->Caption(), CMBDOC_AST->Text());
                    break;
                case Echo::Module:
                    if (!CMBMODULOVANTORIS->Text().isEmpty())
                        c.echoLines << joined("MODULO .:", LBLCODCMS->Caption(), CMBMODULOVANTORIS->Text());
                    break;
                // Topic, procedure and process need no test for empty text: the listings that echo
                // them are selected only by keys built when those lists were filled.
                case Echo::Topic: c.echoLines << joined("TOPICO .:", LBLTOP->Caption(), CMBDOC_TOPICO->Text()); break;
                case Echo::Procedure:
                    c.echoLines << joined("PROCEDIMENTO .:", LBLPRC->Caption(), CMBDOC_PROCEDIMENTO->Text());
                    break;
                case Echo::Process: c.echoLines << joined("PROCESSO .:", LBLPKE_CSTA->Caption(), CMBPROCESSOS->Text()); break;
                case Echo::Status: c.echoLines << QStringLiteral("STATUS PKE .:") + CMBSTATUS_PROCESSO->Text(); break;
                case Echo::General: {
                    // The general listing can be reached with any mix of filters, so each line
                    // appears only if its list has text. These lines carry the text without its
                    // code.
                    const std::pair<const char*, const ui::ComboBox*> general[] = {{"ASSUNTO .:", CMBDOC_AST},
                                                                                    {"MODULO .:", CMBMODULOVANTORIS},
                                                                                    {"FORMULARIO .:", CMBFORMULARIO},
                                                                                    {"STATUS DO PROCESSO .:", CMBSTATUS_PROCESSO}};
                    for (const auto& [caption, list] : general)
                        if (!list->Text().isEmpty()) c.echoLines << QString::fromUtf8(caption) + list->Text();
                    break;
                }
                }
            }
            // The result is passed out through the captured variable, because the work runs inside
            // two nested procedures.
            printed = listing::IMPRIMIR_LISTAGEM(memberOf(*l), c, *GRIDDADOS).printed;
        });
    });
    return printed;
}

// Works in a fixed order: build the key, make sure a listing exists, ask for the printer, complete
// the grid, then print. Cancelling the dialog leaves the result and the button as they were.
void SIS_FRMAJUDA_CSTA_PKEPRC::BtImp_Click() {
    proc(QStringLiteral("BtImp_Click"), [this] {
        IDENTIFICAR_RELATORIO();
        // A kind with no listing for this grouping is said before the dialog: nothing would come of it.
        if (!listingFor(m_agruparPor, CMBRELATORIO->Text())) {
            ui::MsgBox(kNadaImpresso, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        const ui::PrintDialogResult dialog = ui::showPrinterDialog();
        if (!dialog.accepted) return;
        // Done only after the dialog is accepted, so cancelling does not cost the loading of a
        // long result. It must come before the first copy, since the listing reads its rows from
        // the grid.
        listWhole();
        SELECIONAR_IMPRESSORA(dialog.printer);
        // Created before the jobs run and asked for the closing message after them.
        const ui::WrittenFiles written;
        // One job per copy, each numbered from its first page.
        const bool delivered = ui::printThenGoOn([&] {
            // A copy count of 0 still prints once, and 3 calls IMPRESSAO three times.
            for (int copy = 0; copy < std::max(1, dialog.copies); ++copy) IMPRESSAO();
        });
        // If the output was not delivered, no success message is shown and the button stays for
        // another try.
        if (!delivered) return;
        ui::MsgBox(written.told(kImpresso), ui::vbOKOnly);
        // The same result is not offered for printing again; a new search that finds rows shows
        // the button once more.
        BtImp->setVisible(false);
    });
}
