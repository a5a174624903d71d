#include "tools/support/RcfiRecord.h"
#include "common/step/PlainText.h"
#include "common/step/Step.h"
#include "forms/AccessLog.h"
#include "common/BusinessLookups.h"
#include "common/ChangedElsewhere.h"
#include "forms/DateChecks.h"
#include "common/SharedAccess.h"
#include "common/step/AsShown.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"

namespace rcfi {
namespace {
const QString kMain = QStringLiteral("VANTORIS");
const QString kLog = QStringLiteral("VANTORIS_LOG");
const QString kMascaraVazia = QStringLiteral("__/__/____");
const QString kNaoLocalizado = QStringLiteral(" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO");

// A code label holds a code once it reads a number above 0 (a name without a row reads "0").
bool hasCode(const QString& label) { return parse::key(label).has_value(); }

QVariant whole(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong)); }

// The report's texts as their columns hold them; the title and the developer are of one line.
const step::TextField kTituloField{QStringLiteral("O TITULO DO RCFI"), kTitulo};
const step::TextField kDetalheField{QStringLiteral("O DETALHE DO RCFI"), kDetalhe, step::Lines::Many};
const step::TextField kSolucaoField{QStringLiteral("A SOLUÇÃO DO RCFI"), kDetalhe, step::Lines::Many};
const step::TextField kDesenvolvedorField{QStringLiteral("O DESENVOLVEDOR DO RCFI"), 0, step::Lines::One, step::kTextBytes};
} // namespace

const QString kSemStatus = QStringLiteral(
    "A POSIÇÃO TECNICA ESCOLHIDA NÃO DEFINE O STATUS DO RCFI (SOMENTE AS POSIÇOES 1, 2 E 3) - NADA FOI GRAVADO");
const QString kSemAcesso = QStringLiteral("SOMENTE O SUPORTE TECNICO (NIVEL DE ACESSO 5) PODE RESPONDER O RCFI - NADA FOI GRAVADO");
const QString kDataInvalida = QStringLiteral("POR FAVOR INFORME A DATA CORRETA");

qint64 inserir(const Report& r) {
    step::require(r.titulo.toString(), kTituloField);
    step::require(r.detalhe.toString(), kDetalheField);
    shared::openOrFail(kMain);
    return db::NewRow(QStringLiteral("VANTORIS_RCFI"))
        .set(QStringLiteral("IDtRCFI"), r.tipo)
        .set(QStringLiteral("CMS"), r.cms)
        .set(QStringLiteral("CFS"), r.cfs)
        .set(QStringLiteral("PKE"), r.pke)
        .set(QStringLiteral("PRI"), r.prioridade)
        .set(QStringLiteral("TITULO_RCFI"), r.titulo)
        .set(QStringLiteral("DETALHE_RCFI"), r.detalhe)
        .set(QStringLiteral("CUS"), r.cus)
        .set(QStringLiteral("DT_EM"), r.em.date())
        .set(QStringLiteral("HR_EM"), r.em.time().toString(QStringLiteral("HH:mm:ss")))
        .set(QStringLiteral("SPK"), kStatusAberto)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

step::Result<qint64> registrarLogAberto(const Report& r, qint64 cus) {
    qint64 nr = 0;
    bool stored = false;
    // One step over two connections: a try the server undid runs again from where it stopped.
    const step::Result<> done = step::run([&] {
        if (stored) {
            // The report is stored: a try the server undid runs only the release again.
            step::Transaction logTx(kLog);
            LIBERAR_VANTORIS_LOG(cus);
            logTx.commit();
            return;
        }
        step::Transaction tx(kMain);
        nr = inserir(r);
        if (LIBERAR_VANTORIS_LOG_JUNTO(kMain, cus)) {
            tx.commit();
            return;
        }
        // The log on a server of its own: its change commits right after the report, so a
        // failure between the two leaves the report stored and the access still open (the
        // next sign-in asks again), never an access released without its report.
        step::Transaction logTx(kLog);
        LIBERAR_VANTORIS_LOG(cus);
        tx.commit();
        stored = true;
        logTx.commit();
    });
    if (done.refused()) return done.refusedAs<qint64>();
    return nr;
}

std::optional<step::Refusal> conferir(const Placement& p) {
    // Each level of the tree needs its list's text and its code; then the title and the detail.
    const struct {
        const QString& text;
        const QString* code;
        const char* field;
    } order[] = {
        {p.modulo, &p.cms, "Modulo do Sistema"},
        {p.assunto, &p.ast, "Assunto do Sistema"},
        {p.topico, &p.top, "Topico do Sistema"},
        {p.procedimento, &p.prc, "Procedimento do Sistema"},
        {p.processo, &p.pke, "Processo do Sistema"},
        {p.titulo, nullptr, "Titulo do RCFI"},
        {p.detalhe, nullptr, "Detalhe do RCFI"},
    };
    for (const auto& o : order) {
        const QString field = QString::fromLatin1(o.field);
        if (o.code && (o.text.isEmpty() || !hasCode(*o.code))) return requiredPairMissing(field);
        if (!o.code && o.text.isEmpty()) return requiredMissing(field);
    }
    return std::nullopt;
}

step::Result<qint64> solicitar(const Report& r) {
    return step::run([&] {
        // One insert that reads nothing: no isolation of its own to set.
        db::Transaction tx(kMain);
        const qint64 nr = inserir(r);
        tx.commit();
        return nr;
    });
}

const QList<PositionStatus>& positionStatuses() {
    static const QList<PositionStatus> t = {{1, 999}, {2, 971}, {3, 972}};
    return t;
}

std::optional<int> statusOf(std::optional<qint64> position) {
    if (!position) return std::nullopt;
    for (const PositionStatus& p : positionStatuses())
        if (p.position == *position) return p.status;
    return std::nullopt;
}

step::Result<> responder(const Answer& a) {
    return step::run([&] {
        const std::optional<qint64> nr = parse::key(a.rcfi);
        if (!nr) step::refuse(kNaoLocalizado, ui::vbOKOnly);
        if (OBTER_NA_SHA_ACESSO(a.cus) != kNivelSuporte) step::refuse(kSemAcesso);
        const std::optional<int> status = statusOf(parse::whole(a.pTecSis));
        if (!status) step::refuse(kSemStatus);
        std::optional<QDate> fim;
        if (!parse::blank(a.dtFim) && a.dtFim != kMascaraVazia) {
            fim = parse::date(a.dtFim);
            if (!fim || !fim->isValid()) step::refuse(kDataInvalida, ui::vbOKOnly);
        }
        step::require(a.solucao, kSolucaoField);
        step::require(a.desenvolvedor, kDesenvolvedorField);

        // Only what was given is written, and only to the report as it was shown: an answer
        // given meanwhile elsewhere, whatever status it left, is never overwritten.
        QString sets = QStringLiteral("SIT_REG = 'E'") + rules::asshown::kCountsOneMore;
        db::Params values;
        auto given = [&](const char* column, const QVariant& v) {
            sets += QStringLiteral(", %1 = ?").arg(QString::fromLatin1(column));
            values << v;
        };
        for (const auto& [column, text] : {std::pair{"pTecSis", &a.pTecSis}, std::pair{"sTecSis", &a.sTecSis}, std::pair{"jRCFI", &a.jRCFI}})
            if (const auto code = parse::whole(*text)) given(column, *code);
        if (fim) given("DT_FIM", *fim);
        if (!a.solucao.isEmpty()) given("SOLUCAO", a.solucao);
        if (!a.desenvolvedor.isEmpty()) given("DESENVOLVEDOR", a.desenvolvedor);
        given("SPK", *status);

        step::Transaction tx(kMain);
        shared::openOrFail(kMain);
        const rules::Noun report = rules::Noun::masculine(QStringLiteral("RCFI ") + QString::number(*nr));
        const int style = ui::vbOKOnly | ui::vbExclamation;
        step::changeAsShown({QStringLiteral("VANTORIS_RCFI"), QStringLiteral("RCFI = ? AND SIT_REG = 'E'"), {*nr}, rules::asshown::kCountIs,
                             {rules::asshown::countRead(a.versionShown)}, rules::goneRefusal(report, style), rules::movedRefusal(report, style)},
                            sets, values);
        tx.commit();
    });
}

} // namespace rcfi
