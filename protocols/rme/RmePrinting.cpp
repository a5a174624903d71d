// The internal dispatch screen's printing: the step's choice of paper, the device per purpose
// and the question that names it, the protocols and the Code 39 stock labels.
#include "protocols/rme/RmePrinting.h"
#include "common/Globals.h"
#include "forms/Listing.h"
#include "common/LoginContext.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "protocols/ProtocolSheet.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

std::function<void(VIZOR_FRMPSS_RME&)> VIZOR_FRMPSS_RME::printRelease = [](VIZOR_FRMPSS_RME& s) { s.IMPRESSAO(); };

namespace rme {

namespace {

bool in(qint64 v, std::initializer_list<qint64> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

} // namespace

PrintPlan printPlan(Dept prc, int pke, std::optional<qint64> type) {
    PrintPlan p;
    const QString envio = QStringLiteral("RELATORIO_REL_RME_ENVIO");
    if ((prc == Dept::Producao && pke == 209) || (prc == Dept::Laboratorio && in(pke, {226, 227, 228, 229}))) {
        p.sheet = envio;
        p.protocolQuestion = true;
    } else if (prc == Dept::Qualidade) {
        p.labels = in(pke, {5950, 5952, 5954, 5955});
        p.sheet = type && in(*type, {2, 6}) ? QStringLiteral("RELATORIO_REL_RME_ENVIO_ESTOQUE") : envio;
        p.protocolQuestion = true;
    } else if (prc == Dept::Outro) {
        p.sheet = envio;
        p.reprinted = true;
    }
    return p;
}

} // namespace rme

namespace {

const QString kProtocolTitle = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA PARA A IMPRESSÃO DO PROTOCOLO");
const QString kLabelTitle = QStringLiteral("ATENÇÃO SELECIONE A IMPRESSORA DE ETIQUETA E TECLE SIM PARA A IMPRESSÃO DAS ETIQUETAS");

protocol_sheet::Inputs inputsOf(const VIZOR_FRMPSS_RME& s) {
    protocol_sheet::Inputs in = protocol_sheet::commonInputs();
    for (const char* n : {"LBLRME", "LBLEMISSOR_DEPTO_SETOR", "LBLQTDEITEMS", "LBLFC_DT_HR_EM_RME"}) {
        const QString name = QString::fromLatin1(n);
        in.insert(name, s.cap(name));
    }
    in.insert(QStringLiteral("CMBTIPO_RME"), s.CMBTIPO_RME->Text());
    in.insert(QStringLiteral("CMBDESTINO_PSS"), s.CMBDESTINO_PSS->Text());
    in.insert(QStringLiteral("CMBNOME_DEPTO"), s.CMBNOME_DEPTO->Text());
    in.insert(QStringLiteral("CMBNOME_SETOR"), s.CMBNOME_SETOR->Text());
    // The rows the screen's last loader loaded.
    in.insert(QStringLiteral("QTDE_LINHAS"), QString::number(s.CONTADOR_ITENS));
    return in;
}

void print(VIZOR_FRMPSS_RME& s, const QString& name) {
    const protocol_sheet::Sheet& sheet = protocol_sheet::sheet(name);
    hostProc(s, sheet.name, [&] { protocol_sheet::IMPRIMIR_PROTOCOLO(sheet, inputsOf(s), *s.GRIDRELDADOS); });
}

} // namespace

void VIZOR_FRMPSS_RME::RELATORIO_REL_RME_ENVIO() { print(*this, QStringLiteral("RELATORIO_REL_RME_ENVIO")); }
void VIZOR_FRMPSS_RME::RELATORIO_REL_RME_ENVIO_ESTOQUE() { print(*this, QStringLiteral("RELATORIO_REL_RME_ENVIO_ESTOQUE")); }
void VIZOR_FRMPSS_RME::RELATORIO_REL_RME_ENVIO_PRODUCAO() { print(*this, QStringLiteral("RELATORIO_REL_RME_ENVIO_PRODUCAO")); }

void VIZOR_FRMPSS_RME::IMPRIMIR_ETIQUETA_ESTOQUE() {
    proc(QStringLiteral("IMPRIMIR_ETIQUETA_ESTOQUE"), [this] { protocol_sheet::IMPRIMIR_ETIQUETA(*GRIDRELDADOS, g::CONTADOR); });
}

void VIZOR_FRMPSS_RME::IMPRESSAO() {
    proc(QStringLiteral("IMPRESSAO"), [this] {
        const rme::PrintPlan plan = rme::printPlan(dept(), stepCode(), codeIn(QStringLiteral("LBLIDtRME")));
        // The device of a purpose becomes current before the question that names it.
        auto choose = [this](const QString& purpose) {
            setCap(QStringLiteral("LBLPRINTER"), OBTER_IMPRESSORA(purpose, login::context().workstation));
            SELECIONAR_IMPRESSORA(cap(QStringLiteral("LBLPRINTER")));
        };
        // A reprint's message says where the files went; otherwise, where they cannot be shown, the
        // printing does.
        std::optional<ui::WrittenFiles> written;
        if (plan.reprinted) written.emplace();
        // The labels and the protocol of one run open in one viewer on the PDF back end.
        ui::PrintRun run;
        if (plan.labels) {
            choose(QStringLiteral("ETIQUETA"));
            const QString ask = QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA DE ETIQUETA -> ") +
                                cap(QStringLiteral("LBLPRINTER")) + QStringLiteral(" - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DA ETIQUETA");
            // A label printer that refuses the job, or that the workstation lacks, has said so: the
            // labels stop there and the protocol is still offered.
            if (ui::MsgBox(ask, ui::vbYesNo, kLabelTitle) == ui::vbYes) ui::printThenGoOn([this] {
                const qint64 rows = GRIDRELDADOS->Rows();
                for (g::CONTADOR = 1; g::CONTADOR < rows; ++g::CONTADOR) IMPRIMIR_ETIQUETA_ESTOQUE();
            });
        }
        if (plan.sheet.isEmpty()) return;
        choose(QStringLiteral("RELATORIO"));
        if (plan.protocolQuestion) {
            const QString ask = QStringLiteral("ATENÇÃO !!!!!!!! POR FAVOR MUITA ATENÇÃO !!!! PREPARE A IMPRESSORRA ") + cap(QStringLiteral("LBLPRINTER")) +
                                QStringLiteral(" PARA IMPRESSÃO DO PROTOCOLO - APOS TECLE SIM PARA CONFIRMAR A IMPRESSÃO DO PROTOCOLO RME");
            if (ui::MsgBox(ask, ui::vbYesNo, kProtocolTitle) != ui::vbYes) return;
        }
        print(*this, plan.sheet);
        // A failed print ended the program in its own trap: this is shown only after the job went out.
        if (written) ui::MsgBox(written->told(QStringLiteral("Documento Reimpresso Com Sucesso !!!")), ui::vbOKOnly);
    });
}

void VIZOR_FRMPSS_RME::BTREIMPRIMIR_Click() {
    proc(QStringLiteral("BTREIMPRIMIR_Click"), [this] { IMPRESSAO(); });
}

void VIZOR_FRMPSS_RME::CHKOK_Click() {
    proc(QStringLiteral("CHKOK_Click"), [this] {
        const int v = CHKOK->Value();
        if (v == 1) BTLIBERAR->setVisible(true);
        else if (v == 0) BTLIBERAR->setVisible(false);
    });
}
