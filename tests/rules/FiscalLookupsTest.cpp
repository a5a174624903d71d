/*
 * Tests the lookups that find fiscal documents by number, translate one record key into another,
 * and decide whether a service invoice may go through a step. The fixture lays down one small set
 * of rows before each test, and the expected results follow from how those rows differ in issuer,
 * direction, record state and status. Rulings are either inspected directly with refuses or passed
 * through asShown, after which the message box is checked with shown or none; key translations are
 * compared as plain values. Each test ends by checking that no current database connection is left
 * behind.
 */
#include "rules/fiscal/FiscalLookups.h"
#include "tests/support/Rulings.h"
#include "tests/rules/BusinessRulesTest.h"

using testing_support::asShown;

using namespace rules_b_test;

namespace {

// Refusal of the check that also takes the party. Spelling, capitals and blanks are part of the
// expectation, so a change of wording in the rules has to be repeated here.
const QString kMsg1 = QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por Favor Verifique o Numero Informado ,Se Esta Correto");
// Refusal of the check by origin, direction and number without a party. LOCALIZAR_NFSE shows the
// same text in a box when its NF-e branch finds no row. The blank at the end belongs to the text.
const QString kMsg2 = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString kMsg3 = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua Nota Fiscal FOR "
                                     "ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta Correto!!!!!!");

// The tests share these rows, so changing one can shift several expectations. Service invoices 70
// and 72 both stand at 528 and differ in St_NFSe, which separates the cancelled one from the
// active one; 73 stands at 512, 81 at 1512, and 80 has no status at all.
class FiscalLookupsTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        // 1: own exit, active; 2: own entry, finished; 3: received entry of party 1/2001; 4: received, annulled.
        sql(V, QStringLiteral(
                   "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, SPK, SIT_REG) VALUES"
                   " (1, 0, 1, 55, 1, 2001, 520, 'E'), (2, 0, 0, 55, 1, 2001, 520, 'F'), (3, 1, 0, 55, 1, 2001, 531, 'E'), (4, 1, 1, 55, 1, 2002, 504, 'X');"
                   "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (1, 1001, 'E'), (2, 1002, 'E');"
                   "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, SIT_REG) VALUES (3, 3003, 'E'), (4, 4004, 'E');"
                   "INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, SIT_REG) VALUES (70, 700, 'E'), (71, 701, 'X'), (72, 702, 'E'), (73, 703, 'E');"
                   "INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFAT, St_NFSe, SPK) VALUES (70, 900, '1', 528), (72, NULL, '2', 528), (73, NULL, '1', 512),"
                   " (80, NULL, NULL, NULL), (81, NULL, NULL, 1512);"
                   "INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT) VALUES (5000, 900);"
                   "INSERT INTO fiscal_arqlf_nfse_terceiro (PR_NFSe, NR_NFSe, NR_DF, SIT_REG) VALUES (60, 600, 66, 'E'), (61, 601, 66, 'F'), (62, 602, 66, 'X'),"
                   " (63, 603, 67, 'E');"
                   "INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_NFSe, NR_DESPESA, SPK, SIT_REG) VALUES (40, 400, 4000, 512, 'E'), (41, 401, 4001, NULL, 'X');"
                   "INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR) VALUES (3, 30);"
                   "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX) VALUES (1, 10);"));
        // These are the SPK values used in the rows above. A refusal that quotes the status prints
        // its catalogue text, such as ST528, so a new status in the rows needs an entry here too.
        statuses({504, 512, 520, 528, 531, 1512});
    }
};

// The two lookups read the same direction words differently and accept different record states, so
// each has its own table of cases.
TEST_F(FiscalLookupsTest, DocumentExistenceByOriginDirectionAndParty) {
    struct Case {
        const char* origin;
        // Has to agree with the model stored in the header: the case with 65 misses record 3,
        // which is stored with 55, although number, issuer and direction fit.
        int model;
        const char* direction;
        qint64 number;
        // True expects an admitted ruling; false expects a refusal carrying the lookup's own
        // message, so a refusal with another text fails as well.
        bool found;
    } nfe[] = {
        {"0-Emissão Propria", 55, "1-Saida", 1001, true}, {"0", 55, "ENTRADA", 1001, true},   // "ENTRADA" names no direction here
        {"DOCUMENTO FISCAL - PROPRIO", 55, "0", 1001, false}, {"0", 55, "X", 1002, false},     // finished entry: not active
        {"1", 55, "0-Entrada", 3003, true}, {"1-Emissão de Terceiros", 55, "1", 3003, false}, {"1", 65, "0", 3003, false},
        {"EMISSÃO PROPRIA", 55, "SAIDA", 1001, false},                                        // not an origin of this check
    };
    // Party 1/2001 is fixed for the whole loop and owns records 1 to 3, so a miss here comes from
    // origin, model, direction or state. For 1001 with direction 0 it is the direction, because
    // record 1 is an exit.
    for (const Case& c : nfe) {
        const rules::Ruling r = LOCALIZAR_DOC_FISCAL_NFE(QString::fromUtf8(c.origin), c.model, QString::fromUtf8(c.direction), c.number, 1, 2001);
        EXPECT_TRUE(c.found ? r.admitted() : refuses(r, kMsg1)) << c.origin << " " << c.direction << " " << c.number;
    }
    EXPECT_TRUE(refuses(LOCALIZAR_DOC_FISCAL_NFE(QStringLiteral("0"), 55, QStringLiteral("1"), 1001, 1, 2002), kMsg1));   // another party

    // Model 99 sends the search to the service invoice tables, where QUALQUER serves as a
    // direction and the row has to be active: 700 is found, while 701 is annulled and 601
    // finished, so both are refused. EMISSÃO PROPRIA is an origin for model 55 but not for model
    // 99.
    Case doc[] = {
        {"EMISSÃO PROPRIA", 55, "ENTRADA", 1002, true},  // finished rows found, party ignored
        {"0", 55, "ENTRADA", 1001, false},               // "ENTRADA" is the entry here
        {"EMISSÃO TERCEIRO", 55, "X", 4004, true},       // annulled found, no direction condition
        {"", 55, "1", 1001, false},
        {"0", 99, "QUALQUER", 700, true}, {"0", 99, "1", 701, false}, {"1", 99, "1", 600, true}, {"1", 99, "1", 601, false},
        {"EMISSÃO PROPRIA", 99, "1", 700, false},
    };
    for (const Case& c : doc) {
        const rules::Ruling r = LOCALIZAR_DOC_FISCAL(QString::fromUtf8(c.origin), c.model, QString::fromUtf8(c.direction), c.number);
        EXPECT_TRUE(c.found ? r.admitted() : refuses(r, kMsg2)) << c.origin << " " << c.number;
    }
    // An empty direction answers at once, refused without a box.
    EXPECT_TRUE(refuses(LOCALIZAR_DOC_FISCAL_NFE(QStringLiteral("0"), 55, QString(), 1001, 1, 2001), QString()));
    EXPECT_TRUE(refuses(LOCALIZAR_DOC_FISCAL(QStringLiteral("0"), 55, QString(), 1001), QString()));

    // Annulled record 4 and finished record 2 are both admitted, so neither state blocks this
    // lookup. The direction still counts, and an issuer code of 2 matches nothing.
    EXPECT_TRUE(LOCALIZAR_DOC_FISCAL_MODELO(1, 55, 1, 4004).admitted());
    EXPECT_TRUE(LOCALIZAR_DOC_FISCAL_MODELO(0, 55, 0, 1002).admitted());
    EXPECT_TRUE(refuses(LOCALIZAR_DOC_FISCAL_MODELO(1, 55, 0, 4004), kMsg3));
    EXPECT_TRUE(refuses(LOCALIZAR_DOC_FISCAL_MODELO(2, 55, 1, 4004), kMsg3));
    // The lookups tell, and show nothing themselves.
    EXPECT_TRUE(none());
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(FiscalLookupsTest, KeyTranslationsAndCounts) {
    EXPECT_EQ(OBTER_NR_LCDF(QStringLiteral("NFSe"), 400), 40);
    EXPECT_EQ(OBTER_NR_LCDF(QStringLiteral("DESPESA"), 4000), 40);
    EXPECT_EQ(OBTER_NR_LCDF(QStringLiteral("DESPESA"), 4001), 0);   // annulled
    // An unknown kind word gives 0 just like an annulled row, so a caller cannot tell the two
    // apart from the result.
    EXPECT_EQ(OBTER_NR_LCDF(QStringLiteral("OUTRO"), 400), 0);
    EXPECT_EQ(OBTER_PR_NFSE(QStringLiteral("NFSe"), 702), 72);
    // Goes through the invoice in two steps: NR_RECEITA 5000 carries nFAT 900, and service invoice
    // 70 carries the same nFAT.
    EXPECT_EQ(OBTER_PR_NFSE(QStringLiteral("RECEITA"), 5000), 70);
    EXPECT_EQ(OBTER_PR_NFSE(QStringLiteral("RECEITA"), 5001), 0);
    EXPECT_EQ(OBTER_NR_FISCAL_POR_DF(0, 1001), 1);
    EXPECT_EQ(OBTER_NR_FISCAL_POR_DF(1, 3003), 3);
    // Zero selects the own-issue table; 7 is handled like 1 and searched among the received
    // documents.
    EXPECT_EQ(OBTER_NR_FISCAL_POR_DF(7, 3003), 3);
    EXPECT_EQ(OBTER_NR_FISCAL_POR_DF(0, 3003), 0);
    EXPECT_EQ(OBTER_NR_FISCAL_POR_PROTOCOLO(QStringLiteral("RMR"), 30), 3);
    EXPECT_EQ(OBTER_NR_FISCAL_POR_PROTOCOLO(QStringLiteral("RMX"), 10), 1);
    // A word that is neither RMR nor RMX falls to the RMX side: 10 is stored there for record 1,
    // while the RMR table holds 30 alone.
    EXPECT_EQ(OBTER_NR_FISCAL_POR_PROTOCOLO(QStringLiteral("XYZ"), 10), 1);
    EXPECT_EQ(OBTER_NR_DF_POR_FISCAL(0, 2), 1002);
    EXPECT_EQ(OBTER_NR_DF_POR_FISCAL(1, 4), 4004);
    sql(V, QStringLiteral("UPDATE fiscal_arqlf_nfe_proprio SET NR_DF = NULL WHERE NR_FISCAL = 2"));
    EXPECT_EQ(OBTER_NR_DF_POR_FISCAL(0, 2), 0);   // null as not found

    EXPECT_EQ(VERIFICAR_DOC_TERCEIRO(6270, QStringLiteral("NR NFSE"), 66), QStringLiteral("V"));   // active and finished count, annulled not
    EXPECT_EQ(VERIFICAR_DOC_TERCEIRO(6270, QStringLiteral("NR NFSE"), 67), QStringLiteral("U"));
    EXPECT_EQ(VERIFICAR_DOC_TERCEIRO(6270, QStringLiteral("NR NFE"), 3003), QStringLiteral("U"));
    EXPECT_EQ(VERIFICAR_DOC_TERCEIRO(6270, QStringLiteral("NR NFE"), 9999), QStringLiteral("I"));
    sql(V, QStringLiteral("UPDATE fiscal_arqlf_nfse_terceiro SET SIT_REG = 'X' WHERE NR_DF = 67"));
    EXPECT_EQ(VERIFICAR_DOC_TERCEIRO(6270, QStringLiteral("NR NFSE"), 67), QStringLiteral("I"));
    EXPECT_EQ(VERIFICAR_DOC_TERCEIRO(100, QStringLiteral("NR NFSE"), 66), QStringLiteral("I"));
    EXPECT_TRUE(none());
    EXPECT_FALSE(db::hasCurrentConnection());
}

// Each step judges the status in its own way, so one invoice can pass a step and be refused at
// another: 70 at 528 passes 3065 and fails 1532, while 73 at 512 does the reverse.
TEST_F(FiscalLookupsTest, ServiceInvoiceStatusByStep) {
    const QString notice = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-VER PROCESSO");
    const QString statusBox = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> ");
    struct Case {
        int step;
        qint64 key;
        // Empty means that the step is admitted and no box may appear; the title is then not
        // looked at.
        QString text;
        // The 1512 refusal at step 1522 comes under the program's title, the other refusals in the
        // table under the notice title.
        QString title;
    } cases[] = {
        {1522, 70, {}, {}}, {1522, 73, {}, {}},
        {1522, 81, statusBox + QStringLiteral("ST1512 <<- MODULO DE EMISSÃO DE NFSe ,NÃO ESTA HABILITADO PARA A EMISSAO DA NOTA FISCAL NO SEU MUNICIPIO,UTILIZE A OPÇÃO DE INFORMAR "),
         ui::kAppTitle},
        {1532, 73, {}, {}}, {1532, 70, statusBox + QStringLiteral("ST528"), notice},
        {3065, 70, {}, {}}, {3065, 73, statusBox + QStringLiteral("ST512"), notice},
        {1531, 81, {}, {}},
        {1531, 70, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO PRENOTA DE SERVIÇO NÃO ESTA APTA A EMITIR  ->>> ST528"), notice},
        {6270, 70, {}, {}}, {1531, 80, {}, {}},   // no status: no comparison holds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asShown(VERIFICAR_STATUS_NFSE(c.step, c.key)), c.text.isEmpty()) << c.step << " " << c.key;
        EXPECT_TRUE(c.text.isEmpty() ? none() : shown(c.text, ui::vbInformation, c.title)) << c.step << " " << c.key;
    }
    // Key 99 has no row at all, which refuses even at step 6270, where 70 passes. A missing row is
    // thus treated differently from row 80, which exists without a status and is admitted.
    EXPECT_FALSE(asShown(VERIFICAR_STATUS_NFSE(6270, 99)));
    EXPECT_TRUE(shown(QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO")));
    // The received twin: the same rules on its own table, whatever the record state.
    EXPECT_TRUE(asShown(VERIFICAR_STATUS_NFSE_TERCEIRO(1532, 40)));
    EXPECT_FALSE(asShown(VERIFICAR_STATUS_NFSE_TERCEIRO(3065, 40)));
    EXPECT_TRUE(shown(statusBox + QStringLiteral("ST512"), ui::vbInformation, notice));
    EXPECT_TRUE(asShown(VERIFICAR_STATUS_NFSE_TERCEIRO(6270, 41)));
    EXPECT_FALSE(asShown(VERIFICAR_STATUS_NFSE_TERCEIRO(6270, 42)));
    EXPECT_TRUE(shown(QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO")));
    EXPECT_FALSE(db::hasCurrentConnection());
}

// The last argument is the step, and it turns the meaning of a hit around: 1532 wants a number
// that is still free, while 9248 needs one already registered. So 799 passes the first and fails
// the second, and 700 does the opposite.
TEST_F(FiscalLookupsTest, ServiceInvoiceByPrintedNumber) {
    const QString own = QStringLiteral("DOCUMENTO FISCAL - PROPRIO");
    EXPECT_TRUE(asShown(LOCALIZAR_NFSE(own, 99, QStringLiteral("SAIDA"), 799, 1532)));   // not yet registered
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(own, 99, QStringLiteral("SAIDA"), 700, 1532)));
    EXPECT_TRUE(shown(QStringLiteral("Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais ")));
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(own, 99, QStringLiteral("SAIDA"), 799, 9248)));
    EXPECT_TRUE(shown(QStringLiteral("Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais ")));
    EXPECT_TRUE(asShown(LOCALIZAR_NFSE(own, 99, QStringLiteral("SAIDA"), 700, 9248)));   // 528, not cancelled
    // Invoice 72 stands at 528, the status that passes for 70, so this refusal comes from its
    // St_NFSe of 2.
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(QStringLiteral("EMISSÃO PROPRIA"), 99, QStringLiteral("SAIDA"), 702, 9248)));   // cancelled before status
    EXPECT_TRUE(shown(QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), ui::vbInformation, numbered(174)));
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(own, 99, QStringLiteral("SAIDA"), 703, 9248)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Nota Fiscal de Serviço Não pode Ser Cancelada ,Por Favor Verifique o Status do Processo >>>>  ST512 >>>> Status Invalido "),
                      ui::vbInformation, numbered(175)));
    EXPECT_TRUE(asShown(LOCALIZAR_NFSE(own, 99, QStringLiteral("SAIDA"), 703, 1522)));
    // An empty direction refuses without a box, so a caller has to cope with a false answer that
    // explains nothing to the user.
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(own, 99, QString(), 700, 1522)));
    EXPECT_TRUE(none());
    // Received service invoices: only whether the number is registered counts.
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(QStringLiteral("EMISSÃO TERCEIRO"), 99, QStringLiteral("SAIDA"), 600, 1532)));
    EXPECT_TRUE(shown(QStringLiteral("Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais ")));
    EXPECT_TRUE(asShown(LOCALIZAR_NFSE(QStringLiteral("EMISSÃO TERCEIRO"), 99, QStringLiteral("SAIDA"), 600, 9248)));

    // NF-e branch: block and cancel.
    EXPECT_TRUE(asShown(LOCALIZAR_NFSE(QStringLiteral("0"), 55, QStringLiteral("SAIDA"), 1001, 883)));   // 520 is not above 530
    // Record 3 stands at 531, just over the limit of 530. The four question marks in the title are
    // expected literally, in place of a number.
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(QStringLiteral("1"), 55, QStringLiteral("0-Entrada"), 3003, 883)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Nota Fiscal de Serviço Não Pode Ser Bloqueada "), ui::vbInformation,
                      QStringLiteral("Erro de Validação - Anote o Erro .: ????")));
    EXPECT_TRUE(asShown(LOCALIZAR_NFSE(QStringLiteral("1"), 55, QStringLiteral("1"), 4004, 884)));   // 504, annulled rows count here
    // The status decides at 884: 504 on record 4 passes, while 520 on record 1 counts as already
    // cancelled. FATURA does not keep this outgoing record from being found.
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(QStringLiteral("EMISSÃO PROPRIA"), 55, QStringLiteral("FATURA"), 1001, 884)));
    EXPECT_TRUE(shown(QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), ui::vbInformation, numbered(174)));
    // Direction 0 does not match the outgoing record 1, so the search ends in the not-found text
    // rather than in a status refusal.
    EXPECT_FALSE(asShown(LOCALIZAR_NFSE(QStringLiteral("0"), 55, QStringLiteral("0"), 1001, 884)));
    EXPECT_TRUE(shown(kMsg2));
    EXPECT_FALSE(db::hasCurrentConnection());
}

} // namespace
