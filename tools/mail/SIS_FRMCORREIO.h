/*
 * Declares a mail form as one class: its widgets come first as public members, grouped by the part
 * of the form they belong to, and the event methods that work on them follow. Two result lists,
 * one for the mail folder and one for the party search, are its private state, and outside code
 * gets only read access to them. composed(), stamp() and held() each hand back a value and are
 * const, so asking for one does not reassign any member of the form. FormFrame reaches the form
 * through the virtual methods overridden here.
 */
#pragma once
#include "forms/Frame.h"
#include "panels/PartySearch.h"
#include "panels/viewer/ResultList.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/TabStrip.h"
#include "tools/mail/Message.h"

#include <memory>

// The internal mail: the signed-in user's folders, one message shown, read, archived or
// deleted, and a new message to another user, its sender the writer himself, a registered
// party found by the party search or a new contact.
class SIS_FRMCORREIO : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMCORREIO();

    // The values count up from 0 in the order written, so kTabNova is 3 and kTabPastas is 5. A tab
    // put in the middle shifts the number of each one after it.
    enum Tab { kTabCorreio = 0, kTabRazao, kTabMensagem, kTabNova, kTabContato, kTabPastas };
    // Column numbers from 0 (kColStatus) to 7 (kColMsg). Code that uses the names follows a
    // reordering by itself; a bare number would not.
    enum GridColumn { kColStatus = 0, kColEmitente, kColData, kColHora, kColAssunto, kColSituacao, kColRedator, kColMsg };

    // The widget members from here on are plain pointers with no initial value in the class, so
    // none may be used before it has been assigned.
    ui::Label* LBLOUTROFORN;
    ui::Label* LBLNR_MSG;
    ui::Label* LBLPOSICAO_MSG;
    ui::Label* LBLCUS;           // the recipient chosen (not the signed-in user)
    ui::Label* LBLcUS_Dest;
    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::ComboBox* CMBORDENAR;
    ui::Frame* FRADADOS;
    ui::TabStrip* TABGERAL;
    // The message shown.
    ui::Frame* FRACORREIO;
    ui::Label* LBLIDtREMT;
    ui::Label* LBLTIPO_REMETENTE;
    ui::Label* LBLNOME_REDATOR;
    ui::Label* LBLNOME_EMITENTE;
    ui::Label* LBLASSUNTO;
    ui::Label* LBLsMSG;
    ui::Label* LBLSTATUS_MSG;
    ui::Label* LBLFCEMISSAO_CORREIO;
    ui::Label* LBLNR_CONTATO;        // the address-book contact the message names as sender
    ui::Label* LBLFONE_CONTATO;
    ui::Label* LBLCELULAR_CONTATO;
    ui::Label* LBLEMAIL_CONTATO;
    // The party search and the party shown.
    ui::Frame* FRARAZAOSOCIAL;
    ui::Frame* FRAOPCSTRAZAO;
    ui::ComboBox* CMBTIPORAZAO;
    ui::OptionButton* OPTPESQ_NOME;
    ui::OptionButton* OPTPESQ_DOCUMENTO;
    ui::OptionButton* OPTPESQFONE;
    ui::Frame* FRAGRID;
    ui::TextBox* TXTPESQUISA;
    ui::OptionButton* OPTQQPARTE;
    ui::OptionButton* OPTCOMECA;
    ui::OptionButton* OPTFIM;
    ui::Label* LBLMNOMECLIENTE;
    ui::Label* LBLLIMPARPESQUISA;
    ui::Frame* FRATELEFONE;
    ui::ComboBox* CMBFONE;
    ui::MaskEdBox* MaskEdBox1;
    ui::Label* LBLMTEL;
    ui::Frame* FRADOC;
    ui::ComboBox* CMBDOC;
    ui::MaskEdBox* MSKCNPJ;
    ui::MaskEdBox* MSKCPF;
    ui::TextBox* TXTDOC;
    ui::Label* LBLMDOC;
    ui::FlexGrid* GRIDRAZAO;
    ui::Label* LBLCRS;
    ui::Label* LBLIDtRS;
    ui::Label* LBLCLASSE;
    ui::Label* LBLTIPORAZAO;
    ui::Label* LBLRAZAOSOCIAL;
    ui::Label* LBLENDERECO;
    ui::Label* LBLNUMERO;
    ui::Label* LBLCOMPLEMENTO;
    ui::Label* LBLBAIRRO;
    ui::Label* LBLCIDADE;
    ui::Label* LBLTELEFONE;
    ui::Label* LBLUFDESTINO;
    ui::Label* LBLEMAIL;
    ui::Label* LBLddd;
    ui::Label* LBLCEP;
    ui::Label* LBLIERG;
    ui::Label* LBLCNPJCPF;
    ui::Label* LBLCONTATO_PRINCIPAL;
    // The message's text.
    ui::Frame* FRAMENSAGEM;
    ui::MultiLineTextBox* TXTASSUNTO;
    ui::Frame* FRAREDACAO;
    ui::TextBox* TXTASSUNTOPRI;
    ui::Frame* FRAMSGPRONTA;
    ui::ComboBox* CMBMSGPRONTA;
    // A new message.
    ui::Frame* FRAANOTAR;
    ui::ComboBox* CMBSTATUS_MSG;
    ui::Frame* FRAUSUARIO;
    ui::ComboBox* CMBDESTINATARIO;
    ui::Frame* FRAUSUARIO_SEL;
    ui::Label* LBLDESTINATARIO;
    ui::Frame* FRAANOTAR_MSG;
    ui::ComboBox* CMBTIPO_REMETENTE;
    // The new contact.
    ui::Frame* FRACONTATO;
    ui::TextBox* TXTCONTATO;
    ui::TextBox* TXTENDERECO;
    ui::TextBox* TXTNUMERO;
    ui::TextBox* TXTCOMPLEMENTO;
    ui::TextBox* TXTBAIRRO;
    ui::ComboBox* CMBCIDADE;
    ui::CommandButton* BTCIDADE;
    ui::Label* LBLUF;
    ui::MaskEdBox* MSKCEP;
    ui::CommandButton* BTCEP;
    ui::TextBox* TXTDDD;
    ui::MaskEdBox* MSKTEL;
    ui::MaskEdBox* MSKFAX;
    ui::MaskEdBox* MSKCEL;
    ui::TextBox* TXTEMAIL;
    ui::Label* LBLIDcep;
    // The folders.
    ui::Frame* FRAMSG_CORREIO;
    ui::FlexGrid* GRIDCORREIO;
    ui::Label* LBLITENSELECIONADOS;
    // Commands.
    ui::CommandButton* BTENVIAR;
    ui::CommandButton* BTLER;
    ui::CommandButton* BTARQUIVAR;
    ui::CommandButton* BTEXCLUIR;
    ui::CommandButton* BtImp;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTANOTAR;

    // The override marks on these six make the compiler reject the class if a signature drifts
    // from the one in FormFrame, where otherwise a new, unrelated method would appear.
    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void IDENTIFICAR_OUTROFORMULARIO();
    void CMBOPCAO_Click();
    void AJUSTAR_GRIDCORREIO();
    void CARREGAR_GRIDCORREIO();
    void GRIDCORREIO_DblClick();
    void BTLER_Click();
    void BTARQUIVAR_Click();
    void BTEXCLUIR_Click();
    void BTENVIAR_Click();
    void BtImp_Click();
    void BTANOTAR_Click();
    void BtAlterar_Click();
    void CMBMSGPRONTA_Click();
    void CMBDESTINATARIO_Click();
    void LBLDESTINATARIO_Click();
    void CMBSTATUS_MSG_Click();
    void CMBTIPO_REMETENTE_Click();
    void CMBCIDADE_Click();
    // The key comes by reference: a value written to it here is what the caller finds after the
    // call.
    void MSKCEP_KeyPress(int& key);
    // The party search.
    void CMBTIPORAZAO_Click();
    void SELECIONAR_OPCAO_PESQUISA();
    void CMBDOC_Click();
    void CMBFONE_Click();
    void AJUSTAR_GRIDSELRAZAO();
    void CARREGAR_GRIDSELRAZAO();
    void TXTPESQUISA_KeyPress(int& key);
    void TXTPESQUISA_Change();
    void LBLMNOMECLIENTE_Click();
    void LBLLIMPARPESQUISA_Click();
    // The box is taken as a plain QWidget, so the signature is not tied to masked or plain text
    // boxes; the key is by reference, as in the other KeyPress methods.
    void documentKeyPress(int& key, QWidget* box);
    // The party search's check: what the chosen kind of search needs has been typed.
    step::InputCheck CONSISTE_CADASTRO();
    void GRIDRAZAO_Click();
    void MOSTRAR_RAZAO();
    void LIMPAR_CLIENTE();
    void LBLRAZAOSOCIAL_Click();

    // The message the compose tabs hold.
    mail::Message composed() const;
    // Both accessors lend the form's own list, not a copy: the reference shows later changes to
    // the list and must not be kept beyond the life of the form.
    const viewer::ResultList& folder() const { return m_folder; }
    const viewer::ResultList& parties() const { return m_parties; }

    // One set of texts shared by all instances. Their definitions stand outside the class, so
    // another file's static initializer must not count on them being built already.
    static const QString kTitle, kDetalhada, kDireta;

protected:
    // Separate from CONSISTE_CADASTRO, which checks only the party search: this one is an
    // override, so it is the check FormFrame can call.
    step::InputCheck validate() override;
    QString stateForStep(qint64 pke) const override;
    bool isRecordState(const QString& s) const override;

private:
    mail::Stamp stamp() const;
    mail::Held held() const;
    void showSender(mail::Sender kind);
    void showRecipient(bool chosen);
    void focusAskedList(bool chosen);
    bool showRefused(const mail::Result& r);
    // Kept as two objects so that the rows of a party search and those of the folder do not
    // replace each other. As members held by value they are destroyed with the form, before its
    // FormFrame base.
    viewer::ResultList m_folder;
    viewer::ResultList m_parties;
};
