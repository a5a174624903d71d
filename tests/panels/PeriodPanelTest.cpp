/*
 * Exercises the period panel, where a date field, a mode such as MES/ANO or PERIODO and then the
 * dates themselves are chosen. Each test takes a host and calls loadDateFields() first, because
 * that builds the list of modes; picking a mode then shows the matching inputs with their mask and
 * hint. CONSISTE_TEMPO() judges what was entered and returns an admitted or refused check, with a
 * message and the focus on the input at fault when it refuses. MONTAR_FILTRO_PERIODO() turns the
 * same inputs into conditions with bound parameters. Hosts differ in the modes they offer, and on
 * the report console the list also depends on the report code held in LBLcREL.
 */
#include "tests/panels/PanelTest.h"

#include <QFontMetrics>

using namespace panels_test;

namespace {

// The title expected on the messages of the period check, compared as a whole.
const QString kTitle = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");

// Keeps list order, so comparisons with it also catch a wrong order or a doubled entry.
QStringList items(const ui::ComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->ListCount(); ++i) l << c->List(i);
    return l;
}

class PeriodPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Inserted out of order on purpose for the tests: the year list is expected as 2024, 2025,
        // 2026, so the sorting must come from the panel.
        sql(V, QStringLiteral("INSERT INTO VANTORIS_ANOS (ANO) VALUES (2025), (2024), (2026)"));
    }
    // The inputs and hints that the modes show or hide. A widget missing from this list would go
    // unnoticed by noneShown().
    static QList<QWidget*> inputs(PeriodPanel* p) {
        return {p->MSKDATA, p->MSKDATAINICIO, p->MSKDATAFIM, p->LBLINICIO, p->LBLFIM, p->LBLMDATA, p->CMBPB, p->CMBANO};
    }
    // True only when all of the inputs are hidden, which is the expected state while no mode is
    // chosen.
    static bool noneShown(PeriodPanel* p) {
        for (QWidget* w : inputs(p))
            if (shown(w)) return false;
        return true;
    }
};

TEST_F(PeriodPanelTest, DateFieldOffersTheHostsModesWithNoneChosen) {
    auto& r = host<VIZOR_FRMPSS_RMR>();
    // The second argument is the date field to preselect. The mode is left open on this host, so
    // no input may be visible yet.
    r.period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")}, QStringLiteral("Data Emissão"));
    EXPECT_EQ(r.period->CMBFILTRO->Text(), QStringLiteral("Data Emissão"));
    EXPECT_EQ(items(r.period->CMBDATA), (QStringList{"ANO", "DIA/MES/ANO", "DIA/MES", "DIA/ANO", "MES/ANO", "PERIODO"}));
    EXPECT_TRUE(r.period->CMBDATA->Text().isEmpty());
    EXPECT_TRUE(noneShown(r.period));
    EXPECT_EQ(r.period->FRADATAS->Caption(), QStringLiteral("TEMPO"));

    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    g.period->loadDateFields({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, QStringLiteral("EMISSÃO"));
    EXPECT_EQ(items(g.period->CMBDATA), (QStringList{"DIA/MES/ANO", "MES/ANO", "PERIODO"}));

    // An empty date field changes nothing.
    r.period->CMBDATA->pick(QStringLiteral("ANO"));
    r.period->CMBFILTRO->setText_(QString());
    r.period->CMBFILTRO_Click();
    EXPECT_TRUE(shown(r.period->MSKDATA));
    EXPECT_EQ(r.period->CMBDATA->ListCount(), 6);
    // Selection lists take no typing.
    ui::sendKeys(r.period->CMBDATA, QStringLiteral("PERIODO"));
    EXPECT_EQ(r.period->CMBDATA->Text(), QStringLiteral("ANO"));
}

TEST_F(PeriodPanelTest, ReportConsoleModesDependOnTheReport) {
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    auto* p = q.period;
    q.host.BTPESQUISAR()->setVisible(false);
    p->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")}, QStringLiteral("Data Emissão"));
    EXPECT_EQ(items(p->CMBDATA), (QStringList{"MES/ANO", "PERIODO", "BIMESTRE", "TRIMESTRE", "SEMESTRE"}));
    // Unlike the hosts above, this one starts with a mode already chosen, so its input is shown,
    // focused and ready at once.
    EXPECT_EQ(p->CMBDATA->Text(), QStringLiteral("MES/ANO"));
    EXPECT_EQ(p->MSKDATA->Mask(), QStringLiteral("##/####"));
    // An empty field shows its mask with an underscore for each digit place and the separators
    // kept: ##/#### reads __/____.
    EXPECT_EQ(p->MSKDATA->Text(), QStringLiteral("__/____"));
    EXPECT_EQ(p->LBLMDATA->Caption(), QStringLiteral("MES/ANO"));
    EXPECT_TRUE(focused(&q, p->MSKDATA));
    EXPECT_TRUE(shown(q.host.BTPESQUISAR()));

    // The report code is read when the modes are built, so CMBFILTRO_Click has to run after the
    // label changes.
    q.host.setCaption(QStringLiteral("LBLcREL"), QStringLiteral("12"));
    p->CMBFILTRO_Click();
    EXPECT_EQ(items(p->CMBDATA), (QStringList{"MES/ANO", "PERIODO"}));
    // Report 12 shortens the list to two modes and also moves the default from MES/ANO to PERIODO,
    // which shows the two range fields in place of the single one.
    EXPECT_EQ(p->CMBDATA->Text(), QStringLiteral("PERIODO"));
    EXPECT_TRUE(shown(p->MSKDATAINICIO));
    EXPECT_EQ(p->MSKDATAFIM->Text(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(focused(&q, p->MSKDATAINICIO));

    q.host.setCaption(QStringLiteral("LBLcREL"), QStringLiteral("350"));
    p->CMBFILTRO_Click();
    // Fourteen are the ten single-date modes, PERIODO and the three parts of a year. Tests that
    // need all of them therefore set report 350 first.
    EXPECT_EQ(p->CMBDATA->ListCount(), 14);
    EXPECT_TRUE(p->CMBDATA->Text().isEmpty());
    EXPECT_TRUE(noneShown(p));
}

// The part and year boxes of a part of the year show every value their lists hold, whole.
TEST_F(PeriodPanelTest, ThePartAndYearBoxesShowTheirLongestValues) {
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    auto* p = q.period;
    p->loadDateFields({QStringLiteral("Data Emissão")}, QStringLiteral("Data Emissão"));
    p->CMBDATA->pick(QStringLiteral("BIMESTRE"));
    // Asserted, because with an empty list the loop below would compare nothing and still pass.
    ASSERT_EQ(items(p->CMBANO), (QStringList{"2024", "2025", "2026"}));
    for (ui::ComboBox* box : {p->CMBPB, p->CMBANO}) {
        const QFontMetrics fm(box->font());
        // The text must fit in the box less 24 pixels: in a box 80 pixels wide, a value may take
        // 56 at most.
        for (const QString& v : items(box)) EXPECT_LE(fm.horizontalAdvance(v), box->width() - 24) << v.toStdString();
        // A widget's geometry is given in its parent's coordinates, so it can be held against the
        // frame's own rectangle.
        EXPECT_TRUE(p->FRADATAS->rect().contains(box->geometry()));
    }
}

TEST_F(PeriodPanelTest, EachModeShowsItsInputWithItsMaskAndHint) {
    // For one mode: the mask, the text of the empty field under that mask, and the caption of the
    // hint beside it.
    struct Case { const char* mode; const char* mask; const char* empty; const char* hint; };
    const Case cases[] = {
        {"DIA/MES/ANO", "##/##/####", "__/__/____", "DATA(DIA)"}, {"APOS A DATA", "##/##/####", "__/__/____", "DATA > QUE"},
        {"ANTES DA DATA", "##/##/####", "__/__/____", "DATA < QUE"}, {"PARTIR DATA", "##/##/####", "__/__/____", "DATA >= QUE"},
        {"PARTIR ANTES DATA", "##/##/####", "__/__/____", "DATA <= QUE"}, {"DIA/MES", "##/##", "__/__", "DIA/MES"},
        {"DIA/ANO", "##/####", "__/____", "DIA/ANO"}, {"DIA", "##", "__", "DIA"}, {"MES/ANO", "##/####", "__/____", "MES/ANO"},
        {"ANO", "####", "____", "ANO"},
    };
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    // Set before loadDateFields(), which builds the mode list from it; with no report set, modes
    // such as DIA would not be offered.
    q.host.setCaption(QStringLiteral("LBLcREL"), QStringLiteral("350"));
    auto* p = q.period;
    p->loadDateFields({QStringLiteral("Data Emissão")}, QStringLiteral("Data Emissão"));
    for (const Case& c : cases) {
        p->CMBDATA->pick(QString::fromLatin1(c.mode));
        EXPECT_EQ(p->MSKDATA->Mask(), QString::fromLatin1(c.mask)) << c.mode;
        EXPECT_EQ(p->MSKDATA->Text(), QString::fromLatin1(c.empty)) << c.mode;
        EXPECT_EQ(p->LBLMDATA->Caption(), QString::fromLatin1(c.hint)) << c.mode;
        EXPECT_TRUE(shown(p->MSKDATA));
        EXPECT_FALSE(shown(p->MSKDATAINICIO));
    }
    // Parts of a year: the year list read again each time, never doubled.
    for (int round = 0; round < 2; ++round) {
        // Picked twice in a row: lists that were added to instead of replaced would hold four
        // parts and six years in the second round.
        p->CMBDATA->pick(QStringLiteral("SEMESTRE"));
        EXPECT_EQ(items(p->CMBPB), (QStringList{"1", "2"}));
        EXPECT_EQ(items(p->CMBANO), (QStringList{"2024", "2025", "2026"}));
    }
    // Parts of a year use the two lists, so the masked field is hidden while its hint label stays
    // in use and names the part.
    EXPECT_FALSE(shown(p->MSKDATA));
    EXPECT_EQ(p->LBLMDATA->Caption(), QStringLiteral("SEMESTRE"));
    p->CMBDATA->pick(QStringLiteral("BIMESTRE"));
    // A year of twelve months gives six two-month parts, four quarters and two halves.
    EXPECT_EQ(p->CMBPB->ListCount(), 6);
    p->CMBDATA->pick(QStringLiteral("TRIMESTRE"));
    EXPECT_EQ(p->CMBPB->ListCount(), 4);
}

TEST_F(PeriodPanelTest, SixModeHostsReArmThroughTheHook) {
    auto& r = host<VIZOR_FRMRELATORIOS>();
    r.period->loadDateFields({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, QStringLiteral("EMISSÃO"));
    // Shown by hand, and the search button hidden, so that the re-arming has a visible effect on
    // both.
    r.BTEXCEL->setVisible(true);
    r.host.BTPESQUISAR()->setVisible(false);
    r.period->CMBDATA->pick(QStringLiteral("DIA/MES"));
    EXPECT_EQ(r.rearms, 2);   // on the change and once more after the field is set
    EXPECT_TRUE(shown(r.host.BTPESQUISAR()));
    EXPECT_FALSE(shown(r.BTEXCEL));
    // One entry for each re-arm: the result tab is withdrawn twice, matching the count above.
    EXPECT_EQ(r.tabsOff, (QList<int>{7, 7}));
    r.period->CMBDATA->pick(QStringLiteral("ANO"));
    // The field still carried the DIA/MES mask, so this checks that a new mode replaces both mask
    // and text.
    EXPECT_EQ(r.period->MSKDATA->Text(), QStringLiteral("____"));
}

TEST_F(PeriodPanelTest, PeriodCheckRefusesEmptyInputsWithItsMessagesAndFocus) {
    // Starts as admitted, so a refusal read later can only come from a CONSISTE_TEMPO() call.
    step::InputCheck v = step::InputCheck::admit();
    struct Case { const char* mode; const char* message; int focus; };   // focus: 0 MSKDATA, 1 start, 2 end, 3 CMBPB
    // Messages are compared letter by letter, so the double blank in the DIA/MES text is part of
    // the expectation.
    const Case cases[] = {
        {"ANO", "FAVOR INFORMAR O ANO DA PESQUISA", 0},
        {"DIA/MES/ANO", "FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
        {"DIA/MES", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", 0},
        {"DIA/ANO", "FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO", 0},
        {"DIA", "FAVOR INFORMAR O DIA A SER PESQUISADO", 0},
        {"MES/ANO", "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", 0},
        {"APOS A DATA", "FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
        {"PARTIR ANTES DATA", "FAVOR INFORMAR A DATA A SER PESQUISADO", 0},
        {"PERIODO", "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", 1},
        {"BIMESTRE", "FAVOR INFORMAR O BIMESTRE", 3},
        {"SEMESTRE", "FAVOR INFORMAR O SEMESTRE", 3},
    };
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    q.host.setCaption(QStringLiteral("LBLcREL"), QStringLiteral("350"));
    auto* p = q.period;
    p->loadDateFields({QStringLiteral("Data Emissão")}, QStringLiteral("Data Emissão"));
    // Indexed by Case::focus, so the order here must stay that of the numbers 0 to 3.
    QWidget* focusOf[] = {p->MSKDATA, p->MSKDATAINICIO, p->MSKDATAFIM, p->CMBPB};
    for (const Case& c : cases) {
        p->CMBDATA->pick(QString::fromLatin1(c.mode));
        // Moves the focus to an unrelated control, so finding it on the input afterwards proves
        // the check put it there.
        q.CMBSEL->setFocus();
        // Picking a mode may have left messages behind; emptied here, the count of one belongs to
        // the check alone.
        ui->messages.clear();
        v = p->CONSISTE_TEMPO();
        ASSERT_EQ(ui->messages.size(), 1) << c.mode;
        EXPECT_EQ(ui->last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(ui->last().title, kTitle);
        EXPECT_EQ(ui->last().icon(), int(ui::vbInformation));
        EXPECT_TRUE(v.refused());
        EXPECT_TRUE(focused(&q, focusOf[c.focus])) << c.mode;
    }
    // The range asks for its end only once its start is there; a part asks for its year with the focus on the part.
    p->CMBDATA->pick(QStringLiteral("PERIODO"));
    p->MSKDATAINICIO->setText(QStringLiteral("01/05/2025"));
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"));
    EXPECT_TRUE(focused(&q, p->MSKDATAFIM));
    p->CMBDATA->pick(QStringLiteral("TRIMESTRE"));
    p->CMBPB->pick(QStringLiteral("2"));
    q.CMBSEL->setFocus();
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR O ANO"));
    EXPECT_TRUE(focused(&q, p->CMBPB));
    // With part and year both given, the check passes without a message.
    p->CMBANO->pick(QStringLiteral("2025"));
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(v.admitted());

    // No date field: refused; no mode: accepted.
    p->CMBFILTRO->setText_(QString());
    // The date field is judged even though the mode and its inputs are complete, so blanking it
    // alone causes the refusal.
    v = p->CONSISTE_TEMPO();
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"));
    EXPECT_TRUE(focused(&q, p->CMBFILTRO));
    p->CMBFILTRO->setText_(QStringLiteral("Data Emissão"));
    // Without a mode there is no period to judge, and the search is let through unrestricted by
    // date.
    p->CMBDATA->setText_(QString());
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(v.admitted());
    // A typed day is accepted whatever it is.
    p->CMBDATA->pick(QStringLiteral("DIA"));
    p->MSKDATA->setText(QStringLiteral("45"));
    v = p->CONSISTE_TEMPO();
    EXPECT_TRUE(v.admitted());
}

TEST_F(PeriodPanelTest, SharedChecksRefuseMalformedAndReversedPeriods) {
    step::InputCheck v = step::InputCheck::admit();
    auto& r = host<VIZOR_FRMRELATORIOS>();
    auto* p = r.period;
    p->loadDateFields({QStringLiteral("EMISSÃO")}, QStringLiteral("EMISSÃO"));
    p->CMBDATA->pick(QStringLiteral("PERIODO"));
    p->MSKDATAINICIO->setText(QStringLiteral("20/05/2025"));
    // The end lies ten days before the start, which must give one message and a refusal.
    p->MSKDATAFIM->setText(QStringLiteral("10/05/2025"));
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_TRUE(v.refused());
    EXPECT_EQ(ui->messages.size(), 1);
    // Start and end on the same day form a valid range of one day; only an end before the start is
    // refused.
    p->MSKDATAFIM->setText(QStringLiteral("20/05/2025"));
    v = p->CONSISTE_TEMPO();
    EXPECT_TRUE(v.admitted());
    p->CMBDATA->pick(QStringLiteral("DIA/MES"));
    // February has no day 30 in any year, so this is refused although no year was typed.
    p->MSKDATA->setText(QStringLiteral("30/02"));
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_TRUE(v.refused());
    p->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
    // A valid date, but outside the years 2024 to 2026 that the fixture stores.
    p->MSKDATA->setText(QStringLiteral("01/01/1999"));
    ui->messages.clear();
    v = p->CONSISTE_TEMPO();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO")});

    // Leaving a range field with an impossible date: the check's message, then the panel's, and the
    // field is empty again, with the keyboard back in it for the date to be typed again (not in
    // the box it was leaving for, where the next digits would land).
    p->CMBDATA->pick(QStringLiteral("PERIODO"));
    // April has 30 days, so the mask is filled completely and the date is still impossible.
    p->MSKDATAINICIO->setText(QStringLiteral("31/04/2025"));
    // The handler is called directly below, so the focus is first moved on as it would be on
    // leaving. Messages are cleared after that, and the two counted come from the call.
    p->MSKDATAFIM->setFocus();
    ui->messages.clear();
    p->MSKDATAINICIO_LostFocus();
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
    EXPECT_EQ(p->MSKDATAINICIO->Text(), QStringLiteral("__/__/____"));
    EXPECT_TRUE(focused(p->MSKDATAINICIO->window(), p->MSKDATAINICIO));
    p->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
    p->MSKDATA->setText(QStringLiteral("31/04/2025"));
    ui->messages.clear();
    p->MSKDATA_LostFocus();
    EXPECT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(p->MSKDATA->Text(), QStringLiteral("31/04/2025"));   // the single field keeps its text
}

TEST_F(PeriodPanelTest, DateFieldsTakeDigitsOnly) {
    auto& r = host<VIZOR_FRMPSS_RME>();
    auto* p = r.period;
    p->loadDateFields({QStringLiteral("Data Emissão")}, QStringLiteral("Data Emissão"));
    p->CMBDATA->pick(QStringLiteral("PERIODO"));
    for (const QString& key : {QStringLiteral("a"), QStringLiteral(","), QStringLiteral("."), QStringLiteral(" ")}) {
        // The key code is passed by reference, and the handler swallows a key by setting it to 0.
        int k = key.at(0).unicode();
        p->MSKDATAINICIO_KeyPress(k);
        EXPECT_EQ(k, 0) << key.toStdString();
    }
    int k = '7';
    p->MSKDATAFIM_KeyPress(k);
    // A digit must come out of the handler unchanged, or nothing could be typed.
    EXPECT_EQ(k, '7');
    // The letter and the comma are dropped, leaving 01052025, and the mask places the eight digits
    // around its slashes.
    ui::sendKeys(p->MSKDATAINICIO, QStringLiteral("0a1,052025"));
    EXPECT_EQ(p->MSKDATAINICIO->Text(), QStringLiteral("01/05/2025"));
}

TEST_F(PeriodPanelTest, ClearLabelsDropTheModeOrEmptyOneField) {
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    auto* p = g.period;
    p->loadDateFields({QStringLiteral("EMISSÃO")}, QStringLiteral("EMISSÃO"));
    p->CMBDATA->pick(QStringLiteral("PERIODO"));
    p->MSKDATAINICIO->setText(QStringLiteral("01/05/2025"));
    p->MSKDATAFIM->setText(QStringLiteral("02/05/2025"));
    g.BTEXCEL->setVisible(true);
    // The label of one range field empties that field alone; the other end keeps its date.
    p->LBLINICIO_Click();
    EXPECT_EQ(p->MSKDATAINICIO->Text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(p->MSKDATAFIM->Text(), QStringLiteral("02/05/2025"));
    EXPECT_TRUE(focused(&g, p->MSKDATAINICIO));
    EXPECT_FALSE(shown(g.BTEXCEL));
    // A single entry, so neither loading the fields nor picking the mode had withdrawn a tab
    // before this click. The tab here is 2, where VIZOR_FRMRELATORIOS withdraws 7.
    EXPECT_EQ(g.tabsOff, QList<int>{2});
    p->LBLFIM_Click();
    EXPECT_EQ(p->MSKDATAFIM->Text(), QStringLiteral("__/__/____"));
    p->MSKDATAINICIO->setText(QStringLiteral("03/05/2025"));
    // Drops the mode itself and hides the inputs, but the typed dates stay in the hidden fields.
    p->LBLMSEL_Click();
    EXPECT_TRUE(p->CMBDATA->Text().isEmpty());
    EXPECT_TRUE(noneShown(p));
    EXPECT_EQ(p->MSKDATAINICIO->Text(), QStringLiteral("03/05/2025"));   // hidden, kept
    p->CMBDATA->pick(QStringLiteral("MES/ANO"));
    p->MSKDATA->setText(QStringLiteral("05/2025"));
    p->LBLMDATA_Click();
    // Back to the empty form of the current mask, with the mode kept and the field ready for
    // typing.
    EXPECT_EQ(p->MSKDATA->Text(), QStringLiteral("__/____"));
    EXPECT_TRUE(focused(&g, p->MSKDATA));

    // With no date field, dropping the mode only blanks its text.
    p->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
    p->CMBFILTRO->setText_(QString());
    // With the date field blank, the input stays visible and the three modes stay listed, unlike
    // the click on LBLMSEL above, which hid the inputs.
    p->LBLMFILTRAR_Click();
    EXPECT_TRUE(p->CMBDATA->Text().isEmpty());
    EXPECT_TRUE(shown(p->MSKDATA));
    EXPECT_EQ(p->CMBDATA->ListCount(), 3);
}

TEST_F(PeriodPanelTest, ClearOfADayKeepsTheDayMask) {
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    q.host.setCaption(QStringLiteral("LBLcREL"), QStringLiteral("350"));
    auto* p = q.period;
    p->loadDateFields({QStringLiteral("Data Emissão")}, QStringLiteral("Data Emissão"));
    p->CMBDATA->pick(QStringLiteral("DIA"));
    p->MSKDATA->setText(QStringLiteral("15"));
    p->LBLMDATA_Click();
    // Two underscores show that the clear kept the mask of a day; another mode's mask would leave
    // separators in the text.
    EXPECT_EQ(p->MSKDATA->Text(), QStringLiteral("__"));
    p->CMBDATA->pick(QStringLiteral("BIMESTRE"));
    q.CMBSEL->setFocus();
    // In this mode MSKDATA is hidden, so the click must not pull the focus to it.
    p->LBLMDATA_Click();
    EXPECT_TRUE(focused(&q, q.CMBSEL));
}

TEST_F(PeriodPanelTest, PanelFeedsThePeriodFilterWithBoundValues) {
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    auto* p = g.period;
    p->loadDateFields({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, QStringLiteral("NF ENTRADA"));
    p->CMBDATA->pick(QStringLiteral("PERIODO"));
    p->MSKDATAINICIO->setText(QStringLiteral("01/05/2025"));
    p->MSKDATAFIM->setText(QStringLiteral("31/05/2025"));
    SqlText sql;
    // The starting text has no question mark and no 2025 in it, so whatever is counted below was
    // added by the panel.
    sql << QStringLiteral("SELECT 1 FROM FISCAL_ARQLF AS A WHERE 1 = 1");
    p->MONTAR_FILTRO_PERIODO(sql);
    EXPECT_FALSE(sql.params.isEmpty());
    EXPECT_FALSE(sql.text.contains(QStringLiteral("2025")));   // the dates are bound, not spliced
    // One placeholder for each bound value; a mismatch would bind the dates to the wrong places or
    // make the statement fail.
    EXPECT_EQ(sql.text.count(QLatin1Char('?')), sql.params.size());
}

} // namespace
