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
    u.cus = 1; u.crss = 1; u.pke = 1186; u.prc = 14001; u.decision = VerdictUnit::Decision::Approve;
    u.os = os; u.spk = 400; u.cs = 1; u.ccsp = 11; u.internalDebit = true;
    u.positionCount = 0;   // as the workstation reads a position the script added and never changed
    u.codProd = 5001; u.pnCliente = "PN12345"; u.ctrlInterno = "CI-" + QString::number(os);
    u.serie = "SN-" + QString::number(os); u.sitItem = "OK"; u.dm = "N"; u.sts = 3; u.ctr = 4;
    u.rmr = 700; u.nfEntrada = 4455; u.dtNfEntrada = QDate(2024, 3, 5); u.idtRs = 1; u.crs = 300;
    u.cmz = 0; u.crt = 1;
    u.pIcms = Money::parse("18,00"); u.pIss = Money::parse("5,00"); u.pPis = Money::parse("1,65"); u.pCofins = Money::parse("7,60");
    u.pIrpj = Money::parse("4,80"); u.pCsll = Money::parse("2,88"); u.packing = VerdictUnit::Packing::Normal; u.obsVeldo = "UNIDADE OK";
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
            if (veldo::CONCLUIR_UNIDADE(u).ok()) ++recorded;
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
