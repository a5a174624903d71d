// The code each screen files its errors and texts under (LBLCFS), as the registry opens it by
// name over the demo data: one table, one row a screen. And the catalogue of its handlers' error
// codes: every table reads clean, names only screens, and each screen traps under its rows.
#include "common/Frame.h"
#include "common/Globals.h"
#include "common/TrapCodes.h"
#include "platform/Form.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QSet>

using namespace testing_support;

namespace {

struct FormCode {
    const char* form;
    int code;
};

// clang-format off
constexpr FormCode kCodes[] = {
    // app
    {"ABERTURA", 218}, {"ABERTURA_SENHA", 561}, {"MORVAN_FRMINFO", 577},
    // quality
    {"MORVAN_FRMVELDO_VENDA", 201}, {"MORVAN_FRMANALISEFALHA", 161}, {"MORVAN_FRMCSTRELESTATISTICA", 78},
    {"MORVAN_FRMVELDO_ORDEMSERVICO", 152},
    // fiscal
    {"ESTOQUE_FRMCSTA_RELESTOQUE", 17}, {"FISCAL_SUBFRMCTe_TERCERO_DETALHE", 687}, {"FISCAL_FRMCCe_DETALHE", 688},
    {"FISCAL_SUBFRMNFe_TERCEIRO", 681}, {"FISCAL_FRMDETALHE_DOCFISCAL", 166}, {"VIZOR_FRMCSTAR_PRENOTAFISCAL", 545},
    {"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", 682}, {"FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", 684},
    {"FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", 685}, {"FISCAL_FRMCTe_PROPRIO_DETALHE", 686},
    {"FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS", 704}, {"FISCAL_SUBFRMDETALHE_RAZAO", 346},
    // panels
    {"SIS_FRMACESSO_CSTPRODUTO", 228},
    // service
    {"ZIVEZUVA_FRMCSTA_FICHAENTRADA", 288}, {"ZIVEZUVA_FRMLAUDO_TECNICO", 274}, {"CTRLEPROD_FRMCTRLEPF_DETALHE", 303},
    {"ZIVEZUVA_FRMORDEMSERVIÇO", 23},
    // protocols
    {"VIZOR_FRMPSS_RMX", 245}, {"VIZOR_FRMPSS_RME", 141}, {"VIZOR_FRMPSS_RMR", 144}, {"VIZOR_FRMPSS_RMX_DETALHE", 556},
    // tools
    {"SIS_FRMGERSERV", 222}, {"SIS_FRMCADASTRO_TAREFA", 216}, {"SIS_FRMCORREIO", 111}, {"ADM_FRMRH_CENTRAL", 208},
    {"SIS_FRMDIARIO", 220}, {"SIS_FRMCALENDARIO", 98}, {"SIS_FRMCALCULADORA", 97}, {"SIS_FRMAGENDA", 90},
    {"SIS_FRMRCFI", 224}, {"SIS_FRMRCFI_LOG", 483}, {"SIS_FRMAJUDA_CSTA_PKEPRC", 679},
    {"SIS_FRMAJUDA_MANUAL_PROCESSO", 145}, {"SIS_FRMAJUDA", 12},
    // reports
    {"VIZOR_FRMRELATORIOS", 147}, {"VIZOR_FRMGERENCIAFISCAL", 140},
    // purchasing
    {"COMPRA_FRMSOLICITACOMPRA", 30}, {"COMPRA_FRMSOLICITACOMPRA_CMER", 387},
};
// clang-format on

class FormCodesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
    }
    void TearDown() override {
        ui::Forms::unloadAll();
        DbTest::TearDown();
    }
    // The screen of a name, opened afresh by a signed-in user.
    ui::Form* open(const QString& name) {
        ui::Forms::unloadAll();
        g::resetAll();
        signIn(1, today());
        ui->clear();
        return ui::Forms::byName(name);
    }
};

TEST_F(FormCodesTest, EveryScreenOpensUnderItsOwnCode) {
    for (const FormCode& c : kCodes) {
        ui::Form* f = open(QString::fromUtf8(c.form));
        if (!f) {
            ADD_FAILURE() << c.form << " has no screen";
            continue;
        }
        EXPECT_EQ(f->memberText(QStringLiteral("LBLCFS")), QString::number(c.code)) << c.form;
    }
}

TEST(TrapCatalogueTest, EveryTableReadsCleanAndNamesOnlyScreens) {
    EXPECT_TRUE(trapcodes::faults().isEmpty()) << trapcodes::faults().join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(trapcodes::rows().size(), 500);   // the folders' tables are in
    QStringList unknown;
    for (const trapcodes::Row& r : trapcodes::rows())
        if (!ui::Forms::hasFactory(r.form)) unknown << r.where + QStringLiteral(": ") + r.form;
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

// A row the screen does not trap under (its class is not the form, or it gives the procedure a
// code of its own) would be a code no failure is ever recorded with.
TEST_F(FormCodesTest, EachScreenTrapsUnderItsCatalogueRows) {
    QSet<QString> forms;
    for (const trapcodes::Row& r : trapcodes::rows()) forms.insert(r.form);
    QStringList wrong;
    for (const QString& form : std::as_const(forms)) {
        const auto* f = qobject_cast<FormFrame*>(open(form));
        if (!f) {
            wrong << form + QStringLiteral(": no screen on the frame");
            continue;
        }
        const QHash<QString, trapcodes::Code>& rows = trapcodes::of(form);
        for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
            const FormFrame::TrapCode t = f->trapCode(it.key());
            if (t.code != it->code || t.name != it->name)
                wrong << form + QLatin1Char('/') + it.key() + QStringLiteral(": ") + t.code + QLatin1Char(' ') + t.name;
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

} // namespace
