// The additional data of a fiscal document (the text for the tax authority and the one for the
// taxpayer) on every viewer that shows it: a text of many lines shows whole in its box, wrapped,
// never cut off nor ended in "…". Nothing is written.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "fiscal/DocumentKeys.h"
#include "panels/viewer/HandOver.h"
#include "platform/Controls.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

struct Viewer {
    const char* form;
    const char* caller;
    fiscalkeys::Document key;
};

class AdditionalDataTest : public ScreenTest {
protected:
    void prepare() override { login::edit().companyCode = QStringLiteral("1"); }
};

// A text as long as the box holds lines of it: the tax authority's box about four, the taxpayer's about twelve.
QString words(const QString& word, int count) {
    QStringList w;
    for (int i = 1; i <= count; ++i) w << word + QString::number(i);
    return w.join(QLatin1Char(' '));
}

TEST_F(AdditionalDataTest, ATextOfSeveralLinesShowsWholeInEveryViewer) {
    const QString fisco = words(QStringLiteral("ICMS"), 45);
    const QString cpl = words(QStringLiteral("VOLUME"), 100);
    // Every document of the book gets both texts (letters, digits and blanks only).
    sql(V, QStringLiteral("DELETE FROM fiscal_arqlf_dadosad;"
                          " INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) SELECT NR_FISCAL, '%1', '%2', 'E' FROM FISCAL_ARQLF;")
               .arg(fisco, cpl));

    const Viewer viewers[] = {
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA", {.record = 440102, .direction = fiscalkeys::Direction::Exit}},
        {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe-NFe PROPRIA", {.record = 410201, .number = 41201, .direction = fiscalkeys::Direction::Entry}},
        {"FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO", {.record = 410304, .model = 55}},
        {"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "DETALHE NFe-NFCe PROPRIA", {.number = 46101}},
        {"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "DETALHE NFe-NFCe TERCEIRO", {.record = 460201}},
        {"FISCAL_SUBFRMCTe_TERCERO_DETALHE", "DETALHE NFe-CTe TERCEIRO", {.number = 68701}},
        {"FISCAL_FRMCTe_PROPRIO_DETALHE", "DETALHE NFe-NFe PROPRIA", {.number = 46803}},
    };
    for (const Viewer& v : viewers) {
        viewer::HandOver h;
        h.caller = QString::fromLatin1(v.caller);
        h.key = viewer::RecordKey(v.key);
        ui::Form* f = viewer::registry::handOver(QString::fromLatin1(v.form), h);
        ASSERT_NE(f, nullptr) << v.form;
        f->QWidget::show();
        for (const auto& [name, text] : {std::pair{"LBLinfAdFisco", fisco}, std::pair{"LBLinfAdCpl", cpl}}) {
            auto* l = f->findChild<ui::Label*>(QString::fromLatin1(name));
            ASSERT_NE(l, nullptr) << v.form << " " << name;
            EXPECT_EQ(l->Caption(), text) << v.form << " " << name;
            EXPECT_FALSE(l->elides()) << v.form << " " << name;
            EXPECT_TRUE(l->wordWrap()) << v.form << " " << name;
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << v.form << " " << name << ": the text takes more lines than the box holds";
        }
        f->Unload();
    }
}

} // namespace
