#include "common/TrapCodes.h"
#include "db/Schema.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every error code the program stores, with the procedure names stored beside it: the rows of
// the screens' catalogue tables, beside their sources (no source holds a code of its own).
QHash<QString, QSet<QString>> codesInUse() {
    QHash<QString, QSet<QString>> names;
    const QString root = db::sourceFile(QString());
    for (const char* folder : {"panels", "quality", "protocols", "service", "fiscal", "reports", "purchasing", "tools", "app"}) {
        QDirIterator it(root + QLatin1String(folder), {QStringLiteral("TrapCodes.tsv")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly)) continue;
            for (const trapcodes::Row& r : trapcodes::read(f.fileName(), QString::fromUtf8(f.readAll())).rows)
                names[r.code.code].insert(r.code.name.trimmed());
        }
    }
    return names;
}

// Codes a few screens share between procedures as they have always recorded them (the register
// and the support desk know them so); no other procedure may join them.
// clang-format off
const char* const kSharedAsRecorded[] = {
    "D-0141-00012: BTLIBERAR_Click, MOSTRAR_DADOS",
    "D-0144-00596: CMBNOME_DEPTO_Click, CMBPOSICAO_TEC_Click, CMBTIPO_JUSTIFICATIVA_Click",
    "D-0147-00100: BTAJUDA_Click, RELATORIO_PDCIAFISCAL_RSPROD", "D-0147-00101: BTCancelar_Click, RELATORIO_PDCIAFISCAL_NFPROD",
    "D-0147-00102: BtSair_Click, RELATORIO_PDCIAREPARO_RS",
    "D-0147-00113: RELATORIO_PDCIAFISCALGERAL_RS, RELATORIO_PDCIAFISCALSAIDA_RS",
    "D-0157-00100: BTJUSTIFICATIVA_Click, CMBMOTIVO_Click, departmentButton_Click",
    "F-0247-00019: CARREGAR_GRIDDUPLICATA, CARREGAR_GRIDPAGAMENTO",
    "P029068: CMBSTATUS_MSG_Click, OPTFIM_Click",
    "Q-0078-00004: CARREGAR_COMBO, CMBDATA_Click", "Q-0078-00006: CMBFILTRO_Click, MOSTRAR_OBJETOS",
    "S-0090-00005: BTANOTACAO_Click, MOSTRAR_BOTOES", "S-0090-00007: BTCEP_Click, CONSISTE",
    "S-0090-00009: BTFINANCEIRO_Click, CMBSEL_Click",
    "S-0097-00002: BTCIENTIFICA_Click, INICIAR_TELA", "S-0097-00003: BTFINANCEIRA_Click, LIMPAR_CAMPOS",
    "S-0098-00002: CMBANO_Click, INICIAR_TELA", "S-0098-00003: CMBMES_Click, LIMPAR_CAMPOS",
    "S-0098-00009: CMBSEL_Click, MOSTRAR_DATAATUAL",
    "S-0111-00002: BtAlterar_Click, INICIAR_TELA", "S-0111-00003: BTARQUIVAR_Click, LIMPAR_CAMPOS",
    "S-0111-00004: BTEXCLUIR_Click, CARREGAR_COMBO", "S-0111-00005: BtImp_Click, MOSTRAR_BOTOES",
    "S-0111-00012: CMBMSGPRONTA_Click, MOSTRAR_DADOS", "S-0111-00014: BTENVIAR_Click, CMBORDENAR_Click",
    "S-0111-00032: LBLDESTINATARIO_Click, MSKCEP_KeyPress",
    "T-0166-05180: CMBSITUACAO_DF_Click, LBLMNATUREZAOP_Click",
    "T-0684-00012: GRIDDADOS_Click, MOSTRAR_DADOS", "T-0684-00: IDENTIFICAR_FORMULARIO, INICIAR_TELA",
    "T-0704-00004: CARREGAR_COMBO, IDENTIFICAR_OUTROFORMULARIO",
    "T263022: LBLFIM_Click, LBLINICIO_Click, LBLMDATA_Click, LBLMFILTRAR_Click, LBLMSEL_Click",
    "T686001: BtCancelar_Click, IDENTIFICAR_FORMULARIO",
    "Y-200-00207: CMBPOSICAO_LDP_Click, CMBRECUSA_Click",
    "Y243064: AJUSTAR_GRIDINSUMO, AJUSTAR_GRIDMAODEOBRA", "Y243065: CARREGAR_GRIDMAODEOBRA, CARREGAR_GRIDPEDIDO_INSUMO",
};
// clang-format on

// An error code names one procedure: the register tells the support desk where a failure
// happened by it. (One panel handler keeps its code on every host that shares the panel.)
TEST(TrapCodes, TwoProceduresNeverShareAnErrorCode) {
    const QHash<QString, QSet<QString>> names = codesInUse();
    ASSERT_GT(names.size(), 100);
    ASSERT_TRUE(names.contains(QStringLiteral("Q-0152-00091")));   // the tables are read
    QStringList shared;
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it->size() < 2) continue;
        QStringList list(it->begin(), it->end());
        list.sort();
        shared << it.key() + QStringLiteral(": ") + list.join(QStringLiteral(", "));
    }
    shared.sort();
    QStringList recorded;
    for (const char* r : kSharedAsRecorded) recorded << QString::fromLatin1(r);
    EXPECT_EQ(shared, recorded) << shared.join(QLatin1Char('\n')).toStdString();
}

} // namespace
