// The steps of the RMR screen that write: the choices of the destination and the refusal, and
// the actions "Concluir", "Liberar", "Recusar" and "Estornar". Each validates the screen
// (CONSISTE), hands the record to its writer and shows the outcome once the writer's
// transaction has ended.
#include "forms/DateChecks.h"
#include "forms/Refusals.h"
#include "common/Globals.h"
#include "common/StageStamp.h"
#include "forms/Lists.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "protocols/ProtocolChoices.h"
#include "protocols/rmr/RmrSteps.h"
#include "protocols/rmr/RmrWriters.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"

namespace {

enum Tab { DESTINO = 4, RECUSA = 5, ENVIO = 3 };
const QString kNaoConforme = QStringLiteral("NÃO CONFORME");

} // namespace

void VIZOR_FRMPSS_RMR::CMBPOSICAO_LDP_Click() {
    proc(QStringLiteral("CMBPOSICAO_LDP_Click"), [this] {
        if (CMBPOSICAO_LDP->Text().isEmpty()) return;
        BtConcluir->setVisible(false);
        if (!protocol::takeChoice(CMBPOSICAO_LDP, L(QStringLiteral("LBLSIT_LDP")), QStringLiteral("ztr_protocolo_destino_posicao"),
                                  QStringLiteral("POSICAO_LDP"), QStringLiteral("SIT_LDP")))
            setCap(QStringLiteral("LBLSIT_LDP"), QString());
        TABGERAL->setTabVisible_(RECUSA, false);
        FRARECUSA->setVisible(false);
        FRARECUSA_RECEBE->setVisible(false);
        const QString code = cap(QStringLiteral("LBLSIT_LDP"));
        // "Liberar" goes with the position that may be released, and with no other.
        BTLIBERAR->setVisible(code == QLatin1String("1"));
        BTRECUSAR->setVisible(false);
        if (code == QLatin1String("1")) TXTOBS_LDP->setFocus();
        if (code == QLatin1String("2")) {
            TABGERAL->setTabVisible_(RECUSA, true);
            FRARECUSA->setVisible(true);
            FRARECUSA->setEnabled(true);
            setCap(QStringLiteral("LBLFC_DT_HR_RNCP"), newStageStamp());
            CARREGAR_COMBO_TABELA(CMBRECUSA, QStringLiteral("ztr_protocolo_motivo_recusa"), QStringLiteral("RECUSA"));
            setCap(QStringLiteral("LBLsRNCP"), QString());
            TABGERAL->setTab(RECUSA);
            CMBRECUSA->setFocus();
        }
    });
}

void VIZOR_FRMPSS_RMR::CMBRECUSA_Click() {
    proc(QStringLiteral("CMBRECUSA_Click "), [this] {
        if (CMBRECUSA->Text().isEmpty()) return;
        if (protocol::takeChoice(CMBRECUSA, L(QStringLiteral("LBLsRNCP")), QStringLiteral("ztr_protocolo_motivo_recusa"), QStringLiteral("RECUSA"),
                                 QStringLiteral("sRNCP")))
            BTRECUSAR->setVisible(true);
        TXTOBS_RNCP->setFocus();
    });
}

void VIZOR_FRMPSS_RMR::CMBPOSICAO_PSS_RNCP_Click() {
    proc(QStringLiteral("CMBPOSICAO_PSS_RNCP_Click"), [this] {
        if (CMBPOSICAO_PSS_RNCP->Text().isEmpty()) return;
        if (protocol::takeChoice(CMBPOSICAO_PSS_RNCP, L(QStringLiteral("LBLSIT_RNCP")), QStringLiteral("ztr_protocolo_posicao_rnc"),
                                 QStringLiteral("POSICAO_PSS_RNCP"), QStringLiteral("SIT_RNCP")))
            BtConcluir->setVisible(true);
        TXTOBS_LRCNP->setFocus();
    });
}

// The checks of the write states, in the order the user mends them.
bool VIZOR_FRMPSS_RMR::consisteAcao() {
    const QString s = state();
    auto required = [this](QObject* control, const QString& title, int tab, QWidget* focus) {
        if (VALIDAR_CAMPO_OBRIGATORIO(control, title)) return true;
        if (tab >= 0) TABGERAL->setTab(tab);
        if (focus) focus->setFocus();
        return false;
    };
    auto requiredPair = [this](QObject* control, QObject* code, const QString& title, int tab, QWidget* focus) {
        if (VALIDAR_CAMPO_OBRIGATORIO_ISS(control, code, title)) return true;
        if (tab >= 0) TABGERAL->setTab(tab);
        if (focus) focus->setFocus();
        return false;
    };
    if (s == QLatin1String("ENVIAR")) {
        if (!required(L(QStringLiteral("LBLIDtRMR")), QStringLiteral("Tipo de RMR"), ENVIO, nullptr)) return false;
        if (!requiredPair(CMBTIPO_ENTREGA, L(QStringLiteral("LBLIDtENTREGA")), QStringLiteral("Tipo de Entrega da Mercadoria"), ENVIO, CMBTIPO_ENTREGA))
            return false;
        if (!requiredPair(CMBTIPO_ENVIO, L(QStringLiteral("LBLIDtENVIO")), QStringLiteral("Tipo de Envio da Mercadoria"), ENVIO, CMBTIPO_ENVIO))
            return false;
        if (!requiredPair(CMBDESTINO_PSS, L(QStringLiteral("LBLdPSS")), QStringLiteral("Destino do Protocolo"), ENVIO, CMBDESTINO_PSS)) return false;
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBNOME_SETOR, L(QStringLiteral("LBLcSetor")), QStringLiteral("Qual o Setor Deseja Enviar"))) {
            CMBNOME_SETOR->setEditText(QString());
            CMBNOME_SETOR->setEnabled(true);
            CMBNOME_SETOR->setFocus();
            return false;
        }
        if (CMBNOME_SETOR->Text() == QLatin1String("TODOS")) {
            ui::MsgBox(QStringLiteral("Informação Obrigatoria Ausente !!  Selecione Um Setor  !! não Foi Informado * Informação Obrigatoria!,Por Favor "
                                      "Informe a Informação Solicitada"),
                       ui::vbExclamation, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
            CMBNOME_SETOR->setFocus();
            return false;
        }
        return true;
    }
    if (s == QLatin1String("LIBERAR RECUSA")) {
        if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBPOSICAO_PSS_RNCP, L(QStringLiteral("LBLSIT_RNCP")), QStringLiteral("Posição do Recebimento"))) {
            CMBPOSICAO_PSS_RNCP->setEditText(QString());
            setCap(QStringLiteral("LBLSIT_RNCP"), QString());
            CMBPOSICAO_PSS_RNCP->setFocus();
            return false;
        }
        return required(TXTOBS_LRCNP, QStringLiteral("Observação de Recusa"), -1, TXTOBS_LRCNP);
    }
    if (s == QLatin1String("LIBERAR")) {
        if (!requiredPair(CMBPOSICAO_LDP, L(QStringLiteral("LBLSIT_LDP")), QStringLiteral("Posição do Material"), DESTINO, CMBPOSICAO_LDP))
            return false;
        if (CMBPOSICAO_LDP->Text() == kNaoConforme) {
            if (!requiredPair(CMBRECUSA, L(QStringLiteral("LBLSIT_RNCP")), QStringLiteral("Motivo da Recusa"), DESTINO, CMBRECUSA)) return false;
            if (!requiredPair(CMBRECUSA, L(QStringLiteral("LBLsRNCP")), QStringLiteral("Motivo da Recusa"), DESTINO, CMBRECUSA)) return false;
        }
        return true;
    }
    if (s == QLatin1String("RECUSAR")) {
        if (!required(CMBRECUSA, QStringLiteral("Situação do Material"), DESTINO, CMBRECUSA)) return false;
        if (CMBPOSICAO_LDP->Text() == kNaoConforme &&
            !VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBRECUSA, L(QStringLiteral("LBLsRNCP")), QStringLiteral("Motivo da Recusa"))) {
            ui::MsgBox(QStringLiteral("FAVOR INFORMAR O MOTIVO DA RECUSA DO RMR "), ui::vbInformation,
                       QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO-INFORMAÇÃO OBRIGATORIA AUSENTE"));
            TABGERAL->setTab(DESTINO);
            CMBRECUSA->setFocus();
            return false;
        }
        return true;
    }
    return true;
}

// A refusal, shown once the action's transaction has ended; a record another workstation
// changed sends the user back to the step's list, read again.
bool VIZOR_FRMPSS_RMR::shownRefusal(const step::Refusal& r) {
    step::show(r);
    if (r.moved) {
        setState(QStringLiteral("INFORMAR"));
        INICIAR_TELA();
    }
    return false;
}

void VIZOR_FRMPSS_RMR::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        LBLSPK_NEW->setCaption(QString());
        if (check().refused()) return;
        step::Result<RmrRecord> r = record();
        if (r.refused()) return void(shownRefusal(r.refusal()));
        const step::Result<bool> done = rmr::CONCLUIR(r.value());
        takeBack(r.value());
        if (done.refused()) return void(shownRefusal(done.refusal()));
        // The protocol is recorded: a refused print leaves the screen to go on as after a printed one.
        if (done.value()) ui::printThenGoOn([this] { IMPRESSAO(); });
        setState(QStringLiteral("INFORMAR"));
        INICIAR_TELA();
    });
}

bool VIZOR_FRMPSS_RMR::decide(const QString& state, step::Result<> (*write)(RmrRecord&), bool askAccess) {
    LBLSPK_NEW->setCaption(QString());
    setState(state);
    if (check().refused()) return false;
    step::Result<RmrRecord> r = record();
    if (r.refused()) {
        shownRefusal(r.refusal());
        return false;
    }
    if (askAccess) {
        const step::Result<> access = rmr::CONSISTE_ACESSO(r.value());
        if (access.refused()) {
            ui::MsgBox(access.refusal().text, ui::vbOKOnly, access.refusal().title);
            return false;
        }
    }
    const step::Result<> done = write(r.value());
    takeBack(r.value());
    setState(rmr::nameOf(r->state));
    if (done.refused()) shownRefusal(done.refusal());
    return done.ok();
}

void VIZOR_FRMPSS_RMR::BTLIBERAR_Click() {
    proc(QStringLiteral("BTLIBERAR_Click"), [this] {
        if (!decide(QStringLiteral("LIBERAR"), rmr::LIBERAR, true)) return;
        setState(QStringLiteral("INFORMAR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::BTRECUSAR_Click() {
    proc(QStringLiteral("BTRECUSAR_Click"), [this] {
        if (!decide(QStringLiteral("RECUSAR"), rmr::RECUSAR, false)) return;
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMR::BTESTORNAR_Click() {
    proc(QStringLiteral("BTESTORNAR_Click"), [this] {
        const QString shown = state();
        setState(QStringLiteral("CONCLUIR"));
        if (check().refused()) return;
        const QString ask = stepCode() == 9407 ? QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? ")
                                               : QStringLiteral("CONFIRMA O ESTORNO DO RMR ? ");
        if (ui::MsgBox(ask, ui::vbYesNo | ui::vbQuestion, QStringLiteral("ATENÇÃO")) != ui::vbYes) {
            BTCANCELAR_Click();
            return;
        }
        // A refused reversal keeps the dispatch, its reason and its justification on screen to be
        // mended (one changed elsewhere shows the list again); the terms are to be accepted again.
        auto refused = [&](const step::Refusal& why) {
            setState(shown);
            CHKESTORNO->setValue(0);
            shownRefusal(why);
        };
        step::Result<RmrRecord> r = record();
        if (r.refused()) return refused(r.refusal());
        const step::Result<> done = rmr::ESTORNAR(r.value());
        takeBack(r.value());
        if (done.refused()) return refused(done.refusal());
        BTCANCELAR_Click();
    });
}

void VIZOR_FRMPSS_RMR::CHKESTORNO_Click() {
    proc(QStringLiteral("CHKESTORNO_Click"), [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void VIZOR_FRMPSS_RMR::IMPRESSAO() {
    proc(QStringLiteral("IMPRESSAO"), [this] {
        // The dispatch sheet of the dispatch in LBLnENVIO, once its rows are committed.
        if (printDispatchSheet) printDispatchSheet(*this);
        else RELATORIO_REL_RMR_ENVIO_SERV();
    });
}
