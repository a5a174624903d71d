#pragma once
// The records the protocol steps take, as their screens hand them over, for the tests that call
// the steps without the screen: an RMX loaded on the expedition screen and its release, an RME
// shown at a step, an RMR at a step with its items.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "platform/Ui.h"
#include "protocols/rme/RmeStep.h"
#include "protocols/rmr/RmrQueries.h"
#include "protocols/rmr/RmrRecord.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "protocols/rmx/RmxSteps.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"

#include <QByteArray>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace step_records {

// The RMX as the expedition screen loads it at a step, opened under a caller context.
inline VIZOR_FRMPSS_RMX& rmxOpened(const char* context, const char* stepCaption, const char* rmx) {
    g::CONTEXTO_CHAMADOR = QString::fromUtf8(context);
    VIZOR_FRMPSS_RMX& s = ui::Forms::get<VIZOR_FRMPSS_RMX>();
    s.CMBSEL->pick(QString::fromUtf8(stepCaption));
    ui::sendKeys(s.TXTRMX, QString::fromLatin1(rmx) + QStringLiteral("\r"));
    return s;
}

// The expedition's release step (97703, 1224) at a release position.
inline rmxsteps::Step rmxRelease(const char* position = "OK-LIBERAR", int code = 1) {
    rmxsteps::Step st;
    st.prc = rmxsteps::kExpedicao;
    st.pke = 1224;
    st.posicaoLdp = QString::fromUtf8(position);
    st.codeLdp = code;
    st.obsLdp = QStringLiteral("ENTREGAR NA DOCA \"B\" - D'ÁGUA");
    return st;
}

// Texts as the RME screen's controls show them, taken into the record through its table.
inline void rmeShows(RmeStep& s, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [name, text] : texts)
        if (rme::take(s, QString::fromLatin1(name), QString::fromLatin1(text)).refused()) throw std::invalid_argument(name);
}

// An RME step of a department, by the signed-in user: the department, step, RME and type as
// the screen's labels show them.
inline RmeStep rmeBase(const char* prc, const char* pke, const char* rme, const char* type) {
    RmeStep s;
    s.user = login::context().userCode;
    rmeShows(s, {{"LBLPRC", prc}, {"LBLPKE", pke}, {"LBLPROCESSO", "CONCLUIR"}, {"LBLRME", rme}, {"LBLIDtRME", type}});
    return s;
}

// An existing RME opened at a step, with the status the display showed.
inline RmeStep rmeShown(const char* prc, const char* pke, qint64 rme, const char* type, const char* status) {
    RmeStep s = rmeBase(prc, pke, "", type);
    s.rme = rme;
    s.spk = QByteArray(status).toLongLong();
    return s;
}

// A new RME of quality control as the screen prepares it at a step: the protocol to the
// laboratory, delivery 2, kind 1, to the laboratory's sector 230041; no items yet.
inline RmeStep rmeNew(const char* pke, const char* type) {
    RmeStep s = rmeBase("97605", pke, "Novo", type);
    rmeShows(s, {{"LBLIDtPSS", "51"}, {"LBLIDtENTREGA", "2"}, {"LBLIDtENVIO", "1"}, {"LBLdPSS", "10"}, {"LBLcDepto", "4"}, {"LBLcSetor", "230041"}});
    return s;
}

// An RMR step of a department, by the signed-in user.
inline RmrRecord rmrRecord(const char* prc, const char* pke, const char* state, qint64 rmr, int type) {
    RmrRecord r;
    r.user = login::context().userCode;
    r.prc = rmr::Proc(QByteArray(prc).toInt());
    r.pke = QByteArray(pke).toLongLong();
    r.state = rmr::stateNamed(QString::fromLatin1(state));
    r.rmr = rmr;
    r.tipoRmr = type;
    return r;
}

// The item grid's rows: each unit's key and whether it is marked.
inline void rmrItems(RmrRecord& r, std::initializer_list<std::pair<qint64, bool>> keys) {
    for (const auto& [k, marked] : keys) {
        RmrRecord::Item i;
        i.key = k;
        i.marked = marked;
        r.items << i;
    }
}

// The RMR's last dispatch as its screen reads it with the record.
inline std::optional<qint64> rmrLastDispatch(qint64 rmr) {
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    return db::scalar(QStringLiteral("SELECT ") + rmr::lastDispatchOf(QStringLiteral("D")) + QStringLiteral(" FROM VIZOR_RMR D WHERE D.RMR = ?"), {rmr})
        .toLongLong();
}

// The dispatch's change count as its screen reads it with the dispatch.
inline std::optional<qint64> rmrDispatchCount(qint64 nEnvio) {
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    return step::countBeside(rmr::dispatchCounted(), nEnvio);
}

// A send as the screen prepares it: delivery 2, kind 1, the destination and sector given.
inline RmrRecord rmrSend(const char* pke, qint64 rmr, int type, qint64 loaded, qint64 dPSS, qint64 setor) {
    RmrRecord r = rmrRecord("97501", pke, "ENVIAR", rmr, type);
    r.spk = loaded;
    r.lastDispatch = rmrLastDispatch(rmr);
    r.destino = dPSS;
    r.setor = setor;
    r.tipoEntrega = 2;
    r.tipoEnvio = 1;
    r.freshDispatch = true;
    r.qtdeItens = 1;
    r.nrFiscal = rmr + 300;
    return r;
}

// A dispatch opened at its destination.
inline RmrRecord rmrAtDestination(const char* prc, const char* pke, qint64 rmr, int type, qint64 envio, qint64 loaded) {
    RmrRecord r = rmrRecord(prc, pke, "LIBERAR", rmr, type);
    r.selection = rmr::Selection::Envio;
    r.nEnvio = envio;
    r.dispatchCount = rmrDispatchCount(envio);
    r.spk = loaded;
    r.sitLdp = 1;
    r.nrFiscal = rmr + 300;
    return r;
}

} // namespace step_records
