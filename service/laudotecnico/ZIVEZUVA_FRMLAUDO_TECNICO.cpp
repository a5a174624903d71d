/*
 * Looks up a service order by order number, serial number or internal control number, shows its
 * technical report on tabs and prints it. The constructor passes the search description to
 * RecordScreen, builds the widgets, and then ties the tabs, focus and grid to the states INICIAR,
 * INFORMAR and SEL. LBLOS holds the order number that validate, MOSTRAR_DADOS and the printout
 * read, while LBLPKE holds the step code that decides tabs, print button and refusals.
 * MOSTRAR_DADOS loads the order into labels, some of them hidden, and the printing code reads
 * those labels rather than the database. An order therefore has to be loaded before it can be
 * printed.
 */
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"
#include "panels/OrderKeys.h"
#include "common/step/Parse.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/ScreenParts.h"
#include "panels/OsHeaderPanel.h"
#include "panels/StageStrip.h"
#include "panels/viewer/TabPlan.h"
#include "platform/Printer.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using screenparts::pageFrame;
using screenparts::pageLayout;

// State names shared by the state table, the state work and the state() tests. LANCAR is only
// passed through: BTCONFIRMAR_Click sets it and restarts the screen at once.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL"),
              S_LANCAR = QStringLiteral("LANCAR");
// These texts are both the items of CMBOPCAO and the value reportTitle compares with, so the
// wording decides which title is printed.
const QString R_SEMCONSERTO = QStringLiteral("LAUDO S/CONSERTO"), R_INFORMATIVO = QStringLiteral("LAUDO INFORMATIVO");
const QString kNoReport = QStringLiteral(
    "NÃO EXISTE LAUDO NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA");
const QString kReportExists = QStringLiteral(
    "JA EXISTE LAUDO NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA");

// The colours carry blue in the high byte and red in the low one: 12648447 is hex C0FFFF, that is
// blue 192, green 255, red 255, a light yellow. Read as red-green-blue, the yellow and the cyan
// would change places.
constexpr qint64 kLightYellow = 12648447, kLightCyan = 16777152, kLightGreen = 12648384, kWhite = 16777215, kRed = 255;

// Shared by all instances of the screen and never reset, so no two captions get the same object
// name.
int n_caption = 0;

// The Ignored width policy keeps a long title from widening its grid column, so the column
// stretches alone set the widths.
ui::Label* caption(QWidget* parent, const QString& text) {
    auto* l = new ui::Label(QStringLiteral("LBLL_%1").arg(++n_caption), parent, text);
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return l;
}

// One printed line per line of the text, each broken at a blank before the page's edge, so a
// long name or observation is printed whole rather than cut at the margin.
void printWrapped(ui::Printer& p, const QString& text) {
    // TextWidth measures in the printer's current font, so the caller has to set name and size
    // before calling, not after.
    const int width = p.ScaleWidth();
    // The pair \r\n is tried first, so such a break counts as one line end and not as two. An
    // empty text still gives one empty piece and so prints one blank line.
    for (QString rest : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        // The size test ends the loop for a single character wider than the page: it is printed as
        // it is instead of being split for ever.
        while (rest.size() > 1 && p.TextWidth(rest) > width) {
            // lo starts at 1 so that at least one character is taken per turn even when none fits.
            // hi leaves out the last character because the whole text is already known to be too
            // wide.
            int lo = 1, hi = int(rest.size()) - 1;   // the longest head that fits
            while (lo < hi) {
                // Rounding up keeps the search moving: with lo 4 and hi 5, mid is 5 and one of the
                // bounds changes. Rounded down, mid would be 4 and lo = mid would repeat without
                // end.
                const int mid = (lo + hi + 1) / 2;
                if (p.TextWidth(rest.left(mid)) <= width) lo = mid;
                else hi = mid - 1;
            }
            // The search for a blank starts at index lo, the character just after the head, so a
            // word that ends exactly at the edge stays whole. For "LAUDO TECNICO" with lo 5 the
            // blank at 5 is found and "LAUDO" is printed; with lo 8 the cut goes back to 5 as
            // well.
            const int blank = int(rest.lastIndexOf(QLatin1Char(' '), lo));
            // With no blank, or one only at index 0, the word is cut at the edge. Cutting at 0
            // would print nothing and leave the text as long as before.
            const int cut = blank > 0 ? blank : lo;
            p.print(rest.left(cut));
            rest = rest.mid(cut);
            while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
        }
        p.print(rest);
    }
}

// The screen's row of the viewer kit: its codes and its key search over the order's keys, whose
// rows fill the screen's members.
viewer::Member viewerRow(ZIVEZUVA_FRMLAUDO_TECNICO& s) {
    // Takes the screen while its base class is still being constructed, so it may note where the
    // members are but must not read them.
    viewer::Member m{.name = QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO"), .caption = QStringLiteral("LAUDO TÉCNICO"),
                     .title = QStringLiteral("LAUDO TÉCNICO"), .formCode = 274, .stopsIdle = false, .helpCaption = QStringLiteral("AJUDA"),
                     .exitCaption = QStringLiteral("&Sair"), .cancelCaption = QStringLiteral("Cancelar")};
    using K = FormFrame::Kind;
    using F = viewer::KeyOption::Focus;
    const QString opcao = QStringLiteral("FRAOPCAO");
    viewer::KeySearch k;
    // Numbers in a row are left, top, width and height within the named container. The frame ends
    // at 60 + 2520 = 2580, just above the grid, which the states place at 2640.
    k.rows = {
        {K::Frame, TESRON_MEMBER_OF(s, FRAOPCAO), {}, 120, 60, 11760, 2520, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), opcao, 120, 300, 5400, 330},
        {K::ComboBox, QStringLiteral("CMBOPCAO"), opcao, 5640, 300, 3240, 330},
        {K::Label, QStringLiteral("LBLOPSELECIONADA_T"), opcao, 5640, 780, 2400, 285, QStringLiteral("OPÇÃO SELECIONADA -.:")},
        {K::Label, TESRON_MEMBER_OF(s, LBLOPSELECIONADA), opcao, 5640, 1080, 5880, 600},
    };
    k.frame = opcao;
    k.box = TESRON_MEMBER_OF(s, FRACONTROLE);
    k.width = 5400;
    k.kindLabel = TESRON_MEMBER_OF(s, LBLMOSTRAOS);
    // The opening caption belongs to the kind that the constructor and INFORMAR preselect, so
    // change it together with them. The result is dereferenced unchecked: "CTRLI" has to stay a
    // known kind.
    k.kindCaption = orderkey::kind(QStringLiteral("CTRLI"))->label;
    k.options = {{TESRON_MEMBER_OF(s, OPTOS), "OS", 120, 1000, "OS", F::Begun},
                 {TESRON_MEMBER_OF(s, OPTSERIE), "NR.SERIE", 1200, 1600, "SERIE", F::Always},
                 {TESRON_MEMBER_OF(s, OPTCTRLI), "CTRL INTERNO", 2900, 1900, "CTRLI", F::Never}};
    k.found = TESRON_MEMBER_OF(s, LBLOS);
    k.kinds = orderkey::kinds({"OS", "CTRLI", "SERIE"});
    k.countsLetter = k.completesOnLeaving = k.refocusesOnStop = true;
    k.gate = orderkey::admit;
    m.keySearch = k;
    return m;
}

} // namespace

// The key search is built first because the next lines use widgets described in its rows.
// buildDetail follows, and the tab plan and state tables come after both since they copy the
// widget pointers as they stand at that moment.
ZIVEZUVA_FRMLAUDO_TECNICO::ZIVEZUVA_FRMLAUDO_TECNICO() : RecordScreen(viewerRow(*this)) {
    buildKeySearch();
    LBLOPSELECIONADA->setBackColor(kLightYellow);
    LBLOPSELECIONADA->setWordWrap(true);
    LBLOPSELECIONADA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OPTCTRLI->setValue(true);
    LBLMOSTRAOS->setBackColor(kLightGreen);
    GRIDDADOS->setToolTip(QStringLiteral("DE UM CLICK NO ITEM DESEJADO PARA SELECIONALO."));
    buildDetail();
    // Has to come after buildDetail, which fills m_values through value(): the loop below adds
    // those names to the ones clearOrder empties. Assigning m_order again later would drop the
    // added names.
    m_order = osheader::technicalReport();
    // The party kind is fixed text: never emptied.
    for (ui::Label* l : m_values)
        if (l->objectName() != QLatin1String("LBLTIPO_RS")) m_order.record.owned << l->objectName();
    // Not created through value(), so the loop does not reach it and its name is added by hand.
    m_order.record.owned << QStringLiteral("LBLSTATUSPARADO");
    // The report steps show the order and its report; the informative one its information too.
    const auto step = [this](std::initializer_list<const char*> pkes) {
        // The codes are copied into a list the predicate owns, because the array behind an
        // initializer_list does not outlive the call. LBLPKE is read when the predicate runs, so
        // the answer follows the current step and not the one at construction.
        QStringList steps;
        for (const char* p : pkes) steps << QString::fromLatin1(p);
        return [this, steps] { return steps.contains(LBLPKE->Caption()); };
    };
    // Step 1122 gets the order and report tabs, 1121 gets all three, and for other codes no
    // condition here holds. The index in each row has to match the title order given to TABGERAL
    // in buildDetail.
    m_tabs = {
        {TABGERAL, 0, {FRAORDEMSERVICO}, step({"1121", "1122"}), {}},
        {TABGERAL, 1, {FRAINFORMACAO}, step({"1121"}), {}},
        {TABGERAL, 2, {FRALAUDO}, step({"1121", "1122"}), {}},
    };

    // The help line and the buttons along the foot.
    using K = FormFrame::Kind;
    setControls({
        {K::Button, TESRON_MEMBER(BTCONFIRMAR, Click), {}, 5520, 8370, 1200, 480, QStringLiteral("&Confirmar")},
        {K::Button, TESRON_MEMBER(BtImp, Click), {}, 6720, 8370, 1080, 480, QStringLiteral("Imprimir")},
        {K::Button, QStringLiteral("BTEXCEL"), {}, 4320, 8370, 1080, 480, QStringLiteral("&Exportar")},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 120, 8370, 4080, 480},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 7920, 8370, 1200, 480},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9240, 8370, 1200, 480},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 8370, 1200, 480},
    });
    BtImp->setToolTip(QStringLiteral("IMPRIME O LAUDO TÉCNICO SEM CONSERTO DA ORDEM DE SERVIÇO"));
    // Its row above gives a plain name instead of a member, so the pointer can be fetched only
    // once setControls has run. MOSTRAR_BOTOES uses it later.
    BTEXCEL = control<ui::CommandButton>(QStringLiteral("BTEXCEL"));
    // The states: the step's choice over the order list, the lookup, the record with its tabs.
    // Only the step's choice has a help line; the lookup names the step chosen.
    QWidget* chosen = L(QStringLiteral("LBLOPSELECIONADA_T"));
    // The widgets in the show lists below are all registered here too; keep the two in step when a
    // state gains a widget.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRACONTROLE, TABGERAL, GRIDDADOS, FRAMOSTRA, LBLOPSELECIONADA, chosen})
        addPanel(w);
    // INFORMAR locks CMBSEL, so the step cannot change while an order is being keyed. SEL replaces
    // the whole lookup with the stage strip and the tabs.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, GRIDDADOS}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES "), CMBSEL, {CMBSEL}},
        {.state = S_INFORMAR, .show = {FRAOPCAO, FRACONTROLE, LBLOPSELECIONADA, chosen, CMBOPCAO, GRIDDADOS}, .disabled = {CMBSEL},
         .helpLine = false},
        {.state = S_SEL, .show = {FRAMOSTRA, TABGERAL}, .helpLine = false},
    });
    // The record's tabs come from its plan, reset in every state first.
    const auto work = [this](std::function<void()> own) {
        // own is captured by copy because the returned function is run long after this call has
        // ended. An empty own is allowed, as LANCAR uses it: the reset alone then runs.
        return [this, own] {
            viewer::hideAll(m_tabs);
            // GRIDDADOS_Click disables this frame for step 326; without this line the next record
            // would open with its report still disabled.
            FRALAUDO->setEnabled(true);
            if (own) own();
        };
    };
    setStateWork({
        {S_INICIAR, work([this] {
             GRIDDADOS->setTwips(120, 2640, 11760, 5655);
             AJUSTAR_GRIDOS();
             CMBSEL->setFocus();
         })},
        {S_INFORMAR, work([this] {
             LBLOPSELECIONADA->setCaption(CMBSEL->Text());
             GRIDDADOS->setTwips(120, 2640, 11760, 5655);
             AJUSTAR_GRIDOS();
             // Each lookup starts again from the internal control number, whatever kind was used
             // for the order before. Focus goes to the number box after that.
             OPTION_Click(QStringLiteral("OPTCTRLI"));
             TXTNUMERO->setFocus();
         })},
        {S_SEL, work([this] {
             // FRAOPCAO and its LBLOPSELECIONADA are not among the panels of SEL, so the chosen
             // step is repeated on the label inside FRAMOSTRA.
             L(QStringLiteral("LBLOPSELECIONADA_SEL"))->setCaption(CMBSEL->Text());
             // Hidden first, so the report kind left from an earlier 1121 record does not show on
             // another step.
             LBLOPCAO->setVisible(false);
             viewer::showRecord(m_tabs);
             const QString pke = LBLPKE->Caption();
             if (pke == QLatin1String("1122")) {
                 TABGERAL->setTab(0);
             } else if (pke == QLatin1String("1121")) {
                 // 1121 opens on the report itself, while 1122 opens on the order data. Both
                 // follow showRecord, which applies the tab plan.
                 TABGERAL->setTab(2);
                 LBLOPCAO->setCaption(CMBOPCAO->Text());
                 LBLOPCAO->setVisible(true);
             }
             // isVisibleTo asks whether the button would show within this screen, so it works even
             // before the window is on display, when isVisible would be false. MOSTRAR_BOTOES
             // shows the button only for 1122 in SEL; otherwise the tabs take the focus.
             if (BtImp->isVisibleTo(this)) BtImp->setFocus();
             else TABGERAL->setFocus();
         })},
        {S_LANCAR, work({})},
    });

    // Zeroing the key drops what was typed, so the text can only be picked from the list. The step
    // caption, and for CMBOPCAO the report title too, rely on that text.
    CMBSEL->KeyPress = [this](int& key) { proc(QStringLiteral("CMBSEL_KeyPress"), [&] { key = 0; }); };
    CMBOPCAO->KeyPress = [this](int& key) { proc(QStringLiteral("CMBOPCAO_KeyPress"), [&] { key = 0; }); };
    TESRON_ON(Click, CMBOPCAO, GRIDDADOS);
}

// Callers dereference the result at once, so a name passed here has to match a label that already
// exists.
ui::Label* ZIVEZUVA_FRMLAUDO_TECNICO::L(const QString& name) const { return screenparts::labelOf(this, name); }

// Besides creating the label it records it in m_values, from which the constructor builds the list
// of names to empty. A label for order data made any other way would keep the previous order's
// text unless it is listed by hand.
ui::Label* ZIVEZUVA_FRMLAUDO_TECNICO::value(const QString& name, QWidget* parent, bool visible) {
    ui::Label* l = screenparts::valueLabel(name, parent, visible, true);
    m_values << l;
    return l;
}

// Runs once, from the constructor. Apart from the frames and inputs, the order's data goes into
// labels made through value(), and the rest of the class finds them by object name, so renaming
// one means changing its readers too.
void ZIVEZUVA_FRMLAUDO_TECNICO::buildDetail() {
    FRAMOSTRA = new ui::Frame(QStringLiteral("FRAMOSTRA"), this, QString());
    ui::placeTwips(FRAMOSTRA, 120, 60, 11760, 1500);
    // The label already exists and is only moved into this frame, so it shows and hides with it.
    // The status is still read through the same member.
    LBLSPK->setParent(FRAMOSTRA);
    stagestrip::build(FRAMOSTRA, stagestrip::technicalReport());
    ui::placeTwips(new ui::Label(QStringLiteral("LBLMS_ROTULO"), FRAMOSTRA, QStringLiteral("STATUS DO PROCESSO")), 120, 0, 3000, 240);
    ui::placeTwips(caption(FRAMOSTRA, QStringLiteral("OPÇÃO SELECIONADA -.:")), 120, 1170, 2640, 285);
    // The chosen step as the lookup shows it, and the report kind beside it.
    auto* step = new ui::Label(QStringLiteral("LBLOPSELECIONADA_SEL"), FRAMOSTRA);
    step->setBackColor(kLightYellow);
    ui::placeTwips(step, 2820, 1170, 5580, 285);
    LBLOPCAO = new ui::Label(QStringLiteral("LBLOPCAO"), FRAMOSTRA, QString(), false);
    LBLOPCAO->setBackColor(kLightGreen);
    LBLOPCAO->setAlignment(Qt::AlignCenter);
    ui::placeTwips(LBLOPCAO, 8520, 1170, 3015, 285);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Ordem Serviço"), QStringLiteral("Informação"), QStringLiteral("Laudo Técnico")});
    TABGERAL->setTwips(120, 1620, 11760, 6660);

    // One logical row takes two layout rows, title above value: row 1 puts its titles in layout
    // row 2 and its values in row 3. The layout must already be set on its widget, since
    // parentWidget() supplies the parent for both labels.
    auto cell = [this](QGridLayout* g, int row, int col, const QString& title, const QString& name, int span = 1) {
        g->addWidget(caption(g->parentWidget(), title), row * 2, col, 1, span);
        g->addWidget(value(name, g->parentWidget()), row * 2 + 1, col, 1, span);
    };
    // Invisible labels serve as storage for loaded fields that are needed but not shown. Going
    // through value() means they are emptied with the visible ones.
    auto hidden = [this](QWidget* parent, std::initializer_list<const char*> names) {
        for (const char* n : names) value(QString::fromLatin1(n), parent, false);
    };

    // Tab 0: the order.
    {
        FRAORDEMSERVICO = pageFrame(TABGERAL, 0, QStringLiteral("FRAORDEMSERVICO"), QStringLiteral("DADOS DA OS"));
        auto* v = new QVBoxLayout(FRAORDEMSERVICO);
        auto* gw = new QWidget(FRAORDEMSERVICO);
        auto* top = new QGridLayout(gw);
        top->setContentsMargins(0, 0, 0, 0);
        for (int c = 0; c < 6; ++c) top->setColumnStretch(c, 1);
        v->addWidget(gw);
        cell(top, 0, 0, QStringLiteral("ORDEM DE SERVIÇO"), QStringLiteral("LBLOS_MOSTRA"));
        cell(top, 0, 1, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("LBLCLIENTE"), 3);
        cell(top, 0, 4, QStringLiteral("DIAS"), QStringLiteral("LBLDIAS"));
        cell(top, 0, 5, QStringLiteral("DM"), QStringLiteral("LBLDM"));

        FRAPRODUTOSERV = new ui::Frame(QStringLiteral("FRAPRODUTOSERV"), FRAORDEMSERVICO, QStringLiteral("PRODUTO"));
        v->addWidget(FRAPRODUTOSERV);
        {
            auto* g = new QGridLayout(FRAPRODUTOSERV);
            // The names and the customer part number over two columns each, whole.
            for (int c = 0; c < 8; ++c) g->setColumnStretch(c, 1);
            // The spans 1 + 2 + 2 + 2 + 1 fill the eight columns exactly; widening one cell means
            // moving the columns after it.
            cell(g, 0, 0, QStringLiteral("CODIGO"), QStringLiteral("LBLcPROD"));
            cell(g, 0, 1, QStringLiteral("PRODUTO"), QStringLiteral("LBLNOMEPRODUTO"), 2);
            cell(g, 0, 3, QStringLiteral("PARTN"), QStringLiteral("LBLPARTN"), 2);
            cell(g, 0, 5, QStringLiteral("PN CLIENTE"), QStringLiteral("LBLPN_CLIENTE"), 2);
            cell(g, 0, 7, QStringLiteral("TIPO EQUIP."), QStringLiteral("LBLTIPOEQUIPA"));
        }

        auto* rest = new QWidget(FRAORDEMSERVICO);
        auto* g = new QGridLayout(rest);
        g->setContentsMargins(0, 0, 0, 0);
        for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 1);
        v->addWidget(rest);
        cell(g, 0, 0, QStringLiteral("CTRL INTERNO"), QStringLiteral("LBLCTRLINTERNO"));
        cell(g, 0, 1, QStringLiteral("SERIE PECA  FABRICANTE"), QStringLiteral("LBLSERIE"), 2);
        cell(g, 0, 3, QStringLiteral("SERIAL CLIENTE"), QStringLiteral("LBLSERIAL_CLIENTE"));
        cell(g, 0, 4, QStringLiteral("SETOR/DEPTO"), QStringLiteral("LBLSETOR"));
        cell(g, 0, 5, QStringLiteral("FICHA ENTRADA .:"), QStringLiteral("LBLNRFENTRADA"));
        cell(g, 1, 0, QStringLiteral("CCSP .:"), QStringLiteral("LBLNOMECCSP"), 2);
        cell(g, 1, 2, QStringLiteral("CODIGO DO SERVIÇO"), QStringLiteral("LBLCONTASERVICO"), 2);
        cell(g, 1, 4, QStringLiteral("SITOS .:"), QStringLiteral("LBLSTATUSOS"), 2);
        cell(g, 2, 0, QStringLiteral("Sprod .:"), QStringLiteral("LBLSTATUS_PRODUTO"), 2);
        cell(g, 2, 2, QStringLiteral("SITUAÇÃO DO ITEM .:"), QStringLiteral("LBLSITITEM"), 2);
        cell(g, 2, 4, QStringLiteral("RMR .:"), QStringLiteral("LBLRMR"), 2);
        auto* entry = caption(rest, QStringLiteral("INFORMAÇOES DA ENTRADA"));
        entry->setAlignment(Qt::AlignCenter);
        entry->setBackColor(kLightCyan);
        v->addWidget(entry);
        auto* in = new QWidget(FRAORDEMSERVICO);
        auto* e = new QGridLayout(in);
        e->setContentsMargins(0, 0, 0, 0);
        for (int c = 0; c < 7; ++c) e->setColumnStretch(c, 1);
        v->addWidget(in);
        cell(e, 0, 0, QStringLiteral("DATA"), QStringLiteral("LBLDATAENTRADA"));
        cell(e, 0, 1, QStringLiteral("HORA"), QStringLiteral("LBLHORAENTRADA"));
        cell(e, 0, 2, QStringLiteral("ABERTA POR"), QStringLiteral("LBLFUNCIONARIO_RCBTO"), 2);
        cell(e, 0, 4, QStringLiteral("NOTA FISCAL ENTRADA"), QStringLiteral("LBLNR_NFE"), 2);
        cell(e, 0, 6, QStringLiteral("DATA NOTA"), QStringLiteral("LBLDT_NFE"));
        v->addStretch(1);
        // Several of these feed something else: LBLCMZ decides LBLCOBRA, LBLDT_TEC and LBLHR_TEC
        // make up LBLDATALAUDO, LBLCHK1 to LBLCHK4 tick the check boxes, and LBLRSTR chooses the
        // title of the informative report.
        hidden(FRAORDEMSERVICO, {"LBLCODPROD", "LBLcSetor", "LBLCCSP", "LBLCS", "LBLTIPO_RS", "LBLCRS", "LBLCMZ", "LBLCOBRA", "LBLIBM",
                                 "LBLSPROD", "LBLSITOS", "LBLRSTR", "LBLDT_TEC", "LBLHR_TEC", "LBLCHK1", "LBLCHK2", "LBLCHK3", "LBLCHK4"});
    }

    // Tab 1: nothing is recorded under it.
    FRAINFORMACAO = pageFrame(TABGERAL, 1, QStringLiteral("FRAINFORMACAO"), QString());

    // Tab 2: the report.
    {
        FRALAUDO = pageFrame(TABGERAL, 2, QStringLiteral("FRALAUDO"), QStringLiteral("LAUDO TECNICO"));
        auto* g = new QGridLayout(FRALAUDO);
        for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 1);
        cell(g, 0, 0, QStringLiteral("ORDEM DE SERVIÇO"), QStringLiteral("LBLOSSC"));
        // One title stands over two values, the code in column 1 and the name in columns 2 and 3,
        // so they are placed directly instead of through cell. Later rows count on from layout row
        // 2.
        g->addWidget(caption(FRALAUDO, QStringLiteral("TECNICO")), 0, 1, 1, 3);
        g->addWidget(value(QStringLiteral("LBLCODTEC"), FRALAUDO), 1, 1);
        g->addWidget(value(QStringLiteral("LBLTECNICO"), FRALAUDO), 1, 2, 1, 2);
        cell(g, 0, 4, QStringLiteral("DATA / HORA"), QStringLiteral("LBLDATALAUDO"), 2);
        g->addWidget(caption(FRALAUDO, QStringLiteral("MOTIVO DEVOLUÇÃO SEM CONSERTO")), 2, 0, 1, 6);
        CMBSEMCONSERTO = new ui::ComboBox(QStringLiteral("CMBSEMCONSERTO"), FRALAUDO, true);
        g->addWidget(CMBSEMCONSERTO, 3, 0, 1, 6);
        auto* checks = new QHBoxLayout;
        CHK1 = new ui::CheckBox(QStringLiteral("CHK1"), FRALAUDO, QStringLiteral("Peça(s) Ausente(s)"));
        CHK2 = new ui::CheckBox(QStringLiteral("CHK2"), FRALAUDO, QStringLiteral("Quebrado(s)"));
        CHK3 = new ui::CheckBox(QStringLiteral("CHK3"), FRALAUDO, QStringLiteral("Carbonizado"));
        CHK4 = new ui::CheckBox(QStringLiteral("CHK4"), FRALAUDO, QStringLiteral("Varias avarias"));
        for (ui::CheckBox* c : {CHK1, CHK2, CHK3, CHK4}) {
            // The report's own marks, shown as it recorded them.
            c->setEnabled(false);
            checks->addWidget(c);
        }
        checks->addStretch(1);
        g->addLayout(checks, 4, 0, 1, 6);
        g->addWidget(caption(FRALAUDO, QStringLiteral("OBSERVAÇÃO DO TECNICO")), 5, 0, 1, 6);
        TXTLAUDO = new ui::MultiLineTextBox(QStringLiteral("TXTLAUDO"), FRALAUDO);
        g->addWidget(TXTLAUDO, 6, 0, 1, 6);
        // Only this row stretches, so the technician's text takes the spare height of the tab.
        g->setRowStretch(6, 1);
    }
    // Set this once: the constructor leaves the name out of the list of emptied labels, so the
    // text stays from order to order.
    L(QStringLiteral("LBLTIPO_RS"))->setCaption(QStringLiteral("CLIENTE"));
}

// Resets what MOSTRAR_DADOS writes. The background and the check boxes are no part of the record's
// captions, so they are reset by hand; otherwise the red of a divergent item would stay for the
// next order. LBLOS is not among the names added for clearing, and must not be, because
// MOSTRAR_DADOS reads it again after this call.
void ZIVEZUVA_FRMLAUDO_TECNICO::clearOrder() {
    viewer::clear(this, m_order.record);
    L(QStringLiteral("LBLSITITEM"))->setBackColor(kWhite);
    for (ui::CheckBox* c : {CHK1, CHK2, CHK3, CHK4}) c->setValueQuiet(0);
}

void ZIVEZUVA_FRMLAUDO_TECNICO::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        LBLOS->setCaption(QString());
        // The whole order goes, not only its key labels: nothing of it stays for the next one.
        clearOrder();
        TXTNUMERO->clear();
        keyBox().restart();
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // Refilling puts the choice back to the first report kind. In SEL that would overwrite the
        // user's pick, which LBLOPCAO and reportTitle still read.
        if (state() != S_INFORMAR) return;
        CMBOPCAO->Clear();
        CMBOPCAO->AddItem(R_SEMCONSERTO);
        CMBOPCAO->AddItem(R_INFORMATIVO);
        CMBOPCAO->setText_(R_SEMCONSERTO);
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BTAJUDA->setVisible(true);
        restHelpWithoutScreen();
        BtSair->setVisible(true);
        // All four are hidden first, so a button from the state before cannot linger; the lines
        // after show just those that apply.
        for (QWidget* b : {BTCANCELAR, BTCONFIRMAR, BtImp, BTEXCEL}) b->setVisible(false);
        // Printing needs a loaded record, hence the test for SEL as well as for the step.
        if (state() == S_SEL && LBLPKE->Caption() == QLatin1String("1122")) BtImp->setVisible(true);
        BTCANCELAR->setVisible(true);
    });
}

// Empties the grid and leaves it visible with its header row alone, whether or not it was visible
// before. INICIAR and INFORMAR both call it, so rows of an earlier search do not survive a change
// to either state.
void ZIVEZUVA_FRMLAUDO_TECNICO::AJUSTAR_GRIDOS() {
    proc(QStringLiteral("AJUSTAR_GRIDOS"), [this] {
        GRIDDADOS->setVisible(false);
        GRIDDADOS->Clear();
        GRIDDADOS->setVisible(true);
        BtImp->setVisible(false);
        GRIDDADOS->setCols(10);
        GRIDDADOS->setRows(1);
        const struct {
            const char* title;
            int width, align;
        } cols[] = {{"OS", 900, 4},          {"CTRLI", 1200, 4},       {"AÇÃO", 1000, 4},        {"SERIE", 1500, 4},
                    {"RAZAO SOCIAL", 5000, 1}, {"PARTNUMBER", 1800, 1}, {"DESCRICAO PRODUTO", 5000, 1}, {"CODIGO", 800, 1},
                    {"NFE", 1000, 1},         {"RMR", 1200, 4}};
        // The 10 has to agree with setCols and with the number of entries in cols. Order matters
        // as well: GRIDDADOS_Click takes the order number from column 0.
        for (int c = 0; c < 10; ++c) {
            // Titles such as "AÇÃO" hold accented letters, so they are decoded as UTF-8; Latin-1
            // would show two wrong characters for each accented one.
            GRIDDADOS->setTextMatrix(0, c, QString::fromUtf8(cols[c].title));
            GRIDDADOS->setColWidth(c, cols[c].width);
            GRIDDADOS->setColAlignment(c, cols[c].align);
        }
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) CMBOPCAO->setFocus();
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        setState(S_LANCAR);
        INICIAR_TELA();
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The header row names no order.
        const int r = GRIDDADOS->Row();
        // After AJUSTAR_GRIDOS there is just one row, so no index passes this test and a click on
        // the empty list does nothing.
        if (r < 1 || r >= GRIDDADOS->Rows()) return;
        const QString nr = GRIDDADOS->TextMatrix(r, 0);
        if (nr.isEmpty()) return;
        LBLOS->setCaption(nr);
        // The report read only, as the list's own step shows it.
        if (LBLPKE->Caption() == QLatin1String("326")) {
            // Reads the number just put into LBLOS, so the caption has to be set before. For other
            // steps the click does no more than set that number.
            MOSTRAR_DADOS();
            GRIDDADOS->setVisible(false);
            FRALAUDO->setVisible(true);
            FRALAUDO->setEnabled(false);
        }
    });
}

step::InputCheck ZIVEZUVA_FRMLAUDO_TECNICO::validate() {
    // Only entry into the record is checked here; in the other states there is no order to test
    // yet.
    if (state() != S_SEL) return step::InputCheck::admit();
    // The order the key names, then its report.
    if (RecordScreen::validate().refused()) return step::InputCheck::refuse();
    // A caption that is no number becomes 0 here without an error, and the count of reports for 0
    // then decides.
    const qint64 nr = LBLOS->Caption().toLongLong();
    qint64 reports = 0;
    {
        // The inner block ends the connection scope before a message box opens, so it is not held
        // while the user reads. Only reports whose SIT_REG is 'E' are counted.
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        reports = db::scalar(QStringLiteral("SELECT COUNT(*) FROM OS_LAUDOTECNICO WHERE NR_OS = ? AND SIT_REG = 'E'"), {nr}).toLongLong();
    }
    if (reports == 0) {
        ui::MsgBox(kNoReport, ui::vbOKOnly);
        return step::InputCheck::refuse();
    }
    if (LBLPKE->Caption() == QLatin1String("1120")) {
        ui::MsgBox(kReportExists, ui::vbOKOnly);
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

// Fills the tabs from the number in LBLOS. The steps depend on each other: clear, load, then
// derive captions, colours and ticks from the labels just loaded.
void ZIVEZUVA_FRMLAUDO_TECNICO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // An empty key returns before clearOrder, so what is on screen stays. A key that is no
        // number clears first and is then reported.
        const std::optional<qint64> nr = parse::key(LBLOS->Caption());
        if (LBLOS->Caption().isEmpty()) return;
        // Nothing of the order shown before stays on any tab.
        clearOrder();
        // An order the panel does not find it tells itself; one that is no number is told here.
        if (!nr) {
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"), ui::vbOKOnly);
            return;
        }
        // When loading fails the tabs stay empty, and none of the derived values below are set.
        if (!osheader::load(this, m_order, *nr)) return;
        L(QStringLiteral("LBLOS_MOSTRA"))->setCaption(LBLOS->Caption());
        L(QStringLiteral("LBLOSSC"))->setCaption(LBLOS->Caption());
        const QString cmz = cap(QStringLiteral("LBLCMZ"));
        // With LBLCMZ "1" this shows SIM, with "0" or another number NÃO; an empty one leaves the
        // label alone, so a missing value is not shown as NÃO.
        if (!cmz.isEmpty()) L(QStringLiteral("LBLCOBRA"))->setCaption(cmz.toLongLong() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        const QString situation = cap(QStringLiteral("LBLSITITEM"));
        // Other situations keep the white that clearOrder has just set.
        if (situation == QLatin1String("DIVERGENTE")) L(QStringLiteral("LBLSITITEM"))->setBackColor(kRed);
        else if (situation == QLatin1String("OK")) L(QStringLiteral("LBLSITITEM"))->setBackColor(kLightGreen);
        const QString day = cap(QStringLiteral("LBLDT_TEC"));
        // Without a date nothing is written, which avoids a lone dash on the tab and on the
        // printout.
        if (!day.isEmpty()) L(QStringLiteral("LBLDATALAUDO"))->setCaption(day + QStringLiteral("-") + cap(QStringLiteral("LBLHR_TEC")));
        const std::pair<ui::CheckBox*, const char*> marks[] = {{CHK1, "LBLCHK1"}, {CHK2, "LBLCHK2"}, {CHK3, "LBLCHK3"}, {CHK4, "LBLCHK4"}};
        // Exactly "S" ticks the box; an empty label or any other text leaves it clear.
        for (const auto& [box, label] : marks) box->setValueQuiet(cap(QString::fromLatin1(label)) == QLatin1String("S") ? 1 : 0);

        // A closed order counts from its entering document, else shows 0.
        const QString spk = LBLSPK->Caption();
        QString start = cap(QStringLiteral("LBLDATAENTRADA"));
        if (spk == QLatin1String("999")) start = cap(QStringLiteral("LBLDT_NFE")).isEmpty() ? login::workingDateText() : cap(QStringLiteral("LBLDT_NFE"));
        L(QStringLiteral("LBLDIAS"))->setCaption(osheader::daysSinceEntry(start, QString()));
        MOSTRAR_STATUS();
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::MOSTRAR_STATUS() {
    proc(QStringLiteral("MOSTRAR_STATUS"), [this] {
        // Parsed as 32 bits first so that a value out of range can be noticed: 32767 is kept,
        // while 40000 is dropped instead of being cut down to some other status.
        std::optional<int> spk = parse::whole32(LBLSPK->Caption());
        // A status is a 16-bit number; without one every stage shows ahead: nothing of the order shown before.
        if (spk && (*spk < -32768 || *spk > 32767)) spk.reset();
        stagestrip::MOSTRAR_STATUS(FRAMOSTRA, stagestrip::technicalReport(), spk);
    });
}

void ZIVEZUVA_FRMLAUDO_TECNICO::BtImp_Click() {
    proc(QStringLiteral("BtImp_Click"), [this] {
        const ui::PrintDialogResult chosen = ui::showPrinterDialog();
        // Cancelled: nothing printed, nothing said.
        if (!chosen.accepted) return;
        // With no name returned, the printer already selected stays in use.
        if (!chosen.printer.isEmpty()) ui::selectPrinter(chosen.printer);
        // Created before the loop so that it spans the printing, and asked afterwards for the
        // closing message.
        const ui::WrittenFiles written;
        // A count of 0 or less still prints once. Each copy is a complete document that ends with
        // its own EndDoc.
        for (int copy = 0; copy < std::max(1, chosen.copies); ++copy) RELATORIO_LD_SEMCONSERTO();
        ui::MsgBox(written.told(QStringLiteral("Relatorios Impressos Com Sucesso !!!!")), ui::vbOKOnly);
        // Prevents a second print from the same view; MOSTRAR_BOTOES brings the button back when
        // it next runs in SEL for step 1122.
        BtImp->setVisible(false);
    });
}

// The chosen report kind decides first, and the restriction code matters only for the informative
// one. An empty result is valid: the printout then leaves the title line out and builds its
// document name another way.
QString ZIVEZUVA_FRMLAUDO_TECNICO::reportTitle() const {
    const QString nr = LBLOS->Caption();
    if (CMBOPCAO->Text() == R_SEMCONSERTO) return QStringLiteral("              LAUDO TÉCNICO - SEM CONSERTO      > ") + nr;
    // The informative report is titled by the order's active restriction.
    const QString code = cap(QStringLiteral("LBLRSTR")).trimmed();
    if (code == QLatin1String("3") || code == QLatin1String("4")) return QStringLiteral(" RESTRIÇÃO - S/C REPARO (SCRAP) > ") + nr;
    if (code == QLatin1String("7") || code == QLatin1String("8")) return QStringLiteral(" RESTRIÇÃO - SEM REPARO (CANCEL) > ") + nr;
    return QString();
}

void ZIVEZUVA_FRMLAUDO_TECNICO::RELATORIO_LD_SEMCONSERTO() {
    proc(QStringLiteral("RELATORIO_LD_SEMCONSERTO"), [this] {
        ui::Printer& p = ui::printer();
        const QString title = reportTitle();
        // The title is padded with blanks for the page; simplified() turns them into a plain name,
        // such as "LAUDO TÉCNICO - SEM CONSERTO > 123". An empty title falls back to the order
        // number with a fixed text.
        p.setDocumentName(title.isEmpty() ? QStringLiteral("LAUDO TÉCNICO > ") + LBLOS->Caption() : title.simplified());
        p.setPaperSize(9);
        p.setOrientation(1);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.setFontBold(false);
        // A report longer than its page goes on on the next, every page closed by the footer with
        // its own number.
        const auto footer = [&p](int page) {
            // A page may fill up while the body prints at 14 or 10 points, so the footer sets its
            // own font instead of relying on the current one.
            p.setFontName(QStringLiteral("Arial"));
            p.setFontSize(8);
            IMPRIMIR_RODAPE_REDUZIDO(QStringLiteral("REL_LDSC"), QStringLiteral("1.01"), QStringLiteral("NORMAL"), page);
        };
        // Set up before the header, so the page handling covers the first page too. It has to live
        // until the end of the printing.
        ui::FramedPages frame({footer, {}});
        IMPRIMIR_CABECALHO_REDUZIDO(login::context().companyName);
        p.print();
        p.setFontSize(18);
        p.setFontBold(true);
        const QString stars(129, QLatin1Char('*'));
        p.print(stars);
        if (!title.isEmpty()) p.print(title);
        p.print(stars);
        // The size is set before printWrapped, since the line breaks are worked out from the
        // current font.
        p.setFontSize(14);
        printWrapped(p, QStringLiteral("CLIENTE >>.:") + cap(QStringLiteral("LBLCLIENTE")));
        p.print();
        p.setFontSize(14);
        printWrapped(p, QStringLiteral("PN CLIENTE .:") + cap(QStringLiteral("LBLPN_CLIENTE")));
        printWrapped(p, QStringLiteral("PRODUTO .:") + cap(QStringLiteral("LBLcPROD")) + QStringLiteral("-") + cap(QStringLiteral("LBLNOMEPRODUTO")));
        p.print();
        p.setFontSize(12);
        p.print(QStringLiteral("Nota Fiscal : ") + cap(QStringLiteral("LBLNR_NFE")) + QStringLiteral("-") + cap(QStringLiteral("LBLDT_NFE")));
        p.print();
        p.setFontSize(10);
        p.print(QStringLiteral("Ctrl Interno : ") + cap(QStringLiteral("LBLCTRLINTERNO")));
        p.print(QStringLiteral("Serie Produto : ") + cap(QStringLiteral("LBLSERIE")));
        p.print(QStringLiteral("Serial Cliente : ") + cap(QStringLiteral("LBLSERIAL_CLIENTE")));
        p.print();
        printWrapped(p, QStringLiteral("Técnico(a) : ") + cap(QStringLiteral("LBLTECNICO")));
        p.print(QStringLiteral("Emissão : ") + cap(QStringLiteral("LBLDATALAUDO")));
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(8);
        p.print();
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.print();
        p.print(QStringLiteral("Detalhe do Técnico"));
        p.print();
        printWrapped(p, CMBSEMCONSERTO->Text());
        p.print();
        IMPRIMIR_LINHA(QStringLiteral("-"));
        p.print();
        p.print(QStringLiteral("Laudo"));
        p.print();
        // Line breaks typed in the text are kept, and longer lines are wrapped between them.
        printWrapped(p, TXTLAUDO->Text());
        p.print();
        IMPRIMIR_LINHA(QStringLiteral("_"));
        p.print();
        p.print();
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.print();
        // Closes the final page with the same footer as the full ones, and must come before EndDoc
        // ends the document. The page number is read when the footer is printed, so it is that of
        // the page being closed.
        p.lastPage([&] { footer(p.Page()); });
        p.EndDoc();
    });
}

TESRON_REGISTER_FORM(ZIVEZUVA_FRMLAUDO_TECNICO)
