#pragma once
#include "common/Money.h"
#include "reports/ReportConsole.h"

// The fiscal management console ("GERENCIA FISCAL", form 140): a procedure of the form, one of
// its steps, then for the consult step the filters of the shared panels, the pendency search of
// the return ledger, its printed listing and its export. It only reads.
// The general consult, the option list, the value grid and the three ledger queries are
// operations of the form that no action of its own reaches; each says what it reads.
class VIZOR_FRMGERENCIAFISCAL : public ReportConsole {
    Q_OBJECT
public:
    VIZOR_FRMGERENCIAFISCAL();

    ui::ComboBox* CMBSELECAO;
    ui::Frame* FRAORDENAR;
    ui::Label* LBLITG;
    ui::TextBox* TXTRMR;
    ui::ComboBox* CMBSETOR;
    ui::ComboBox* CMBITEM;
    ui::ComboBox* CMBNOME_CCSP;
    ui::Frame* FRAFILTRAR_DETALHES;
    ui::ComboBox* CMBDM;
    ui::ComboBox* CMBPRAZO;
    ui::ComboBox* CMBSTATUS;
    ui::Frame* FRAPESQUISA;
    ui::ComboBox* CMBPESQUISA;
    ui::ComboBox* CMBCONSULTA;
    ui::TextBox* TXTPESQUISA;
    ui::Frame* FRAIBM;
    ui::ComboBox* CMBPROCESSO;
    ui::TextBox* TXTPROCESSO;
    ui::TextBox* TXTSI;
    ui::TextBox* TXTPSGIBM;
    ui::TextBox* TXTVEM;
    ui::CommandButton* BTIMPRESSAO;
    ui::Label* LBLcSetor;
    ui::Label* LBLcRelVnt;
    ui::Label* LBLRMR;

    // The rows the console's grid loaders have written since the last layout.
    qint32 TOTAL_ITENS = 0;

    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    void CMBSEL_Click() override;
    // The console takes typed keys as they come: no key handler of its own on the form.
    void Form_KeyPress(int&) override {}

    void CMBSELECAO_Click();
    void CMBORDENAR_Click();
    void CMBSETOR_Click();
    void CMBSTATUS_Click();
    void CMBPROCESSO_Click();
    void TXTNR_OS_KeyPress(int& key);
    void CMBDATA_KeyPress(int& key);
    void BTIMPRESSAO_Click();
    void BTEXCEL_Click();

    // The pendency search of the consult step and its grid.
    void AJUSTAR_GRIDPENDENCIA();
    void CARREGAR_GRIDPENDENCIA();
    pendency::Filter filter() const;
    // The print dispatch: the report code of the filters in use, then its listing, one copy.
    void DEFINIR_RELATORIOS();
    void IMPRESSAO();

    // ---- Operations no action of the console reaches, for a caller that holds it.
    // What they read that no control of the console offers; the caller sets it first.
    struct LedgerChoices {
        QString situation;        // "PENDENTE", "ENCERRADA" or "ENCERRADOS", "TODAS" or "TODOS"
        QString fiscalSituation;  // the general consult's SF, when CMBSTATUS is not "TODOS"
        QString noteNumber;       // the query by key: matched with NF_SAIDA or NFE
        bool exitNote = false;
        QString productCode;      // the query by key: C_PROD
        QString detail;           // the detailed query: "DETALHADA", "SERVIÇO" or "DEVOLUÇÃO"
    } ledger;
    // The invoice total the value grid starts from.
    Money TOTAL_FATURA;

    void CMBOPCAO_Click();
    void AJUSTAR_GRIDDADOS();
    void AJUSTAR_GRIDRELFISCALRETORNO_GERAL();
    void CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    void CARREGAR_GRIDRELFISCALRETORNO();
    void AJUSTAR_GRIDRELLFENTRADA();
    void CARREGAR_GRIDRELLFENTRADA();
    void CARREGAR_GRIDRELFISCALRET();
    // "Não ocorreu Seleção de Dados !", as every ledger query says it.
    void nothingSelected();

protected:
    step::InputCheck validate() override;
    bool search() override;

private:
    void loadSectors();
    // The sector code of each entry of CMBSETOR, in the list's order.
    QList<qint64> m_sectorCodes;
};
