// The service-order detail viewer, walked through its screen: the lookup roads to the list,
// the order shown tab by tab, the stage strip and the refusals.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "panels/StageStrip.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>

using namespace testing_support;

namespace {

using Viewer = ZIVEZUVA_FRMORDEMSERVICO;
const QString V = QStringLiteral("VANTORIS");
const QString kGateNotFound = QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA");

QString day(int back) { return ui::ScriptedUi::today().addDays(-back).toString(QStringLiteral("dd/MM/yyyy")); }

class OrderViewerTest : public ScreenTest {
protected:
    Viewer& open() { return *ui::Forms::byNameAs<Viewer>(Viewer::registeredName()); }
    // The search kind picked, the key typed and Enter.
    Viewer& lookUp(const QString& kind, const QString& key) {
        Viewer& v = open();
        v.CMBOPCAO->pick(kind);
        ui::TextBox* box = v.TXT52S->isVisibleTo(&v) ? v.TXT52S : v.TXTNUMERO;
        box->clear();
        ui::sendKeys(box, key + QStringLiteral("\r"));
        return v;
    }
    Viewer& shown(const QString& kind, const QString& key) {
        Viewer& v = lookUp(kind, key);
        EXPECT_EQ(lastMessage(), QString());
        v.GRIDDADOS->clickCell(1, 0);
        return v;
    }
    static QStringList row(ui::FlexGrid* g, int r) {
        QStringList out;
        for (int c = 0; c < g->Cols(); ++c) out << g->TextMatrix(r, c);
        return out;
    }
    static qint64 colour(Viewer& v, const QString& box) {
        return ui::toBgr(v.FRAMOSTRA->findChild<ui::Label*>(box)->palette().color(QPalette::Window));
    }
    QString lastMessage() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

TEST_F(OrderViewerTest, OpensInItsSearchWithTheInternalControlKindAndTheRelatedScreens) {
    Viewer& v = open();
    EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(v.CMBSEL->Text(), QStringLiteral("CDD02-DETALHE DE ORDEM DE SERVIÇO"));
    EXPECT_EQ(v.LBLPKE->Caption(), QStringLiteral("6955"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("DETALHE SERVIÇO"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_EQ(v.CMBOPCAO->Text(), QStringLiteral("CONTROLE INTERNO"));
    EXPECT_EQ(v.CMBOPCAO->ListCount(), 6);
    EXPECT_TRUE(v.OPTCTRLI->Value());
    EXPECT_TRUE(v.OPTTODOS->Value());
    EXPECT_EQ(v.LBLMOSTRARNR->Caption(), QStringLiteral("CONTROLE INTERNO"));
    EXPECT_EQ(ui::toBgr(v.LBLMOSTRARNR->palette().color(QPalette::Window)), 12648384);
    EXPECT_TRUE(v.TXTNUMERO->text().isEmpty());
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(v.GRIDDADOS->Cols(), 13);
    EXPECT_EQ(v.GRIDDADOS->TextMatrix(0, 12), QStringLiteral("STATUS"));
    for (QWidget* b : {v.BTAJUDA, v.BTCANCELAR, v.BtSair, v.BTDETALHE_FICHAENTRADA, v.BTDETALHE_CTRLEPF, v.BTCSTAR_RMX, v.BTCSTAR_RME,
                       v.BTCSTAR_RMR, v.BTLAUDOTECNICO})
        EXPECT_TRUE(b->isVisibleTo(&v)) << b->objectName().toStdString();
    EXPECT_FALSE(v.BTCHK->isVisibleTo(&v));
    EXPECT_FALSE(v.FRAMOSTRA->isVisibleTo(&v));
    // The RMR query is another module's; the RMX query is here and opens empty.
    EXPECT_FALSE(v.BTCSTAR_RMR->isEnabled());
    EXPECT_EQ(v.BTCSTAR_RMR->toolTip(), QStringLiteral("DISPONÍVEL EM OUTRO MÓDULO: VIZOR"));
    ASSERT_TRUE(v.BTCSTAR_RMX->isEnabled());
    v.BTCSTAR_RMX->Click();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("VIZOR_FRMPSS_RMX_DETALHE")));
    EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
}

TEST_F(OrderViewerTest, EveryLookupRoadListsItsOrdersAndAClickShowsTheFirst) {
    struct Case {
        const char* kind;
        const char* key;
        QStringList orders;
        int columns;
    };
    const Case cases[] = {
        {"OS", "190001", {"190001"}, 13},
        {"CONTROLE INTERNO", "190001", {"190001"}, 13},   // completed to P190001
        {"NUMERO DE SERIE", "LT60-TRIPLO", {"190011", "190012", "190013"}, 13},
        {"SERIAL DO CLIENTE", "CLI-190001", {"190001"}, 13},
        {"IBM 52S ENTRADA", "52SPNLT052BRCE2550A003", {"190001"}, 13},
        {"IBM 52S SAIDA", "52SPNLT052BRCE2551A007", {"190001"}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ui::Forms::unloadAll();
        ui->clear();
        Viewer& v = lookUp(QString::fromUtf8(c.kind), QString::fromUtf8(c.key));
        EXPECT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
        EXPECT_EQ(column(v.GRIDDADOS, 0), c.orders);
        EXPECT_EQ(v.GRIDDADOS->Cols(), c.columns);
        v.GRIDDADOS->clickCell(1, 0);
        EXPECT_EQ(v.state(), QStringLiteral("SEL"));
        EXPECT_EQ(v.LBLOS->Caption(), c.orders.first());
        EXPECT_TRUE(v.FRAMOSTRA->isVisibleTo(&v));
        EXPECT_FALSE(v.GRIDDADOS->isVisibleTo(&v));
        EXPECT_FALSE(v.BTCSTAR_RMX->isVisibleTo(&v));
        EXPECT_EQ(v.cap(QStringLiteral("LBLOS_MOSTRA")), c.orders.first());
    }
}

TEST_F(OrderViewerTest, TheListShowsEachOrdersRecordStateAndThePendingFilterKeepsTheOpenOnes) {
    Viewer& v = lookUp(QStringLiteral("NUMERO DE SERIE"), QStringLiteral("LT60-TRIPLO"));
    EXPECT_EQ(column(v.GRIDDADOS, 11), (QStringList{"ENCERRADO", "ESTORNADO", "ABERTO"}));
    EXPECT_EQ(column(v.GRIDDADOS, 12), (QStringList{"999-PROCESSO ENCERRADO", "899-PROCESSO ESTORNADO", "454-AUDITADO AGUARDANDO EXPEDIÇÃO"}));
    v.OPTPENDENTE->setValue(true);
    v.OPTPENDENTE->Click();
    EXPECT_EQ(column(v.GRIDDADOS, 0), QStringList{"190013"});
    // The full order's row: customer of the entry document, situation, fiscal record.
    ui::Forms::unloadAll();
    Viewer& w = lookUp(QStringLiteral("OS"), QStringLiteral("190001"));
    const QStringList r = row(w.GRIDDADOS, 1);
    EXPECT_EQ(r[1], QStringLiteral("P190001"));
    EXPECT_EQ(r[2], QStringLiteral("LT52-190001"));
    EXPECT_EQ(r[3], QStringLiteral("52S-LT52"));
    EXPECT_EQ(r[5], QStringLiteral("IBM DEMONSTRACAO DO BRASIL LTDA"));
    EXPECT_EQ(r[4], QStringLiteral("LEITOR DE CARTAO LT-52"));
    EXPECT_EQ(r[10], QStringLiteral("AUDITADA"));
}

TEST_F(OrderViewerTest, AnOrderIsListedOnceWhateverItsPartNumbersEntryRecordsAndNfes) {
    // A second customer part number of the product, a second entry record of the RMR and a
    // second received NF-e of its fiscal record: the order still fills one row, the first ones.
    sql(V, QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG)"
                       " SELECT CODPROD, 'OUTRO-PN', 'OUTRO', 'E' FROM OS WHERE NR_OS = 190001"));
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) SELECT RMR, 999991 FROM OS WHERE NR_OS = 190001"));
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF)"
                       " SELECT E.NR_FISCAL, 999992 FROM OS A JOIN FISCAL_ARQLF_ARQENTRADA E ON E.RMR = A.RMR"
                       " WHERE A.NR_OS = 190001 AND E.NR_FISCAL <> 999991"));
    Viewer& v = lookUp(QStringLiteral("OS"), QStringLiteral("190001"));
    EXPECT_EQ(column(v.GRIDDADOS, 0), QStringList{"190001"});
    EXPECT_EQ(v.GRIDDADOS->TextMatrix(1, 3), QStringLiteral("52S-LT52"));
    EXPECT_NE(v.GRIDDADOS->TextMatrix(1, 8), QStringLiteral("999991"));
    EXPECT_NE(v.GRIDDADOS->TextMatrix(1, 6), QStringLiteral("999992"));
}

TEST_F(OrderViewerTest, AnOrderWithEveryTabShowsEachLabelAndGrid) {
    Viewer& v = shown(QStringLiteral("OS"), QStringLiteral("190001"));
    ASSERT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
    for (int t = 0; t < 9; ++t) {
        // Budget (5) is never filled.
        EXPECT_EQ(v.TABGERAL->TabVisible(t), t != 5) << t;
    }
    for (int t = 0; t < 6; ++t) EXPECT_EQ(v.TABSAIDA->TabVisible(t), t != 4) << t;
    EXPECT_TRUE(v.TABLABORATORIO->TabVisible(1));
    EXPECT_FALSE(v.FRAIBM_LASTRO->isHidden());
    EXPECT_FALSE(v.FRAIBM_52S_SAIDA->isHidden());

    const QString rstr = day(28), svem = day(27);
    const struct {
        const char* label;
        QString want;
    } labels[] = {
        // Header.
        {"LBLCLIENTE", "IBM DEMONSTRACAO DO BRASIL LTDA"}, {"LBLDATAENTRADA", day(30)}, {"LBLHORAENTRADA", "08:15:00"},
        {"LBLDIAS", "30"}, {"LBLRMR", "190001"}, {"LBLNR_NFE", "190501"}, {"LBLDT_NFE", day(31)}, {"LBLCODIGO", "LT-52"},
        {"LBLPN_CLIENTE", "52S-LT52"}, {"LBLCTRLINTERNO", "P190001"}, {"LBLSERIE", "LT52-190001"}, {"LBLSERIAL_CLIENTE", "CLI-190001"},
        {"LBLNOMECCSP", "CONTRATO IBM 52S"}, {"LBLSITITEM", "OK"}, {"LBLSTATUSOS", "AUDITADA"}, {"LBLSTATUS_PRODUTO", "REPARADO OK"},
        {"LBLNRFENTRADA", "190001"}, {"LBLFUNCIONARIO_RCBTO", "TESTE DA QUALIDADE"}, {"LBLIBM", "S"}, {"LBLCOBRA", "SIM"},
        {"LBLSPK", "999"}, {"LBLSTATUSVANTORIS", "999-PROCESSO ENCERRADO"},
        // Laboratory.
        {"LBLNOMETECNICO", "TECNICO DE LABORATORIO"}, {"LBLTDA", "INTERMITENTE"}, {"LBLNOME_STS", "REPARADO"},
        {"LBLSOLUCAO", "TROCA DE COMPONENTE"}, {"LBLCTR", "1"}, {"LBLDEFEITOENCONTRADO", "LEITURA FALHA COM CARTOES DE CHIP"},
        {"LBLNRPEDIDO", "190001"},
        // Restriction and its IBM follow-up.
        {"LBLFC_DT_HR_RSTR", "TECNICO DE LABORATORIO - " + rstr + " - 10:00:00"},
        {"LBLFC_DT_HR_SVEM", "TESTE DA QUALIDADE - " + svem + " - 09:00:00"},
        {"LBLFC_DT_HR_IVEM", "TESTE DA QUALIDADE - " + day(26) + " - 15:30:00"},
        {"LBLFC_DT_HR_ERI", "TECNICO DE LABORATORIO - " + rstr + " - 11:00:00"},
        {"LBLFC_DT_HR_TRI", "TESTE DA QUALIDADE - " + rstr + " - 16:45:00"},
        {"LBLFC_DT_HR_PRI", "TESTE DA QUALIDADE - " + day(25) + " - 08:20:00"},
        {"LBLRI", "190001"}, {"LBLSI_IBM", "SI-7710"}, {"LBLLSTR", "LS190001"}, {"LBLCP_IBM", "190001"},
        {"LBLPSIBM", "TROCA AVANÇADA DE PEÇA"},
        // Outsourcing.
        {"LBLNR_CTRLEPF", "190001"}, {"LBLTIPO_CTRLEPF", "REPARO EM GARANTIA"},
        {"LBLFCDTHR_CTRLEPF", "TECNICO DE LABORATORIO - " + svem + "-13:20:00"},
        {"LBLCONTA_SERFOR", "CONTA SERVIÇO DE TERCEIROS - LEITORES"}, {"LBLSTATUS_TERZ", "999-PROCESSO ENCERRADO"},
        // Quality control and packing: the packer is not the approver.
        {"LBLFCDTHR_AUDITORIA", "TESTE DA QUALIDADE-" + day(20) + " - 14:10:00"},
        {"LBLFCDTHR_EMBALAGEM", "OPERADOR DE EMBALAGEM-" + day(19) + " - 09:05:00"},
        // Exit leg.
        {"LBLNR_FISCAL", "190001"}, {"LBLNR_PROTOCOLO", "190001"},
        {"LBLFCDTHR_RMXEMISSAO", "OPERADOR DE EMBALAGEM-" + day(19) + " - 09:40:00"},
        {"LBLFCDTHR_RMXEMBALAEXP", "OPERADOR DE EMBALAGEM-" + day(18) + " - 08:00:00"},
        {"LBLFCDTHR_RMXEXPEDICAO", "TESTE DA QUALIDADE- - "},   // a user without date or time keeps the places
        {"LBLFCDTHR_SEPARANOTA", "TESTE DA QUALIDADE-" + day(18) + " - 09:15:00"},
        {"LBLNOTAFISCAL", "190777 - " + day(17)}, {"LBLFCDTHR_LIBERANF", "TESTE DA QUALIDADE-" + day(17) + " - 11:00:00"},
        {"LBLNR_CTRLS", "190001"}, {"LBLTIPO_CTRLS", "COLETA PELA TRANSPORTADORA"}, {"LBLERM", "190001"},
        {"LBLFCDTHR_ERM", "TESTE DA QUALIDADE-" + day(16) + " - 09:00:00"}, {"LBLDTSAIDA", day(15) + " - 17:00:00"},
        // "+ Detalhes".
        {"LBLOCC", "OC-IBM-4471"}, {"LBLITEM_OCC", "1"}, {"LBLNR_OCC", "190001"}, {"LBLNR_LASTRO", "LS190001"},
        {"LBLPS_IBM", "TROCA AVANÇADA DE PEÇA"}, {"LBLSPGIBM", "2025-50"}, {"LBLIBM52S", "52SPNLT052BRCE2551A007"},
    };
    for (const auto& l : labels) EXPECT_EQ(v.cap(QString::fromLatin1(l.label)), l.want) << l.label;
    EXPECT_EQ(v.TXTPROTOCOLOVEM->text(), QStringLiteral("VEM-2025-0190"));
    EXPECT_EQ(v.TXTLACRE->text(), QStringLiteral("LACRE-55190"));
    EXPECT_EQ(v.MSKDATAPOSICAO->Text(), day(26));

    // Grids: two work periods, four history lines, two inspections, one active release row,
    // one dispatch, two parts sold (one with its part request).
    EXPECT_EQ(column(v.GRIDFICHATEC, 3), (QStringList{"45  MINUTOS", "01:35"}));
    EXPECT_EQ(v.GRIDFICHATEC->TextMatrix(1, 1), day(24) + QStringLiteral("-08:00:00"));
    EXPECT_EQ(column(v.GRIDRELSERVICO, 3), (QStringList{"TECNICO -TECNICO DE LABORATORIO", "AUDITOR -TESTE DA QUALIDADE",
                                                         "AUDITOR -TESTE DA QUALIDADE", "EMBALADOR -OPERADOR DE EMBALAGEM"}));
    EXPECT_EQ(v.GRIDRELSERVICO->TextMatrix(2, 6), QStringLiteral("1186 - VELDO - AUDITORIA DA ORDEM DE SERVIÇO"));
    EXPECT_EQ(column(v.GRIDVELDO, 2), (QStringList{"REPROVADA", "APROVADA"}));
    EXPECT_EQ(row(v.GRIDVELDO, 2), (QStringList{"190002", "INDIVIDUAL", "APROVADA", "TESTE DA QUALIDADE", day(20), "14:10:00", "APROVADO"}));
    EXPECT_EQ(row(v.GRIDOSDISPONIVEL, 1),
              (QStringList{"190001", day(18) + " - 16:00:00", "DEVOLVIDO", "OK", "NORMAL", "190001", "190001", "S"}));
    EXPECT_EQ(v.GRIDOSDISPONIVEL->Rows(), 2);
    EXPECT_EQ(row(v.GRIDRME, 1), (QStringList{"190001", "999-PROCESSO ENCERRADO"}));
    ASSERT_EQ(v.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(row(v.GRIDPEDIDO, 1),
              (QStringList{"190001", "6004", "LT-60", "LEITOR DE CODIGO LT-60", "1", "0", "1", "1", "0", "190001", "190001", "999-PROCESSO ENCERRADO"}));
    EXPECT_EQ(v.GRIDPEDIDO->TextMatrix(2, 4), QStringLiteral("2,5"));
    EXPECT_EQ(v.GRIDPEDIDO->TextMatrix(2, 9), QString());
}

TEST_F(OrderViewerTest, AnOrderAtStatus200ShowsOnlyItsOrderTab) {
    Viewer& v = shown(QStringLiteral("OS"), QStringLiteral("190020"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLSPK")), QStringLiteral("200"));
    for (int t = 0; t < 9; ++t) EXPECT_EQ(v.TABGERAL->TabVisible(t), t == 0) << t;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(v.FLAG_ABA[i], QStringLiteral("NAO"));
    EXPECT_EQ(v.GRIDFICHATEC->Rows(), 1);   // the laboratory loader did not run
}

TEST_F(OrderViewerTest, ASecondOrderKeepsNothingOfTheFirst) {
    Viewer& v = shown(QStringLiteral("OS"), QStringLiteral("190001"));
    ASSERT_EQ(v.cap(QStringLiteral("LBLIBM52S")), QStringLiteral("52SPNLT052BRCE2551A007"));
    v.BTCANCELAR->Click();
    EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(v.FLAG_ABA[3], QStringLiteral("N"));
    EXPECT_EQ(v.LBLOS->Caption(), QStringLiteral("190001"));
    EXPECT_TRUE(v.BTCSTAR_RMX->isVisibleTo(&v));
    // 190013: another customer-less order with a divergent item, no outsourcing, no exit leg.
    v.CMBOPCAO->pick(QStringLiteral("OS"));
    ui::sendKeys(v.TXTNUMERO, QStringLiteral("190013\r"));
    v.GRIDDADOS->clickCell(1, 0);
    ASSERT_EQ(v.LBLOS->Caption(), QStringLiteral("190013"));
    for (const char* l : {"LBLCLIENTE", "LBLNR_NFE", "LBLFC_DT_HR_SVEM", "LBLFC_DT_HR_ERI", "LBLRI", "LBLLSTR", "LBLNR_CTRLEPF", "LBLFCDTHR_CTRLEPF",
                          "LBLFCDTHR_EMBALAGEM", "LBLNR_PROTOCOLO", "LBLNOTAFISCAL", "LBLNR_CTRLS", "LBLDTSAIDA", "LBLOCC", "LBLNR_OCC",
                          "LBLIBM52S", "LBLNR_LASTRO", "LBLCOBRA", "LBLSERIAL_CLIENTE"})
        EXPECT_EQ(v.cap(QString::fromLatin1(l)), QString()) << l;
    EXPECT_EQ(v.cap(QStringLiteral("LBLIBM")), QStringLiteral("N"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("0"));
    EXPECT_EQ(v.TXTPROTOCOLOVEM->text(), QString());
    EXPECT_EQ(v.MSKDATAPOSICAO->Text(), QStringLiteral("__/__/____"));
    for (ui::FlexGrid* g : {v.GRIDFICHATEC, v.GRIDRELSERVICO, v.GRIDPEDIDO, v.GRIDOSDISPONIVEL, v.GRIDRME}) EXPECT_EQ(g->Rows(), 1) << g->objectName().toStdString();
    // Its own: restriction offered with the divergent item, quality control by its approval.
    EXPECT_EQ(v.cap(QStringLiteral("LBLSITITEM")), QStringLiteral("DIVERGENTE"));
    EXPECT_TRUE(v.findChild<ui::Label*>(QStringLiteral("LBLMOSTRARPNCORRETO"))->isVisibleTo(&v));
    EXPECT_EQ(v.cap(QStringLiteral("LBLPNCORRETO")), QStringLiteral("PN-LT60-REV2"));
    EXPECT_TRUE(v.TABGERAL->TabVisible(2));
    EXPECT_TRUE(v.TABGERAL->TabVisible(4));
    EXPECT_FALSE(v.TABGERAL->TabVisible(3));
    EXPECT_FALSE(v.TABGERAL->TabVisible(8));
    EXPECT_FALSE(v.TABLABORATORIO->TabVisible(1));
    EXPECT_EQ(v.cap(QStringLiteral("LBLFCDTHR_AUDITORIA")), QStringLiteral("TESTE DA QUALIDADE-") + day(1) + QStringLiteral(" - 15:00:00"));
}

TEST_F(OrderViewerTest, AReversedOrderIsShownWithTheRestrictionMessageAndTheOtherTabsStillLoad) {
    Viewer& v = lookUp(QStringLiteral("NUMERO DE SERIE"), QStringLiteral("LT60-TRIPLO"));
    ui->clear();
    v.GRIDDADOS->clickCell(2, 0);   // 190012, reversed (SIT_REG "X")
    ASSERT_EQ(v.LBLOS->Caption(), QStringLiteral("190012"));
    EXPECT_EQ(lastMessage(), QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
    EXPECT_EQ(v.cap(QStringLiteral("LBLSPK")), QStringLiteral("899"));
    // Laboratory and restriction read active orders only; the exit leg reads any.
    EXPECT_FALSE(v.TABGERAL->TabVisible(1));
    EXPECT_FALSE(v.TABGERAL->TabVisible(2));
    EXPECT_TRUE(v.TABGERAL->TabVisible(7));
    EXPECT_EQ(v.cap(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("0"));
}

TEST_F(OrderViewerTest, TheStageStripPaintsTheBoxesOfTheOrdersStatus) {
    using namespace stagestrip;
    struct Case {
        int spk;
        QString letters;   // 18 boxes: A done, L current, E ahead
    };
    const Case cases[] = {
        {454, QStringLiteral("AAAAAAAAAALEEEEEEE")},
        {999, QStringLiteral("AAAAAAAAAAAAAAAAAA")},
        {12345, QStringLiteral("EEEEEEEEEEEEEEEEEE")},   // in no band
    };
    const QStringList boxes = {"LBLMS_RECBTO", "LBLMS_RMR", "LBLMS_GARVO_RMR", "LBLMS_GARVO_INSP", "LBLMS_TECNICO", "LBLMS_STEC",
                               "LBLMS_VELDO", "LBLMS_GARVO_RME", "LBLMS_RME", "LBLMS_EMBALAGEM_RME", "LBLMS_EMBALAGEM_EMBALAR",
                               "LBLMS_EMBALAGEM_ENVIARRME", "LBLMS_EXPEDICAO", "LBLMS_NF_EMISSAO", "LBLMS_NF_REGISTRO", "LBLMS_NF_LIBERAR",
                               "LBLMS_CTRLSAIDA_COL_ENTREGA", "LBLMS_NF_CTRLSAIDA"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spk);
        ui::Forms::unloadAll();
        sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = %1 WHERE NR_OS = 190013").arg(c.spk));
        Viewer& v = shown(QStringLiteral("OS"), QStringLiteral("190013"));
        EXPECT_EQ(v.cap(QStringLiteral("LBLSPK")), QString::number(c.spk));
        for (int i = 0; i < 18; ++i) {
            const QChar l = c.letters[i];
            EXPECT_EQ(colour(v, boxes[i]), l == 'A' ? kDone : l == 'L' ? kCurrent : kAhead) << boxes[i].toStdString();
        }
    }
    // A status text of 55 characters takes the smaller type.
    ui::Forms::unloadAll();
    sql(V, QStringLiteral("UPDATE ztr_status SET STATUS = REPEAT('X', 55) WHERE SPK = 999"));
    Viewer& v = shown(QStringLiteral("OS"), QStringLiteral("190001"));
    EXPECT_EQ(v.FRAMOSTRA->findChild<ui::Label*>(QStringLiteral("LBLSTATUSVANTORIS"))->font().pointSizeF(), 8);
}

TEST_F(OrderViewerTest, AnEmptyKeyAsksForItByItsKind) {
    const struct {
        const char* kind;
        const char* box;   // "" none
        const char* message;
    } cases[] = {
        {"OS", "TXTNUMERO", "FAVOR INFORMAR O NUMERO DA OS"},
        {"CONTROLE INTERNO", "TXTNUMERO", "FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO"},
        {"NUMERO DE SERIE", "TXTNUMERO", "FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO"},
        {"IBM 52S ENTRADA", "TXT52S", "FAVOR INFORMAR O NUMERO DA ETIQUETA 52S"},
        {"IBM 52S SAIDA", "TXT52S", "FAVOR INFORMAR O NUMERO DA ETIQUETA 52S"},
        {"SERIAL DO CLIENTE", "TXT52S", "FAVOR INFORMAR O NUMERO DO SERIAL DO CLIENTE"},
    };
    for (const auto& c : cases) {
        ui->clear();
        Viewer& v = lookUp(QString::fromUtf8(c.kind), QString());
        EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message)) << c.kind;
        EXPECT_EQ(v.state(), QStringLiteral("INFORMAR")) << c.kind;
        EXPECT_EQ(v.findChild<QWidget*>(QString::fromLatin1(c.box))->isVisibleTo(&v), true) << c.kind;
    }
}

TEST_F(OrderViewerTest, KeysThatFindNothingAreRefusedWithTheirMessageAndTheListStays) {
    Viewer& v = lookUp(QStringLiteral("NUMERO DE SERIE"), QStringLiteral("LT60-TRIPLO"));
    ASSERT_EQ(v.GRIDDADOS->Rows(), 4);
    // Letters under the order-number kind: the gate's not-found, no conversion error.
    v.CMBOPCAO->pick(QStringLiteral("OS"));
    v.TXTNUMERO->setText(QStringLiteral("12P4"));
    ui::sendKeys(v.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_TRUE(lastMessage().startsWith(kGateNotFound)) << lastMessage().toStdString();
    EXPECT_EQ(v.LBLOS->Caption(), QStringLiteral("0"));
    // The list is not reloaded after a refused key, but the order-number layout was laid at the pick.
    ui->clear();
    // A customer serial without an order, a 52S exit label without a line, a 52S entry label without an entry sheet.
    lookUp(QStringLiteral("SERIAL DO CLIENTE"), QStringLiteral("NAO-EXISTE"));
    EXPECT_EQ(lastMessage(), QStringLiteral("NÃO FOI LOCALIZADO ORDEM DE SERVIÇO COM O SERIAL INFORMADO"));
    lookUp(QStringLiteral("IBM 52S SAIDA"), QStringLiteral("52S"));   // shorter than a label: empty parts
    EXPECT_EQ(lastMessage(), QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTROS COM OS DADOS INFORMADOS"));
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(v.GRIDDADOS->Cols(), 12);
    ui->clear();
    lookUp(QStringLiteral("IBM 52S ENTRADA"), QStringLiteral("52SNADA"));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(v.LBLOS->Caption(), QString());
    // A click on the header row names no order: the search stays.
    v.GRIDDADOS->clickCell(0, 0);
    EXPECT_TRUE(v.GRIDDADOS->isVisibleTo(&v));
    EXPECT_FALSE(v.FRAMOSTRA->isVisibleTo(&v));
}

TEST_F(OrderViewerTest, KeyBoxesFilterCharactersByKindAndMatchOddTextLiterally) {
    Viewer& v = open();
    v.CMBOPCAO->pick(QStringLiteral("OS"));
    ui::sendKeys(v.TXTNUMERO, QStringLiteral("1a2,3.p-"));
    EXPECT_EQ(v.TXTNUMERO->text(), QStringLiteral("123P"));
    v.CMBOPCAO->pick(QStringLiteral("NUMERO DE SERIE"));
    ui::sendKeys(v.TXTNUMERO, QStringLiteral("sn-1,2.x"));
    EXPECT_EQ(v.TXTNUMERO->text(), QStringLiteral("SN-12X"));
    v.CMBOPCAO->pick(QStringLiteral("IBM 52S SAIDA"));
    ui::sendKeys(v.TXT52S, QStringLiteral("52s,.x"));
    EXPECT_EQ(v.TXT52S->text(), QStringLiteral("52SX"));
    // Quotes, wildcards, other scripts and very long text find nothing and break nothing.
    const QString odd[] = {QStringLiteral("SN19%"), QStringLiteral("SN19-TRIPL_"), QStringLiteral("' OR '1'='1"), QStringLiteral("ÇÃ日本"),
                           QString(10240, QLatin1Char('Z'))};
    for (const QString& key : odd) {
        ui->clear();
        v.CMBOPCAO->pick(QStringLiteral("NUMERO DE SERIE"));
        v.TXTNUMERO->setText(key);
        ui::sendKeys(v.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_TRUE(lastMessage().startsWith(kGateNotFound)) << key.left(20).toStdString();
        for (const char* kind : {"SERIAL DO CLIENTE", "IBM 52S ENTRADA", "IBM 52S SAIDA"}) {
            v.CMBOPCAO->pick(QString::fromLatin1(kind));
            v.TXT52S->setText(key);
            ui::sendKeys(v.TXT52S, QStringLiteral("\r"));
            EXPECT_FALSE(ui->ended);
        }
        EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    }
}

TEST_F(OrderViewerTest, TheDetailButtonsOfTheWorkstationAndTheLauncherOpenTheViewerEmpty) {
    auto& w = ui::Forms::get<MORVAN_FRMVELDO_ORDEMSERVICO>();
    ASSERT_TRUE(w.BTOS->isEnabled());
    w.BTOS->Click();
    EXPECT_TRUE(ui->shownForms.contains(Viewer::registeredName()));
    Viewer& v = open();
    EXPECT_EQ(v.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
    ui::Forms::unloadAll();
    ui->clear();
    auto& l = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    ASSERT_TRUE(l.button(QStringLiteral("BTOS"))->isEnabled());
    l.button(QStringLiteral("BTOS"))->click();
    EXPECT_TRUE(ui->shownForms.contains(Viewer::registeredName()));
}

// After a 52S or customer-serial search, Cancelar gives the key kind back with its label,
// and the label box empty: the next label typed is that label alone.
TEST_F(OrderViewerTest, CancelarAfterALabelSearchShowsTheKindAndAnEmptyLabelBox) {
    for (const char* kind : {"IBM 52S SAIDA", "SERIAL DO CLIENTE"}) {
        SCOPED_TRACE(kind);
        Viewer& v = open();
        v.CMBOPCAO->pick(QString::fromUtf8(kind));
        ui::sendKeys(v.TXT52S, QStringLiteral("52SPNLT052BRCE2551A007\r"));
        v.BTCANCELAR->click();
        EXPECT_TRUE(v.LBLMOSTRARNR->isVisibleTo(&v));
        EXPECT_EQ(v.LBLMOSTRARNR->Caption(), QStringLiteral("CONTROLE INTERNO"));
        EXPECT_FALSE(v.TXT52S->isVisibleTo(&v));
        EXPECT_EQ(v.TXT52S->text(), QString());
    }
    Viewer& v = open();
    v.CMBOPCAO->pick(QStringLiteral("IBM 52S SAIDA"));
    ui->clear();
    ui::sendKeys(v.TXT52S, QStringLiteral("52SPNXX999BRCE2551A999\r"));
    EXPECT_EQ(lastMessage(), QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTROS COM OS DADOS INFORMADOS"));
    EXPECT_EQ(v.GRIDDADOS->Rows(), 1);
}

// "Detalhar RME" opens the dispatch screen on its detail step, with no queue to find empty.
TEST_F(OrderViewerTest, DetalharRmeOpensTheRmeDetailWithoutAMessage) {
    for (const char* left : {"", "VELDO", "TESSIRONDO"}) {
        SCOPED_TRACE(left);
        ui::Forms::unloadAll();
        g::CONTEXTO_CHAMADOR = QString::fromLatin1(left);   // left by the opener before
        Viewer& v = open();
        ui->clear();
        QString procedure;
        ui->onShow(QStringLiteral("VIZOR_FRMPSS_RME"), [&](ui::Form* f) { procedure = f->memberText(QStringLiteral("LBLPRC")); });
        v.BTCSTAR_RME->click();
        EXPECT_EQ(procedure, QStringLiteral("97902"));
        EXPECT_TRUE(ui->messages.isEmpty()) << lastMessage().toStdString();
    }
}

} // namespace
