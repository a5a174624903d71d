/*
 * Translates names to codes and codes to names in the documentation database, and fills list
 * controls from it. A lookup hands a one-column SELECT with bound values to textLookup, codeLookup
 * or untypedLookup; these share firstValue and differ in what they make of a missing row. The
 * loaders clear the list, open a connection scope and let shared::fillList run the query, and some
 * then show a message when no row came. Table and column names given by a caller pass through
 * shared::knownTable and shared::knownColumn first, because identifiers go into the SQL text and
 * cannot be bound as parameters.
 */
#include "forms/DocLookups.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "forms/ListControls.h"
#include "db/Sql.h"
#include "platform/Form.h"
#include "platform/Ui.h"

namespace {

const QString kDoc = QStringLiteral("VANTORIS_DOC");
const QString kSemPke = QStringLiteral("SEM PKE");

// First row's value of a one-column selection; nothing when there is no row.
std::optional<db::Field> firstValue(const QString& sql, const QVariantList& params) {
    // The recordset is given no connection of its own, so the scope comes first; declared earlier,
    // it is also destroyed after the recordset.
    shared::ConnectionScope c(kDoc);
    db::Recordset rs(sql, params);
    if (rs.EOF_()) return std::nullopt;
    return rs[0];
}

// Keeps three outcomes apart: no row gives the caller's missing text, a row with a null column
// gives kCampoNulo, and the rest give the column's text. Code that tests a result for "not found"
// has to reckon with both markers.
QString textLookup(const QString& sql, const QVariantList& params, const QString& missing) {
    const auto f = firstValue(sql, params);
    if (!f) return missing;
    if (f->isNull()) return kCampoNulo;
    return f->toString();
}

// A null code counts as not found: a damaged documentation row must not end the program.
qint64 codeLookup(const QString& sql, const QVariantList& params) {
    const auto f = firstValue(sql, params);
    // Zero covers both no row and a null code, so a caller cannot tell them apart, nor from a code
    // stored as 0.
    if (!f || f->isNull()) return 0;
    return f->toInt();
}

// No row gives an invalid QVariant, while a null column passes on whatever Field::value() makes of
// it.
QVariant untypedLookup(const QString& sql, const QVariantList& params) {
    const auto f = firstValue(sql, params);
    if (!f) return QVariant();
    return f->value();
}

void showEmpty() { ui::MsgBox(shared::kNenhumRegistro, ui::vbOKOnly); }

} // namespace

QString docTableOnMain(const QString& table) {
    const QString there = shared::tableFrom(QStringLiteral("VANTORIS"), kDoc, table);
    return there.isEmpty() ? table : there;
}

// This lookup and the next one do not filter on SIT_REG, so a row of any status can answer; the
// text and code lookups below accept rows marked 'E'.
QVariant OBTER_CMS_MODULO(const QString& moduleName) {
    return untypedLookup(QStringLiteral("SELECT CMS FROM VANTORIS18_MODULO WHERE NOME_MODULO = ?"), {moduleName});
}

QVariant OBTER_CFS_FORMULARIO(const QString& formName) {
    return untypedLookup(QStringLiteral("SELECT CFS FROM VANTORIS18_FORMULARIO WHERE FORMULARIO = ?"), {formName});
}

// A missing step reads "SEM PKE" here, where the other text lookups answer kNaoObtido.
QString OBTER_SEL_PROCESSO(qint64 pke) {
    return textLookup(QStringLiteral("SELECT SEL FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' AND PKE = ?"), {pke}, kSemPke);
}

// If several active rows share the cfs, the first one the server returns wins, as there is no
// ORDER BY. The variant that also takes cms narrows the choice.
QString OBTER_NOME_PROCEDIMENTO(qint64 cfs) {
    return textLookup(QStringLiteral("SELECT NOME_PROCEDIMENTO FROM vantoris_doc_ast_procedimento WHERE SIT_REG = 'E' AND CFS = ?"),
                      {cfs}, kNaoObtido);
}

QString OBTER_NOME_PROCEDIMENTO_MODULO(qint64 cfs, qint64 cms) {
    return textLookup(QStringLiteral("SELECT NOME_PROCEDIMENTO FROM vantoris_doc_ast_procedimento WHERE SIT_REG = 'E' AND CFS = ? AND CMS = ?"),
                      {cfs, cms}, kNaoObtido);
}

QString OBTER_NOME_PROCEDIMENTO_PRC(qint64 prc) {
    return textLookup(QStringLiteral("SELECT NOME_PROCEDIMENTO FROM vantoris_doc_ast_procedimento WHERE SIT_REG = 'E' AND PRC = ?"),
                      {prc}, kNaoObtido);
}

// The reverse of OBTER_SEL_PROCESSO. A sel repeated under several procedures gives whichever row
// comes first; OBTER_PKE_PRC settles it by the procedure.
qint64 OBTER_PKE(const QString& sel) {
    return codeLookup(QStringLiteral("SELECT PKE FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' AND SEL = ?"), {sel});
}

qint64 OBTER_IDPKE_STATUS(const QString& status) {
    return codeLookup(QStringLiteral("SELECT IDPKE FROM vantoris_doc_pke_processo_status WHERE SIT_REG = 'E' AND STATUS_PROCESSO = ?"), {status});
}

qint64 OBTER_PRC(const QString& procedureName) {
    return codeLookup(QStringLiteral("SELECT PRC FROM vantoris_doc_ast_procedimento WHERE SIT_REG = 'E' AND NOME_PROCEDIMENTO = ?"), {procedureName});
}

qint64 OBTER_TOPICO(const QString& topic) {
    return codeLookup(QStringLiteral("SELECT TOP FROM vantoris_doc_ast_topico WHERE SIT_REG = 'E' AND NOME_TOPICO = ?"), {topic});
}

qint64 OBTER_ASSUNTO(const QString& subject) {
    return codeLookup(QStringLiteral("SELECT AST FROM vantoris_doc_ast WHERE SIT_REG = 'E' AND ASSUNTO = ?"), {subject});
}

qint64 OBTER_CREL(const QString& report) {
    return codeLookup(QStringLiteral("SELECT cREL FROM vantoris_doc_relatorio WHERE SIT_REG = 'E' AND RELATORIO = ?"), {report});
}

qint64 OBTER_TOPICO_ASSUNTO(const QString& topic, qint64 ast) {
    return codeLookup(QStringLiteral("SELECT TOP FROM vantoris_doc_ast_topico WHERE SIT_REG = 'E' AND NOME_TOPICO = ? AND AST = ?"), {topic, ast});
}

qint64 OBTER_PRC_TOPICO(const QString& procedureName, qint64 top) {
    return codeLookup(QStringLiteral("SELECT PRC FROM vantoris_doc_ast_procedimento WHERE SIT_REG = 'E' AND NOME_PROCEDIMENTO = ? AND TOP = ?"),
                      {procedureName, top});
}

qint64 OBTER_PKE_PRC(const QString& sel, qint64 prc) {
    return codeLookup(QStringLiteral("SELECT PKE FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' AND SEL = ? AND PRC = ?"), {sel, prc});
}

QString OBTER_CAMPO_TEXTO_DOC(QObject* keyControl, const QString& table, const QString& keyColumn, const QString& resultColumn) {
    const QString t = shared::knownTable(kDoc, table);
    const QString k = shared::knownColumn(kDoc, table, keyColumn);
    const QString r = shared::knownColumn(kDoc, table, resultColumn);
    // Without a numeric key no query runs, and the caller gets the same text as for a key that
    // matches no row.
    const auto key = shared::numericKey(keyControl);
    if (!key) return kNaoObtido;
    // The three names go in through one arg call, which replaces them in a single pass, so a
    // percent sign inside a name is not expanded again. The key itself stays a bound value.
    return textLookup(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(r, t, k), {*key}, kNaoObtido);
}

void CARREGAR_COMBO_MODULO(QObject* list) {
    shared::clearList(list);
    shared::ConnectionScope c(kDoc);
    if (shared::fillList(list, QStringLiteral("SELECT NOME_MODULO FROM VANTORIS18_MODULO WHERE SIT_REG = 'E' ORDER BY CMS"), {}) == 0)
        showEmpty();
}

// An empty result leaves an empty list without a message. The names are resolved before the list
// is cleared, so an exception from either check leaves the old entries in place.
void CARREGAR_COMBO_DOC(QObject* list, const QString& table, const QString& column) {
    const QString t = shared::knownTable(kDoc, table);
    const QString col = shared::knownColumn(kDoc, table, column);
    shared::clearList(list);
    shared::ConnectionScope c(kDoc);
    shared::fillList(list, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' ORDER BY %1").arg(col, t), {});
}

void CARREGAR_COMBO_DOC_FILTRO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, QObject* keyControl) {
    const QString t = shared::knownTable(kDoc, table);
    const QString col = shared::knownColumn(kDoc, table, column);
    const QString k = shared::knownColumn(kDoc, table, keyColumn);
    shared::clearList(list);
    const auto key = shared::numericKey(keyControl);
    int rows = 0;
    // A missing key leaves rows at 0 and ends in the same message as an empty result. The scope
    // closes with this block, before the message box waits for the user.
    if (key) {
        shared::ConnectionScope c(kDoc);
        rows = shared::fillList(list, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ? ORDER BY %1").arg(col, t, k), {*key});
    }
    if (rows == 0) showEmpty();
}

void CARREGAR_COMBO_CMER(QObject* list, const QString& table, const QString& column, QObject* contextControl,
                         const QString& keyColumn, QObject* keyControl) {
    const QString t = shared::knownTable(kDoc, table);
    const QString col = shared::knownColumn(kDoc, table, column);
    const QString k = shared::knownColumn(kDoc, table, keyColumn);
    // The column name is fixed, but it is still looked up in the given table, so this loader suits
    // tables that have a CMER column.
    const QString cmer = shared::knownColumn(kDoc, table, QStringLiteral("CMER"));
    shared::clearList(list);
    // The numeric key alone decides whether the query runs; the context text is bound as
    // displayed, even when it is empty.
    const auto key = shared::numericKey(keyControl);
    int rows = 0;
    if (key) {
        shared::ConnectionScope c(kDoc);
        rows = shared::fillList(list, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %3 = ? AND %4 = ? ORDER BY %1").arg(col, t, k, cmer),
                                {*key, ui::textOf(contextControl)});
    }
    if (rows == 0) showEmpty();
}

void CARREGAR_COMBO_STATUS_PROCESSO(QObject* list) {
    shared::clearList(list);
    shared::ConnectionScope c(kDoc);
    if (shared::fillList(list, QStringLiteral("SELECT STATUS_PROCESSO FROM vantoris_doc_pke_processo_status WHERE SIT_REG = 'E' ORDER BY STATUS_PROCESSO"), {}) == 0)
        showEmpty();
}

// The LEFT JOIN keeps a link whose report row is missing, as a null name.
// CARREGAR_COMBO_RELATORIOS_DO_PASSO drops such links with an inner join and a null test.
void CARREGAR_COMBO_RELATORIO_PKE(QObject* list, QObject* stepControl) {
    shared::clearList(list);
    const auto pke = shared::numericKey(stepControl);
    int rows = 0;
    if (pke) {
        shared::ConnectionScope c(kDoc);
        // One entry per report row of the step; the report key is unique, so the join adds no rows.
        rows = shared::fillList(list, QStringLiteral(
            "SELECT r.RELATORIO FROM vantoris_doc_relatorio_pke p LEFT JOIN vantoris_doc_relatorio r ON r.cREL = p.cREL "
            "WHERE p.SIT_REG = 'E' AND p.PKE = ? ORDER BY r.RELATORIO"), {*pke});
    }
    if (rows == 0) showEmpty();
}

// Takes the step's code directly instead of a control, and leaves it to the caller to react to a
// count of 0.
int CARREGAR_COMBO_RELATORIOS_DO_PASSO(QObject* list, qint64 pke) {
    shared::clearList(list);
    shared::ConnectionScope c(kDoc);
    return shared::fillList(list, QStringLiteral(
        "SELECT B.RELATORIO FROM vantoris_doc_relatorio_pke A JOIN vantoris_doc_relatorio B ON B.cREL = A.cREL "
        "WHERE A.SIT_REG = 'E' AND A.PKE = ? AND B.RELATORIO IS NOT NULL ORDER BY A.ID_RELPKE"), {pke});
}

// The condition on M.CMS discards subjects without a module link, so despite the LEFT JOIN the
// list holds linked subjects and no others.
void CARREGAR_COMBO_AST_MODULO(QObject* list, qint64 cms) {
    shared::clearList(list);
    shared::ConnectionScope c(kDoc);
    shared::fillList(list, QStringLiteral("SELECT A.ASSUNTO FROM vantoris_doc_ast A LEFT JOIN vantoris18_modulo_ast M ON M.AST = A.AST "
                                          "WHERE A.SIT_REG = 'E' AND M.CMS = ? ORDER BY A.ASSUNTO"),
                     {cms});
}
