#include "panels/ProductQuery.h"
#include "common/NamePieces.h"
#include "common/step/Parse.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "db/SqlError.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <algorithm>

namespace picker {
namespace {

const QString kMain = QStringLiteral("VANTORIS");
const QString kLike = QStringLiteral(" LIKE ? ESCAPE '\\\\'");


// A condition of the query kind (step 4.4 of the product statement).
struct KindCondition {
    QString kind;
    enum Source { Code, Codigo, Codprod, PartNumber, Name } source;
    QString column;          // qualified column
    bool comercioOnly;
};

const QVector<KindCondition>& kindConditions() {
    static const QVector<KindCondition> t = {
        {QStringLiteral("TITULO"), KindCondition::Code, QStringLiteral("B.CTIT"), true},
        {QStringLiteral("GRUPO"), KindCondition::Code, QStringLiteral("B.CGRP"), true},
        {QStringLiteral("FABRICANTE"), KindCondition::Code, QStringLiteral("A.CFABR"), true},
        {QStringLiteral("MARCA"), KindCondition::Code, QStringLiteral("A.CMAR"), true},
        {QStringLiteral("MODELO"), KindCondition::Code, QStringLiteral("A.cMODE"), true},
        {QStringLiteral("CATEGORIA"), KindCondition::Code, QStringLiteral("B.cCATEG"), true},
        {QStringLiteral("CODIGO"), KindCondition::Codigo, QStringLiteral("A.CODIGO"), false},
        {QStringLiteral("CODPROD"), KindCondition::Codprod, QStringLiteral("A.CODPROD"), false},
        {QStringLiteral("PARTNUMBER"), KindCondition::PartNumber, QStringLiteral("B.PARTNUMBER"), false},
        {QStringLiteral("DIRETO GRID"), KindCondition::Name, QStringLiteral("A.NOME_PRODUTO"), false},
        {QStringLiteral("DG-TITULO"), KindCondition::Code, QStringLiteral("B.CTIT"), true},
        {QStringLiteral("DG-MARCA"), KindCondition::Code, QStringLiteral("A.CMAR"), false},
        {QStringLiteral("DG-GRUPO"), KindCondition::Code, QStringLiteral("B.CGRP"), true},
        {QStringLiteral("DG-FABRICANTE"), KindCondition::Code, QStringLiteral("A.CFABR"), false},
    };
    return t;
}

// Stock flag and quantity of a stock type; empty for a type without one.
QString stockFlag(const QString& te) {
    if (te == QLatin1String("1")) return QStringLiteral("B.EV");
    if (te == QLatin1String("2")) return QStringLiteral("B.EC");
    if (te == QLatin1String("3")) return QStringLiteral("B.ER");
    if (te == QLatin1String("4")) return QStringLiteral("B.EA");
    return QString();
}

QString stockQuantity(const QString& te) {
    if (te == QLatin1String("1")) return QStringLiteral("C.QTD_EV");
    if (te == QLatin1String("2")) return QStringLiteral("C.QTD_EC");
    if (te == QLatin1String("3")) return QStringLiteral("C.QTD_ER");
    if (te == QLatin1String("4")) return QStringLiteral("C.QTD_EA");
    return QStringLiteral("C.QTD_SALDO");
}

// A text of one or two characters is its own piece, among the short pieces of the names.
bool shortText(const QString& typed) { return !typed.isEmpty() && typed.toUcs4().size() < 3; }

QString orderBy(const QString& ordem) {
    if (ordem == QLatin1String("NOME PRODUTO") || ordem == QStringLiteral("DESCRIÇÃO"))
        return QStringLiteral(" ORDER BY A.NOME_PRODUTO, A.CODPROD");
    if (ordem == QLatin1String("CODIGO")) return QStringLiteral(" ORDER BY A.CODPROD");
    if (ordem == QLatin1String("PARTNUMBER")) return QStringLiteral(" ORDER BY H.PN_CLIENTE, A.CODPROD");
    if (ordem == QStringLiteral("PREÇO")) return QStringLiteral(" ORDER BY D.PRECO_VDA, A.CODPROD");
    return QString();
}

} // namespace

const QString kLookupMarker = QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS");

QString reversed(const QString& s) {
    QList<uint> cps = s.toUcs4();
    std::reverse(cps.begin(), cps.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData()), cps.size());
}

QString likePattern(const QString& typed, NameMatch m) {
    const QString e = db::likeEscape(typed);
    switch (m) {
    case NameMatch::Start: return e + QLatin1Char('%');
    case NameMatch::End: return QLatin1Char('%') + e;
    case NameMatch::Anywhere: break;
    }
    return QLatin1Char('%') + e + QLatin1Char('%');
}

namespace {

// Where a name is found through its pieces: the rows of one piece, each with its name.
const QString kPieces = QStringLiteral("SIS_PRODUTO_NOME_PEDACO");
const QString kShortPieces = QStringLiteral("SIS_PRODUTO_NOME_PEDACO_CURTO");
const QString kLongPieces = QStringLiteral("SIS_PRODUTO_NOME_PEDACO_LONGO");
constexpr int kLongPiece = 6;
// Each name's endings of one to kLongestEnding characters.
const QString kEndings = QStringLiteral("SIS_PRODUTO_NOME_FIM");
constexpr int kLongestEnding = 6;
const QString& kPieceKey = namepieces::kKey;
// A piece's row belongs to the product as it is named now (a register emptied without its
// triggers leaves rows of names that are gone), read by its key: the list's own test of the
// name must not turn it into a range read of every name ending with the text.
const QString kPieceProduct = QStringLiteral(" A FORCE INDEX (PRIMARY) ON A.CODPROD = P0.CODPROD AND A.NOME_PRODUTO = P0.NOME");

// A text's pieces and the table that keeps pieces of their length: a text of six characters or
// more is found through its pieces of six, each of which holds two of three, so pieces each
// common but seldom together are not read whole.
struct Pieces {
    QString table;
    QStringList pieces;
};
Pieces piecesOf(const QString& typed) {
    if (shortText(typed)) return {kShortPieces, {typed}};
    if (typed.toUcs4().size() >= kLongPiece) return {kLongPieces, namepieces::of(typed, kLongPiece)};
    return {kPieces, namepieces::of(typed)};
}

// The rarest of a text's pieces, whose rows are read to find the names holding the text: the
// one the server expects the fewest rows of, estimated from its index without reading them.
QString rarest(const Pieces& of) { return namepieces::rarest(of.table, of.pieces); }

bool containsSearch(const ProductFilter& f) { return f.kind == QLatin1String("DIRETO GRID") && f.match == NameMatch::Anywhere; }
bool endingSearch(const ProductFilter& f) { return f.kind == QLatin1String("DIRETO GRID") && f.match == NameMatch::End; }

// The ending whose rows hold every name ending with the text: its last characters, as many as
// the endings keep.
QString endingOf(const QString& typed) {
    const QList<uint> cps = typed.toUcs4();
    const qsizetype n = std::min<qsizetype>(cps.size(), kLongestEnding);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData() + cps.size() - n), n);
}

const QString kSelectRow = QStringLiteral("SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, H.PN_CLIENTE, J.CATEGORIA, G.FABRICANTE, M.MARCA");
const QString kStock = QStringLiteral(" LEFT JOIN SIS_PRODUTO_ESTOQUE B ON B.CODPROD = A.CODPROD"
                                      " LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE C ON C.CODPROD = A.CODPROD");
const QString kShown = QStringLiteral(" LEFT JOIN SIS_PRODUTO_ESTOQUE_VALOR D ON D.CODPROD = A.CODPROD"
                                      " LEFT JOIN SIS_PRODUTO_PNCLIENTE H ON H.CODPROD = A.CODPROD AND H.SIT_REG = 'E'"
                                      " LEFT JOIN SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA J ON J.cCATEG = B.cCATEG"
                                      " LEFT JOIN SIS_PRODUTO_FABR G ON G.cFABR = A.CFABR"
                                      " LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = A.CMAR");

// The conditions of the filters (on the product A and its stock rows B and C only).
void addConditions(QString& sql, QVariantList& p, const ProductFilter& f) {
    if (f.comercio) {
        sql += QStringLiteral(" AND A.TC = 'E'");
        if (!f.te.isEmpty() && f.te != QLatin1String("TP")) {
            const QString flag = stockFlag(f.te);
            if (!flag.isEmpty()) sql += QStringLiteral(" AND ") + flag + QStringLiteral(" = 'S'");
        }
        if (!f.producao.isEmpty() && f.producao != QLatin1String("TODOS") && !f.cpe.isEmpty()) {
            const auto cpe = parse::whole(f.cpe);
            if (cpe) {
                sql += QStringLiteral(" AND B.CPE = ?");
                p << *cpe;
            } else {
                sql += QStringLiteral(" AND 1 = 0");
            }
        }
        if (f.atual) {
            const QString q = stockQuantity(f.te);
            sql += QStringLiteral(" AND ") + q + QStringLiteral(" > 0");
        }
    } else if (f.servico) {
        sql += QStringLiteral(" AND A.TC = 'S'");
    }

    for (const KindCondition& k : kindConditions()) {
        if (k.kind != f.kind) continue;
        if (k.comercioOnly && !f.comercio) break;
        switch (k.source) {
        case KindCondition::Code:
            if (!f.codProcura.isEmpty()) {
                const auto code = parse::whole(f.codProcura);
                if (code) {
                    sql += QStringLiteral(" AND ") + k.column + QStringLiteral(" = ?");
                    p << *code;
                } else {
                    sql += QStringLiteral(" AND 1 = 0");
                }
            }
            break;
        case KindCondition::Codigo:
        case KindCondition::PartNumber:
            sql += QStringLiteral(" AND ") + k.column + QStringLiteral(" = ?");
            p << f.codigo;
            break;
        case KindCondition::Codprod: {
            const auto key = parse::whole(f.codigo);
            if (key) {
                sql += QStringLiteral(" AND A.CODPROD = ?");
                p << *key;
            } else {
                sql += QStringLiteral(" AND 1 = 0");   // a typed key that is no number finds nothing
            }
            break;
        }
        case KindCondition::Name:
            if (f.match == NameMatch::End) {
                // The reversed name's index turns "ends with" into a prefix range.
                sql += QStringLiteral(" AND A.NOME_INVERTIDO") + kLike;
                p << likePattern(reversed(f.nome), NameMatch::Start);
            } else {
                sql += QStringLiteral(" AND A.NOME_PRODUTO") + kLike;
                p << likePattern(f.nome, f.match);
            }
            break;
        }
        break;
    }

    if (!f.codprod.isEmpty()) {
        const auto key = parse::whole(f.codprod);
        if (key) {
            sql += QStringLiteral(" AND A.CODPROD = ?");
            p << *key;
        } else {
            sql += QStringLiteral(" AND 1 = 0");
        }
    }
}

QVector<ProductRow> rowsOf(const QString& sql, const QVariantList& p) {
    QVector<ProductRow> rows;
    db::Recordset rs(sql, p);
    rows.reserve(rs.RecordCount());
    for (; !rs.EOF_(); rs.MoveNext()) {
        rows.push_back({rs[0].toString(), rs[1].toString(), rs[3].toString(), rs[2].toString(), rs[4].toString(),
                        rs[5].toString(), rs[6].toString()});
    }
    return rows;
}

} // namespace

QVector<ProductRow> searchProducts(const ProductFilter& f) {
    // A name "containing" a text of three characters or more is found through the rows of the
    // text's rarest piece, which keep their names: the text is tested on each before its product
    // is read. A shorter text cannot be a range: it reads the narrow name index of the kind, in
    // name order, rather than every whole row.
    const bool contains = containsSearch(f);
    const Pieces pieces = contains && !shortText(f.nome) ? piecesOf(f.nome) : Pieces{};
    shared::ConnectionScope scope(kMain);
    QVariantList p;
    QString sql = kSelectRow;
    if (!pieces.pieces.isEmpty()) {
        sql += QStringLiteral(" FROM %1 P0 STRAIGHT_JOIN SIS_PRODUTO").arg(pieces.table) + kPieceProduct + kStock + kShown +
               QStringLiteral(" WHERE P0.CHAVE = ") + kPieceKey + QStringLiteral(" AND P0.NOME") + kLike + QStringLiteral(" AND A.SIT_REG = 'E'");
        p << rarest(pieces) << likePattern(f.nome, NameMatch::Anywhere);
    } else {
        const bool byName = contains && (f.comercio || f.servico);
        sql += QStringLiteral(" FROM SIS_PRODUTO A") + (byName ? QStringLiteral(" FORCE INDEX (ix_sis_produto_nome)") : QString()) + kStock +
               kShown + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    }
    addConditions(sql, p, f);
    sql += orderBy(f.ordem);
    // Rows in the order the name index gave them before: by kind, name, key and the part
    // number's own key (without a kind, in the register's own order).
    if (!pieces.pieces.isEmpty()) {
        const QString rest = f.comercio || f.servico ? QStringLiteral("A.NOME_PRODUTO, A.CODPROD, H.cPNCLIENTE")
                                                     : QStringLiteral("A.CODPROD, H.cPNCLIENTE");
        sql += (orderBy(f.ordem).isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(", ")) + rest;
    } else if (!orderBy(f.ordem).isEmpty()) {
        // A product's part numbers in their own order, not in whichever the join read them.
        sql += QStringLiteral(", H.cPNCLIENTE");
    }
    return rowsOf(sql, p);
}

ProductPages::ProductPages(ProductFilter f, int products, int scanned)
    : m_f(std::move(f)), m_products(std::max(1, products)), m_scanned(std::max(1, scanned)) {
    const bool byName = m_f.ordem == QLatin1String("NOME PRODUTO") || m_f.ordem == QStringLiteral("DESCRIÇÃO");
    const bool prefix = m_f.kind == QLatin1String("DIRETO GRID") && m_f.match == NameMatch::Start;
    m_paged = (containsSearch(m_f) || endingSearch(m_f) || prefix) && (m_f.comercio || m_f.servico) && byName;
}

QVector<ProductRow> ProductPages::next() {
    if (m_end) return {};
    if (!m_paged) {
        m_end = true;
        return searchProducts(m_f);
    }
    shared::ConnectionScope scope(kMain);
    // The rows of the next products in name order, after the last one given (one more product
    // says whether any remain). A name starting with the text is a range of the kind's name
    // index, read as far as the part goes. A name ending with it is in the rows of the text's
    // ending, in name order, read as far as the part goes, each name's end tested there. A name
    // containing it is looked for first in a window of the kind's names that follow, a bounded
    // number of them: a common text fills the part there. Otherwise the rows of one of its
    // pieces, which keep each name in order, are read from the window's end on (what the window
    // held is not read again), a part at a time: a text of one or two characters reads its own,
    // a longer one its rarest piece's (of three characters, or of six for a text that long),
    // testing the name each row keeps before the product is read.
    auto afterLast = [&](const QString& table, const QString& name, const QString& key, QVariantList& values) {
        QString c;
        for (const Position& at : {m_last, m_windowEnd}) {
            if (!at.set) continue;
            // Written as two ranges of the index (a later name, or the same name and a later key),
            // so a long run of one name is sought, not read again from its start for every part.
            c += QStringLiteral(" AND (%1.%2 > ? OR (%1.%2 = ? AND %1.%3 > ?))").arg(table, name, key);
            values << at.name << at.name << at.key;
        }
        return c;
    };
    auto shownRows = [&](const QString& products, const QVariantList& p) {
        return rowsOf(kSelectRow + QStringLiteral(" FROM (") + products + QStringLiteral(") P JOIN SIS_PRODUTO A ON A.CODPROD = P.CODPROD") +
                          kStock + kShown + QStringLiteral(" ORDER BY A.NOME_PRODUTO, A.CODPROD, H.cPNCLIENTE"),
                      p);
    };
    auto productCount = [](const QVector<ProductRow>& rows) {
        int n = 0;
        for (int i = 0; i < rows.size(); ++i) n += i == 0 || rows[i].codprod != rows[i - 1].codprod;
        return n;
    };
    const QString limit = QStringLiteral(" LIMIT %1").arg(m_products + 1);
    auto pieceRows = [&] {
        // A piece that is the whole text is in every name of its rows; an ending's key may be another's.
        const bool onePiece = !endingSearch(m_f) && (shortText(m_f.nome) || m_f.nome.toUcs4().size() == 3);
        QVariantList p{m_piece};
        QString products = QStringLiteral("SELECT STRAIGHT_JOIN A.CODPROD FROM %1 P0 FORCE INDEX (PRIMARY) JOIN SIS_PRODUTO").arg(m_pieceTable) +
                           kPieceProduct + kStock + QStringLiteral(" WHERE P0.CHAVE = ") + kPieceKey;
        if (!onePiece) {
            products += QStringLiteral(" AND P0.NOME") + kLike;
            p << likePattern(m_f.nome, m_f.match);
        }
        products += QStringLiteral(" AND A.SIT_REG = 'E'");
        addConditions(products, p, m_f);
        products += afterLast(QStringLiteral("P0"), QStringLiteral("NOME"), QStringLiteral("CODPROD"), p);
        return shownRows(products + QStringLiteral(" ORDER BY P0.NOME, P0.CODPROD") + limit, p);
    };
    // The kind's next names in order, as far as `upTo` when it is set.
    auto nameRows = [&](const Position& upTo) {
        QVariantList p;
        QString products = QStringLiteral("SELECT A.CODPROD FROM SIS_PRODUTO A FORCE INDEX (ix_sis_produto_nome)") + kStock +
                           QStringLiteral(" WHERE A.SIT_REG = 'E'");
        addConditions(products, p, m_f);
        products += afterLast(QStringLiteral("A"), QStringLiteral("NOME_PRODUTO"), QStringLiteral("CODPROD"), p);
        if (upTo.set) {
            products += QStringLiteral(" AND (A.NOME_PRODUTO < ? OR (A.NOME_PRODUTO = ? AND A.CODPROD <= ?))");
            p << upTo.name << upTo.name << upTo.key;
        }
        return shownRows(products + QStringLiteral(" ORDER BY A.NOME_PRODUTO, A.CODPROD") + limit, p);
    };
    QVector<ProductRow> rows;
    if (m_read == Read::Piece) {
        rows = pieceRows();
    } else if (endingSearch(m_f) && !m_f.nome.isEmpty()) {
        m_read = Read::Piece;
        m_pieceTable = kEndings;
        m_piece = endingOf(m_f.nome);
        rows = pieceRows();
    } else if (!containsSearch(m_f) || m_f.nome.isEmpty()) {
        rows = nameRows({});
    } else {
        // The window: the kind's next names up to the last of a bounded number of them (none past
        // the register's last).
        QVariantList w{m_f.comercio ? QStringLiteral("E") : QStringLiteral("S")};
        const QString from = afterLast(QStringLiteral("A"), QStringLiteral("NOME_PRODUTO"), QStringLiteral("CODPROD"), w);
        db::Recordset end(QStringLiteral("SELECT A.NOME_PRODUTO, A.CODPROD FROM SIS_PRODUTO A FORCE INDEX (ix_sis_produto_nome)"
                                         " WHERE A.SIT_REG = 'E' AND A.TC = ?") +
                              from + QStringLiteral(" ORDER BY A.NOME_PRODUTO, A.CODPROD LIMIT 1 OFFSET %1").arg(m_scanned - 1),
                          w);
        Position windowEnd;
        if (!end.EOF_()) windowEnd = Position{true, end[0].toString(), qint64(end[1].toLong())};
        rows = nameRows(windowEnd);
        if (windowEnd.set && productCount(rows) <= m_products) {
            // Too few there: the rest of the part, and every later one, from a piece's rows after it.
            const Pieces pieces = piecesOf(m_f.nome);
            m_read = Read::Piece;
            m_pieceTable = pieces.table;
            m_piece = rarest(pieces);
            m_windowEnd = windowEnd;
            rows += pieceRows();
        }
    }
    QStringList shown;
    for (const ProductRow& r : rows)
        if (shown.isEmpty() || shown.back() != r.codprod) shown << r.codprod;
    m_end = shown.size() <= m_products;
    if (!m_end) {
        const QString lastKept = shown.at(m_products - 1);
        while (!rows.isEmpty() && rows.back().codprod != lastKept) rows.removeLast();
    }
    if (rows.isEmpty()) return {};
    m_last = Position{true, rows.back().nome, rows.back().codprod.toLongLong()};
    return rows;
}

const LookupList* lookupListFor(const QString& kind) {
    static const QVector<LookupList> t = {
        {QStringLiteral("DG-TITULO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_TITULO"), QStringLiteral("cTIT"),
         QStringLiteral("NOME_TITULO"), QStringLiteral("TITULO"), 65280},
        {QStringLiteral("DG-MARCA"), QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("cMAR"), QStringLiteral("MARCA"),
         QStringLiteral("MARCA"), 16777088},
        {QStringLiteral("DG-GRUPO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_GRUPO"), QStringLiteral("cGRP"),
         QStringLiteral("NOME_GRUPO"), QStringLiteral("GRUPO"), 65535},
        {QStringLiteral("DG-MODELO"), QStringLiteral("sis_produto_servico_modelo"), QStringLiteral("cMODE"),
         QStringLiteral("NOME_MODELO"), QStringLiteral("MODELO"), -1},
        // The name panel offers the makers too; their rows list the products of that maker.
        {QStringLiteral("DG-FABRICANTE"), QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("cFABR"),
         QStringLiteral("FABRICANTE"), QStringLiteral("FABRICANTE"), -1},
    };
    for (const LookupList& l : t)
        if (l.kind == kind) return &l;
    return nullptr;
}

QVector<LookupRow> searchLookupList(const QString& kind, const QString& typed, NameMatch m) {
    QVector<LookupRow> rows;
    const LookupList* l = lookupListFor(kind);
    if (!l) return rows;
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(QStringLiteral("SELECT %1, %2 FROM %3 WHERE SIT_REG = 'E' AND %2").arg(l->codeColumn, l->nameColumn, l->table) + kLike,
                     {likePattern(typed, m)});
    for (; !rs.EOF_(); rs.MoveNext()) rows.push_back({rs[0].toString(), rs[1].toString()});
    return rows;
}

const ValueList* valueListFor(const QString& kind) {
    // The category's code is read from the list that was offered, which is also the
    // table a product's category refers to.
    static const QVector<ValueList> t = {
        {QStringLiteral("GRUPO"), QStringLiteral("INFORME O GRUPO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_GRUPO"),
         QStringLiteral("NOME_GRUPO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_GRUPO"), QStringLiteral("cGRP")},
        {QStringLiteral("CATEGORIA"), QStringLiteral("INFORME A CATEGORIA"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA"),
         QStringLiteral("CATEGORIA"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_CATEGORIA"), QStringLiteral("cCATEG")},
        {QStringLiteral("FABRICANTE"), QStringLiteral("INFORME O FABRICANTE"), QStringLiteral("SIS_PRODUTO_FABR"),
         QStringLiteral("FABRICANTE"), QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("cFABR")},
        {QStringLiteral("MARCA"), QStringLiteral("INFORME A MARCA"), QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("MARCA"),
         QStringLiteral("SIS_PRODUTO_FABR_MARCA"), QStringLiteral("cMAR")},
        {QStringLiteral("MODELO"), QStringLiteral("INFORME O MODELO"), QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"),
         QStringLiteral("NOME_MODELO"), QStringLiteral("SIS_PRODUTO_FABR_MARCA_MODE"), QStringLiteral("cMODE")},
        {QStringLiteral("TITULO"), QStringLiteral("INFORME O TITULO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_TITULO"),
         QStringLiteral("NOME_TITULO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_CAD_TITULO"), QStringLiteral("cTIT")},
        {QStringLiteral("TABELA"), QStringLiteral("INFORME A TABELA"), QStringLiteral("SIS_PRODUTO_ESTOQUE_TABELA"),
         QStringLiteral("TABELA_VENDA"), QStringLiteral("SIS_PRODUTO_ESTOQUE_TABELA"), QStringLiteral("cTABVDA")},
        {QStringLiteral("PROMOÇÃO"), QStringLiteral("INFORME A PROMOÇÃO"), QStringLiteral("SIS_PRODUTO_ESTOQUE_OFERTA"),
         QStringLiteral("NOME_OFERTA"), QStringLiteral("SIS_PRODUTO_ESTOQUE_OFERTA"), QStringLiteral("cORF")},
    };
    for (const ValueList& v : t)
        if (v.kind == kind) return &v;
    return nullptr;
}

std::optional<qint64> valueListCode(const QString& kind, const QString& name) {
    const ValueList* v = valueListFor(kind);
    if (!v || name.isEmpty()) return std::nullopt;
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1").arg(v->codeColumn, v->codeTable, v->listColumn), {name});
    if (rs.EOF_() || rs[0].isNull()) return std::nullopt;
    return rs[0].toLong();
}

bool productCodeExists(const QString& codigo) {
    shared::ConnectionScope scope(kMain);
    return !db::scalar(QStringLiteral("SELECT 1 FROM SIS_PRODUTO WHERE CODIGO = ? LIMIT 1"), {codigo}).isNull();
}

std::optional<qint64> findByPartNumber(const QString& kind, const QString& partNumber, bool comercio, bool servico,
                                       const QString& cPartn) {
    QString sql;
    QVariantList p;
    if (kind == QLatin1String("PN CLIENTE")) {
        sql = QStringLiteral("SELECT A.CODPROD FROM SIS_PRODUTO A JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = A.CODPROD"
                             " WHERE A.SIT_REG = 'E' AND B.SIT_REG = 'E' AND B.PN_CLIENTE = ?");
        p << partNumber;
        if (servico) sql += QStringLiteral(" AND A.TC = 'S'");
        else if (comercio) sql += QStringLiteral(" AND A.TC = 'E'");
        if (!cPartn.isEmpty()) {
            const auto scheme = parse::whole(cPartn);
            if (!scheme) return std::nullopt;
            sql += QStringLiteral(" AND B.cPARTN = ?");
            p << *scheme;
        }
    } else if (kind == QLatin1String("PN FORNECEDOR")) {
        sql = QStringLiteral("SELECT A.CODPROD FROM SIS_PRODUTO A JOIN sis_produto_pnfornecedor B ON B.CODPROD = A.CODPROD"
                             " WHERE A.SIT_REG = 'E' AND B.PN_FORN = ?");
        p << partNumber;
    } else {
        return std::nullopt;
    }
    sql += QStringLiteral(" ORDER BY A.CODPROD LIMIT 1");
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(sql, p);
    if (rs.EOF_() || rs[0].isNull()) return std::nullopt;
    return rs[0].toLong();
}

QString partNumberScheme(const QString& kind, const QString& partn) {
    QString sql = QStringLiteral("SELECT cPARTN FROM SIS_PRODUTO_PARTN WHERE PARTN = ? AND SIT_REG = 'E'");
    QVariantList p{partn};
    if (kind == QLatin1String("PN CLIENTE")) sql += QStringLiteral(" AND IDtRS = 1");
    else if (kind == QLatin1String("PN FORNECEDOR")) sql += QStringLiteral(" AND IDtRS = 4");
    sql += QStringLiteral(" ORDER BY cPARTN LIMIT 1");
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(sql, p);
    if (rs.EOF_()) return QString();
    return rs[0].toString();
}

ProductDetail productDetail(const QString& codprod, bool comercio, bool servico) {
    ProductDetail d;
    QString sql = QStringLiteral(
        "SELECT C.CODIGO, C.NOME_PRODUTO, C.NCM, C.cFamProd, B.PN_CLIENTE, COM.uCOM, TRIB.uTRIB, S.SPE, D.SITUACAO,"
        " F.FABRICANTE, M.MARCA, Q.QTD_ATUAL"
        " FROM SIS_PRODUTO C"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE S ON S.CODPROD = C.CODPROD"
        " LEFT JOIN fiscalztr_unidade_comercial COM ON COM.IduCOM = C.IduCOM"
        " LEFT JOIN fiscalztr_unidade_tributaria TRIB ON TRIB.IduTRIB = C.IduCOM"
        " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_SPE D ON D.SPE = S.SPE"
        " LEFT JOIN SIS_PRODUTO_PNCLIENTE B ON B.CODPROD = C.CODPROD AND B.SIT_REG = 'E'"
        " LEFT JOIN SIS_PRODUTO_FABR F ON F.cFABR = C.CFABR"
        " LEFT JOIN SIS_PRODUTO_FABR_MARCA M ON M.cMAR = C.CMAR"
        " LEFT JOIN SIS_PRODUTO_ESTOQUE_QTDE Q ON Q.CODPROD = C.CODPROD"
        " WHERE C.SIT_REG = 'E'");
    QVariantList p;
    if (comercio) sql += QStringLiteral(" AND C.TC = 'E'");
    else if (servico) sql += QStringLiteral(" AND C.TC = 'S'");
    if (!codprod.isEmpty()) {
        const auto key = parse::whole(codprod);
        if (!key) return d;
        sql += QStringLiteral(" AND C.CODPROD = ?");
        p << *key;
    }
    // The first part number of the product is the one the grid lists first.
    sql += QStringLiteral(" ORDER BY C.CODPROD, B.cPNCLIENTE LIMIT 1");
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(sql, p);
    if (rs.EOF_()) return d;
    d.found = true;
    d.codigo = rs[QStringLiteral("CODIGO")].toString();
    d.nome = rs[QStringLiteral("NOME_PRODUTO")].toString();
    d.pnCliente = rs[QStringLiteral("PN_CLIENTE")].toString();
    d.ncm = rs[QStringLiteral("NCM")].toString();
    d.fabricante = rs[QStringLiteral("FABRICANTE")].toString();
    d.marca = rs[QStringLiteral("MARCA")].toString();
    d.uCom = rs[QStringLiteral("uCOM")].toString();
    d.uTrib = rs[QStringLiteral("uTRIB")].toString();
    const db::Field q = rs[QStringLiteral("QTD_ATUAL")];
    d.qtdAtual = q.isNull() ? QStringLiteral("0") : q.toString();
    const db::Field spe = rs[QStringLiteral("SPE")];
    d.hasSpe = !spe.isNull();
    if (d.hasSpe) {
        d.spe = spe.toString();
        d.situacao = rs[QStringLiteral("SITUACAO")].toString();
    }
    d.cFamProd = rs[QStringLiteral("cFamProd")].toString();
    return d;
}

QVector<PartNumberRow> customerPartNumbers(const QString& codprod) {
    QVector<PartNumberRow> rows;
    const auto key = parse::whole(codprod);
    if (!key) return rows;
    shared::ConnectionScope scope(kMain);
    db::Recordset rs(QStringLiteral(
                         "SELECT A.cPNCLIENTE, B.PARTN, A.PN_CLIENTE, A.NOME_PNCLIENTE, P.CODIGO, P.NOME_PRODUTO"
                         " FROM SIS_PRODUTO_PNCLIENTE A"
                         " LEFT JOIN SIS_PRODUTO_PARTN B ON B.cPARTN = A.cPARTN"
                         " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                         " WHERE A.SIT_REG = 'E' AND P.CODPROD = ? ORDER BY A.cPNCLIENTE"),
                     {*key});
    for (; !rs.EOF_(); rs.MoveNext())
        rows.push_back({rs[0].toString(), rs[1].toString(), rs[2].toString(), rs[3].toString(), rs[4].toString(), rs[5].toString()});
    return rows;
}

int productNameFontSize(int length) {
    if (length <= 30) return 18;
    if (length <= 51) return 12;
    if (length <= 100) return 10;
    return 0;
}

} // namespace picker
