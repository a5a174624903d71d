#pragma once
#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

// The product picker's searches over the product register, callable without the
// screen: each takes what the screen's controls hold and returns rows. Each opens
// the main database and closes it again; typed texts go in as bound values.
namespace picker {

// How a typed name is matched: "COMEÇO", "Q.Q PARTE", "FIM".
enum class NameMatch { Start, Anywhere, End };

// The LIKE pattern of a typed text: its % and _ match themselves.
QString likePattern(const QString& typed, NameMatch m);
// The text read backwards, character by character (as the database's REVERSE).
QString reversed(const QString& s);

// The filters of the product list, as the picker's controls hold them.
struct ProductFilter {
    QString kind;               // CMBCSTESTOQUE
    bool comercio = true;       // OPTTIPO_COMERCIO
    bool servico = false;       // OPTTIPO_SERVICO
    QString te = QStringLiteral("1");   // LBLTE: "1".."5", "TP" or empty
    QString producao;           // CmbProducao text
    QString cpe;                // LBLCPE
    bool atual = false;         // OPTATUAL ("Atual"); "Geral" otherwise
    QString codProcura;         // LBLCODPROCURA
    QString codigo;             // TXTCODIGOESTOQUE
    QString nome;               // TXTPESQUISA
    NameMatch match = NameMatch::Anywhere;
    QString codprod;            // LBLCODPROD
    QString ordem;              // CMBORDEM
};

// One row of the product layout of GRIDESTOQUE; a null column is an empty text.
struct ProductRow {
    QString codprod, codigo, pnCliente, nome, categoria, fabricante, marca;
};

// The product list: one statement, one row per product and active customer part number.
QVector<ProductRow> searchProducts(const ProductFilter& f);

// The product list a part at a time, for a grid that fetches its rows as the user scrolls: each
// next() gives the rows of the next products, none after the last. All the parts together are
// searchProducts' rows in its order. A "containing", "ending with" or "starting with" name
// search in name order comes in parts of `products` products; any other list comes whole, in
// its first part.
class ProductPages {
public:
    static constexpr int kFirstScreen = 100;
    // The kind's names a part looks the text up in, in name order, before it reads a piece's rows instead.
    static constexpr int kScanned = 1000;
    explicit ProductPages(ProductFilter f, int products = kFirstScreen, int scanned = kScanned);
    QVector<ProductRow> next();
    bool atEnd() const { return m_end; }
private:
    struct Position {
        bool set = false;
        QString name;
        qint64 key = 0;
    };
    ProductFilter m_f;
    int m_products, m_scanned;
    bool m_paged = false, m_end = false;
    // The last product given, and the end of the names a window held before the pieces were read.
    Position m_last, m_windowEnd;
    // Where the next part is read: the names of the kind, or one piece's rows in name order.
    enum class Read { Names, Piece } m_read = Read::Names;
    QString m_piece, m_pieceTable;
};

// A lookup list of the name panel ("DG-" kinds).
struct LookupList {
    QString kind, table, codeColumn, nameColumn, word;
    qint64 colour = -1;         // -1: the grid's own colour
};
const LookupList* lookupListFor(const QString& kind);
// Marker in column 0 of a lookup-list row.
extern const QString kLookupMarker;   // "DUPLO GRIDCK-SELECIONA PRODUTOS"

struct LookupRow {
    QString code, name;
};
// The active entries of the kind's list whose name matches; empty for a kind without a list.
QVector<LookupRow> searchLookupList(const QString& kind, const QString& typed, NameMatch m);

// The value-list kinds of the lookup-list panel (FRAPROCURA).
struct ValueList {
    QString kind, caption, listTable, listColumn, codeTable, codeColumn;
};
const ValueList* valueListFor(const QString& kind);
// Code of the entry of the kind's list whose name is the text; nothing when none
// (or when its code is null).
std::optional<qint64> valueListCode(const QString& kind, const QString& name);

// Whether any product row carries that code (active or not, of any kind).
bool productCodeExists(const QString& codigo);

// Part-number search: the product key of the first active product carrying the part number.
std::optional<qint64> findByPartNumber(const QString& kind, const QString& partNumber, bool comercio, bool servico,
                                       const QString& cPartn);
// Key of the active part-number scheme of that name (owner kind 1 for "PN CLIENTE",
// 4 for "PN FORNECEDOR", any for other kinds); empty text when none.
QString partNumberScheme(const QString& kind, const QString& partn);

// The chosen product's detail (tab "PRODUTO").
struct ProductDetail {
    bool found = false;
    QString codigo, nome, pnCliente, ncm, fabricante, marca, uCom, uTrib;
    QString qtdAtual;           // "0" when the product has no quantity
    bool hasSpe = false;
    QString spe, situacao;
    QString cFamProd;
};
ProductDetail productDetail(const QString& codprod, bool comercio, bool servico);

struct PartNumberRow {
    QString cPnCliente, partn, pnCliente, nomePnCliente, codigo, nome;
};
// The active customer part numbers of the product.
QVector<PartNumberRow> customerPartNumbers(const QString& codprod);

// Font size of the chosen product's name by its length; 0 keeps the size.
int productNameFontSize(int length);

} // namespace picker
