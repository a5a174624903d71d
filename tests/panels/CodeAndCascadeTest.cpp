/*
 * Checks the filter lists that panels place on a host form, where picking a name writes its code
 * into one of the host's labels. CodeListTest covers independent lists and the department and
 * sector pair; CascadeTest covers the chain from maker down to model, and the product family. Each
 * test takes a host, loads the lists, picks names and then reads the host's captions and its
 * rearms counter. Loading has to come before the picks, as the lists are filled from the seeded
 * rows.
 */
#include "tests/panels/PanelTest.h"

using namespace panels_test;

namespace {

// Returns the rows in list order, so comparisons also check the sorting.
QStringList items(const ui::ComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->ListCount(); ++i) l << c->List(i);
    return l;
}

// Seeds a few rows for each code list, among them some that must not be shown, so that the
// expected lists prove the filters too.
class CodeListTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Status VELHO has SIT_REG X and department OUTRA DIRETORIA has DOE 5; neither may be
        // listed. For sectors SETOR and cSetor differ, so the 12 expected for TESTE can come from
        // cSetor but not from SETOR, which is 2.
        sql(V, QStringLiteral(
            "INSERT INTO ztr_status_relderec (SPK, STATUS, SIT_REG) VALUES (410, 'EM REPARO', 'E'), (999, 'ENCERRADO', 'E'), (1, 'VELHO', 'X');"
            "INSERT INTO sis_rs_empresa_diretoria_depto (cDepto, DOE, NOME_DEPTO) VALUES (1, 7, 'LABORATORIO'), (2, 7, 'EXPEDICAO'), (3, 5, 'OUTRA DIRETORIA');"
            "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, cSetor, cDepto, NOME_SETOR) VALUES (1, 11, 1, 'BANCADA'), (2, 12, 1, 'TESTE'),"
            " (3, 21, 2, 'EMBALAGEM');"
            "INSERT INTO OSZTR_CONTA (CCSP, NOME_CCSP) VALUES (5, 'GARANTIA');"
            "INSERT INTO osztr_servico (CS, NOME_SERVICO) VALUES (9, 'REPARO');"
            "INSERT INTO OSZTR_SITITEM (SIT_ITEM) VALUES ('PENDENTE');"
            "INSERT INTO osztr_stdev (StDEV, ST_DEV) VALUES (3, 'DEVOLVIDO');"
            "INSERT INTO osztr_sitproduto (S_PROD, SITUACAO) VALUES (4, 'NOVO');"
            "INSERT INTO osztr_sitos (SIT_OS, SITUACAO) VALUES (6, 'ABERTA');"
            "INSERT INTO osztr_dm (NOME_DM) VALUES ('DM1');"));
    }
};

TEST_F(CodeListTest, ConsoleListsAreLoadedAndAChoiceWritesItsCode) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    auto* c = h.codes;
    c->loadLists();
    EXPECT_EQ(items(c->list("CMBSTATUS")), (QStringList{"EM REPARO", "ENCERRADO"}));
    EXPECT_EQ(items(c->list("CMBNOME_DEPTO")), (QStringList{"EXPEDICAO", "LABORATORIO"}));
    EXPECT_EQ(items(c->list("CMBPRAZO")), (QStringList{"TODOS", "DENTRO PRAZO", "FORA PRAZO"}));
    // The sector list stays empty until a department is picked, since its content depends on that
    // choice.
    EXPECT_EQ(c->list("CMBNOME_SETOR")->ListCount(), 0);
    EXPECT_EQ(c->list("CMBTIPOPRENOTA")->ListCount(), 0);

    // A null label means the list writes no code, as with CMBSIT_ITEM; a null grouping means that
    // no grouping box belongs to the list.
    struct Case { const char* combo; const char* pick; const char* label; const char* code; const char* grouping; };
    const Case cases[] = {
        {"CMBSTATUS", "EM REPARO", "LBLSPK", "410", "CHKAGRP_STATUS"},
        {"CMBNOME_CCSP", "GARANTIA", "LBLCCSP", "5", "CHKAGRP_CCSP"},
        {"CMBSERVICO", "REPARO", "LBLCS", "9", nullptr},
        {"CMBST_DEV", "DEVOLVIDO", "LBLStDev", "3", nullptr},
        {"CMBSITUACAO_PRODUTO", "NOVO", "LBLS_PROD", "4", nullptr},
        {"CMBSITUACAO_OS", "ABERTA", "LBLSIT_OS", "6", nullptr},
        {"CMBSIT_ITEM", "PENDENTE", nullptr, nullptr, "CHKAGRP_SITITEM"},
    };
    for (const Case& k : cases) {
        auto* chk = k.grouping ? h.findChild<ui::CheckBox*>(QString::fromLatin1(k.grouping)) : nullptr;
        // The box is ticked before the pick, so the checks below can show that choosing a value
        // both hides and unticks it. It is also done before rearms is read, so it cannot disturb
        // the count.
        if (chk) chk->setValueQuiet(1);
        const int before = h.rearms;
        c->list(QString::fromLatin1(k.combo))->pick(QString::fromLatin1(k.pick));
        if (k.label) EXPECT_EQ(h.caption(QString::fromLatin1(k.label)), QString::fromLatin1(k.code)) << k.combo;
        if (chk) {
            EXPECT_FALSE(shown(chk)) << k.combo;
            EXPECT_EQ(chk->Value(), 0);
        }
        // Exactly one re-arm per pick; unticking the grouping box must not add a second one.
        EXPECT_EQ(h.rearms, before + 1) << k.combo;
        // The marker label clears the choice without re-arming; three filters give the grouping back.
        c->marker(QString::fromLatin1(k.combo))->Click();
        EXPECT_TRUE(c->list(QString::fromLatin1(k.combo))->Text().isEmpty());
        // The marker leaves the label empty. That differs from the "0" written for a name no row
        // carries, so the two states can be told apart.
        if (k.label) EXPECT_EQ(h.caption(QString::fromLatin1(k.label)), QString());
        if (chk) EXPECT_TRUE(shown(chk));
        EXPECT_EQ(h.rearms, before + 1);
    }
    // A name that no row carries writes "0".
    c->list("CMBSTATUS")->pick(QStringLiteral("SUMIU"));
    EXPECT_EQ(h.caption("LBLSPK"), QStringLiteral("0"));
    // An unknown name passes without a message here, whereas the family list in CascadeTest
    // reports one.
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(CodeListTest, DepartmentRefillsTheSectorsAndTheSectorKeepsItsGrouping) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    auto* c = h.codes;
    c->loadLists();
    c->list("CMBNOME_DEPTO")->pick(QStringLiteral("LABORATORIO"));
    EXPECT_EQ(h.caption("LBLcDepto"), QStringLiteral("1"));
    // Picking LABORATORIO writes cDepto 1 and loads the sectors with that cDepto; EMBALAGEM
    // belongs to department 2 and is absent.
    EXPECT_EQ(items(c->list("CMBNOME_SETOR")), (QStringList{"BANCADA", "TESTE"}));
    c->list("CMBNOME_SETOR")->pick(QStringLiteral("TESTE"));
    EXPECT_EQ(h.caption("LBLcSetor"), QStringLiteral("12"));
    auto* chk = h.findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_SETOR"));
    EXPECT_FALSE(shown(chk));
    c->list("CMBNOME_DEPTO")->pick(QStringLiteral("EXPEDICAO"));
    EXPECT_EQ(items(c->list("CMBNOME_SETOR")), QStringList{"EMBALAGEM"});
    EXPECT_TRUE(c->list("CMBNOME_SETOR")->Text().isEmpty());
    // The new department replaces the sector list and empties its text, but the code label still
    // holds 12 from TESTE until the sector's marker is clicked.
    EXPECT_EQ(h.caption("LBLcSetor"), QStringLiteral("12"));
    c->marker("CMBNOME_SETOR")->Click();
    EXPECT_EQ(h.caption("LBLcSetor"), QString());
    EXPECT_FALSE(shown(chk));   // the sector's marker does not give the grouping back
    // The sector list takes no typing; the others do, and typing runs no lookup.
    ui::sendKeys(c->list("CMBNOME_SETOR"), QStringLiteral("X"));
    EXPECT_TRUE(c->list("CMBNOME_SETOR")->Text().isEmpty());
    ui::sendKeys(c->list("CMBSTATUS"), QStringLiteral("EM"));
    EXPECT_EQ(c->list("CMBSTATUS")->Text(), QStringLiteral("EM"));
    EXPECT_EQ(h.caption("LBLSPK"), QString());
}

TEST_F(CodeListTest, FailureAnalysisCarriesTheDepartmentPairOnly) {
    auto& h = host<MORVAN_FRMANALISEFALHA>();
    // list returns null for a combo the host does not carry, which is why the next line asserts
    // the pointer before it is used.
    EXPECT_EQ(h.codes->list("CMBSTATUS"), nullptr);
    ASSERT_NE(h.codes->list("CMBNOME_DEPTO"), nullptr);
    EXPECT_EQ(h.codes->marker("CMBNOME_DEPTO")->Caption(), QStringLiteral("DEPARTAMENTO"));
    h.codes->loadLists();
    h.codes->list("CMBNOME_DEPTO")->pick(QStringLiteral("LABORATORIO"));
    h.codes->list("CMBNOME_SETOR")->pick(QStringLiteral("BANCADA"));
    EXPECT_EQ(h.caption("LBLcSetor"), QStringLiteral("11"));
}

// Seeds one complete chain, LENOVO, THINKPAD, NOTEBOOK, ULTRABOOK with models X1 and T14, next to
// branches that stop early.
class CascadeTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The gaps are deliberate: maker SEM MARCAS has no brand, brand IDEA has no equipment and
        // IMPRESSORA has no class. Each gives a test one level at which the next list comes up
        // empty.
        sql(V, QStringLiteral(
            "INSERT INTO SIS_PRODUTO_FABR (CFABR, IDFABR, FABRICANTE) VALUES (1, 101, 'LENOVO'), (2, 102, 'SEM MARCAS');"
            "INSERT INTO SIS_PRODUTO_FABR_MARCA (cMAR, CFABR, MARCA) VALUES (10, 1, 'THINKPAD'), (11, 1, 'IDEA');"
            "INSERT INTO SIS_PRODUTO_SERVICO_EQP (EQP, NOME_EQP) VALUES (20, 'NOTEBOOK'), (21, 'IMPRESSORA');"
            "INSERT INTO sis_produto_fabr_marca_eqp (cMAR, EQP) VALUES (10, 20);"
            "INSERT INTO sis_produto_servico_eqp_classeprod (CLPROD, EQP, CLASSE_PRODUTO) VALUES (30, 20, 'ULTRABOOK');"
            "INSERT INTO SIS_PRODUTO_FABR_MARCA_MODE (CMODE, cMAR, NOME_MODELO) VALUES (40, 10, 'X1'), (41, 10, 'T14'), (42, 11, 'OUTRO');"
            "INSERT INTO sis_produto_partn_familia (cFamProd, NOME_FAMILIA, FAMILIA) VALUES (50, 'FAM NOTE', 'NOTEBOOKS');"));
    }
};

TEST_F(CascadeTest, EachLevelOpensTheNextAndResetsTheOnesBelow) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    auto* k = h.cascade;
    k->loadStartingLists();
    EXPECT_EQ(items(k->maker.list), (QStringList{"LENOVO", "SEM MARCAS"}));
    // Before a brand is chosen the list offers both kinds of equipment; picking THINKPAD, cMAR 10,
    // narrows it to NOTEBOOK.
    EXPECT_EQ(items(k->equipment.list), (QStringList{"IMPRESSORA", "NOTEBOOK"}));
    EXPECT_FALSE(shown(k->brand.list));
    k->maker.list->pick(QStringLiteral("LENOVO"));
    EXPECT_EQ(h.caption("LBLcFABR"), QStringLiteral("1"));
    // A maker writes two codes, CFABR 1 and IDFABR 101, and both must be emptied when a maker is
    // not found.
    EXPECT_EQ(h.caption("LBLIDF"), QStringLiteral("101"));
    EXPECT_TRUE(shown(k->brand.list));
    EXPECT_EQ(k->brand.list->ListCount(), 2);
    k->brand.list->pick(QStringLiteral("THINKPAD"));
    EXPECT_EQ(h.caption("LBLcMAR"), QStringLiteral("10"));
    EXPECT_EQ(items(k->equipment.list), QStringList{"NOTEBOOK"});
    k->equipment.list->pick(QStringLiteral("NOTEBOOK"));
    EXPECT_EQ(h.caption("LBLEQP"), QStringLiteral("20"));
    k->klass.list->pick(QStringLiteral("ULTRABOOK"));
    EXPECT_EQ(h.caption("LBLCLPROD"), QStringLiteral("30"));
    // The models follow the brand, not the class: 40 and 41 belong to brand 10, while OUTRO
    // belongs to brand 11 and stays out.
    EXPECT_EQ(items(k->model.list), (QStringList{"T14", "X1"}));   // the brand's models, by name
    k->model.list->pick(QStringLiteral("X1"));
    EXPECT_EQ(h.caption("LBLcMODE"), QStringLiteral("40"));
    EXPECT_EQ(h.rearms, 0);   // classification re-arms nothing

    // A new maker resets everything below, codes included.
    k->maker.list->pick(QStringLiteral("SEM MARCAS"));
    // This maker has no brands, so the user is told to register some and the brand list is hidden
    // again, instead of being shown empty.
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA")});
    for (const char* l : {"LBLcMAR", "LBLEQP", "LBLCLPROD", "LBLcMODE"}) EXPECT_EQ(h.caption(l), QString()) << l;
    EXPECT_FALSE(shown(k->brand.list));
    EXPECT_FALSE(shown(k->model.list));
    // A maker not found leaves no code behind.
    k->maker.list->pick(QStringLiteral("NINGUEM"));
    EXPECT_EQ(h.caption("LBLcFABR"), QString());
    EXPECT_EQ(h.caption("LBLIDF"), QString());
}

TEST_F(CascadeTest, EmptyNextLevelsAreReportedAndAClassWithoutBrandOpensNoModels) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    auto* k = h.cascade;
    k->loadStartingLists();
    k->maker.list->pick(QStringLiteral("LENOVO"));
    // IDEA is a brand of LENOVO without linked equipment: the pick succeeds, but the next level is
    // reported as missing and stays hidden.
    k->brand.list->pick(QStringLiteral("IDEA"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("POR FAVOR CADASTRE RELAÇÃO DE EQUIPAMENTOS , RELACIONADAS A ESTE FABRICANTE/MARCA ")});
    EXPECT_FALSE(shown(k->equipment.list));
    // Loading again brings back the full equipment list, so IMPRESSORA can be picked below without
    // any brand.
    k->loadStartingLists();
    k->maker.list->pick(QStringLiteral("LENOVO"));   // brand row reset: no brand chosen
    // Drops the earlier message, so the next comparison sees just the one about the missing class.
    ui->messages.clear();
    // Shown by hand because the test skips the brand, the step that would otherwise open this
    // list.
    k->equipment.list->setVisible(true);
    k->equipment.list->pick(QStringLiteral("IMPRESSORA"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO")});
    k->equipment.list->pick(QStringLiteral("NOTEBOOK"));
    k->klass.list->pick(QStringLiteral("ULTRABOOK"));
    EXPECT_EQ(h.caption("LBLCLPROD"), QStringLiteral("30"));
    // The class is found and its code 30 written, but models are looked up by brand and none is
    // chosen, so the model list stays hidden and empty.
    EXPECT_FALSE(shown(k->model.list));
    EXPECT_EQ(k->model.list->ListCount(), 0);
}

TEST_F(CascadeTest, FamilyDropsTheProductAndIsClearedByItsMarker) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    auto* k = h.cascade;
    k->loadStartingLists();
    EXPECT_EQ(items(k->CMBFAMILIA_PRODUTO), QStringList{"FAM NOTE"});
    // A product code is put in place first; otherwise the empty caption after the pick would prove
    // nothing.
    h.host.setCaption(QStringLiteral("LBLCODPROD"), QStringLiteral("77"));
    k->CMBFAMILIA_PRODUTO->pick(QStringLiteral("FAM NOTE"));
    EXPECT_EQ(h.caption("LBLCODPROD"), QString());
    EXPECT_EQ(h.caption("LBLcFamProd"), QStringLiteral("50"));
    // The list offers NOME_FAMILIA, FAM NOTE, while the label shows the other column, FAMILIA.
    EXPECT_EQ(k->LBLFAMILIA->Caption(), QStringLiteral("NOTEBOOKS"));
    // A family pick re-arms the host once, unlike the maker-to-model chain, which leaves the
    // counter at 0.
    EXPECT_EQ(h.rearms, 1);
    k->CMBFAMILIA_PRODUTO->pick(QStringLiteral("SUMIU"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE FAMILIA")});
    // A family not found writes "0" and a message, while a maker not found leaves its labels
    // empty. The marker click below then turns the "0" into an empty caption.
    EXPECT_EQ(h.caption("LBLcFamProd"), QStringLiteral("0"));
    EXPECT_EQ(k->LBLFAMILIA->Caption(), QString());
    k->LBLMFAMILIA->Click();
    EXPECT_EQ(h.caption("LBLcFamProd"), QString());
    EXPECT_TRUE(k->CMBFAMILIA_PRODUTO->Text().isEmpty());
}

} // namespace
