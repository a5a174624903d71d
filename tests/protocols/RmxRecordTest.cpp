#include "protocols/RmxRecord.h"
#include "protocols/invoice/FiscalRecord.h"

#include <gtest/gtest.h>

namespace {

// The refusal of a text taken into the record, if it is refused.
std::optional<step::Refusal> taking(RmxRecord& r, const char* label, const QString& text) {
    const step::Result<> taken = step::run([&] { r.take(QString::fromLatin1(label), text); });
    if (taken.ok()) return std::nullopt;
    return taken.refusal();
}

// A code taken from its label's text reads as the number it shows; a blank text as none; one
// that is no number is refused, naming the value, and leaves the code as it was.
TEST(RmxRecordTest, ACodeTakenFromItsLabelReadsAsItsNumberOrIsRefused) {
    const struct {
        const char* label;
        std::optional<qint64> RmxRecord::*field;
    } codes[] = {{"LBLIDtRMX", &RmxRecord::idtRmx}, {"LBLPRNF", &RmxRecord::prnf},   {"LBLOFE", &RmxRecord::ofe},
                 {"LBLOpfi", &RmxRecord::opfi},     {"LBLTOpfi", &RmxRecord::tOpfi}, {"LBLStDev", &RmxRecord::stDev},
                 {"LBLcRT_Emit", &RmxRecord::crtEmit}, {"LBLMODFRETE", &RmxRecord::modFrete}, {"LBLcFRETE", &RmxRecord::cFrete},
                 {"LBLIDtCTRLS", &RmxRecord::idtCtrls}, {"LBLNR_FISCAL", &RmxRecord::nrFiscal}, {"LBLNR_OCC", &RmxRecord::nrOcc},
                 {"LBLTPAR", &RmxRecord::tpar}};
    const struct {
        const char* text;
        std::optional<qint64> code;
        bool refused;
    } cases[] = {{"5", 5, false},  {" 30 ", 30, false}, {"007", 7, false}, {"", std::nullopt, false},
                 {"NOVO", 9, true}, {"4,5", 9, true},   {"3.5", 9, true}};
    for (const auto& f : codes) {
        for (const auto& c : cases) {
            RmxRecord r;
            r.*f.field = 9;
            const auto no = taking(r, f.label, QString::fromLatin1(c.text));
            EXPECT_EQ(bool(no), c.refused) << f.label << " " << c.text;
            EXPECT_EQ(r.*f.field, c.code) << f.label << " " << c.text;
            if (no) {
                EXPECT_TRUE(no->text.contains(QStringLiteral("\"") + QString::fromLatin1(c.text).trimmed() + QStringLiteral("\" DE ")))
                    << no->text.toStdString();
                EXPECT_TRUE(no->text.contains(QString::fromLatin1(f.label))) << no->text.toStdString();
                EXPECT_TRUE(no->text.endsWith(QStringLiteral("NADA FOI GRAVADO"))) << no->text.toStdString();
            }
        }
    }
    // The order's number is a number; its code is the customer's text, whatever it holds.
    RmxRecord r;
    const auto no = taking(r, "LBLNR_OCC", QStringLiteral("OC-2901"));
    ASSERT_TRUE(no);
    EXPECT_TRUE(no->text.contains(QStringLiteral("\"OC-2901\" DE ORDEM DE COMPRA (LBLNR_OCC)"))) << no->text.toStdString();
    EXPECT_FALSE(taking(r, "LBLOCC", QStringLiteral("OC-2901")));
    EXPECT_EQ(r.occ, QStringLiteral("OC-2901"));
    EXPECT_FALSE(r.nrOcc);
    // Amounts, dates and rates are refused the same way; a refusal leaves the value as it was.
    r.cfmo = Money::fromUnits(1);
    for (const char* label : {"LBLCFMO", "LBLQTDEDEITEMS", "LBLvTotNF", "LBLDT_VCTO", "LBLpPis"}) {
        const auto bad = taking(r, label, QStringLiteral("1,0X"));
        ASSERT_TRUE(bad) << label;
        EXPECT_TRUE(bad->text.contains(QString::fromLatin1(label))) << bad->text.toStdString();
    }
    EXPECT_EQ(r.cfmo, Money::fromUnits(1));
    EXPECT_THROW(r.take(QStringLiteral("LBLNAOEXISTE"), QString()), std::logic_error);
}

// Each label shows its value as the screen always showed it: the "0" of an absent amount, the
// "NOVO" and "NOVA" of what the closing has not written yet, the entry invoice's nine digits.
TEST(RmxRecordTest, EachLabelShowsItsValueAsTheScreenShowsIt) {
    RmxRecord r;
    EXPECT_EQ(r.caption(QStringLiteral("LBLnFat")), QStringLiteral("NOVO"));
    EXPECT_EQ(r.caption(QStringLiteral("LBLNR_RECEITA")), QString());
    EXPECT_EQ(r.caption(QStringLiteral("LBLvOCC")), QStringLiteral("0"));
    EXPECT_FALSE(r.vOcc);   // nothing read: it counts as zero where it is written
    EXPECT_EQ(r.caption(QStringLiteral("LBLvTotNF")), QString());
    EXPECT_FALSE(r.vTotNf);
    EXPECT_EQ(r.caption(QStringLiteral("LBLNR_CTRL")), QString());
    EXPECT_EQ(r.caption(QStringLiteral("LBLNAOEXISTE")), QString());
    r.newReceivable = true;
    r.vOcc = Money();
    r.nFat = 41;
    r.itemOcc = 7;
    r.qtdeItens = *Money::parse(QStringLiteral("2,5"));
    r.cfmo = Money::fromUnits(1);
    r.dtVcto = QDate(2028, 2, 29);
    r.ttcm = 0;
    r.vTotNf = *Money::parse(QStringLiteral("1234,5"));
    r.ctrl = QStringLiteral("NFE");
    r.nrNfe = 12345;
    r.dtNfe = QDate(2026, 12, 1);
    const struct {
        const char* label;
        const char* text;
    } shown[] = {{"LBLNR_RECEITA", "NOVA"}, {"LBLvOCC", "0,00"},      {"LBLnFat", "41"},       {"LBLITEM_OCC", "007"},
                 {"LBLQTDEDEITEMS", "2,5"}, {"LBLCFMO", "1,00"},      {"LBLDT_VCTO", "29/02/2028"}, {"LBLTTCM", "0"},
                 {"LBLvTotNF", "1.234,50"}, {"LBLNR_CTRL", "000012345-01/12/2026"}};
    for (const auto& s : shown) EXPECT_EQ(r.caption(QString::fromLatin1(s.label)), QString::fromLatin1(s.text)) << s.label;
    r.nrNfe.reset();
    EXPECT_EQ(r.caption(QStringLiteral("LBLNR_CTRL")), QStringLiteral("-01/12/2026"));
    r.ctrl = QStringLiteral("NR REMESSA");
    r.nrCtrl = 0;
    EXPECT_EQ(r.caption(QStringLiteral("LBLNR_CTRL")), QStringLiteral("0"));
    // A rate shows as the branch that read it wrote it, and reads as its value.
    r.pIcms = RmxRecord::Rate::grouped(std::nullopt, QStringLiteral("0"));
    r.pPis = RmxRecord::Rate::grouped(*Money::parse(QStringLiteral("3")), QString());
    r.pCofins = RmxRecord::Rate::plain(*Money::parse(QStringLiteral("7,6")));
    EXPECT_EQ(r.caption(QStringLiteral("LBLpIcms")), QStringLiteral("0"));
    EXPECT_EQ(r.pIcms.value, Money());   // the "0" the branch wrote reads as zero
    EXPECT_EQ(r.caption(QStringLiteral("LBLpPis")), QStringLiteral("3,00"));
    EXPECT_EQ(r.caption(QStringLiteral("LBLpCofins")), QStringLiteral("7,6"));
    EXPECT_EQ(r.pCofins.value, *Money::parse(QStringLiteral("7,6")));
}

// Whatever a label shows, taken back it gives the same value: the table's forms and readers agree.
TEST(RmxRecordTest, EveryLabelTakesBackWhatItShows) {
    RmxRecord a;
    a.newReceivable = true;
    a.ctrl = QStringLiteral("VDA");
    a.nrCtrl = 280005;
    int n = 0;
    for (const step::Field<RmxRecord>& f : rmxLabels()) {
        ++n;
        if (auto w = std::get_if<step::Field<RmxRecord>::Whole>(&f.field)) a.**w = 100 + n;
        else if (auto d = std::get_if<step::Field<RmxRecord>::Decimal>(&f.field)) a.**d = Money::fromRaw((123456 + n) * 100);
        else if (auto day = std::get_if<step::Field<RmxRecord>::Day>(&f.field)) a.**day = QDate(2026, 12, 1).addDays(n);
        else if (auto t = std::get_if<step::Field<RmxRecord>::Text>(&f.field)) a.**t = QStringLiteral("TEXTO %1").arg(n);
    }
    a.pIcms = RmxRecord::Rate::grouped(Money::fromUnits(18), QString());
    a.pPis = RmxRecord::Rate::plain(*Money::parse(QStringLiteral("1,65")));
    RmxRecord b;
    for (const QString& label : RmxRecord::labels()) {
        if (label == QLatin1String("LBLNR_CTRL")) continue;   // made of several values, shown only
        ASSERT_FALSE(taking(b, label.toLatin1().constData(), a.caption(label))) << label.toStdString();
    }
    for (const QString& label : RmxRecord::labels())
        if (label != QLatin1String("LBLNR_CTRL")) EXPECT_EQ(b.caption(label), a.caption(label)) << label.toStdString();
    EXPECT_EQ(b.vTotNf, a.vTotNf);
    EXPECT_EQ(b.dtVcto, a.dtVcto);
    EXPECT_EQ(b.nrOcc, a.nrOcc);
    EXPECT_EQ(b.pPis.value, a.pPis.value);
    // A value shown as absent ("NOVO", "0") goes back absent.
    RmxRecord c;
    ASSERT_FALSE(taking(c, "LBLnFat", QStringLiteral("NOVO")));
    ASSERT_FALSE(taking(c, "LBLvSERV", QStringLiteral("0")));
    EXPECT_FALSE(c.nFat);
    EXPECT_FALSE(c.vServ);
}

// A total is found by the column it is stored in, whatever the case the statement spells it
// in, and each column the invoice header writes names one of the record's totals.
TEST(RmxRecordTest, TotalsAreReadByTheirColumn) {
    using R = RmxRecord;
    const std::pair<const char*, std::optional<Money> R::*> cases[] = {
        {"vTotNF", &R::vTotNf},           {"VTOTNF", &R::vTotNf},     {"vTotPis", &R::vTotPis}, {"vTotIPIdev", &R::vTotIpiDev},
        {"vTotSERV", &R::vTotServ},       {"vRECEITA", &R::vReceita}, {"vTotIImport", &R::vTotIImport},
        {"vProd", nullptr},               {"LBLvTotNF", nullptr}};
    for (const auto& [column, field] : cases) EXPECT_EQ(R::total(QString::fromLatin1(column)), field) << column;
    // Each total has a label of its own among the record's, showing its field.
    RmxRecord r;
    int n = 0;
    for (const RmxTotal& t : rmxTotals()) {
        ASSERT_TRUE(RmxRecord::labels().contains(QString::fromLatin1(t.label))) << t.label;
        EXPECT_EQ(RmxRecord::total(QString::fromLatin1(t.column)), t.field) << t.column;
        r.*t.field = Money::fromUnits(++n);
        EXPECT_EQ(r.caption(QString::fromLatin1(t.label)), QStringLiteral("%1,00").arg(n)) << t.label;
    }
    EXPECT_EQ(n, 32);
    for (const QString& column : invoice::headerTotals()) EXPECT_NE(RmxRecord::total(column), nullptr) << column.toStdString();
}

TEST(RmxRecordTest, TheMarksReadTheirCodesAndTexts) {
    RmxRecord r;
    EXPECT_FALSE(r.ibm() || r.foc() || r.gerarReceita() || r.gerarFatura() || r.partCod() || r.billedType());
    r.ibmMark = r.partCodMark = QStringLiteral("S");
    r.tfc = QStringLiteral("FOC");
    r.geraReceita = r.geraFatura = QStringLiteral("SIM");
    EXPECT_TRUE(r.ibm() && r.foc() && r.gerarReceita() && r.gerarFatura() && r.partCod());
    // A closing that turns the invoice off is read so by the next writer.
    r.geraFatura = QStringLiteral("NAO");
    EXPECT_FALSE(r.gerarFatura());
    for (qint64 type : {1, 4, 6, 7, 8}) {
        r.prnf = type;
        EXPECT_TRUE(r.billedType()) << type;
    }
    for (qint64 type : {2, 3, 5, 20}) {
        r.prnf = type;
        EXPECT_FALSE(r.billedType()) << type;
    }
    r.prnf.reset();
    EXPECT_FALSE(r.billedType());
}

// The marks that only a text tells: exact texts, no other spelling passes for them.
TEST(RmxRecordTest, TheMarksOnlyATextTellsReadTheExactTexts) {
    RmxRecord r;
    EXPECT_TRUE(r.newBilling());   // a fresh record has no invoice billing log
    EXPECT_FALSE(r.instalments() || r.individual() || r.company() || r.carriedFreight());
    r.nFat = 41;
    EXPECT_FALSE(r.newBilling());
    r.nFat.reset();
    EXPECT_TRUE(r.newBilling());
    const struct {
        QString* field;
        const char* text;
        bool (RmxRecord::*mark)() const;
        bool is;
    } cases[] = {
        {&r.tipoOpfi, "PARCELADO", &RmxRecord::instalments, true},
        {&r.tipoOpfi, "parcelado", &RmxRecord::instalments, false},
        {&r.tipoOpfi, "A VISTA", &RmxRecord::instalments, false},
        {&r.classe, "F", &RmxRecord::individual, true},
        {&r.classe, "J", &RmxRecord::individual, false},
        {&r.classe, "J", &RmxRecord::company, true},
        {&r.classe, "F", &RmxRecord::company, false},
        {&r.classe, "", &RmxRecord::company, false},
        {&r.nomeFrete, "ENTREGA C/FRETE-INCLUSO N.FISCAL", &RmxRecord::carriedFreight, true},
        {&r.nomeFrete, "ENTREGA C/FRETE-TRANSPORTADORA", &RmxRecord::carriedFreight, true},
        {&r.nomeFrete, "RETIRA NO LOCAL", &RmxRecord::carriedFreight, false},
    };
    for (const auto& c : cases) {
        *c.field = QString::fromLatin1(c.text);
        EXPECT_EQ((r.*c.mark)(), c.is) << c.text;
    }
}

} // namespace
