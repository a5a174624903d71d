// The receipt protocol's printouts and the buttons that print them. The sheets draw what the
// screen shows when they run; none of them reads or writes the database.
#include "forms/Listing.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "protocols/ProtocolSheet.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"

namespace {

using protocol_sheet::Inputs;

// The screen's values the sheets print, by their names.
Inputs inputsOf(const VIZOR_FRMPSS_RMR& f) {
    Inputs in = protocol_sheet::commonInputs();
    for (const char* n : {"LBLRMR", "LBLEMITENTE", "LBLNR_NFE", "LBLDT_NFE", "LBLTIPO_RMR", "LBLTIPO_RMERC", "LBLNR_FISCAL", "LBLnENVIO",
                          "LBLQTDEITENS", "LBLQTDEITENS_SEL", "LBLFC_DT_HR_EM_RMR", "LBLITENSELECIONADOS"}) {
        const QString name = QString::fromLatin1(n);
        in.insert(name, f.cap(name));
    }
    in.insert(QStringLiteral("LBLPKE"), f.LBLPKE->Caption());
    in.insert(QStringLiteral("CMBDESTINO_PSS"), f.CMBDESTINO_PSS->Text());
    in.insert(QStringLiteral("CMBNOME_SETOR"), f.CMBNOME_SETOR->Text());
    return in;
}

void print(VIZOR_FRMPSS_RMR& f, const char* name, const ui::FlexGrid& grid) {
    const protocol_sheet::Sheet& s = protocol_sheet::sheet(QString::fromLatin1(name));
    hostProc(f, s.name, [&] {
        // The workstation's report printer, as the dispatch protocol's sheets go to theirs.
        useWorkstationPrinter(QStringLiteral("RELATORIO"));
        protocol_sheet::IMPRIMIR_PROTOCOLO(s, inputsOf(f), grid);
    });
}

} // namespace

void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_SERV() { print(*this, "RELATORIO_REL_RMR_ENVIO_SERV", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_SERV_ROSTO() { print(*this, "RELATORIO_REL_RMR_ENVIO_SERV_ROSTO", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_SERV_SIMPLES() { print(*this, "RELATORIO_REL_RMR_ENVIO_SERV_SIMPLES", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_COM() { print(*this, "RELATORIO_REL_RMR_ENVIO_COM", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_COM_ROSTO() { print(*this, "RELATORIO_REL_RMR_ENVIO_COM_ROSTO", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO() { print(*this, "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ROSTO() { print(*this, "RELATORIO_REL_RMR_ENVIO_HOMOLOGACAO_ROSTO", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_RETORNO_CTRLEPF() { print(*this, "RELATORIO_REL_RMR_RETORNO_CTRLEPF", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_RETORNO_CTRLEPF_ROSTO() { print(*this, "RELATORIO_REL_RMR_RETORNO_CTRLEPF_ROSTO", *GRIDRELDADOS); }
void VIZOR_FRMPSS_RMR::RELATORIO_REL_RMR_RELESTOQUE() { print(*this, "RELATORIO_REL_RMR_RELESTOQUE", *GRIDRELESTOQUE); }

void VIZOR_FRMPSS_RMR::BTIMPRIMIR_Click() {
    proc(QStringLiteral("BTIMPRIMIR_Click"), [this] {
        RELATORIO_REL_RMR_ENVIO_SERV_ROSTO();
        BTCANCELAR_Click();
    });
}

void VIZOR_FRMPSS_RMR::BTREIMPRIMIR_Click() {
    proc(QStringLiteral("BTREIMPRIMIR_Click"), [this] {
        // A sheet with no item row is no reprint of anything: nothing goes out, and the user
        // is told, with the button left for a second try once items are marked.
        const protocol_sheet::Sheet& s = protocol_sheet::sheet(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"));
        if (protocol_sheet::itemRows(s, inputsOf(*this), *GRIDRELDADOS) == 0) {
            ui::MsgBox(QStringLiteral("NENHUM ITEM SELECIONADO PARA REIMPRIMIR - NADA FOI IMPRESSO, POR FAVOR MARQUE OS ITENS DO ENVIO"), ui::vbExclamation);
            return;
        }
        BTREIMPRIMIR->setVisible(false);
        const ui::WrittenFiles written;
        IMPRESSAO();
        // A failed print ended the program in its own trap: this is shown only after the job went out.
        ui::MsgBox(written.told(QStringLiteral("Relatorio Reimpresso Com Sucesso!!!!")), ui::vbOKOnly);
    });
}

void VIZOR_FRMPSS_RMR::BTIMPRELEST_Click() {
    proc(QStringLiteral("BTIMPRELEST_Click "), [this] {
        RELATORIO_REL_RMR_RELESTOQUE();
        BTIMPRELEST->setVisible(false);
    });
}
