#include "protocols/RmxRecord.h"

#include <gtest/gtest.h>

namespace {

// The codes a writer compares come from the texts as they stand: one a writer (or the display)
// sets reads at once, one that is no number reads as none, never as another code.
TEST(RmxRecordTest, TheCodesAndMarksReadTheTextsAsTheyStand) {
    const struct {
        const char* text;
        std::optional<qint64> code;
    } cases[] = {{"5", 5}, {" 30 ", 30}, {"007", 7}, {"", std::nullopt}, {"NOVO", std::nullopt}, {"4,5", std::nullopt}};
    for (const auto& c : cases) {
        RmxRecord r;
        const QString t = QString::fromLatin1(c.text);
        r.LBLIDtRMX = r.LBLPRNF = r.LBLOFE = r.LBLOpfi = r.LBLTOpfi = r.LBLStDev = r.LBLcRT_Emit = r.LBLMODFRETE = r.LBLcFRETE =
            r.LBLIDtCTRLS = r.LBLNR_FISCAL = r.LBLNR_OCC = t;
        for (const auto& read : {r.idtRmx(), r.prnf(), r.ofe(), r.opfi(), r.tOpfi(), r.stDev(), r.crtEmit(), r.modFrete(), r.cFrete(),
                                 r.idtCtrls(), r.nrFiscal(), r.nrOcc()})
            EXPECT_EQ(read, c.code) << c.text;
    }

    RmxRecord r;
    EXPECT_FALSE(r.ibm() || r.foc() || r.gerarReceita() || r.gerarFatura() || r.partCod() || r.billedType());
    r.LBLIBM = r.LBLPARTCOD = QStringLiteral("S");
    r.LBLTFC = QStringLiteral("FOC");
    r.LBLGERAR_RECEITA = r.LBLGERAR_FATURA = QStringLiteral("SIM");
    EXPECT_TRUE(r.ibm() && r.foc() && r.gerarReceita() && r.gerarFatura() && r.partCod());
    // A closing that turns the invoice off is read so by the next writer.
    r.LBLGERAR_FATURA = QStringLiteral("NAO");
    EXPECT_FALSE(r.gerarFatura());
    for (const char* type : {"1", "4", "6", "7", "8"}) {
        r.LBLPRNF = QString::fromLatin1(type);
        EXPECT_TRUE(r.billedType()) << type;
    }
    for (const char* type : {"2", "3", "5", "20", ""}) {
        r.LBLPRNF = QString::fromLatin1(type);
        EXPECT_FALSE(r.billedType()) << type;
    }
}

// The marks that only a text tells: exact texts, no other spelling passes for them.
TEST(RmxRecordTest, TheMarksOnlyATextTellsReadTheExactTexts) {
    RmxRecord r;
    EXPECT_TRUE(r.newBilling());   // a fresh record has no invoice billing log
    EXPECT_FALSE(r.instalments() || r.individual() || r.company() || r.carriedFreight());
    r.LBLnFat = QStringLiteral("41");
    EXPECT_FALSE(r.newBilling());
    const struct {
        QString* field;
        const char* text;
        bool (RmxRecord::*mark)() const;
        bool is;
    } cases[] = {
        {&r.LBLTIPO_OPFI, "PARCELADO", &RmxRecord::instalments, true},
        {&r.LBLTIPO_OPFI, "parcelado", &RmxRecord::instalments, false},
        {&r.LBLTIPO_OPFI, "A VISTA", &RmxRecord::instalments, false},
        {&r.LBLCLASSE, "F", &RmxRecord::individual, true},
        {&r.LBLCLASSE, "J", &RmxRecord::individual, false},
        {&r.LBLCLASSE, "J", &RmxRecord::company, true},
        {&r.LBLCLASSE, "F", &RmxRecord::company, false},
        {&r.LBLCLASSE, "", &RmxRecord::company, false},
        {&r.LBLNOME_FRETE, "ENTREGA C/FRETE-INCLUSO N.FISCAL", &RmxRecord::carriedFreight, true},
        {&r.LBLNOME_FRETE, "ENTREGA C/FRETE-TRANSPORTADORA", &RmxRecord::carriedFreight, true},
        {&r.LBLNOME_FRETE, "RETIRA NO LOCAL", &RmxRecord::carriedFreight, false},
        {&r.LBLnFat, "NOVO", &RmxRecord::newBilling, true},
        {&r.LBLnFat, "", &RmxRecord::newBilling, false},
    };
    for (const auto& c : cases) {
        *c.field = QString::fromLatin1(c.text);
        EXPECT_EQ((r.*c.mark)(), c.is) << c.text;
    }
}

} // namespace
