#pragma once
#include "forms/Frame.h"
#include "forms/HandOver.h"
#include "panels/ProductQuery.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"

// The product picker: finds one product by name, code, part number or a
// catalogue list and hands it back to the screen that opened it.
class SIS_FRMACESSO_CSTPRODUTO : public FormFrame, public viewer::TakesHandOver {
    Q_OBJECT
public:
    SIS_FRMACESSO_CSTPRODUTO();
    // What the opener handed over (picker::handOverFrom): its commerce option and stock type.
    void takeHandOver(const viewer::HandOver& h) override;

    // Identity and hidden codes.
    ui::Label* LBLSEL;
    ui::Label* LBLOPERACAO;
    ui::Label* LBLCODPROD;
    ui::Label* LBLCODPROCURA;
    ui::Label* LBLTE;
    ui::Label* LBLESTOQUE;
    ui::Label* LBLCPE;
    ui::Label* LBLcPARTN;
    ui::Label* LBLcFamProd;

    ui::CommandButton* BTPESQUISAR;
    ui::CommandButton* BTVOLTAR;
    ui::CommandButton* BTCONFIRMAR;
    ui::TabStrip* TABGERAL;

    // Tab "PESQUISA".
    ui::Frame* FRAPESQUISAR;
    ui::Frame* FRAPESQUISA;
    ui::ComboBox* CMBCSTESTOQUE;
    ui::Frame* FRAESTOQUE;
    ui::OptionButton* OPTATUAL;
    ui::OptionButton* OPTGERAL;
    ui::ComboBox* CmbProducao;
    ui::ComboBox* CMBORDEM;
    ui::FlexGrid* GRIDESTOQUE;
    ui::Frame* FRACODIGOPECA;
    ui::TextBox* TXTCODIGOESTOQUE;
    ui::Label* LBLMCODIGO;
    ui::Frame* FRAPROCURA;
    ui::ComboBox* CMBPROCURAR;
    ui::Frame* FRAGRID;
    ui::OptionButton* OPTCOMECA;
    ui::OptionButton* OPTQQPARTE;
    ui::OptionButton* OPTFIM;
    ui::TextBox* TXTPESQUISA;
    ui::Label* LBLMNOME;
    ui::Label* LBLLIMPARPESQUISA;
    ui::Frame* FRAPNCLIENTE;
    ui::ComboBox* CMBPARTN;
    ui::TextBox* TXTPNCLIENTE;

    // Tab "PRODUTO".
    ui::Frame* FRAPRODUTO;
    ui::Label* LBLCODIGO;
    ui::Label* LBLPRODUTO;
    ui::Label* LBLCLASSEFISCAL;
    ui::Label* LBLNCM;
    ui::Label* LBLuCom;
    ui::Label* LBLuTrib;
    ui::Label* LBLMARCA;
    ui::Label* LBLFABRICANTE;
    ui::Label* LBLQTD_ATUAL;
    ui::Frame* FRASPE;
    ui::Label* LBLSPE;
    ui::Label* LBLSTATUS_SITPECA;
    ui::Frame* FRAPNCLIENTE_SERVICO;   // "FRAPNCLIENTE_SERVIÇO"
    ui::Label* LBLMPNCLIENTE;
    ui::Label* LBLPNCLIENTE;
    ui::Frame* FRAPNCLIENTE_COMERCIO;
    ui::FlexGrid* GRIDPNCLIENTE;
    ui::Label* LBLMSG;
    ui::Frame* FRACOMSERV;
    ui::OptionButton* OPTTIPO_COMERCIO;
    ui::OptionButton* OPTTIPO_SERVICO;

    // Tab "FOTO".
    ui::Frame* FRAFOTO;

    static const QString kModoEnter;     // "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"
    static const QString kModoDigitar;   // "GRID DIRETO - DIGITE -BUSCA DETALHADA"
    static const QString kTituloMsg;     // "ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO"

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void IDENTIFICAR_OUTROFORMULARIO();
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void BtSair_Click() override;
    void BTVOLTAR_Click();
    void BTPESQUISAR_Click();
    void BTCONFIRMAR_Click();

    void CMBCSTESTOQUE_Click();
    void CMBCSTESTOQUE_KeyPress(int& key);
    void TXTPESQUISA_KeyPress(int& key);
    void TXTPESQUISA_Change();
    void LBLMNOME_Click();
    void LBLMCODIGO_Click();
    void LBLLIMPARPESQUISA_Click();
    void OPTCOMECA_Click();
    void OPTQQPARTE_Click();
    void OPTFIM_Click();
    void TXTCODIGOESTOQUE_KeyPress(int& key);
    Q_INVOKABLE void CMBPROCURAR_Click();
    void CMBPROCURAR_KeyPress(int& key);
    void GRIDESTOQUE_Click();
    void TXTPNCLIENTE_KeyPress(int& key);

    void AJUSTAR_GRIDPRODUTO();
    void CARREGAR_GRIDPRODUTO();
    void OPTGERAL_Click();
    void OPTATUAL_Click();
    void CmbProducao_Click();
    void CMBPARTN_Click();
    void OPTTIPO_COMERCIO_Click();
    void OPTTIPO_SERVICO_Click();

    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDBGRID();
    Q_INVOKABLE void COLORIRGRID_PESQUISA();

    void AJUSTAR_GRIDPNCLIENTE();
    void CARREGAR_GRIDPNCLIENTE();

    // The filters of the product list as the controls hold them now.
    picker::ProductFilter filter() const;
    // Product rows loaded by the last product search (LINHA_GRID).
    qint64 LINHA_GRID = 0;

private:
    // The pick: an item chosen, and stock to move for a transfer.
    step::InputCheck validate() override;
    void nameSearch();
    void stockScope(ui::OptionButton* own, ui::OptionButton* other);
    // Appends product rows to the grid (the next part of the list the user scrolled to).
    void addProductRows(const QVector<picker::ProductRow>& rows);
    QString kind() const { return CMBCSTESTOQUE->Text(); }
    bool m_productLayout = false;
    QString m_callerContext;   // CONTEXTO_CHAMADOR when the picker identified its caller
    viewer::HandOver m_opener;  // what the opener handed over
};
