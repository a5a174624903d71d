// The received CT-e viewer as an opener hands it a number and as it opens without one: the
// empty start, the record's labels against the rows, the party roles on each side, the items
// and the RMX list by its type, "&Cancelar", numbers that are no key, a number not found, and the
// fiscal-document search opening it on a received CT-e. Nothing is written.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/step/Parse.h"
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "panels/viewer/HandOver.h"
#include "platform/Controls.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <functional>
#include <iostream>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
// The one name that ties the parts of a run together: the show hook is set on it, the registry
// opens it and the loaded check asks for it.
const QString kName = QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE");
using Cte = FISCAL_SUBFRMCTe_TERCERO_DETALHE;

// 95101: an own outgoing document (NF-e 4521) to customer 9501 from RMX 95101 (type 1, two
// units), two items, two receivables, two volumes. 95102: an incoming one from supplier 9502
// (RMX 95102, a sale of type 5 with one unit). 95103: issued by the customer, RMX type 3.
// 95104: a deleted record. The own company with its address.
const char* kRecords = R"(
INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (4, 'FORNECEDOR') ON DUPLICATE KEY UPDATE TIPO_RS = VALUES(TIPO_RS);
INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (9501, 1, 'CLIENTE CTE LTDA', 'E');
INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES (9502, 4, 'FORNECEDOR CTE SA', 'E');
INSERT INTO ZTR_UF (cUF, UF, ESTADO) VALUES (98, 'ZZ', 'TESTE');
INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (9890001, 'CIDADE TESTE', 98);
INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (989001, 'CENTRO', 9890001);
INSERT INTO ZTR_CEP (IDcep, CEP, cBAIRRO) VALUES (989001, '98000-000', 989001);
UPDATE SIS_RS_EMPRESA SET CNPJ = '11222333000144', IE = '111222333', CCM = '4455', IDcep = 989001 WHERE CRS = 1;
INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (95801, 'P95801', 'MODEM CTE', 'E');
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, OFE, PRNF, CNOP, SPK, tpAmb, procEmi, indFinal,
  vTotProd, vTotSERV, vTotNF, dEmi, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (95101, 4521, 0, 1, 55, 1, 9501, 9501, NULL, NULL, NULL, NULL, 2, 3, 1, 1234.5, NULL, 1500, '2026-12-01', 1, '2026-12-01', '10:11:12', 'E'),
  (95102, 4522, 0, 0, 55, 4, 9502, 9502, NULL, NULL, NULL, NULL, 1, 0, 0, 10, 5, 10, '2026-12-02', 1, '2026-12-02', '10:00:00', 'E'),
  (95103, 4523, 1, 1, 55, 1, 9501, 9501, NULL, NULL, NULL, NULL, 1, 0, 0, 10, 5, 10, '2026-12-03', 1, '2026-12-03', '10:00:00', 'E'),
  (95104, 4524, 0, 1, 55, 1, 9501, 9501, NULL, NULL, NULL, NULL, 1, 0, 0, 10, 5, 10, '2026-12-04', 1, '2026-12-04', '10:00:00', 'X');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, HR_EM, CUS, SIT_REG) VALUES
  (95101, 4521, '2026-12-02', '08:09:10', 1, 'E'), (95102, 4522, '2026-12-02', '08:00:00', 1, 'E'),
  (95103, 4523, '2026-12-03', '08:00:00', 1, 'E'), (95104, 4524, '2026-12-04', '08:00:00', 1, 'E');
INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (95101, 95101, 'E'), (95102, 95102, 'E'), (95103, 95103, 'E');
INSERT INTO VIZOR_RMX (RMX, IDtRMX, SIT_REG) VALUES (95101, 1, 'E'), (95102, 5, 'E'), (95103, 3, 'E');
INSERT INTO VIZOR_RMX_RELDADOS (IDpdRMX, RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, nVDA, SIT_ITEM, SIT_REG) VALUES
  (95111, 95101, 1, 1, 95801, 'PN-1', NULL, 'REPARADO', 'E'), (95112, 95101, 2, 1, 95801, 'PN-2', NULL, 'REPARADO', 'E'),
  (95121, 95102, 1, 1, 95801, 'PN-V', 9590, NULL, 'E'), (95131, 95103, 1, 1, 95801, 'PN-3', NULL, NULL, 'E');
INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, nVDA, SERIE_PECA, CTRL_INTERNO) VALUES (95901, 95801, 9590, 'SV-1', 'CV-1');
INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, ITEM, CODPROD, qCom, vProd, SIT_REG) VALUES
  (95151, 95101, 2, 95801, 1.5, 10, 'E'), (95152, 95101, 1, 95801, 2.25, 20, 'E'), (95153, 95102, 1, 95801, 4, 5, 'E');
INSERT INTO FIN_RECEITA (NR_RECEITA, NR_FISCAL, vRECEITA, SIT_REG) VALUES (95162, 95101, 99, 'E'), (95161, 95101, 1530.5, 'E'),
  (95163, 95102, 7, 'E');
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, cFRETE) VALUES (95171, 95101, 1, 2);
INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDvolume, IDTransp, QTD_VOL) VALUES (95182, 95171, 9), (95181, 95171, 3);
)";

// Fixture for the received CT-e viewer, and the base of the correction-letter fixture further
// down, which reuses its records and the on() helper. A test hands open() a number and a block of
// checks, and the checks run while the form is on screen.
class CteReceivedViewerTest : public ScreenTest {
protected:
    // ScreenTest is told that the screen under test writes nothing. A test that changes rows
    // itself therefore takes writesBefore = writes() again right after its own sql(), so that its
    // statements do not count as writes of the screen.
    CteReceivedViewerTest() : ScreenTest({.writesNothing = true}) {}
    // The records go in first, then the sign-in gets company code 1, the same number as the CRS of
    // the SIS_RS_EMPRESA row that kRecords gives its identifiers and address.
    void prepare() override {
        sql(V, QString::fromLatin1(kRecords));
        login::edit().companyCode = QStringLiteral("1");
    }
    // The viewer as an opener shows it handing over `nrDf` (none: no hand-over); `check` runs while
    // it is shown, then "&Sair" closes it.
    void open(const std::optional<QString>& nrDf, const std::function<void(Cte&)>& check) {
        // Without this flag a viewer that never came up would pass, because the checks live in the
        // hook and would simply not run. The hook must be set before registry::open(), which shows
        // the form before it returns.
        bool shown = false;
        ui->onShow(kName, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<Cte*>(f);
            ASSERT_NE(v, nullptr);
            check(*v);
            // The click comes after the checks because closing unloads the form, so the reference
            // given to `check` must not be kept beyond the call. A failed ASSERT_NE above leaves
            // only this lambda, and then the click is not reached.
            v->BtSair->click();
        });
        // With no number the key keeps its default and just the caller is handed over. An empty
        // text is a different case: the optional is set, so a key is built from whatever
        // parse::whole makes of "".
        viewer::HandOver h;
        h.caller = QStringLiteral("DETALHE NFe-CTe TERCEIRO");
        // The number as an opener reads it from its label: a text that is no number hands none.
        if (nrDf) h.key = viewer::RecordKey(fiscalkeys::Document{.number = parse::whole(*nrDf)});
        viewer::registry::open(kName, h);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(ui::Forms::loaded(kName)) << "closing unloads it";
    }
    // Looks a control up by name and tells whether it is itself switched on. isHidden() ignores
    // the state of the parents, so a button on a page that is not in front still counts as on,
    // which isVisible() would deny. A name that gives no widget reads as off.
    static bool on(ui::Form& f, const char* name) {
        auto* w = qobject_cast<QWidget*>(f.member(QString::fromLatin1(name)));
        return w && !w->isHidden();
    }
    // The empty start: no page of the strip, "&Sair" and "&Ajuda" only.
    static void expectStart(Cte& v) {
        // Checked both when the viewer opens without a usable key and after "&Cancelar", so the
        // two ways must end in the same state. The loop covers pages 0 to 8 of the strip.
        EXPECT_EQ(v.state(), QStringLiteral("INICIAR"));
        for (int t = 0; t < 9; ++t) EXPECT_FALSE(v.TABGERAL->TabVisible(t)) << t;
        EXPECT_TRUE(on(v, "BtSair"));
        EXPECT_TRUE(on(v, "BTAJUDA"));
        for (const char* b : {"BTCANCELAR", "BTRPROD", "BTDANFE", "BTXML", "BTPDF"}) EXPECT_FALSE(on(v, b)) << b;
    }
};

TEST_F(CteReceivedViewerTest, OpenedWithoutANumberShowsTheEmptyStart) {
    open(std::nullopt, [&](Cte& v) {
        expectStart(v);
        EXPECT_FALSE(v.cap(QStringLiteral("LBLPRC")).isEmpty());
        // The viewer puts its own name here, which differs from the caller text "DETALHE NFe-CTe
        // TERCEIRO" that open() hands over.
        EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("DETALHE CTe TERCEIRO"));
        EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("CONSULTA - NOTA FISCAL"));
    });
}

// Walks through record 95101, whose rows are built so that a wrong source or order shows.
// Receivable 95162 (99) is inserted before 95161 (1530.5), yet the label must read 1.530,50: the
// lower key wins, neither the first row inserted nor the sum 1.629,50.
TEST_F(CteReceivedViewerTest, AnOwnOutgoingDocumentFillsItsTabsPartiesItemsAndUnits) {
    open(QStringLiteral("4521"), [&](Cte& v) {
        EXPECT_EQ(v.state(), QStringLiteral("SEL"));
        const auto c = [&](const char* l) { return v.cap(QString::fromLatin1(l)); };
        // The number is padded with zeros to six digits: 4521 becomes 004521.
        EXPECT_EQ(c("LBLNR_DF"), QStringLiteral("004521"));
        // "NFe" answers the NF-e step's code: the document buttons show.
        EXPECT_EQ(v.LBLPKE->Caption(), QStringLiteral("879"));
        for (const char* b : {"BtSair", "BTCANCELAR", "BTDANFE", "BTXML", "BTPDF", "BTRPROD", "BTAJUDA"}) EXPECT_TRUE(on(v, b)) << b;
        EXPECT_EQ(c("LBLNR_FISCAL"), QStringLiteral("95101"));
        // This date is the DT_EM of fiscal_arqlf_nfe_proprio, 2 December. FISCAL_ARQLF holds 1
        // December for the same document in both dEmi and DT_EM, so reading the wrong table would
        // show 01/12/2026.
        EXPECT_EQ(c("LBLDT_DF"), QStringLiteral("02/12/2026"));
        EXPECT_EQ(c("LBLtpNF"), QStringLiteral("1"));
        // This line and the next two turn stored codes into text: IDF_EM 0, indFinal 1 and procEmi
        // 3 of the record. LBLtpNF above shows its code bare.
        EXPECT_EQ(c("LBLIDENTIFICA_EMITENTE"), QStringLiteral("0- Emissão própria"));
        EXPECT_EQ(c("LBLINDICA_FINAL"), QStringLiteral("1-CONSUMIDOR FINAL"));
        EXPECT_EQ(c("LBLPROCESSOEMISSNFE"), QStringLiteral("EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"));
        EXPECT_EQ(c("LBLvTotPROD"), QStringLiteral("1.234,50"));
        // vTotSERV is NULL in this record, and a missing amount shows as zero rather than as an
        // empty label.
        EXPECT_EQ(c("LBLvTotServ"), QStringLiteral("0,00"));
        // One receivable and one volume: the first by key, never a sum.
        EXPECT_EQ(c("LBLvRECEITA"), QStringLiteral("1.530,50"));
        EXPECT_EQ(c("LBLMODFRETE"), QStringLiteral("1"));
        EXPECT_EQ(c("LBLRMX"), QStringLiteral("95101"));
        EXPECT_EQ(c("LBLIDtRMX"), QStringLiteral("1"));
        // The own company issues, with its identifiers under this viewer's labels; the customer receives.
        EXPECT_EQ(c("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
        // IDF_EM 0 together with tpNF 1 makes the own company the issuer. Its name is not among
        // the values kRecords sets; it comes from the company row already in the test database.
        EXPECT_EQ(c("LBLEMITENTE"), QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"));
        EXPECT_EQ(c("LBLCNPJ_EMIT"), QStringLiteral("11222333000144"));
        EXPECT_EQ(c("LBLIE_EMIT"), QStringLiteral("111222333"));
        EXPECT_EQ(c("LBLCCM"), QStringLiteral("4455"));
        // The state and the city are reached through the company's address: IDcep 989001 leads to
        // district 989001, that to city 9890001, and that to state 98, 'ZZ'. A break anywhere in
        // this chain empties these three labels.
        EXPECT_EQ(c("LBLUF_Orig"), QStringLiteral("ZZ"));
        EXPECT_EQ(c("LBLcUF_Emit"), QStringLiteral("98"));
        EXPECT_EQ(c("LBLcMunFG"), QStringLiteral("9890001"));
        EXPECT_EQ(c("LBLTIPO_RS_Dest"), QStringLiteral("CLIENTE"));
        // IDtRS 1 selects the customer table, where CRS 9501 gives this name. The document of
        // supplier 9502 carries IDtRS 4 instead.
        EXPECT_EQ(c("LBLDESTINATARIO"), QStringLiteral("CLIENTE CTE LTDA"));
        // Items in item order with their count and exact quantity total.
        ASSERT_EQ(v.GRIDRELNOTA->Cols(), 25);
        // Row 0 is the heading, so two items make three rows. The same count holds for the other
        // grids here.
        ASSERT_EQ(v.GRIDRELNOTA->Rows(), 3);
        // Column 24 carries the item's key. Item 1 has the higher key, 95152, and was inserted
        // second, so this fails if the list is sorted by key or left in insertion order.
        EXPECT_EQ(v.GRIDRELNOTA->TextMatrix(1, 24), QStringLiteral("95152"));
        EXPECT_EQ(c("LBLITEM"), QStringLiteral("2"));
        // 1.5 + 2.25 = 3.75: the fractions must survive the addition, as rounding each quantity
        // first would give a whole number.
        EXPECT_EQ(c("LBLQTDEITEM"), QStringLiteral("3,75"));
        // RMX type 1: the units in 17 columns.
        ASSERT_EQ(v.GRIDRELDADOS->Cols(), 17);
        ASSERT_EQ(v.GRIDRELDADOS->Rows(), 3);
        EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(1, 4), QStringLiteral("PN-1"));
        EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(2, 16), QStringLiteral("REPARADO"));
        // Pages: the RMX pre-note frame, not the RMR one; transport and additional data off.
        for (int t : {0, 1, 2, 3, 4, 5, 8}) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
        for (int t : {6, 7}) EXPECT_FALSE(v.TABGERAL->TabVisible(t)) << t;
        // Page 1 of the inner strip belongs to this outgoing document. The incoming one in the
        // next test shows page 2 and hides page 1.
        EXPECT_TRUE(v.TABPRENOTA->TabVisible(1));
        EXPECT_FALSE(v.TABPRENOTA->TabVisible(2));
        EXPECT_EQ(v.TABGERAL->Tab(), 0);
        // The consultation step the opener stands for shows the print buttons.
        for (const char* b : {"BtSair", "BTCANCELAR", "BTRPROD", "BTDANFE", "BTXML", "BTPDF"}) EXPECT_TRUE(on(v, b)) << b;
        EXPECT_TRUE(ui->messages.isEmpty());
        // "&Cancelar": back to the empty start, not to the record.
        v.BTCANCELAR->click();
        // The form is still open here. open() goes on to click "&Sair", so that button has to
        // survive the cancel.
        expectStart(v);
    });
}

// Opens 4522 and 4523, then changes the party of 4523 twice. The changes add up: when IDtRS
// becomes 7, CRS is still the 9599 that matches no customer.
TEST_F(CteReceivedViewerTest, PartyRolesAndTheListByRmxType) {
    // Own incoming: the supplier issues, the company receives; a sale lists its goods.
    open(QStringLiteral("4522"), [&](Cte& v) {
        // IDF_EM 0 with tpNF 0 turns the roles round: the supplier (IDtRS 4, CRS 9502) issues and
        // the company receives.
        EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_RS_EMIT")), QStringLiteral("FORNECEDOR"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("FORNECEDOR CTE SA"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLTIPO_RS_Dest")), QStringLiteral("EMPRESA"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLCNPJ_EMIT")), QString()) << "the company's identifiers only as issuer";
        // Receivable 95163 over 7 does exist for this document, so the blank comes from its
        // direction and not from missing data.
        EXPECT_EQ(v.cap(QStringLiteral("LBLvRECEITA")), QString()) << "an incoming document shows no receivable";
        EXPECT_TRUE(v.TABPRENOTA->TabVisible(2));
        EXPECT_FALSE(v.TABPRENOTA->TabVisible(1));
        // RMX type 5 lays the list out in 8 columns, against 17 for type 1, so column numbers from
        // one layout do not fit the other.
        ASSERT_EQ(v.GRIDRELDADOS->Cols(), 8);
        ASSERT_EQ(v.GRIDRELDADOS->Rows(), 2);
        // The unit itself holds no such code. Its nVDA 9590 leads to the FISCAL_LFRELESTQVDA row
        // with that sale number, whose CTRL_INTERNO is CV-1.
        EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(1, 7), QStringLiteral("CV-1"));
    });
    // Issued by the customer: the customer issues; RMX type 3 lists nothing.
    open(QStringLiteral("4523"), [&](Cte& v) {
        // tpNF is 1 as in 4521, but IDF_EM is 1, so the customer is the issuer and the company
        // moves to the receiving side.
        EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("CLIENTE CTE LTDA"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"));
        EXPECT_EQ(v.GRIDRELDADOS->TextMatrix(0, 0), QString()) << "not even laid out";
    });
    // A party row that is missing says so once; a kind the panel cannot read shows no party.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET CRS = 9599 WHERE NR_FISCAL = 95103"));
    // The UPDATE just above is the test's own write, so the count is taken again. Clearing the
    // messages next makes the comparison below cover this one opening.
    writesBefore = writes();
    ui->clear();
    open(QStringLiteral("4523"), [&](Cte& v) {
        EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString());
        EXPECT_EQ(v.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"));
    });
    // The list has exactly one entry, so a second message, for instance one for each side of the
    // document, would fail here. The other party is still shown despite the missing row.
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NAO HA DADOS NA TABELA !")});
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDtRS = 7 WHERE NR_FISCAL = 95103"));
    writesBefore = writes();
    ui->clear();
    open(QStringLiteral("4523"), [&](Cte& v) { EXPECT_EQ(v.cap(QStringLiteral("LBLEMITENTE")), QString()); });
    // CRS 9599 still finds nothing, yet no message appears: for kind 7 the viewer leaves the party
    // blank without reporting a missing row.
    EXPECT_TRUE(ui->texts().isEmpty());
}

TEST_F(CteReceivedViewerTest, NumbersThatAreNoKeyAndNumbersNotFoundShowNothing) {
    // The texts cover an empty one, letters, a fraction, a sign, zero, 2 to the power 32 and a
    // value too long even for 64 bits. The sixth matters because cutting it to 32 bits would leave
    // 0, and the fourth because dropping the sign would find document 4521.
    for (const char* nr : {"", "ABC", "12.5", "-4521", "0", "4294967296", "99999999999999999999"}) {
        SCOPED_TRACE(nr);
        open(QString::fromLatin1(nr), [&](Cte& v) { expectStart(v); });
    }
    // Not found, or not active: the record's labels empty, no party, no items, nothing said.
    for (const char* nr : {"4599", "4524"}) {
        // 4599 has no row at all, while 4524 has record 95104 with SIT_REG 'X'. Both are valid
        // keys, so the viewer reaches "SEL" and stays blank there, unlike the texts above, which
        // leave it at "INICIAR".
        SCOPED_TRACE(nr);
        open(QString::fromLatin1(nr), [&](Cte& v) {
            EXPECT_EQ(v.state(), QStringLiteral("SEL"));
            for (const char* l : {"LBLNR_FISCAL", "LBLtpNF", "LBLEMITENTE", "LBLDESTINATARIO", "LBLITEM", "LBLRMX"})
                EXPECT_EQ(v.cap(QString::fromLatin1(l)), QString()) << l;
            EXPECT_EQ(v.GRIDRELNOTA->Rows(), 1);
        });
    }
    // The messages are not cleared between the openings, so this one check covers all nine of
    // them.
    EXPECT_TRUE(ui->texts().isEmpty());
}

// The fiscal-document search, from the launcher, on a received CT-e's number (demo CT-e 68701 of
// the transport of NF-e 68701): the viewer opens on the own NF-e of that number with every list;
// a number no received CT-e holds, or beyond 32 bits, opens nothing.
TEST_F(CteReceivedViewerTest, TheFiscalSearchOpensItOnAReceivedCteNumber) {
    // One number typed into the search and the message it must bring. The message also decides the
    // outcome: an empty one means that the viewer opens and the search form hides.
    struct Case {
        const char* number;
        QString message;   // empty: the viewer opens
    };
    // 2147483648 is one more than the largest signed 32-bit number, so it is refused for its size
    // before it could be reported as not found. The blank at the end of the second message is part
    // of the compared text.
    const QList<Case> cases = {
        {"68701", QString()},
        {"68702", QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ")},
        {"2147483648", QStringLiteral("O NUMERO INFORMADO E MAIOR QUE O PERMITIDO PARA UM DOCUMENTO FISCAL - POR FAVOR VERIFIQUE O NUMERO DIGITADO")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ui->clear();
        bool shown = false;
        ui->onShow(kName, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<Cte*>(f);
            ASSERT_NE(v, nullptr);
            // The search has to hand over the same caller text that open() writes by hand, so the
            // tests above exercise the viewer in the way a real opener does.
            EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("DETALHE NFe-CTe TERCEIRO"));
            EXPECT_EQ(v->state(), QStringLiteral("SEL"));
            EXPECT_EQ(v->cap(QStringLiteral("LBLNR_DF")), QStringLiteral("068701"));
            // These values come from the demo data and not from kRecords: the typed number 68701
            // leads to record 687001.
            EXPECT_EQ(v->cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("687001"));
            EXPECT_EQ(v->cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
            EXPECT_EQ(v->GRIDRELNOTA->Rows(), 3);
            EXPECT_EQ(v->cap(QStringLiteral("LBLQTDEITEM")), QStringLiteral("70"));
            // Seventy units, the second one's replacement order under "CTRLI UTIL".
            EXPECT_EQ(v->GRIDRELDADOS->Rows(), 71);
            EXPECT_EQ(v->GRIDRELDADOS->TextMatrix(2, 6), QStringLiteral("CI-687002"));
            EXPECT_EQ(v->GRIDRELDADOS->TextMatrix(2, 9), QStringLiteral("CI-687071"));
            for (const char* b : {"BTCANCELAR", "BTRPROD"}) EXPECT_TRUE(on(*v, b)) << b;
            v->BtSair->click();
        });
        auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        // The search form is reached through the launcher's button and then fetched by its name,
        // so the path from the menu is tested as well.
        launcher.button(QStringLiteral("BTNOTAFISCAL"))->click();
        auto& search = *ui::Forms::byNameAs<FISCAL_FRMDETALHE_DOCFISCAL>(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"));
        search.show();
        // Model and issuer are picked before the number is typed, because the Enter at the end of
        // the keys starts the search with whatever the boxes hold. The document type is not
        // picked; "NR DF" must already be there.
        search.CMBMODELOFISCAL->pick(QStringLiteral("Conhecimento de Transporte Eletrônico-CTe"));
        search.CMBIDENTIFICAO_EMISSOR->pick(QStringLiteral("EMISSÃO DE TERCEIROS"));
        EXPECT_EQ(search.CMBTIPODOC->Text(), QStringLiteral("NR DF"));
        ui::sendKeys(search.TXTNUMERO, QString::fromLatin1(c.number) + QStringLiteral("\r"));
        // The viewer opens and closes again inside sendKeys(), so its outcome can be read at once.
        // The three lines state one rule: either the viewer was shown, nothing was said and the
        // search is hidden, or none of these holds.
        EXPECT_EQ(shown, c.message.isEmpty());
        EXPECT_EQ(ui->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(search.isHidden(), c.message.isEmpty());
        // Drops the launcher and the search form, so the next case does not start with the boxes
        // as this one left them.
        ui::Forms::unloadAll();
    }
}


// ---- the correction-letter screen ----------------------------------------------------------

const QString kCce = QStringLiteral("FISCAL_FRMCCe_DETALHE");
// The texts of the origin box, compared and picked as they stand, accents included.
const QString kOwn = QStringLiteral("EMISSÃO PROPRIA");
const QString kThird = QStringLiteral("EMISSÃO TERCEIRO");
const QString kNotFound = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
using Cce = FISCAL_FRMCCe_DETALHE;

// A received outgoing NF-e (4531) beside the own documents.
const char* kReceivedRecord = R"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, vTotProd, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (95131, 4531, 1, 1, 55, 4, 9502, 9502, 77, 1, '2026-12-05', '09:00:00', 'E');
INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, IDdDFe, NR_DF, DT_DF, SIT_REG) VALUES (95131, 95131, 4531, '2026-12-04', 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, SIT_REG) VALUES (95131, '35261299999999999999550010000045311000045311', 'E');
INSERT INTO FIN_RECEITA (NR_RECEITA, NR_FISCAL, vRECEITA, SIT_REG) VALUES (95164, 95131, 8, 'E');
INSERT INTO sis_transporte_MODfrete (ModFrete, MODALIDADE_FRETE) VALUES (1, 'POR CONTA DO DESTINATARIO') ON DUPLICATE KEY UPDATE MODALIDADE_FRETE = VALUES(MODALIDADE_FRETE);
)";

// Fixture for the correction-letter screen. It inherits the own documents and adds one received
// NF-e, so that a search can be tried with the right origin and with the wrong one.
class CceViewerTest : public CteReceivedViewerTest {
protected:
    void SetUp() override {
        // The base goes first because the received document names supplier 9502, which the base's
        // records create. The write count is taken last, after this fixture's own inserts.
        CteReceivedViewerTest::SetUp();
        sql(V, QString::fromLatin1(kReceivedRecord));
        writesBefore = writes();
    }
    // Shows the screen with a caller but no key, since this one finds its document through its own
    // search boxes. As in open(), the flag proves that the checks ran and "&Sair" ends the run.
    void openCce(const std::function<void(Cce&)>& check) {
        bool shown = false;
        ui->onShow(kCce, [&](ui::Form* f) {
            shown = true;
            auto* v = dynamic_cast<Cce*>(f);
            ASSERT_NE(v, nullptr);
            check(*v);
            v->BtSair->click();
        });
        viewer::HandOver h;
        h.caller = QStringLiteral("DETALHE CCe");
        viewer::registry::open(kCce, h);
        EXPECT_TRUE(shown);
    }
    static void search(Cce& v, const QString& step, const QString& origin, const QString& number) {
        v.CMBSEL->pick(step);
        // The comparison comes after the step is picked, so it sees the origin that this step left
        // in the box. The origin is picked only where it differs, and the Enter below then starts
        // the search.
        if (origin != v.CMBOPCAO->Text()) v.CMBOPCAO->pick(origin);
        ui::sendKeys(v.TXTNUMERO, number + QStringLiteral("\r"));
    }
};

TEST_F(CceViewerTest, OpensOnItsStepsAndAClickOnTheListBeforeASearchLoadsNothing) {
    openCce([&](Cce& v) {
        EXPECT_EQ(v.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(v.LBLPRC->Caption(), QStringLiteral("68801"));
        EXPECT_EQ(v.CMBSEL->ListCount(), 5);
        EXPECT_EQ(v.GRIDDADOS->Cols(), 16);
        EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
        EXPECT_TRUE(on(v, "BtSair"));
        EXPECT_FALSE(on(v, "BTCANCELAR"));
        // Calls the click handler directly on a grid that holds nothing but its heading. With no
        // document row to read from, the record labels and the item grid must stay as they were.
        v.GRIDDADOS_Click();
        EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QString());
        EXPECT_EQ(v.GRIDRELNOTA->Rows(), 1) << "no item read";
    });
    EXPECT_TRUE(ui->texts().isEmpty());
}

TEST_F(CceViewerTest, SearchesByStepAndOrigin) {
    struct Case {
        const char* step;
        QString origin;
        const char* typed;
        const char* shows;
        QStringList said;
    };
    const QString unavailable = QStringLiteral("CONSULTA NÃO DISPONIVEL - NESTA VERSAO");
    // The same number is tried under both origins: 4521 belongs to the own documents and 4531 to
    // the received ones, and each is not found on the other side. A number beyond 32 bits is
    // plainly not found here, without the size message of the fiscal search. The NFCe step reports
    // that it is unavailable and still shows 95101.
    const QList<Case> cases{
        {"NFe", kOwn, "4521", "95101", {}},
        {"NFe", kThird, "4531", "95131", {}},
        {"NFe", kOwn, "4531", "", {kNotFound}},
        {"NFe", kThird, "4521", "", {kNotFound}},
        {"NFe", kOwn, "4522", "", {kNotFound}},          // an entry document
        {"NFe", kOwn, "99999999999", "", {kNotFound}},
        {"PRENOTA FISCAL", kOwn, "4521", "95101", {}},
        {"NFCe", kOwn, "4521", "95101", {unavailable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + c.origin.toStdString() + " " + c.typed);
        ui->clear();
        openCce([&](Cce& v) {
            search(v, QString::fromLatin1(c.step), c.origin, QString::fromLatin1(c.typed));
            EXPECT_EQ(ui->texts(), c.said);
            EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QString::fromLatin1(c.shows));
            // The first character of `shows` decides: an empty text means that no record is
            // expected and the tabs stay hidden. isVisibleTo() asks about the strip relative to
            // the form, whatever the state of the form itself.
            EXPECT_EQ(v.TABGERAL->isVisibleTo(&v), *c.shows != 0);
        });
    }
}

// Loads an own document and then a received one in the same form, with a cancel between them, so
// that anything left over from the first shows up in the second.
TEST_F(CceViewerTest, OwnAndReceivedRecordsOnEveryTabAndTheLetterPageReadOnly) {
    openCce([&](Cce& v) {
        search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("4521"));
        const auto c = [&](const char* l) { return v.cap(QString::fromLatin1(l)); };
        EXPECT_EQ(c("LBLNR_DF"), QStringLiteral("004521"));
        EXPECT_EQ(c("LBLvRECEITA"), QStringLiteral("1.530,50"));
        EXPECT_EQ(c("LBLPRENOTA_EMITIDAPOR").isEmpty(), false);
        EXPECT_EQ(c("LBLUFE"), QStringLiteral("ZZ"));
        EXPECT_EQ(c("LBLcUFE"), QStringLiteral("98"));
        EXPECT_EQ(c("LBLCMFG"), QStringLiteral("9890001"));
        EXPECT_EQ(c("LBLDESTINATARIO"), QStringLiteral("CLIENTE CTE LTDA"));
        // Transport row 95171 has ModFrete 1. The text for it is set by kReceivedRecord, which
        // overwrites an existing row, so the wording does not depend on the database.
        EXPECT_EQ(v.control<ui::ComboBox>(QStringLiteral("CMBMODFRETE"))->currentText(), QStringLiteral("POR CONTA DO DESTINATARIO"));
        EXPECT_EQ(v.GRIDRELNOTA->Rows(), 3);
        EXPECT_EQ(v.GRIDRELDADOS->Cols(), 17);
        // All nine pages show here, although the CT-e viewer hides pages 6 and 7 for this same
        // document.
        for (int t = 0; t < 9; ++t) EXPECT_TRUE(v.TABGERAL->TabVisible(t)) << t;
        for (int t = 0; t < 5; ++t) EXPECT_TRUE(v.TABCARTA->TabVisible(t)) << t;
        for (const char* w : {"TXTCARTA", "TXTPROTOCOLO", "TXTDADOS_FISCO", "TXTPEDIDO_RSVDA", "TXTCLASSEFISCAL", "CMBCARTA_CORRECAO", "BTCLASSEFISCAL"})
            EXPECT_FALSE(v.widget(QString::fromLatin1(w))->isEnabled()) << w;
        v.BTCANCELAR->click();
        EXPECT_EQ(v.state(), QStringLiteral("INICIAR"));
        // The received document: its register's number and key, no own stamps, no receivable.
        search(v, QStringLiteral("NFe"), kThird, QStringLiteral("4531"));
        EXPECT_EQ(c("LBLNR_DF"), QStringLiteral("004531"));
        // The date is DT_DF of the register of received documents, 4 December. DT_EM in
        // FISCAL_ARQLF is the 5th, so the two sources can be told apart.
        EXPECT_EQ(c("LBLDT_DF"), QStringLiteral("04/12/2026"));
        EXPECT_EQ(c("LBLCHAVE"), QStringLiteral("35261299999999999999550010000045311000045311"));
        EXPECT_EQ(c("LBLNFe_LIBERADAPOR"), QString());
        // Receivable 95164 over 8 exists for this document, so the empty label is a rule for
        // received documents and not a lack of data.
        EXPECT_EQ(c("LBLvRECEITA"), QString());
        EXPECT_EQ(c("LBLEMITENTE"), QStringLiteral("FORNECEDOR CTE SA"));
        EXPECT_EQ(c("LBLCNPJ_EMIT"), QString()) << "nothing of the document before";
        // No items were inserted for record 95131, so just the heading remains. The count label is
        // then empty and not "0".
        EXPECT_EQ(v.GRIDRELNOTA->Rows(), 1);
        EXPECT_EQ(c("LBLITEM"), QString());
    });
}

// A document issued in contingency shows its emission type's text, as a normal one does.
TEST_F(CceViewerTest, EachEmissionTypeShowsItsText) {
    // The expected texts hold accented letters, so they are read below with fromUtf8().
    // fromLatin1(), used here for the plain ASCII names, would turn each such letter into two
    // characters.
    const std::pair<int, const char*> cases[] = {{1, "1-EMISSÃO NORMAL"}, {2, "2-CONTINGÊNCIA FS-IA"}, {4, "4-CONTINGÊNCIA EPEC"},
                                                 {5, "5-CONTINGÊNCIA FS-DA"}, {7, "7-CONTINGÊNCIA SVC-RS"}};
    for (const auto& [type, text] : cases) {
        // The same record is changed for each type and the screen opened anew. The label must show
        // the bare code and the box the matching text, so 4 gives "4" and "4-CONTINGÊNCIA EPEC".
        sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET tpEmis = %1 WHERE NR_FISCAL = 95101").arg(type));
        writesBefore = writes();
        openCce([&](Cce& v) {
            search(v, QStringLiteral("NFe"), kOwn, QStringLiteral("4521"));
            EXPECT_EQ(v.cap(QStringLiteral("LBLtpEmis")), QString::number(type));
            EXPECT_EQ(v.control<ui::ComboBox>(QStringLiteral("CMBTIPODE_EMISSAONFe"))->currentText(), QString::fromUtf8(text)) << type;
        });
    }
}

// CARREGAR_GRIDFATURA takes its receivable number from the label LBLNR_RECEITA, so the test fills
// that label by hand and needs no search first.
TEST_F(CceViewerTest, TheUncalledInstalmentLoaderListsTheCreditLines) {
    sql(V, QStringLiteral("INSERT INTO FIN_RECEITA_RELCREDITO (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, NR_FATURA) VALUES"
                          " (95161, 1, 'D-1', '2026-12-10', 1000.5, 77), (95161, 2, 'D-2', '2027-01-10', NULL, 78)"));
    writesBefore = writes();
    openCce([&](Cce& v) {
        // With an empty number the loader still lays out its ten columns but lists no line.
        v.setCap(QStringLiteral("LBLNR_RECEITA"), QString());
        v.CARREGAR_GRIDFATURA();
        EXPECT_EQ(v.GRIDFATURA->Cols(), 10);
        EXPECT_EQ(v.GRIDFATURA->Rows(), 1);
        v.setCap(QStringLiteral("LBLNR_RECEITA"), QStringLiteral("95161"));
        v.CARREGAR_GRIDFATURA();
        // Both lines of receivable 95161 are listed below the heading. The amount 1000.5 gets its
        // thousands point and two decimals, and the NULL amount of the second line shows as 0,00
        // instead of dropping the line.
        ASSERT_EQ(v.GRIDFATURA->Rows(), 3);
        EXPECT_EQ(v.GRIDFATURA->TextMatrix(1, 3), QStringLiteral("1.000,50"));
        EXPECT_EQ(v.GRIDFATURA->TextMatrix(2, 3), QStringLiteral("0,00"));
    });
}

} // namespace
