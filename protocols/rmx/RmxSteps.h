#pragma once
#include "protocols/RmxRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of an RMX step as the expedition screen records it: the next status of the RMX
// (ATUALIZAR_STATUS_VANTORIS), the checks before a closing (CONSISTE's closing part) and
// which command a passage position offers. They take the loaded RMX and the step as values,
// so they run without the screen.
namespace rmxsteps {

// The modes of the expedition screen (its LBLPRC).
inline constexpr int kExpedicao = 97703, kEmbalagem = 97704, kVeldo = 97705;

// The position codes: at the packaging passage (SIT_RPP, ztr_protocolo_passagem_posicao) and at
// the destination (SIT_LDP, ztr_protocolo_destino_posicao). 0: none chosen.
enum PassageCode : int { kRppReleased = 1, kRppRefused = 2, kRppToRelease = 3 };
enum ReleaseCode : int { kLdpReleased = 1, kLdpRefused = 2 };

// The step being recorded: mode and step code (LBLPRC, LBLPKE, 0 when none shows), the phase
// (the screen's state), the passage the user chose on the "Passagem" tabs and the notes typed
// there.
struct Step {
    int prc = 0, pke = 0;
    QString processo;
    QString posicaoLdp, posicaoRpp;   // the texts of CMBPOSICAO_LDP and CMBPOSICAO_RPP, as typed
    int codeLdp = 0, codeRpp = 0;     // their codes (SIT_LDP, SIT_RPP), which the rules compare
    QString motivo;                   // CMBMOTIVORECUSA
    QString obsLdp, obsRpp, obsEpp;   // TXTOBS_LDP, TXTOBS_RPP, TXTOBS_EPP
};

// The status the rule gives for the record and step, or nothing when no row applies (the
// label then keeps what it had). The company setting CTRLESERV_FILIAL is read only by the
// row that needs it.
std::optional<int> statusRule(const RmxRecord& r, const Step& s);
// ATUALIZAR_STATUS_VANTORIS: spkNew takes the rule's status when one applies.
void ATUALIZAR_STATUS_VANTORIS(RmxRecord& r, const Step& s);

// Whether the status rule can give this mode and step a status at all in the given phase
// (the closing and the refusal are offered only there).
bool stepHasStatus(int prc, int pke, const QString& processo);

// CONSISTE for a closing or refusal (the states after "SEL"): shows each refusal's message
// and returns false when the step may not go on. It may fill the payment labels of the
// purchase order and the contract's fiscal operation kind. `focus` names the input the
// focus goes to after a refusal that asks for one ("CMBMOTIVORECUSA", "CMBPOSICAO_RPP").
bool consiste(RmxRecord& r, const Step& s, QString* focus = nullptr);

// The refusal reasons of CMBMOTIVORECUSA, in their order.
const QStringList& refusalReasons();

// What a chosen passage position shows.
struct Commands {
    bool concluir = false, recusar = false, refusalPanel = false;
};
// The release position (code of ztr_protocolo_destino_posicao): 1 releases, 2 refuses.
Commands forReleasePosition(int code);

} // namespace rmxsteps
