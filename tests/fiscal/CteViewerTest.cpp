// The own CT-e viewer through the scripted seam: its own number search per step and origin, the
// states and what each shows, the record's labels against the rows, the party roles, the status
// lights, and the loaders no path of the screen runs, called directly. Nothing is written.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "fiscal/FiscalRecordGrids.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/NumberSearch.h"
#include "platform/Controls.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QFont>
#include <functional>
#include <iostream>

using namespace testing_support;

namespace {

// Schema name passed to sql(), so the statement runs against the tables the viewer reads. The form
// definitions go to VANTORIS_DOC instead, and the last test adds a third one for the company
// settings.
const QString V = QStringLiteral("VANTORIS");
const QString kName = QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE");
using Cte = FISCAL_FRMCTe_PROPRIO_DETALHE;
// Message texts are compared whole, so the trailing space here belongs to the expected value.
// Trimming it would fail each test that expects a number not to be found.
const QString kNotFound = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString kUnavailable = QStringLiteral("CONSULTA NÃO DISPONIVEL - NESTA VERSAO");
// Both origins double as the list entries to pick and the text read back from the origin box, so
// they must match the screen's entries letter for letter.
const QString kOwn = QStringLiteral("EMISSÃO PROPRIA"), kThird = QStringLiteral("EMISSÃO TERCEIRO");

// Form 686 with its steps.
const char* kDocs = R"(
INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES (68601, 'DETALHE CTE PROPRIO', 686, 15, 'E');
INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (879, 'NFe', 68601, 'E'), (68602, 'NFCe', 68601, 'E'),
  (68603, 'NFSe', 68601, 'E'), (68604, 'CCENFe', 68601, 'E'), (68605, 'PRENOTA FISCAL', 68601, 'E'), (68606, 'SERIE PECA', 68601, 'E');
)";

// Own outgoing NF-e 123 of a customer's branch (record 468001) with its stages, RMX 4687 of type 5,
// transport, receivable and additional data; a received NF-e of the same number (468002) from a
// supplier; an own entry document 124 and an own NFC-e 125, neither found by the search.
const char* kRows = R"(
INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (46801, 'ANA', 'E'), (46802, 'BETO', 'E'), (46803, 'CAIO', 'E');
INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E'), (4, 'FORNECEDOR', 'E'), (10, 'EMPRESA DO GRUPO', 'E');
INSERT INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO, SIT_REG) VALUES (46801, 'FILIAL', 'E'), (46802, 'MATRIZ', 'E');
INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, NOME_FILIAL, SIT_REG)
  VALUES (4681, 1, 46801, 4681, 'CLIENTE MATRIZ SA', 'CLIENTE FILIAL SUL', 'E');
INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (4682, 4, 46802, 4682, 'FORNECEDOR GAMA', 'E');
INSERT INTO ZTR_UF (cUF, UF, ESTADO) VALUES (35, 'SP', 'SAO PAULO');
INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35);
INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (46801, 'CENTRO', 3550308);
INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (46801, '01001000', 46801);
INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL, CNPJ, IE, CCM, IDcep, SIT_REG)
  VALUES (4680, 10, 46802, 'EMPRESA PROPRIA LTDA', 'EMPRESA FILIAL', '11222333000144', NULL, '998877', 46801, 'E');
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, cUF, serie, PRNF, TLF, OFE, CNOP, tpImp, tpEmis,
  tpAmb, finNFe, indFinal, indPres, procEmi, verProc, dEmi, DT_LDF, dSaiEnt, hSaiEnt, AAMM, vTotNF, vTotPROD, vTotSERV, vTotSEGURADO,
  SPK, CUS, DT_EM, HR_EM, SIT_REG)
  VALUES (468001, 123, 0, 1, 55, 1, 4681, 4681, 35, 1, 2, 'S', '5916', 468001, 2, 2, 2, NULL, 1, NULL, 1, '4.01', '2026-12-01',
  '2026-12-03', '2026-12-04', '07:08:09', '2612', 1234.5, NULL, 10, NULL, 516, 46803, '2026-12-01', '10:11:12', 'E'),
  (468002, 123, 1, 1, 55, 4, 4682, 4682, 35, 2, 2, NULL, NULL, NULL, 1, 1, 1, NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
  500, NULL, NULL, NULL, 510, 46803, '2026-12-05', '09:00:00', 'E'),
  (468003, 124, 0, 0, 55, 1, 4681, 4681, 35, 1, 2, NULL, NULL, NULL, 1, 1, 1, NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
  10, NULL, NULL, NULL, 510, 46803, '2026-12-05', '09:00:00', 'E'),
  (468004, 125, 0, 1, 65, 1, 4681, 4681, 35, 1, 2, NULL, NULL, NULL, 1, 1, 1, NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL,
  10, NULL, NULL, NULL, 510, 46803, '2026-12-05', '09:00:00', 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, HR_EM, CUS, CF_LNF, DT_LNF, HR_LNF, CF_RNF, SIT_REG)
  VALUES (468001, 123, '2026-12-02', '08:09:10', 46801, 46802, '2026-12-03', NULL, 46802, 'E'),
  (468003, 124, '2026-12-05', '09:00:00', 46801, NULL, NULL, NULL, NULL, 'E'), (468004, 125, '2026-12-05', '09:00:00', 46801, NULL, NULL, NULL, NULL, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF, SIT_REG) VALUES (123, '35261211222333000144550010000001231000001234', 4, '1234', 'E');
INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (468002, 123, '2026-12-04', 'E');
INSERT INTO ZTR_PRENOTA (PRNF, NOME_PRENOTA, SIT_REG) VALUES (2, 'PRENOTA COMERCIO', 'E');
INSERT INTO FISCALZTR_OFE (OFE, IDtOFE, OPERACAO_ESPECIFICA, SIT_REG) VALUES ('5916', 46801, 'RETORNO DE CONSERTO', 'E');
INSERT INTO fiscalztr_ofe_idtipo (IDtOFE, TIPO_OFE, SIT_REG) VALUES (46801, 'RETORNO', 'E');
INSERT INTO fiscalztr_natoperacao (CNOP, NATUREZA_OPERACAO, SIT_REG) VALUES (468001, 'RETORNO DE MERCADORIA', 'E');
INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (468001, 4687, 'E');
INSERT INTO VIZOR_RMX (RMX, IDtRMX, SIT_REG) VALUES (4687, 3, 'E');
INSERT INTO VIZOR_RMX_IDTIPO (IDtRMX, TIPO_RMX, SIT_REG) VALUES (3, 'RMX DEVOLUCAO', 'E');
INSERT INTO vizor_expedicao (NR_FISCAL, CF_SPRNF, DT_SPRNF, HR_SPRNF, SIT_REG) VALUES (468001, 46801, NULL, NULL, 'E');
INSERT INTO FIN_RECEITA (NR_RECEITA, NR_FISCAL, vRECEITA, SIT_REG) VALUES (468001, 468001, 2500.75, 'E'), (468004, 468001, 1, 'E');
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, cFRETE, SIT_REG) VALUES (468001, 468001, 1, 468001, 'E');
INSERT INTO sis_transporte_MODfrete (ModFrete, MODALIDADE_FRETE, CONTA_FRETE, SIT_REG) VALUES (1, 'DESTINATARIO', 'POR CONTA DO DESTINATARIO', 'E');
INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, infAdFisco, infAdCpl, SIT_REG) VALUES (468001, 'FISCO', 'CONTRIBUINTE', 'E');
INSERT INTO ZTR_STATUS (SPK, STATUS) VALUES (516, 'LIBERAR NFE');
)";

// Each test seeds rows in prepare(), opens the viewer through open() and does its checking inside
// the callback, while the form is still on screen. The tests share one set of rows, so a changed
// amount, date or code there has to be carried into the expected texts of several tests.
class CteViewerTest : public ScreenTest {
protected:
    CteViewerTest() : ScreenTest({.demo = false, .writesNothing = true}) {}
    void prepare() override {
        // The form's steps must be in place before a viewer opens, because the step list and the
        // LBLPRC caption are expected from them. Accented text appears only in the second script's
        // world of names and messages, while this one is plain ASCII and can go through
        // fromLatin1.
        sql(QStringLiteral("VANTORIS_DOC"), QString::fromLatin1(kDocs));
        sql(V, QString::fromUtf8(kRows));
        // Company 4680 is the SIS_RS_EMPRESA row of the fixture. The party tests expect its name,
        // tax number and address on the company's side of the document, so this code and that row
        // must change together.
        login::edit().companyCode = QStringLiteral("4680");
    }
    // The viewer opened for its own search (the caller context is its own title); `check` runs
    // while it is shown, then "&Sair" closes it.
    void open(const std::function<void(Cte&)>& check, const QString& caller = QStringLiteral("DETALHE CTe PROPRIO"),
              const fiscalkeys::Document& key = {}) {
        // Records that the callback really ran. Without it, a form that never opened would skip
        // every check inside the callback and the test would still pass.
        bool shown = false;
        // The callback has to be registered before the registry opens the form, since it runs
        // while the form is being shown and registry::open is the last step that can trigger it.
        ui->onShow(kName, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<Cte*>(f);
            // A fatal assertion leaves only the function it stands in. One that fails inside
            // `check` therefore returns here and the exit button is still clicked; this one leaves
            // the callback itself, before that click.
            ASSERT_NE(v, nullptr);
            check(*v);
            v->BtSair->click();
        });
        viewer::HandOver h;
        h.caller = caller;
        // With the default key no document number is handed over, which is the case of a user who
        // searches on the screen. The hand-over tests pass {.number = 123} or {.number = 124}
        // instead.
        h.key = viewer::RecordKey(key);
        viewer::registry::open(kName, h);
        EXPECT_TRUE(shown);
    }
    // isVisibleTo() asks whether the widget would show if the form did, so a hidden frame or page
    // between the two also makes it false. A widget on a page behind the current one therefore
    // counts as not visible; such widgets are tested with isHidden().
    static bool visible(Cte& v, const char* name) { return v.widget(QString::fromLatin1(name))->isVisibleTo(&v); }
    // Returns the visible buttons in the fixed order of this list, not in screen order. Expected
    // lists must keep the same order, because QStringList compares position by position.
    static QStringList buttons(Cte& v) {
        QStringList out;
        for (const char* b : {"BTDANFE", "BTXML", "BTPDF", "BTRPROD", "BTCANCELAR", "BtSair"})
            if (visible(v, b)) out << QString::fromLatin1(b);
        return out;
    }
    // Step, origin and number as a user gives them.
    static void search(Cte& v, const QString& step, const QString& origin, const QString& number) {
        // The step goes first because picking it leads to the INFORMAR state and leaves the origin
        // on "EMISSÃO PROPRIA". An origin picked earlier could be overwritten.
        v.CMBSEL->pick(step);
        // Skips the pick when the box already holds the wanted origin, so the own-emission cases
        // run on the default that the step leaves, and only third-party cases exercise a change.
        if (origin != v.CMBOPCAO->Text()) v.CMBOPCAO->pick(origin);
        // The carriage return at the end is the Enter key that starts the search; typing the
        // digits alone only fills the box.
        ui::sendKeys(v.TXTNUMERO, number + QStringLiteral("\r"));
    }
};

TEST_F(CteViewerTest, OpensOnItsStepsWithTheEmptyCollectionList) {
    open([](Cte& v) {
        EXPECT_EQ(v.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(v.LBLPRC->Caption(), QStringLiteral("68601"));
        // One entry for each of the six vantoris_doc_pke_processo rows seeded under PRC 68601.
        EXPECT_EQ(v.CMBSEL->ListCount(), 6);
        EXPECT_EQ(buttons(v), QStringList{QStringLiteral("BtSair")});
        // The first frame offers the step, the second takes the number. Only the first may show
        // before a step is picked.
        EXPECT_TRUE(visible(v, "FRAOPCAO"));
        EXPECT_FALSE(visible(v, "FRAPESQUISA"));
        EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
        EXPECT_EQ(v.LBLAJUDA->Caption(), QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
        ASSERT_TRUE(v.GRIDDADOS->isVisibleTo(&v));
        EXPECT_EQ(v.GRIDDADOS->Cols(), 16);
        // A single row means the header alone: the list has its 16 columns set up but holds no
        // data yet.
        EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(v.GRIDDADOS->TextMatrix(0, 3), QStringLiteral("PROTOCOLO COLETA "));
        EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    });
    // Checked after the form has closed, so a message raised by the opening, the idle screen or
    // the exit button would all fail it.
    EXPECT_TRUE(ui->messages.empty());
}

// Each step and origin, each number: what the search finds, what it says and where it leaves the screen.
TEST_F(CteViewerTest, SearchesByStepAndOrigin) {
    // `said` lists the messages in the order they appear. `buttons` counts only when a record is
    // shown; for a number not found the loop expects the plain pair whatever the row says.
    struct Case {
        const char* step;
        QString origin;
        const char* typed;
        const char* shows;   // LBLNR_FISCAL of the record shown; empty: not found
        QStringList said;
        QStringList buttons;
    };
    // The full set is expected under the NFe step alone. Other steps that reach the same record,
    // such as PRENOTA FISCAL with 123, show just cancel and exit.
    const QStringList all{QStringLiteral("BTDANFE"), QStringLiteral("BTXML"), QStringLiteral("BTPDF"), QStringLiteral("BTRPROD"),
                          QStringLiteral("BTCANCELAR"), QStringLiteral("BtSair")};
    const QStringList plain{QStringLiteral("BTCANCELAR"), QStringLiteral("BtSair")};
    // Steps with the unavailable notice still run the search: NFCe with 123 gives the notice and
    // then shows record 468001, while NFSe with 999 gives the notice first and the not-found text
    // second. Numbers 124 and 125 exist in the fixture but differ in tpNF or IDmDF from what the
    // own search accepts.
    const QList<Case> cases{
        {"NFe", kOwn, "123", "468001", {}, all},
        // A received document of the same number is that document, never the own one.
        {"NFe", kThird, "123", "468002", {}, all},
        {"NFe", kOwn, "124", "", {kNotFound}, plain},        // an entry document
        {"NFe", kOwn, "125", "", {kNotFound}, plain},        // an NFC-e
        {"NFe", kThird, "124", "", {kNotFound}, plain},
        {"NFe", kOwn, "99999999999", "", {kNotFound}, plain},   // beyond 32 bits: no statement
        {"NFe", kOwn, "12P", "", {kNotFound}, plain},        // the label's letter passes, and names nothing
        {"PRENOTA FISCAL", kOwn, "123", "468001", {}, plain},
        {"NFCe", kOwn, "123", "468001", {kUnavailable}, plain},
        {"NFSe", kOwn, "999", "", {kUnavailable, kNotFound}, plain},
        {"CCENFe", kThird, "123", "468002", {kUnavailable}, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.origin.toStdString() + " " + c.typed);
        // Drops the messages of the case before, so that the comparison below sees only what this
        // search said.
        ui->clear();
        // Every case gets a newly opened viewer, which keeps a label left by one record from
        // passing as the result of the next.
        open([&](Cte& v) {
            search(v, QString::fromLatin1(c.step), c.origin, QString::fromLatin1(c.typed));
            EXPECT_EQ(ui->texts(), c.said);
            // The state is SEL after a failed search as well as after a successful one, so it
            // can't tell the two apart. The visible frames and the record label do that.
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QString::fromLatin1(c.shows));
            // An empty string starts with its terminator, so an empty `shows` gives false.
            const bool found = *c.shows != 0;
            EXPECT_EQ(v.TABGERAL->isVisibleTo(&v), found);
            EXPECT_EQ(visible(v, "FRAMOSTRA"), found);
            EXPECT_EQ(visible(v, "FRAPESQUISA"), !found) << "a number not found leaves the search on screen";
            // The document number is padded with zeros to six digits: 123 is shown as 000123.
            if (found) EXPECT_EQ(v.cap(QStringLiteral("LBLNR_DF")), QStringLiteral("000123"));
            EXPECT_EQ(buttons(v), found ? c.buttons : plain);
        });
    }
}

// One viewer is kept open through the whole test, so each step pick starts from what the previous
// one left. The order of the blocks is part of the scenario.
TEST_F(CteViewerTest, PromptsAndKeysByStep) {
    open([&](Cte& v) {
        v.CMBSEL->pick(QStringLiteral("NFe"));
        EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
        EXPECT_EQ(v.CMBOPCAO->ListCount(), 2);
        // The search() helper relies on this default when it leaves the origin box alone.
        EXPECT_EQ(v.CMBOPCAO->Text(), kOwn);
        EXPECT_EQ(v.control<ui::Label>(QStringLiteral("LBLMOSTRAOS"))->Caption(), QStringLiteral("INFORME A NFe E TECLE ENTER"));
        EXPECT_EQ(v.focusWidget(), v.TXTNUMERO) << "the number typed next goes into its box, not into a button";
        ui::sendKeys(v.TXTNUMERO, QStringLiteral("1,2.3ab"));
        // Typing 1,2.3ab under the NFe step leaves 123: the comma, the dot and both letters are
        // refused one key at a time.
        EXPECT_EQ(v.TXTNUMERO->Text(), QStringLiteral("123"));
        // Empties the box so that the Enter that follows tests the empty case, and so that the
        // serial step below doesn't append to the 123 already typed.
        v.TXTNUMERO->clear();
        ui::sendKeys(v.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_TRUE(ui->messages.empty()) << "Enter on an empty box says nothing";
        EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
        v.CMBSEL->pick(QStringLiteral("SERIE PECA"));
        ui::sendKeys(v.TXTNUMERO, QStringLiteral("1,2.3ab"));
        // The comma and the dot are still refused here, so the filter differs between steps only
        // in how it treats these letters.
        EXPECT_EQ(v.TXTNUMERO->Text(), QStringLiteral("123ab")) << "letters pass as typed under a serial step";
        v.CMBSEL->pick(QStringLiteral("PRENOTA FISCAL"));
        EXPECT_EQ(v.control<ui::Label>(QStringLiteral("LBLMOSTRAOS"))->Caption(), QStringLiteral("INFORME A PRENOTA E TECLE ENTER"));
        EXPECT_EQ(v.focusWidget(), v.TXTNUMERO);
        // The origin picked writes the issuer identification; another text changes nothing.
        v.CMBOPCAO->pick(kThird);
        // The label takes the same codes as the IDF_EM column, 1 for third-party and 0 for own
        // documents. Picking both in turn proves that the second choice replaces the first.
        EXPECT_EQ(v.cap(QStringLiteral("LBLIDF_EM")), QStringLiteral("1"));
        v.CMBOPCAO->pick(kOwn);
        EXPECT_EQ(v.cap(QStringLiteral("LBLIDF_EM")), QStringLiteral("0"));
    });
}

// Reads record 468001 through a real search and compares the labels with the seeded rows, so it
// covers the joins from the record to its stages, operation, RMX, freight, receivable and parties
// in one pass.
TEST_F(CteViewerTest, ShowsTheRecordOnEveryTab) {
    open([&](Cte& v) {
        search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("123"));
        // Several values tell sources apart. The document date 02/12/2026 comes from the own NF-e
        // row, while the pre-note stage shows the record's 01/12/2026. Two receivables exist,
        // 2500.75 and 1, and the label shows 2.500,75, not their sum. A missing release hour drops
        // that part and its dash, giving BETO-03/12/2026. NULL totals read 0,00, while a NULL
        // finNFe leaves its code and its text empty. The customer, a FILIAL, is named by
        // NOME_FILIAL; the company, a MATRIZ, by RAZAO_SOCIAL.
        const QList<std::pair<const char*, const char*>> labels{
            {"LBLNR_DF", "000123"}, {"LBLDT_DF", "02/12/2026"}, {"LBLtpNF", "1"}, {"LBLNFS", "X"}, {"LBLNFE", ""}, {"LBLSERIE", "1"},
            {"LBLIDmDF", "55"}, {"LBLVERSAO", "4.01"}, {"LBLtpImp", "2"}, {"LBLFORMATOIMPDANFE", "2-PAISSAGEM"},
            {"LBLtpEmis", "2"}, {"LBLTPEMISSAO", "2-contigencia"}, {"LBLtpAmb", "2"}, {"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"},
            {"LBLfinNFe", ""}, {"LBLNOMEFINALIDADE", ""}, {"LBLindFinal", "1"}, {"LBLINDICA_FINAL", "1-CONSUMIDOR FINAL"},
            {"LBLprocEmi", "1"}, {"LBLPROCESSOEMISSNFE", "ENISSAO DA NFE AVULSA PELO FISCO"},
            {"LBLCHAVE", "35261211222333000144550010000001231000001234"}, {"LBLcDV", "4"}, {"LBLcNF", "1234"},
            {"LBLNFe_EMITIDAPOR", "ANA-02/12/2026-08:09:10"}, {"LBLNR_FISCAL", "468001"}, {"LBLPRNF", "2"},
            {"LBLTIPO_PRENOTA", "PRENOTA COMERCIO"}, {"LBLPRENOTA_EMITIDAPOR", "CAIO-01/12/2026-10:11:12"},
            {"LBLSEPARADOPOR", "ANA"}, {"LBLNFe_LIBERADAPOR", "BETO-03/12/2026"}, {"LBLNFe_REGISTRADAPOR", "BETO"},
            {"LBLRMX", "4687"}, {"LBLIDtRMX", "3"}, {"LBLTIPO_RMX", "RMX DEVOLUCAO"}, {"LBLRMX_EMITIDOPOR", "CAIO-01/12/2026-10:11:12"},
            {"LBLTLF", "S"}, {"LBLTIPO_LANCAMENTOFISCAL", "S-Saida"}, {"LBLOFE", "5916"}, {"LBLOPERACAO_ESPECIFICA", "RETORNO DE CONSERTO"},
            {"LBLIDtOFE", "46801"}, {"LBLTIPO_OFE", "RETORNO"}, {"LBLIDF_EM", "0"}, {"LBLIDENTIFICA_EMITENTE", "0- Emissão própria"},
            {"LBLDT_LDF", "03/12/2026"}, {"LBLdSaiEnt", "04/12/2026"}, {"LBLhSaiEnt", "07:08:09"}, {"LBLAAMM", "2612"},
            {"LBLCNOP", "468001"}, {"LBLNATUREZAOP", "RETORNO DE MERCADORIA"}, {"LBLvTotNF", "1.234,50"}, {"LBLvTotPROD", "0,00"},
            {"LBLvTotServ", "10,00"}, {"LBLvTotSEGURADO", "0,00"}, {"LBLvRECEITA", "2.500,75"}, {"LBLMODFRETE", "1"},
            {"CMBMODFRETE", "POR CONTA DO DESTINATARIO"}, {"LBLcFRETE", "468001"}, {"CMBFRETE", ""}, {"LBLinfAdFisco", "FISCO"},
            {"LBLinfAdCpl", "CONTRIBUINTE"}, {"LBLSTATUSVANTORIS", "LIBERAR NFE"}, {"LBLSPK", "516"}, {"LBLIDtRS", "1"}, {"LBLCRS", "4681"},
            // Parties: the company issued it, the customer's branch received it.
            {"LBLTPRS_EMITENTE", "EMPRESA"}, {"LBLEMITENTE", "EMPRESA PROPRIA LTDA"}, {"LBLCNPJ_EMIT", "11222333000144"},
            {"LBLIE_EMIT", ""}, {"LBLUFE", "SP"}, {"LBLcUFE", "35"}, {"LBLCCM", "998877"}, {"LBLCMFG", "3550308"},
            {"LBLTPRS_DESTINATARIO", "CLIENTE"}, {"LBLDESTINATARIO", "CLIENTE FILIAL SUL"},
        };
        // Expected texts hold accented letters and need fromUtf8; the label names are ASCII. The
        // label name is printed on failure, since all comparisons share this one line.
        for (const auto& [label, text] : labels) EXPECT_EQ(v.cap(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
        // Outgoing: the RMX page and the expedition frame; the receipt's stay off.
        EXPECT_TRUE(v.TABNOTA->TabVisible(3));
        EXPECT_FALSE(v.TABNOTA->TabVisible(2));
        // On a page behind the first: shown with its page.
        EXPECT_FALSE(v.widget(QStringLiteral("FRAPRENOTA_SAIDA"))->isHidden());
        EXPECT_TRUE(v.widget(QStringLiteral("FRAPRENOTA_ENTRADA"))->isHidden());
        // Covers indexes 0 to 7, so no page of the main tab may be missing for a complete record;
        // the next check wants the first of them in front.
        for (int t = 0; t < 8; ++t) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
        EXPECT_EQ(v.TABGERAL->Tab(), 0);
        EXPECT_FALSE(visible(v, "FRAPRODUTOSEL"));
        EXPECT_EQ(v.GRIDPEDIDO->Cols(), 25);
    });
}

// Runs first record, cancel, second record, cancel and a failed search in one open viewer.
// Reopening it between the steps would start with empty labels and prove nothing about leftovers.
TEST_F(CteViewerTest, TheNextRecordAndCancelKeepNothingOfTheFirst) {
    open([&](Cte& v) {
        search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("123"));
        // A precondition for the later checks: the operation must be filled now, or finding it
        // empty after the second search would be no evidence that it was cleared.
        ASSERT_EQ(v.cap(QStringLiteral("LBLOFE")), QStringLiteral("5916"));
        v.BTCANCELAR->click();
        EXPECT_EQ(v.state(), QStringLiteral("INICIAR"));
        EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
        // Cancel brings back the 16-column collection list, which is the grid clicked next.
        EXPECT_EQ(v.GRIDDADOS->Cols(), 16);
        // The collection list shows the record confirmed last again.
        v.GRIDDADOS->Click();
        EXPECT_EQ(v.state(), QStringLiteral("SEL"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("468001"));
        v.BTCANCELAR->click();
        // Both documents carry number 123, so only the origin separates them. A search that
        // ignored it could return to 468001.
        search(v, QStringLiteral("NFe"), kThird, QStringLiteral("123"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("468002"));
        // Record 468002 has no row or value behind any of these labels, whereas the first record
        // filled them all. Text found here could only have been left by 468001.
        for (const char* l : {"LBLOFE", "LBLOPERACAO_ESPECIFICA", "LBLRMX", "LBLTIPO_RMX", "LBLinfAdFisco", "LBLvRECEITA", "LBLCHAVE",
                              "LBLNFe_EMITIDAPOR", "LBLCMFG"})
            EXPECT_EQ(v.cap(QString::fromLatin1(l)), QString()) << l;
        // Amounts are the exception to the empty labels: a missing total is written as 0,00.
        EXPECT_EQ(v.cap(QStringLiteral("LBLvTotPROD")), QStringLiteral("0,00"));
        // The supplier issued it; the company received it, named as a party is.
        EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("FORNECEDOR GAMA"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLTPRS_EMITENTE")), QStringLiteral("FORNECEDOR"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("EMPRESA PROPRIA LTDA"));
        // The company's kind reads "EMPRESA" when it issues the document, but takes the register's
        // type name, "EMPRESA DO GRUPO", when it receives it.
        EXPECT_EQ(v.cap(QStringLiteral("LBLTPRS_DESTINATARIO")), QStringLiteral("EMPRESA DO GRUPO"));
        // A number not found after a record: the record stays hidden, the search on screen.
        v.BTCANCELAR->click();
        // Clears the message list, so the single not-found text below must come from this search.
        ui->clear();
        search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("777"));
        EXPECT_EQ(ui->texts(), QStringList{kNotFound});
        EXPECT_FALSE(v.TABGERAL->isVisibleTo(&v));
        // A click on the list now has no confirmed document: nothing is read and nothing stays.
        v.GRIDDADOS->Click();
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString());
    });
}

// With a caller title and a number handed over, the viewer goes straight to the record, without
// the step and origin choices. The three openings cover an outgoing document, an entry document
// and a caller that passes no number.
TEST_F(CteViewerTest, OpenedByTheSearchScreenShowsItsOwnDocument) {
    open(
        [&](Cte& v) {
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("468001"));
            // The document buttons stay off although the same record shows all six when reached
            // through the NFe step.
            EXPECT_EQ(buttons(v), (QStringList{QStringLiteral("BTCANCELAR"), QStringLiteral("BtSair")}));
            // Cancel shows the same record again.
            v.BTCANCELAR->click();
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("468001"));
        },
        QStringLiteral("DETALHE NFe-NFe PROPRIA"), {.number = 123});
    // An own entry document handed over: its receipt page instead of the RMX's.
    open([&](Cte& v) {
        // Number 124 is reached by this route, although the screen's own search answers it with
        // the not-found text because its tpNF is 0.
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("468003"));
        EXPECT_TRUE(v.TABNOTA->TabVisible(2));
        EXPECT_FALSE(v.TABNOTA->TabVisible(3));
        EXPECT_FALSE(v.widget(QStringLiteral("FRAPRENOTA_ENTRADA"))->isHidden());
    },
         QStringLiteral("DETALHE NFe-NFe PROPRIA"), {.number = 124});
    // Any other opener with no key: an empty record, no statement without its key.
    open([&](Cte& v) {
        EXPECT_EQ(v.state(), QStringLiteral("SEL"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QString());
    },
         QStringLiteral("OUTRA TELA"));
    // The list isn't cleared between the three openings, so this covers all of them, including the
    // one without a key.
    EXPECT_TRUE(ui->messages.empty());
}

// Who issued and who received, by the issuer identification and the direction.
TEST_F(CteViewerTest, PartyRolesAsATable) {
    // The first four fields are the inputs written to the labels, the next five the expected
    // texts, and the last one the number of messages.
    struct Case {
        const char *idfEm, *tpNF, *kind, *crs;
        const char *issuerKind, *issuer, *recipientKind, *recipient, *cnpj;
        int messages;
    };
    // An own document (0) with tpNF 1 has the company as issuer and the party as recipient; with
    // tpNF 0 the two change places. A third-party document (1) has the party as issuer for either
    // tpNF. An empty tpNF or an issuer code of 2 fills neither side. The tax number is expected
    // only where the company is the issuer, so 0/1 gives 11222333000144 and 1/1 leaves it empty.
    const QList<Case> cases{
        {"0", "1", "1", "4681", "EMPRESA", "EMPRESA PROPRIA LTDA", "CLIENTE", "CLIENTE FILIAL SUL", "11222333000144", 0},
        {"1", "1", "4", "4682", "FORNECEDOR", "FORNECEDOR GAMA", "EMPRESA DO GRUPO", "EMPRESA PROPRIA LTDA", "", 0},
        {"1", "0", "4", "4682", "FORNECEDOR", "FORNECEDOR GAMA", "EMPRESA DO GRUPO", "EMPRESA PROPRIA LTDA", "", 0},
        {"0", "0", "1", "4681", "CLIENTE", "CLIENTE FILIAL SUL", "EMPRESA DO GRUPO", "EMPRESA PROPRIA LTDA", "", 0},
        {"0", "", "1", "4681", "", "", "", "", "", 0},
        {"2", "1", "1", "4681", "", "", "", "", "", 0},
        // A party the register lacks: said once; the company's side still shows.
        {"0", "1", "1", "9999", "EMPRESA", "EMPRESA PROPRIA LTDA", "", "", "11222333000144", 1},
        // A kind without a register here, or a code that is no number: no party, nothing said.
        {"0", "1", "7", "4681", "EMPRESA", "EMPRESA PROPRIA LTDA", "", "", "11222333000144", 0},
        {"0", "1", "1", "ABC", "EMPRESA", "EMPRESA PROPRIA LTDA", "", "", "11222333000144", 0},
    };
    open([&](Cte& v) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.idfEm) + "/" + c.tpNF + "/" + c.kind + "/" + c.crs);
            ui->clear();
            // Empties the output labels first. Cases that expect nothing to be written would
            // otherwise read the names of the case before and fail.
            for (const char* l : {"LBLTPRS_EMITENTE", "LBLEMITENTE", "LBLTPRS_DESTINATARIO", "LBLDESTINATARIO", "LBLCNPJ_EMIT"})
                v.setCap(QString::fromLatin1(l), QString());
            // MOSTRAR_RAZAO takes its inputs from these four labels, which is why no record has to
            // be loaded: setting the labels by hand is enough to reach combinations the fixture
            // has no document for.
            v.setCap(QStringLiteral("LBLIDF_EM"), QString::fromLatin1(c.idfEm));
            v.setCap(QStringLiteral("LBLtpNF"), QString::fromLatin1(c.tpNF));
            v.setCap(QStringLiteral("LBLIDtRS"), QString::fromLatin1(c.kind));
            v.setCap(QStringLiteral("LBLCRS"), QString::fromLatin1(c.crs));
            v.MOSTRAR_RAZAO();
            EXPECT_EQ(v.cap(QStringLiteral("LBLTPRS_EMITENTE")), QString::fromUtf8(c.issuerKind));
            EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString::fromUtf8(c.issuer));
            EXPECT_EQ(v.cap(QStringLiteral("LBLTPRS_DESTINATARIO")), QString::fromUtf8(c.recipientKind));
            EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QString::fromUtf8(c.recipient));
            EXPECT_EQ(v.cap(QStringLiteral("LBLCNPJ_EMIT")), QString::fromUtf8(c.cnpj));
            // The cast makes both sides int, which avoids a signed and unsigned comparison.
            EXPECT_EQ(int(ui->messages.size()), c.messages);
            // Reads the last message only when one is expected, because last() has nothing to
            // return from an empty list.
            if (c.messages) EXPECT_EQ(ui->last().text, QStringLiteral("NAO HA DADOS NA TABELA !"));
        }
    });
}

// The five lights from letters 13 and 15 to 18 of the status's stage pattern.
TEST_F(CteViewerTest, StatusLightsForATableOfStatuses) {
    // Colours as one number with red in the lowest byte, the form toBgr() returns. E is 255, pure
    // red; A is 0xC000, green at 192; L is 33023 or 0x80FF, red 255 with green 128, an orange; D
    // is 8421631 or 0x8080FF, a pale red that the lights have before any painting.
    constexpr qint64 E = 255, A = 0xC000, L = 33023, D = 8421631;
    struct Case {
        const char* spk;
        // Five entries in the order of the label names in the loop below. Reordering one list
        // without the other would compare a light with its neighbour's colour.
        QList<qint64> lights;   // RMX, REGISTRAR, LIBERAR, CTRL SAIDA, PROTOCOLO
        const char* position;
    };
    // The order of the cases matters because all share one viewer. The empty status must come
    // first, while the lights still have their initial colour, and ABC must follow 9999, whose
    // five E lights it is expected to keep. From 510 to 520 each status has a single L, with A on
    // the lights before it and E on those after: 516 gives A, A, L, E, E.
    const QList<Case> cases{
        {"", {D, D, D, D, D}, ""},   // no status: nothing painted
        {"510", {L, E, E, E, E}, "SEPARAR PRENOTA"},
        {"516", {A, A, L, E, E}, "LIBERAR NFe"},
        {"592", {A, L, E, E, E}, "REGISTRAR NFe"},
        {"597", {A, A, A, L, E}, "EMITIR ENTREGA"},
        {"520", {A, A, A, A, L}, "CTRL SAIDA-COLETAR "},
        {"9999", {E, E, E, E, E}, ""},
        {"ABC", {E, E, E, E, E}, ""},   // no number: what was painted stays
    };
    open([&](Cte& v) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.spk);
            v.setCap(QStringLiteral("LBLSPK"), QString::fromLatin1(c.spk));
            v.MOSTRAR_STATUS();
            // Steps through the expected colours together with the label names, one per pass.
            int i = 0;
            for (const char* box : {"LBLMS_EXPEDICAO", "LBLMS_NF_REGISTRO", "LBLMS_NF_LIBERAR", "LBLMS_CTRLSAIDA_COL_ENTREGA", "LBLMS_NF_CTRLSAIDA"}) {
                auto* l = v.findChild<ui::Label*>(QString::fromLatin1(box));
                // Stops the check if no label has this name, since the next line would dereference
                // a null pointer.
                ASSERT_NE(l, nullptr) << box;
                EXPECT_EQ(ui::toBgr(l->palette().color(QPalette::Window)), c.lights[i++]) << box;
            }
            // The position text is compared only for statuses that are numbers. For the empty
            // status and for ABC the table's last column isn't checked.
            if (*c.spk && QString::fromLatin1(c.spk) != QLatin1String("ABC"))
                EXPECT_EQ(v.findChild<ui::Label*>(QStringLiteral("LBLSTATUSPARADO"))->Caption(), QString::fromUtf8(c.position));
        }
        // After all the repainting the light's own caption is unchanged: painting alters the
        // colour, not the text.
        EXPECT_EQ(v.findChild<ui::Label*>(QStringLiteral("LBLMS_NF_LIBERAR"))->Caption(), QStringLiteral("LIBERAR"));
    });
}

// The RMX grid by the record's RMX type: service units for 1 and 2, goods for 5, untouched otherwise.
TEST_F(CteViewerTest, TheRmxGridByItsType) {
    // Item 2 is inserted before item 1, so a grid in insertion order would be noticed. Item 2 also
    // has different orders in OS_ADECLI (46911) and OS_UTIL (46912), which shows whose label and
    // serial the grid takes.
    sql(V, QStringLiteral(
               "INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA) VALUES (46911, 'P046911', 'SN11'), (46912, 'P046912', 'SN12');"
               "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, OS_UTIL, SIT_ITEM, nVDA, SIT_REG) VALUES"
               " (4687, 2, 1, 801, 46911, 46912, 'REPARADO', 4695, 'E'), (4687, 1, 1, 801, 46911, 46911, 'REPARADO', 4695, 'E');"
               "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, nVDA, SERIE_PECA, CTRL_INTERNO) VALUES (46921, 801, 4695, 'SV1', 'CV1'),"
               " (46922, 801, 4695, 'SV2', 'CV2');"));
    // Takes the write count again after the test's own inserts, so that the baseline is the seeded
    // state and not the one before it.
    writesBefore = writes();
    const QString kNone = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
    struct Case {
        const char* type;
        int cols, rows;
        QStringList said;
    };
    // Row counts include the header. Types 1 and 2 give 3, the header and two RMX lines. Type 5
    // gives 5, the header and four rows: two RMX lines and two stock units share CODPROD 801 and
    // nVDA 4695, which makes 2 × 2 pairs. The value -1 stands for "as it was before the search".
    const QList<Case> cases{{"1", 17, 3, {}}, {"2", 17, 3, {}}, {"5", 8, 5, {}}, {"3", -1, -1, {}}, {"4", -1, -1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Runs on every pass and is itself a write, hence the new baseline on the next line.
        sql(V, QStringLiteral("UPDATE VIZOR_RMX SET IDtRMX = %1 WHERE RMX = 4687").arg(QString::fromLatin1(c.type)));
        writesBefore = writes();
        ui->clear();
        open([&](Cte& v) {
            // Must be read before the search: for types 3 and 4 the expected size is whatever the
            // grid had when the form opened.
            const int colsBefore = v.GRIDRELDADOS->Cols(), rowsBefore = v.GRIDRELDADOS->Rows();
            search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("123"));
            EXPECT_EQ(ui->texts(), c.said);
            EXPECT_EQ(v.GRIDRELDADOS->Cols(), c.cols < 0 ? colsBefore : c.cols);
            EXPECT_EQ(v.GRIDRELDADOS->Rows(), c.rows < 0 ? rowsBefore : c.rows);
            // Only the service layout has 17 columns, so the cell checks are skipped for the goods
            // layout and for the untouched grid.
            if (c.cols == 17) {
                EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(1, 0), QStringLiteral("1"));
                EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(2, 9), QStringLiteral("P046912")) << "the OS_UTIL order's label";
                EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(2, 10), QStringLiteral("SN12"));
                EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(2, 15), QString());
            }
        });
    }
    // A service RMX without its units: the header alone and the message.
    sql(V, QStringLiteral("UPDATE VIZOR_RMX SET IDtRMX = 1 WHERE RMX = 4687; DELETE FROM VIZOR_RMX_RELDADOS WHERE RMX = 4687"));
    writesBefore = writes();
    ui->clear();
    open([&](Cte& v) {
        search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("123"));
        EXPECT_EQ(ui->texts(), QStringList{kNone});
        EXPECT_EQ(v.GRIDRELDADOS->Rows(), 1);
    });
}

// ---- the loaders no path of the screen runs ---------------------------------------------

const char* kLoaderRows = R"(
INSERT INTO FIN_RECEITA_RELCREDITO (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, OPERACAO_FINANCEIRA, NR_FATURA, DT_PAGO, vPAGO)
  VALUES (4691, 1, '4691-1', '2026-12-10', 1500.5, 'BOLETO', 77, '2026-12-11', 1500.5), (4691, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
UPDATE FISCAL_ARQLF SET RMR = 30, DT_DF = '2020-10-05', CNOP = NULL, SPK = NULL WHERE NR_FISCAL = 468003;
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, RMR, DT_DF, DT_EM, CNOP, SPK, SIT_REG) VALUES (468011, 124, 10, '2020-10-06', '2020-10-07', 1, 516, 'E'),
  (468012, 124, 20, NULL, NULL, 2, 9999, 'E');
INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, RMR, CODIGO, PARTNUMBER, QTDE, vUNITARIO, vTOTAL) VALUES (468011, 2, 10, 'B', 'PN-B', 1.5, NULL, 1234.5),
  (468011, 1, 10, 'A', 'PN-A', 2, 3, 6);
INSERT INTO RELPRENOTADETALHE (NR_FISCAL, CODIGO, QTDE, CTRLI_ADECLI, SERIE_ADECLI, OS_ADECLI, RMD, OS_UTIL)
  VALUES (468001, 'P1', 1, 'P000101', 'S-101', 101, 2, 46901), (468001, NULL, 3, NULL, NULL, 102, 4, 46999);
INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (46901, 'P046901', 'S-46901', 'E');
INSERT INTO OS_PRODUTO (C_PROD, NOME_PRODUTO, PARTNUMBER) VALUES ('P1', 'PLACA MAE', 'PN-P1');
INSERT INTO ESTOQUE (C_PECA, NOME_PECA, PARTNUMBER) VALUES ('P1', 'PLACA MAE ESTOQUE', 'PN-EST-P1');
INSERT INTO ESTOQUE_PARTN (C_PECA, PARTN, PN_CLIENTE) VALUES ('P1', 'PX', 'PN-CLI-P1');
INSERT INTO RELNOTA (NR_FISCAL, ITEM, CODIGO, NCM, ORIG, CST_ICMS, uCOM, QTDE, vUNITARIO, vBC_ICMS, vICMS, vIPI, pICMS, pIPI)
  VALUES (468001, 2, 'B', NULL, '0', NULL, NULL, NULL, 1234.5, 10, NULL, NULL, NULL, NULL), (468001, 1, 'A', '8471', '1', '00', 'UN', 2, 3, 6, 1.08, 0, 18, 0);
)";

// Calls each loader directly with the open form as its target. No record is searched first, so the
// keys passed in are the only selection, and the returned count is compared with the seeded rows.
TEST_F(CteViewerTest, InstalmentEntryBookPreNoteAndBodyLoadersOnFixtures) {
    sql(V, QString::fromLatin1(kLoaderRows));
    writesBefore = writes();
    open([&](Cte& v) {
        namespace rg = recordgrids;
        // Joins a whole row into one string with a bar between cells. An empty cell shows as two
        // adjoining bars, so a row of ten columns always has nine bars, and a missing or extra
        // column fails the comparison too.
        const auto row = [](const ui::FlexGrid* g, int r) {
            QStringList cells;
            for (int c = 0; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
            return cells.join(QLatin1Char('|'));
        };
        // Instalments: ten columns, eight titled; an empty amount "0,00", empty payment cells.
        EXPECT_EQ(rg::credits::CARREGAR_GRIDFATURA(&v, 4691).count, 2);
        EXPECT_EQ(v.GRIDFATURA->Cols(), 10);
        EXPECT_EQ(row(v.GRIDFATURA, 0), QStringLiteral("PARCELA|FATURA|VENCIMENTO|VL.FATURA|COBRANÇA|NR FATURA|DATA PGTO|VALOR PAGO||"));
        EXPECT_EQ(v.GRIDFATURA->TextMatrix(1, 3), QStringLiteral("1.500,50"));
        EXPECT_EQ(v.GRIDFATURA->TextMatrix(1, 2), QStringLiteral("10/12/2026"));
        EXPECT_EQ(row(v.GRIDFATURA, 2), QStringLiteral("2|||0,00||||||"));
        // An absent key loads nothing but still resets the grid, so the two instalments of the
        // previous call are gone and only the header remains.
        EXPECT_EQ(rg::credits::CARREGAR_GRIDFATURA(&v, std::nullopt).count, 0);
        EXPECT_EQ(v.GRIDFATURA->Rows(), 1);
        // The entry book: the records of a number by RMR, numbered from 1.
        ui->clear();
        // Three records have number 124: 468003 from the common rows, changed to RMR 30, and the
        // two added with RMR 10 and 20. In RMR order 468003 comes last, although its record number
        // is the lowest.
        EXPECT_EQ(rg::entrybook::CARREGAR_GRIDLFENTRADA(&v, 124).count, 3);
        EXPECT_EQ(row(v.GRIDDADOS, 1), QStringLiteral("1|124-06/10/2020|10||07/10/2020|ARR|LIBERAR NFE"));
        // A missing date leaves the number with its dash, 124-, and status 9999 has no name in
        // ZTR_STATUS, so the last cell is empty. The rows with a CNOP show ARR; the next one,
        // where it is NULL, doesn't.
        EXPECT_EQ(row(v.GRIDDADOS, 2), QStringLiteral("2|124-|20|||ARR|"));
        EXPECT_EQ(row(v.GRIDDADOS, 3), QStringLiteral("3|124-05/10/2020|30||05/12/2026||"));
        EXPECT_EQ(rg::entrybook::CARREGAR_GRIDLFENTRADA(&v, 124).count, 3);
        EXPECT_EQ(v.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("1")) << "a second run numbers from 1 again";
        EXPECT_TRUE(ui->messages.empty());
        // An unknown number is reported with a message here, unlike the instalment loader, which
        // returned 0 for its missing key without one being expected.
        EXPECT_EQ(rg::entrybook::CARREGAR_GRIDLFENTRADA(&v, 4242).count, 0);
        EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("Não ocorreu Seleção de Dados !")});
        EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
        EXPECT_EQ(ui->last().icon(), 48);
        // Its detail: the RMR's lines by item.
        EXPECT_EQ(rg::entrybook::CARREGAR_GRIDRELLFENTRADA(&v, 10).count, 2);
        EXPECT_EQ(row(v.GRIDDADOS, 1), QStringLiteral("1|A||PN-A|2|3,00|6,00"));
        // A NULL unit price stays empty in this grid, where the instalment grid writes 0,00. The
        // quantity keeps its own decimals, 1,5, and isn't padded to two.
        EXPECT_EQ(row(v.GRIDDADOS, 2), QStringLiteral("2|B||PN-B|1,5||1.234,50"));
        // Pre-note lines: the register's product, the kind of return, the OS_UTIL order's label and serial.
        rg::prenotedetail::Keys k{468001, 2, 4681};
        EXPECT_EQ(rg::prenotedetail::CARREGAR_GRIDRELPRENOTADETALHE(&v, k).count, 2);
        EXPECT_EQ(v.GRIDRELPRENOTADETALHE->Cols(), 14);
        EXPECT_EQ(row(v.GRIDRELPRENOTADETALHE, 1),
                  QStringLiteral("468001|PN-P1|PLACA MAE|P1|1|P000101|S-101|101|DEVOLUÇÃO MESMO MATERIAL|46901|S-46901|P046901||"));
        // The second line has no product code, so its product cells are empty, and RMD 4 gives no
        // kind of return. Order 46999 isn't in OS: its number is shown as stored, while the serial
        // and label beside it stay empty.
        EXPECT_EQ(row(v.GRIDRELPRENOTADETALHE, 2), QStringLiteral("468001||||3|||102||46999||||"));
        // A stock pre-note of a customer without a part-number code: the part's own number.
        k.prnf = 7;
        rg::prenotedetail::CARREGAR_GRIDRELPRENOTADETALHE(&v, k);
        EXPECT_EQ(v.GRIDRELPRENOTADETALHE->TextMatrix(1, 1), QStringLiteral("PN-EST-P1"));
        EXPECT_EQ(v.GRIDRELPRENOTADETALHE->TextMatrix(1, 2), QStringLiteral("PLACA MAE ESTOQUE"));
        // Without a record number the loader returns 0 and clears the two lines of the previous
        // call down to the header.
        k.nrFiscal.reset();
        EXPECT_EQ(rg::prenotedetail::CARREGAR_GRIDRELPRENOTADETALHE(&v, k).count, 0);
        EXPECT_EQ(v.GRIDRELPRENOTADETALHE->Rows(), 1);
        // The invoice body: no description; origin and situation joined; the last four as stored.
        EXPECT_EQ(rg::invoicebody::CARREGAR_GRIDCORPONF(&v, 468001).count, 2);
        // Origin 1 and situation 00 are joined as text to 100. Prices and the tax base are
        // formatted as 3,00 and 6,00, while the ICMS value keeps its decimal point, 1.08.
        EXPECT_EQ(row(v.GRIDCORPONF, 1), QStringLiteral("1|A||8471|100|UN|2|3,00|6,00|1.08|0|18|0"));
        // Origin 0 without a situation leaves the joined cell empty instead of showing 0 alone.
        EXPECT_EQ(row(v.GRIDCORPONF, 2), QStringLiteral("2|B||||||1.234,50|10,00||||"));
    });
}

// Calls showFiscalSetup() three times on one open form: with no settings, with a full row, and
// with codes that have no text. The third call depends on the texts left by the second.
TEST_F(CteViewerTest, CompanyFiscalSetupOnTheEmissionLabels) {
    const QString P = QStringLiteral("PELUMA");
    open([&](Cte& v) {
        // A marker text that no table holds. Finding it again shows that the call left the label
        // alone; an emptied or rewritten label would differ.
        v.setCap(QStringLiteral("LBLPROCESSOEMISSNFE"), QStringLiteral("ANTES"));
        v.setCap(QStringLiteral("LBLREGIME"), QStringLiteral("ANTES"));
        // No active settings row: nothing changes.
        EXPECT_FALSE(v.showFiscalSetup(1));
        EXPECT_EQ(v.cap(QStringLiteral("LBLPROCESSOEMISSNFE")), QStringLiteral("ANTES"));
        // Inserted while the form is open, so the second call has to read the database again. The
        // value 1 in cRSS is the argument passed to showFiscalSetup(), and idFISCAL 4690 links the
        // two rows.
        sql(P, QStringLiteral("INSERT INTO PELUMA_FISCAL (cRSS, cRT, idFISCAL, SIT_REG) VALUES (1, NULL, 4690, 'E');"
                              "INSERT INTO PELUMA_FISCAL_NFe (idFISCAL, verProc, SERIE, tpAmb, procEmi, F_DFENFe, CNPJ_EMIT, cUF)"
                              " VALUES (4690, '4.01', 3, 2, 1, 2, '11222333000144', 35);"));
        EXPECT_TRUE(v.showFiscalSetup(1));
        // A NULL cRT is shown as 0 and finds no regime, so LBLREGIME keeps its marker. The print
        // format comes from F_DFENFe: its 2 fills both LBLtpImp and the text beside it.
        const QList<std::pair<const char*, const char*>> labels{
            {"LBLcRT", "0"}, {"LBLREGIME", "ANTES"}, {"LBLCNPJ_EMIT", "11222333000144"}, {"LBLcUFE", "35"}, {"LBLprocEmi", "1"},
            {"LBLPROCESSOEMISSNFE", "ENISSAO DA NFE AVULSA PELO FISCO"}, {"LBLtpAmb", "2"}, {"LBLAMBIENTENFe", " 2-HOMOLOGAÇÃO"},
            {"LBLtpImp", "2"}, {"LBLFORMATOIMPDANFE", "2-PAISSAGEM"}, {"LBLVERSAO", "4.01"}, {"LBLSERIE", "3"}};
        for (const auto& [label, text] : labels) EXPECT_EQ(v.cap(QString::fromLatin1(label)), QString::fromUtf8(text)) << label;
        // Codes no table names leave their texts; a regime shows beside its code.
        sql(P, QStringLiteral("UPDATE PELUMA_FISCAL SET cRT = 3 WHERE cRSS = 1;"
                              "INSERT INTO FISCALZTR_CRT (CRT, REGIME_TRIBUTARIO) VALUES (3, 'REGIME NORMAL');"
                              "UPDATE PELUMA_FISCAL_NFe SET procEmi = 7, F_DFENFe = 6, tpAmb = NULL WHERE idFISCAL = 4690;"));
        EXPECT_TRUE(v.showFiscalSetup(1));
        EXPECT_EQ(v.cap(QStringLiteral("LBLPROCESSOEMISSNFE")), QStringLiteral("ENISSAO DA NFE AVULSA PELO FISCO"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLFORMATOIMPDANFE")), QStringLiteral("2-PAISSAGEM"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLAMBIENTENFe")), QStringLiteral(" 2-HOMOLOGAÇÃO"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLcRT")), QStringLiteral("3"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLREGIME")), QStringLiteral("REGIME NORMAL"));
    });
}

} // namespace
