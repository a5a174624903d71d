#pragma once
#include "common/GridTable.h"
#include "common/step/Result.h"

#include <QString>
#include <QStringList>

// SIS_TAREFA, the task kinds a service task names by code: the register's list, its delete
// and every name in name order.
namespace tarefas {

// "CODIGO" and "NOME DA TAREFA".
const gridtable::Columns& registerColumns();
// Every kind, by code.
QString registerSql();
// Deletes the kind of that code as the register showed it (its name, `nameShown`), in one step;
// refused, with nothing deleted, when it was deleted or renamed elsewhere since.
step::Result<> excluir(qint64 code, const QString& nameShown);
// Every kind's name, active or not, in name order.
QStringList allNames();

} // namespace tarefas
