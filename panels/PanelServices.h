/*
 * Lets the panels call services through the svc wrappers whether or not a service's header is in
 * the build. Each block tests for the header and otherwise declares the functions itself, the
 * checks and lookups as weak symbols whose address is null when nothing defines them. The
 * accepting wrappers test that address before the call and answer true for an absent service, so a
 * panel that must tell acceptance from absence asks the matching has function. osGate makes no
 * such test.
 */
#pragma once
// The shared services the panels call, in one place: lookups and list loaders,
// date checks, the process-rule lookups and the documentation lookups.
#include "common/DocLookups.h"
#include "common/Lookups.h"

#include <QObject>
#include <QString>

// A shared service that this build may not hold yet (declared weak below).
#define PANEL_HAS(fn) (&(fn) != nullptr)

#if __has_include("common/Lists.h")
#include "common/Lists.h"
#else
// Unlike the checks below, these are ordinary declarations: a panel that calls one needs its
// definition at link time.
void CARREGAR_COMBO_TABELA(QObject* list, const QString& table, const QString& column);
void CARREGAR_COMBO_FILTRO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, QObject* keyControl);
void CARREGAR_COMBO_FILTRO_TEXTO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, const QString& keyText);
void CARREGAR_COMBO_RAZAO(QObject* list, const QString& partyType);
void CARREGAR_COMBO_EMPRESA(QObject* list);
#endif

#if __has_include("common/DateChecks.h")
#include "common/DateChecks.h"
#define PANELS_HAVE_DATECHECKS 1
#else
[[gnu::weak]] bool VALIDAR_DATA(const QString& date);
[[gnu::weak]] bool VALIDAR_DIA_MES(const QString& dayMonth);
[[gnu::weak]] bool VALIDAR_DIA_ANO(const QString& dayYear);
[[gnu::weak]] bool VALIDAR_MES_ANO(const QString& monthYear);
[[gnu::weak]] bool VALIDAR_ANO(const QString& year);
[[gnu::weak]] bool VALIDAR_PERIODO(const QString& start, const QString& end);
#endif

#if __has_include("common/BusinessRules.h")
#include "common/BusinessRules.h"
#define PANELS_HAVE_RULES 1
#else
[[gnu::weak]] bool LOCALIZAR_DOC_FISCAL(const QString& origin, int model, const QString& direction, qint64 number);
[[gnu::weak]] bool LOCALIZAR_DOC_FISCAL_NFE(const QString& origin, int model, const QString& direction, qint64 number, int idtrs, qint64 crs);
#endif

#if __has_include("common/ProcessRulesServiceOrder.h")
#include "common/ProcessRulesServiceOrder.h"
namespace svc {
inline bool hasOsGate() { return true; }
// The order the gate admits (0 refused, -1 a free key); a refusal is shown here.
inline qint64 osGate(qint64 pke, const QString& kind, const QString& key) {
    // The verdict is shown before the number is returned, so a caller given 0 need not report the
    // refusal again.
    const OsAdmission found = VALIDAR_PROCESSO_OS(int(pke), kind, key);
    rules::showRefusal(found.verdict);
    return found.nrOs;
}
} // namespace svc
#else
[[gnu::weak]] qint64 VALIDAR_PROCESSO_OS(int pke, const QString& keyKind, QString& key);
namespace svc {
// Ask this before osGate: the variant below calls the weak function directly, and a call through a
// null address would crash.
inline bool hasOsGate() { return PANEL_HAS(VALIDAR_PROCESSO_OS); }
inline qint64 osGate(qint64 pke, const QString& kind, const QString& key) {
    // The service takes its key by non-const reference, so it gets a copy; whatever it writes
    // there does not reach the caller.
    QString typed = key;
    return VALIDAR_PROCESSO_OS(int(pke), kind, typed);
}
} // namespace svc
#endif

#if __has_include("common/BusinessRules.h")
#include "common/BusinessRules.h"
#else
[[gnu::weak]] qint64 OBTER_NR_OCC(const QString& occ);
[[gnu::weak]] QString OBTER_PRAZO_OCC(qint64 nrOcc);
#endif

// The calls the panels make; a service this build does not hold yet accepts.
#ifdef PANELS_HAVE_DATECHECKS
#define PANEL_DATE(fn) true
#else
#define PANEL_DATE(fn) PANEL_HAS(fn)
#endif
#ifdef PANELS_HAVE_RULES
#define PANEL_RULE(fn) true
#else
#define PANEL_RULE(fn) PANEL_HAS(fn)
#endif
namespace svc {
// With the check absent the left side is already true and the call is not made; the other
// accepting wrappers work the same way.
inline bool data(const QString& t) { return !PANEL_DATE(VALIDAR_DATA) || VALIDAR_DATA(t); }
inline bool diaMes(const QString& t) { return !PANEL_DATE(VALIDAR_DIA_MES) || VALIDAR_DIA_MES(t); }
inline bool diaAno(const QString& t) { return !PANEL_DATE(VALIDAR_DIA_ANO) || VALIDAR_DIA_ANO(t); }
inline bool mesAno(const QString& t) { return !PANEL_DATE(VALIDAR_MES_ANO) || VALIDAR_MES_ANO(t); }
inline bool ano(const QString& t) { return !PANEL_DATE(VALIDAR_ANO) || VALIDAR_ANO(t); }
inline bool periodo(const QString& a, const QString& b) { return !PANEL_DATE(VALIDAR_PERIODO) || VALIDAR_PERIODO(a, b); }
// VALIDAR_DATA stands for the whole group here; each wrapper still tests its own function.
inline bool hasDateChecks() { return PANEL_DATE(VALIDAR_DATA); }
inline bool docFiscal(const QString& o, int m, const QString& d, qint64 n) {
    return !PANEL_RULE(LOCALIZAR_DOC_FISCAL) || LOCALIZAR_DOC_FISCAL(o, m, d, n);
}
inline bool docFiscalNfe(const QString& o, int m, const QString& d, qint64 n, int t, qint64 c) {
    return !PANEL_RULE(LOCALIZAR_DOC_FISCAL_NFE) || LOCALIZAR_DOC_FISCAL_NFE(o, m, d, n, t, c);
}
// True from docFiscal can mean found or not checked; this tells the two apart.
inline bool hasFiscalLocators() { return PANEL_RULE(LOCALIZAR_DOC_FISCAL) && PANEL_RULE(LOCALIZAR_DOC_FISCAL_NFE); }
inline bool hasOcc() { return PANEL_RULE(OBTER_NR_OCC) && PANEL_RULE(OBTER_PRAZO_OCC); }
} // namespace svc
