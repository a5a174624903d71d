#pragma once
#include "common/SqlText.h"

#include <QDate>
#include <QString>
#include <optional>

// The builders of the quality-control report console: functions over the console's
// filter values that count in SQL and fill the workstation's own scratch rows. Each
// build is one transaction: it deletes the workstation's rows of its scratch table
// and writes them again; nothing of another workstation is read or erased.
namespace qcreports {

// The console's filters, as the panels leave them.
struct Filters {
    qint64 workstation = 0;   // cCUVNT of the signed-in workstation: owner of the scratch rows
    QString dateChoice;       // CMBFILTRO: "CHEGADA", "Data Recbto", "Data NFE", "Data Emissão"
    QString mode;             // CMBDATA
    QString date;             // MSKDATA (mm/yyyy, yyyy, dd/mm/yyyy)
    QString start, end;       // MSKDATAINICIO, MSKDATAFIM (dd/mm/yyyy)
    QString year, part;       // CMBANO, CMBPB
    QString partyKind;        // CMBTIPORAZAO: "CLIENTE" or "EMPRESA"
    QString crs, cmz, scope;  // LBLCRS, LBLCMZ, LBLTIPOCST_RS
    QString order;            // CMBORDENAR
    QString partNumber;       // LBLCODIGO: the chosen product's code, the part-number filter
    QString codprod;          // LBLCODPROD
    QString nfe;              // TXTDOCFISCAL: number of the entry note
    QString nfeDate;          // MSKDTDOCFISCAL ("__/__/____" when none)
    QString reportCode;       // LBLcREL
    bool periodShown = true;  // FRADATAS visible
};

// The period condition of the quality reports on a date column ("MES/ANO", "ANO",
// "PERIODO", "DIA/MES/ANO", parts of a year; anything else, or an untyped field,
// adds nothing). Bounds are bound date values; parts of a year come from periodfilter::span.
void periodCondition(SqlText& sql, const QString& column, const Filters& f);
// First and last day the period covers; false when it names none.
bool periodBounds(const Filters& f, QDate& first, QDate& last);
// The party condition: "EMPRESA" takes that kind only; otherwise customers, narrowed to the
// head office and its branches ("MATRIZ + FILIAL") or to the one party chosen.
void partyCondition(SqlText& sql, const Filters& f, const QString& alias = QString());
// The column the order choice names, or empty ("TEMPO" is the order number when byOrder).
QString orderColumn(const QString& order, bool tempoIsOrderNumber);
// The date column a date choice names on the report sources; empty for an unknown choice.
QString dateColumn(const QString& choice);

// Report number 01-14 bound to a report code; 0 when the code is bound to none.
int reportNumber(qint64 cREL);

// Report 05, the internal quality index.
struct InternalIndex {
    qint64 audited = 0;       // TOTAL_AUDITADO: summed audited quantity
    qint64 approved = 0;      // TOTAL_APROVADO
    qint64 rejected = 0;      // TOTAL_REPROVADO
    std::optional<double> index;   // INDICE_QUALIDADE_INTERNO (fraction); none without audited quantity
    int parts = 0;            // scratch rows written (one per part number)
};
InternalIndex GERAR_RELATORIO_05(const Filters& f);

// Report 02, the yield.
struct YieldCounters {
    qint64 QT_ENVIO = 0, QT_TOTALDEV = 0, QT_DEVRPOK = 0, QT_DEVRPOK_SDEF = 0, QT_DEVRPORCA = 0, QT_DEVPERDA = 0,
           QT_DEVDIVID = 0, QT_DEVSCRAP = 0, QT_DEVBAD = 0, QT_DEVDEV = 0, QT_DEVRP = 0, QT_PDTE = 0;
    std::optional<double> IDC_YIELDGROSS;   // none when nothing was received
    std::optional<qint64> IDC_YIELDNET;     // rounded half to even; none when the net divisor is 0
    int parts = 0;
};
// Counts the ledger rows and writes one yield row per part number.
YieldCounters GERAR_RELATORIO_02(const Filters& f);
// The four yield figures of every yield row of the workstation (no value where a divisor is 0).
void CALCULAR_YIELDPN(qint64 workstation);
// Numbers the workstation's yield rows by ascending yield (the lowest gets 1).
void AJUSTAR_INDICE(qint64 workstation);
// 100 x num / den rounded to the nearest whole number, halves to the even neighbour.
qint64 percentHalfEven(qint64 num, qint64 den);

// Report 03, the repaired totals and the external quality index.
struct RepairedTotals {
    qint64 QT_TOTALSERV = 0, TOTAL_REPARADO_OK = 0, QT_REPOK = 0, QT_REPOK_SDEF = 0, QT_REPORCA = 0, QT_REPNDF = 0,
           TOTAL_GARANTIA23 = 0, QT_REPPERDA = 0, QT_REPDIVID = 0, QT_REPSCRAP = 0, QT_REPBAD = 0, QT_REPDEV = 0,
           QT_REPDEVRP = 0, QT_REPDEVGA = 0, QT_TOTALREPRP = 0, QT_TOTALREPGSV = 0;
    std::optional<double> INDICE_QUALIDADE_EXTERNO;   // percent; none without a good repair
    int parts = 0;
};
// Counts the closed service rows and writes one external-index row per part number.
RepairedTotals GERAR_RELATORIO_03(const Filters& f);

// Report 14: one service row per closed order of account 23; returns the rows written.
int GERAR_RELATORIO_14(const Filters& f);
// Report 01: one service-level row per item of the closed entry notes; returns the rows written.
int GERAR_RELATORIO_01(const Filters& f);

// Print rows, one per workstation, emptied and written again before each print.
struct PrintHeading {
    std::optional<QDate> first, last;   // DT_I, DT_F
    QString party, product;
};
void GRAVAR_IMPR_RELATORIO(qint64 workstation, const PrintHeading& h, const YieldCounters& y, const RepairedTotals& r);
struct IndexPrint {
    QString party, partNumber;
    std::optional<QDate> first, last;
    QString IQI, IQEX;            // the indices as the tabs show them
    qint64 QTDAD = 0, QTDAP = 0, QTDRP = 0;
};
void GRAVAR_IMPR_RELVELDO(qint64 workstation, const IndexPrint& p);

// Text of a number with up to 15 significant digits, as the index tabs show unrounded figures.
QString plainNumber(double v);
// "###.00": two decimals, no leading zero below 1 (.50), no grouping.
QString formatHashDot00(double v);
// "##,##0.00": grouped, two decimals.
QString formatGrouped00(double v);

} // namespace qcreports
