// The technical report screen, walked through on the demo data: the step choice, the lookup by
// each key kind with its filter and refusals, the order and its active report shown per step,
// the next order clearing the last one, and the printed no-repair report.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "rules/serviceorder/StageLetters.h"
#include "panels/StageStrip.h"
#include "base/RuntimeError.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/PdfWords.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QFile>
#include <QApplication>
#include <QKeyEvent>
#include <iostream>

using namespace testing_support;

namespace {

using Report = ZIVEZUVA_FRMLAUDO_TECNICO;
// Database name given to sql(), one() and count(). The failing-printer test also counts in
// VANTORIS_DOC, which it names itself.
const QString V = QStringLiteral("VANTORIS");
// Shares its tail with the next message and differs in the opening words. Both are compared with
// the screen's text character by character, so the spelling must stay as the screen has it.
const QString kNoReport = QStringLiteral(
    "NÃO EXISTE LAUDO NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA");
const QString kReportExists = QStringLiteral(
    "JA EXISTE LAUDO NO SISTEMA PARA ESTA ORDEM DE SERVIÇO INFORMADA-POR FAVOR VERIFIQUE A INFORMAÇÃO DEIGITADA SE ESTA CORRETA");
// The three entries of the step list. pick() is given the full text, and the screen repeats it in
// LBLOPSELECIONADA, so code and wording must match together.
const QString kIncluir = QStringLiteral("LT01-INCLUIR LAUDO TECNICO"), kConsultar = QStringLiteral("LT02-CONSULTAR LAUDO TECNICO"),
              kImprimir = QStringLiteral("LT03-IMPRIMIR LAUDO SEM CONSERTO");

// Dates are reckoned from the scripted day, which ties them to the day counts: an entry date of
// day(40) goes with LBLDIAS "40".
QString day(int back) { return ui::ScriptedUi::today().addDays(-back).toString(QStringLiteral("dd/MM/yyyy")); }

// Holds the screen's usual path in lookUp(): step, key kind, report kind, key, Enter. The other
// helpers turn what came out, such as tabs, colours, messages and printed texts, into values that
// can be compared.
class TechnicalReportTest : public ScreenTest {
protected:
    Report& open() { return *ui::Forms::byNameAs<Report>(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")); }
    // A step chosen, the key kind picked, the key typed and Enter.
    Report& lookUp(const QString& step, const QString& kind, const QString& key, const QString& reportKind = QString()) {
        // Reaches the form already open, if there is one, so a reference a test took earlier goes
        // on showing the result of later lookups.
        Report& f = open();
        // The step list is disabled once a step is chosen, so a used form must first be cancelled
        // back to INICIAR. A form still in that state skips the cancel.
        if (f.state() != QLatin1String("INICIAR")) f.BTCANCELAR->click();
        f.CMBSEL->pick(step);
        // "CTRLI" clicks nothing and relies on the internal control kind being checked when a step
        // is picked. A misspelt kind would therefore quietly search by internal control.
        if (kind == QLatin1String("OS")) f.OPTOS->click();
        else if (kind == QLatin1String("SERIE")) f.OPTSERIE->click();
        // Left empty, the report kind stays at the screen's preselected "LAUDO S/CONSERTO".
        if (!reportKind.isEmpty()) f.CMBOPCAO->pick(reportKind);
        // The box is not cleared here, so the key must meet an empty one. The "\r" is the Enter
        // that starts the check.
        ui::sendKeys(f.TXTNUMERO, key + QStringLiteral("\r"));
        return f;
    }
    // Asks the strip for its own tab count, so a tab added later shows up in the result.
    static QList<int> tabs(ui::TabStrip* t) {
        QList<int> out;
        for (int i = 0; i < t->Tabs(); ++i)
            if (t->TabVisible(i)) out << i;
        return out;
    }
    // Turns the background into the packed BGR number in which the screen's colour constants are
    // written, so both sides compare as integers.
    static qint64 colour(QWidget* w) { return ui::toBgr(w->palette().color(QPalette::Window)); }
    QString lastMessage() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    // Joins the texts of all pages in page order. The printing tests depend on this: index + 1 is
    // the text printed directly after the one found.
    static QStringList lines(const ui::PrintJob& j) {
        QStringList out;
        for (const ui::PrintedPage& p : j.pages) out << p.texts();
        return out;
    }
};

TEST_F(TechnicalReportTest, OpensEmptyOnItsStepChoiceWhicheverScreenOpensIt) {
    // Set beforehand to prove that opening the screen leaves the flag as it was.
    g::TELAABERTA = QStringLiteral("SIM");
    Report& f = open();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("LAUDO TÉCNICO"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("SIM"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 3);
    EXPECT_TRUE(f.CMBSEL->isEnabled());
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES "));
    // The header row alone, since no order has been looked up yet.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(f.GRIDDADOS->Cols(), 10);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 2), QStringLiteral("AÇÃO"));
    EXPECT_EQ(f.GRIDDADOS->ColWidth(4), 5000);
    EXPECT_FALSE(f.FRACONTROLE->isVisibleTo(&f));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    // Keys typed into the lists change nothing; an empty choice neither.
    ui::sendKeys(f.CMBSEL, QStringLiteral("LT"));
    // Neither typing in the list nor an empty choice may count as a step, or the screen would ask
    // for a key with no step behind it.
    f.CMBSEL->pick(QString());
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));

    // Choosing a step is what moves the screen from INICIAR to INFORMAR and locks the list; Cancel
    // is the way back.
    f.CMBSEL->pick(kConsultar);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("1121"));
    EXPECT_FALSE(f.CMBSEL->isEnabled());
    EXPECT_EQ(f.LBLOPSELECIONADA->Caption(), kConsultar);
    EXPECT_EQ(f.CMBOPCAO->ListCount(), 2);
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("LAUDO S/CONSERTO"));
    EXPECT_TRUE(f.OPTCTRLI->Value());
    EXPECT_EQ(f.LBLMOSTRAOS->Caption(), QStringLiteral("CONTROLE INTERNO"));
    // The background follows the key kind: this value for internal control, 16777152 for the
    // serial number and 12648447 for the order number, as the key box test checks.
    EXPECT_EQ(colour(f.LBLMOSTRAOS), 12648384);
    EXPECT_TRUE(f.TXTNUMERO->isVisibleTo(&f));

    // The detail viewer and the launcher open it by name, handing nothing over.
    ui::Forms::unloadAll();
    auto& viewer = *ui::Forms::byNameAs<ZIVEZUVA_FRMORDEMSERVICO>(ZIVEZUVA_FRMORDEMSERVICO::registeredName());
    // ASSERT, because clicking a disabled button would do nothing and the checks below would blame
    // the wrong thing.
    ASSERT_TRUE(viewer.BTLAUDOTECNICO->isEnabled());
    viewer.BTLAUDOTECNICO->click();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")));
    // The form used above was left in INFORMAR. Finding INICIAR shows that the one opened from the
    // viewer started afresh.
    EXPECT_EQ(open().state(), QStringLiteral("INICIAR"));
    ui::Forms::unloadAll();
    auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    ui->clear();
    ASSERT_TRUE(launcher.button(QStringLiteral("BTLAUDOTECNICO"))->isEnabled());
    launcher.button(QStringLiteral("BTLAUDOTECNICO"))->click();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")));
    EXPECT_EQ(open().state(), QStringLiteral("INICIAR"));
}

TEST_F(TechnicalReportTest, EveryKeyKindFindsTheOrderAndShowsItWithItsActiveReport) {
    // The same order by its internal control number, with and without the label letter, by its
    // order number and by its serial number.
    const struct {
        const char* kind;
        const char* key;
    } cases[] = {{"CTRLI", "205001"}, {"CTRLI", "P205001"}, {"OS", "205001"}, {"SERIE", "LT52-205001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each kind gets a new form, so a result left by the case before cannot pass for its own.
        // The form of the last case survives the loop and serves the checks after it.
        ui::Forms::unloadAll();
        ui->clear();
        Report& f = lookUp(kImprimir, QString::fromLatin1(c.kind), QString::fromLatin1(c.key));
        EXPECT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));
        EXPECT_EQ(f.LBLOS->Caption(), QStringLiteral("205001"));
    }
    // Picks up the form left by the serial number lookup; no new search is made.
    Report& f = open();
    // Printing leaves out tab 1 and opens on tab 0, while consulting shows all three tabs and
    // opens on tab 2.
    EXPECT_EQ(tabs(f.TABGERAL), (QList<int>{0, 2}));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_TRUE(f.BtImp->isVisibleTo(&f));
    // The lookup frame gives way to the order's frame; after a refusal it stays.
    EXPECT_FALSE(f.FRACONTROLE->isVisibleTo(&f));
    EXPECT_TRUE(f.FRAMOSTRA->isVisibleTo(&f));
    // Label names paired with the text expected for order 205001. The days come from the entry
    // date, day(40), and not from the invoice date one day earlier.
    const std::pair<const char*, QString> shown[] = {
        {"LBLOS_MOSTRA", QStringLiteral("205001")},
        {"LBLCLIENTE", QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA")},
        {"LBLcPROD", QStringLiteral("LT-52")},
        {"LBLNOMEPRODUTO", QStringLiteral("LEITOR DE CARTAO LT-52")},
        {"LBLPN_CLIENTE", QStringLiteral("52S-LT52")},
        {"LBLCTRLINTERNO", QStringLiteral("P205001")},
        {"LBLSERIE", QStringLiteral("LT52-205001")},
        {"LBLSERIAL_CLIENTE", QStringLiteral("CLI-205001")},
        {"LBLNR_NFE", QStringLiteral("205501")},
        {"LBLDT_NFE", day(41)},
        {"LBLDATAENTRADA", day(40)},
        {"LBLHORAENTRADA", QStringLiteral("08:15:00")},
        {"LBLDIAS", QStringLiteral("40")},
        {"LBLSITITEM", QStringLiteral("OK")},
        // The order's situation from the order situations, the product's from the product ones.
        {"LBLSTATUSOS", QStringLiteral("ABERTA")},
        {"LBLSTATUS_PRODUTO", QStringLiteral("USADO")},
        {"LBLSPK", QStringLiteral("308")},
        {"LBLSTATUSVANTORIS", QStringLiteral("308-DEVOLVER SEM CONSERTO")},
        {"LBLNRFENTRADA", QString()},   // checked below: the entry sheet's own key
        {"LBLRSTR", QStringLiteral("3")},
        {"LBLCRS", QStringLiteral("2001")},
        {"LBLCOBRA", QStringLiteral("SIM")},
        {"LBLTIPO_RS", QStringLiteral("CLIENTE")},
        {"LBLOSSC", QStringLiteral("205001")},
        {"LBLCODTEC", QStringLiteral("205001")},
        {"LBLTECNICO", QStringLiteral("MARCOS LAUDO")},
        {"LBLDATALAUDO", day(5) + QStringLiteral("-14:30:00")},
    };
    for (const auto& [label, text] : shown) {
        // The pair is listed with an empty text but not compared here, because its value is read
        // from the database below.
        if (QLatin1String(label) == QLatin1String("LBLNRFENTRADA")) continue;
        EXPECT_EQ(f.cap(QString::fromLatin1(label)), text) << label;
    }
    // Compared with what the table holds, so the test does not depend on which key the demo data
    // gave the sheet.
    EXPECT_EQ(f.cap(QStringLiteral("LBLNRFENTRADA")), one(V, QStringLiteral("SELECT NRFE FROM OS_FICHAENTRADA WHERE NR_OS = 205001")).toString());
    EXPECT_EQ(colour(f.L(QStringLiteral("LBLSITITEM"))), 12648384);
    EXPECT_EQ(f.CMBSEMCONSERTO->Text(), QStringLiteral("PLACA PRINCIPAL CARBONIZADA - SEM CONDIÇÃO DE REPARO"));
    EXPECT_EQ(f.TXTLAUDO->Text().split(QLatin1Char('\n')).size(), 3);
    // Gathers the four boxes in one list, so a failure prints them all: the first and third are
    // ticked.
    EXPECT_EQ((QList<int>{f.CHK1->Value(), f.CHK2->Value(), f.CHK3->Value(), f.CHK4->Value()}), (QList<int>{1, 0, 1, 0}));
    // Status 308: receipt to the service technician done, quality control the stage it stands at.
    const QString pattern = OBTER_POSICAO_STATUS(308);
    // Walks the strip's own table of boxes, so a stage added there is checked without touching the
    // test.
    for (int i = 0; i < stagestrip::technicalReport().boxes.size(); ++i) {
        const stagestrip::Box& b = stagestrip::technicalReport().boxes[i];
        // Positions count from 1 and the string from 0: the box at position 1 reads character 0.
        // The pattern must reach as far as the highest position in the table.
        const QChar letter = pattern.at(b.position - 1);
        // "A" stands for a stage done and "L" for the one the order is at; other letters count as
        // still ahead.
        const qint64 want = letter == QLatin1Char('A') ? stagestrip::kDone : letter == QLatin1Char('L') ? stagestrip::kCurrent : stagestrip::kAhead;
        EXPECT_EQ(colour(f.FRAMOSTRA->findChild<ui::Label*>(b.name)), want) << b.name.toStdString();
    }
}

TEST_F(TechnicalReportTest, ConsultingShowsTheInformationTabAndTheActiveReportNeverAnAnnulledOne) {
    // Order 205003 has an annulled report newer than its active one, so taking simply the latest
    // would show the wrong text.
    Report& f = lookUp(kConsultar, QStringLiteral("OS"), QStringLiteral("205003"), QStringLiteral("LAUDO INFORMATIVO"));
    ASSERT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(tabs(f.TABGERAL), (QList<int>{0, 1, 2}));
    // Consulting brings the report itself to the front.
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_TRUE(f.LBLOPCAO->isVisibleTo(&f));
    EXPECT_EQ(f.LBLOPCAO->Caption(), QStringLiteral("LAUDO INFORMATIVO"));
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    // The newer annulled report stays out of sight.
    EXPECT_EQ(f.CMBSEMCONSERTO->Text(), QStringLiteral("CLIENTE NÃO APROVOU O ORÇAMENTO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLTECNICO")), QStringLiteral("PAULA TECNICA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLRSTR")), QStringLiteral("7"));
    EXPECT_EQ(f.CHK4->Value(), 1);

    // The next order shows nothing of this one: no fiscal document, a report without its time.
    sql(V, QStringLiteral("UPDATE OS SET SIT_ITEM = 'S/C REPARO' WHERE NR_OS = 205005"));
    ui->clear();
    // Looks up an order whose situation is "OK" first, to give the label a colour that the next
    // order could wrongly keep.
    lookUp(kConsultar, QStringLiteral("OS"), QStringLiteral("205001"));
    EXPECT_EQ(colour(f.L(QStringLiteral("LBLSITITEM"))), 12648384);
    // No report kind is given this time, so the screen must fall back to "LAUDO S/CONSERTO"
    // although the first lookup chose the informative one.
    lookUp(kConsultar, QStringLiteral("OS"), QStringLiteral("205005"));
    ASSERT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
    EXPECT_EQ(f.LBLOPCAO->Caption(), QStringLiteral("LAUDO S/CONSERTO"));
    for (const char* label : {"LBLCLIENTE", "LBLNR_NFE", "LBLDT_NFE", "LBLRMR", "LBLCRS", "LBLRSTR", "LBLNRFENTRADA", "LBLCOBRA"})
        EXPECT_EQ(f.cap(QString::fromLatin1(label)), QString()) << label;
    // A report without its time still prints the date and the separator, with nothing after it.
    EXPECT_EQ(f.cap(QStringLiteral("LBLDATALAUDO")), day(2) + QStringLiteral("-"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLPN_CLIENTE")), QStringLiteral("PN-LT60"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLDIAS")), QStringLiteral("12"));
    EXPECT_EQ((QList<int>{f.CHK1->Value(), f.CHK2->Value(), f.CHK3->Value(), f.CHK4->Value()}), (QList<int>{0, 0, 0, 0}));
    // A situation other than "OK" or "DIVERGENTE" keeps no colour of the order before.
    EXPECT_EQ(f.cap(QStringLiteral("LBLSITITEM")), QStringLiteral("S/C REPARO"));
    EXPECT_EQ(colour(f.L(QStringLiteral("LBLSITITEM"))), 16777215);

    // Cancel: back to the step choice, nothing of the order left.
    f.BTCANCELAR->click();
    // Cancel undoes the chosen step as well as the order, so the list is enabled again.
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_TRUE(f.CMBSEL->isEnabled());
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAMOSTRA->isVisibleTo(&f));
    for (const char* label : {"LBLOS_MOSTRA", "LBLSERIE", "LBLCTRLINTERNO", "LBLTECNICO"}) EXPECT_EQ(f.cap(QString::fromLatin1(label)), QString()) << label;
    // Empty and not "0": zero is what a search that found no order leaves behind.
    EXPECT_EQ(f.LBLOS->Caption(), QString());
    EXPECT_EQ(f.TXTLAUDO->Text(), QString());
}

TEST_F(TechnicalReportTest, RefusedKeysLeaveTheLookupAsItWasAndSayWhy) {
    // LBLOS tells the two refusals apart. An order that exists but does not fit the step keeps its
    // number; a key that finds no order gives "0".
    const struct {
        QString step;
        const char* kind;
        QString key;
        QString message;   // the start of it
        const char* nrOs;
    } cases[] = {
        {kIncluir, "OS", QStringLiteral("205001"), kReportExists, "205001"},
        {kIncluir, "OS", QStringLiteral("205004"), kNoReport, "205004"},
        {kConsultar, "OS", QStringLiteral("205002"), kNoReport, "205002"},   // its only report annulled
        {kImprimir, "OS", QStringLiteral("205004"), kNoReport, "205004"},
        {kImprimir, "OS", QStringLiteral("99999999"), QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA"), "0"},
        {kImprimir, "SERIE", QStringLiteral("'; DROP TABLE OS; --"), QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA"), "0"},
        {kImprimir, "SERIE", QString(2000, QLatin1Char('9')), QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA"), "0"},
    };
    // Counted before the refusals and again after them, which shows that they added and removed no
    // report.
    const int reports = count(V, QStringLiteral("OS_LAUDOTECNICO"));
    for (const auto& c : cases) {
        // Cut to 30 characters, so that the key of 2000 digits does not flood the failure output.
        SCOPED_TRACE(c.key.left(30).toStdString());
        ui->clear();
        // Each pass cancels the refused lookup before it and starts again from the step choice.
        Report& f = lookUp(c.step, QString::fromLatin1(c.kind), c.key);
        // Exactly one message: the refusal may not be followed by a second one.
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_TRUE(lastMessage().startsWith(c.message)) << lastMessage().toStdString();
        EXPECT_EQ(f.LBLOS->Caption(), QString::fromLatin1(c.nrOs));
        // A refused search still ends in SEL, but with the lookup frame in place of the tabs, so
        // the key can be corrected without cancelling.
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));
        EXPECT_TRUE(f.FRACONTROLE->isVisibleTo(&f));
        EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
        EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    }
    EXPECT_EQ(count(V, QStringLiteral("OS_LAUDOTECNICO")), reports);

    // The key stays; Enter checks it again, and a corrected key goes through.
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205004"));
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("205004"));
    ui->clear();
    // Enter alone, with nothing typed, so the same key is checked a second time.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_EQ(lastMessage(), kNoReport);
    // Emptied by hand, because a refused key stays in the box and the new digits would join it.
    f.TXTNUMERO->clear();
    ui->clear();
    // Typed straight into the refused screen, without Cancel and without choosing the step again.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("205001\r"));
    EXPECT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
    EXPECT_TRUE(f.TABGERAL->isVisibleTo(&f));

    // An empty key names its kind; a label's bare letter is no number.
    const std::pair<const char*, QString> empty[] = {{"OS", QStringLiteral("FAVOR INFORMAR O NUMERO DA OS")},
                                                    {"CTRLI", QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO")},
                                                    {"SERIE", QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO")}};
    // An empty key is turned away before any search, so the state stays INFORMAR where a refused
    // search would leave SEL.
    for (const auto& [kind, message] : empty) {
        ui->clear();
        Report& r = lookUp(kImprimir, QString::fromLatin1(kind), QString());
        EXPECT_EQ(lastMessage(), message);
        EXPECT_EQ(r.state(), QStringLiteral("INFORMAR"));
    }
    ui->clear();
    Report& r = lookUp(kImprimir, QStringLiteral("CTRLI"), QStringLiteral("P"));
    EXPECT_EQ(lastMessage(), QStringLiteral("FAVOR INFORMAR O NUMERO CORRETO"));
    EXPECT_EQ(r.state(), QStringLiteral("INFORMAR"));
    // No search ran for the bare letter, so the order label is empty and not "0".
    EXPECT_EQ(r.LBLOS->Caption(), QString());
}

TEST_F(TechnicalReportTest, TheKeyBoxTakesDigitsOneLabelLetterAndCompletesTheLabel) {
    Report& f = open();
    f.CMBSEL->pick(kImprimir);
    // Two stages are checked per key. Typing "12a3" as internal control keeps "123", and leaving
    // the box completes it to "P000123", the letter with six digits. "1234567" is already longer
    // and gets just the letter, while "P1" has its letter and is left alone.
    const struct {
        const char* kind;
        QString typed, kept, left;   // what the box holds, and after the focus leaves it
    } cases[] = {
        {"OS", QStringLiteral("12a3,.P"), QStringLiteral("123"), QStringLiteral("123")},
        {"CTRLI", QStringLiteral("P1P"), QStringLiteral("P1"), QStringLiteral("P1")},
        {"CTRLI", QStringLiteral("12a3"), QStringLiteral("123"), QStringLiteral("P000123")},
        {"CTRLI", QStringLiteral("1234567"), QStringLiteral("1234567"), QStringLiteral("P1234567")},
        {"CTRLI", QStringLiteral("P1\bP"), QStringLiteral("PP"), QStringLiteral("PP")},
        {"SERIE", QStringLiteral("lt52-x.1"), QStringLiteral("LT52-X1"), QStringLiteral("LT52-X1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (QLatin1String(c.kind) == QLatin1String("OS")) f.OPTOS->click();
        else if (QLatin1String(c.kind) == QLatin1String("SERIE")) f.OPTSERIE->click();
        else f.OPTCTRLI->click();
        // Needed before each case, because choosing the serial kind does not empty the box.
        f.TXTNUMERO->clear();
        // A backspace in the empty box must do nothing and leave the typing that follows
        // unaffected.
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\b"));
        ui::sendKeys(f.TXTNUMERO, c.typed);
        EXPECT_EQ(f.TXTNUMERO->text(), c.kept);
        // Called directly, because no other control takes the focus here. This is the step that
        // completes the label.
        f.TXTNUMERO_LostFocus();
        EXPECT_EQ(f.TXTNUMERO->text(), c.left);
    }
    // The serial kind keeps the key typed; the other two empty it.
    f.OPTSERIE->click();
    // The key comes from the last case of the loop, which was typed under the serial kind.
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("LT52-X1"));
    EXPECT_EQ(colour(f.LBLMOSTRAOS), 16777152);
    f.OPTOS->click();
    EXPECT_EQ(f.TXTNUMERO->text(), QString());
    EXPECT_EQ(colour(f.LBLMOSTRAOS), 12648447);
    EXPECT_TRUE(ui->messages.isEmpty());
    // The order list's title row names no order.
    f.GRIDDADOS->clickCell(0, 0);
    // The label was empty before the click, since this test never sends Enter; the title row must
    // not fill it.
    EXPECT_EQ(f.LBLOS->Caption(), QString());
}

TEST_F(TechnicalReportTest, PrintsOneDocumentPerCopyAndNothingWhenTheDialogIsCancelled) {
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205001"));
    ASSERT_TRUE(f.BtImp->isVisibleTo(&f));
    // The scripted dialog's answer holds whether it was accepted, the copies and the printer.
    // Three copies are set here to show that a cancelled dialog ignores them.
    ui->setPrintDialog({false, 3, QString()});
    f.BtImp->click();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());
    // The button stays after a cancel, so the user can try again; after a successful printout it
    // is gone.
    EXPECT_TRUE(f.BtImp->isVisibleTo(&f));

    ui->setPrintDialog({true, 2, QString()});
    f.BtImp->click();
    // Copies are separate documents, not a copy count on one job: two copies make two jobs but a
    // single message.
    ASSERT_EQ(ui->printing.jobs.size(), 2);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Relatorios Impressos Com Sucesso !!!!"));
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    const QString stars(129, QLatin1Char('*'));
    for (const ui::PrintJob& job : ui->printing.jobs) {
        EXPECT_EQ(job.pages.size(), 1);
        EXPECT_EQ(job.paperSize, 9);
        EXPECT_EQ(job.orientation, 1);
        const QStringList l = lines(job);
        // The title sits between two asterisk lines, so first, first + 1 and first + 2 are the
        // line, the title and the line. The title is compared with its leading spaces.
        const int first = l.indexOf(stars);
        ASSERT_GE(first, 0);
        EXPECT_EQ(l.value(first + 1), QStringLiteral("              LAUDO TÉCNICO - SEM CONSERTO      > 205001"));
        EXPECT_EQ(l.value(first + 2), stars);
        // contains() on a string list compares whole entries, so each text must be printed in one
        // piece exactly as written and not just occur within a longer line.
        for (const QString& want : {QStringLiteral("CLIENTE >>.:ALFA COMERCIO DE EQUIPAMENTOS LTDA"), QStringLiteral("PN CLIENTE .:52S-LT52"),
                                    QStringLiteral("PRODUTO .:LT-52-LEITOR DE CARTAO LT-52"), QStringLiteral("Nota Fiscal : 205501-") + day(41),
                                    QStringLiteral("Ctrl Interno : P205001"), QStringLiteral("Serie Produto : LT52-205001"),
                                    QStringLiteral("Serial Cliente : CLI-205001"), QStringLiteral("Técnico(a) : MARCOS LAUDO"),
                                    QStringLiteral("Emissão : ") + day(5) + QStringLiteral("-14:30:00"), QStringLiteral("Detalhe do Técnico"),
                                    QStringLiteral("PLACA PRINCIPAL CARBONIZADA - SEM CONDIÇÃO DE REPARO"), QStringLiteral("Laudo"),
                                    QStringLiteral("CABEÇOTE DE LEITURA AUSENTE."), QStringLiteral("UNIDADE DEVOLVIDA SEM CONSERTO."),
                                    QStringLiteral("REL_LDSC"), QStringLiteral("Versão.:1.01")})
            EXPECT_TRUE(l.contains(want)) << want.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("REIMPRESSÃO")));
        // The footer's page number, once, after its caption.
        const int page = l.indexOf(QStringLiteral("Pág .:"));
        ASSERT_GE(page, 0);
        EXPECT_EQ(l.value(page + 1).trimmed(), QStringLiteral("1"));
        // The first and the last index agree, so the caption is there just once.
        EXPECT_EQ(l.lastIndexOf(QStringLiteral("Pág .:")), page);
    }
}

TEST_F(TechnicalReportTest, TheInformativeReportIsTitledByTheActiveRestriction) {
    const QString stars(129, QLatin1Char('*'));
    // The title depends on the order's active restriction: 3 and 7 each have their own wording,
    // and without a restriction no title line is printed.
    const struct {
        const char* os;
        QString title;   // empty: none between the asterisk lines
    } cases[] = {
        {"205001", QStringLiteral(" RESTRIÇÃO - S/C REPARO (SCRAP) > 205001")},   // restriction 3
        {"205003", QStringLiteral(" RESTRIÇÃO - SEM REPARO (CANCEL) > 205003")},  // 7; its annulled 3 does not count
        {"205005", QString()},                                                  // no restriction
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        ui->clear();
        // Emptied for each order, so the count of one job below refers to this order's printout.
        ui->printing.jobs.clear();
        // The report kind must be passed here, as the preselected one prints another title.
        Report& f = lookUp(kImprimir, QStringLiteral("OS"), QString::fromLatin1(c.os), QStringLiteral("LAUDO INFORMATIVO"));
        ASSERT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
        f.BtImp->click();
        ASSERT_EQ(ui->printing.jobs.size(), 1);
        const QStringList l = lines(ui->printing.jobs.front());
        const int first = l.indexOf(stars);
        ASSERT_GE(first, 0);
        // With no title the second asterisk line follows the first directly; an empty line between
        // them would fail.
        if (c.title.isEmpty()) EXPECT_EQ(l.value(first + 1), stars);
        else EXPECT_EQ(l.value(first + 1), c.title);
    }
    // An empty customer part number still prints its caption.
    sql(V, QStringLiteral("UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = SIT_REG, PN_CLIENTE = NULL WHERE CODPROD = 6004"));
    ui->printing.jobs.clear();
    // Uses the preselected report kind, so the caption is checked on the no-repair report.
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205005"));
    f.BtImp->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    // The caption alone, as a whole printed text with nothing after it.
    EXPECT_TRUE(lines(ui->printing.jobs.front()).contains(QStringLiteral("PN CLIENTE .:")));
}

TEST_F(TechnicalReportTest, TwoCopiesToPdfAreTwoOnePageDocumentsInTheArialMetricFont) {
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205001"));
    // Switches from recorded printing to real output, so each job leaves a file that can be read
    // back.
    ui->printing.realOutput = true;
    // No printer is named, and the output goes to PDF files.
    ui::printer().setDeviceName(QString());
    ui->setPrintDialog({true, 2, QString()});
    f.BtImp->click();
    ASSERT_EQ(ui->printing.jobs.size(), 2);
    QStringList files;
    for (const ui::PrintJob& job : ui->printing.jobs) {
        // Checked before opening, since a job without a file would fail below with a less telling
        // message.
        ASSERT_FALSE(job.file.isEmpty());
        files << job.file;
        QFile pdf(job.file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // The page count in the PDF's page tree: one page in each document.
        EXPECT_TRUE(bytes.contains("/Count 1"));
        // "Arial" is drawn with its metric twin, embedded by name.
        EXPECT_TRUE(bytes.contains("LiberationSans")) << job.file.toStdString();
        // Within the printable area, its one page numbered 1.
        EXPECT_EQ(sheetFaults(pdfWords(job.file), 18, true), QStringList{});
    }
    // Two copies under the same file name would leave one document, the second written over the
    // first.
    EXPECT_NE(files[0], files[1]);
}

TEST_F(TechnicalReportTest, ALongObservationPrintsWholeWithinThePageWidthOnPagesEachUnderItsFooter) {
    QStringList words;
    // Adds numbered words until the joined text reaches 10000 characters. As the words differ, one
    // lost, repeated or out of order shows in the comparison at the end.
    for (int i = 0; words.join(QLatin1Char(' ')).size() < 10000; ++i) words << QStringLiteral("AVARIA%1").arg(i);
    const QString observation = words.join(QLatin1Char(' '));
    // The text holds letters, digits and spaces, so it can stand between the quotes as it is. The
    // condition on SIT_REG limits the change to the active report.
    sql(V, QStringLiteral("UPDATE OS_LAUDOTECNICO SET OBSERVACAO = '%1' WHERE NR_OS = 205001 AND SIT_REG = 'E'").arg(observation));
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205001"));
    // Makes sure the screen holds the whole text first; otherwise a shortened printout could come
    // from the loading and not from the printing.
    ASSERT_EQ(f.TXTLAUDO->Text(), observation);
    f.BtImp->click();
    ASSERT_EQ(ui->printing.jobs.size(), 1);
    QStringList printed;
    // Turns true at the heading "Laudo", so collecting starts with the observation. Footers and
    // headings of later pages are passed over because they do not start with "AVARIA".
    bool after = false;
    // The widths below are measured with this printer object, so its font has to be set to that of
    // the observation's lines first.
    ui::Printer& p = ui::printer();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    for (const ui::PrintedPage& page : ui->printing.jobs.front().pages)
        for (const ui::PrintedText& t : page.items) {
            if (t.text == QLatin1String("Laudo")) after = true;
            else if (after && t.text.startsWith(QLatin1String("AVARIA"))) {
                printed << t.text;
                // The right edge is the starting position plus the text's width; a line reaching
                // past the printable width would be cut off on paper.
                EXPECT_LE(t.x + p.TextWidth(t.text), p.ScaleWidth()) << t.text.toStdString();
            }
        }
    EXPECT_GT(printed.size(), 10);
    // Joining the lines with one space gives back the exact text, so lines break between words and
    // nothing is lost at a page change.
    EXPECT_EQ(printed.join(QLatin1Char(' ')), observation);
    // The page runs over into the next: every page closes with the footer and its own number.
    const QList<ui::PrintedPage>& pages = ui->printing.jobs.front().pages;
    EXPECT_GT(pages.size(), 1);
    for (int n = 0; n < pages.size(); ++n) {
        const QStringList texts = pages[n].texts();
        EXPECT_EQ(texts.count(QStringLiteral("REL_LDSC")), 1) << "page " << n + 1;
        // Guards the index size() - 2 below against a page with fewer than two texts.
        ASSERT_GE(texts.size(), 2);
        // The footer closes the page: its caption is the text before the last, and the number
        // comes last with a space on each side. The second page, n = 1, ends with " 2 ".
        EXPECT_EQ(texts[texts.size() - 2], QStringLiteral("Pág .:")) << "page " << n + 1;
        EXPECT_EQ(texts.last(), QStringLiteral(" %1 ").arg(n + 1));
    }
}

TEST_F(TechnicalReportTest, APrinterThatFailsIsReportedUnderThePrintoutsCodeWithoutSuccess) {
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205001"));
    ui->printing.realOutput = true;
    // A device name that matches no printer makes the printout fail after the dialog was accepted.
    ui::printer().setDeviceName(QStringLiteral("IMPRESSORA-INEXISTENTE"));
    ui->setPrintDialog({true, 2, QString()});
    // The failure takes the program's fatal path, which the scripted interface turns into this
    // exception. A queue that exists but refuses the job ends differently, as the last test shows.
    EXPECT_THROW(f.BtImp->click(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    EXPECT_FALSE(ui->texts().contains(QStringLiteral("Relatorios Impressos Com Sucesso !!!!")));
    // The error must be logged exactly once, with the code, the routine's name and the PKE of the
    // printout.
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'K-0274-00032' AND ERRO = 'RELATORIO_LD_SEMCONSERTO' AND PKE = '1122'")), 1);
}

// The keyboard alone reaches every shown control and comes round again: the tab strip, hidden
// or shown, never closes the order into a loop that leaves the buttons out.
TEST_F(TechnicalReportTest, TabGoesRoundEveryShownControlInEachState) {
    Report& f = open();
    // Qt moves the focus just among visible widgets, so the form is really shown here, unlike in
    // the tests that make do with isVisibleTo().
    f.QWidget::show();
    // Presses Tab from the given control and lists where the focus lands, stopping once it is
    // back. The starting control appears in the list when the round closes, so finding it there
    // proves there is no smaller loop that leaves it out.
    auto round = [&](QWidget* from) {
        QList<QWidget*> seen;
        from->setFocus();
        // The limit ends the walk when the focus never returns to the start, so a broken order
        // fails the checks instead of hanging the test.
        for (int i = 0; i < 40; ++i) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // Sent to whichever widget holds the focus at that moment, so each press continues
            // from the stop before.
            QApplication::sendEvent(f.focusWidget(), &tab);
            seen << f.focusWidget();
            if (f.focusWidget() == from) break;
        }
        return seen;
    };
    f.CMBSEL->pick(kImprimir);
    // The key's kinds are one stop, at the kind checked.
    ui::OptionButton* kind = f.OPTOS->Value() ? f.OPTOS : f.OPTSERIE->Value() ? f.OPTSERIE : f.OPTCTRLI;
    QList<QWidget*> seen = round(f.TXTNUMERO);
    // The casts give the list's entries one common type, which a braced list in a range loop
    // needs.
    for (QWidget* w : {static_cast<QWidget*>(f.CMBOPCAO), static_cast<QWidget*>(kind), static_cast<QWidget*>(f.GRIDDADOS),
                       static_cast<QWidget*>(f.BTCANCELAR), static_cast<QWidget*>(f.BtSair), static_cast<QWidget*>(f.TXTNUMERO)})
        EXPECT_TRUE(seen.contains(w)) << w->objectName().toStdString();

    ui::sendKeys(f.TXTNUMERO, QStringLiteral("205001\r"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // Starts at the print button, which is shown now that an order is loaded under the print step.
    // The lookup controls are no longer among those expected.
    seen = round(f.BtImp);
    for (QWidget* w : {static_cast<QWidget*>(f.BTCANCELAR), static_cast<QWidget*>(f.BtSair), static_cast<QWidget*>(f.BtImp)})
        EXPECT_TRUE(seen.contains(w)) << w->objectName().toStdString();
    // The strip takes the focus through its tab bar, so that is the widget to look for.
    EXPECT_TRUE(seen.contains(f.TABGERAL->tabBar()));
    f.QWidget::hide();
}


// Through a real print queue: the copies arrive under the report's title; a queue that refuses
// them gets none, and the user hears it once, by the printer's name, never that they printed.
TEST_F(TechnicalReportTest, CopiesReachTheQueueChosenAndARefusalIsNeverReportedAsPrinted) {
    PrivateCups cups;
    // Stops here with the server's own error, since nothing below has meaning without a running
    // queue.
    ASSERT_TRUE(cups.running()) << cups.error().toStdString();
    ASSERT_TRUE(cups.addQueue(QStringLiteral("Laser_Laudo"))) << cups.error().toStdString();
    ui->printing.realOutput = true;
    // Lets the printing reach the queues of the system, which the file-based tests above leave
    // off.
    ui->printing.systemQueues = true;
    Report& f = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205001"));
    // The third field names the printer chosen in the dialog, which must match the queue just
    // added.
    ui->setPrintDialog({true, 2, QStringLiteral("Laser_Laudo")});
    // Clears what came before, so the comparison below sees the messages of this printout alone.
    ui->clear();
    f.BtImp->click();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("Relatorios Impressos Com Sucesso !!!!")});
    // Asks the queue for two jobs and reads what really arrived there, not what the program
    // believes it sent.
    const QList<PrivateCups::Job> got = cups.received(2);
    ASSERT_EQ(got.size(), 2);
    for (const PrivateCups::Job& j : got) {
        EXPECT_EQ(j.title, QStringLiteral("LAUDO TÉCNICO - SEM CONSERTO > 205001"));
        const QList<PdfPage> pages = pdfWords(j.file);
        // Needed before pages[0] is read, and it also shows that a copy is one page.
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].text().contains(QStringLiteral("REL_LDSC")));
    }

    // The queue still exists but turns new jobs away, which is a different failure from a printer
    // name that is unknown.
    ASSERT_TRUE(cups.rejectJobs(QStringLiteral("Laser_Laudo"))) << cups.error().toStdString();
    // A fresh lookup is needed, because the first printout took the button away.
    Report& again = lookUp(kImprimir, QStringLiteral("OS"), QStringLiteral("205001"));
    ui->clear();
    again.BtImp->click();
    // A refusing queue is an ordinary message to the user and, unlike the unknown printer, does
    // not end the program.
    EXPECT_FALSE(ui->ended);
    ASSERT_EQ(ui->messages.size(), 1) << ui->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("A IMPRESSORA Laser_Laudo "))) << ui->last().text.toStdString();
    EXPECT_TRUE(ui->printing.jobs.isEmpty());
    // Still the two copies of the first printout, so nothing of the refused one slipped through.
    EXPECT_EQ(cups.received().size(), 2);
    // Nothing printed, so the button stays for another try.
    EXPECT_TRUE(again.BtImp->isVisibleTo(&again));
}

} // namespace
