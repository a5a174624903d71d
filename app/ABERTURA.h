#pragma once
#include "forms/Screens.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <functional>

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

// The main window: fills the login context (common/LoginContext.h) and shows it in its
// labels, opens the access-log row of the session, the menu and shortcut buttons, the
// clock with the company banner and the idle countdown. Other screens read the login
// context, not these labels.
class ABERTURA : public ui::Form {
    Q_OBJECT
public:
    ABERTURA();

    // Identity (hidden).
    ui::Label* LBLPRC;
    ui::Label* LBLPKE;
    ui::Label* LBLCFS;
    ui::Label* LBLcMS;
    // Login context, as shown.
    QFrame* PCTFUNCIONARIO;
    ui::Label* LBLCUS;
    ui::Label* LBLUSUARIO;
    ui::Label* LBLCOMPUTADOR;
    ui::Label* LBLcCUVNT;
    ui::Label* LBLcRSS;
    ui::Label* LBLEMPRESA;
    ui::Label* LBLCODEMPRESA;
    ui::Label* LBLREDE;
    ui::Label* LBLMS;
    ui::Label* LBLNASHA;
    ui::Label* LBLNR_LOG;
    ui::Label* LBLDATA;
    ui::Label* LBLHORA;
    ui::Label* PCTLOGO;

    QMenuBar* MENU;
    QAction* MNU_VELDO_OS;
    QAction* MNU_VELDO_COMERCIO;
    QAction* MNU_ANALISE;
    QAction* MNU_RMR;
    QAction* MNU_RME;
    QAction* MNU_RMX;
    QMenu* MNU_MORVAN;
    QAction* MNU_CAD;
    QAction* MNU_SOLCPRA;
    QAction* MNU_COMPRADIRETA;
    QAction* MNU_FORNECEDOR;
    QAction* MNU_PRENOTA;
    QAction* MNU_AJUDA;
    QAction* MNU_SAIR;

    ui::Frame* FRAESPECIAL;
    ui::CommandButton* BTFORMULARIOS;
    ui::CommandButton* BTVANTORIS;
    ui::CommandButton* BTCTRAL_RH;
    ui::CommandButton* BTCORREIO;
    ui::CommandButton* BTGERSERV;
    ui::CommandButton* BTRCFI;
    ui::CommandButton* BTPRECO;   // "BTPREÇO"
    ui::CommandButton* BTAGENDA;
    ui::CommandButton* BTVERSAO;
    ui::CommandButton* BtSair;

    ui::Timer* TIM_A;
    ui::Timer* Timer1;

    void Form_Load() override;
    void Form_Unload() override;

    // Starts the idle countdown again from zero (screens call it when they close).
    Q_INVOKABLE void ATUALIZAR_TELAABERTA();
    // Rotates the text left by one character, writes it back and returns it.
    static QString ScrollText(QString& text);
    int CONTADOR_INATIVIDADE() const { return m_contador; }
    // A key or a click of the user: the countdown starts again from zero.
    void REINICIAR_CONTAGEM();

    void ATUALIZAR_INFOSISTEMA();
    void TIM_A_Timer();
    void Timer1_Timer();

    void MNU_VELDO_OS_Click();
    void MNU_VELDO_COMERCIO_Click();
    void MNU_ANALISE_Click();
    void MNU_RMR_Click();
    void MNU_RME_Click();
    void MNU_RMX_Click();
    void MNU_CAD_Click() {}
    void MNU_SOLCPRA_Click();
    void MNU_COMPRADIRETA_Click();
    void MNU_FORNECEDOR_Click() {}
    // The pre-invoice query, which no screen of the product opens: offered here.
    void MNU_PRENOTA_Click();
    void MNU_AJUDA_Click();
    void MNU_SAIR_Click();
    void BTFORMULARIOS_Click();
    void BTVANTORIS_Click();
    void BTCTRAL_RH_Click();
    Q_INVOKABLE void BTCORREIO_Click();
    void BTGERSERV_Click();
    void BTRCFI_Click();
    void BTPRECO_Click();
    void BTAGENDA_Click();
    void BTVERSAO_Click();
    void BtSair_Click();
    // A signal that ends the program (a logout, a shutdown) ends the session as Sair does.
    static void endBySignal();

    // Screens the entries open, each on its key with what it hands over.
    struct Entrada {
        QObject* control;
        screens::Entry tela;   // the screen this program shows; none for another module's
        QString modulo;        // the module of the product that owns the screen, when not this one
    };
    const QList<Entrada>& entradas() const { return m_entradas; }

private:
    // Runs a procedure in its trap, under the code the folder's catalogue gives it.
    void proc(const QString& procedure, const std::function<void()>& fn);
    void IDENTIFICAR_FORMULARIO();
    void CONSISTE();
    // Opens the screen of the entry of this control, on its key.
    void mostrar(QObject* control);
    void oferecer();
    int m_contador = 0;
    QList<Entrada> m_entradas;
};
