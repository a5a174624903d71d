/*
 * Checks the conversions against literal expected values: the computer's name, a date and time
 * with the company's offset, dates, numbers and minutes held as text, and the company name put
 * into a staging row. The text conversions are run on strings alone, while the offset comes from a
 * row of PELUMA_GERAL and the staging row is written through a connection the test opens itself.
 */
#include "common/Conversions.h"
#include "common/LoginContext.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"

using namespace testing_support;

namespace {

class ConversionsTest : public DbFixture {};

TEST_F(ConversionsTest, ComputerNameIsTheShortUpperCaseHostName) {
    machine->setHostName(QStringLiteral("bancada-qualidade-02.fabrica.local"));
    QString receiver;
    // The name comes back both as the result and through the argument, cut here to 15 characters;
    // the next call shows that the argument can be left out.
    EXPECT_EQ(OBTER_NOME_COMPUTADOR(receiver), QStringLiteral("BANCADA-QUALIDA"));
    EXPECT_EQ(receiver, QStringLiteral("BANCADA-QUALIDA"));
    machine->setHostName(QStringLiteral("pc7"));
    EXPECT_EQ(OBTER_NOME_COMPUTADOR(), QStringLiteral("PC7"));
}

TEST_F(ConversionsTest, DateTimeCarriesTheCompanyOffset) {
    const QString P = QStringLiteral("PELUMA");
    EXPECT_EQ(FORMATAR_DATAHORA_UTC(QStringLiteral("15/03/2024"), QStringLiteral("10:20:30")), QStringLiteral("2024-03-15T10:20:30"));   // no row
    struct Case { const char* hv; const char* utc; QString tail; };
    // Only N or S together with ADT gives an offset, S being one hour ahead of N; each other
    // pairing leaves the time bare. The values carry their own SQL quotes so that NULL can go in
    // unquoted.
    const Case cases[] = {
        {"'N'", "'ADT'", QStringLiteral("-03:00")}, {"'S'", "'ADT'", QStringLiteral("-02:00")}, {"'S'", "'BRT'", QString()},
        {"'X'", "'ADT'", QString()}, {"NULL", "'ADT'", QString()}, {"'N'", "NULL", QString()},
    };
    for (const auto& c : cases) {
        sql(P, QStringLiteral("DELETE FROM PELUMA_GERAL; INSERT INTO PELUMA_GERAL (cRSS, HV, UTC) VALUES (1, %1, %2)").arg(QLatin1String(c.hv), QLatin1String(c.utc)));
        EXPECT_EQ(FORMATAR_DATAHORA_UTC(QStringLiteral("15/03/2024"), QStringLiteral("10:20:30")), QStringLiteral("2024-03-15T10:20:30") + c.tail)
            << c.hv << c.utc;
    }
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(ConversionsTest, TextConversions) {
    struct Case { QString in, out; };
    // The parts are reordered without being checked as a date, so an unfilled mask keeps its
    // underscores and an empty text still gets both dashes.
    const Case dates[] = {{QStringLiteral("05/11/2024"), QStringLiteral("2024-11-05")}, {QStringLiteral("__/__/____"), QStringLiteral("____-__-__")},
                          {QString(), QStringLiteral("--")}};
    for (const auto& c : dates) EXPECT_EQ(CONVERTER_DATA_AMD(c.in), c.out) << c.in.toStdString();
    // The thousands dots go and the comma becomes the decimal dot: 1.234,56 gives 1234.56.
    const Case numbers[] = {{QStringLiteral("1.234,56"), QStringLiteral("1234.56")}, {QStringLiteral("12,5"), QStringLiteral("12.5")},
                            {QStringLiteral("1.000.000,00"), QStringLiteral("1000000.00")}, {QStringLiteral("42"), QStringLiteral("42")},
                            {QString(), QString()}, {QStringLiteral("-3,75"), QStringLiteral("-3.75")}};
    for (const auto& c : numbers) EXPECT_EQ(TROCAR_VIRGULA_PONTO(c.in), c.out) << c.in.toStdString();
    // 605 minutes are 10 hours and 5, and 6000 give 100:00, so hours don't wrap at a day. Empty,
    // non-numeric and negative texts give 00:00.
    const Case hours[] = {{QStringLiteral("90"), QStringLiteral("01:30")}, {QStringLiteral("0"), QStringLiteral("00:00")},
                          {QStringLiteral("605"), QStringLiteral("10:05")}, {QString(), QStringLiteral("00:00")},
                          {QStringLiteral("abc"), QStringLiteral("00:00")}, {QStringLiteral("-30"), QStringLiteral("00:00")},
                          {QStringLiteral("6000"), QStringLiteral("100:00")}};
    for (const auto& c : hours) EXPECT_EQ(CONVERTER_MINUTOS_HORA(c.in), c.out) << c.in.toStdString();
}

TEST_F(ConversionsTest, CompanyNameGoesIntoTheStagingRow) {
    sql(QStringLiteral("VANTORIS"), QStringLiteral("CREATE TABLE IMPR_TESTE (ID INT AUTO_INCREMENT PRIMARY KEY, LINHA VARCHAR(20), NOME_EMPRESA VARCHAR(120))"));
    // The apostrophe would end a quoted SQL literal early if the name were pasted in unescaped.
    login::edit().companyName = QStringLiteral("TESSIRONDO O'HARA LTDA");
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::NewRow row(QStringLiteral("IMPR_TESTE"));
    row.set(QStringLiteral("LINHA"), QStringLiteral("1"));
    CARREGAR_DADOS_EMPRESA(row);
    row.Update();
    db::FECHAR_CONEXAO();
    g::resetAll();
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT NOME_EMPRESA FROM IMPR_TESTE")).toString(), QStringLiteral("TESSIRONDO O'HARA LTDA"));
}

} // namespace
