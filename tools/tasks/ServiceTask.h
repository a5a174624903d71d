#pragma once
#include "common/GridTable.h"
#include "common/SqlText.h"
#include "common/step/Step.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// SIS_GERSERV: the service tasks one user writes for an employee, their statuses and the work
// list of the employee signed in. Every write is one step (one transaction); the key of a new
// task is the one its insert produced.
namespace gerserv {

inline constexpr int kNova = 850, kLida = 851, kArquivada = 852;
// The party kind of the employee register in the user's link (SIS_SRS_USUARIO.IDtRS).
inline constexpr int kTipoFuncionario = 3;
// The longest task text the table keeps.
inline constexpr int kTexto = 255;

// A new task as the screen gathers it; an empty text leaves its column unwritten.
struct NewTask {
    QString status;          // "IMEDIATO", "NORMAL", "URGENTE" or empty
    QDate dtEm;
    QTime hora;
    QString cf;              // the recipient's employee code, as its label shows it
    QString tpServ, acao;
    QString codigoTarefa;    // the task kind's code, as its label shows it
    QString texto;
    QString nomeUsuario;     // the recipient's name
    QString nomeEmitente;
    QString nomeRedator;     // the writer's name
};

// What the writer does to a task: add it, mark it read or archived.
enum class Write { Incluir, Ler, Arquivar };

// Adds the task (status 850) and gives back the number its insert produced; an employee code or
// a task code that is not a number, a text longer than its column or one holding a control
// character, is refused and stores nothing.
step::Result<qint64> incluir(const NewTask& t);
// Marks the task read (851) or archived (852) when it is one of the employee's own at the status
// the screen showed (`shown`, its SPK); refused otherwise, with nothing written, saying what was
// not done (kNaoLida, kNaoArquivada): for a task not in his list (any more: moved, the list is
// read again), and, moved, for one another workstation marked since.
step::Result<> marcar(qint64 nr, Write w, std::optional<qint64> employee, std::optional<qint64> shown);
// Deletes the task as the screen showed it, refused as the mark is.
step::Result<> excluir(qint64 nr, std::optional<qint64> employee, std::optional<qint64> shown);

// The employee the signed-in user is, through his employee link; nothing for a user without one.
std::optional<qint64> employeeOf(qint64 userCode);

// The work list's options and order choices, as the screen's lists offer them.
extern const QString kOpNovo, kOpLidos, kOpArquivado, kOpAndamento, kOpPendente;
const QStringList& options();
const QStringList& orders();

// The eight columns of the work list.
const gridtable::Columns& workListColumns();
// The one statement of the list of the user's own employee record (through his employee link)
// for an option and an order choice; a user without the link lists nothing.
SqlText workListSql(qint64 userCode, const QString& option, const QString& order);
// The caption the hint shows when the option finds nothing (empty: left as it is).
QString emptyCaption(const QString& option);

extern const QString kNaoExcluida;   // a delete of a task that is not in the user's list
// What a refused mark says was not done.
extern const QString kNaoLida, kNaoArquivada;
extern const QString kNaoGravada;    // an insert that stored nothing

} // namespace gerserv
