// The material receipt protocol screen walked as its users walk it, on the demo book: each
// department's view and step, the work lists and their filters, a record opened by click or
// by number through the gates, every label it shows, the item marks and the dispatch choice.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QDate>
#include <QSet>

using namespace testing_support;

namespace {

using Form = VIZOR_FRMPSS_RMR;
const QString V = QStringLiteral("VANTORIS");
const QString DOC = QStringLiteral("VANTORIS_DOC");
const QString kNoItems = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

const QString S176 = QStringLiteral("RC04-ENVIAR MATERIAL P/LABORATORIO"), S177 = QStringLiteral("RC02-ENVIAR MATERIAL ESTOQUE"),
              S178 = QStringLiteral("RC03-ENVIAR MATERIAL P/TESSIRONDO"), S179 = QStringLiteral("RC01-ENVIAR MATERIAL P/GARVO"),
              S180 = QStringLiteral("RC05-ENVIAR MATERIAL P/FERRAMENTARIA"), S181 = QStringLiteral("RC06-IMPRIMIR CAPA DO RMR"),
              S182 = QStringLiteral("RC07-RECEBER ENVIO RECUSADO"), S185 = QStringLiteral("CP01-GARVO LIBERAR MATERIAL P/REPARO"),
              S186 = QStringLiteral("LB01-LABORATORIO LIBERAR MATERIAL"), S187 = QStringLiteral("FR01-FERRAMENTARIA LIBERAR MATERIAL"),
              S189 = QStringLiteral("TS01-TESSIRONDO LIBERAR MATERIAL"), S190 = QStringLiteral("ES01-ESTOQUE LIBERAR MATERIAL"),
              S9410 = QStringLiteral("RI01-REIMPRIMIR ENVIO DE RMR"), S9411 = QStringLiteral("RI02-REIMPRIMIR PROTOCOLO RMR"),
              SDET = QStringLiteral("DT01-DETALHAR PROTOCOLO RMR");

class RmrScreenTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        LoginContext& who = signIn(1, QDate::currentDate());
        who.userName = QStringLiteral("TESTE DA QUALIDADE");
        who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
        ui->clear();
    }
    // The department this module is registered as (97501 receiving ... 97506 tooling).
    void registerAs(int prc) {
        sql(DOC, QStringLiteral("UPDATE vantoris_doc_ast_procedimento SET CMS = CASE WHEN PRC = %1 THEN 15 ELSE 7 END"
                                " WHERE CFS = 144 AND PRC BETWEEN 97501 AND 97506").arg(prc));
    }
    Form& screen(int prc = 97504) {
        registerAs(prc);
        return ui::Forms::get<Form>();
    }
    Form& step(const QString& text, int prc) {
        Form& f = screen(prc);
        f.CMBSEL->pick(text);
        return f;
    }
    QStringList column(ui::FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
        return out;
    }
    int rowOf(ui::FlexGrid* g, int c, const QString& text) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, c) == text) return r;
        return -1;
    }
    void type(Form& f, const QString& number) { ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r")); }
    QString why() { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

TEST_F(RmrScreenTest, OpensInTheModulesDepartmentWithItsStepsAndTheLegend) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("DETALHAR");   // left by an earlier visit
    Form& f = screen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RMR - PROTOCOLO RECEBIMENTO MATERIAL PARA  REPARO"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("RMR RECBTO"));
    EXPECT_EQ(f.LBLCFS->Caption(), QStringLiteral("144"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97504"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    ASSERT_EQ(f.CMBSEL->ListCount(), 1);
    EXPECT_EQ(f.CMBSEL->List(0), S189);
    EXPECT_TRUE(f.TABGERAL->TabVisible(10));
    EXPECT_EQ(f.TABGERAL->TabCaption(10), QStringLiteral("Informação"));
    for (int t = 0; t < 10; ++t) EXPECT_FALSE(f.TABGERAL->TabVisible(t)) << t;
    EXPECT_TRUE(f.BTCSTAR_RMR->isVisibleTo(&f));
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
}

} // namespace
