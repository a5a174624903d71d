#pragma once
#include "forms/Frame.h"
#include "forms/HandOver.h"

#include <optional>

// Company and branch chooser: narrows a head office picked on the caller to one
// branch, the head office alone, or the head office with all its branches, and
// hands the choice back (or empties the caller's pick on cancel). It knows its
// caller by the title left in CONTEXTO_CHAMADOR and what the caller handed over.
class SIS_SUBFRMFILIAL : public FormFrame {
    Q_OBJECT
public:
    SIS_SUBFRMFILIAL();

    ui::Label* LBLOUTROFORM;
    ui::Label* LBLIDtRS;
    ui::Label* LBLCMZ;
    ui::Label* LBLMATRIZ;
    ui::Label* LBLESPECIEMATRIZ;
    ui::Label* LBLESPECIE;
    ui::Label* LBLCRS;
    ui::Frame* FRAFILIAL;
    ui::OptionButton* OPTMATRIZ;
    ui::OptionButton* OPTFILIAL;
    ui::OptionButton* OPTMATRIZFILIAL;
    ui::ComboBox* CMBRAZAO;
    ui::CommandButton* BtConfirma;
    ui::CommandButton* BtCancela;

    void Form_Load() override;
    void INICIAR_TELA() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void CARREGAR_DADOS_CHAMADOR();
    void CMBRAZAO_Click();
    void OPTFILIAL_Click();
    void OPTMATRIZ_Click();
    void OPTMATRIZFILIAL_Click();
    void BtConfirma_Click();
    void BtCancela_Click();

    // The register table of a party type (1 or 2 customers, 4 suppliers, 10 group
    // companies); empty for a type without one.
    static QString partyTable(const QString& idtrs);
    // The form name of the screen that bears a caller title; empty when the title
    // belongs to a screen this program does not hold.
    static QString callerFormName(const QString& title);

    static const QString kTipoSemCadastro;
    static const QString kMatrizAusente;
    static const QString kNaoLocalizado;

private:
    viewer::HandOver m_opener;   // what the caller handed over: its state and the values its row copies
};

namespace chooser {
// Rows of the three caller tables, for tests and for the screens that open the chooser.
int setupRowCount();
int handBackRowCount();
int cancelRowCount();
bool hasSetupRow(const QString& title);
bool hasHandBackRow(const QString& title);
bool hasCancelRow(const QString& title);
// The loaded screen that bears the title, or nullptr.
ui::Form* caller(const QString& title);
// What a screen hands the chooser besides its title (its key): its state, and of the head
// office it picked what the chooser's row for that title takes.
struct CallerKey {
    QString state;
    std::optional<qint64> headOffice;    // the head office's party code
    QString headOfficeName;
    std::optional<qint64> partyType;     // the register type of the party picked
    QString species;                     // the species of the party picked
    std::optional<qint64> party;         // the party's code, where the row takes it
    bool operator==(const CallerKey&) const = default;
};
// What a screen hands the chooser: its title (LBLFORMULARIO) as the caller context, and its
// key, read from the screen's own controls as the chooser's row for that title says.
viewer::HandOver handOverFrom(const ui::Form& callerScreen);
// How a screen opens the chooser for the head office it has just picked: it hands itself
// over, the screens that pass their state set the caller process, and the chooser is shown
// modally. On return the screen's labels hold what confirmation or cancellation left there.
void open(ui::Form& callerScreen);
// Whether the screen of this title passes its state when it opens the chooser.
bool passesProcess(const QString& title);
} // namespace chooser
