/*
 * Describes, as data, what the pre-invoice query reads: two records that pair a statement with the
 * labels its columns fill, a column table for the list, and the statement behind that list. No
 * query runs here; the form hands the records to viewer::load, and the list's statement and
 * columns go through gridtable::fill. The records and the table are built on first use and shared
 * by reference afterwards. Labels and composed texts find their data by column name, so a renamed
 * alias in a statement has to be followed in the bindings that name it.
 */
#include "fiscal/PreInvoiceQuery.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"


namespace preinvoice {

namespace {

using viewer::Binding;
using viewer::Format;

constexpr int C = ui::FlexGrid::CenterCenter, L = ui::FlexGrid::LeftCenter;

QString dateText(const db::Field& f) { return viewer::formatted(f, Format::Date); }
QString timeText(const db::Field& f) { return viewer::formatted(f, Format::Time); }

// Past separation (status above 502) the header tells who separated the pre-invoice and its
// outgoing document; before it neither shows.
bool separated(const db::Recordset& row) {
    // A null status counts as not separated, and 502 itself is still before it: 502 gives false,
    // 503 gives true. The form's pastThreshold draws the same line for a lookup by number, so the
    // header texts and the expedition page agree only while both use the same value.
    const db::Field spk = row[QStringLiteral("SPK")];
    return !spk.isNull() && spk.toLong() > 502;
}

// The null text defaults to empty, so a null column blanks its label; issuer() passes "0" for cRT
// and cTF instead.
Binding plain(const char* control, const char* column, const QString& nullText = QString()) {
    return Binding{QString::fromLatin1(control), QString::fromLatin1(column), Format::Plain, nullText};
}

} // namespace

const viewer::Record& header() {
    static const viewer::Record r = [] {
        viewer::Record rec;
        // The party joins R1, R3 and R4 match on the same CRS, so one number may be found in
        // several of them; the CASE on IDtRS picks the name of the right kind (1 and 2 client, 3
        // employee, 4 supplier) and gives null for other kinds. Left joins keep the pre-invoice
        // even when it has no freight, carrier or separation row. The seal needs its null guard:
        // without a party the subquery finds no seals and would give 0, the same as a party that
        // has none yet. A party whose highest seal is 41 gets 42.
        rec.sql = QStringLiteral(
            "SELECT A.NR_FISCAL, A.IDtRS, A.CRS, A.CMZ, A.QTD_IPRNF, A.cPART, A.CUS, A.DT_EM, A.HR_EM, A.SPK, A.PRNF, A.CNOP, A.OFE,"
            " A.IDmDF, P.NOME_PRENOTA, B1.IDtOFE, V.TIPO_RS, U.NOME, R.RMX, N.NR_DF, N.DT_DF, M.CF_SPRNF, M.DT_SPRNF, M.HR_SPRNF,"
            " M.NR_CTRLS, U1.NOME AS SEPARADOPOR, F.IDTransp AS IDtransp, F.cFRETE, F.ModFrete, F.cTP, C.NATUREZA_OPERACAO,"
            " D.NOME_FRETE, E.MODALIDADE_FRETE, T.RAZAO_SOCIAL AS TRANSPORTADORA, Z.STATUS,"
            " CASE A.IDtRS WHEN 1 THEN R1.RAZAO_SOCIAL WHEN 2 THEN R1.RAZAO_SOCIAL WHEN 3 THEN R3.RAZAO_SOCIAL"
            " WHEN 4 THEN R4.RAZAO_SOCIAL END AS RAZAO_SOCIAL,"
            // The party's next seal: the highest it holds plus one, 0 without seals.
            " CASE WHEN A.IDtRS IS NULL OR A.CRS IS NULL OR A.PRNF IS NULL THEN NULL ELSE"
            " IFNULL((SELECT MAX(L.NR_LACRE) FROM VIZOR_EMBALAGEM_LACRE L WHERE L.IDtRS = A.IDtRS AND L.CRS = A.CRS), -1) + 1"
            " END AS NR_LACRE"
            " FROM FISCAL_ARQLF A"
            " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
            " LEFT JOIN FISCALZTR_OFE B1 ON B1.OFE = A.OFE"
            " LEFT JOIN SIS_RS_IDTIPO V ON V.IDtRS = A.IDtRS"
            " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
            " LEFT JOIN FISCAL_ARQLF_ARQSAIDA R ON R.NR_FISCAL = A.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio N ON N.NR_FISCAL = A.NR_FISCAL"
            " LEFT JOIN vizor_expedicao M ON M.NR_FISCAL = A.NR_FISCAL"
            " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = M.CF_SPRNF"
            " LEFT JOIN FISCAL_ARQLF_TRANSP F ON F.NR_FISCAL = A.NR_FISCAL"
            " LEFT JOIN fiscalztr_natoperacao C ON C.CNOP = A.CNOP"
            " LEFT JOIN sis_transporte_frete D ON D.cFRETE = F.cFRETE"
            " LEFT JOIN sis_transporte_MODfrete E ON E.ModFrete = F.ModFrete"
            " LEFT JOIN SIS_RS_TRANSPORTADORA T ON T.CRS = F.cTP"
            " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
            " LEFT JOIN SIS_RS_CLIENTE R1 ON R1.CRS = A.CRS"
            " LEFT JOIN SIS_RS_FUNCIONARIO R3 ON R3.CRS = A.CRS"
            " LEFT JOIN SIS_RS_FORNECEDOR R4 ON R4.CRS = A.CRS"
            " WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ? LIMIT 1");
        // Some of these labels are read back as data, not just shown: MOSTRAR_DADOS takes the next
        // seal from LBLNR_LACRE and the type from LBLPRNF, and the item grid takes its RMX from
        // LBLRMX. Without such a binding that code would work on whatever the label held before.
        rec.bindings = {
            plain("LBLNR_FISCAL", "NR_FISCAL"), plain("LBLRMX", "RMX"), plain("LBLIDtransp", "IDtransp"), plain("LBLIDtOFE", "IDtOFE"),
            plain("LBLcPART", "cPART"), plain("LBLRAZAO_SOCIAL", "RAZAO_SOCIAL"), plain("LBLCRS", "CRS"), plain("LBLCMZ", "CMZ"),
            plain("LBLQTD_IPRNF", "QTD_IPRNF"), plain("LBLPRNF", "PRNF"), plain("LBLIDmDF", "IDmDF"), plain("LBLOFE", "OFE"),
            plain("LBLNOME_PRENOTA", "NOME_PRENOTA"), plain("LBLMODFRETE", "ModFrete"), plain("LBLNOME_FRETE", "NOME_FRETE"),
            plain("LBLcFRETE", "cFRETE"), plain("LBLMODALIDADE_FRETE", "MODALIDADE_FRETE"), plain("LBLcTP", "cTP"),
            plain("LBLTRANSPORTADORA", "TRANSPORTADORA"), Binding{QStringLiteral("LBLDT_EM"), QStringLiteral("DT_EM"), Format::Date},
            Binding{QStringLiteral("LBLHR_EM"), QStringLiteral("HR_EM"), Format::Time}, plain("LBLNOME", "NOME"),
            plain("LBLNR_LACRE", "NR_LACRE"),
        };
        // The party kind with its name, the operation with its name, the status with its text.
        rec.bindings += viewer::codeText(QStringLiteral("LBLIDtRS"), QStringLiteral("IDtRS"), QStringLiteral("LBLTIPO_RS"), QStringLiteral("TIPO_RS"));
        rec.bindings += viewer::codeText(QStringLiteral("LBLCNOP"), QStringLiteral("CNOP"), QStringLiteral("LBLNATUREZA_OPERACAO"),
                                         QStringLiteral("NATUREZA_OPERACAO"));
        rec.bindings += viewer::codeText(QStringLiteral("LBLSPK"), QStringLiteral("SPK"), QStringLiteral("LBLSTATUS"), QStringLiteral("STATUS"),
                                         QStringLiteral("0"));
        // A binding without a column of its own: compose builds the text from the row as
        // name-date-time. One missing part empties the whole text, so no half-filled stamp is
        // shown.
        Binding sep{QStringLiteral("LBLFC_DT_HR_SPRNF"), QString()};
        sep.compose = [](const db::Recordset& row) {
            const db::Field who = row[QStringLiteral("SEPARADOPOR")], d = row[QStringLiteral("DT_SPRNF")], t = row[QStringLiteral("HR_SPRNF")];
            if (!separated(row) || who.isNull() || d.isNull() || t.isNull()) return QString();
            return who.toString() + QLatin1Char('-') + dateText(d) + QLatin1Char('-') + timeText(t);
        };
        // With a date the number is padded to nine digits, so 1234 reads 000001234 followed by a
        // dash and the date; a longer number is not cut. Without a date the bare 1234 is shown,
        // and without a number, or before separation, nothing.
        Binding doc{QStringLiteral("LBLNR_DF"), QString()};
        doc.compose = [](const db::Recordset& row) {
            const db::Field nr = row[QStringLiteral("NR_DF")], d = row[QStringLiteral("DT_DF")];
            if (!separated(row) || nr.isNull()) return QString();
            if (d.isNull()) return nr.toString();
            return QStringLiteral("%1").arg(nr.toLong(), 9, 10, QLatin1Char('0')) + QLatin1Char('-') + dateText(d);
        };
        rec.bindings << sep << doc;
        // A number that names no active pre-invoice leaves the header as it was.
        rec.keepsWhenMissing = true;
        return rec;
    }();
    return r;
}

// This record names its own connection, since the settings live in another database than the
// pre-invoices. The left join keeps a company that has no NF-e row: cRT and cTF are still shown,
// while SERIE, CNPJ_EMIT and cUF come out empty.
const viewer::Record& issuer() {
    static const viewer::Record r = [] {
        viewer::Record rec;
        rec.connection = QStringLiteral("PELUMA");
        rec.sql = QStringLiteral(
            "SELECT A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, A.UF_Orig, B.SERIE, B.CNPJ_EMIT, B.cUF, B.LOCAL_NFe, B.EMAIL_NFe, B.IDmDF"
            " FROM PELUMA_FISCAL A LEFT JOIN PELUMA_FISCAL_NFe B ON B.idFISCAL = A.idFISCAL"
            " WHERE A.SIT_REG = 'E' AND A.cRSS = ? LIMIT 1");
        // IDmDF is read by this statement too but left unbound, so LBLIDmDF keeps the value the
        // header put there.
        rec.bindings = {plain("LBLcRT", "cRT", QStringLiteral("0")), plain("LBLcTF", "cTF", QStringLiteral("0")), plain("LBLSERIE_NF", "SERIE"),
                        plain("LBLCNPJ_EMIT", "CNPJ_EMIT"), plain("LBLcUFE", "cUF")};
        rec.keepsWhenMissing = true;
        return rec;
    }();
    return r;
}

// Position matters: the compose functions below are attached by index, and a click on GRIDDADOS
// takes the pre-invoice number from column 0. The form also sums QTD_IPRNF by name for its item
// total, so that column has to stay selected.
const gridtable::Columns& listColumns() {
    static const gridtable::Columns c = [] {
        // Each entry gives caption, width, alignment and select expression. The two with an empty
        // expression are composed from other fields of the row.
        gridtable::Columns t = {
            {QStringLiteral("NR PRNF-S"), 1000, C, QStringLiteral("A.NR_FISCAL")},
            {QStringLiteral("RAZAO SOCIAL"), 4800, L, QString()},
            {QStringLiteral("EMISSAO"), 1800, C, QString()},
            {QStringLiteral("ITENS"), 1000, C, QStringLiteral("A.QTD_IPRNF")},
            {QStringLiteral("RMX"), 1000, C, QStringLiteral("R.RMX")},
            {QStringLiteral("C.FRETE"), 3000, L, QStringLiteral("D.NOME_FRETE")},
            {QStringLiteral("FRETE"), 7000, L, QStringLiteral("E.MODALIDADE_FRETE")},
            {QStringLiteral("TRANSPORTADORA"), 5000, L, QStringLiteral("T.RAZAO_SOCIAL AS TRANSPORTADORA")},
            {QStringLiteral("PRNF"), 5000, L, QStringLiteral("P.NOME_PRENOTA")},
            {QStringLiteral("FUNCIONARIO"), 3500, L, QStringLiteral("U.NOME")},
            {QStringLiteral("STATUS"), 10000, L, QStringLiteral("Z.STATUS")},
        };
        // A group company shows its branch name.
        t[1].compose = [](const gridtable::RowView& r) {
            return (r[QStringLiteral("IDcRS")].toString() == QLatin1String("4") ? r[QStringLiteral("NOME_FILIAL")] : r[QStringLiteral("RAZAO_SOCIAL")])
                .toString();
        };
        // The date decides: without DT_EM the cell stays empty even if a time is stored.
        t[2].compose = [](const gridtable::RowView& r) {
            const db::Field d = r[QStringLiteral("DT_EM")];
            if (d.isNull()) return QString();
            return dateText(d) + QStringLiteral(" - ") + timeText(r[QStringLiteral("HR_EM")]);
        };
        return t;
    }();
    return c;
}

// The select list is derived from listColumns, so grid and statement take their columns from one
// place; the aliases used there must keep their joins here. The party names, the date, the time
// and IDcRS are passed separately because the compose functions read them by name though no column
// selects them. The step only chooses between fixed texts; the row limit is the one bound value.
SqlText listQuery(qint64 pke) {
    SqlText sql;
    sql << QStringLiteral("SELECT ") +
               gridtable::selectList(listColumns(), {QStringLiteral("B.RAZAO_SOCIAL"), QStringLiteral("B.NOME_FILIAL"),
                                                     QStringLiteral("A.DT_EM"), QStringLiteral("A.HR_EM")},
                                     {QStringLiteral("B.IDcRS")}) +
               QStringLiteral(" FROM FISCAL_ARQLF A"
                              " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
                              " LEFT JOIN SIS_RS_CLIENTE B ON B.CRS = A.CRS"
                              " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
                              " LEFT JOIN FISCAL_ARQLF_ARQSAIDA R ON R.NR_FISCAL = A.NR_FISCAL"
                              " LEFT JOIN FISCAL_ARQLF_TRANSP F ON F.NR_FISCAL = A.NR_FISCAL"
                              " LEFT JOIN sis_transporte_frete D ON D.cFRETE = F.cFRETE"
                              " LEFT JOIN sis_transporte_MODfrete E ON E.ModFrete = F.ModFrete"
                              " LEFT JOIN SIS_RS_TRANSPORTADORA T ON T.CRS = F.cTP"
                              " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                              " WHERE A.SIT_REG = 'E'");
    // Both ends of the range count, so step 494 takes 511, 512, 513 and 514, while a step such as
    // 6490 adds no status condition. With kListLimit at 800 the statement then asks for 801 rows,
    // and the order by NR_FISCAL means a cut list keeps the lowest numbers.
    if (pke == 493) sql << QStringLiteral(" AND A.SPK = 510");
    else if (pke == 494) sql << QStringLiteral(" AND A.SPK BETWEEN 511 AND 514");
    // One more than the limit tells whether the list was cut.
    sql.add(QStringLiteral(" ORDER BY A.NR_FISCAL LIMIT ?"), {kListLimit + 1});
    return sql;
}

} // namespace preinvoice
