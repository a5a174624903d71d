/*
 * Tests the validators for dates, periods and required fields, and the builder that appends a
 * period condition to a SQL query. The validators return a bool and show one message when they
 * refuse, so most tests are tables of inputs with the exact text expected. The builder is checked
 * in three stages: by the text and bound values it appends, by the rows the server then selects,
 * and by the index the server uses. What counts as today comes from the working date in the login
 * state, or from the clock in ui when that date is null, so tests that depend on it set one or
 * both.
 */
#include "forms/DateChecks.h"
#include "common/LoginContext.h"
#include "common/Globals.h"
#include "common/PeriodFilter.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/MaskEdBox.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

#include <functional>

using namespace testing_support;

namespace {

// The texts are compared exactly, so the space at the end of three of them has to stay.
const QString kDia = QStringLiteral("O DIA INFORMADO NÃO E VALIDO ");
const QString kMes = QStringLiteral("O MES INFORMADO NÃO E VALIDO ");
const QString kDiaMes = QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
const QString kAno0 = QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
const QString kAnoVazio = QStringLiteral("POR FAVOR INFORMAR O ANO");
const QString kAnoTabela = QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO");

class ChecksTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // The date checks look the year up in this table, and a year absent from it, such as 2031
        // or 1999, is refused with kAnoTabela. 1900 has to be present so that 29/02/1900 gets as
        // far as the leap year rule whatever the order of the two checks.
        sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VANTORIS_ANOS (ANO) VALUES (1900), (2000), (2023), (2024), (2025)"));
    }
    // Runs a check; returns the message it showed, empty when it passed.
    QString refusal(const std::function<bool()>& check) {
        // Messages left by an earlier case would spoil the counts below, which must cover this
        // check alone.
        ui->messages.clear();
        const bool ok = check();
        if (ok) {
            // A check that passes must also be silent.
            EXPECT_TRUE(ui->messages.isEmpty());
            return QString();
        }
        EXPECT_EQ(ui->messages.size(), 1);
        // EXPECT_EQ does not stop the test, so last() is guarded here against an empty list. The
        // placeholder equals no expected text, so the case still fails in the caller's comparison.
        return ui->messages.isEmpty() ? QStringLiteral("<sem mensagem>") : ui->last().text;
    }
};

// The check is stored as a function, not as a result, so that it runs inside refusal(), after the
// messages are cleared. The what text only labels a failure.
struct Case {
    const char* what;
    std::function<bool()> check;
    QString expected;   // empty: accepted
};

TEST_F(ChecksTest, DateChecksRefuseEachWrongPartWithItsMessage) {
    // The rows also fix which message wins and where the validators differ. An empty mask is
    // refused for its day, not its year. Day 00 gives kDia in VALIDAR_DATA but kDiaMes in
    // VALIDAR_DIA_MES. An untyped year gives kAnoVazio, except in VALIDAR_DIA_ANO, where it is
    // looked up and gives kAnoTabela. Without a year 29/02 is accepted, since some years have it,
    // while 30/02 is refused. With a year the century rule applies: 2000 divides by 400 and is a
    // leap year, 1900 does not and is not.
    const Case cases[] = {
        {"leap day 2024", [] { return VALIDAR_DATA(QStringLiteral("29/02/2024")); }, QString()},
        {"no leap day 2023", [] { return VALIDAR_DATA(QStringLiteral("29/02/2023")); }, kDiaMes},
        {"leap day 2000", [] { return VALIDAR_DATA(QStringLiteral("29/02/2000")); }, QString()},
        {"no leap day 1900", [] { return VALIDAR_DATA(QStringLiteral("29/02/1900")); }, kDiaMes},
        {"31 December", [] { return VALIDAR_DATA(QStringLiteral("31/12/2024")); }, QString()},
        {"31 April", [] { return VALIDAR_DATA(QStringLiteral("31/04/2024")); }, kDiaMes},
        {"day 00", [] { return VALIDAR_DATA(QStringLiteral("00/05/2024")); }, kDia},
        {"day 32", [] { return VALIDAR_DATA(QStringLiteral("32/05/2024")); }, kDia},
        {"month 00", [] { return VALIDAR_DATA(QStringLiteral("10/00/2024")); }, kMes},
        {"month 13", [] { return VALIDAR_DATA(QStringLiteral("10/13/2024")); }, kMes},
        {"partly typed day", [] { return VALIDAR_DATA(QStringLiteral("1_/05/2024")); }, kDia},
        {"year 0000", [] { return VALIDAR_DATA(QStringLiteral("10/05/0000")); }, kAno0},
        {"untyped year", [] { return VALIDAR_DATA(QStringLiteral("10/05/____")); }, kAnoVazio},
        {"year not in table", [] { return VALIDAR_DATA(QStringLiteral("10/05/2031")); }, kAnoTabela},
        {"empty mask", [] { return VALIDAR_DATA(QStringLiteral("__/__/____")); }, kDia},
        {"month/year", [] { return VALIDAR_MES_ANO(QStringLiteral("05/2024")); }, QString()},
        {"month/year month 13", [] { return VALIDAR_MES_ANO(QStringLiteral("13/2024")); }, kMes},
        {"month/year untyped", [] { return VALIDAR_MES_ANO(QStringLiteral("05/____")); }, kAnoVazio},
        {"month/year 0000", [] { return VALIDAR_MES_ANO(QStringLiteral("05/0000")); }, kAno0},
        {"day/month 29/02", [] { return VALIDAR_DIA_MES(QStringLiteral("29/02")); }, QString()},
        {"day/month 30/02", [] { return VALIDAR_DIA_MES(QStringLiteral("30/02")); }, kDiaMes},
        {"day/month month 13", [] { return VALIDAR_DIA_MES(QStringLiteral("10/13")); }, kMes},
        {"day/month day 00", [] { return VALIDAR_DIA_MES(QStringLiteral("00/01")); }, kDiaMes},
        {"year", [] { return VALIDAR_ANO(QStringLiteral("2025")); }, QString()},
        {"year untyped", [] { return VALIDAR_ANO(QStringLiteral("____")); }, kAnoVazio},
        {"year 0000", [] { return VALIDAR_ANO(QStringLiteral("0000")); }, kAno0},
        {"year not in table", [] { return VALIDAR_ANO(QStringLiteral("1999")); }, kAnoTabela},
        {"day/year", [] { return VALIDAR_DIA_ANO(QStringLiteral("31/2024")); }, QString()},
        {"day/year day 32", [] { return VALIDAR_DIA_ANO(QStringLiteral("32/2024")); }, kDia},
        {"day/year untyped year reaches the table", [] { return VALIDAR_DIA_ANO(QStringLiteral("10/____")); }, kAnoTabela},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.check), c.expected) << c.what;
}

TEST_F(ChecksTest, DateMessagesCarryTheApplicationTitleAndNoIcon) {
    EXPECT_FALSE(VALIDAR_DATA(QStringLiteral("29/02/2023")));
    EXPECT_EQ(ui->last().title, QStringLiteral("VANTORIS 18.0"));
    // The whole style is compared, so an icon added to it would fail here.
    EXPECT_EQ(ui->last().style, ui::vbOKOnly);
}

TEST_F(ChecksTest, StaffDatesRefuseTheFuture) {
    // This date plays the part of today in the table below. Month and day count only when the
    // larger parts are equal: 20/12/2023 passes although December is later than June, because its
    // year is earlier. 01/07/2024 is refused for its month although day 1 is before day 15.
    // 31/04/2024 lies in the past and is still refused, because the calendar check comes first.
    login::edit().workingDate = QDate(2024, 6, 15);
    const Case cases[] = {
        {"today", [] { return VALIDAR_DATA_RH(QStringLiteral("15/06/2024")); }, QString()},
        {"yesterday", [] { return VALIDAR_DATA_RH(QStringLiteral("14/06/2024")); }, QString()},
        {"last year, later month", [] { return VALIDAR_DATA_RH(QStringLiteral("20/12/2023")); }, QString()},
        {"tomorrow", [] { return VALIDAR_DATA_RH(QStringLiteral("16/06/2024")); },
         QStringLiteral("O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA ,PARA ESTE TIPO DE CADASTRO NÃO E PERMITIDA")},
        {"later month", [] { return VALIDAR_DATA_RH(QStringLiteral("01/07/2024")); },
         QStringLiteral("O MES INFORMADO E MAIOR QUE O MES ATUAL-A DATA INFORMADA NÃO E VALIDA")},
        {"next year", [] { return VALIDAR_DATA_RH(QStringLiteral("01/01/2025")); },
         QStringLiteral("O ANO INFORMADO E MAIOR QUE O ATUAL,POR FAVOR VERIFIQUE O ANO INFORMADO")},
        {"invalid date stops first", [] { return VALIDAR_DATA_RH(QStringLiteral("31/04/2024")); }, kDiaMes},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.check), c.expected) << c.what;
    login::edit().workingDate = QDate();   // only the sign-in has run: the clock's date counts
    ui->setNow(QDateTime(QDate(2025, 2, 10), QTime(8, 0)));
    // The pass shows that the clock is used: against the earlier working date in 2024, a date in
    // 2025 would be refused for its year.
    EXPECT_TRUE(VALIDAR_DATA_RH(QStringLiteral("10/02/2025")));
    EXPECT_FALSE(VALIDAR_DATA_RH(QStringLiteral("11/02/2025")));
}

TEST_F(ChecksTest, PeriodEndBeforeStartIsRefused) {
    // The parts are weighed from year to month to day, and each has its own message. 20/12/2023 to
    // 01/01/2024 passes although both day and month go down, because the year goes up. Equal dates
    // form a valid period of one day.
    const Case cases[] = {
        {"across months", [] { return VALIDAR_PERIODO(QStringLiteral("20/01/2024"), QStringLiteral("10/02/2024")); }, QString()},
        {"same day", [] { return VALIDAR_PERIODO(QStringLiteral("10/01/2024"), QStringLiteral("10/01/2024")); }, QString()},
        {"earlier year, later month", [] { return VALIDAR_PERIODO(QStringLiteral("20/12/2023"), QStringLiteral("01/01/2024")); }, QString()},
        {"day", [] { return VALIDAR_PERIODO(QStringLiteral("20/01/2024"), QStringLiteral("10/01/2024")); },
         QStringLiteral("O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL ")},
        {"month", [] { return VALIDAR_PERIODO(QStringLiteral("01/03/2024"), QStringLiteral("01/02/2024")); },
         QStringLiteral("O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR QUE O MES FINAL ")},
        {"year", [] { return VALIDAR_PERIODO(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2024")); },
         QStringLiteral("O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL ")},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.check), c.expected) << c.what;
    // One more refusal, made directly, so that the title and icon can be read from the last
    // message. Both differ from those of the single date checks.
    EXPECT_FALSE(VALIDAR_PERIODO(QStringLiteral("02/01/2024"), QStringLiteral("01/01/2024")));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO"));
    EXPECT_EQ(ui->last().icon(), ui::vbInformation);
}

TEST_F(ChecksTest, RequiredFieldsNameTheFieldInOneLine) {
    // The controls are stack objects with host as their parent, so host must be declared before
    // them. Locals are destroyed in reverse order, and a Qt parent destroyed first would delete
    // its children itself.
    QWidget host;
    ui::TextBox empty(QStringLiteral("TXTA"), &host), filled(QStringLiteral("TXTB"), &host);
    filled.setText(QStringLiteral("X"));
    ui::ComboBox combo(QStringLiteral("CMB"), &host);
    ui::MaskEdBox date(QStringLiteral("MSKDATA"), &host, QStringLiteral("##/##/####"));

    EXPECT_TRUE(VALIDAR_CAMPO_OBRIGATORIO(&filled, QStringLiteral("CLIENTE")));
    EXPECT_FALSE(VALIDAR_CAMPO_OBRIGATORIO(&empty, QStringLiteral("CLIENTE")));
    EXPECT_EQ(ui->last().text, QStringLiteral("Informação Obrigatoria Ausente !! CLIENTE !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    EXPECT_EQ(ui->last().icon(), ui::vbExclamation);
    // A combo box with nothing chosen or typed counts as missing, like an empty text box.
    EXPECT_FALSE(VALIDAR_CAMPO_OBRIGATORIO(&combo, QStringLiteral("TIPO")));

    EXPECT_TRUE(VALIDAR_CAMPO_OBRIGATORIO_ISS(&filled, &filled, QStringLiteral("ISS")));
    // An empty second control is enough for a refusal, even when the first is filled.
    EXPECT_FALSE(VALIDAR_CAMPO_OBRIGATORIO_ISS(&filled, &empty, QStringLiteral("ISS")));
    // This wording ends in "Obrigatorio!" where the plain check says "Obrigatoria!", so the two
    // expected texts cannot be merged.
    EXPECT_EQ(ui->last().text, QStringLiteral("Informação Obrigatoria Ausente !! ISS !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));

    // Nothing has been typed into the mask yet, which counts as no date; after setText below the
    // same control passes.
    EXPECT_FALSE(VALIDAR_DATA_OBRIGATORIA(&date, QStringLiteral("DATA")));
    EXPECT_EQ(ui->last().title, QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario"));
    date.setText(QStringLiteral("01/01/2024"));
    EXPECT_TRUE(VALIDAR_DATA_OBRIGATORIA(&date, QStringLiteral("DATA")));
}

// ---- period filter ----

struct FilterCase {
    // One call of MONTAR_FILTRO_PERIODO: the seven strings after what are its arguments, in the
    // order they are passed. An empty text with empty params means that the query must stay
    // unchanged.
    const char* what;
    QString column, kind, field, from, to, year, part;
    QString text;            // expected appended text
    QVariantList params;     // expected bound values
};

class PeriodFilterTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // Fixes the kinds that depend on today: MES ATUAL becomes June 2024, and A VENCER starts
        // on the next day, 11 June.
        login::edit().workingDate = QDate(2024, 6, 10);
    }
};

// Ranges include their start and exclude the day after their end, so a period from 01/03 to 15/03
// binds 1 and 16 March. That spares the code a last day of the month: BIMESTRE 1 ends before 1
// March and takes in 29 February in a leap year. A part starts at month (part - 1) * length + 1,
// so TRIMESTRE 2 starts in month 4 and BIMESTRE 6 in month 11, ending in January of the next year.
// Kinds with a day but no month compare DAY() of the column instead.
TEST_F(PeriodFilterTest, EachKindAppendsItsConditionsWithBoundValues) {
    // An untyped mask, which the builder treats as no date given.
    const QString E = QStringLiteral("__/__/____");
    // The column cannot be a bound value, so the choice is matched against known names, and an
    // unknown one adds nothing. The name used can depend on the kind as well: "Data Vencto" gives
    // A.DT_VCTO for PERIODO but DT_VCTO for A VENCER, and "Data Emissão" gives A.DT_EM for a full
    // date but DT_EM for MES/ANO. A query using the prefixed forms needs a table with the alias A.
    const FilterCase cases[] = {
        {"day/month/year", "RECEBIMENTO", "DIA/MES/ANO", "05/03/2024", E, E, "", "", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2024, 3, 5), QDate(2024, 3, 6)}},
        {"month/year", "RECEBIMENTO", "MES/ANO", "05/2024", E, E, "", "", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2024, 5, 1), QDate(2024, 6, 1)}},
        {"current month", "NF ENTRADA", "MES ATUAL", "", E, E, "", "", " AND DT_NFE >= ? AND DT_NFE < ?", {QDate(2024, 6, 1), QDate(2024, 7, 1)}},
        {"year", "RECEBIMENTO", "ANO", "2023", E, E, "", "", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2023, 1, 1), QDate(2024, 1, 1)}},
        {"day on NF entrada", "NF ENTRADA", "DIA", "07", E, E, "", "", " AND DAY(DT_NFE) = ?", {7}},
        {"day/year", "CHEGADA", "DIA/ANO", "07/2024", E, E, "", "", " AND DT_RECM >= ? AND DT_RECM < ? AND DAY(DT_RECM) = ?", {QDate(2024, 1, 1), QDate(2025, 1, 1), 7}},
        {"day/month", "RECEBIMENTO", "DIA/MES", "07/08", E, E, "", "", " AND DAY(DT_RCTO) = ? AND MONTH(DT_RCTO) = ?", {7, 8}},
        {"period", "NF ENTRADA", "PERIODO", "", "01/03/2024", "15/03/2024", "", "", " AND DT_NFE >= ? AND DT_NFE < ?", {QDate(2024, 3, 1), QDate(2024, 3, 16)}},
        {"period on due date", "Data Vencto", "PERIODO", "", "01/03/2024", "15/03/2024", "", "", " AND A.DT_VCTO >= ? AND A.DT_VCTO < ?", {QDate(2024, 3, 1), QDate(2024, 3, 16)}},
        {"after", "DT VENCTO", "APOS A DATA", "01/03/2024", E, E, "", "", " AND DT_VCTO >= ?", {QDate(2024, 3, 2)}},
        {"to fall due", "Data Vencto", "A VENCER", "", E, E, "", "", " AND DT_VCTO >= ?", {QDate(2024, 6, 11)}},
        {"before", "RECEBIMENTO", "ANTES DA DATA", "01/03/2024", E, E, "", "", " AND DT_RCTO < ?", {QDate(2024, 3, 1)}},
        {"from", "RECEBIMENTO", "PARTIR DATA", "01/03/2024", E, E, "", "", " AND DT_RCTO >= ?", {QDate(2024, 3, 1)}},
        {"until", "RECEBIMENTO", "PARTIR ANTES DATA", "01/03/2024", E, E, "", "", " AND DT_RCTO < ?", {QDate(2024, 3, 2)}},
        {"two months, leap", "RECEBIMENTO", "BIMESTRE", "", E, E, "2024", "1", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2024, 1, 1), QDate(2024, 3, 1)}},
        {"two months, not leap", "RECEBIMENTO", "BIMESTRE", "", E, E, "2023", "1", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2023, 1, 1), QDate(2023, 3, 1)}},
        {"two months, last", "RECEBIMENTO", "BIMESTRE", "", E, E, "2024", "6", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2024, 11, 1), QDate(2025, 1, 1)}},
        {"quarter", "RECEBIMENTO", "TRIMESTRE", "", E, E, "2024", "2", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2024, 4, 1), QDate(2024, 7, 1)}},
        {"half year", "RECEBIMENTO", "SEMESTRE", "", E, E, "2024", "2", " AND DT_RCTO >= ? AND DT_RCTO < ?", {QDate(2024, 7, 1), QDate(2025, 1, 1)}},
        {"emission, month/year", "Data Emissão", "MES/ANO", "05/2024", E, E, "", "", " AND DT_EM >= ? AND DT_EM < ?", {QDate(2024, 5, 1), QDate(2024, 6, 1)}},
        {"emission, full date", "Data Emissão", "DIA/MES/ANO", "05/03/2024", E, E, "", "", " AND A.DT_EM >= ? AND A.DT_EM < ?", {QDate(2024, 3, 5), QDate(2024, 3, 6)}},
        {"exit NF period", "DATA NFS", "PERIODO", "", "01/03/2024", "15/03/2024", "", "", " AND DT_DF >= ? AND DT_DF < ?", {QDate(2024, 3, 1), QDate(2024, 3, 16)}},
        // Nothing appended:
        {"empty kind", "RECEBIMENTO", "", "05/2024", E, E, "", "", "", {}},
        {"unknown kind", "RECEBIMENTO", "QUINZENA", "05/2024", E, E, "", "", "", {}},
        {"untyped field", "RECEBIMENTO", "MES/ANO", "__/____", E, E, "", "", "", {}},
        {"untyped day", "RECEBIMENTO", "DIA", "__", E, E, "", "", "", {}},
        {"period without end", "NF ENTRADA", "PERIODO", "", "01/03/2024", E, "", "", "", {}},
        {"period without start", "NF ENTRADA", "PERIODO", "", "", "15/03/2024", "", "", "", {}},
        {"choice not offered by kind", "EMISSAO N.FISCAL", "MES/ANO", "05/2024", E, E, "", "", "", {}},
        {"due date not offered after a date", "Data Vencto", "APOS A DATA", "01/03/2024", E, E, "", "", "", {}},
        {"unknown column choice", "DT_RCTO; DROP TABLE X", "ANO", "2024", E, E, "", "", "", {}},
        {"part out of range", "RECEBIMENTO", "BIMESTRE", "", E, E, "2024", "7", "", {}},
        {"quarter part 5", "RECEBIMENTO", "TRIMESTRE", "", E, E, "2024", "5", "", {}},
    };
    for (const FilterCase& c : cases) {
        SqlText sql;
        // The query already holds one bound value, so the test also shows that new values go after
        // it. Values are matched to the ? marks by position, so any other order would bind them to
        // the wrong condition.
        sql.add(QStringLiteral("SELECT * FROM T WHERE SIT_REG = ?"), {QStringLiteral("E")});
        // The result is 0 in the cases that append nothing as well, so it does not tell a caller
        // whether a filter was added.
        EXPECT_EQ(MONTAR_FILTRO_PERIODO(sql, c.column, c.kind, c.field, c.from, c.to, c.year, c.part), 0);
        EXPECT_EQ(sql.text, QStringLiteral("SELECT * FROM T WHERE SIT_REG = ?") + c.text) << c.what;
        QVariantList expected{QStringLiteral("E")};
        expected += c.params;
        EXPECT_EQ(sql.params, expected) << c.what;
    }
}

TEST_F(PeriodFilterTest, CurrentMonthWithoutWorkingDateUsesTheClock) {
    login::edit().workingDate = QDate();
    ui->setNow(QDateTime(QDate(2025, 2, 10), QTime(8, 0)));
    SqlText sql;
    MONTAR_FILTRO_PERIODO(sql, QStringLiteral("RECEBIMENTO"), QStringLiteral("MES ATUAL"), {}, {}, {}, {}, {});
    // The extra brackets keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(sql.params, (QVariantList{QDate(2025, 2, 1), QDate(2025, 3, 1)}));
}

TEST_F(PeriodFilterTest, UnreadableFullDateIsARunTimeError) {
    SqlText sql;
    // A fully typed date that does not exist throws, unlike an untyped field, which simply adds no
    // condition.
    EXPECT_THROW(MONTAR_FILTRO_PERIODO(sql, QStringLiteral("RECEBIMENTO"), QStringLiteral("DIA/MES/ANO"),
                                       QStringLiteral("31/02/2024"), {}, {}, {}, {}),
                 ui::RuntimeError);
}

// The conditions select the right rows on the server, quotes in values included.
TEST_F(PeriodFilterTest, FilteredQuerySelectsTheSpanOnTheServer) {
    // The dates sit on both sides of the quarter limits: TRIMESTRE 2 must take 1 April and 30 June
    // but leave out 31 March and 1 July. The doubled apostrophe stores the name o'x.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "CREATE TABLE T_PERIODO (ID INT PRIMARY KEY, NOME VARCHAR(20), DT_RCTO DATE);"
        "INSERT INTO T_PERIODO VALUES (1, 'a', '2024-03-31'), (2, 'b', '2024-04-01'), (3, 'c', '2024-06-30'),"
        " (4, 'd', '2024-07-01'), (5, 'o''x', '2024-02-29'), (6, 'e', '2023-05-05')"));
    // Builds the filtered query, runs it and returns the IDs in order, so a result can be compared
    // as a plain list.
    auto ids = [](const QString& kind, const QString& field, const QString& from, const QString& to, const QString& year,
                  const QString& part) {
        SqlText q;
        // The builder appends text starting with AND, so the query needs a WHERE condition first.
        // This one excludes no row; it puts a value with an apostrophe ahead of the filter's own
        // values.
        q.add(QStringLiteral("SELECT ID FROM T_PERIODO WHERE NOME <> ?"), {QStringLiteral("o'y")});
        MONTAR_FILTRO_PERIODO(q, QStringLiteral("RECEBIMENTO"), kind, field, from, to, year, part);
        // Sorting has to be added after the filter, because the builder appends at the end of the
        // text.
        q << QStringLiteral(" ORDER BY ID");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        QList<int> out;
        // The recordset is given no connection and relies on the one opened just above. It lives
        // only as long as the loop, so it is gone before FECHAR_CONEXAO runs.
        for (db::Recordset rs(q.text, q.params); !rs.EOF_(); rs.MoveNext()) out << rs[QStringLiteral("ID")].toInt();
        db::FECHAR_CONEXAO();
        return out;
    };
    EXPECT_EQ(ids(QStringLiteral("TRIMESTRE"), {}, {}, {}, QStringLiteral("2024"), QStringLiteral("2")), (QList<int>{2, 3}));
    EXPECT_EQ(ids(QStringLiteral("BIMESTRE"), {}, {}, {}, QStringLiteral("2024"), QStringLiteral("1")), (QList<int>{5}));
    // Both ends of a period belong to it: 29 February (5) and 1 April (2) are returned along with
    // 31 March (1).
    EXPECT_EQ(ids(QStringLiteral("PERIODO"), {}, QStringLiteral("29/02/2024"), QStringLiteral("01/04/2024"), {}, {}), (QList<int>{1, 2, 5}));
    EXPECT_EQ(ids(QStringLiteral("MES/ANO"), QStringLiteral("05/2023"), {}, {}, {}, {}), (QList<int>{6}));
    EXPECT_EQ(ids(QStringLiteral("SEMESTRE"), {}, {}, {}, QStringLiteral("2024"), QStringLiteral("1")), (QList<int>{1, 2, 3, 5}));
}

// Every kind selects on the server exactly the rows its calendar test names: the
// reference conditions below read the date's parts, the filter compares the bare column.
TEST_F(PeriodFilterTest, EachKindSelectsTheRowsOfItsCalendarTest) {
    // One row a day from 2022-12-01 to 2025-01-31, month ends and leap day included.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "CREATE TABLE T_DIAS (ID INT PRIMARY KEY, DT_RCTO DATE, KEY ix_t_dias_dt (DT_RCTO));"
        "INSERT INTO T_DIAS SELECT seq, DATE_ADD('2022-12-01', INTERVAL seq DAY) FROM seq_0_to_792"));
    // The reference is a condition written by hand, independent of the builder. The none flag
    // marks the cases where no row is expected, because two empty lists would otherwise agree
    // without proving anything.
    struct Case {
        const char* kind;
        QString field, from, to, year, part;
        const char* reference;
        bool none = false;   // no day has it
    };
    const QString E = QStringLiteral("__/__/____");
    // References with BETWEEN name the last day itself, where the filter names the day after. Two
    // cases must give no rows and no error: month 13, and a period whose end is before its start,
    // which is not swapped. The cases near the ends of the table keep the limits sharp: ANTES DA
    // DATA with 02/12/2022 leaves just 1 December, while PARTIR ANTES DATA takes the 2nd as well.
    const Case cases[] = {
        {"DIA/MES/ANO", "29/02/2024", E, E, "", "", "DT_RCTO = '2024-02-29'"},
        {"MES/ANO", "02/2024", E, E, "", "", "YEAR(DT_RCTO) = 2024 AND MONTH(DT_RCTO) = 2"},
        {"MES/ANO", "12/2024", E, E, "", "", "YEAR(DT_RCTO) = 2024 AND MONTH(DT_RCTO) = 12"},
        {"MES/ANO", "13/2024", E, E, "", "", "YEAR(DT_RCTO) = 2024 AND MONTH(DT_RCTO) = 13", true},
        {"MES ATUAL", "", E, E, "", "", "YEAR(DT_RCTO) = 2024 AND MONTH(DT_RCTO) = 6"},
        {"ANO", "2023", E, E, "", "", "YEAR(DT_RCTO) = 2023"},
        {"DIA", "31", E, E, "", "", "DAY(DT_RCTO) = 31"},
        {"DIA/ANO", "29/2024", E, E, "", "", "DAY(DT_RCTO) = 29 AND YEAR(DT_RCTO) = 2024"},
        {"DIA/MES", "29/02", E, E, "", "", "DAY(DT_RCTO) = 29 AND MONTH(DT_RCTO) = 2"},
        {"PERIODO", "", "28/02/2024", "01/03/2024", "", "", "DT_RCTO BETWEEN '2024-02-28' AND '2024-03-01'"},
        {"PERIODO", "", "01/03/2024", "28/02/2024", "", "", "DT_RCTO BETWEEN '2024-03-01' AND '2024-02-28'", true},
        {"APOS A DATA", "30/12/2024", E, E, "", "", "DT_RCTO > '2024-12-30'"},
        {"ANTES DA DATA", "02/12/2022", E, E, "", "", "DT_RCTO < '2022-12-02'"},
        {"PARTIR DATA", "30/01/2025", E, E, "", "", "DT_RCTO >= '2025-01-30'"},
        {"PARTIR ANTES DATA", "02/12/2022", E, E, "", "", "DT_RCTO <= '2022-12-02'"},
        {"BIMESTRE", "", E, E, "2024", "1", "DT_RCTO BETWEEN '2024-01-01' AND '2024-02-29'"},
        {"TRIMESTRE", "", E, E, "2024", "4", "DT_RCTO BETWEEN '2024-10-01' AND '2024-12-31'"},
        {"SEMESTRE", "", E, E, "2023", "2", "DT_RCTO BETWEEN '2023-07-01' AND '2023-12-31'"},
    };
    auto ids = [](const SqlText& q) {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        QList<int> out;
        for (db::Recordset rs(q.text, q.params); !rs.EOF_(); rs.MoveNext()) out << rs[QStringLiteral("ID")].toInt();
        db::FECHAR_CONEXAO();
        return out;
    };
    for (const Case& c : cases) {
        SqlText filtered;
        // The condition 1 = 1 is true for every row and is there so that the appended AND has
        // something to follow.
        filtered << QStringLiteral("SELECT ID FROM T_DIAS WHERE 1 = 1");
        MONTAR_FILTRO_PERIODO(filtered, QStringLiteral("RECEBIMENTO"), QString::fromUtf8(c.kind), c.field, c.from, c.to, c.year, c.part);
        filtered << QStringLiteral(" ORDER BY ID");
        SqlText reference;
        reference << QStringLiteral("SELECT ID FROM T_DIAS WHERE ") + QString::fromUtf8(c.reference) + QStringLiteral(" ORDER BY ID");
        const QList<int> got = ids(filtered);
        EXPECT_EQ(got, ids(reference)) << c.kind << " " << c.field.toStdString() << c.from.toStdString() << c.year.toStdString();
        // Without this, a filter and a reference that both select nothing by mistake would pass.
        EXPECT_EQ(got.isEmpty(), c.none) << c.kind;
    }
}

// The period conditions on an indexed date column are served by its index.
TEST_F(PeriodFilterTest, AnIndexOnTheDateColumnServesThePeriod) {
    // seq_0_to_9999 is a sequence table of MariaDB, which gives one row a day from 2000-01-01 to
    // 2027-05-18. ANALYZE TABLE refreshes the statistics the optimizer uses to choose a plan. NOME
    // is not in the index, so the index alone cannot answer the query and has to be worth the
    // extra row lookups.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "CREATE TABLE T_DIAS (ID INT PRIMARY KEY, NOME VARCHAR(40), DT_RCTO DATE, KEY ix_t_dias_dt (DT_RCTO));"
        "INSERT INTO T_DIAS SELECT seq, CONCAT('ITEM ', seq), DATE_ADD('2000-01-01', INTERVAL seq DAY) FROM seq_0_to_9999;"
        "ANALYZE TABLE T_DIAS"));
    struct Case {
        const char* kind;
        QString field, from, to, year, part;
    };
    const QString E = QStringLiteral("__/__/____");
    // The open-ended kinds use dates close to the ends of the table so that they match few rows:
    // before 01/03/2000 there are 60. With a large share of the rows the server could prefer a
    // full scan. DIA and DIA/MES are not listed, because they compare DAY() of the column, which
    // an index on the bare date cannot serve as a range.
    const Case cases[] = {
        {"DIA/MES/ANO", "05/03/2010", E, E, "", ""}, {"MES/ANO", "05/2010", E, E, "", ""}, {"MES ATUAL", "", E, E, "", ""},
        {"ANO", "2010", E, E, "", ""},           {"DIA/ANO", "07/2010", E, E, "", ""},    {"PERIODO", "", "01/03/2010", "15/03/2010", "", ""},
        {"APOS A DATA", "01/03/2027", E, E, "", ""}, {"ANTES DA DATA", "01/03/2000", E, E, "", ""},
        {"PARTIR DATA", "01/03/2027", E, E, "", ""}, {"PARTIR ANTES DATA", "01/03/2000", E, E, "", ""},
        {"BIMESTRE", "", E, E, "2010", "3"},     {"TRIMESTRE", "", E, E, "2010", "2"},    {"SEMESTRE", "", E, E, "2010", "1"},
    };
    for (const Case& c : cases) {
        SqlText q;
        // EXPLAIN returns the plan in place of the rows, and the filter is appended to it as to
        // any other query.
        q << QStringLiteral("EXPLAIN SELECT ID, NOME FROM T_DIAS WHERE 1 = 1");
        MONTAR_FILTRO_PERIODO(q, QStringLiteral("RECEBIMENTO"), QString::fromUtf8(c.kind), c.field, c.from, c.to, c.year, c.part);
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset plan(q.text, q.params);
        EXPECT_EQ(plan[QStringLiteral("key")].toString(), QStringLiteral("ix_t_dias_dt")) << c.kind;
        // The type "range" means that only the index entries between the limits are read; a scan
        // of the whole index would show "index" and could still name the same key.
        EXPECT_EQ(plan[QStringLiteral("type")].toString(), QStringLiteral("range")) << c.kind;
        db::FECHAR_CONEXAO();
    }
}

} // namespace
