#include "panels/HostProcedures.h"
#include "tests/panels/PanelTest.h"

using namespace panels_test;

namespace {

TEST(RmeSearchLoader, DepartmentAndStepChooseTheLoader) {
    using hostproc::RmeLoader;
    struct Case { const char* prc; const char* pke; const char* kind; RmeLoader loader; };
    const Case cases[] = {
        {"97601", "1", "", RmeLoader::Material},        {"97605", "5950", "", RmeLoader::MaterialEstoque},
        {"97605", "5956", "2", RmeLoader::MaterialEstoque}, {"97605", "5956", "1", RmeLoader::Material},
        {"97605", "77", "2", RmeLoader::None},           {"97606", "225", "", RmeLoader::Rme},
        {"97606", "226", "", RmeLoader::Material},       {"12345", "225", "", RmeLoader::Rme},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostproc::rmeSearchLoader(QString::fromLatin1(c.prc), QString::fromLatin1(c.pke), QString::fromLatin1(c.kind)), c.loader)
            << c.prc << " " << c.pke;
}

class HostProceduresTest : public PanelTest {};

TEST_F(HostProceduresTest, ProcedureChooserAndConsultButtonRestartTheConsole) {
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
        "INSERT INTO vantoris_doc_ast_procedimento (PRC, CFS, NOME_PROCEDIMENTO, SIT_REG) VALUES (14001, 140, 'PENDENCIA FISCAL', 'E')"));
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    hostproc::CMBSELECAO_Click(g, QString());
    EXPECT_EQ(g.state(), QStringLiteral("INICIAR"));
    hostproc::CMBSELECAO_Click(g, QStringLiteral("PENDENCIA FISCAL"));
    EXPECT_EQ(g.LBLPRC->Caption(), QStringLiteral("14001"));
    EXPECT_EQ(g.state(), QStringLiteral("SELECAO"));

    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    new ui::Label(QStringLiteral("LBLOUTROFORM"), &q, QString(), false);
    q.setState(QStringLiteral("RELATORIO"));
    hostproc::BTCSTA_Click(q);
    EXPECT_EQ(q.memberText(QStringLiteral("LBLOUTROFORM")), QStringLiteral("CSTA-VELDO"));
    EXPECT_EQ(q.state(), QStringLiteral("INICIAR"));
}

} // namespace
