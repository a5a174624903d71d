/*
 * Holds the bodies of button and key handlers for several host screens, as free functions that
 * take the screen as an argument and keep no state of their own. Those that restart a screen write
 * its labels and state first and call INICIAR_TELA last, so that it starts with the new values.
 * Key handlers swallow a key by setting it to 0.
 */
#include "panels/HostProcedures.h"
#include "common/LoginContext.h"
#include "panels/FiscalDocFilter.h"
#include "panels/PartySelector.h"
#include "panels/PeriodPanel.h"
#include "panels/ProductPanel.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridExport.h"
#include "platform/FlexGrid.h"

namespace hostproc {

// For "97605", step "5956" gives MaterialEstoque with kind "2" and Material with any other kind,
// while a step other than "5950" and "5956" gives None. A department not named here falls through
// to Rme.
RmeLoader rmeSearchLoader(const QString& prc, const QString& pke, const QString& idtRme) {
    if (prc == QLatin1String("97601")) return RmeLoader::Material;
    if (prc == QLatin1String("97605")) {
        if (pke == QLatin1String("5950")) return RmeLoader::MaterialEstoque;
        if (pke == QLatin1String("5956")) return idtRme == QLatin1String("2") ? RmeLoader::MaterialEstoque : RmeLoader::Material;
        return RmeLoader::None;
    }
    if (prc == QLatin1String("97606")) return pke == QLatin1String("225") ? RmeLoader::Rme : RmeLoader::Material;
    return RmeLoader::Rme;
}

void BTCSTA_Click(FormFrame& console) {
    hostProc(console, QStringLiteral("BTCSTA_Click"), [&] {
        console.setMemberText(QStringLiteral("LBLOUTROFORM"), QStringLiteral("CSTA-VELDO"));
        console.setState(QStringLiteral("INICIAR"));
        console.INICIAR_TELA();
    });
}

void CMBSELECAO_Click(FormFrame& console, const QString& procedureName) {
    hostProc(console, QStringLiteral("CMBSELECAO_Click"), [&] {
        if (procedureName.isEmpty()) return;
        console.LBLPRC->setCaption(QString::number(OBTER_PRC(procedureName)));
        console.setState(QStringLiteral("SELECAO"));
        console.INICIAR_TELA();
    });
}

// The button hides even when the loader is None or runLoader is empty. It is found by name, and a
// screen without it is passed over.
void BTPESQUISAR_Click_RME(FormFrame& rme, const QString& idtRme, const std::function<void(RmeLoader)>& runLoader) {
    hostProc(rme, QStringLiteral("BTPESQUISAR_Click"), [&] {
        const RmeLoader loader = rmeSearchLoader(rme.LBLPRC->Caption(), rme.LBLPKE->Caption(), idtRme);
        if (loader != RmeLoader::None && runLoader) runLoader(loader);
        if (QWidget* b = rme.findChild<QWidget*>(QStringLiteral("BTPESQUISAR"))) b->setVisible(false);
    });
}

// On Enter the state is set before the check, and only an accepted record reaches INICIAR_TELA.
// Other keys return true, swallowed ones included, because refused can change on Enter alone.
bool TXTNUMERO_KeyPress_RME(FormFrame& rme, int& key) {
    bool refused = false;
    hostProc(rme, QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if ((key >= '0' && key <= '9') || key == 8) return;
        if (key == 13) {
            rme.setState(QStringLiteral("SEL"));
            refused = rme.check().refused();
            if (!refused) rme.INICIAR_TELA();
            return;
        }
        key = 0;
    });
    return !refused;
}

void TXTRMR_KeyPress(FormFrame& console, int& key) {
    hostProc(console, QStringLiteral("TXTRMR_KeyPress"), [&] {
        if (!((key >= '0' && key <= '9') || key == 8 || key == 13)) key = 0;
    });
}

// BTEXCEL may be null; the export still runs and only the hiding is skipped.
void BTEXCEL_Click(FormFrame& console, const ui::FlexGrid& grid, QWidget* BTEXCEL) {
    hostProc(console, QStringLiteral("BTEXCEL_Click"), [&] {
        modExportaGridExcel(grid, QStringLiteral("GERENCIADOR FISCAL VIZOR"), QString());
        if (BTEXCEL) BTEXCEL->setVisible(false);
    });
}

// Reads the panels as they stand at the call. With no date typed, docDate is the blank mask
// "__/__/____", not an empty string.
listing::Controls searchEcho(const QString& title, const PartySelector& party, const ProductPanel& product, const FiscalDocFilter& fiscal,
                             const PeriodPanel& period) {
    listing::Controls c;
    c.company = login::context().companyName;
    c.title = title;
    c.customer = party.chosenName();
    c.productCode = product.LBLCODIGO->Caption();
    c.productName = product.LBLPRODUTO->Caption();
    c.pnCliente = product.TXTPNCLIENTE->text();
    c.docNumber = fiscal.TXTDOCFISCAL->text();
    c.docDate = fiscal.MSKDTDOCFISCAL->Text();
    c.periodMode = period.CMBDATA->Text();
    c.dateField = period.CMBFILTRO->Text();
    c.date = period.MSKDATA->Text();
    c.start = period.MSKDATAINICIO->Text();
    c.end = period.MSKDATAFIM->Text();
    return c;
}

} // namespace hostproc
