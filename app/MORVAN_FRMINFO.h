#pragma once
#include "forms/Frame.h"

#include "platform/TabStrip.h"

// System information: the running version, when it was registered for the module
// and for this workstation, the time with the installation's UTC offset and the
// workstation's name. Reads, writes nothing.
class MORVAN_FRMINFO : public FormFrame {
    Q_OBJECT
public:
    MORVAN_FRMINFO();

    ui::TabStrip* TABINFO;
    ui::Label* LBLcMS;
    ui::Label* LBLMAJOR;
    ui::Label* LBLMINOR;
    ui::Label* LBLREVISION;
    ui::Label* LBLINFOSISTEMA;
    ui::Label* LBLTIPO;
    ui::Label* LBLUTC;
    ui::Label* LBLVERSAOSIS;
    ui::Label* LBLCOMPANY;
    ui::Label* LBLUSUARIOPC;
    ui::Label* LBLSISTEMAOPERACIONAL;
    ui::Label* LBLDATAHORA_ATUALIZACAO_SISTEMA;      // LBLDATAHORA_ATUALIZAÇÃO_SISTEMA
    ui::Label* LBLDATAHORA_ATUALIZACAO_SISTEMA_PC;   // LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC
    ui::Label* LBLCOMPUTADOR;
    ui::Label* LBLPcTime;
    ui::Label* LBLSysTime;
    ui::Label* LBLLoadTime;
    ui::CommandButton* BtOK;

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void BtOK_Click();

    // The comment text of the running program's version information.
    static const QString kVersionComment;
    // Where the per-user "Reg" settings live: organisation and application of the store.
    static QString settingsApplication();
};
