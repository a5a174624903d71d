/*
 * Lets the user narrow a product search step by step, keeping each choice as a code in a label's
 * caption. A click handler looks up the code of the chosen name, closes the levels that depend on
 * it and opens the next list with a query on that code, so the captions are the state shared
 * between handlers. Equipment can also be chosen directly, without maker or brand; models depend
 * on the brand and not on the class. The family list stands apart and writes its code to a label
 * of the host. The starting lists are empty until loadStartingLists() has run.
 */
#include "panels/ClassificationCascade.h"
#include "forms/Handlers.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "platform/Ui.h"

namespace {

// Ties the connection to a scope, so early returns and exceptions close it too. Declare it before
// a Recordset: locals are destroyed in reverse order, and the recordset then goes before the
// connection closes.
struct Closer {
    Closer() { db::ABRIR_CONEXAO(QStringLiteral("VANTORIS")); }
    ~Closer() { db::FECHAR_CONEXAO(); }
};

} // namespace

// Builds the controls, puts them into their closed starting state and connects the clicks last.
// The container is the QObject parent, so it deletes this object along with the controls.
ClassificationCascade::ClassificationCascade(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    FRAPESQUISA_FILTRO_PRODUTO = new ui::Frame(QStringLiteral("FRAPESQUISA_FILTRO_PRODUTO"), container);
    ui::placeTwips(FRAPESQUISA_FILTRO_PRODUTO, 120, 120, 11000, 3000);
    FRAFORMACAO = new ui::Frame(QStringLiteral("FRAFORMACAO"), FRAPESQUISA_FILTRO_PRODUTO, QStringLiteral("FORMAÇÃO DO PRODUTO"));
    ui::placeTwips(FRAFORMACAO, 120, 240, 7000, 2600);
    int y = 240;
    // Creates one level and moves y on by 460, which puts the five rows at 240, 700, 1160, 1620
    // and 2080 twips. The last list ends at 2395, inside the frame's height of 2600; a sixth row
    // would start at 2540 and not fit.
    auto row = [this, &y, &host](const QString& cap, const QString& capText, const QString& list, const QString& code) {
        Row r{new ui::Label(cap, FRAFORMACAO, capText), new ui::ComboBox(list, FRAFORMACAO), nullptr};
        // A code label already on the host's form is used in place of a new one. Two labels with
        // one name would be ambiguous, since findChild() returns a single match.
        r.code = host.form()->findChild<ui::Label*>(code);
        if (!r.code) r.code = new ui::Label(code, FRAFORMACAO);
        ui::placeTwips(r.caption, 120, y, 2800, 255);
        ui::placeTwips(r.list, 3000, y, 3000, 315);
        ui::placeTwips(r.code, 6100, y, 700, 255);
        y += 460;
        return r;
    };
    maker = row(QStringLiteral("LBLMFABRICANTE"), QStringLiteral("FABRICANTE"), QStringLiteral("CMBFABRICANTE"), QStringLiteral("LBLcFABR"));
    brand = row(QStringLiteral("LBLMMARCA"), QStringLiteral("MARCA .:"), QStringLiteral("CMBMARCA"), QStringLiteral("LBLcMAR"));
    equipment = row(QStringLiteral("LBLMEQP"), QStringLiteral("EQUIPAMENTO-COMODITE"), QStringLiteral("CMBEQUIPAMENTO"), QStringLiteral("LBLEQP"));
    klass = row(QStringLiteral("LBLMCLASSE"), QStringLiteral("CLASSE PRODUTO-SUBCOMMODITY"), QStringLiteral("CMBCLASSE"), QStringLiteral("LBLCLPROD"));
    model = row(QStringLiteral("LBLMMODELO"), QStringLiteral("MODELO"), QStringLiteral("CMBMODELO"), QStringLiteral("LBLcMODE"));
    host.label(QStringLiteral("LBLIDF"));
    // Maker and equipment keep their lists on show because loadStartingLists() fills them without
    // an earlier choice. The other three wait for a code from another level.
    for (const Row* r : {&brand, &klass, &model}) clear(*r);
    maker.code->setVisible(false);
    equipment.code->setVisible(false);
    FRAFAMILIA_PRODUTOS = new ui::Frame(QStringLiteral("FRAFAMILIA_PRODUTOS"), FRAPESQUISA_FILTRO_PRODUTO, QStringLiteral("Familia De Produtos"));
    ui::placeTwips(FRAFAMILIA_PRODUTOS, 7300, 240, 3500, 1500);
    LBLMFAMILIA = new ui::Label(QStringLiteral("LBLMFAMILIA"), FRAFAMILIA_PRODUTOS, QStringLiteral("FAMILIA DE PRODUTOS DO CLIENTE"));
    CMBFAMILIA_PRODUTO = new ui::ComboBox(QStringLiteral("CMBFAMILIA_PRODUTO"), FRAFAMILIA_PRODUTOS);
    LBLFAMILIA = new ui::Label(QStringLiteral("LBLFAMILIA"), FRAFAMILIA_PRODUTOS);
    ui::placeTwips(LBLMFAMILIA, 120, 240, 3200, 255);
    ui::placeTwips(CMBFAMILIA_PRODUTO, 120, 540, 3200, 315);
    ui::placeTwips(LBLFAMILIA, 120, 960, 3200, 255);
    host.label(QStringLiteral("LBLcFamProd"));
    host.label(QStringLiteral("LBLCODPROD"));

    maker.list->Click = [this] { CMBFABRICANTE_Click(); };
    brand.list->Click = [this] { CMBMARCA_Click(); };
    equipment.list->Click = [this] { CMBEQUIPAMENTO_Click(); };
    klass.list->Click = [this] { CMBCLASSE_Click(); };
    model.list->Click = [this] { CMBMODELO_Click(); };
    TESRON_ON(Click, CMBFAMILIA_PRODUTO, LBLMFAMILIA);
}

// Brand, class and model are left out, as their contents depend on a code that is not known yet.
void ClassificationCascade::loadStartingLists() {
    CARREGAR_COMBO_TABELA(maker.list, QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"));
    CARREGAR_COMBO_TABELA(equipment.list, QStringLiteral("SIS_PRODUTO_SERVICO_EQP"), QStringLiteral("NOME_EQP"));
    // Nothing else fills the family list: the active family names.
    CARREGAR_COMBO_TABELA(CMBFAMILIA_PRODUTO, QStringLiteral("sis_produto_partn_familia"), QStringLiteral("NOME_FAMILIA"));
}

// Emptying the code matters as much as hiding the row: CMBCLASSE_Click() tests the brand's
// caption, and an old code left there would load models of a brand no longer chosen. The list
// keeps its entries; openNext() empties them before filling it again.
void ClassificationCascade::clear(const Row& r) {
    r.caption->setVisible(false);
    r.list->setVisible(false);
    r.code->setVisible(false);
    r.list->setText_(QString());
    r.code->setCaption(QString());
}

// Changes visibility and nothing else, so the list must be filled by the caller.
void ClassificationCascade::show(const Row& r) {
    r.caption->setVisible(true);
    r.list->setVisible(true);
    r.code->setVisible(true);
}

// The chosen row's code must be set before the call, and sql must return the named column. The row
// is shown first and closed again if the query finds nothing, which also resets its text and code.
void ClassificationCascade::openNext(const Row& next, const Row& chosen, const QString& sql, const QString& column, const QString& missing) {
    show(next);
    next.list->Clear();
    Closer c;
    // The caption is turned into a number for the query; toLongLong() gives 0 for an empty or
    // non-numeric one, so callers that can end up without a code return before calling.
    db::Recordset rs(sql, {chosen.code->Caption().toLongLong()});
    if (rs.EOF_()) {
        clear(next);
        ui::MsgBox(missing);
        return;
    }
    // Null names are skipped. If records exist but all names are null, the row stays open with an
    // empty list and no message appears.
    for (; !rs.EOF_(); rs.MoveNext())
        if (!rs[column].isNull()) next.list->AddItem(rs[column].toString());
}

void ClassificationCascade::CMBFABRICANTE_Click() {
    m_host.run(QStringLiteral("CMBFABRICANTE_Click"), [this] {
        if (maker.list->Text().isEmpty()) return;
        // The lower levels close before the lookup, so they stay closed if the maker has no code
        // or no brands. This includes the equipment list, which comes back filtered once a brand
        // is chosen.
        for (const Row* r : {&brand, &equipment, &klass, &model}) clear(*r);
        {
            // The inner block ends the connection before openNext() opens its own.
            Closer c;
            db::Recordset rs(QStringLiteral("SELECT CFABR, IDFABR FROM SIS_PRODUTO_FABR WHERE SIT_REG = 'E' AND FABRICANTE = ?"), {maker.list->Text()});
            if (!rs.EOF_()) {
                maker.code->setCaption(rs[QStringLiteral("CFABR")].toString());
                m_host.setCaption(QStringLiteral("LBLIDF"), rs[QStringLiteral("IDFABR")].toString());
                maker.code->setVisible(true);
            } else {
                // Both codes of the maker are emptied together, so LBLIDF cannot keep the value of
                // an earlier maker; the test after the block then stops the cascade.
                maker.code->setCaption(QString());
                m_host.setCaption(QStringLiteral("LBLIDF"), QString());
            }
        }
        if (maker.code->Caption().isEmpty()) return;
        openNext(brand, maker, QStringLiteral("SELECT MARCA FROM SIS_PRODUTO_FABR_MARCA WHERE SIT_REG = 'E' AND CFABR = ?"), QStringLiteral("MARCA"),
                 QStringLiteral("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA"));
    });
}

// Replaces the full equipment list with the equipment related to this brand. The status filter
// applies to the relation table, so a withdrawn relation drops out of the list.
void ClassificationCascade::CMBMARCA_Click() {
    m_host.run(QStringLiteral("CMBMARCA_Click"), [this] {
        if (brand.list->Text().isEmpty()) return;
        // QString::number() always yields text, so from here on the brand's caption is non-empty,
        // which is what CMBCLASSE_Click() checks before loading models.
        brand.code->setCaption(QString::number(OBTER_CODIGO(brand.list, QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("MARCA"), QStringLiteral("cMAR"))));
        for (const Row* r : {&equipment, &klass, &model}) clear(*r);
        openNext(equipment, brand,
                 QStringLiteral("SELECT A.NOME_EQP FROM sis_produto_servico_eqp AS A "
                                "INNER JOIN sis_produto_fabr_marca_eqp AS B ON B.EQP = A.EQP "
                                "WHERE B.SIT_REG = 'E' AND B.cMAR = ?"),
                 QStringLiteral("NOME_EQP"), QStringLiteral("POR FAVOR CADASTRE RELAÇÃO DE EQUIPAMENTOS , RELACIONADAS A ESTE FABRICANTE/MARCA "));
    });
}

// Leaves maker and brand untouched, so it works the same whether the equipment came from the full
// starting list or from a brand.
void ClassificationCascade::CMBEQUIPAMENTO_Click() {
    m_host.run(QStringLiteral("CMBEQUIPAMENTO_Click"), [this] {
        if (equipment.list->Text().isEmpty()) return;
        clear(klass);
        clear(model);
        {
            Closer c;
            db::Recordset rs(QStringLiteral("SELECT EQP FROM SIS_PRODUTO_SERVICO_EQP WHERE SIT_REG = 'E' AND NOME_EQP = ?"), {equipment.list->Text()});
            // No match gives an empty caption, and the handler then returns with class and model
            // still closed.
            equipment.code->setCaption(rs.EOF_() ? QString() : rs[QStringLiteral("EQP")].toString());
        }
        if (equipment.code->Caption().isEmpty()) return;
        openNext(klass, equipment, QStringLiteral("SELECT CLASSE_PRODUTO FROM sis_produto_servico_eqp_classeprod WHERE SIT_REG = 'E' AND EQP = ?"),
                 QStringLiteral("CLASSE_PRODUTO"),
                 QStringLiteral("POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO"));
    });
}

// The class code is stored, but the models are loaded by brand. With equipment chosen directly,
// for example, the brand's caption is empty: the class gets its code and the model row stays
// closed.
void ClassificationCascade::CMBCLASSE_Click() {
    m_host.run(QStringLiteral("CmbClasse_Click"), [this] {
        if (klass.list->Text().isEmpty()) return;
        klass.code->setCaption(QString::number(
            OBTER_CODIGO(klass.list, QStringLiteral("sis_produto_servico_eqp_classeprod"), QStringLiteral("CLASSE_PRODUTO"), QStringLiteral("CLPROD"))));
        clear(model);
        // The models belong to the brand: without one, the model row stays closed.
        if (brand.code->Caption().isEmpty()) return;
        // This path does not use openNext(), so a brand without models still opens the row, with
        // no message.
        CARREGAR_COMBO_FILTRO(model.list, QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), QStringLiteral("NOME_MODELO"), QStringLiteral("cMAR"), brand.code);
        show(model);
    });
}

// Last level: it records the code and has nothing below to reset.
void ClassificationCascade::CMBMODELO_Click() {
    m_host.run(QStringLiteral("CMBMODELO_Click"), [this] {
        if (model.list->Text().isEmpty()) return;
        model.code->setCaption(QString::number(
            OBTER_CODIGO(model.list, QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), QStringLiteral("NOME_MODELO"), QStringLiteral("CMODE"))));
    });
}

// Stores the family's code for the host and shows its FAMILIA text, a different column from the
// NOME_FAMILIA offered in the list. That is why the row is read a second time by code after the
// lookup by name.
void ClassificationCascade::CMBFAMILIA_PRODUTO_Click() {
    m_host.run(QStringLiteral("CMBFAMILIA_PRODUTO_Click"), [this] {
        if (CMBFAMILIA_PRODUTO->Text().isEmpty()) return;
        m_host.ATUALIZAR_PESQUISA();
        // Choosing a family drops the product code held by the host.
        m_host.setCaption(QStringLiteral("LBLCODPROD"), QString());
        FRAFAMILIA_PRODUTOS->setVisible(true);
        const qint64 fam = OBTER_CODIGO(CMBFAMILIA_PRODUTO, QStringLiteral("sis_produto_partn_familia"), QStringLiteral("NOME_FAMILIA"),
                                        QStringLiteral("cFamProd"));
        m_host.setCaption(QStringLiteral("LBLcFamProd"), QString::number(fam));
        Closer c;
        db::Recordset rs(QStringLiteral("SELECT FAMILIA, cFamProd FROM sis_produto_partn_familia WHERE SIT_REG = 'E' AND cFamProd = ?"), {fam});
        if (rs.EOF_()) {
            // No family name of an earlier choice stays on show.
            LBLFAMILIA->setCaption(QString());
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE FAMILIA"));
            return;
        }
        LBLFAMILIA->setCaption(rs[QStringLiteral("FAMILIA")].toString());
        m_host.setCaption(QStringLiteral("LBLcFamProd"), rs[QStringLiteral("cFamProd")].toString());
    });
}

// Clicking the heading undoes the family choice. Text, displayed name and the host's code are
// emptied together, since a code left behind would outlive the visible choice.
void ClassificationCascade::LBLMFAMILIA_Click() {
    m_host.run(QStringLiteral("LBLMFAMILIA_Click"), [this] {
        LBLFAMILIA->setCaption(QString());
        m_host.setCaption(QStringLiteral("LBLcFamProd"), QString());
        CMBFAMILIA_PRODUTO->setText_(QString());
    });
}
