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

} // namespace
