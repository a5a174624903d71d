/*
 * Turns lines of the work list into rows of IMPRCORREIO for one workstation. fromListRow reads a
 * line by cell position, and stage replaces the workstation's earlier rows in one transaction.
 */
#include "tools/tasks/TaskStaging.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"

namespace gerserv {

StagedTask fromListRow(const QStringList& cells) {
    // A line with fewer than eight cells gives empty texts for the rest instead of reading past
    // its end.
    auto cell = [&](int c) { return c < cells.size() ? cells.at(c) : QString(); };
    StagedTask t;
    t.nrMsg = cell(7);
    t.status = cell(0);
    t.nomeEmitente = cell(1);
    t.dtEm = cell(2);
    t.hora = cell(3);
    t.assunto = cell(4);
    // Only a new task gets "E"; cf, texto and nomeUsuario have no cell and stay empty here.
    if (cell(5) == QLatin1String("NOVA MENSAGEM")) t.sitServ = QStringLiteral("E");
    t.nomeRedator = cell(6);
    return t;
}

step::Result<> stage(qint64 workstation, const QList<StagedTask>& rows) {
    const QString main = QStringLiteral("VANTORIS");
    return step::run([&] {
        step::Transaction tx(main);
        shared::openOrFail(main);
        // Deleted in the same transaction as the inserts, so the old rows go only if the new ones
        // are committed.
        db::Execute(QStringLiteral("DELETE FROM IMPRCORREIO WHERE cCUVNT = ?"), {workstation});
        for (const StagedTask& t : rows) {
            db::NewRow row(QStringLiteral("IMPRCORREIO"));
            row.set(QStringLiteral("cCUVNT"), workstation);
            auto text = [&](const char* column, const QString& v) {
                if (!v.isEmpty()) row.set(QString::fromLatin1(column), v);
            };
            // A text that gives no whole number leaves its column unset, and the row is still
            // written.
            auto number = [&](const char* column, const QString& v) {
                if (const auto n = parse::whole(v)) row.set(QString::fromLatin1(column), *n);
            };
            number("NR_MSG", t.nrMsg);
            text("STATUS", t.status);
            text("NOME_EMITENTE", t.nomeEmitente);
            text("DT_EM", t.dtEm);
            text("HORA", t.hora);
            text("ASSUNTO", t.assunto);
            text("SIT_SERV", t.sitServ);
            text("NOME_REDATOR", t.nomeRedator);
            number("CF", t.cf);
            text("TEXTO", t.texto);
            text("NOME_USUARIO", t.nomeUsuario);
            row.Update();
        }
        tx.commit();
    });
}

} // namespace gerserv
