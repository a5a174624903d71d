#pragma once
#include "panels/SearchHost.h"

#include <QObject>

// The product classification cascade of the fiscal-pendency console: maker,
// brand, equipment, class and model, each choice loading the next list and
// resetting the levels below; and the customer's product family.
class ClassificationCascade : public QObject {
    Q_OBJECT
public:
    ClassificationCascade(SearchHost& host, QWidget* container);

    struct Row {
        ui::Label* caption;
        ui::ComboBox* list;
        ui::Label* code;
    };
    ui::Frame* FRAPESQUISA_FILTRO_PRODUTO;
    ui::Frame* FRAFORMACAO;
    Row maker, brand, equipment, klass, model;
    ui::Frame* FRAFAMILIA_PRODUTOS;
    ui::Label* LBLMFAMILIA;
    ui::ComboBox* CMBFAMILIA_PRODUTO;
    ui::Label* LBLFAMILIA;

    // The host's list loader part for the report state: makers, equipment and families.
    void loadStartingLists();

    void CMBFABRICANTE_Click();
    void CMBMARCA_Click();
    void CMBEQUIPAMENTO_Click();
    void CMBCLASSE_Click();
    void CMBMODELO_Click();
    void CMBFAMILIA_PRODUTO_Click();
    void LBLMFAMILIA_Click();

private:
    void clear(const Row& r);
    void show(const Row& r);
    // The next level opens on the codes the chosen one relates to it (the statement's one "?"); with
    // none it closes, and the user is told to register them.
    void openNext(const Row& next, const Row& chosen, const QString& sql, const QString& column, const QString& missing);
    SearchHost& m_host;
};
