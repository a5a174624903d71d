/*
 * Finds where a connection purpose lands, and holds the fixed lists of table and column names that
 * generic lookups may put in a statement. A name goes through knownTable or knownColumn, then the
 * catalogue of its purpose, built once from the text lines below; what comes back is the list's
 * spelling, not the caller's text, and an unlisted name raises a ui::RuntimeError. Separately,
 * tableFrom opens two purposes in turn through reachOf to decide whether one can name the other's
 * tables, and remembers the answer for later calls.
 */
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace shared {

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to this source file and other users of the name would not link.
const QString kNenhumRegistro = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

// Unlike a ConnectionScope, nothing here puts the earlier connection back: the purpose stays the
// shared connection after the call.
void openOrFail(const QString& purpose) { db::openOrFail(purpose); }

// The server answers for itself, so two purposes whose settings spell the host differently still
// compare equal when they land on the same host name, port, socket and account.
Reach reachOf(const QString& purpose) {
    // Must stand before the recordset: the query names no connection and runs on the shared one
    // this scope opens. Being declared first, the scope also ends last, after the recordset is
    // gone.
    ConnectionScope c(purpose);
    db::Recordset rs(QStringLiteral("SELECT DATABASE() AS D, CONCAT_WS('|', @@hostname, @@port, @@socket, CURRENT_USER()) AS S"));
    // Follows the member order of Reach, server then database. With no database selected
    // DATABASE() is NULL, which tableFrom then turns down as a name.
    return {rs[QStringLiteral("S")].toString(), rs[QStringLiteral("D")].toString()};
}

// Gets its answer by connecting to both purposes, but just for a key not met before. If either
// connection fails, the error leaves before anything is stored, so the next call tries again.
QString tableFrom(const QString& from, const QString& owner, const QString& table) {
    // What the two connection files say decides it: asked again only when one of them changed.
    auto stamp = [](const QString& purpose) {
        // Path, size and modification time stand in for the file's content, so the file need not
        // be read. The control characters between the parts keep them from running together: size
        // 12 with time 3 differs from size 1 with time 23.
        const QFileInfo f(db::iniFileFor(purpose));
        return f.absoluteFilePath() + QChar(1) + QString::number(f.size()) + QChar(1) +
               QString::number(f.lastModified().toMSecsSinceEpoch());
    };
    static QHash<QString, QString> known;
    // The order of the purposes matters: from A to B and from B to A are separate entries, since
    // the qualifier names the owner's database.
    const QString key = from + QChar(2) + owner + QChar(2) + stamp(from) + QChar(2) + stamp(owner);
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        const Reach there = reachOf(owner);
        const Reach here = reachOf(from);
        // The database name goes between backticks in the statement, so just ASCII letters,
        // digits, underscore and dollar pass. An empty name, or one with a hyphen or a backtick,
        // gives no qualifier.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_$]+$"));
        const bool joint = there.server == here.server && plain.match(there.database).hasMatch();
        // The refusal is remembered too, as an empty string, so two purposes on different servers
        // are not connected to again on each call. A stored qualifier is never empty, as it holds
        // at least the backticks and the dot.
        it = known.insert(key, joint ? QLatin1Char('`') + there.database + QStringLiteral("`.") : QString());
    }
    // The cache holds the qualifier alone, without the table, so one entry serves any number of
    // tables of the same pair.
    return it->isEmpty() ? QString() : *it + table;
}

namespace {

// Columns are keyed in lower case with the listed spelling as value, so a lookup ignores case
// while the statement gets the spelling of the list.
struct Table {
    QString name;
    QHash<QString, QString> columns;   // lower case -> spelling
};
using Catalogue = QHash<QString, Table>;   // lower-case table -> table

// Tables and columns that callers pass by name to the generic lookups, loaders, the
// status write and the invoice and billing writers' existence tests, by the database
// that holds them: the program's one list of names that may reach a statement. Extend
// here when a screen needs another one; a test checks every entry against the schema.
const char* const kVantoris[] = {
    "ztr_status: SPK STATUS IDspk DETALHE OUT_PKE",
    // the reports users file and the support side's answer lists
    "VANTORIS_RCFI_IDTIPO: IDtRCFI TIPO_RCFI SEL_USER",
    "VANTORIS_RCFI_POSTECSIS: pTecSis POSICAO_TECNICA",
    "VANTORIS_RCFI_SOLTECSIS: sTecSis SOLUCAO_TECNICA pTecSis",
    "VANTORIS_RCFI_JUSTIFICATIVA: jRCFI JUSTIFICATIVA_RCFI sTecSis",
    "ztr_status_IDTIPO: IDspk NOME_TIPO",
    "SIS_SRS_USUARIO: CUS NOME",
    // the mail screen's sender kinds and priorities
    "sis_correio_idremetente: IDtREMT TIPO_REMETENTE SEL",
    "sis_correio_statusmsg: sMSG STATUS_MSG",
    "SISINI_ACESSO: CUS USUARIO NA_SHA",
    "VANTORIS_COMPUTADOR: COMPUTADOR cCUVNT",
    "VANTORIS_ANOS: ANO",
    // the human-resources desk's justification lists
    "rh_justificativa_idtipo: IDtJRH TIPO_JUSTIFICATIVA",
    "rh_justificativa_motivo: MotJRH MOTIVO_JUSTIFICATIVA IDtJRH",
    "SIS_RS_IDTIPO: TIPO_RS IDtRS",
    "ZTR_CEP: CEP IDcep",
    "ZTR_CIDADE: CIDADE",
    "ZTR_ESTORNO: STATUS PKE CES",
    "fiscalztr_modelodocfiscal: MODELO_FISCAL mDF IDmDF SEL",
    "sis_rs_empresa_diretoria_depto: DOE cDepto NOME_DEPTO dPSS",
    "sis_rs_empresa_diretoria_depto_setor: SETOR cSetor cDepto DOE NOME_SETOR",
    "os_ctrlepf_rmt: RMX NR_RMT",
    "osztr_servico: NOME_SERVICO CS",
    "VIZOR_RMR_IDTIPO: IDtRMR TIPO_RMR LABO ESTQ VELDO GARVO FERR",
    // protocol code lists and the dispatch rows of the receipt protocol
    "ztr_protocolo_destino: dPSS DESTINO_PSS",
    "ztr_protocolo_envio: IDtENVIO TIPO_ENVIO",
    "ztr_protocolo_envio_tipoentrega: IDtENTREGA TIPO_ENTREGA",
    "ztr_protocolo_motivo_recusa: sRNCP RECUSA",
    "ztr_protocolo_posicao_rnc: SIT_RNCP POSICAO_PSS_RNCP",
    "VIZOR_RMR_POSICAO: nENVIO RMR",
    "VIZOR_RME_IDTIPO: IDtRME TIPO_RME ENVIO PASSAGEM DESTINO GARVO EXP ESTQ VELDO LABO FERT",
    "SIS_PRODUTO_PARTN: PARTN IDtRS",
    "SIS_PRODUTO_FABR: FABRICANTE",
    "SIS_PRODUTO_FABR_MARCA_MODE: NOME_MODELO cMAR CMODE",
    "SIS_PRODUTO_SERVICO_EQP: NOME_EQP",
    "ztr_protocolo_passagem_posicao: POSICAO_RPP SIT_RPP",
    "ztr_protocolo_destino_posicao: POSICAO_LDP SIT_LDP",
    "fiscalztr_nfe_tpemis: tpEmis TIPODE_EMISSAONFe",
    "fiscalztr_nfe_finalidade: finNFe NOME_FINNFe",
    "fiscalztr_ofe_idtipo: TIPO_OFE IDtOFE",
    // the fiscal-document search's lists
    "fiscalztr_nfe_iddest: DESTINO_OPERACAO idDest",
    "fiscalztr_idf_em: IDENTIFICAO_EMISSOR IDF_EM",
    "fiscalztr_tpnf: TIPO_NF tpNF",
    "ztr_status_FISCAL: STATUS SPK",
    "FISCALZTR_OFE: OPERACAO_ESPECIFICA OFE IDtOFE",
    "fiscalztr_sitdf: SITUACAO IDsitDF",
    "fiscalztr_natoperacao: NATUREZA_OPERACAO CNOP",
    // search and filter panels
    "SIS_PRODUTO_FABR_MARCA: MARCA cMAR",
    "sis_produto_servico_eqp_classeprod: CLASSE_PRODUTO CLPROD",
    "sis_produto_partn_familia: NOME_FAMILIA cFamProd",
    "ztr_status_relderec: STATUS SPK",
    "ZTR_PRENOTA: NOME_PRENOTA PRNF",
    "OSZTR_CONTA: NOME_CCSP CCSP",
    "OSZTR_SITITEM: SIT_ITEM",
    "osztr_stdev: ST_DEV StDEV",
    "osztr_sitproduto: SITUACAO S_PROD",
    "osztr_sitos: SITUACAO SIT_OS",
    "osztr_dm: NOME_DM",
    "FIN_OCC: OCC NR_OCC",
    "FIN_OCC_IDTIPO: TIPO_OC",
    // product register lists of the product picker
    "ESTOQUEZTR_CONSULTA: NOME_CONSULTA P_SIS",
    "ESTOQUEZTR_TIPO: TE NOME_ESTOQUE",
    // the stock ledger query's status list and its four stock place levels
    "ztr_status_estoque: STATUS SPK",
    "ESTOQUE_LE_LOCAL: NOME_LOCALESTOQUE CESTQ",
    "ESTOQUE_LE_LOCAL_ESTOQUE: LOCAL CLE CESTQ",
    "ESTOQUE_LE_LOCAL_ESTOQUE_ARMARIO: ARMARIO LEA CLE",
    "ESTOQUE_LE_LOCAL_ESTOQUE_ARMARIO_TAMANHO: TAMANHO cTGEstq LEA",
    "COMPRA_SCPRA_IDTIPO: IDtSCPRA TIPO_SCPRA TE DOE",
    "SIS_PRODUTO_ESTOQUEZTR_PRODUCAO: NOME_PRODUCAO CPE",
    "SIS_PRODUTO_ESTOQUE_CAD_TITULO: NOME_TITULO cTIT",
    "SIS_PRODUTO_ESTOQUE_CAD_GRUPO: NOME_GRUPO cGRP",
    "SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA: CATEGORIA cCATEG",
    "SIS_PRODUTO_ESTOQUE_TABELA: TABELA_VENDA cTABVDA",
    "SIS_PRODUTO_ESTOQUE_OFERTA: NOME_OFERTA cORF",
    // status writes and keys of rows just inserted
    "VIZOR_RME_RELDADOS: RME SPK",
    "vizor_rmr_reldados: idRELRMR SPK",
    "VIZOR_RMX: RMX SPK",
    "VIZOR_RMX_IDTIPO: IDtRMX TIPO_RMX",
    "VIZOR_RMX_RELDADOS: RMX SPK",
    "OS: NR_OS SPK",
    "MORVAN_ARQUIVO_VELDO: NR_ICQ SPK",
    "FATLOG_ARQRELFAT: IDFat",
    // service-order quality-control workstation
    "OSZTR_CTRLRP: NOME_SRCTRL SRCTRL",
    // rows the invoice and billing writers test before they insert
    "fin_receita_fatura: NR_FATURA NR_RECEITA",
    "fatlog_fatfiscal: NR_FAT NR_FISCAL",
    "fin_receita: NR_RECEITA nFAT",
    "fiscal_arqlf_relnota: NR_FISCAL",
    "fiscal_arqlf_transp: IDTransp NR_FISCAL",
    "FATLOG_FATURAMENTO_RELFAT: nFat NR_FAT",
    "fiscal_arqlf_transp_ctrls: IDTransp",
    // warranty failure analysis
    "IBM_PROCESSOS: PS_IBM CP_IBM",
    "os_arquivo_restricao_rstr: NOME_RSTR RSTR IDsitem SEL_SC",
    // the service tasks' kinds and recipients
    "SIS_TAREFA: NOME_TAREFA CODIGO_TAREFA",
    "SIS_RS_FUNCIONARIO: NOME_FUNCIONARIO",
};

// Known under the purpose VANTORIS_DOC alone: asking for VANTORIS_ERRO under VANTORIS is refused,
// since a lookup does not fall back to another purpose's list.
const char* const kDoc[] = {
    "VANTORIS18_MODULO: CMS NOME_MODULO",
    "VANTORIS18_FORMULARIO: CFS FORMULARIO CMS",
    "vantoris_doc_ast: AST ASSUNTO",
    "vantoris_doc_ast_topico: TOP AST NOME_TOPICO",
    "vantoris_doc_ast_procedimento: PRC NOME_PROCEDIMENTO CFS CMS TOP",
    "vantoris_doc_pke_processo: PKE SEL PRC CMER",
    "vantoris_doc_pke_processo_status: IDPKE STATUS_PROCESSO",
    "vantoris_doc_relatorio: cREL RELATORIO",
    "vantoris_doc_relatorio_pke: PKE cREL",
    "VANTORIS_ERRO: NR_ERRO",
};

// Known under the purpose PELUMA.
const char* const kPeluma[] = {
    "PELUMA_GERAL: RME HV UTC",
    "PELUMA_SEGURANCA: CTRL_PC CTRL_VS PRZ_VS",
    "PELUMA_REVZIVEZUVA: VGRID INFOSERVICE CTRLESERV_FILIAL",
    "PELUMA_FISCAL_SN: TFA_SN",
    "PELUMA_VIZOR: DIAS_PRNF DIAS_NF DIAS_RMX DIAS_EMB",
};

// Splits a line at its first colon: "ZTR_CEP: CEP IDcep" becomes table ZTR_CEP with columns CEP
// and IDcep. A comma between columns would become part of a name, as blanks alone separate them. N
// is deduced from the array, so a new line needs no count changed.
template <size_t N>
QList<KnownTable> entries(const QString& purpose, const char* const (&lines)[N]) {
    QList<KnownTable> out;
    for (const char* line : lines) {
        const QString l = QString::fromUtf8(line);
        out.append({purpose, l.section(QLatin1Char(':'), 0, 0).trimmed(),
                    l.section(QLatin1Char(':'), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return out;
}

Catalogue build(const QString& purpose) {
    Catalogue c;
    for (const KnownTable& k : knownTables()) {
        if (k.purpose != purpose) continue;
        // Indexing creates the entry or finds the one already there, so two lines for one table
        // would merge their columns, and the later spelling of the table's name would win.
        Table& t = c[k.table.toLower()];
        t.name = k.table;
        for (const QString& col : k.columns) t.columns.insert(col.toLower(), col);
    }
    return c;
}

// The first call builds the three catalogues, whichever purpose it asks for. Purposes compare
// exactly, case included; an unknown one gets the empty catalogue, so the lookup in it fails as
// for an unlisted table. The empty one is static because a reference to it is returned.
const Catalogue& catalogue(const QString& purpose) {
    static const Catalogue vantoris = build(QStringLiteral("VANTORIS"));
    static const Catalogue doc = build(QStringLiteral("VANTORIS_DOC"));
    static const Catalogue peluma = build(QStringLiteral("PELUMA"));
    static const Catalogue none;
    if (purpose == QLatin1String("VANTORIS")) return vantoris;
    if (purpose == QLatin1String("VANTORIS_DOC")) return doc;
    if (purpose == QLatin1String("PELUMA")) return peluma;
    return none;
}

// The reference points into a static catalogue that is not changed after it is built, so callers
// may keep it.
const Table& table(const QString& purpose, const QString& name) {
    const Catalogue& c = catalogue(purpose);
    auto it = c.find(name.trimmed().toLower());
    if (it == c.end()) throw ui::RuntimeError(QStringLiteral("Tabela não permitida: ") + name);
    return *it;
}

} // namespace

// Built on first use inside the function, so it is ready whenever a catalogue asks for it.
const QList<KnownTable>& knownTables() {
    static const QList<KnownTable> all = entries(QStringLiteral("VANTORIS"), kVantoris) + entries(QStringLiteral("VANTORIS_DOC"), kDoc) +
                                         entries(QStringLiteral("PELUMA"), kPeluma);
    return all;
}

QString knownTable(const QString& purpose, const QString& name) { return table(purpose, name).name; }

// A column is tested against its own table: CEP passes for ZTR_CEP but not for ZTR_CIDADE. For "
// ztr_cep " and "idcep" the answer is "IDcep". An unknown table raises its own error before the
// column is looked at.
QString knownColumn(const QString& purpose, const QString& tableName, const QString& column) {
    const Table& t = table(purpose, tableName);
    auto it = t.columns.find(column.trimmed().toLower());
    if (it == t.columns.end()) throw ui::RuntimeError(QStringLiteral("Coluna não permitida: ") + tableName + QLatin1Char('.') + column);
    return *it;
}

} // namespace shared
