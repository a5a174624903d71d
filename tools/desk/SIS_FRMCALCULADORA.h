#pragma once
#include "forms/Frame.h"
#include "tools/desk/Calculator.h"

class QFrame;

// The desk calculator: an adding machine with a paper tape. One state, "INICIAR"; the keys
// act through their clicks only, and the display shows the machine's values.
class SIS_FRMCALCULADORA : public FormFrame {
    Q_OBJECT
public:
    SIS_FRMCALCULADORA();

    ui::CommandButton* BTCIENTIFICA;
    ui::CommandButton* BTFINANCEIRA;
    ui::CommandButton* BtImp;
    ui::Frame* FRA1;
    ui::Label* LBLT;
    ui::Frame* FRASUBTOTAL;
    ui::Label* LBLOPERACAO;
    ui::Label* LBLMSUB;
    ui::Label* LBLSUBTOTAL;
    ui::Frame* FRATOTAL;
    ui::Label* LBLT1;
    ui::Label* LBLTOTAL;
    ui::CommandButton* BTVOZ;
    ui::CommandButton* BTSOM;
    ui::CommandButton* BTMUDAR;
    ui::CommandButton* BTPORCENTAGEM;
    ui::CommandButton* BTLIMPA;
    ui::CommandButton* BTCE;
    ui::CommandButton* BT[10];
    ui::CommandButton* BTPONTO;
    ui::CommandButton* BTIGUAL;
    ui::CommandButton* BTSOMAR;
    ui::CommandButton* BTSUBTRAIR;
    ui::CommandButton* BTMULTIPLICAR;
    ui::CommandButton* BTDIVIDIR;
    ui::ListBox* LSTBOX1;

    void Form_Load() override;
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_BOTOES() override;
    void BTAJUDA_Click() override {}

    void digit_Click(int d);
    void BTSOMAR_Click() { operation(QStringLiteral("BTSOMAR_Click"), Calculator::Op::Add); }
    void BTSUBTRAIR_Click() { operation(QStringLiteral("BTSUBTRAIR_Click"), Calculator::Op::Subtract); }
    void BTMULTIPLICAR_Click() { operation(QStringLiteral("BTMULTIPLICAR_Click"), Calculator::Op::Multiply); }
    void BTDIVIDIR_Click() { operation(QStringLiteral("BTDIVIDIR_Click"), Calculator::Op::Divide); }
    void BTPORCENTAGEM_Click() { operation(QStringLiteral("BTPORCENTAGEM_Click"), Calculator::Op::Percent); }
    void BTIGUAL_Click();
    void BTLIMPA_Click();
    void BTCE_Click();
    void BTCIENTIFICA_Click();
    void BTFINANCEIRA_Click();
    void BTMUDAR_Click();
    void BTPONTO_Click();
    void BTSOM_Click();
    void BTVOZ_Click();

    // Pressing a key by its caption, as a user reads the pad: "7", "+", "---", "X", "/", "=",
    // "%", "LIMPA", "CE".
    void press(const QString& key);
    const Calculator& machine() const { return m_calc; }
    // A key's background as drawn.
    static QColor keyColor(const QWidget* key);

    static const QString kEmBreve;
    static const QString kEmConstrucao;

private:
    void operation(const QString& procedure, Calculator::Op op);
    void tell(const Calculator::Outcome& o);
    void showMachine();
    void toggle(ui::CommandButton* key);
    Calculator m_calc;
    QFrame* m_rule = nullptr;
};
