/*
 * Inserts, marks and deletes rows of SIS_GERSERV, and builds the columns, statement and empty
 * caption of the list that shows them. Each write runs inside step::run with one transaction on
 * kMain and commits as its last act. A mark or a delete goes through onTask, which settles the
 * employee, and asShown, which ties the write to the row's number, its CF and the SPK the screen
 * showed. employeeOf and workListSql find the employee by the same condition and have to stay
 * alike, or writes would miss the rows listed.
 */
#include "tools/tasks/ServiceTask.h"
#include "common/SharedAccess.h"
#include "common/ChangedElsewhere.h"
#include "common/step/AsShown.h"
#include "common/step/Parse.h"
#include "common/step/PlainText.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

namespace gerserv {
namespace {
const QString kMain = QStringLiteral("VANTORIS");
// Sets an explicit null for an empty text; STATUS, ACAO and TEXTO are instead left out of the row
// when empty.
QVariant orNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The task's texts as their columns hold them; the task's own text is the only one of many lines.
const step::TextField kTextoField{QStringLiteral("O TEXTO DA TAREFA"), kTexto, step::Lines::Many};
const step::TextField kStatusField{QStringLiteral("A PRIORIDADE DA TAREFA"), 20};
const step::TextField kTpServField{QStringLiteral("O TIPO DE SERVIÇO"), 20};
const step::TextField kAcaoField{QStringLiteral("A AÇÃO DA TAREFA"), 60};
const step::TextField kUsuarioField{QStringLiteral("O NOME DO DESTINATARIO"), 120};
const step::TextField kEmitenteField{QStringLiteral("O NOME DO EMITENTE"), 120};
const step::TextField kRedatorField{QStringLiteral("O NOME DO REDATOR"), 120};

// A task no longer in the employee's list, and what was not done of it.
QString notInList(const QString& notDone) { return QStringLiteral("ESTA TAREFA NÃO ESTÁ NA SUA LISTA - ") + notDone; }
} // namespace

const QString kOpNovo = QStringLiteral("SERVIÇO NOVO"), kOpLidos = QStringLiteral("SERVIÇO LIDOS"),
              kOpArquivado = QStringLiteral("SERVIÇO ARQUIVADO"), kOpAndamento = QStringLiteral("SERVIÇO ANDAMENTO"),
              kOpPendente = QStringLiteral("SERVIÇO PENDENTE");

const QString kNaoLida = QStringLiteral("A TAREFA NÃO FOI MARCADA COMO LIDA"), kNaoArquivada = QStringLiteral("A TAREFA NÃO FOI ARQUIVADA");
const QString kNaoExcluida = notInList(rules::kNadaExcluido);
const QString kNaoGravada = QStringLiteral("A TAREFA NÃO FOI GRAVADA - POR FAVOR TENTE NOVAMENTE");

step::Result<qint64> incluir(const NewTask& t) {
    return step::run([&] {
        const std::optional<qint64> cf = parse::key(t.cf);
        // The *cf further down is read without a test, which holds only because a refusal leaves
        // the step here.
        if (!cf) step::refuse(QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"), ui::vbOKOnly);
        // A task name the register lacks has the code 0, kept as the screen showed it.
        const std::optional<qint64> tarefa = parse::whole(t.codigoTarefa);
        // All texts are checked before the transaction opens, and their order here decides which
        // refusal comes first when several are wrong.
        for (const auto& [text, field] : {std::pair{&t.texto, &kTextoField}, std::pair{&t.status, &kStatusField}, std::pair{&t.tpServ, &kTpServField},
                                          std::pair{&t.acao, &kAcaoField}, std::pair{&t.nomeUsuario, &kUsuarioField},
                                          std::pair{&t.nomeEmitente, &kEmitenteField}, std::pair{&t.nomeRedator, &kRedatorField}})
            step::require(*text, *field);
        step::Transaction tx(kMain);
        shared::openOrFail(kMain);
        db::NewRow row(QStringLiteral("SIS_GERSERV"));
        if (!t.status.isEmpty()) row.set(QStringLiteral("STATUS"), t.status);
        // The hour is kept as 24-hour text, so 3:05 in the afternoon becomes "15:05:00". For the
        // task code the optional is tested, not its number, so a code of 0 is stored as 0 and not
        // as null.
        row.set(QStringLiteral("DT_EM"), t.dtEm)
            .set(QStringLiteral("HORA"), t.hora.toString(QStringLiteral("HH:mm:ss")))
            .set(QStringLiteral("CF"), *cf)
            .set(QStringLiteral("TP_SERV"), orNull(t.tpServ))
            .set(QStringLiteral("CODIGO_TAREFA"), tarefa ? QVariant(*tarefa) : QVariant());
        if (!t.acao.isEmpty()) row.set(QStringLiteral("ACAO"), t.acao);
        if (!t.texto.isEmpty()) row.set(QStringLiteral("TEXTO"), t.texto);
        row.set(QStringLiteral("NOME_USUARIO"), orNull(t.nomeUsuario))
            .set(QStringLiteral("NOME_EMITENTE"), orNull(t.nomeEmitente))
            .set(QStringLiteral("NOME_REDATOR"), orNull(t.nomeRedator))
            .set(QStringLiteral("SPK"), kNova);
        const qint64 nr = row.Update();
        // A write that gave no number stored nothing the list can find: an error, never a save.
        if (nr <= 0) step::refuse(kNaoGravada, ui::vbOKOnly | ui::vbCritical);
        // The number is tested before this line, so an insert refused for it is never committed.
        tx.commit();
        return nr;
    });
}

namespace {
constexpr int kStyle = ui::vbOKOnly | ui::vbExclamation;

// The employee's task at the status its screen showed; the refusals say what was not done.
step::AsShown asShown(qint64 nr, qint64 employee, std::optional<qint64> shown, const QString& notDone) {
    // Not in his list any more: deleted elsewhere, and the list shows it gone once read again.
    step::Refusal notHis{notInList(notDone), kStyle};
    notHis.moved = true;
    // Two conditions, each with its own refusal: the key finds the employee's row, the second
    // compares its status. For task 12 of employee 7 shown as 850, the row needs NR_GERSERV 12, CF
    // 7 and SPK still 850; if it is 851 by now, movedRefusal answers. A null status is matched by
    // <=>, since a plain = is never true for null.
    return {QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV = ? AND CF = ?"), {nr, employee}, QStringLiteral("SPK <=> ?"),
            {shown ? QVariant(*shown) : QVariant(QMetaType(QMetaType::LongLong))}, notHis,
            rules::movedRefusal(rules::Noun::feminine(QStringLiteral("TAREFA ") + QString::number(nr)), kStyle, notDone)};
}

// A write of the employee's task as shown, as one step.
template <class Fn>
step::Result<> onTask(std::optional<qint64> employee, const QString& notDone, Fn&& write) {
    // The commit follows as soon as the write returns, so a write that fails has to leave by a
    // refusal or an error, not by a plain return.
    return step::run([&] {
        // The list's own condition is the write's: another employee's task is never touched.
        if (!employee) step::refuse(notInList(notDone), kStyle);
        step::Transaction tx(kMain);
        shared::openOrFail(kMain);
        write(*employee);
        tx.commit();
    });
}
} // namespace

step::Result<> marcar(qint64 nr, Write w, std::optional<qint64> employee, std::optional<qint64> shown) {
    // Has to come first: the choices below treat whatever is not Ler as an archiving, so Incluir
    // would otherwise set 852.
    if (w == Write::Incluir) return step::Done{};
    const QString notDone = w == Write::Ler ? kNaoLida : kNaoArquivada;
    return onTask(employee, notDone, [&](qint64 cf) {
        step::changeAsShown(asShown(nr, cf, shown, notDone), QStringLiteral("SPK = ?"), {w == Write::Ler ? kLida : kArquivada});
    });
}

// The bare text is passed on because onTask and asShown add the "not in your list" part
// themselves; kNaoExcluida already holds it and would show it twice.
step::Result<> excluir(qint64 nr, std::optional<qint64> employee, std::optional<qint64> shown) {
    return onTask(employee, rules::kNadaExcluido, [&](qint64 cf) { step::removeAsShown(asShown(nr, cf, shown, rules::kNadaExcluido)); });
}

std::optional<qint64> employeeOf(qint64 userCode) {
    // A user code of 0 gives nothing without a query, and an empty employee is what makes onTask
    // refuse a write.
    if (userCode == 0) return std::nullopt;
    shared::ConnectionScope c(kMain);
    const db::Field f = db::scalarField(
        QStringLiteral("SELECT cRS FROM SIS_SRS_USUARIO WHERE CUS = ? AND IDtRS = ? AND SIT_REG = 'E' LIMIT 1"), {userCode, kTipoFuncionario});
    if (f.isNull()) return std::nullopt;
    return f.toLong();
}

const QStringList& options() {
    static const QStringList o = {kOpNovo, kOpLidos, kOpArquivado, kOpAndamento, kOpPendente};
    return o;
}

const QStringList& orders() {
    // workListSql compares these texts letter by letter; a choice changed only here would leave
    // the list without an ORDER BY.
    static const QStringList o = {QStringLiteral("NOME"), QStringLiteral("EMITENTE"), QStringLiteral("EMISSÃO")};
    return o;
}

const gridtable::Columns& workListColumns() {
    static const gridtable::Columns c = [] {
        gridtable::Columns t;
        // The pointer returned is into the list and may dangle after the next append, so it is
        // used at once, as SITUACÃO does.
        auto col = [&](const char* title, int width, const char* source, gridtable::Fmt fmt = gridtable::Fmt::Text) {
            gridtable::Column x;
            x.title = QString::fromUtf8(title);
            x.width = width;
            x.align = ui::FlexGrid::CenterCenter;
            x.source = QString::fromLatin1(source);
            x.fmt = fmt;
            t << x;
            return &t.last();
        };
        // The order of these calls is relied on elsewhere: fromListRow in TaskStaging.cpp reads
        // the cells by position, from STATUS at 0 to NR_GERSERV at 7.
        col("STATUS", 1000, "STATUS");
        col("EMITENTE", 4000, "NOME_EMITENTE");
        col("DATA EMISSÃO", 1500, "DT_EM", gridtable::Fmt::Date);
        col("HORA", 1000, "HORA");
        col("AÇÃO", 2000, "ACAO");
        // Composed from SPK, which the statement therefore has to select though no column shows
        // it. 850 gives "NOVA MENSAGEM", a text fromListRow compares with, and 852 or a null gives
        // an empty cell.
        col("SITUACÃO", 2500, "")->compose = [](const gridtable::RowView& r) {
            const db::Field spk = r[QStringLiteral("SPK")];
            if (spk.isNull()) return QString();
            switch (spk.toInt()) {
            case kNova: return QStringLiteral("NOVA MENSAGEM");
            case kLida: return QStringLiteral("MSG LIDA");
            default: return QString();
            }
        };
        col("REDATOR", 2500, "NOME_REDATOR");
        col("TAREFA", 2500, "NR_GERSERV");
        return t;
    }();
    return c;
}

SqlText workListSql(qint64 userCode, const QString& option, const QString& order) {
    SqlText sql;
    // When the user has no employee link the inner SELECT yields null, and CF = null is true for
    // no row, so the list comes out empty without a separate test.
    sql.add(QStringLiteral("SELECT NR_GERSERV, STATUS, NOME_EMITENTE, DT_EM, HORA, ACAO, SPK, NOME_REDATOR FROM SIS_GERSERV WHERE CF ="
                           " (SELECT U.cRS FROM SIS_SRS_USUARIO U WHERE U.CUS = ? AND U.IDtRS = ? AND U.SIT_REG = 'E' LIMIT 1)"),
            {userCode, kTipoFuncionario});
    // Each option's status condition; "SERVIÇO ANDAMENTO" and any other text: every status.
    static const struct { const QString* option; const char* condition; } conditions[] = {
        {&kOpNovo, " AND SPK = 850"}, {&kOpLidos, " AND SPK = 851"}, {&kOpArquivado, " AND SPK = 852"}, {&kOpPendente, " AND SPK <> 852"},
    };
    // At most one condition is added, as the four texts differ. The numbers repeat kNova, kLida
    // and kArquivada and have to change with them. A row with a null SPK fails even <> 852, so it
    // shows only where no condition applies.
    for (const auto& c : conditions)
        if (option == *c.option) sql << QString::fromLatin1(c.condition);
    static const struct { const char* choice; const char* clause; } orderBy[] = {
        {"NOME", " ORDER BY NOME_EMITENTE, NR_GERSERV"}, {"EMITENTE", " ORDER BY NOME_REDATOR, NR_GERSERV"}, {"EMISSÃO", " ORDER BY DT_EM, NR_GERSERV"},
    };
    // Runs after the conditions because ORDER BY must end the statement; NR_GERSERV keeps rows
    // with equal values in a fixed order.
    for (const auto& o : orderBy)
        if (order == QString::fromUtf8(o.choice)) sql << QString::fromLatin1(o.clause);
    return sql;
}

QString emptyCaption(const QString& option) {
    if (option == kOpNovo) return QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO");
    if (option == kOpLidos) return QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO LIDAS DISPONIVEL NO MOMENTO");
    if (option == kOpArquivado) return QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO ARQUIVADO NO MOMENTO");
    if (option == kOpPendente) return QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO PENDENTE NO MOMENTO");
    return QString();
}

} // namespace gerserv
