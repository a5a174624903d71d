// The order-key box filter and the internal control label completion shared by the service screens.
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "rules/serviceorder/ServiceOrderKeys.h"

#include <gtest/gtest.h>

namespace {

QString typed(const QString& keys, bool freeText, bool countsP) {
    int p = 0;
    QString out;
    for (QChar c : keys) {
        int k = c == QLatin1Char('\b') ? 8 : c.unicode();
        k = serviceOrderKey(k, freeText, countsP ? &p : nullptr);
        if (k == 8) out.chop(1);
        else if (k) out += QChar(k);
    }
    return out;
}

TEST(ServiceOrderKeys, FiltersByKindAndCountsThePWhereAsked) {
    const struct {
        const char* keys;
        bool freeText, countsP;
        const char* box;
    } cases[] = {
        {"12,3.4", false, true, "1234"},
        {"AB12Z", false, true, "12"},
        {"P1P", false, true, "P1"},
        {"P1P\bP", false, true, "PP"},       // a Backspace lets one more "P" in
        {"PPPPPPPPPPPPPPPPPPP\bP", false, true, "P"},
        {"LT-52/x", true, true, "LT-52/x"},  // a serial takes free text
        {"LT,52.P", true, true, "LT52P"},
        {"P1P", true, true, "P1"},
        {"P1P", false, false, "P1P"},        // a screen that does not count lets every "P" in
        {"ÁÇ'%", false, true, ""},
        {"ÁÇ'%", true, true, "ÁÇ'%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(QString::fromUtf8(c.keys), c.freeText, c.countsP), QString::fromUtf8(c.box)) << c.keys;
}

TEST(ServiceOrderKeys, CompletesTheInternalControlLabel) {
    const struct {
        const char* key;
        const char* label;
    } cases[] = {{"123", "P000123"}, {"0", "P000000"}, {"1234567", "P1234567"}, {"P123", "P123"}, {"12A", "12A"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(internalControlLabel(QString::fromLatin1(c.key)), QString::fromLatin1(c.label)) << c.key;
}

} // namespace

TEST(ServiceOrderKeysTest, AnEmptyKeyIsAskedForByItsKind) {
    const struct {
        const char* kind;
        const char* message;
    } cases[] = {
        {"ORDEM DE SERVIÇO", "FAVOR INFORMAR O NUMERO DA OS"},
        {"CONTROLE INTERNO", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
        {"NUMERO DE SERIE", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
        {"SERIAL DO CLIENTE", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emptyServiceOrderKeyMessage(QString::fromUtf8(c.kind)), QString::fromUtf8(c.message)) << c.kind;
}

// Enter stops before the lookup on an empty box (with the kind's message, or none) and, where
// the screen refuses it, on the control label's letter alone; any other key goes on.
TEST(ServiceOrderKeysTest, EnterStopsOnAnEmptyKeyAndOnTheLabelsLetterAlone) {
    const struct {
        const char* kind;
        const char* typed;
        bool refuseLetter;
        bool stops;
        const char* message;
    } cases[] = {
        {"ORDEM DE SERVIÇO", "", false, true, "FAVOR INFORMAR O NUMERO DA OS"},
        {"SERIAL DO CLIENTE", "", true, true, ""},
        {"CONTROLE INTERNO", "P", true, true, "FAVOR INFORMAR O NUMERO CORRETO"},
        {"CONTROLE INTERNO", "P", false, false, ""},
        {"NUMERO DE SERIE", "P", true, false, ""},
        {"CONTROLE INTERNO", "P12", true, false, ""},
        {"ORDEM DE SERVIÇO", "123", true, false, ""},
    };
    for (const auto& c : cases) {
        const auto stop = serviceOrderKeyStop(QString::fromUtf8(c.kind), QString::fromUtf8(c.typed), c.refuseLetter);
        EXPECT_EQ(stop.has_value(), c.stops) << c.kind << " / " << c.typed;
        if (stop) EXPECT_EQ(*stop, QString::fromUtf8(c.message)) << c.kind << " / " << c.typed;
    }
}
