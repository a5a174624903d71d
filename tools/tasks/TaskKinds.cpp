/*
 * Describes the list of SIS_TAREFA, reads its names and deletes one kind. The delete compares the
 * stored name with the one shown, inside one transaction, so a row changed in between is refused
 * and stays.
 */
#include "tools/tasks/TaskKinds.h"
#include "common/SharedAccess.h"
#include "common/ChangedElsewhere.h"
#include "common/step/AsShown.h"
#include "common/step/Step.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

namespace tarefas {

const gridtable::Columns& registerColumns() {
    // Built at the first call and kept for the program's life, so the reference returned stays
    // valid.
    static const gridtable::Columns c = [] {
        gridtable::Column code, name;
        code.title = QStringLiteral("CODIGO");
        code.width = 900;
        code.align = ui::FlexGrid::CenterCenter;
        code.source = QStringLiteral("CODIGO_TAREFA");
        name.title = QStringLiteral("NOME DA TAREFA");
        name.width = 5000;
        name.align = ui::FlexGrid::LeftCenter;
        name.source = QStringLiteral("NOME_TAREFA");
        return gridtable::Columns{code, name};
    }();
    return c;
}

QString registerSql() { return QStringLiteral("SELECT CODIGO_TAREFA, NOME_TAREFA FROM SIS_TAREFA ORDER BY CODIGO_TAREFA"); }

step::Result<> excluir(qint64 code, const QString& nameShown) {
    const QString main = QStringLiteral("VANTORIS");
    return step::run([&] {
        step::Transaction tx(main);
        shared::openOrFail(main);
        const rules::Noun what = rules::Noun::feminine(QStringLiteral("TAREFA ") + QString::number(code));
        // A null name in the table counts as an empty one on both sides: IFNULL turns the stored
        // null into a text, and a null nameShown is replaced because = is never true against null.
        step::removeAsShown({QStringLiteral("SIS_TAREFA"), QStringLiteral("CODIGO_TAREFA = ?"), {code}, QStringLiteral("IFNULL(NOME_TAREFA, '') = ?"),
                             {nameShown.isNull() ? QStringLiteral("") : nameShown}, rules::goneRefusal(what, step::kWarning, rules::kNadaExcluido),
                             rules::movedRefusal(what, step::kWarning, rules::kNadaExcluido)});
        tx.commit();
    });
}

QStringList allNames() {
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    // There is no DISTINCT, so a name held by two kinds comes twice.
    db::Recordset rs(QStringLiteral("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE NOME_TAREFA IS NOT NULL ORDER BY NOME_TAREFA"));
    QStringList names;
    for (; !rs.EOF_(); rs.MoveNext()) names << rs[QStringLiteral("NOME_TAREFA")].toString();
    return names;
}

} // namespace tarefas
