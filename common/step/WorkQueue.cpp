#include "common/step/WorkQueue.h"
#include "db/Sql.h"

#include <QVariantList>

namespace step {

namespace {

struct Source {
    const char* kind;
    const char* table;
    const char* key;
    bool hasState;   // the document's own SIT_REG says whether it is still active
};

const Source& sourceOf(Document d) {
    static const Source kSources[] = {
        {"OS", "OS_ARQUIVO_POSICAO", "NR_OS", false},
        {"RMX", "VIZOR_RMX", "RMX", true},
        {"RME", "VIZOR_RME", "RME", true},
        {"RMR", "VIZOR_RMR", "RMR", true},
        {"SCPRA", "COMPRA_SCPRA", "NR_SCPRA", true},
    };
    return kSources[int(d)];
}

} // namespace

QString queueKind(Document d) { return QString::fromLatin1(sourceOf(d).kind); }

void follow(Document d, const QList<qint64>& numbers) {
    QVariantList keys;
    for (qint64 n : numbers)
        if (n > 0 && !keys.contains(n)) keys << n;
    if (keys.isEmpty()) return;
    const Source& s = sourceOf(d);
    const QString table = QString::fromLatin1(s.table), key = QStringLiteral("D.") + QString::fromLatin1(s.key);
    QString sql;
    if (s.hasState) {
        // A document gone (an abandoned RME) or no longer active takes its row with it.
        sql = QStringLiteral("UPDATE FLUXO_TRABALHO F LEFT JOIN ") + table + QStringLiteral(" D ON ") + key +
              QStringLiteral(" = F.NR_CTRL SET F.SPK = IF(") + key + QStringLiteral(" IS NULL, F.SPK, D.SPK), F.SIT_REG = IF(") + key +
              QStringLiteral(" IS NULL, 'X', D.SIT_REG)");
    } else {
        // An order is followed by its active position.
        sql = QStringLiteral("UPDATE FLUXO_TRABALHO F JOIN ") + table + QStringLiteral(" D ON ") + key +
              QStringLiteral(" = F.NR_CTRL AND D.SIT_REG = 'E' SET F.SPK = D.SPK");
    }
    sql += QStringLiteral(" WHERE F.CTRL = ? AND F.SIT_REG = 'E' AND F.NR_CTRL IN (%1)");
    db::ExecuteIn(sql, {queueKind(d)}, keys);
}

} // namespace step
