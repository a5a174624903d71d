/*
 * Checks the two lookup tables that link a calling screen to the product picker, using neither the
 * database nor a form. findCaller goes from a screen's title to a row that may set an operation
 * name, and identifyCaller turns the title into the settings in force. findHandBack goes from an
 * operation name, or a context, to the row whose pattern writesOf expands into an ordered list of
 * writes. The names must agree across both tables: title "CTRL EPF -ENVIO" sets operation
 * "ENVIO-CTRLEPF", which finds hand-back row 57.
 */
#include "panels/ProductHandBack.h"
#include "tests/support/DbTest.h"

using namespace picker;

namespace {

// Row numbers count from 1 in table order, so index 49 holds row 50. A row put in or taken out
// moves the numbers after it, and the cases below that name rows have to follow.
TEST(HandBackTables, SizesAndOrder) {
    ASSERT_EQ(handBackTable().size(), 57);
    ASSERT_EQ(callerTable().size(), 59);
    for (int i = 0; i < handBackTable().size(); ++i) EXPECT_EQ(handBackTable()[i].row, i + 1);
    for (int i = 0; i < callerTable().size(); ++i) EXPECT_EQ(callerTable()[i].row, i + 1);
    // Only row 50 tests the caller context.
    for (const HandBackRow& r : handBackTable()) EXPECT_EQ(r.testsContext, r.row == 50) << r.row;
    // Only the two consoles of this program are calling forms here.
    for (const HandBackRow& r : handBackTable()) EXPECT_EQ(r.form.isEmpty(), r.row != 1 && r.row != 8) << r.row;
}

// Names are compared with their accents: "CSTA LOCAÇÃO" finds row 19, "CSTA LOCACAO" finds
// nothing. Pattern Z on rows 34 and 36 means a row was found that writes nothing; beside row 0 it
// only fills the column and is not compared.
TEST(HandBackTables, ExactFirstMatch) {
    struct Case {
        const char* operation;
        const char* context;
        int row;           // 0: none
        Pattern pattern;
    } cases[] = {
        {"RELATORIOS VIZOR", "", 1, Pattern::A},
        {"GERENCIA FISCAL", "", 8, Pattern::S},
        {"CSTA LOCAÇÃO", "", 19, Pattern::S},
        {"CSTA LOCACAO", "", 0, Pattern::Z},            // no cedilla: no row
        {"CONSULTA COMPRA", "", 0, Pattern::Z},
        {"RELATORIO PEÇA SERVIÇO1", "", 25, Pattern::V},
        {"FICHA TECNICA", "", 34, Pattern::Z},
        {"RME ESTOQUE", "", 36, Pattern::Z},
        {"CRIAR OS-ALTERAR", "", 43, Pattern::L},
        {"", "NFe-PRODSERV-RELNOTA", 50, Pattern::R},
        {"NFe-PRODSERV-RELNOTA", "", 0, Pattern::Z},    // row 50 tests the context, not the name
        {"ENVIO-CTRLEPF", "", 57, Pattern::S},
        {"", "RELATORIO VIZOR", 0, Pattern::Z},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // The literals are UTF-8. Read as Latin-1, each accented letter would become two
        // characters and the accented names would no longer match.
        const HandBackRow* r = findHandBack(QString::fromUtf8(c.operation), QString::fromUtf8(c.context));
        // A missing row is a null pointer, so these cases leave the loop body before anything is
        // read through it.
        if (!c.row) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        // ASSERT, since r is dereferenced next. It ends the whole test, so the cases after a
        // failing one do not run.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->row, c.row);
        EXPECT_EQ(r->pattern, c.pattern);
    }
}

TEST(HandBackTables, OwnScreensWithoutARowTakeTheProductByTheirTitle) {
    const std::pair<const char*, const char*> own[] = {
        {"VELDO-OS", "MORVAN_FRMVELDO_ORDEMSERVICO"},    {"RELATORIO VELDO", "MORVAN_FRMCSTRELESTATISTICA"},
        {"ANALISE FALHA", "MORVAN_FRMANALISEFALHA"},     {"RMR RECBTO", "VIZOR_FRMPSS_RMR"},
        {"VIZOR-RME", "VIZOR_FRMPSS_RME"},               {"CSTA RELESTOQUE", "ESTOQUE_FRMCSTA_RELESTOQUE"},
    };
    for (auto [title, form] : own) {
        SCOPED_TRACE(title);
        // Five of the six titles have no caller row. CSTA RELESTOQUE has one, but with
        // setsOperation false, so an empty operation with the title as context is the right lookup
        // for it too.
        EXPECT_EQ(findCaller(QString::fromUtf8(title)) == nullptr, QString::fromUtf8(title) != QLatin1String("CSTA RELESTOQUE"));
        const HandBackRow* r = findHandBack(QString(), QString::fromUtf8(title));
        ASSERT_NE(r, nullptr);
        // handBackTable() has a form in rows 1 and 8 only, so six different forms cannot all come
        // from it: findHandBack also knows these screens from elsewhere.
        EXPECT_EQ(r->form, QString::fromUtf8(form));
    }
    // The ASSERT in the loop has already ended the test if either title had no row, so the results
    // are used here without a null check.
    EXPECT_EQ(findHandBack(QString(), QStringLiteral("VELDO-OS"))->pattern, Pattern::SF);
    EXPECT_EQ(findHandBack(QString(), QStringLiteral("RELATORIO VELDO"))->pattern, Pattern::A);
}

TEST(HandBackTables, PatternsWriteInOrder) {
    const QVector<Write> s = writesOf(Pattern::S);
    // The count must hold before the indexes 0 to 6 below are read. The order is part of the
    // result: four labels first, then the frame is hidden, and BTPESQUISAR comes last.
    ASSERT_EQ(s.size(), 7);
    EXPECT_EQ(s[0].target, QStringLiteral("LBLCODIGO"));
    EXPECT_EQ(s[1].target, QStringLiteral("LBLCODPROD"));
    EXPECT_EQ(s[2].target, QStringLiteral("LBLPRODUTO"));
    EXPECT_EQ(s[3].target, QStringLiteral("LBLPNCLIENTE"));
    EXPECT_EQ(s[4].op, Write::Hide);
    EXPECT_EQ(s[4].target, QStringLiteral("FRAPRODUTO"));
    EXPECT_EQ(s[5].op, Write::Show);
    EXPECT_EQ(s[6].target, QStringLiteral("BTPESQUISAR"));
    EXPECT_EQ(writesOf(Pattern::A).size(), 6);
    EXPECT_TRUE(writesOf(Pattern::Z).isEmpty());
    const QVector<Write> t = writesOf(Pattern::T);
    // Source and target of a write can have different names: here LBLQTD_ATUAL supplies LBLQTDE.
    EXPECT_EQ(t[3].target, QStringLiteral("LBLQTDE"));
    EXPECT_EQ(t[3].source, QStringLiteral("LBLQTD_ATUAL"));
    const QVector<Write> n = writesOf(Pattern::N);
    EXPECT_EQ(n.back().target, QStringLiteral("FRAPRODUTO_SELECIONADO"));   // FRAPRODUTO keeps its visibility
    // Whole names are compared, so FRAPRODUTO_SELECIONADO passes although it begins with
    // FRAPRODUTO.
    for (const Write& w : n) EXPECT_NE(w.target, QStringLiteral("FRAPRODUTO"));
}

// The operation is often not the title: "CRIAR_OS_ALTERAR" sets "CRIAR OS-ALTERAR", the spelling
// that finds hand-back row 43. Changing one spelling alone breaks that chain.
TEST(CallerTable, OperationStockTypeAndRule) {
    struct Case {
        const char* title;
        const char* operation;
        StockTypeRule te;
        OptionRule rule;
    } cases[] = {
        {"RELATORIO VIZOR", "RELATORIOS VIZOR", StockTypeRule::Default, OptionRule::Copy},
        {"RELATORIO PECA SERVIÇO", "RELATORIO PEÇA SERVIÇO", StockTypeRule::Service, OptionRule::CommerceLock},
        {"RELATORIO PECA SERVIÇOSERV", "RELATORIO PEÇA SERVIÇO1", StockTypeRule::Service, OptionRule::ServiceLock},
        {"TRANSFERENCIA DE ESTOQUE", "TRANSFERENCIA DE ESTOQUE", StockTypeRule::CopyCaller, OptionRule::CommerceLock},
        {"CADASTRO RELPNCLIFAMILIA", "CADASTRO RELPNFAMILIA", StockTypeRule::CopyCaller, OptionRule::CopyLock},
        {"CSTA CTRLEPF", "CSTA CTRLEPF", StockTypeRule::Service, OptionRule::None},
        {"CSTA COMPRA", "CONSULTA COMPRA", StockTypeRule::Default, OptionRule::CopyLock},
        {"CSTA LOCACAO", "CSTA LOCACAO", StockTypeRule::Default, OptionRule::CopyLock},
        {"CSTA LOCAÇÃO", "CSTA LOCAÇÃO", StockTypeRule::Default, OptionRule::CopyLock},
        {"CRIAR_OS_ALTERAR", "CRIAR OS-ALTERAR", StockTypeRule::Default, OptionRule::CopyLock},
        {"GERENCIA FISCAL", "GERENCIA FISCAL", StockTypeRule::Default, OptionRule::Copy},
        {"RELATORIO FATURAMENTO", "RELATORIO FATURAMENTO", StockTypeRule::Default, OptionRule::Copy},
        {"CTRL EPF -ENVIO", "ENVIO-CTRLEPF", StockTypeRule::Default, OptionRule::CopyLock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const CallerRow* r = findCaller(QString::fromUtf8(c.title));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->setsOperation);
        EXPECT_EQ(r->operation, QString::fromUtf8(c.operation));
        EXPECT_EQ(r->stockType, c.te);
        EXPECT_EQ(r->rule, c.rule);
    }
    // These two titles have a row that sets no operation, unlike VELDO-OS below, which has no row
    // at all.
    EXPECT_FALSE(findCaller(QStringLiteral("CSTA RELESTOQUE"))->setsOperation);
    EXPECT_FALSE(findCaller(QStringLiteral("FICHA TECNICA"))->setsOperation);
    EXPECT_EQ(findCaller(QStringLiteral("VELDO-OS")), nullptr);
}

TEST(CallerTable, IdentificationWithoutTheCallingForm) {
    // Rows of another module's forms: the fixed settings apply, the form's options are not read.
    CallerSetup s = identifyCaller(QStringLiteral("CSTA DO TECNICO"));
    EXPECT_EQ(s.operation, QStringLiteral("CSTA DO TECNICO"));
    EXPECT_EQ(s.stockType, QStringLiteral("3"));
    EXPECT_EQ(s.kind, CallerSetup::Keep);
    EXPECT_FALSE(s.lock);
    s = identifyCaller(QStringLiteral("FATURAMENTO SERVICO"));
    EXPECT_EQ(s.kind, CallerSetup::Servico);
    EXPECT_TRUE(s.lock);
    // This row has the rules CopyCaller and CommerceLock. With no form to copy from, the stock
    // type comes out as "1", while the kind still follows from the rule.
    s = identifyCaller(QStringLiteral("TRANSFERENCIA DE ESTOQUE"));
    EXPECT_EQ(s.stockType, QStringLiteral("1"));
    EXPECT_EQ(s.kind, CallerSetup::Comercio);
    // VIZOR-RME has no caller row, so this is what an unknown title gets: no operation, stock type
    // "1", the kind kept and no lock.
    s = identifyCaller(QStringLiteral("VIZOR-RME"));
    EXPECT_TRUE(s.operation.isEmpty());
    EXPECT_EQ(s.stockType, QStringLiteral("1"));
    EXPECT_EQ(s.kind, CallerSetup::Keep);
    EXPECT_FALSE(s.lock);
}

} // namespace
