#pragma once
#include "panels/SearchHost.h"

#include <QObject>

// The product search panel and its direct lookup: search key and product kind,
// the typed code, name or customer part number, the product picker, the clear
// button; the chosen product's key goes into the host's LBLCODPROD.
class ProductPanel : public QObject {
    Q_OBJECT
public:
    ProductPanel(SearchHost& host, QWidget* container);

    ui::Frame* FRAPRODUTO;
    ui::OptionButton* OPTBUSCA_CODIGO;
    ui::OptionButton* OPTBUSCA_PNCLIENTE;
    ui::OptionButton* OPTBUSCA_NOME;
    ui::TextBox* TXTCODPECA;
    ui::TextBox* TXTPNCLIENTE;
    ui::Label* LBLMCSTCODIGO;
    ui::Label* LBLMCSTPNPRODUTO;
    ui::Frame* FRATIPODEESTOQUE;     // FRACOMSERV on the RMR and RME screens
    ui::OptionButton* OPTTIPO_COMERCIO;
    ui::OptionButton* OPTTIPO_SERVICO;
    ui::CommandButton* BTCSTPRODUTO;
    ui::Frame* FRAPRODUTO_SELECIONADO;
    ui::Label* LBLCABECALHO;
    ui::Label* LBLCODIGO;
    ui::Label* LBLPNCLIENTE;
    ui::Label* LBLPRODUTO;
    ui::Label* LBLCODPROD;
    ui::CommandButton* BTAPAGADOR;

    void OPTBUSCA_CODIGO_Click();
    void OPTBUSCA_PNCLIENTE_Click();
    void OPTBUSCA_NOME_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();
    void TXTCODPECA_KeyPress(int& key);
    void TXTPNCLIENTE_KeyPress(int& key);
    void LBLMCSTCODIGO_Click();
    void BTCSTPRODUTO_Click();
    void BTAPAGADOR_Click();
    // The direct lookup of the typed key.
    void EXIBIR_TELA_PRODUTO();
    // The code key's steps 1 to 6 without the last (the fiscal management console's preset).
    void presetCodeKey();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void keyOption(ui::OptionButton* own, bool code, const QString& caption);
    void placeChosen();
    SearchHost& m_host;
};
