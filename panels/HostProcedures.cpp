#include "panels/HostProcedures.h"
#include "common/DocLookups.h"

namespace hostproc {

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
    console.trap(QStringLiteral("Q-0078-000113"), QStringLiteral("BTCSTA_Click"), [&] {
        console.setMemberText(QStringLiteral("LBLOUTROFORM"), QStringLiteral("CSTA-VELDO"));
        console.setState(QStringLiteral("INICIAR"));
        console.INICIAR_TELA();
    });
}

void CMBSELECAO_Click(FormFrame& console, const QString& procedureName) {
    console.trap(QStringLiteral("D-0140-00046"), QStringLiteral("CMBSELECAO_Click"), [&] {
        if (procedureName.isEmpty()) return;
        console.LBLPRC->setCaption(QString::number(OBTER_PRC(procedureName)));
        console.setState(QStringLiteral("SELECAO"));
        console.INICIAR_TELA();
    });
}

} // namespace hostproc
