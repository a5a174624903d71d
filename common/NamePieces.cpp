/*
 * Cuts a typed text into overlapping pieces and picks the one the server expects to be cheapest to
 * read. A caller passes the result of of to rarest, which needs at least one piece, so an empty
 * list must be handled before that call.
 */
#include "common/NamePieces.h"
#include "db/Sql.h"

#include <QSet>

namespace namepieces {

const QString kKey = QStringLiteral("CRC32(WEIGHT_STRING(CONVERT(? USING utf8mb4) COLLATE utf8mb4_unicode_ci))");

QStringList of(const QString& typed, int length) {
    // Counted in code points, so a letter outside the first plane is never split.
    const QList<uint> cps = typed.toUcs4();
    QStringList all;
    QSet<QString> seen;
    for (int i = 0; i + length <= cps.size(); ++i) {
        const QString piece = QString::fromUcs4(reinterpret_cast<const char32_t*>(cps.constData() + i), length);
        if (!seen.contains(piece.toCaseFolded())) {
            seen.insert(piece.toCaseFolded());
            all << piece;
        }
    }
    constexpr int kMost = 8;
    if (all.size() <= kMost) return all;
    QStringList some;
    // Ten pieces give the indexes 0, 1, 2, 3, 5, 6, 7 and 9.
    for (int k = 0; k < kMost; ++k) some << all.at(k * (all.size() - 1) / (kMost - 1));
    return some;
}

QString rarest(const QString& table, const QStringList& pieces, const QString& where, const QVariantList& values) {
    if (pieces.size() == 1) return pieces.first();
    QStringList reads;
    QVariantList p;
    for (const QString& piece : pieces) {
        reads << QStringLiteral("SELECT 1 FROM %1 WHERE CHAVE = %2").arg(table, kKey) + where;
        p << piece << values;
    }
    int best = 0;
    double fewest = -1;
    db::Recordset rs(QStringLiteral("EXPLAIN ") + reads.join(QStringLiteral(" UNION ALL ")), p);
    for (; !rs.EOF_(); rs.MoveNext()) {
        // EXPLAIN numbers the SELECTs of the union from 1 in their order, so id - 1 is the piece's
        // index.
        const int i = int(rs[QStringLiteral("id")].toLong()) - 1;
        const double rows = rs[QStringLiteral("rows")].toDouble();
        if (i < 0 || i >= pieces.size() || (fewest >= 0 && rows >= fewest)) continue;
        best = i;
        fewest = rows;
    }
    return pieces.at(best);
}

} // namespace namepieces
