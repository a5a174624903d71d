// One workstation recording approvals of the orders FIRST..FIRST+COUNT-1, over the connection
// files of $KELBO_DIR (scripts/galera-cluster.sh points two of them at two cluster nodes).
// Every unit ends recorded or refused; a failure that would end the program is counted and
// makes the exit status 1. Prints one line: recorded, refused, ended, reruns.
//   cluster_verdicts FIRST COUNT
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/ScriptedUi.h"
#include "quality/VerdictWriters.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// An internally debited unit released to shipping, as the workstation gathers it.
VerdictUnit unitFor(int os) {
    VerdictUnit u;
    u.LBLCUS = "1"; u.LBLcRSS = "1"; u.LBLPKE = "1186"; u.LBLPRC = "14001"; u.LBLPROCESSO = "APROVAR";
    u.LBLOS = QString::number(os); u.LBLSPK = "400"; u.LBLCS = "1"; u.LBLCCSP = "11"; u.LBLTPDEBITO = "INTERNO";
    u.LBLCODPROD = "5001"; u.LBLPN_CLIENTE = "PN12345"; u.LBLCTRLINTERNO = "CI-" + QString::number(os);
    u.LBLSERIE = "SN-" + QString::number(os); u.LBLSITITEM = "OK"; u.LBLDM = "N"; u.LBLSTS = "3"; u.LBLCTR = "4";
    u.LBLRMR = "700"; u.LBLNFENTRADA = "4455"; u.LBLDTNFENTRADA = "05/03/2024"; u.LBLIDtRS = "1"; u.LBLCRS = "300";
    u.LBLCMZ = "0"; u.LBLcRT = "1";
    u.ALIQUOTA_ICMS = "18,00"; u.ALIQUOTA_ISS = "5,00"; u.ALIQUOTA_PIS = "1,65"; u.ALIQUOTA_COFINS = "7,60"; u.ALIQUOTA_IRPJ = "4,80";
    u.ALIQUOTA_CSLL = 2.88; u.CMBEMBALAGEM = "NORMAL"; u.TXTOBSVELDO = "UNIDADE OK";
    return u;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cluster_verdicts FIRST COUNT\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const int first = std::atoi(argv[1]), count = std::atoi(argv[2]);
    int recorded = 0, refused = 0, ended = 0;
    for (int os = first; os < first + count; ++os) {
        VerdictUnit u = unitFor(os);
        try {
            if (veldo::CONCLUIR_UNIDADE(u)) ++recorded;
            else ++refused;
        } catch (const std::exception& e) {
            // Here the program would have ended through the error reporter.
            ++ended;
            db::rollbackAll();
            std::fprintf(stderr, "OS %d: %s\n", os, e.what());
        }
    }
    std::printf("recorded %d refused %d ended %d reruns %llu\n", recorded, refused, ended,
                static_cast<unsigned long long>(db::reruns()));
    db::resetConnections();
    return ended == 0 ? 0 : 1;
}
