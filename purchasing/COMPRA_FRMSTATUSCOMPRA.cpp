/*
 * Builds a tabbed enquiry form and fills it from two separate reads. The constructor creates the
 * tab strips, the table of controls and the two grids, then declares the single state INICIAR,
 * which Form_Load enters and whose work lays out the search grid. One read takes the two search
 * boxes to statuscompra::search, which gets the grid to fill. The other goes through the caption
 * of LBLNR_CLTP: a click in GRIDCONSULTA writes it, and MOSTRAR_DADOS takes it as the key of the
 * header it loads.
 */
#include "purchasing/COMPRA_FRMSTATUSCOMPRA.h"
#include "forms/DocLookups.h"
#include "forms/GridFill.h"
#include "common/Globals.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "purchasing/StatusSearch.h"

#include <QDate>
#include <QTime>

namespace {

// These are page positions in TABGERAL, counted from 0 in the order of the captions its
// constructor call gets: CLTP is second, so 1, and Pesquisa is ninth, so 8. A caption inserted or
// moved there shifts the pages, and these values must follow, or controls land on the wrong tab.
enum { kTabSolicitacao = 0, kTabCltp = 1, kTabCcpra = 2, kTabResultado = 7, kTabPesquisa = 8 };

} // namespace

COMPRA_FRMSTATUSCOMPRA::COMPRA_FRMSTATUSCOMPRA()
    : FormFrame({.title = QStringLiteral("STATUS DE COMPRA"), .formCode = 275, .cancelByState = true}) {
    setWindowTitle(QStringLiteral("STATUS COMPRA"));
    // The strips come before the control table because that table names their pages as parents, in
    // paths such as TABGERAL/1 and TABPESQUISA/0.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Solicitação"), QStringLiteral("CLTP"), QStringLiteral("CCPRA"), QStringLiteral("Financeiro"),
                                 QStringLiteral("Recebimento"), QStringLiteral("Veldo"), QStringLiteral("Estoque"), QStringLiteral("Resultado"),
                                 QStringLiteral("Pesquisa")});
    TABGERAL->setTwips(120, 2640, 11655, 5775);
    // Nested in the Pesquisa page, so TABGERAL must already exist when page() is called.
    TABPESQUISA = new ui::TabStrip(QStringLiteral("TABPESQUISA"), TABGERAL->page(kTabPesquisa),
                                   {QStringLiteral("Pesquisar"), QStringLiteral("Tab 1"), QStringLiteral("Tab 2")});
    TABPESQUISA->setTwips(60, 60, 11460, 5100);
    using K = Kind;
    // Each entry gives kind, name, parent and geometry, and an empty parent puts the control on
    // the form itself. FRAOPCAO and FRASTATUS_VANTORIS share one rectangle, which is why the
    // second is hidden further down.
    QList<Control> l;
    l << Control{K::Button, TESRON_MEMBER(BTPESQUISAR, Click), {}, 8640, 0, 1000, 1000, QStringLiteral("&Pesquisar")}
      << Control{K::Existing, QStringLiteral("BTCANCELAR"), {}, 8640, 0, 1000, 1000, QStringLiteral("&Cancelar")}
      << Control{K::Existing, QStringLiteral("BTAJUDA"), {}, 9720, 0, 1000, 1000, QStringLiteral("Ajuda")}
      << Control{K::Existing, QStringLiteral("BtSair"), {}, 10800, 0, 1000, 1000, QStringLiteral("&Sair")}
      << Control{K::Frame, QStringLiteral("Line1"), {}, 0, 1070, 11880, 20}
      << Control{K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 1200, 11655, 1335, QStringLiteral("SELECIONE")}
      << Control{K::Existing, QStringLiteral("LBLSELECAO"), QStringLiteral("FRAOPCAO"), 120, 240, 5175, 315}
      << Control{K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 600, 5175, 315, {}, 1}
      << Control{K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5400, 240, 6135, 1005}
      << Control{K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 120, 1200, 11655, 1335};
    // These three get only a name and a parent, with no position or caption.
    for (const char* n : {"LBLNIVELATUAL", "Label3", "Label4"}) l << Control{K::Field, QString::fromLatin1(n), QStringLiteral("FRAOPCAO")};
    // The price-collection header, on its tab.
    const QString cltp = QStringLiteral("TABGERAL/%1").arg(kTabCltp);
    l << Control{K::Frame, QStringLiteral("FRACLTP"), cltp, 60, 60, 11460, 2400, QStringLiteral("COLETA DE PREÇOS")};
    struct F { const char* caption; Name name; int left, top, width; };
    // Each row describes a pair: a caption and the box under it that receives the value. left, top
    // and width apply to both.
    const F header[] = {{"NR CLTP", TESRON_MEMBER(LBLNR_CLTP), 120, 300, 1500},        {"DATA", TESRON_MEMBER(LBLDT_CLTP), 1740, 300, 1500},
                        {"VALIDADE", TESRON_MEMBER(LBLDT_VAL), 3360, 300, 1500},       {"HORA", TESRON_MEMBER(LBLHR_CLTP), 4980, 300, 1200},
                        {"QTDE FORNECEDORES", TESRON_MEMBER(LBLQTFORCOT), 6300, 300, 2040}, {"FUNCIONARIO", TESRON_MEMBER(LBLFUNCIONARIO), 120, 1080, 6000},
                        {"TIPO", TESRON_MEMBER(LBLTIPO_CLTP), 6240, 1080, 2100}};
    // The box sits 240 below its caption's top. For LBLNR_CLTP the caption starts at 300 and the
    // box at 540, ending at 855, clear of the second row at 1080.
    for (const F& f : header)
        l << Control{K::Label, QStringLiteral("LBLCAP_") + f.name, QStringLiteral("FRACLTP"), f.left, f.top, f.width, 255,
                     QString::fromUtf8(f.caption)}
          << Control{K::Box, f.name, QStringLiteral("FRACLTP"), f.left, f.top + 240, f.width, 315};
    // The search: the quotation number and the part code.
    l << Control{K::Frame, QStringLiteral("FRAPESQUISA"), QStringLiteral("TABPESQUISA/0"), 60, 60, 11280, 4560}
      << Control{K::Label, QStringLiteral("LBLCAP_TXTNR_CCPRA"), QStringLiteral("FRAPESQUISA"), 120, 300, 1500, 255, QStringLiteral("NR CCPRA .:")}
      << Control{K::TextBox, TESRON_MEMBER(TXTNR_CCPRA), QStringLiteral("FRAPESQUISA"), 1680, 270, 1800, 315, {}, 2, 9}
      << Control{K::Frame, QStringLiteral("FRAPRODUTO"), QStringLiteral("FRAPESQUISA"), 120, 780, 6000, 960, QStringLiteral("ESTOQUE")}
      << Control{K::Label, QStringLiteral("LBLCAP_TXTCODPECA"), QStringLiteral("FRAPRODUTO"), 120, 390, 1200, 255, QStringLiteral("CODIGO")}
      << Control{K::TextBox, TESRON_MEMBER(TXTCODPECA), QStringLiteral("FRAPRODUTO"), 1380, 360, 2400, 315, {}, 3, 60};
    // The lines below use FRAOPCAO, BTPESQUISAR and other members as pointers, so they have to
    // stay after this call.
    setControls(l);
    GRIDESTOQUE_CCPRA = new ui::FlexGrid(QStringLiteral("GRIDESTOQUE_CCPRA"), TABGERAL->page(kTabCcpra));
    GRIDESTOQUE_CCPRA->setTwips(60, 60, 11460, 5100);
    GRIDCONSULTA = new ui::FlexGrid(QStringLiteral("GRIDCONSULTA"), TABGERAL->page(kTabResultado));
    GRIDCONSULTA->setTwips(60, 60, 11460, 5100);
    FRASTATUS_VANTORIS->setVisible(false);
    // This frame is 20 high and 11880 wide: flat, it reads as a dividing line under the buttons.
    control<ui::Frame>(QStringLiteral("Line1"))->setFlat(true);
    LBLSELECAO->setVisible(true);
    // The grids are created by hand and not through the control table, so this click is connected
    // separately.
    TESRON_ON(Click, GRIDCONSULTA);
    addActionButton(BTPESQUISAR);
    addPanel(FRAOPCAO);
    addPanel(TABGERAL);
    setStates({{QStringLiteral("INICIAR"), {}, {FRAOPCAO}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA"), CMBSEL}});
    // The work is matched to its state by name, so INICIAR must be spelt alike here, in setStates
    // and in Form_Load.
    setStateWork({{QStringLiteral("INICIAR"), [this] { AJUSTAR_GRIDESTOQUE_CCPRA(); }}});

}

void COMPRA_FRMSTATUSCOMPRA::Form_Load() {
    // The screen neither reads nor changes the caller's context.
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        // The global is set first because the title label copies it on the next line.
        g::FORMULARIO_ATUAL = QStringLiteral("STATUS DE COMPRA");
        LBLFORMULARIO->setCaption(g::FORMULARIO_ATUAL);
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

// Each step feeds the next: the procedure name found for 275 becomes the caption of LBLSELECAO,
// that caption gives the code put in LBLPRC, and LBLPRC is handed to the combo's loader. Changing
// the order would load the combo against an old code. The 275 here is the formCode passed in the
// constructor, so the two must agree.
void COMPRA_FRMSTATUSCOMPRA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("275"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(275));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        CMBSEL->Clear();
        CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void COMPRA_FRMSTATUSCOMPRA::CMBSEL_Click() {
    // Choosing a step records its process code; the screen stays where it is.
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        // With no text there is nothing to look up, and LBLPKE keeps the code it had.
        if (CMBSEL->Text().isEmpty()) return;
        LBLPKE->setCaption(QString::number(OBTER_PKE(CMBSEL->Text())));
    });
}

void COMPRA_FRMSTATUSCOMPRA::AJUSTAR_GRIDESTOQUE_CCPRA() {
    proc(QStringLiteral("AJUSTAR_GRIDESTOQUE_CCPRA"), [this] {
        gridtable::layout(GRIDESTOQUE_CCPRA, statuscompra::statusColumns());
        // Row 0 is the header, so two rows leave one blank line under it until a search runs.
        GRIDESTOQUE_CCPRA->setRows(2);
    });
}

void COMPRA_FRMSTATUSCOMPRA::CARREGAR_GRIDESTOQUE_CCPRA() {
    proc(QStringLiteral("CARREGAR_GRIDESTOQUE_CCPRA"), [this] {
        // Both texts go on as typed: nothing is trimmed, parsed or refused here, so an empty box
        // arrives as an empty string.
        statuscompra::search(GRIDESTOQUE_CCPRA, TXTNR_CCPRA->Text(), TXTCODPECA->Text());
    });
}

void COMPRA_FRMSTATUSCOMPRA::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] { CARREGAR_GRIDESTOQUE_CCPRA(); });
}

void COMPRA_FRMSTATUSCOMPRA::GRIDCONSULTA_Click() {
    proc(QStringLiteral("GRIDCONSULTA_Click"), [this] {
        const int r = GRIDCONSULTA->Row();
        // Column 1 holds the number that MOSTRAR_DADOS later reads. The tests keep out the header
        // row and a grid too narrow to have that column. A click on row 0 therefore leaves the
        // label alone, yet the two visibility changes below still happen.
        if (r >= 1 && r < GRIDCONSULTA->Rows() && GRIDCONSULTA->Cols() > 1) LBLNR_CLTP->setCaption(GRIDCONSULTA->TextMatrix(r, 1));
        GRIDCONSULTA->setVisible(false);
        TABGERAL->setVisible(true);
    });
}

void COMPRA_FRMSTATUSCOMPRA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // The label is the only source of the key. A caption that is not a whole number, such as
        // an empty one, ends the method before a connection is opened.
        const std::optional<qint64> nr = parse::whole(LBLNR_CLTP->Caption());
        if (!nr) return;
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // The employee's name is a subselect, not a join, so a collection without a matching
        // employee of status 'A' still returns its row, with NOME null. LIMIT 1 keeps the
        // subselect to one value when several employees match.
        db::Recordset rs(QStringLiteral("SELECT A.DT_CLTP, A.DT_VAL, A.HR_CLTP, A.QTFORCOT, A.TIPO_CLTP, "
                                        "(SELECT F.RAZAO_SOCIAL FROM SIS_FUNCIONARIO F WHERE F.CF = A.CF_CLTP AND F.STATUS = 'A' LIMIT 1) AS NOME "
                                        "FROM ESTOQUE_CLTP A WHERE A.NR_CLTP = ?"),
                         {*nr});
        if (rs.EOF_()) return;
        // Formats a date of the current row, so 5 March 2024 shows as 05/03/2024. A null date
        // converts to an invalid QDate, whose text is empty, and so blanks its label without a
        // separate test.
        auto day = [&rs](const char* c) { return rs[QString::fromLatin1(c)].value().toDate().toString(QStringLiteral("dd/MM/yyyy")); };
        LBLDT_CLTP->setCaption(day("DT_CLTP"));
        LBLDT_VAL->setCaption(day("DT_VAL"));
        if (!rs["HR_CLTP"].isNull()) LBLHR_CLTP->setCaption(rs["HR_CLTP"].value().toTime().toString(QStringLiteral("HH:mm:ss")));
        LBLQTFORCOT->setCaption(rs["QTFORCOT"].toString());
        if (!rs["NOME"].isNull()) LBLFUNCIONARIO->setCaption(rs["NOME"].toString());
        if (!rs["TIPO_CLTP"].isNull()) LBLTIPO_CLTP->setCaption(rs["TIPO_CLTP"].toString());
    });
}

TESRON_REGISTER_FORM(COMPRA_FRMSTATUSCOMPRA)
