// The code each screen files its errors and texts under (LBLCFS), as the registry opens it by
// name over the demo data: one table, one row a screen.
#include "common/Globals.h"
#include "platform/Form.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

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
};

TEST_F(FormCodesTest, EveryScreenOpensUnderItsOwnCode) {
    for (const FormCode& c : kCodes) {
        const QString name = QString::fromUtf8(c.form);
        g::resetAll();
        signIn(1, today());
        ui->clear();
        ui::Form* f = ui::Forms::byName(name);
        if (!f) {
            ADD_FAILURE() << c.form << " has no screen";
            continue;
        }
        EXPECT_EQ(f->memberText(QStringLiteral("LBLCFS")), QString::number(c.code)) << c.form;
        ui::Forms::unloadAll();
    }
}

} // namespace
