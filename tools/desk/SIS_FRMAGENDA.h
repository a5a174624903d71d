#pragma once
#include "forms/Frame.h"
#include "common/GridTable.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"
#include "tools/desk/Contact.h"

#include <optional>

// The address book: the signed-in user's contacts, listed, shown, entered, changed and
// deleted; the postal-code field fills the address; the calendar and the diary open from it.
class SIS_FRMAGENDA : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMAGENDA();

    enum Tab { kTabDados = 0, kTabContatos, kTabInformacoes };
    enum GridColumn { kColApelido = 0, kColFone, kColCelular, kColEmail, kColContato };

    qint32 CONTATO_ATUAL = 0;

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRAGRID;
    ui::TextBox* TXTPESQUISA;
    ui::OptionButton* OPTFIM;
    ui::OptionButton* OPTCOMECA;
    ui::OptionButton* OPTQQPARTE;
    ui::ComboBox* CMBORDENAR;
    ui::FlexGrid* GRIDDADOS;
    ui::TabStrip* TABGERAL;
    ui::Frame* FRACLIENTE;
    ui::TextBox* TXTNOMECLIENTE;
    ui::TextBox* TXTAPELIDO;
    ui::ComboBox* CMBOPCONTATO;
    ui::MaskEdBox* MSKCEP;
    ui::CommandButton* BTCEP;
    ui::TextBox* TXTENDERECO;
    ui::TextBox* TXTBAIRRO;
    ui::TextBox* TXTCIDADE;
    ui::Label* LBLUF;
    ui::TextBox* TXTDDD;
    ui::MaskEdBox* MSKTELEFONE;
    ui::MaskEdBox* MSKFAX;
    ui::MaskEdBox* MSKCELULAR;
    ui::TextBox* TXTBIP;
    ui::TextBox* TXTEMAIL;
    // The address of the postal code found.
    ui::Frame* FRAENDERECO_PRINCIPAL_CAD;
    ui::Frame* FRAENDERECO_PRINCIPAL_AJUDA;
    ui::Label* LBLIDcep;
    ui::Label* LBLPAIS;
    ui::Label* LBLCPAIS;
    ui::Label* LBLESTADO;
    ui::Label* LBLCUF;
    ui::Label* LBLCIDADE;
    ui::Label* LBLCMUN;
    ui::Label* LBLBAIRRO;
    ui::Label* LBLREGIAOCIDADE;
    ui::Label* LBLCLG;
    ui::Label* LBLENDERECO;
    ui::TextBox* TXTNUMERO;
    ui::ComboBox* CMBCOMPLEMENTO;
    ui::Label* LBLCCE;
    ui::TextBox* TXTCOMPLEMENTO;
    ui::Label* LBLTIPOCEP;
    // The information tab.
    ui::Frame* FRABOTOES;
    ui::Frame* FRAANOTCAO;
    ui::Frame* FRAFINANCEIRO;
    ui::Frame* FRAPESSOAL;
    ui::Frame* FRATRABALHO;
    ui::MultiLineTextBox* TXTANOTACAO;
    ui::MaskEdBox* MSKANIVERSARIO;
    ui::CommandButton* BTANOTACAO;
    ui::CommandButton* BTFINANCEIRO;
    ui::CommandButton* BTPESSOAL;
    ui::CommandButton* BTTRABALHO;
    // Commands.
    ui::CommandButton* BTNOVO;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTEXCLUIR;
    ui::CommandButton* BTSALVAR;
    ui::CommandButton* BTCONSULTAR;
    ui::CommandButton* BTIMPRIMIR;
    ui::CommandButton* BTCALENDARIO;
    ui::CommandButton* BTAGCOMPR;
    ui::CommandButton* BTAGENDA;

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void BTAJUDA_Click() override {}
    void CMBOPCAO_Click();
    void AJUSTAR_GRIDDADOS();
    void CARREGAR_GRIDDADOS();
    void GRIDDADOS_Click();
    void TXTPESQUISA_KeyPress(int& key);
    void BTNOVO_Click();
    void BTSALVAR_Click();
    // What became of the save: stored, or refused (its box shown, nothing written) for what was
    // typed, because the contact was rewritten elsewhere since it was shown, or because it is gone.
    enum class Saved { Stored, Refused, Moved, Gone };
    Saved GRAVAR_AGENDA();
    void BtAlterar_Click();
    void BTEXCLUIR_Click();
    void BTCALENDARIO_Click();
    void BTAGCOMPR_Click();
    void BTCEP_Click();
    void MSKCEP_KeyPress(int& key);
    void MOSTRAR_CEP();
    void MSKCEP_LostFocus();
    void showInformation(ui::Frame* frame);

    // The contact as the entry fields hold it.
    contacts::Contact entered() const;
    // The rows of the last listing.
    const QList<gridtable::DataRow>& listed() const { return m_listed; }

    static const QString kVazioCep, kVazioFone, kCepAjuda, kCepNaoLocalizado, kNaoEncontrado;
    static const QString& kContatoAusente;
    // An empty search, and a search that finds none of the user's contacts.
    static const QString kInformePesquisa, kNenhumContato;

protected:
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;

private:
    void clearEntry();
    void showCepHelp(bool help);
    QList<gridtable::DataRow> m_listed;
    bool m_shown = false;   // the last MOSTRAR_DADOS found its contact
    std::optional<qint64> m_versao;   // the change count it was read with
};
