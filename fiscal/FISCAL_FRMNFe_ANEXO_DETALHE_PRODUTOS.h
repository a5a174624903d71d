#pragma once
#include "panels/viewer/RecordBinder.h"
#include "panels/viewer/RecordScreen.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The item annex of an NF-e ("DETALHES DE PRODUTOS E SERVIÇOS -NFe", form 704): one item of a
// fiscal record, handed over by its viewer, with its product data, one tax per tab arranged by
// the item's situation codes, and its further details. Reads only.
class FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS : public viewer::RecordScreen {
    Q_OBJECT
public:
    FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS();

    ui::TabStrip* TABPRODUTO;
    ui::TabStrip* TABTRIBUTOS;
    ui::TabStrip* TABDETPROD;
    ui::FlexGrid* GRIDIMPORTA;
    ui::FlexGrid* GRIDMEDICAMENTO;
    ui::CommandButton* BTCONFIRMAR;

    // The item flags the loader sets from the item row (reset at every opening).
    QString FLAG_ICMS, FLAG_FCP, FLAG_IPI, FLAG_PIS, FLAG_COFINS, FLAG_RASTRO, FLAG_ESPECIFICO, FLAG_IMPORTACAO, FLAG_ISSQN;

    static const viewer::Record& record();

    // The grids of an imported XML document's item: its import declarations (product code
    // "999999": every product; an empty item: every item) and its medicine batches.
    void CARREGAR_GRIDIMPORTACAO(qint64 vnrxml, const QString& product, const QString& item);
    void CARREGAR_GRIDMEDICAMENTO(qint64 vnrxml);

    // The item is the record: it loads and arranges its pages by its flags.
    void MOSTRAR_DADOS() override { EXIBIR_PEDIDO_SELECIONADO(); }
    void EXIBIR_PEDIDO_SELECIONADO();
    void MOSTRAR_OBJETOS_ICMS();
    void MOSTRAR_OBJETOS_IPI();
    void MOSTRAR_OBJETOS_PIS();
    void MOSTRAR_OBJETOS_COFINS();
    void AJUSTAR_GRIDIMPORTACAO();
    void AJUSTAR_GRIDMEDICAMENTO();

protected:
    void afterPlan() override;

private:
    void arrange(const QString& tax);
};
