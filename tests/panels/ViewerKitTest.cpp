// The viewer kit: the record binder over a real statement (every owned control emptied before
// each load, null columns, code/text pairs, formats) and the key box's kinds of key.
#include "common/Globals.h"
#include "common/StageStamp.h"
#include "db/Sql.h"
#include "panels/viewer/HandOver.h"
#include "panels/OrderKeys.h"
#include "panels/viewer/KeyBox.h"
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/ResultList.h"
#include "panels/viewer/TabPlan.h"
#include "tests/support/KeyStandIn.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "platform/TabStrip.h"
#include "tests/support/DbTest.h"

#include <QDate>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace {

using testing_support::DbTest;

// Three records of one statement: a whole one, one whose columns are null (its text without a
// code), and one with an empty name and a code without its text.
const QString kSql = QStringLiteral(
    "SELECT T.* FROM ("
    " SELECT 1 AS NR, 'ABC' AS NOME, '7' AS COD, 'SETE' AS TXT, DATE('2026-12-01') AS DT, '09:30:15.000' AS HR, 1234.5 AS VAL"
    " UNION ALL SELECT 2, NULL, NULL, 'ORFÃ', NULL, NULL, NULL"
    " UNION ALL SELECT 3, '', '8', NULL, NULL, NULL, NULL) T"
    " WHERE T.NR = ?");

class ViewerKitTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        for (const char* n : {"LBLNOME", "LBLCOD", "LBLTXT", "LBLDT", "LBLHR", "LBLVAL", "LBLDERIVADO", "LBLFORA"})
            new ui::Label(QString::fromLatin1(n), &form);
        record.sql = kSql;
        record.bindings = {
            {QStringLiteral("LBLNOME"), QStringLiteral("NOME"), viewer::Format::Plain, QStringLiteral("SEM NOME"), {}, {}},
            {QStringLiteral("LBLDT"), QStringLiteral("DT"), viewer::Format::Date, {}, {}, {QStringLiteral("LBLHR")}},
            {QStringLiteral("LBLHR"), QStringLiteral("HR"), viewer::Format::Time, {}, {}, {}},
            {QStringLiteral("LBLVAL"), QStringLiteral("VAL"), viewer::Format::Money, QStringLiteral("0"), {}, {}},
        };
        record.bindings << viewer::codeText(QStringLiteral("LBLCOD"), QStringLiteral("COD"), QStringLiteral("LBLTXT"), QStringLiteral("TXT"));
        record.owned = {QStringLiteral("LBLDERIVADO")};
    }
    QString text(const char* name) const { return form.memberText(QString::fromLatin1(name)); }
    QStringList shown() const {
        QStringList out;
        for (const char* n : {"LBLNOME", "LBLCOD", "LBLTXT", "LBLDT", "LBLHR", "LBLVAL", "LBLDERIVADO"}) out << text(n);
        return out;
    }
    ui::Form form;
    viewer::Record record;
};

TEST_F(ViewerKitTest, EachRecordShowsOnlyItsOwnValuesWhateverTheLastOneShowed) {
    const struct {
        int key;
        bool found;
        QStringList shown;   // name, code, text, date, time, value, the screen's own
    } cases[] = {
        {1, true, {"ABC", "7", "SETE", "01/12/2026", "09:30:15", "1.234,50", ""}},
        // Null columns: the null text where there is one, nothing where there is none; the
        // text of a pair without its code stays empty though its own column has one.
        {2, true, {"SEM NOME", "", "", "", "", "0", ""}},
        // An empty column is null text too; a code without its text shows alone.
        {3, true, {"SEM NOME", "8", "", "", "", "0", ""}},
        // No record: nothing of the last one stays.
        {99, false, {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Whatever the screen showed before, from the last record or its own.
        viewer::load(&form, record, 1);
        form.setMemberText(QStringLiteral("LBLDERIVADO"), QStringLiteral("ANTERIOR"));
        EXPECT_EQ(viewer::load(&form, record, c.key), c.found) << c.key;
        EXPECT_EQ(shown(), c.shown) << c.key;
    }
    // A control the record does not own is left alone.
    form.setMemberText(QStringLiteral("LBLFORA"), QStringLiteral("FIXO"));
    viewer::load(&form, record, 2);
    EXPECT_EQ(text("LBLFORA"), QStringLiteral("FIXO"));
}

TEST_F(ViewerKitTest, ClearingEmptiesEveryOwnedControlAndSkipsOnesTheFormLacks) {
    viewer::load(&form, record, 1);
    form.setMemberText(QStringLiteral("LBLDERIVADO"), QStringLiteral("X"));
    record.owned << QStringLiteral("LBLNAOEXISTE");
    viewer::clear(&form, record);
    EXPECT_EQ(shown(), QStringList({"", "", "", "", "", "", ""}));
}

// Keys typed into a box under a kind of key, one key box over it.
TEST(ViewerKeyKinds, EachKindLetsInItsOwnKeys) {
    const struct {
        const char* kind;
        const char* keys;
        bool counts;
        const char* box;
    } cases[] = {
        {"OS", "12P3,4.A", true, "1234"},          // digits only, the letter counted but kept out
        {"CTRLI", "P12P3", true, "P123"},          // the label's letter once
        {"CTRLI", "P1\bP2", true, "PP2"},         // once more after a Backspace
        {"CTRLI", "P1P", false, "P1P"},            // a screen that does not count lets each in
        {"SERIE", "LT-52/x,.", true, "LT-52/x"},   // free text, never "," or "."
        {"SERIAL", "AB-1,2", true, "AB-12"},
        {"52S", "SN12345,67", true, "SN1234567"},
    };
    for (const auto& c : cases) {
        ui::Form form;
        auto* box = new ui::TextBox(QStringLiteral("TXTNUMERO"), &form);
        viewer::KeyBox key(box, new ui::Label(QStringLiteral("LBLMOSTRAOS"), &form), orderkey::kinds(), c.counts);
        box->KeyPress = [&key](int& k) { k = key.keyPress(k); };
        key.choose(QString::fromLatin1(c.kind), false);
        ui::sendKeys(box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.box)) << c.kind << " " << c.keys;
    }
}

TEST(ViewerKeyKinds, EnterStopsOnAnEmptyKeyWithItsKindsMessageAndLeavingCompletesTheLabel) {
    const struct {
        const char* kind;
        const char* typed;
        bool stops;
        const char* message;
        const char* left;
    } cases[] = {
        {"OS", "", true, "FAVOR INFORMAR O NUMERO DA OS", ""},
        {"OS", "P", false, "", "P"},
        {"CTRLI", "", true, "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO", ""},
        {"CTRLI", "p", true, "FAVOR INFORMAR O NUMERO CORRETO", "p"},
        {"CTRLI", "123", false, "", "P000123"},
        {"SERIE", "", true, "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO", ""},
        {"SERIE", "123", false, "", "123"},
        {"SERIAL", "", true, "FAVOR INFORMAR O NUMERO DO SERIAL DO CLIENTE", ""},
        {"52S", "", true, "FAVOR INFORMAR O NUMERO DA ETIQUETA 52S", ""},
    };
    for (const auto& c : cases) {
        const viewer::KeyKind& k = *orderkey::kind(QString::fromLatin1(c.kind));
        const auto stop = viewer::enterStop(k, QString::fromLatin1(c.typed));
        EXPECT_EQ(stop.has_value(), c.stops) << c.kind << " " << c.typed;
        EXPECT_EQ(stop.value_or(QString()), QString::fromUtf8(c.message)) << c.kind << " " << c.typed;
        EXPECT_EQ(viewer::leftKey(k, QString::fromLatin1(c.typed)), QString::fromLatin1(c.left)) << c.kind << " " << c.typed;
    }
    // Found by its label as the kind label shows it, too; an unknown kind is none.
    EXPECT_EQ(orderkey::kind(QStringLiteral("CONTROLE INTERNO"))->code, QStringLiteral("CTRLI"));
    EXPECT_EQ(orderkey::kind(QStringLiteral("NFE")), nullptr);
}

TEST(ViewerKeyKinds, TheKeyBoxShowsTheChosenKindAndKeepsTheKeyOnlyWhereTheKindSays) {
    ui::Form form;
    auto* box = new ui::TextBox(QStringLiteral("TXTNUMERO"), &form);
    auto* label = new ui::Label(QStringLiteral("LBLMOSTRAOS"), &form);
    viewer::KeyBox key(box, label, orderkey::kinds(), true);
    const struct {
        const char* code;
        const char* label;
        qint64 colour;
        const char* left;   // what the box holds after choosing, "123" typed before
    } cases[] = {
        {"OS", "ORDEM DE SERVIÇO", 12648447, ""},
        {"SERIE", "NUMERO DE SERIE", 16777152, "123"},
        {"CTRLI", "CONTROLE INTERNO", 12648384, ""},
    };
    for (const auto& c : cases) {
        box->setText(QStringLiteral("123"));
        key.choose(QString::fromLatin1(c.code), false);
        EXPECT_EQ(label->Caption(), QString::fromUtf8(c.label));
        EXPECT_EQ(ui::toBgr(label->palette().color(QPalette::Window)), c.colour) << c.code;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.left)) << c.code;
        EXPECT_EQ(key.kind().code, QString::fromLatin1(c.code));
    }
    // Under the control label the box completes the label on leaving and counts the letter.
    box->setText(QStringLiteral("45"));
    key.leave();
    EXPECT_EQ(box->text(), QStringLiteral("P000045"));
    EXPECT_EQ(key.keyPress('P'), 'P');
    EXPECT_EQ(key.keyPress('P'), 0);
    key.restart();
    EXPECT_EQ(key.keyPress('P'), 'P');
}


// A viewer's own rows: the columns it changes change only its box.
TEST(ViewerKeyKinds, AViewersOwnRowsChangeItsFilterAndTheOptionBoxNamesTheKind) {
    ui::Form form;
    auto* box = new ui::TextBox(QStringLiteral("TXTNUMERO"), &form);
    auto* label = new ui::Label(QStringLiteral("LBLMOSTRAOS"), &form);
    auto* option = new ui::ComboBox(QStringLiteral("CMBOPCAO"), &form, true);
    QList<viewer::KeyKind> kinds = orderkey::kinds({"OS", "SERIE", "52S"});
    ASSERT_EQ(kinds.size(), 3);
    kinds[1].freeSigns = QStringLiteral("-/");
    kinds[2].label = QStringLiteral("IBM 52S");
    int counted = 0;
    viewer::KeyBox key(box, label, kinds, false);
    key.countLettersIn(&counted);
    box->KeyPress = [&key](int& k) { k = key.keyPress(k); };
    const struct {
        const char* kind;     // shown on the label
        const char* option;   // the lookup option; empty: none
        const char* keys;
        const char* box;
    } cases[] = {
        {"SERIE", "", "AB-1/2*3'", "AB-1/23"},         // letters and its own signs only
        {"OS", "", "A-1", "1"},
        {"OS", "NUMERO DE SERIE", "A-1", "A-1"},         // the option decides, not the label
        {"SERIE", "IBM 52S", "52S*X", "52S*X"},          // a kind the label never shows
        {"SERIE", "OUTRA", "A-1", "1"},                  // an option naming none: the first kind
    };
    for (const auto& c : cases) {
        key.setOptionBox(*c.option ? option : nullptr);
        option->setEditText(QString::fromLatin1(c.option));
        key.choose(QString::fromLatin1(c.kind), false);
        box->clear();
        ui::sendKeys(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.box)) << c.kind << " " << c.option << " " << c.keys;
    }
    // The screen's own counter counts the letter; marking a kind leaves the box as it is.
    key.setOptionBox(nullptr);
    box->setText(QStringLiteral("123"));
    EXPECT_EQ(key.mark(QStringLiteral("OS"))->label, QStringLiteral("ORDEM DE SERVIÇO"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    EXPECT_EQ(key.mark(QStringLiteral("CTRLI")), nullptr);
    counted = 0;
    key.keyPress('P');
    EXPECT_EQ(counted, 1);
    key.restart();
    EXPECT_EQ(counted, 0);
}
} // namespace

namespace {

TEST_F(ViewerKitTest, ARecordThatKeepsWhatItShowedIsLeftAloneByAKeyWithoutARow) {
    record.keepsWhenMissing = true;
    viewer::load(&form, record, 1);
    EXPECT_FALSE(viewer::load(&form, record, 99));
    EXPECT_EQ(text("LBLNOME"), QStringLiteral("ABC"));
    // A row found still empties what the last one showed.
    EXPECT_TRUE(viewer::load(&form, record, 2));
    EXPECT_EQ(text("LBLTXT"), QString());
}

} // namespace

namespace {

// A strip of four pages, one holding an inner strip of two, as a record's loaders flag them.
TEST(ViewerTabPlan, PhaseAHidesEverythingAndPhaseBShowsOnlyWhatTheRecordSays) {
    ui::Form form;
    auto* outer = new ui::TabStrip(QStringLiteral("TABGERAL"), &form,
                                   {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    auto* inner = new ui::TabStrip(QStringLiteral("TABDENTRO"), outer->page(1), {QStringLiteral("B1"), QStringLiteral("B2")});
    auto* frameA = new ui::Frame(QStringLiteral("FRAA"), outer->page(0), QString());
    auto* frameC1 = new ui::Frame(QStringLiteral("FRAC1"), outer->page(2), QString());
    auto* frameC2 = new ui::Frame(QStringLiteral("FRAC2"), outer->page(2), QString());
    bool b = false, b2 = false, c1 = false, c2 = false;
    QStringList loaded;
    const auto flag = [](const bool& f) { return [&f] { return f; }; };
    const viewer::TabPlan plan = {
        {outer, 0, {frameA}, {}, [&] { loaded << QStringLiteral("A"); }},
        {outer, 1, {inner}, flag(b), [&] { loaded << QStringLiteral("B"); }},
        {inner, 0, {}, flag(b), {}},
        {inner, 1, {}, [&] { return b && b2; }, [&] { loaded << QStringLiteral("B2"); }},
        // Two frames of one page, each by its own column.
        {outer, 2, {frameC1}, flag(c1), {}},
        {outer, 2, {frameC2}, flag(c2), {}},
        {outer, 3, {}, [] { return false; }, {}},
    };
    form.show();
    const auto shown = [&] {
        QString out;
        for (int i = 0; i < 4; ++i) out += outer->TabVisible(i) ? QLatin1Char('1') : QLatin1Char('0');
        out += QLatin1Char('|');
        for (int i = 0; i < 2; ++i) out += inner->TabVisible(i) ? QLatin1Char('1') : QLatin1Char('0');
        out += QLatin1Char('|');
        for (QWidget* w : {static_cast<QWidget*>(frameA), static_cast<QWidget*>(inner), static_cast<QWidget*>(frameC1),
                           static_cast<QWidget*>(frameC2)})
            out += !w->isHidden() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    };
    const struct {
        bool b, b2, c1, c2;
        const char* shown;    // outer pages | inner pages | frame A, inner strip, frames C1, C2
        const char* loaded;   // the loaders that ran, in the plan's order
    } cases[] = {
        {false, false, false, false, "1000|00|1000", "A"},
        {true, false, false, false, "1100|10|1100", "A,B"},
        {true, true, false, true, "1110|11|1101", "A,B,B2"},
        {false, true, true, false, "1010|00|1010", "A"},   // the inner page needs its outer one
        {false, false, true, true, "1010|00|1011", "A"},
    };
    for (const auto& c : cases) {
        // Whatever the last record showed, phase A leaves nothing of it.
        outer->setTab(3);
        b = b2 = c1 = c2 = true;
        viewer::showRecord(plan);
        viewer::hideAll(plan);
        // The page every record shows stays, its frames go.
        EXPECT_EQ(shown(), QStringLiteral("1000|00|0000"));
        b = c.b, b2 = c.b2, c1 = c.c1, c2 = c.c2;
        loaded.clear();
        viewer::showRecord(plan);
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown)) << c.shown;
        EXPECT_EQ(loaded.join(QLatin1Char(',')), QString::fromLatin1(c.loaded)) << c.shown;
    }
    // Hidden, the strip stands on a page every record shows.
    viewer::hideAll(plan);
    EXPECT_EQ(outer->Tab(), 0);
    // Phase B alone switches off what the record no longer shows, the page it shows staying in front.
    b = true, b2 = true, c1 = c2 = false;
    viewer::showRecord(plan);
    outer->setTab(1);
    b2 = false;
    viewer::showRecord(plan);
    EXPECT_EQ(shown(), QStringLiteral("1100|10|1100"));
    EXPECT_EQ(outer->Tab(), 1);
}

} // namespace

namespace {

// Texts of several columns: a stage's stamp under the screen's rule, and a composed text
// that shows only beside its column; emptied with the rest when the next record lacks them.
TEST_F(ViewerKitTest, StampsAndComposedTextsComeFromSeveralColumnsAndNeverOutliveTheirRecord) {
    record.bindings = {viewer::stamp(QStringLiteral("LBLNOME"), QStringLiteral("NOME"), QStringLiteral("DT"), QStringLiteral("HR"), StampRule{}),
                       viewer::stamp(QStringLiteral("LBLDT"), QStringLiteral("NOME"), QStringLiteral("DT"), QStringLiteral("HR"),
                                     StampRule{QStringLiteral("-"), QStringLiteral(" - "), StampRule::Shows::OnlyComplete}, QStringLiteral("COD"))};
    viewer::Binding pair{QStringLiteral("LBLCOD"), QStringLiteral("COD"), viewer::Format::Plain, QStringLiteral("SEM"), {}, {}};
    pair.compose = [](const db::Recordset& rs) { return rs["COD"].toString() + QStringLiteral("-") + rs["TXT"].toString(); };
    record.bindings << pair;
    const struct {
        int key;
        const char* name;   // the stamp by the name
        const char* full;   // the stamp that needs user code, date and time
        const char* code;   // the composed text
    } cases[] = {
        {1, "ABC - 01/12/2026 - 09:30:15", "ABC-01/12/2026 - 09:30:15", "7-SETE"},
        {2, "", "", ""},   // no name, no code: nothing, the composed text not even its null text
        {3, "", "", "8-"},
        {99, "", "", ""},
    };
    for (const auto& c : cases) {
        viewer::load(&form, record, 1);
        viewer::load(&form, record, c.key);
        EXPECT_EQ(text("LBLNOME"), QString::fromUtf8(c.name)) << c.key;
        EXPECT_EQ(text("LBLDT"), QString::fromUtf8(c.full)) << c.key;
        EXPECT_EQ(text("LBLCOD"), QString::fromUtf8(c.code)) << c.key;
    }
}

} // namespace

namespace {

// A screen that keeps what its opener handed over.
class TakingForm : public ui::Form, public viewer::TakesHandOver {
public:
    void takeHandOver(const viewer::HandOver& h) override {
        taken = h;
        ++times;
    }
    viewer::HandOver taken;
    int times = 0;
};

// The result list: one statement, one grid row per record from the column table, the count,
// and the record of a row handed over as the database gave it, whatever the cell shows.
TEST_F(ViewerKitTest, TheResultListShowsTheRecordsCountsThemAndHandsOverTheChosenOneAsData) {
    auto* grid = new ui::FlexGrid(QStringLiteral("GRIDRESULTADO"), &form);
    auto* count = new ui::Label(QStringLiteral("LBLQTDE"), &form);
    viewer::ResultList list(grid, count);
    viewer::ResultProfile p;
    p.columns = {{QStringLiteral("NR"), 600, gridtable::kAlignNotSet, QStringLiteral("T.NR")},
                 {QStringLiteral("NOME"), 2000, gridtable::kAlignNotSet, QStringLiteral("T.NOME"), gridtable::Fmt::Text, QStringLiteral("-")},
                 {QStringLiteral("VALOR"), 1500, gridtable::kAlignNotSet, QStringLiteral("T.VAL"), gridtable::Fmt::Grouped2}};
    p.countPrefix = QStringLiteral("Foram localizados >> ");
    p.countSuffix = QStringLiteral(" registros");
    p.emptyText = QStringLiteral("NENHUM REGISTRO FOI LOCALIZADO");
    p.emptyTitle = QStringLiteral("PESQUISA");
    p.emptyIcon = ui::vbInformation;
    const QString rows = QStringLiteral(
        "SELECT T.NR, T.NOME, CAST(T.VAL AS CHAR) AS VAL FROM ("
        " SELECT 1 AS NR, 'ABC' AS NOME, CAST(1234.5678 AS DECIMAL(19,4)) AS VAL"
        " UNION ALL SELECT 2, NULL, CAST(0.004 AS DECIMAL(19,4)) UNION ALL SELECT 3, 'XYZ', NULL) T WHERE T.NR <= ? ORDER BY T.NR");

    ASSERT_EQ(list.load(p, {rows, {3}}), 3);
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("VALOR"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("1.234,57"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("-"));
    EXPECT_EQ(count->Caption(), QStringLiteral("Foram localizados >> 3 registros"));
    // The record of a row is the row's data, the exact amount behind the rounded cell included.
    const auto second = list.record(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->number(QStringLiteral("NR")), 2);
    EXPECT_TRUE(second->isNull(QStringLiteral("NOME")));
    EXPECT_EQ(second->money(QStringLiteral("VAL"))->toDecimalString(), QStringLiteral("0.0040"));
    EXPECT_EQ(list.record(1)->money(QStringLiteral("VAL"))->toDecimalString(), QStringLiteral("1234.5678"));
    for (int header : {0, 4, -1}) EXPECT_FALSE(list.record(header)) << header;
    grid->setRow(3);
    ASSERT_TRUE(list.chosen());
    EXPECT_EQ(list.chosen()->text(QStringLiteral("NOME")), QStringLiteral("XYZ"));
    grid->setRow(0);
    EXPECT_FALSE(list.chosen());

    // A search that finds nothing says so; the grid keeps its header alone and no record of
    // the last search can be chosen.
    EXPECT_EQ(list.load(p, {rows, {0}}), 0);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, p.emptyText);
    EXPECT_EQ(ui->last().title, p.emptyTitle);
    EXPECT_EQ(ui->last().icon(), int(ui::vbInformation));
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_TRUE(list.records().isEmpty());
    grid->setRow(0);
    EXPECT_FALSE(list.record(1));
}

TEST(ViewerHandOver, TheOpenedScreenGetsTheTypedValueAndTheCallerContextIsSetFirst) {
    g::resetAll();
    QString contextAtLoad;
    const ui::Forms::Replacement screen(QStringLiteral("TESTE_FRMRECEBE"), [&contextAtLoad] {
        contextAtLoad = g::CONTEXTO_CHAMADOR;   // a screen's start-up reads it
        return static_cast<ui::Form*>(new TakingForm);
    });
    ui::Form* f = viewer::registry::handOver(QStringLiteral("TESTE_FRMRECEBE"), {QStringLiteral("DETALHAR"), QStringLiteral("INICIAR")});
    ASSERT_NE(f, nullptr);
    auto* t = dynamic_cast<TakingForm*>(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(contextAtLoad, QStringLiteral("DETALHAR"));
    EXPECT_EQ(t->times, 1);
    EXPECT_EQ(t->taken.state, QStringLiteral("INICIAR"));
    // An empty caller leaves the context as it is; each opening hands over again.
    g::CONTEXTO_CHAMADOR = QStringLiteral("OUTRO");
    viewer::registry::handOver(QStringLiteral("TESTE_FRMRECEBE"));
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("OUTRO"));
    EXPECT_EQ(t->times, 2);
    EXPECT_EQ(t->taken.state, QString());
    // A screen the program does not hold: nothing opened.
    EXPECT_EQ(viewer::registry::open(QStringLiteral("TESTE_FRMNENHUM")), nullptr);
    ui::Forms::unloadAll();
}

// A key struct of the test's own, as an opener hands it.
struct DocumentKey {
    std::optional<qint64> record;
    QDate issued;
    bool operator==(const DocumentKey&) const = default;
};
struct OtherKey {
    int kind = 0;
    bool operator==(const OtherKey&) const = default;
};

TEST(ViewerHandOver, TheKeyHasArrivedWhenTheScreenLoadsAndIsGoneAfter) {
    g::resetAll();
    viewer::HandOver atLoad;
    const ui::Forms::Replacement screen(QStringLiteral("TESTE_FRMCHAVES"), [&atLoad] {
        atLoad = viewer::arriving();   // the screen's start-up reads its key here
        return static_cast<ui::Form*>(new TakingForm);
    });
    viewer::HandOver h;
    h.caller = QStringLiteral("DETALHE NFe TERCEIRO");
    h.key = viewer::RecordKey(DocumentKey{.record = 410304, .issued = QDate(2026, 12, 19)});
    ui::Form* f = viewer::registry::handOver(QStringLiteral("TESTE_FRMCHAVES"), h);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(atLoad.caller, QStringLiteral("DETALHE NFe TERCEIRO"));
    ASSERT_NE(atLoad.key.as<DocumentKey>(), nullptr);
    EXPECT_EQ(atLoad.key.as<DocumentKey>()->record, 410304);
    EXPECT_EQ(atLoad.key.as<DocumentKey>()->issued, QDate(2026, 12, 19));
    EXPECT_EQ(atLoad.key.as<OtherKey>(), nullptr);
    EXPECT_EQ(dynamic_cast<TakingForm*>(f)->taken.key, h.key);
    // Nothing lingers for a screen shown afterwards with no opener's value.
    EXPECT_TRUE(viewer::arriving().key.empty());
    EXPECT_TRUE(viewer::arriving().caller.isEmpty());
    ui::Forms::unloadAll();
}

// Two keys are the same only as the same struct with equal fields; a screen reads its own
// struct, none handed as no field set, and a key of another struct stops its procedure.
TEST(ViewerHandOver, AKeyIsReadAsItsOwnStructOnly) {
    const viewer::RecordKey a(DocumentKey{.record = 7}), same(DocumentKey{.record = 7}), other(DocumentKey{.record = 8});
    EXPECT_EQ(a, same);
    EXPECT_NE(a, other);
    EXPECT_NE(a, viewer::RecordKey(OtherKey{}));
    EXPECT_NE(a, viewer::RecordKey());
    EXPECT_EQ(viewer::RecordKey(), viewer::RecordKey());
    EXPECT_EQ(viewer::readKey<DocumentKey>(a).record, 7);
    EXPECT_EQ(viewer::readKey<DocumentKey>(viewer::RecordKey()), DocumentKey{});
    EXPECT_THROW(viewer::readKey<DocumentKey>(viewer::RecordKey(OtherKey{.kind = 3})), ui::RuntimeError);
}

// A key whose screen is not in the program opens nothing and the user is told so: its folder
// not linked, or its provider's name with no screen registered under it.
TEST(ViewerHandOver, AKeyWithNoScreenInTheProgramIsTold) {
    ui::ScriptedUi seam;
    ASSERT_FALSE(screens::available<screens::AddressBook>());
    EXPECT_EQ(screens::open(screens::AddressBook{}), nullptr);
    const testing_support::KeyStandIn<screens::Mail> nameOnly(QStringLiteral("TESTE_FRMSEMTELA"));
    EXPECT_EQ(screens::handOver(screens::Mail{}), nullptr);
    ASSERT_EQ(seam.messages.size(), 2);
    for (const ui::ScriptedUi::Shown& m : seam.messages) {
        EXPECT_EQ(m.text, QStringLiteral("TELA AINDA NÃO DISPONÍVEL - DISPONÍVEL EM OUTRO MÓDULO: tools"));
        EXPECT_EQ(m.icon(), int(ui::vbCritical));
    }
    // The waiting window is the program's own: a program without it goes on without a word.
    viewer::progress(QStringLiteral("10%"), 10);
    EXPECT_EQ(seam.messages.size(), 2);
}

// A long step's waiting window gets its text and position handed over, each time anew.
TEST(ViewerHandOver, TheWaitingWindowIsHandedTheProgressTextAndPosition) {
    // The window on its key, as the application provides it, with a stand-in under its name.
    const testing_support::KeyStandIn<screens::Progress> key(QStringLiteral("MORVAN_FRMPROGRESSBAR"));
    const ui::Forms::Replacement window(QStringLiteral("MORVAN_FRMPROGRESSBAR"), [] { return static_cast<ui::Form*>(new TakingForm); });
    viewer::progress(QStringLiteral("10%-Iniciando a Auditoria da OS.: 7"), 20);
    auto* t = dynamic_cast<TakingForm*>(ui::Forms::loaded(QStringLiteral("MORVAN_FRMPROGRESSBAR")));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->taken.progressText, QStringLiteral("10%-Iniciando a Auditoria da OS.: 7"));
    EXPECT_EQ(t->taken.progressValue, 20);
    viewer::progress(QStringLiteral("FIM"), 100);
    EXPECT_EQ(t->times, 2);
    EXPECT_EQ(t->taken.progressValue, 100);
    // A hand-over without progress leaves the window's position unset.
    viewer::registry::handOver(QStringLiteral("MORVAN_FRMPROGRESSBAR"));
    EXPECT_EQ(t->taken.progressValue, -1);
    ui::Forms::unloadAll();
}

} // namespace
