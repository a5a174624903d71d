/*
 * Answers single-value questions from the database (names, statuses, settings, next line numbers)
 * and writes a record's status. Most lookups go through firstValue, and each caller turns a
 * missing row or a null into its own fallback. A table or column name cannot be a bound value, so
 * names given by callers pass shared::knownTable and shared::knownColumn before they enter a
 * statement, while the maps here supply fixed ones. OBTER_ULTIMO_CODIGO and PROXIMO_ITEM run their
 * statements on the caller's current connection, because their answers depend on its last insert
 * or its open transaction.
 */
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"

#include <QHash>
#include <algorithm>

const QString kNaoObtido = QStringLiteral("NÃO OBTIDO-STR");
const QString kCampoNulo = QStringLiteral("VERIFICAR CAMPO NULO");
const QString kNaoIdentificado = QStringLiteral("NÃO IDENTIFICADO");
const QString kRazaoNaoLocalizada = QStringLiteral("NÃO LOCALIZADO NO CADASTRO DE RAZAO");

namespace {

const QString kMain = QStringLiteral("VANTORIS");
const QString kPeluma = QStringLiteral("PELUMA");

// The first column of the first row. An empty optional means no row, while a field that is null
// means a row whose column is null; OBTER_CAMPO_TEXTO answers the two differently.
std::optional<db::Field> firstValue(const QString& purpose, const QString& sql, const QVariantList& params) {
    shared::ConnectionScope c(purpose);
    db::Recordset rs(sql, params);
    if (rs.EOF_()) return std::nullopt;
    return rs[0];
}

} // namespace

QString OBTER_NOME_USUARIO(qint64 cus) {
    const auto f = firstValue(kMain, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {cus});
    if (!f) return kNaoIdentificado;
    return f->toString();   // a null name is an empty text
}

// No row and a null both give 0, so the result does not tell a user without an access row from one
// stored at level 0.
int OBTER_NA_SHA(qint64 cus) {
    const auto f = firstValue(kMain, QStringLiteral("SELECT NA_SHA FROM SISINI_ACESSO WHERE CUS = ?"), {cus});
    if (!f || f->isNull()) return 0;
    return f->toInt();
}

// The kind picks the table and its key column, so only the code is bound: "SAIDA" with 3 reads
// STATUS from SIS_SITSAIDA where SSP = 3. An unknown kind, a missing row and a null status all
// give an invalid QVariant.
QVariant OBTER_DESCRICAO_STATUS(const QString& kind, qint64 code) {
    static const QHash<QString, std::pair<QString, QString>> kinds = {
        {QStringLiteral("VANTORIS"), {QStringLiteral("ZTR_STATUS"), QStringLiteral("SPK")}},
        {QStringLiteral("SAIDA"), {QStringLiteral("SIS_SITSAIDA"), QStringLiteral("SSP")}},
        {QStringLiteral("STATUS DE ENTRADA"), {QStringLiteral("SIS_SITENTRADA"), QStringLiteral("SEP")}},
        {QStringLiteral("CTRLEPF"), {QStringLiteral("OSZTR_STCTRLS"), QStringLiteral("STCTRLS")}},
        {QStringLiteral("RME"), {QStringLiteral("ZTR_STRME"), QStringLiteral("STRME")}},
    };
    auto it = kinds.find(kind);
    if (it == kinds.end()) return QVariant();   // a kind the program does not know finds nothing
    const auto f = firstValue(kMain, QStringLiteral("SELECT STATUS FROM %1 WHERE %2 = ?").arg(it->first, it->second), {code});
    if (!f || f->isNull()) return QVariant();
    return f->value();
}

// The names are checked before the key, so a refused name throws even when there is no key. No key
// or no row gives kNaoObtido, a null gives kCampoNulo, and a stored empty text comes back empty.
QString OBTER_CAMPO_TEXTO(std::optional<qint64> key, const QString& table, const QString& keyColumn, const QString& resultColumn) {
    const QString t = shared::knownTable(kMain, table);
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    const QString r = shared::knownColumn(kMain, table, resultColumn);
    if (!key) return kNaoObtido;
    const auto f = firstValue(kMain, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(r, t, k), {*key});
    if (!f) return kNaoObtido;
    if (f->isNull()) return kCampoNulo;
    return f->toString();
}

qint64 OBTER_CODIGO(const QString& key, const QString& table, const QString& keyColumn, const QString& resultColumn,
                    const QString& filterColumn, const QString& filterText) {
    const QString t = shared::knownTable(kMain, table);
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    const QString r = shared::knownColumn(kMain, table, resultColumn);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(r, t, k);
    QVariantList values{key};
    // An empty filterColumn leaves filterText unused. Otherwise its value is appended after the
    // key, in the order of the question marks.
    if (!filterColumn.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(shared::knownColumn(kMain, table, filterColumn));
        values << filterText;
    }
    const auto f = firstValue(kMain, sql, values);
    if (!f || f->isNull()) return 0;
    return f->toInt();
}

qint64 OBTER_PELUMA_NUMERO(const QString& table, const QString& column, qint64 cRSS) {
    const QString t = shared::knownTable(kPeluma, table);
    const QString c = shared::knownColumn(kPeluma, table, column);
    const auto f = firstValue(kPeluma, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND cRSS = ?").arg(c, t), {cRSS});
    if (!f || f->isNull()) return 0;
    return f->toInt();
}

// A missing row or a null reads as "N", so a setting never filled in counts as switched off;
// OBTER_PELUMA_NUMERO gives 0 in the same cases.
QString OBTER_PELUMA_TEXTO(const QString& table, const QString& column, qint64 cRSS) {
    const QString t = shared::knownTable(kPeluma, table);
    const QString c = shared::knownColumn(kPeluma, table, column);
    const auto f = firstValue(kPeluma, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND cRSS = ?").arg(c, t), {cRSS});
    if (!f || f->isNull()) return QStringLiteral("N");
    return f->toString();
}

// Only the presence of a row matters, so the statement selects a constant and stops at the first
// match.
bool VERIFICAR_CORREIO_NOVO(qint64 cus) {
    return firstValue(kMain, QStringLiteral("SELECT 1 FROM SIS_CORREIO WHERE SIT_REG = 'E' AND cUS_Dest = ? AND SPK = 925 LIMIT 1"), {cus})
        .has_value();
}

// Call it on the connection that made the insert, before another insert there generates a key:
// LAST_INSERT_ID() is kept per connection.
qint64 OBTER_ULTIMO_CODIGO(const QString& table, const QString& keyColumn) {
    QString t, k;
    // A purpose that does not know the name throws, and the next one is tried. `t` is set last, so
    // it is filled only when both column and table were accepted; the check after the loop relies
    // on that.
    for (const QString& purpose : {QStringLiteral("VANTORIS"), QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA")}) {
        try {
            k = shared::knownColumn(purpose, table, keyColumn);
            t = shared::knownTable(purpose, table);
            break;
        } catch (const ui::RuntimeError&) {
        }
    }
    if (t.isEmpty()) throw ui::RuntimeError(QStringLiteral("Tabela não permitida: ") + table + QLatin1Char('.') + keyColumn);
    // The key this connection's last insert generated, and only when it is a row of that table.
    const QVariant v = db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = LAST_INSERT_ID()").arg(k, t));
    return v.isNull() ? 0 : v.toLongLong();
}

// The next ITEM of a document, or of one order item in it when orderItem is not 0. To keep the
// number reserved, call it inside the same transaction that writes the line; a rollback also
// undoes the reservation.
qint64 PROXIMO_ITEM(const QString& kind, qint64 documentNumber, qint64 orderItem) {
    struct Items { const char* table; const char* number; };
    // Kinds may share a table, as VDA and VDA_PED do. The lock row below is keyed by table, not by
    // kind, so both draw on the same numbers.
    static const QHash<QString, Items> kinds = {
        {QStringLiteral("LF"), {"FISCAL_ARQLF_RELNOTA", "NR_FISCAL"}},
        {QStringLiteral("CHK"), {"CHKLIST_DETALHE", "CHKLIST"}},
        {QStringLiteral("PedServ"), {"zxtemp_osvda_arqpedido", "PedServ"}},
        {QStringLiteral("OS"), {"OS", "NR_CTRLG"}},
        {QStringLiteral("VDASER"), {"OSVDA_ARQPEDIDO", "NR_OSVDA"}},
        {QStringLiteral("VDA_PEDSEL"), {"VENDA_PEDIDOSEL", "nVDA"}},
        {QStringLiteral("RME"), {"VIZOR_RME_RELDADOS", "RME"}},
        {QStringLiteral("VDA_PED"), {"VENDA_PEDIDO", "nVDA"}},
        {QStringLiteral("VDA"), {"VENDA_PEDIDO", "nVDA"}},
        {QStringLiteral("RSVDA"), {"VENDA_RSVDA_PEDIDO", "nRSVDA"}},
        {QStringLiteral("PEDSEL_DETALHE"), {"VENDA_PEDIDOSEL_DETALHE", "nVDA"}},
        {QStringLiteral("PCFOR_PEDIDO"), {"COMPRA_PCFOR_ARQPEDIDO", "NR_PCFOR"}},
        {QStringLiteral("DPST"), {"ESTOQUE_DEV_ARQPEDIDO", "NR_DEV"}},
        {QStringLiteral("RMX"), {"FISCAL_LFSAIDA_PEDIDO", "RMX"}},
        {QStringLiteral("RMERC_PEDSELDETALHE"), {"VIZOR_RMERC_PEDIDOSEL_DETALHE", "RMERC"}},
        {QStringLiteral("SCPRA"), {"COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA"}},
        {QStringLiteral("IVTO"), {"ESTOQUE_IVTO_PEDIDO", "NR_IVTO"}},
        {QStringLiteral("PRNF"), {"VIZOR_PRNF_PEDIDO", "NR_PRNF"}},
        {QStringLiteral("PRNF_DETALHE"), {"VIZOR_PRNF_PEDIDO_DETALHE", "NR_PRNF"}},
        {QStringLiteral("SERV_DETALHE"), {"OS_ARQUIVO_SERVICO_RELDETALHE", "NR_OS"}},
        {QStringLiteral("OSVDA"), {"OSVDA_ARQPEDIDO", "OSVDA"}},
        {QStringLiteral("OSVDA_STP"), {"OSVDA_STP_ARQPEDIDO", "NR_STP"}},
        {QStringLiteral("VELDO_DETALHE"), {"MORVAN_ARQUIVO_VELDO_DETALHE", "NR_ICQ"}},
        {QStringLiteral("CLTP"), {"COMPRA_CLTP_ARQPEDIDO", "NR_CLTP"}},
        {QStringLiteral("CCPRA"), {"COMPRA_CLTP_CCPRA_ARQRELCLTP", "NR_CCPRA"}},
        {QStringLiteral("ZXTEMP_PEDIDO"), {"ZXTEMP_VDA_PEDIDO", "idVDA"}},
    };
    auto it = kinds.find(kind);
    if (it == kinds.end()) return 1;   // a kind the program does not know has no lines
    // MAX over no lines is null, not 0, so the first line of a document needs its own case to
    // become 1.
    QString highest = QStringLiteral("SELECT MAX(ITEM) FROM %1 WHERE %2 = ?").arg(QLatin1String(it->table), QLatin1String(it->number));
    QVariantList params{documentNumber};
    if (kind == QLatin1String("OS")) highest += QStringLiteral(" AND CTRLG = 'VDA'");
    if (orderItem != 0) {
        highest += QStringLiteral(" AND nItemPed = ?");
        params << orderItem;
    }
    if (!db::currentInTransaction()) {
        // Without a transaction nothing could hold the number until the line is written.
        const QVariant v = db::scalar(highest, params);
        return v.isNull() ? 1 : db::Field(v).toLong() + 1;
    }
    // The document's lock row keeps a second workstation out until this transaction ends.
    // It also holds the last number handed out, which a reading of the lines may not yet
    // see under REPEATABLE READ; the lines themselves are read without locks, so two
    // documents side by side never deadlock on the gap between them.
    const QVariantList lock{QLatin1String(it->table), documentNumber, orderItem};
    // The first caller creates the row with ULTIMO_ITEM 0, later ones update it, and both hold its
    // lock afterwards. This needs a unique key over TABELA, DOCUMENTO and ITEM_PEDIDO; without
    // one, each call would add a row.
    db::Execute(QStringLiteral("INSERT INTO ITEM_TRAVA (TABELA, DOCUMENTO, ITEM_PEDIDO, ULTIMO_ITEM, QT_USO) VALUES (?, ?, ?, 0, 1)"
                               " ON DUPLICATE KEY UPDATE QT_USO = QT_USO + 1"),
                lock);
    // The subquery's question marks come first in the text, so its values go before the lock's:
    // document 500 without an order item binds 500, then the table, 500 and 0.
    db::Recordset rs(QStringLiteral("SELECT T.ULTIMO_ITEM, (") + highest +
                         QStringLiteral(") FROM ITEM_TRAVA T WHERE T.TABELA = ? AND T.DOCUMENTO = ? AND T.ITEM_PEDIDO = ?"),
                     params + lock);
    // The higher of the two counts. With 8 handed out and lines visible up to 7, the next is 9;
    // with a new lock row at 0 and lines up to 7, it is 8.
    const qint64 next = std::max(rs[0].toLong(), rs[1].toLong()) + 1;
    // Recorded before the line exists, so a second call in this transaction gets a higher number
    // even if nothing was inserted in between.
    db::Execute(QStringLiteral("UPDATE ITEM_TRAVA SET ULTIMO_ITEM = ? WHERE TABELA = ? AND DOCUMENTO = ? AND ITEM_PEDIDO = ?"),
                QVariantList{next} + lock);
    return next;
}

// The party type picks the register table, and types 1 and 2 share the client one. An unknown
// type, a missing row, a null IDcRS and a null name all give kRazaoNaoLocalizada.
QString OBTER_RAZAO_POR_TIPO(qint64 idtrs, qint64 crs) {
    static const QHash<qint64, QString> registers = {
        {1, QStringLiteral("SIS_RS_CLIENTE")}, {2, QStringLiteral("SIS_RS_CLIENTE")}, {3, QStringLiteral("SIS_RS_FUNCIONARIO")},
        {4, QStringLiteral("SIS_RS_FORNECEDOR")}, {5, QStringLiteral("SIS_RS_ORGAOPUBLICO")}, {6, QStringLiteral("SIS_RS_TRANSPORTADORA")},
        {7, QStringLiteral("SIS_RS_EMPRESA_RELSOCIO")}, {8, QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA")},
        {9, QStringLiteral("SIS_RS_ADMINISTRADORA")}, {10, QStringLiteral("SIS_RS_EMPRESA")}, {11, QStringLiteral("SIS_RS_CONTABILIDADE")},
        {12, QStringLiteral("SIS_RS_RAZAOAUTO")}, {13, QStringLiteral("SIS_RS_CONVIDADO")}, {14, QStringLiteral("SIS_RS_AGENDA")},
        {15, QStringLiteral("SIS_RS_CONDOMINIO")}, {16, QStringLiteral("SIS_RS_ARMAZEM")}, {17, QStringLiteral("SIS_RS_PSPUBLICO")},
        {18, QStringLiteral("SIS_RS_CARTORIO")}, {19, QStringLiteral("SIS_RS_IGREJA")}, {20, QStringLiteral("SIS_RS_CONSUMIDOR")},
        {21, QStringLiteral("SIS_RS_FUNDACAO")}, {22, QStringLiteral("SIS_RS_ONG")}, {23, QStringLiteral("SIS_RS_SEGURADORA")},
        {24, QStringLiteral("SIS_RS_AGIMOBILIARIO")}, {25, QStringLiteral("SIS_RS_SINDICATO")},
    };
    auto it = registers.find(idtrs);
    if (it == registers.end()) return kRazaoNaoLocalizada;
    shared::ConnectionScope c(kMain);
    db::Recordset rs(QStringLiteral("SELECT IDcRS, RAZAO_SOCIAL, NOME_FILIAL FROM %1 WHERE CRS = ?").arg(*it), {crs});
    if (rs.EOF_() || rs[QStringLiteral("IDcRS")].isNull()) return kRazaoNaoLocalizada;
    // IDcRS 4 takes the branch name, any other value the company name. A null in the chosen column
    // does not fall back to the other one.
    const db::Field name = rs[QStringLiteral("IDcRS")].toLong() == 4 ? rs[QStringLiteral("NOME_FILIAL")] : rs[QStringLiteral("RAZAO_SOCIAL")];
    if (name.isNull()) return kRazaoNaoLocalizada;
    return name.toString();
}

// The first eight characters are a run of letters, one per position, and the caption follows.
// Split by length, not by letter: 832 is AEEEEEEE followed by EXCLUIDO, whose own E continues the
// run. An unknown code gives the eight letters with no caption.
QString OBTER_SITUACAO_CADASTRO(qint64 code) {
    switch (code) {
    case 820: return QStringLiteral("ALEEEEEECADASTRO  NOVO");
    case 821: return QStringLiteral("AAALEEEECADASTRO  NOVO");
    case 822: return QStringLiteral("LEEEEEEERESTRIÇÃO FISCAL");
    case 823: return QStringLiteral("AAAAEEEECADASTRO FINANCEIRO");
    case 824: return QStringLiteral("AAAAAAAACADASTRO ATIVO");
    case 825: return QStringLiteral("AAAAAAEECADASTRO ATIVO");
    case 826: return QStringLiteral("AAAAAAAACADASTRO ATIVO");
    case 827: case 828: case 829: case 830: return QStringLiteral("AAAAAAAESEM ATIVIDADE");
    case 831: return QStringLiteral("AEEEEEEEDESATIVADO");
    case 832: return QStringLiteral("AEEEEEEEEXCLUIDO");
    default: return QStringLiteral("EEEEEEEE");
    }
}

// The table must have an SPK column, which is checked like the caller's names. A key that matches
// no row changes nothing, and the caller is not told.
void ATUALIZAR_STATUS(const QString& table, const QString& keyColumn, qint64 key, qint64 spk) {
    const QString t = shared::knownTable(kMain, table);
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    const QString s = shared::knownColumn(kMain, table, QStringLiteral("SPK"));
    shared::ConnectionScope c(kMain);
    db::Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t, s, k), {spk, key});
}
