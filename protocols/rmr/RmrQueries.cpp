/*
 * Builds the SELECT statements for the RMR lists, record, items and lookups as SqlText, a text
 * carrying its bound values, and runs none of them. The work lists share one skeleton, listOf, and
 * add only their own columns, filters and order; the record reuses its entry document and NF-e
 * joins. Filters are appended as text starting with AND, so a WHERE must already stand before them
 * and ORDER BY comes last. Text and its values are added together, which keeps placeholders and
 * values in the same order. Table and column names cannot be bound, so they come from literals and
 * fixed maps here, not from user text.
 */
#include "protocols/rmr/RmrQueries.h"
#include "common/step/Parse.h"
#include "common/PeriodFilter.h"
#include "protocols/rmr/RmrSteps.h"

#include <QDate>
#include <climits>

namespace rmr {

namespace {

// Starts with AND so it can follow any WHERE already written, and the statement stays valid when
// more filters or an ORDER BY come after it. The query still runs and returns no rows, so callers
// need no separate path for unusable input.
const QString kNothing = QStringLiteral(" AND 1 = 0");

// " AND <column> = ?" with the text as a number; a text that is no number matches nothing.
void numberIs(SqlText& s, const QString& column, const QString& text) {
    // The column is joined into the text and only the number is bound, so the column must be a
    // name fixed in code. Text 45 for F.CRS adds " AND F.CRS = ?" with 45 bound. On a left-joined
    // column this also drops rows without a match, since NULL equals nothing.
    if (const auto n = parse::whole(text)) s.add(QStringLiteral(" AND ") + column + QStringLiteral(" = ?"), {*n});
    else s << kNothing;
}

// The party's name from the register of the document's party kind (customer, employee,
// supplier; a group company by its trade name); each register is read only for its kind.
const QString kPartyName = QStringLiteral(
    "CASE F.IDtRS WHEN 1 THEN R1.RAZAO_SOCIAL WHEN 3 THEN R3.RAZAO_SOCIAL WHEN 4 THEN R4.RAZAO_SOCIAL"
    " WHEN 10 THEN R10.FANTASIA END AS RAZAO_SOCIAL");
// The kind stands in each join condition because the same CRS can occur in several registers: a
// document of kind 4 with CRS 12 joins only supplier 12, even if a customer 12 exists. A kind
// outside these four keeps its row with a NULL name. The joins read F, so they must follow
// entryJoins.
const QString kPartyJoins = QStringLiteral(
    " LEFT JOIN SIS_RS_CLIENTE R1 ON F.IDtRS = 1 AND R1.CRS = F.CRS"
    " LEFT JOIN SIS_RS_FUNCIONARIO R3 ON F.IDtRS = 3 AND R3.CRS = F.CRS"
    " LEFT JOIN SIS_RS_FORNECEDOR R4 ON F.IDtRS = 4 AND R4.CRS = F.CRS"
    " LEFT JOIN SIS_RS_EMPRESA R10 ON F.IDtRS = 10 AND R10.CRS = F.CRS");
// The RMR's entry document and its received NF-e: the first of each by key, so a second
// document or NF-e row never repeats the RMR.
QString entryJoins(const QString& rmrColumn) {
    // If an RMR has entry documents 10 and 12, E is 10, and F is the fiscal record of that
    // document alone. Both are left joins, so an RMR with no entry document stays in the list with
    // NULL fiscal columns. Aliases E and F are relied on by the joins and filters added later.
    return QStringLiteral(
               " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.ID = (SELECT MIN(E1.ID) FROM FISCAL_ARQLF_ARQENTRADA E1 WHERE E1.RMR = %1)"
               " LEFT JOIN FISCAL_ARQLF F ON F.NR_FISCAL = E.NR_FISCAL")
        .arg(rmrColumn);
}
// Reads E.NR_FISCAL, so it can only be placed after entryJoins. Filters on N compare with this one
// NF-e row, the lowest ID for the fiscal number.
const QString kReceivedNfe = QStringLiteral(
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.ID = (SELECT MIN(N1.ID) FROM FISCAL_ARQLF_NFe_TERCEIRO N1 WHERE N1.NR_FISCAL = E.NR_FISCAL)");

// A list's statement before its filters: its columns and the party's name, its table and own
// joins, the RMR's entry document and received NF-e, its type or status join, the party's
// registers and its rows' condition.
SqlText listOf(const QString& columns, const QString& from, const QString& typeJoin, const QString& where) {
    // The order of the pieces is fixed by the aliases: the caller's tables come first, then E and
    // F, then N which needs E, and the party registers which need F. The columns text must end
    // with a comma, as the party name follows it directly, and the caller's main table must be
    // aliased A and have an RMR column.
    SqlText s;
    s << columns << kPartyName << from << entryJoins(QStringLiteral("A.RMR")) << kReceivedNfe << typeJoin << kPartyJoins << where;
    return s;
}

// Day comes before month, so 05/03/2024 is 5 March. Text that does not fit, or an impossible day
// such as 31/02/2024, gives an invalid date that the caller must test before binding.
QDate typedDate(const QString& text) { return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")); }

// The first customer part number of a product by key; with a part number asked, the first
// that matches it.
void partNumberJoin(SqlText& s, const QString& productColumn, const QString& partNumber) {
    // The subquery is left open here so that the optional part number condition can go inside it;
    // the last append closes it. Choosing one key keeps a product with several customer part
    // numbers from multiplying its rows.
    s << QStringLiteral(" LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X"
                        " WHERE X.CODPROD = ") + productColumn;
    // With part numbers AB under key 5 and CD under key 9, asking for CD joins key 9, while asking
    // for none joins key 5. The value is bound inside the join, so this call must come before any
    // WHERE value is added.
    if (!partNumber.isEmpty()) s.add(QStringLiteral(" AND X.PN_CLIENTE = ?"), {partNumber});
    s << QStringLiteral(")");
}

} // namespace

// Starts from the RMR header, so an RMR that has no dispatch yet is still listed. The status range
// and active state are fixed; each filter below only narrows that set, and an empty one adds
// nothing.
SqlText pendingList(const ListFilter& f) {
    SqlText s = listOf(QStringLiteral("SELECT A.RMR, A.SPK, A.QTD_Itens, A.QTD_TotItens, A.IDtRMR, A.DT_EM, A.HR_EM, A1.TIPO_RMR, A2.TIPO_RMERC,"
                                      " U.NOME AS FUNCIONARIO, E.NR_FISCAL, N.NR_DF, N.DT_DF, F.IDtRS, F.CRS, F.CMZ, Z.STATUS, "),
                       QStringLiteral(" FROM VIZOR_RMR A"
                                      " LEFT JOIN VIZOR_RMR_IDTIPO A1 ON A1.IDtRMR = A.IDtRMR"
                                      " LEFT JOIN vizor_rmerc_idtipo A2 ON A2.IDtRMERC = A.IDtRMERC"
                                      " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"),
                       QStringLiteral(" LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"), QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.SPK BETWEEN 36 AND 49"));
    // The type's flag for the destination of a send step (column names from the step table only).
    static const QHash<QString, QString> flags = {{QStringLiteral("176"), QStringLiteral("LABO")}, {QStringLiteral("177"), QStringLiteral("ESTQ")},
                                                  {QStringLiteral("178"), QStringLiteral("VELDO")}, {QStringLiteral("179"), QStringLiteral("GARVO")},
                                                  {QStringLiteral("180"), QStringLiteral("FERR")}};
    // For pke 178 this adds " AND A1.VELDO = 'S'", keeping only RMRs whose type carries that flag;
    // an RMR without a type row drops out too. A pke outside the map adds no flag condition. The
    // column name is concatenated, so the map must remain its only source.
    if (flags.contains(f.pke)) s << QStringLiteral(" AND A1.") + flags.value(f.pke) + QStringLiteral(" = 'S'");
    // Kind and code count only while a party name is present, so values left over after the name
    // was cleared do not narrow the list.
    if (!f.partyName.isEmpty()) {
        if (!f.partyKind.isEmpty()) numberIs(s, QStringLiteral("F.IDtRS"), f.partyKind);
        if (!f.partyCode.isEmpty()) numberIs(s, QStringLiteral("F.CRS"), f.partyCode);
    }
    if (!f.nfeNumber.isEmpty()) numberIs(s, QStringLiteral("N.NR_DF"), f.nfeNumber);
    if (!f.rmrType.isEmpty()) numberIs(s, QStringLiteral("A.IDtRMR"), f.rmrType);
    s << QStringLiteral(" ORDER BY A.RMR");
    return s;
}

// One row per active dispatch, with the RMR header joined as D to supply type and dates. Here Z is
// the RMR type, whereas in pendingList it is the status table, so conditions cannot be copied
// between the two unchanged.
SqlText dispatchList(const ListFilter& f) {
    SqlText s = listOf(QStringLiteral("SELECT A.nENVIO, A.RMR, A.DT_EVP, A.HR_EVP, A.QTDE, A1.DESTINO_PSS, A4.NOME_SETOR, D.IDtRMR, Z.TIPO_RMR,"
                                      " N.NR_DF, N.DT_DF, F.IDtRS, F.CRS, F.CMZ, "),
                       QStringLiteral(" FROM VIZOR_RMR_POSICAO A"
                                      " LEFT JOIN ztr_protocolo_destino A1 ON A1.dPSS = A.dPSS"
                                      " LEFT JOIN sis_rs_empresa_diretoria_depto_setor A4 ON A4.SETOR = (SELECT MIN(SA4.SETOR)"
                                      " FROM sis_rs_empresa_diretoria_depto_setor SA4 WHERE SA4.cSetor = A.cSetor)"
                                      " LEFT JOIN VIZOR_RMR D ON D.RMR = A.RMR"),
                       QStringLiteral(" LEFT JOIN VIZOR_RMR_IDTIPO Z ON Z.IDtRMR = D.IDtRMR"), QStringLiteral(" WHERE A.SIT_REG = 'E'"));
    // The range is checked before the cast, because a number beyond int would otherwise turn into
    // a different step number. When the text is no number or is out of range, st stays null and
    // neither the status nor the release condition is added.
    const auto pke = parse::whole(f.pke);
    const Step* st = pke && *pke >= INT_MIN && *pke <= INT_MAX ? &step(int(*pke)) : nullptr;
    if (st && st->listStatus > 0) s.add(QStringLiteral(" AND A.SPK = ?"), {st->listStatus});
    // Status alone does not tell a release from a refusal that was received back, so the reversal
    // step also tests the decision columns.
    if (st && st->dispatch == Step::Dispatch::Reversal) s << QStringLiteral(" AND ") << released(QStringLiteral("A"));

    static const QHash<QString, QString> dateColumns = {{QStringLiteral("Data Emissão"), QStringLiteral("D.DT_EM")},
                                                        {QStringLiteral("Data Recbto"), QStringLiteral("D.DT_EDF")},
                                                        {QStringLiteral("Data NFE"), QStringLiteral("N.DT_NFE")}};
    // A date field outside the map adds no period condition at all, whatever dates the panel
    // holds.
    if (dateColumns.contains(f.dateField))
        periodfilter::onColumn(s, dateColumns.value(f.dateField), f.mode, f.date, f.start, f.end, QString(), QString());

    // Unlike in pendingList, the kind filters even without a party name; the name then decides
    // whether head office or code is looked at. Kind 1 with no name lists every customer's
    // dispatches, and kind 1 with a name and code 12 lists only customer 12's.
    if (!f.partyKind.isEmpty()) {
        numberIs(s, QStringLiteral("F.IDtRS"), f.partyKind);
        if (!f.partyName.isEmpty()) {
            // A head office with all its branches, or the one party chosen.
            if (f.branchScope == QLatin1String("MATRIZ + FILIAL")) {
                // All branches share the head office's CMZ, so this one comparison covers them.
                // With no head office known, only the kind filter remains, and the party code is
                // not used in its place.
                if (!f.headOffice.isEmpty()) numberIs(s, QStringLiteral("F.CMZ"), f.headOffice);
            } else if (!f.partyCode.isEmpty()) {
                numberIs(s, QStringLiteral("F.CRS"), f.partyCode);
            }
        }
    }
    if (!f.nfeNumber.isEmpty()) numberIs(s, QStringLiteral("N.NR_DF"), f.nfeNumber);
    // An untouched date mask still holds its underscores and slashes, so it is not empty text and
    // has to be recognised as no filter; otherwise it would fail to parse and empty the list.
    if (!f.nfeDate.isEmpty() && f.nfeDate != QLatin1String("__/__/____")) {
        const QDate d = typedDate(f.nfeDate);
        if (d.isValid()) s.add(QStringLiteral(" AND N.DT_DF = ?"), {d});
        else s << kNothing;
    }
    if (!f.product.isEmpty()) numberIs(s, QStringLiteral("A.CODPROD"), f.product);
    if (!f.rmrType.isEmpty()) numberIs(s, QStringLiteral("D.IDtRMR"), f.rmrType);
    if (!f.sector.isEmpty()) numberIs(s, QStringLiteral("A.cSetor"), f.sector);

    // Each sort choice orders by its own column; the dispatch number keeps equal keys in order.
    static const QHash<QString, QString> sorts = {
        {QStringLiteral("Rmr"), QStringLiteral("A.RMR")},
        {QStringLiteral("Nr Protocolo"), QStringLiteral("A.RMR")},
        {QStringLiteral("Data de Emissão"), QStringLiteral("D.DT_EM")},
        {QStringLiteral("Data do Recebimento"), QStringLiteral("D.DT_EDF")},
        {QStringLiteral("Data da NF Entrada"), QStringLiteral("N.DT_DF")},
        {QStringLiteral("Nr da NF Entrada"), QStringLiteral("N.NR_DF")},
        {QStringLiteral("Razão Social"), QStringLiteral("RAZAO_SOCIAL")},
    };
    s << QStringLiteral(" ORDER BY ");
    // RAZAO_SOCIAL is the alias of the CASE expression in kPartyName, so the name sort works
    // across all registers. An unknown sort choice leaves only the dispatch number as order.
    if (sorts.contains(f.sort)) s << sorts.value(f.sort) << QStringLiteral(", ");
    s << QStringLiteral("A.nENVIO");
    return s;
}

// DT_LDP alone is not enough, as a later refusal leaves it written: a row with DT_LDP and DT_RNCP
// both set does not pass. The result has no leading AND and joins its tests with AND only, so a
// caller that combines it with OR must add parentheses. Every %1 is replaced by the same alias.
QString released(const QString& alias) {
    return QStringLiteral("%1.DT_LDP IS NOT NULL AND %1.DT_RNCP IS NULL AND %1.DT_LNCP IS NULL").arg(alias);
}

// The state is tested before the first row is picked: if entry document 10 belongs to an inactive
// fiscal record and 12 to an active one, the issuer comes from 12. entryJoins, by contrast, picks
// the lowest ID without looking at the state. An RMR with no active record gives no row.
SqlText issuer(qint64 rmr) {
    SqlText s;
    s.add(QStringLiteral("SELECT A.IDF_EM FROM FISCAL_ARQLF A JOIN FISCAL_ARQLF_ARQENTRADA B ON B.NR_FISCAL = A.NR_FISCAL"
                         " WHERE A.SIT_REG = 'E' AND B.RMR = ? ORDER BY B.ID LIMIT 1"),
          {rmr});
    return s;
}

// MAX over no rows is NULL, which IFNULL turns into 0, so a comparison with the value read earlier
// also works before the first dispatch. Rows in any SIT_REG state count, so deactivating a
// dispatch does not lower the value. The alias passed in must not be LP, which the subquery uses
// itself.
QString lastDispatchOf(const QString& alias) {
    return QStringLiteral("IFNULL((SELECT MAX(LP.nENVIO) FROM VIZOR_RMR_POSICAO LP WHERE LP.RMR = %1.RMR), 0)").arg(alias);
}

// The static local is built once and lives until the program ends, so the returned reference can
// be kept.
const step::CountedBeside& dispatchCounted() {
    static const step::CountedBeside d{QStringLiteral("VIZOR_RMR_POSICAO"), QStringLiteral("nENVIO"), QStringLiteral("VIZOR_RMR_POSICAO_VERSAO")};
    return d;
}

// Both forms share one statement by always naming the RMR header D: for a dispatch the key is
// nENVIO and D is joined through it, otherwise the key is the RMR and D is the main table.
// Everything that depends only on D, E or F is therefore written once, outside the two branches.
SqlText recordOf(bool dispatch, qint64 key, bool ownIssue) {
    SqlText s;
    s << QStringLiteral("SELECT ") << lastDispatchOf(QStringLiteral("D")) << QStringLiteral(" AS ULTIMO_ENVIO, ");
    s << QStringLiteral(
        "D.RMR, D.IDtRMR, D1.TIPO_RMR, D.IDtPSS, D4.TIPO_PROTOCOLO, D.QTD_Itens, U.NOME AS NOME_CUS, D.DT_EM, D.HR_EM,"
        " D.IDtRMERC, D2.TIPO_RMERC, D.SitRMERC, D3.SITUACAO_RMERC, D.DT_EDF, D.HR_EDF,"
        " E.NR_FISCAL, F.PRNF, F4.NOME_PRENOTA, F.IDtPRNF, F6.TIPO_PRENOTA, F.CNOP, L1.NATUREZA_OPERACAO,"
        " FT.IDTransp, FT.ModFrete, FT1.MODALIDADE_FRETE, FT.cFrete, FT2.NOME_FRETE, FT.cTP, FT3.RAZAO_SOCIAL AS TRANSPORTADORA,"
        " D5.VNRXML, U4.NOME AS NOME_XML, D5.DT_EM AS DT_XML, D5.HR_EM AS HR_XML, F.tpNF,"
        " F.IDF_EM, F2.IDENTIFICAO_EMISSOR, F.OFE, F5.OPERACAO_ESPECIFICA, F.TLDF, F7.LDF, F5.IDtOFE, F5A.TIPO_OFE,"
        " F.IDsitDF, F3A.SITUACAO AS SIT_DOC, F.DT_LDF, F.DT_VDF, F.dSaiEnt, F.hSaiEnt, F.IDmDF, F3.mDF, F3.MODELO_FISCAL,"
        " F.IDtRS, F.CRS, F.CMZ, Z.STATUS, ");
    // Both choices return the same four column names, with NULL for the pair that does not apply,
    // so the reader of the row need not know which NF-e table was joined.
    s << (ownIssue ? QStringLiteral("N.DT_EM AS DT_NFe, N.HR_EM AS HR_NFe, NULL AS NR_DF, NULL AS DT_DF")
                   : QStringLiteral("NULL AS DT_NFe, NULL AS HR_NFe, N.NR_DF, N.DT_DF"));
    // The select list so far ends without a comma; each branch opens with one, adds its own
    // columns and writes the FROM. The joins that follow need D to exist already, so they must
    // stay after this block.
    if (dispatch) {
        s << QStringLiteral(
            ", A.SPK, A.nENVIO, A.IDtENTREGA, A1.TIPO_ENTREGA, A.IDtENVIO, A2.TIPO_ENVIO, A.dPSS, A3.DESTINO_PSS, A.cSetor, A4.NOME_SETOR,"
            " A4.cDepto, A5.NOME_DEPTO, U1.NOME AS NOME_ERMR, A.DT_EVP, A.HR_EVP, A.OBS_EVP, A.SIT_LDP, A6.POSICAO_LDP, A.OBS_LDP,"
            " U5.NOME AS NOME_RNCP, A.DT_RNCP, A.HR_RNCP, A.OBS_RNCP, A.sRNCP, A7.RECUSA, U6.NOME AS NOME_LDP, A.DT_LDP, A.HR_LDP, ")
          << step::countBesideColumn(dispatchCounted(), QStringLiteral("A"))
          << QStringLiteral(" AS VERSAO_ENVIO"
            " FROM VIZOR_RMR_POSICAO A"
            " LEFT JOIN ztr_protocolo_envio_tipoentrega A1 ON A1.IDtENTREGA = A.IDtENTREGA"
            " LEFT JOIN ztr_protocolo_envio A2 ON A2.IDtENVIO = A.IDtENVIO"
            " LEFT JOIN ztr_protocolo_destino A3 ON A3.dPSS = A.dPSS"
            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor A4 ON A4.SETOR = (SELECT MIN(SA4.SETOR) FROM sis_rs_empresa_diretoria_depto_setor SA4 WHERE SA4.cSetor = A.cSetor)"
            " LEFT JOIN sis_rs_empresa_diretoria_depto A5 ON A5.cDepto = A4.cDepto"
            " LEFT JOIN ztr_protocolo_destino_posicao A6 ON A6.SIT_LDP = A.SIT_LDP"
            " LEFT JOIN ztr_protocolo_motivo_recusa A7 ON A7.sRNCP = A.sRNCP"
            " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = A.CF_EVP"
            " LEFT JOIN SIS_SRS_USUARIO U5 ON U5.CUS = A.CF_RNCP"
            " LEFT JOIN SIS_SRS_USUARIO U6 ON U6.CUS = A.CF_LDP"
            " LEFT JOIN VIZOR_RMR D ON D.RMR = A.RMR"
            " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK");
    } else {
        // SPK and Z.STATUS keep their names in both forms, but here they are the header's status,
        // while for a dispatch they are the dispatch row's.
        s << QStringLiteral(", D.SPK FROM VIZOR_RMR D LEFT JOIN ZTR_STATUS Z ON Z.SPK = D.SPK");
    }
    s << QStringLiteral(
             " LEFT JOIN VIZOR_RMR_IDTIPO D1 ON D1.IDtRMR = D.IDtRMR"
             " LEFT JOIN vizor_rmerc_idtipo D2 ON D2.IDtRMERC = D.IDtRMERC"
             " LEFT JOIN vizor_rmerc_sit D3 ON D3.SitRMERC = D.SitRMERC"
             " LEFT JOIN ztr_protocolo_idtipo D4 ON D4.IDtPSS = D.IDtPSS"
             " LEFT JOIN FISCAL_ARQXML_ENTRADA D5 ON D5.ID = (SELECT MIN(X5.ID) FROM FISCAL_ARQXML_ENTRADA X5 WHERE X5.RMR = D.RMR)")
      << entryJoins(QStringLiteral("D.RMR"))
      << QStringLiteral(
             " LEFT JOIN fiscalztr_idf_em F2 ON F2.IDF_EM = F.IDF_EM"
             " LEFT JOIN FISCALZTR_MODELODOCFISCAL F3 ON F3.IDmDF = F.IDmDF"
             " LEFT JOIN fiscalztr_sitdf F3A ON F3A.IDsitDF = F.IDsitDF"
             " LEFT JOIN ZTR_PRENOTA F4 ON F4.PRNF = F.PRNF"
             " LEFT JOIN FISCALZTR_OFE F5 ON F5.OFE = F.OFE"
             " LEFT JOIN fiscalztr_ofe_idtipo F5A ON F5A.IDtOFE = F5.IDtOFE"
             " LEFT JOIN ztr_prenota_idtipo F6 ON F6.IDtPRNF = F.IDtPRNF"
             " LEFT JOIN fiscalztr_tldf F7 ON F7.TLDF = F.TLDF");
    // Either table gets the alias N, matching the columns chosen above. Both conditions must test
    // the same flag, or the select list would name columns the joined table may not have.
    if (ownIssue)
        s << QStringLiteral(" LEFT JOIN fiscal_arqlf_nfe_proprio N ON N.ID = (SELECT MIN(N1.ID) FROM fiscal_arqlf_nfe_proprio N1 WHERE N1.NR_FISCAL = E.NR_FISCAL)");
    else
        s << kReceivedNfe;
    // Operation nature and transport are each narrowed to their lowest key, so several rows for
    // one CNOP or one fiscal number do not multiply the record.
    s << QStringLiteral(
        " LEFT JOIN fiscalztr_natoperacao L1 ON L1.ID_NATOPERACAO = (SELECT MIN(X1.ID_NATOPERACAO) FROM fiscalztr_natoperacao X1 WHERE X1.CNOP = F.CNOP)"
        " LEFT JOIN FISCAL_ARQLF_TRANSP FT ON FT.IDTransp = (SELECT MIN(T1.IDTransp) FROM FISCAL_ARQLF_TRANSP T1 WHERE T1.NR_FISCAL = F.NR_FISCAL)"
        " LEFT JOIN sis_transporte_MODfrete FT1 ON FT1.ModFrete = FT.ModFrete"
        " LEFT JOIN sis_transporte_frete FT2 ON FT2.cFrete = FT.cFrete"
        " LEFT JOIN SIS_RS_TRANSPORTADORA FT3 ON FT3.CRS = FT.cTP"
        " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = D.CUS"
        " LEFT JOIN SIS_SRS_USUARIO U4 ON U4.CUS = D5.CUS");
    // The active state is tested on the row the key belongs to. For a dispatch, the header's own
    // SIT_REG is not looked at.
    if (dispatch) s.add(QStringLiteral(" WHERE A.nENVIO = ? AND A.SIT_REG = 'E'"), {key});
    else s.add(QStringLiteral(" WHERE D.RMR = ? AND D.SIT_REG = 'E'"), {key});
    s << QStringLiteral(" LIMIT 1");
    return s;
}

// Alias O is either the stock book, found by IDProd, or the service order, found by NR_OS. The
// product, part number and sector joins all go through O.CODPROD and so work for both. Columns
// that only the service order supplies come back as NULL for stock units, which keeps the grid's
// column set the same.
SqlText items(const ItemFilter& f) {
    SqlText s;
    s << QStringLiteral("SELECT A.RMR, A.nENVIO, A.ITEM, A.SUBITEM, A.NR_OS, A.IDProd, A.QTDE, A.SPK, A.OBSERVACAO,"
                        " O.CODPROD, O.CTRL_INTERNO, O.SERIE_PECA, ")
      << (f.stockUnits ? QStringLiteral("NULL AS SERIAL_CLIENTE, NULL AS SIT_ITEM,") : QStringLiteral("O.SERIAL_CLIENTE, O.SIT_ITEM,"))
      << QStringLiteral(" P.CODIGO, P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, S.NOME_SETOR, Z.STATUS FROM VIZOR_RMR_RELDADOS A")
      << (f.stockUnits ? QStringLiteral(" LEFT JOIN FISCAL_LFRELESTQVDA O ON O.IDPROD = A.IDProd")
                       : QStringLiteral(" LEFT JOIN OS O ON O.NR_OS = A.NR_OS"))
      << QStringLiteral(" LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD");
    partNumberJoin(s, QStringLiteral("O.CODPROD"), f.partNumber);
    s << QStringLiteral(" LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = (SELECT MIN(SS.SETOR) FROM sis_rs_empresa_diretoria_depto_setor SS WHERE SS.cSetor = P.cSetor)"
                        " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.SIT_REG = 'E'");
    // Unlike the optional filters below, this one has no test for empty text: a key that is no
    // number gives an empty grid instead of the items of every RMR.
    if (f.byDispatch) numberIs(s, QStringLiteral("A.nENVIO"), f.dispatch);
    else numberIs(s, QStringLiteral("A.RMR"), f.rmr);
    if (!f.laboratorySector.isEmpty()) numberIs(s, QStringLiteral("P.cSetor"), f.laboratorySector);
    // The part number join is a left join and by itself would only leave PN_CLIENTE blank; this
    // condition is what removes the items whose product lacks the requested number.
    if (!f.partNumber.isEmpty()) s << QStringLiteral(" AND P1.cPNCLIENTE IS NOT NULL");
    if (f.status != 0) s.add(QStringLiteral(" AND A.SPK = ?"), {f.status});
    // idRELRMR keeps items with the same NR_OS in a stable order.
    s << QStringLiteral(" ORDER BY A.NR_OS, A.idRELRMR");
    return s;
}

// Returns one row per item, so a sector repeats as often as it has items. The sector is reached
// through the service order and its product; an item without either gives a NULL sector rather
// than disappearing.
SqlText itemSectors(qint64 rmr, int status) {
    SqlText s;
    s.add(QStringLiteral("SELECT P.cSetor, S.NOME_SETOR FROM VIZOR_RMR_RELDADOS A"
                         " LEFT JOIN OS O ON O.NR_OS = A.NR_OS"
                         " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = O.CODPROD"
                         " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = (SELECT MIN(SS.SETOR) FROM sis_rs_empresa_diretoria_depto_setor SS WHERE SS.cSetor = P.cSetor)"
                         " WHERE A.RMR = ?"),
          {rmr});
    if (status != 0) s.add(QStringLiteral(" AND A.SPK = ?"), {status});
    s << QStringLiteral(" ORDER BY A.idRELRMR");
    return s;
}

// Keeps every state except X, so it can show dispatches that the work list, limited to state E,
// leaves out. Ordering by dispatch number puts the earliest first.
SqlText dispatchHistory(qint64 rmr) {
    SqlText s;
    s.add(QStringLiteral("SELECT A.nENVIO, A.RMR, A.QTDE, A.DT_EVP, A.HR_EVP, A.DT_LDP, A.HR_LDP, A1.DESTINO_PSS, A4.NOME_SETOR,"
                         " A2.TIPO_ENTREGA, U1.NOME AS ENVIO, U2.NOME AS LIBERACAO, Z.STATUS FROM VIZOR_RMR_POSICAO A"
                         " LEFT JOIN ztr_protocolo_destino A1 ON A1.dPSS = A.dPSS"
                         " LEFT JOIN sis_rs_empresa_diretoria_depto_setor A4 ON A4.SETOR = (SELECT MIN(SA4.SETOR) FROM sis_rs_empresa_diretoria_depto_setor SA4 WHERE SA4.cSetor = A.cSetor)"
                         " LEFT JOIN ztr_protocolo_envio_tipoentrega A2 ON A2.IDtENTREGA = A.IDtENTREGA"
                         " LEFT JOIN SIS_SRS_USUARIO U1 ON U1.CUS = A.CF_EVP"
                         " LEFT JOIN SIS_SRS_USUARIO U2 ON U2.CUS = A.CF_LDP"
                         " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                         " WHERE A.RMR = ? AND A.SIT_REG <> 'X' ORDER BY A.nENVIO"),
          {rmr});
    return s;
}

// Takes the items of all the RMR's entry documents, not just the first as entryJoins does. IN
// rather than a join keeps an item single when its fiscal number is linked to the RMR more than
// once.
SqlText fiscalItems(qint64 rmr) {
    SqlText s;
    s << QStringLiteral("SELECT R.ITEM, R.CODPROD, R.qCom, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE FROM FISCAL_ARQLF_RELNOTA R"
                        " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = R.CODPROD");
    // No part number is asked for, so each product shows its first one by key, or NULL if it has
    // none.
    partNumberJoin(s, QStringLiteral("R.CODPROD"), QString());
    s.add(QStringLiteral(" WHERE R.SIT_REG <> 'X' AND R.NR_FISCAL IN (SELECT E.NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA E WHERE E.RMR = ?)"
                         " ORDER BY R.ITEM, R.IDpRNF"),
          {rmr});
    return s;
}

SqlText stockUnits(qint64 rmr, const QString& stockType) {
    static const QHash<QString, QString> books = {{QStringLiteral("1"), QStringLiteral("FISCAL_LFRELESTQVDA")},
                                                  {QStringLiteral("3"), QStringLiteral("fiscal_lfrelestqserv")}};
    SqlText s;
    // The caller must check for the empty statement before running it. The map is also what makes
    // the table name below acceptable as plain text: type 3 reads fiscal_lfrelestqserv, and type 2
    // returns here.
    if (!books.contains(stockType)) return s;
    s.add(QStringLiteral("SELECT A.IDPROD, A.ITEM, A.SUBITEM, A.CODPROD, A.RMR, A.CTRL_INTERNO, A.SERIE_PECA, A.SPK, P.CODIGO,"
                         " P.NOME_PRODUTO, Z.STATUS FROM %1 A"
                         " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                         " WHERE A.SIT_REG <> 'X' AND A.RMR = ? ORDER BY A.ITEM, A.IDPROD")
              .arg(books.value(stockType)),
          {rmr});
    return s;
}

// The kinds differ from those of kPartyJoins: 28 has a register here and 3 does not. Kinds are
// compared as text, so 01 does not find the register of 1 and yields the empty statement.
SqlText party(const QString& kind, qint64 crs) {
    static const QHash<QString, QString> registers = {{QStringLiteral("1"), QStringLiteral("SIS_RS_CLIENTE")},
                                                      {QStringLiteral("4"), QStringLiteral("SIS_RS_FORNECEDOR")},
                                                      {QStringLiteral("10"), QStringLiteral("SIS_RS_EMPRESA")},
                                                      {QStringLiteral("28"), QStringLiteral("SIS_RS_FORESTRANGEIRO")}};
    SqlText s;
    if (!registers.contains(kind)) return s;
    s.add(QStringLiteral("SELECT R.RAZAO_SOCIAL, R.NOME_FILIAL, R.CMZ, C.CADASTRO, T.TIPO_RS FROM %1 R"
                         " LEFT JOIN SIS_RS_IDCADASTRO C ON C.IDcRS = R.IDcRS LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = R.IDtRS"
                         " WHERE R.CRS = ? LIMIT 1")
              .arg(registers.value(kind)),
          {crs});
    return s;
}

// An RMR can be linked to several returns; the lowest active nDevMerc is taken. The descriptions
// are left joins, so a return with an unfilled reason or action still gives its row.
SqlText goodsReturn(qint64 rmr) {
    SqlText s;
    s.add(QStringLiteral("SELECT D.nDevMerc, D.TE, T1.TIPO_DEVMERC, T2.ESPECIE_DEVMERC, T3.TIPO_DEV, T4.SITUACAO_EMBDevMerc,"
                         " T5.MOTIVO_DevMerc, T6.ACAO_DevMerc, T7.NOME_ESTOQUE FROM devmerc D"
                         " LEFT JOIN devmercztr_idtipo T1 ON T1.IDtDevMerc = D.IDtDevMerc"
                         " LEFT JOIN devmercztr_idespecie T2 ON T2.IDeDevMerc = D.IDeDevMerc"
                         " LEFT JOIN devmercztr_dev T3 ON T3.Tp_Dev = D.Tp_Dev"
                         " LEFT JOIN devmercztr_embalagem T4 ON T4.sEmbDevMerc = D.sEmbDevMerc"
                         " LEFT JOIN devmerc_motivo T5 ON T5.mDevMerc = D.mDevMerc"
                         " LEFT JOIN devmercztr_acao T6 ON T6.aDevMerc = D.aDevMerc"
                         " LEFT JOIN ESTOQUEZTR_TIPO T7 ON T7.TE = D.TE"
                         " WHERE D.SIT_REG = 'E' AND D.nDevMerc IN (SELECT L.nDevMerc FROM devmerc_arqlf_entrada L WHERE L.RMR = ?)"
                         " ORDER BY D.nDevMerc LIMIT 1"),
          {rmr});
    return s;
}

} // namespace rmr
