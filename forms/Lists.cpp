/*
 * Fills combo and list boxes with names read from the VANTORIS database. The generic loaders share
 * loadColumn, which reads the active rows of one column under an optional extra condition; the
 * others build their own statement, and the one for party names first turns a type into its
 * register table. A list is cleared before it is filled, so a selection without rows leaves it
 * empty, in some loaders with a message.
 */
#include "forms/Lists.h"
#include "common/SharedAccess.h"
#include "forms/ListControls.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QHash>

const QString kTipoRazaoNaoLocalizado = QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!");

namespace {

const QString kMain = QStringLiteral("VANTORIS");

void showEmpty() { ui::MsgBox(shared::kNenhumRegistro, ui::vbOKOnly); }

// Active rows of one column, with an optional further condition, ordered by the column.
int loadColumn(QObject* list, const QString& table, const QString& column, const QString& where, const QVariantList& params) {
    // Table and column names cannot be bound as parameters and go into the text, so they pass
    // through the shared lookup first. This comes before the list is cleared: if a lookup throws,
    // the old entries are still there.
    const QString t = shared::knownTable(kMain, table);
    const QString c = shared::knownColumn(kMain, table, column);
    shared::clearList(list);
    shared::ConnectionScope scope(kMain);
    // The three-argument arg fills all places in one pass, %1 both as the column and as the order.
    // An extra condition must begin with " AND", since it follows the SIT_REG test.
    return shared::fillList(list, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E'%3 ORDER BY %1").arg(c, t, where), params);
}

// The entry is added after the rows, so it stands last whatever the order of the names, and must
// be in the list before it can be selected.
void loadWithEntry(QObject* list, const QString& table, const QString& column, const QString& entry) {
    loadColumn(list, table, column, QString(), {});
    shared::addToList(list, entry);
    shared::setListText(list, entry);
}

} // namespace

void CARREGAR_COMBO_TABELA(QObject* list, const QString& table, const QString& column) {
    loadColumn(list, table, column, QString(), {});
}

void CARREGAR_COMBO_FILTRO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, QObject* keyControl) {
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    const auto key = shared::numericKey(keyControl);
    // The lookup of the column still runs, its result unused, so both paths send the same names
    // through it. Unlike the text filters, this loader shows no message when nothing matches.
    if (!key) {
        // A key that is no number matches nothing.
        shared::knownColumn(kMain, table, column);
        shared::clearList(list);
        return;
    }
    loadColumn(list, table, column, QStringLiteral(" AND %1 = ?").arg(k), {*key});
}

void CARREGAR_COMBO_FILTRO_TEXTO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, const QString& keyText) {
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    // The count includes null values, so the message appears only when no row matched at all.
    if (loadColumn(list, table, column, QStringLiteral(" AND %1 = ?").arg(k), {keyText}) == 0) showEmpty();
}

void CARREGAR_COMBO_DESTINO(QObject* list, const QString& table, const QString& column, const QString& keyColumn, const QString& keyText,
                            const QString& destination) {
    const QString k = shared::knownColumn(kMain, table, keyColumn);
    const QString d = shared::knownColumn(kMain, table, QStringLiteral("DESTINO"));
    if (loadColumn(list, table, column, QStringLiteral(" AND %1 = ? AND %2 = ?").arg(k, d), {keyText, destination}) == 0) showEmpty();
}

void CARREGAR_COMBO_TODOS(QObject* list, const QString& table, const QString& column) {
    loadWithEntry(list, table, column, QStringLiteral("TODOS"));
}

void CARREGAR_COMBO_TODAS(QObject* list, const QString& table, const QString& column) {
    loadWithEntry(list, table, column, QStringLiteral("TODAS"));
}

// Gives the register table of a party type and the condition to read it with. The condition holds
// one placeholder, which the caller must bind to the same idtrs. Types can share a table, such as
// 1 and 2 or 47 and 100, and the IDtRS test keeps them apart. Entry 33 brings its own backquotes,
// so the name goes into a statement as it is.
NameListSource nameListSource(int idtrs) {
    static const QHash<int, QString> registers = {
        {1, QStringLiteral("SIS_RS_CLIENTE")}, {2, QStringLiteral("SIS_RS_CLIENTE")}, {3, QStringLiteral("SIS_RS_FUNCIONARIO")},
        {4, QStringLiteral("SIS_RS_FORNECEDOR")}, {5, QStringLiteral("SIS_RS_ORGAOPUBLICO")}, {6, QStringLiteral("SIS_RS_TRANSPORTADORA")},
        {7, QStringLiteral("SIS_RS_SOCIO")}, {8, QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA")}, {9, QStringLiteral("SIS_RS_ADMINISTRADORA")},
        {10, QStringLiteral("SIS_RS_EMPRESA")}, {11, QStringLiteral("SIS_RS_CONTABILIDADE")}, {12, QStringLiteral("sis_rs_clienteAUTO")},
        {13, QStringLiteral("SIS_RS_CONVIDADO")}, {14, QStringLiteral("SIS_RS_AGENDA")}, {15, QStringLiteral("SIS_RS_CONDOMINIO")},
        {16, QStringLiteral("SIS_RS_ARMAZEM")}, {17, QStringLiteral("SIS_RS_PSPUBLICO")}, {18, QStringLiteral("SIS_RS_CARTORIO")},
        {19, QStringLiteral("SIS_RS_IGREJA")}, {20, QStringLiteral("SIS_RS_CONSUMIDOR")}, {21, QStringLiteral("SIS_RS_FUNDACAO")},
        {22, QStringLiteral("SIS_RS_ONG")}, {23, QStringLiteral("SIS_RS_SEGURADORA")}, {24, QStringLiteral("SIS_RS_AGIMOBILIARIO")},
        {25, QStringLiteral("SIS_RS_SINDICATO")}, {26, QStringLiteral("SIS_RS_PSSERVICO")}, {27, QStringLiteral("SIS_RS_FORDIADIA")},
        {28, QStringLiteral("SIS_RS_FORESTRANGEIRO")}, {29, QStringLiteral("SIS_RS_RENDA_GANHO")}, {30, QStringLiteral("SIS_RS_DIADIA")},
        {31, QStringLiteral("SIS_RS_ENTREGADOR")}, {32, QStringLiteral("SIS_RS_FINTECH")}, {33, QStringLiteral("`SIS_RS_COBRANÇA`")},
        {34, QStringLiteral("SIS_RS_FOLHAPAGTO")}, {35, QStringLiteral("SIS_RS_TAGPAG")}, {36, QStringLiteral("SIS_RS_FINANCEIRA")},
        {37, QStringLiteral("SIS_RS_SAUDE")}, {38, QStringLiteral("SIS_RS_HOSPEDAGEM")}, {39, QStringLiteral("SIS_RS_JURIDICO")},
        {40, QStringLiteral("SIS_RS_FAMILIA")}, {41, QStringLiteral("SIS_RS_DESPACHANTE")}, {42, QStringLiteral("SIS_RS_IMPRENSA")},
        {43, QStringLiteral("SIS_RS_AGREMIACAO")}, {44, QStringLiteral("SIS_RS_LOCAL_EVENTO")}, {45, QStringLiteral("SIS_RS_EDUCACAO")},
        {46, QStringLiteral("SIS_RS_INDUSTRIA")}, {47, QStringLiteral("SIS_RS_FACTORYNG")}, {100, QStringLiteral("SIS_RS_FACTORYNG")},
    };
    auto it = registers.find(idtrs);
    // An unknown type gives an empty table name, which the caller has to test before it builds a
    // statement.
    if (it == registers.end()) return {};
    QString where = QStringLiteral("SIT_REG = 'E' AND IDtRS = ?");
    // <=> is MySQL's null-safe comparison. A row whose IDcRS is null gives 0, and NOT makes that
    // true, so it stays in the list; with a plain = the result would be null and the row would
    // drop out.
    if (idtrs == 1 || idtrs == 2 || idtrs == 4 || idtrs == 16) where += QStringLiteral(" AND NOT (IDcRS <=> 4)");
    if (idtrs == 10) where += QStringLiteral(" AND EaSis = 'N'");
    return {*it, where};
}

// Works in two steps on one connection: the type's name gives its number, and the number gives the
// register to list. Each of the three ways to find nothing leaves the list empty after a message;
// an unknown type has a message of its own.
void CARREGAR_COMBO_RAZAO(QObject* list, const QString& partyType) {
    shared::clearList(list);
    shared::ConnectionScope scope(kMain);
    db::Recordset type(QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ?"), {partyType});
    if (type.EOF_() || type[0].isNull()) {
        ui::MsgBox(kTipoRazaoNaoLocalizado, ui::vbOKOnly);
        return;
    }
    const int idtrs = type[0].toInt();
    const NameListSource src = nameListSource(idtrs);
    if (src.table.isEmpty()) {
        // A type the program has no register for lists nothing.
        showEmpty();
        return;
    }
    // For these types FANTASIA is not even selected. Type 10 must stay out of this set, because
    // its list shows that column.
    const bool nameOnly = idtrs == 11 || idtrs == 20 || idtrs == 34 || idtrs == 100;
    const QString columns = nameOnly ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("RAZAO_SOCIAL, FANTASIA");
    db::Recordset rs(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY RAZAO_SOCIAL").arg(columns, src.table, src.where), {idtrs});
    if (rs.EOF_()) {
        showEmpty();
        return;
    }
    // The order remains RAZAO_SOCIAL even where FANTASIA is shown, so the entries of type 10 need
    // not appear in alphabetical order.
    const QString shown = idtrs == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    for (; !rs.EOF_(); rs.MoveNext()) {
        const db::Field f = rs[shown];
        if (!f.isNull()) shared::addToList(list, f.toString());
    }
}

// Both numbers must match. An empty result is left without a message, unlike in the company list
// below.
void CARREGAR_COMBO_NATUREZA_OPERACAO(QObject* list, int tpNF, int finNFe) {
    shared::clearList(list);
    shared::ConnectionScope scope(kMain);
    shared::fillList(list, QStringLiteral("SELECT NATUREZA_OPERACAO FROM fiscalztr_natoperacao WHERE SIT_REG = 'E' AND tpNF = ? AND finNFe = ? "
                                          "ORDER BY NATUREZA_OPERACAO"), {tpNF, finNFe});
}

void CARREGAR_COMBO_EMPRESA(QObject* list) {
    shared::clearList(list);
    shared::ConnectionScope scope(kMain);
    // Sorted by NOME_FILIAL, which is not the text shown.
    if (shared::fillList(list, QStringLiteral("SELECT FANTASIA FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND IDcRS = 4 ORDER BY NOME_FILIAL"), {}) == 0)
        showEmpty();
}
