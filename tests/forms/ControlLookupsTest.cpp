// The single-value lookups keyed by what a control shows: a box's text, a list's or a label's
// caption, taken as the key; a text that is not one finds no row.
#include "forms/ControlLookups.h"
#include "db/Connection.h"
#include "platform/Controls.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class ControlLookupsTest : public DbTest {};

TEST_F(ControlLookupsTest, GenericTextAndCodeLookups) {
    // Each row serves a case below: 402 exists with neither text nor code, 403 is marked 'X', and
    // 404 holds a quote, doubled here because it stands inside an SQL literal.
    sql(V, QStringLiteral(
        "INSERT INTO ztr_status (SPK, STATUS, IDspk, SIT_REG) VALUES (401, 'APROVADO', 1, 'E'), (402, NULL, NULL, 'E'), (403, 'ANTIGO', 3, 'X'),"
        " (404, 'O''BRIEN', 4, 'E');"));
    ui::TextBox key(QStringLiteral("TXTNUMERO"), nullptr);
    struct TextCase { const char* key; QString expected; };
    // A row with a null text gives kCampoNulo and an absent row gives kNaoObtido, so callers can
    // tell 402 from 999. The blanks around 403 do not stop the match, and its row is read although
    // its SIT_REG is 'X'.
    const TextCase texts[] = {
        {"401", QStringLiteral("APROVADO")}, {" 403 ", QStringLiteral("ANTIGO")}, {"402", kCampoNulo}, {"999", kNaoObtido},
        {"", kNaoObtido}, {"401 OR 1=1", kNaoObtido}, {"abc", kNaoObtido},
    };
    for (const auto& c : texts) {
        key.setText(QString::fromLatin1(c.key));
        EXPECT_EQ(OBTER_CAMPO_TEXTO(&key, QStringLiteral("ztr_status"), QStringLiteral("SPK"), QStringLiteral("STATUS")), c.expected) << c.key;
    }
    ui::ComboBox cmb(QStringLiteral("CMBSTATUS"), nullptr, true);
    struct CodeCase { QString text; qint64 expected; };
    // The text is compared as one whole value: the quote in O'BRIEN still finds code 4, and the
    // quoted condition finds no row and gives 0.
    const CodeCase codes[] = {
        {QStringLiteral("APROVADO"), 1}, {QStringLiteral("ANTIGO"), 3}, {QStringLiteral("O'BRIEN"), 4}, {QStringLiteral("NADA"), 0},
        {QStringLiteral("' OR '1'='1"), 0},
    };
    for (const auto& c : codes) {
        cmb.setText_(c.text);
        EXPECT_EQ(OBTER_CODIGO(&cmb, QStringLiteral("ztr_status"), QStringLiteral("STATUS"), QStringLiteral("IDspk")), c.expected) << c.text.toStdString();
    }
    ui::Label lbl(QStringLiteral("LBLSPK"), nullptr, QStringLiteral("402"));
    // Row 402 is found here, yet its null code comes back as 0 too, so the result alone does not
    // tell a null code from a missing row.
    EXPECT_EQ(OBTER_CODIGO(&lbl, QStringLiteral("ztr_status"), QStringLiteral("SPK"), QStringLiteral("IDspk")), 0);   // null code
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(ControlLookupsTest, GenericLookupsRefuseNamesOutsideTheList) {
    ui::Label key(QStringLiteral("LBLCUS"), nullptr, QStringLiteral("1"));
    struct Case { const char* table; const char* keyColumn; const char* result; };
    // A refused table, key column or result column raises an exception instead of giving
    // kNaoObtido or 0, so a wrong name cannot pass for a missing row.
    const Case cases[] = {
        {"SISINI_ACESSO", "CUS", "ACESSO"},
        {"SIS_SRS_USUARIO", "CUS", "NOME FROM SIS_SRS_USUARIO UNION SELECT ACESSO"},
        {"SIS_SRS_USUARIO WHERE 1=1 --", "CUS", "NOME"},
        {"SIS_SRS_USUARIO", "1=1 OR CUS", "NOME"},
        {"PELUMA_GERAL", "cRSS", "RME"},   // a settings table over the main database
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.table), k = QString::fromLatin1(c.keyColumn), r = QString::fromLatin1(c.result);
        EXPECT_THROW(OBTER_CAMPO_TEXTO(&key, t, k, r), ui::RuntimeError) << c.table;
        EXPECT_THROW(OBTER_CODIGO(&key, t, k, r), ui::RuntimeError) << c.table;
    }
}

} // namespace
