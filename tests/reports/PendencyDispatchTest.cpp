// The report key of the filters in use and the print dispatch as a table of
// (view, report, variant, key -> listing or none).
#include "reports/PendencyDispatch.h"

#include <gtest/gtest.h>

namespace {

TEST(PendencyDispatchTest, ReportKeyJoinsTheTokensOfTheFiltersInKeyOrder) {
    const struct {
        // Designated initializers must follow the order in which the members are declared, and a
        // member left out keeps its default, which stands for a filter not in use.
        pendency::KeyInputs in;
        const char* key;
    } cases[] = {
        {{}, "GERAL"},
        {{.itemSituation = QStringLiteral("TODOS")}, "GERAL"},
        {{.product = QStringLiteral("7"), .document = QStringLiteral("12")}, "+PRODUTO+NOTA"},
        {{.party = QStringLiteral("1"), .product = QStringLiteral("7"), .document = QStringLiteral("12"), .status = QStringLiteral("500")},
         "+RAZAO+PRODUTO+NOTA+STATUS"},
        {{.account = QStringLiteral("316"), .occ = QStringLiteral("9"), .sector = QStringLiteral("3"), .itemSituation = QStringLiteral("OK")},
         "+CCSP+OCC+SETOR+SITITEM"},
    };
    for (const auto& c : cases) EXPECT_EQ(pendency::reportKey(c.in), QString::fromLatin1(c.key)) << c.key;
}

// The rows without a listing matter as much as the others: on report 48, SAIDA with +RAZAO+NOTA
// has its own listing, while SAIDA with +RAZAO has none and does not fall back to another
// variant's.
TEST(PendencyDispatchTest, EachCombinationNamesItsListingOrNone) {
    const QString padrao = QStringLiteral("PADRÃO");
    const struct {
        // The last row repeats the first with 7801 in place of 7804 and expects none, so the step
        // alone can rule a listing out.
        const char* step;
        bool analytic;
        const char* report;
        // Kept as a QString because PADRÃO has a letter outside ASCII, which fromLatin1 would
        // split in two when the source is UTF-8.
        QString variant;
        const char* key;
        const char* listing;   // empty: none
    } cases[] = {
        {"7804", true, "45", padrao, "GERAL", "RELATORIO_PDCIAREPARO"},
        {"7804", true, "45", QStringLiteral("SAIDA"), "+RAZAO+SETOR", "RELATORIO_PDCIAREPARO_RSSETOR"},
        {"7804", true, "45", padrao, "+PRODUTO+STATUS", ""},
        {"7804", true, "46", padrao, "GERAL", "RELATORIO_PDCIAFISCAL_NFOCC"},
        {"7804", true, "46", QStringLiteral("EQUIPAMENTO"), "+RAZAO", "RELATORIO_PDCIAFISCAL_RS"},
        {"7804", true, "46", QStringLiteral("SAIDA"), "+RAZAO", ""},
        {"7804", true, "46", padrao, "+PRODUTO+NOTA", "RELATORIO_PDCIAFISCAL_NFPROD"},
        {"7804", true, "46", padrao, "+RAZAO+PRODUTO+NOTA+STATUS", "RELATORIO_PDCIAFISCAL_NFOCC"},
        {"7804", true, "47", padrao, "GERAL", ""},
        {"7804", true, "47", QStringLiteral("EQUIPAMENTO"), "+RAZAO+STATUS", "RELATORIO_PDCIAFISCALSAIDA_RSSTATUS"},
        {"7804", true, "48", padrao, "+RAZAO+NOTA", "RELATORIO_PDCIAFISCALGERAL_RSOCC"},
        {"7804", true, "48", QStringLiteral("SAIDA"), "+RAZAO+NOTA", "RELATORIO_PDCIAFISCAL_RSNF_SAIDA"},
        {"7804", true, "48", QStringLiteral("SAIDA"), "+RAZAO", ""},
        {"7804", true, "48", QStringLiteral("EQUIPAMENTO"), "+RAZAO", ""},
        {"7804", true, "48", padrao, "+RAZAO+PRODUTO+NOTA+STATUS", "RELATORIO_PDCIAFISCALGERAL"},
        {"7804", true, "48", padrao, "+NOTA", ""},
        {"7804", false, "46", padrao, "GERAL", "RELATORIO_PDCIAFISCAL_SINTETICA"},
        {"7804", false, "46", padrao, "+PRODUTO", ""},
        {"7804", false, "46", QStringLiteral("SAIDA"), "GERAL", ""},
        {"7804", false, "48", padrao, "+PRODUTO", "RELATORIO_PDCIAFISCALGERAL"},
        {"7804", false, "48", padrao, "+CCSP", "RELATORIO_PDCIAFISCALGERAL"},
        {"7804", false, "45", padrao, "GERAL", ""},
        {"7804", true, "37", padrao, "GERAL", ""},
        {"7801", true, "45", padrao, "GERAL", ""},
    };
    for (const auto& c : cases) {
        // The braces fill the members by position, and report, variant and key are all strings, so
        // swapping two of them would still compile.
        const pendency::Choice choice{QString::fromLatin1(c.step), c.analytic, QString::fromLatin1(c.report), c.variant, QString::fromLatin1(c.key)};
        // QString compares a null and an empty string as equal, so either one satisfies a row that
        // expects none.
        EXPECT_EQ(pendency::listingFor(choice), QString::fromLatin1(c.listing))
            << c.step << (c.analytic ? " analitico " : " sintetico ") << c.report << ' ' << c.variant.toStdString() << ' ' << c.key;
    }
}

} // namespace
