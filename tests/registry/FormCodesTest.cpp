// The code each screen files its errors and texts under (LBLCFS), as the registry opens it by
// name over the demo data: one table, one row a screen, and every screen the program registers
// in it. And the catalogue of its handlers' error codes: every table reads clean, names only
// screens, and each screen traps under its rows. Each folder's program checks what it links.
#include "forms/Frame.h"
#include "common/Globals.h"
#include "common/TrapCodes.h"
#include "platform/Form.h"
#include "platform/FormNames.h"
#include "tests/registry/Folder.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QSet>

#include <vector>

using namespace testing_support;
using registrycheck::Folder;

namespace {

struct FormCode {
    const char* form;
    int code;
};
// A screen that shows no code of its own (the launcher, the progress window).
constexpr int kNone = 0;

// The screens of each folder that registers some.
struct FolderCodes {
    const char* folder;
    std::vector<FormCode> codes;
};

// clang-format off
const FolderCodes kCodes[] = {
    {"app", {{"ABERTURA", 218}, {"ABERTURA_SENHA", 561}, {"MORVAN_FRMINFO", 577}, {"SIS_FRMATUALIZA_SENHA", 482},
             {"MORVAN_FRMFORMULARIO", kNone}, {"MORVAN_FRMPROGRESSBAR", kNone}}},
    {"quality", {{"MORVAN_FRMVELDO_VENDA", 201}, {"MORVAN_FRMANALISEFALHA", 161}, {"MORVAN_FRMCSTRELESTATISTICA", 78},
                 {"MORVAN_FRMVELDO_ORDEMSERVICO", 152}}},
    {"fiscal", {{"ESTOQUE_FRMCSTA_RELESTOQUE", 17}, {"FISCAL_SUBFRMCTe_TERCERO_DETALHE", 687}, {"FISCAL_FRMCCe_DETALHE", 688},
                {"FISCAL_SUBFRMNFe_TERCEIRO", 681}, {"FISCAL_FRMDETALHE_DOCFISCAL", 166}, {"VIZOR_FRMCSTAR_PRENOTAFISCAL", 545},
                {"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", 682}, {"FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", 684},
                {"FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", 685}, {"FISCAL_FRMCTe_PROPRIO_DETALHE", 686},
                {"FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS", 704}, {"FISCAL_SUBFRMDETALHE_RAZAO", 346},
                {"FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE", 694}, {"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", 683},
                {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", 545}, {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", 680}}},
    {"panels", {{"SIS_FRMACESSO_CSTPRODUTO", 228}, {"SIS_SUBFRMFILIAL", 184}}},
    {"service", {{"ZIVEZUVA_FRMCSTA_FICHAENTRADA", 288}, {"ZIVEZUVA_FRMLAUDO_TECNICO", 274}, {"CTRLEPROD_FRMCTRLEPF_DETALHE", 303},
                 {"ZIVEZUVA_FRMORDEMSERVIÇO", 23}}},
    {"protocols", {{"VIZOR_FRMPSS_RMX", 245}, {"VIZOR_FRMPSS_RME", 141}, {"VIZOR_FRMPSS_RMR", 144}, {"VIZOR_FRMPSS_RMX_DETALHE", 556}}},
    {"tools", {{"SIS_FRMGERSERV", 222}, {"SIS_FRMCADASTRO_TAREFA", 216}, {"SIS_FRMCORREIO", 111}, {"ADM_FRMRH_CENTRAL", 208},
               {"SIS_FRMDIARIO", 220}, {"SIS_FRMCALENDARIO", 98}, {"SIS_FRMCALCULADORA", 97}, {"SIS_FRMAGENDA", 90},
               {"SIS_FRMRCFI", 224}, {"SIS_FRMRCFI_LOG", 483}, {"SIS_FRMAJUDA_CSTA_PKEPRC", 679},
               {"SIS_FRMAJUDA_MANUAL_PROCESSO", 145}, {"SIS_FRMAJUDA", 12}, {"SIS_FRMBREQ", 781}}},
    {"reports", {{"VIZOR_FRMRELATORIOS", 147}, {"VIZOR_FRMGERENCIAFISCAL", 140}}},
    {"purchasing", {{"COMPRA_FRMSOLICITACOMPRA", 30}, {"COMPRA_FRMSOLICITACOMPRA_CMER", 387}, {"COMPRA_FRMSTATUSCOMPRA", 275}}},
};
// clang-format on

const FormCode* rowOf(const QString& form) {
    for (const FolderCodes& f : kCodes)
        for (const FormCode& c : f.codes)
            if (form == QString::fromUtf8(c.form)) return &c;
    return nullptr;
}

class FormCodesTest : public DbTest, public ::testing::WithParamInterface<Folder> {
protected:
    FormCodesTest() { m_setKind = DbSet::Kind::Demo; }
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

// Every screen the program registers has its row and opens under its code; every row of the
// program's folder names a screen it registers.
TEST_P(FormCodesTest, EveryScreenOpensUnderItsOwnCode) {
    for (const FolderCodes& f : kCodes)
        for (const FormCode& c : f.codes)
            if (registrycheck::ofThisFolder(f.folder) && !ui::Forms::hasFactory(QString::fromUtf8(c.form))) ADD_FAILURE() << c.form << " has no screen";
    const QStringList names = ui::registeredNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const FormCode* c = rowOf(name);
        ui::Form* f = open(name);
        if (!f) {
            ADD_FAILURE() << name.toStdString() << " has no screen";
            continue;
        }
        const QString code = f->memberText(QStringLiteral("LBLCFS"));
        if (!c) ADD_FAILURE() << name.toStdString() << " has no row in the table (it opens under " << code.toStdString() << ")";
        else EXPECT_EQ(code, c->code == kNone ? QString() : QString::number(c->code)) << c->form;
    }
}

class TrapCatalogueTest : public ::testing::TestWithParam<Folder> {};

// The tables of the program's folders read clean and name only screens the program holds; the
// program's own folder brings every table it has.
TEST_P(TrapCatalogueTest, EveryTableReadsCleanAndNamesOnlyScreens) {
    EXPECT_TRUE(trapcodes::faults().isEmpty()) << trapcodes::faults().join(QLatin1Char('\n')).toStdString();
    QStringList unknown;
    QSet<QString> own;
    const QString folder = QString::fromLatin1(GetParam().name) + QLatin1Char('/');
    for (const trapcodes::Row& r : trapcodes::rows()) {
        if (!ui::Forms::hasFactory(r.form)) unknown << r.where + QStringLiteral(": ") + r.form;
        if (r.where.startsWith(folder)) own.insert(r.where.section(QLatin1Char(':'), 0, 0));
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(own.size(), TESRON_TEST_TABLES) << "the tables of " << GetParam().name << " that were read";
}

// A row the screen does not trap under (its class is not the form, or it gives the procedure a
// code of its own) would be a code no failure is ever recorded with.
TEST_P(FormCodesTest, EachScreenTrapsUnderItsCatalogueRows) {
    QSet<QString> forms;
    for (const trapcodes::Row& r : trapcodes::rows()) forms.insert(r.form);
    QStringList wrong;
    for (const QString& form : std::as_const(forms)) {
        ui::Form* f = open(form);
        if (!f) {
            wrong << form + QStringLiteral(": no screen");
            continue;
        }
        // A window not on the frame (the sign-in, the main window) has its form's rows alone.
        const auto* frame = qobject_cast<FormFrame*>(f);
        const QHash<QString, trapcodes::Code>& rows = trapcodes::of(form);
        for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
            const FormFrame::TrapCode t = frame ? frame->trapCode(it.key()) : trapcodes::code(f->metaObject(), it.key());
            if (t.code != it->code || t.name != it->name)
                wrong << form + QLatin1Char('/') + it.key() + QStringLiteral(": ") + t.code + QLatin1Char(' ') + t.name;
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, FormCodesTest, ::testing::Values(registrycheck::thisFolder()));
INSTANTIATE_TEST_SUITE_P(Folders, TrapCatalogueTest, ::testing::Values(registrycheck::thisFolder()));

} // namespace
