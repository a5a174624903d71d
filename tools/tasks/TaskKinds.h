#pragma once
#include "common/GridTable.h"

#include <QString>
#include <QStringList>

// SIS_TAREFA, the task kinds a service task names by code: the register's list, its delete
// and every name in name order.
namespace tarefas {

// "CODIGO" and "NOME DA TAREFA".
const gridtable::Columns& registerColumns();
// Every kind, by code.
QString registerSql();
// Deletes the kind of that code in one step (a code without a row deletes nothing).
void excluir(qint64 code);
// Every kind's name, active or not, in name order.
QStringList allNames();

} // namespace tarefas
