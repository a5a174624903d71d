#pragma once
#include "forms/Frame.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/PopupMenu.h"
#include "platform/TabStrip.h"
#include "protocols/RmxRecord.h"
#include "protocols/rmx/RmxSteps.h"

#include <optional>

// The expedition protocol screen ("PROTOCOLO RMX ", form 245): packaging (procedure 97704),
// expedition (97703) and quality control (97705, the main window's "RMX"). It lists the RMXs
// waiting for a step, loads one and shows every tab of it. The loaded RMX is record(); the
// closing and the refusal take it from there.
class VIZOR_FRMPSS_RMX : public FormFrame {
    Q_OBJECT
public:
    VIZOR_FRMPSS_RMX();

    // The RMX on screen, exactly as its labels show it (a fresh value per RMX shown).
    const RmxRecord& record() const { return m_record; }
    // Puts a writer's results back: the record becomes the given one and every label shows it.
    void takeBack(const RmxRecord& r);

    // A label of the screen by name (every label the record fills exists, shown or hidden);
    // any other name is a run-time error.
    ui::Label* L(const QString& name) const;
    QString cap(const QString& name) const { return L(name)->Caption(); }

    ui::Frame* FRAOPCAO;
    ui::ComboBox* CMBOPCAO;
    ui::Frame* FRAPESQUISA_NUMERO;
    ui::TextBox* TXTRMX;
    ui::Frame* FRASTATUS_VANTORIS;
    ui::Label* LBLCOLORVIEW;

    ui::TabStrip* TABGERAL;
    ui::TabStrip* TABPRENOTA;
    ui::TabStrip* TABPASSAGEM;
    ui::TabStrip* TABFIN;

    ui::Frame* FRARESULTADO;
    ui::Frame* FRAPRENOTA_PRENOTAFISCAL;
    ui::Frame* FRAPRENOTA_RMX;
    ui::Frame* FRAPRENOTA_RELFAT;
    ui::Frame* FRAPRENOTA_IBM;
    ui::Frame* FRAVEN;
    ui::Frame* FRAPRENOTA_NFE;
    ui::Frame* FRAPRENOTA_EMISSAO;
    ui::Frame* FRAPRENOTA_PASSAGEM;
    ui::Frame* FRAPRENOTA_PASSAGEM_RECEBER_OK;
    ui::Frame* FRAPRENOTA_DESTINO;
    ui::Frame* FRADADOS_RMX_RECUSA;
    ui::Frame* FRADESTINATARIO;
    ui::Frame* FRAPRODUTOS;
    ui::Frame* FRAFISCAL;
    ui::Frame* FRAFIN_RECEITA;
    ui::Frame* FRAFIN_VALORES;
    ui::Frame* FRAFIN_PAGTO;
    ui::Frame* FRAOPFI_OPERACAO;
    ui::Frame* FRAOPFI_VENCTO;
    ui::Frame* FRAOPFI_PARCELA;
    ui::Frame* FRACOBRANCA;
    ui::Frame* FRAINDUSTRIA;
    ui::Frame* FRAEXIBIR_TRANSPORTE_CTRLS;
    ui::Frame* FRATRANSPORTADORA;
    ui::Frame* FRACOLETA;
    ui::Frame* FRADADOSAD;

    ui::FlexGrid* GRIDDADOS;
    ui::FlexGrid* GRIDPEDIDO;
    ui::FlexGrid* GRIDRELDADOS;
    ui::FlexGrid* GRIDRELFAT;
    ui::FlexGrid* GRIDMAODEOBRA;
    ui::FlexGrid* GRIDINSUMO;
    ui::FlexGrid* GRIDESPECIEVOL;
    ui::FlexGrid* GRIDFATURA;

    ui::ComboBox* CMBPOSICAO_RPP;
    ui::TextBox* TXTOBS_RPP;
    ui::CheckBox* CHKOK;
    ui::TextBox* TXTOBS_EPP;
    ui::ComboBox* CMBPOSICAO_LDP;
    ui::TextBox* TXTOBS_LDP;
    ui::ComboBox* CMBMOTIVORECUSA;

    ui::CommandButton* BtConcluir;
    ui::CommandButton* BTRECUSAR;
    ui::CommandButton* BTCONFIRMAR;
    ui::CommandButton* BTESTORNAR;
    ui::CommandButton* BTTRANSPORTE;   // the transport annex of the document

    ui::PopupMenu MNU_RMX_EX;

    // The type chosen in CMBOPCAO (IDtRMX); none lists every type.
    std::optional<qint64> typeFilter;

    // Frame procedures.
    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_BOTOES() override;
    step::InputCheck validate() override;

    // Commands.
    void CMBOPCAO_Click();
    void TXTRMX_KeyPress(int& key);
    void GRIDDADOS_Click();
    void LBLCOLORVIEW_Click();
    void Form_MouseUp(int button);
    void MNU_ESTORNAR_Click();
    void MNU_REPARO_Click();
    void MNU_REIMPRIMIR_Click();
    // Passage choices, the closing and the refusal.
    void CMBPOSICAO_RPP_Click();
    void CHKOK_Click();
    void CMBPOSICAO_LDP_Click();
    void BTTRANSPORTE_Click();
    void BtConcluir_Click();
    void BTRECUSAR_Click();

    // The codes of the positions last chosen (SIT_RPP, SIT_LDP); 0 until chosen.
    int posicaoRpp = 0, posicaoLdp = 0;
    // The step being recorded, as the passage inputs hold it.
    rmxsteps::Step step() const;

    // Queues and the loaded record's panels.
    void CARREGAR_GRIDFLUXO_TRABALHO();
    void CARREGAR_GRIDRMX();
    void MOSTRAR_OBJETOS_TRANSPORTE();
    void EXIBIR_TELA_COBRANCA();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showRecord();
    void progressStage(const QString& text, int value);
    // After a closing or refusal: the queue of the step while it lists RMXs, else the start.
    void backToQueue();
    void layoutLoaded();
    // The listed frame of that name, filling its tab page, shown and hidden by the state table.
    ui::Frame* onPage(const QString& name);
    void tab(ui::TabStrip* strip, int index, std::initializer_list<QWidget*> shown);
    void declareStates();

    RmxRecord m_record;
};
