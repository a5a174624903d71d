#pragma once
#include "common/GridTable.h"
#include "forms/Frame.h"
#include "platform/FlexGrid.h"
#include "platform/MaskEdBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"

#include <QMouseEvent>

// The service-task manager: a user writes a task for an employee ("ANOTAR", "SALVAR"), and
// the employee signed in finds the tasks addressed to him in the work list, reads ("VER"),
// archives, deletes or stages them for printing. The pop-up menu opens the task register.
class SIS_FRMGERSERV : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMGERSERV();

    // The pages of TABGERAL: the party and task kind, the writing, the work list.
    enum Tab { kTabDescricao = 0, kTabServico, kTabLista };

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::FlexGrid* GRIDDADOS;
    ui::CommandButton* BTENVIAR;
    ui::CommandButton* BTEXCLUIR;
    ui::CommandButton* BTLER;
    ui::CommandButton* BtAlterar;
    ui::CommandButton* BTANOTAR;
    ui::CommandButton* BtImp;
    ui::CommandButton* BTARQUIVAR;
    ui::PopupMenu MNU_FRMCADTAREFA;

    ui::TabStrip* TABGERAL;
    // First page.
    ui::Frame* FRAASSUNTO;
    ui::MultiLineTextBox* TXTASSUNTO;
    ui::ComboBox* CMBTAREFA;
    ui::CommandButton* BTTAREFA;
    ui::Label* LBLCODTAREFA;
    ui::Frame* FRASERVICOINTERNO;   // "FRASERVIÇOINTERNO"
    ui::Label* LBLINTERNO;
    ui::Frame* FRARAZAOSOCIAL;
    ui::ComboBox* CMBTIPO;
    ui::ComboBox* CMBRAZAOSOCIAL;
    ui::Label* LblCodCLIFOR;
    ui::Label* LBLESPECIE;
    ui::Label *LBLENDERECO, *LBLNR, *LBLCOMPL, *LBLBAIRRO, *LBLCIDADE, *LBLUF1, *LBLCEP, *LBLFONE, *LBLFAX, *LBLCELULAR, *LBLEMAIL, *LBLddd;
    ui::CommandButton* BtCliente;
    ui::CommandButton* BTFORNECEDOR;
    ui::CommandButton* BTFABRICANTE;
    ui::Frame* FRACONTATO;
    ui::TextBox *TXTCONTATO, *TXTENDERECO, *TXTNUMERO, *TXTCOMPLEMENTO, *TXTBAIRRO, *TXTDDD, *TXTEMAIL;
    ui::ComboBox* CMBCIDADE;
    ui::CommandButton* BTCIDADE;
    ui::Label* LBLUF;
    ui::MaskEdBox *MSKCEP, *MSKTEL, *MSKFAX, *MSKCEL;
    // Second page.
    ui::Frame* FRAANOTAR;
    ui::Frame* FRASTATUS;
    ui::OptionButton *OPTSTATUSN, *OPTSTATUSI, *OPTSTATUSU;
    ui::Frame* FRATIPOSERVICO;
    ui::ComboBox* CMBTIPOSERVICO;   // "CMBTIPOSERVIÇO"
    ui::ComboBox* CMBDESTINATARIO;
    ui::ComboBox* CMBPRESTA;
    ui::Label* LBLCODUSER;
    ui::Frame* FRAMSG;
    ui::Label *LBLEMITENTE, *LBLASSUNTO, *LBLREDATOR, *LBLDATA, *LBLHORA;
    ui::Frame* FRAREDACAO;
    ui::MultiLineTextBox* TXTREDACAO;
    ui::ComboBox* CMBACAO;          // "CMBAÇÃO"
    ui::ComboBox* CMBSERVSEL;
    ui::Frame* FRAPEDIDO;
    ui::TextBox* TXTPEDIDO;
    // Third page.
    ui::Frame* FRAGERENTE;
    ui::ComboBox* CMBOPGER;
    ui::CommandButton* BTGERENTE;
    ui::ComboBox* CMBORDEM;         // the work list's order
    ui::FlexGrid* GRIDGERSERV;
    ui::Frame* FRAAJUDA;
    ui::Label *LBLTELA, *LBLDESTINATARIO, *LBLCARGO;
    ui::Frame* FRAHELP;
    ui::Label* LBLREDACAO;

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    void BTCANCELAR_Click() override;
    void BTAJUDA_Click() override;
    // A step chosen in the list changes nothing on this screen.
    void CMBSEL_Click() override {}

    // Public methods, in their order.
    void IMPRESSAO();
    void CARREGAR_GRIDGERSERV();

    void BTANOTAR_Click();
    void BTENVIAR_Click();
    void BTLER_Click();
    void BTARQUIVAR_Click();
    void BTEXCLUIR_Click();
    void BtAlterar_Click();
    void BTGERENTE_Click();
    void BtImp_Click();
    void BTTAREFA_Click();
    void MNUCAD_TAREFA_GERSERV_Click();
    void Form_MouseUp(int button);
    void GRIDGERSERV_DblClick();
    void CMBOPCAO_Click();
    void CMBORDEM_Click();
    void CMBTIPOSERVICO_Click();
    void CMBACAO_Click();
    void CMBSERVSEL_Click();
    void CMBTAREFA_Click();
    void CMBDESTINATARIO_Click();
    void CMBCIDADE_Click();
    void TXTASSUNTO_KeyPress(int& key);
    void BtCliente_Click();
    void BTFORNECEDOR_Click();
    void BTFABRICANTE_Click();
    void MOSTRAR_RAZAO();
    void LIMPAR_RAZAO();
    void MOSTRAR_CARGO();

    // The task register's list of task kinds, as it hands it back when it closes by "&Sair".
    void recarregarTarefas(const QStringList& nomes);
    // The current task number (0: none picked).
    qint64 tarefaAtual() const { return m_tarefa; }

protected:
    step::InputCheck validate() override;
    bool isRecordState(const QString& s) const override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Writes what the state asks; false when the writer refused (its box shown).
    bool GRAVAR_GERSERV();
    void GRAVAR_IMPRGERSERV();
    QString prioridade() const;
    void mostrarTelaVazia(const QString& option);
    // The status of the listed task in that grid row, as the list read it.
    std::optional<qint64> statusListed(int row) const;
    qint64 m_tarefa = 0;
    std::optional<qint64> m_spk;   // the current task's status as the screen read it
    QList<gridtable::DataRow> m_listed;
};
