#include "tools/support/BreqRecord.h"
#include "common/step/PlainText.h"
#include "common/ChangedElsewhere.h"
#include "common/SharedAccess.h"
#include "common/SqlText.h"
#include "common/step/AsShown.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace breq {
namespace {
const QString kDoc = QStringLiteral("VANTORIS_DOC");

QVariant orNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
// A code label as a number; empty or not a number gives NULL.
QVariant code(const QString& t) {
    const std::optional<qint64> v = parse::whole(t);
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong));
}
bool isTipo(const Protocol& p, int tipo) { return parse::whole(p.tipo) == tipo; }

void refuseOk(const QString& text) { step::refuse(text, ui::vbOKOnly); }

// The protocol's texts as their columns hold them: the title is of one line.
const step::TextField kTituloField{QStringLiteral("O TITULO DO BREQ"), kTitulo};
const step::TextField kDetalheField{QStringLiteral("O DETALHE DO BREQ"), kDetalhe, step::Lines::Many};
const step::TextField kPosicaoField{QStringLiteral("A POSIÇÃO DO BREQ"), kDetalhe, step::Lines::Many};

// The checks of a new protocol ("GERAR"), in the console's order, then the columns' sizes.
void conferirGerar(const Protocol& p) {
    if (p.modulo.isEmpty()) refuseOk(QStringLiteral("POR FAVOR INFORME O MODULO DO SISTEMA VANTORIS"));
    if (p.formulario.isEmpty()) refuseOk(QStringLiteral("POR FAVOR INFORME O FORMULARIO DO SISTEMA VANTORIS"));
    if (p.detalhe.isEmpty()) refuseOk(QStringLiteral("POR FAVOR INFORME O DETALHE DA BREQ"));
    step::require(p.titulo, kTituloField);
    step::require(p.detalhe, kDetalheField);
    if (isTipo(p, kTipoCes) && !parse::key(p.nrErro))
        step::refuse(QStringLiteral("O PROTOCOLO DE CORREÇÃO NÃO TEM O ERRO DE ORIGEM - NADA FOI GRAVADO"));
}

// The checks of a position ("CONCLUIR").
void conferirPosicao(const Position& pos) {
    if (pos.detalhe.isEmpty()) refuseOk(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO BREQ"));
    if (pos.tipo.isEmpty()) refuseOk(QStringLiteral("POR FAVOR INFORME O TIPO DE POSIÇÃO DO BREQ"));
    step::require(pos.detalhe, kPosicaoField);
}

qint64 inserir(const Protocol& p, const Stamp& s) {
    return db::NewRow(QStringLiteral("VANTORIS_BREQ"))
        .set(QStringLiteral("IDtBREQ"), code(p.tipo))
        .set(QStringLiteral("PKE"), code(p.pke))
        .set(QStringLiteral("PRC"), code(p.prc))
        .set(QStringLiteral("CMS"), code(p.cms))
        .set(QStringLiteral("TITULO_BREQ"), orNull(p.titulo))
        .set(QStringLiteral("DESCRICAO_BREQ"), orNull(p.detalhe))
        .set(QStringLiteral("CUS"), s.cus ? QVariant(s.cus) : QVariant())
        .set(QStringLiteral("DT_EM"), s.date)
        .set(QStringLiteral("HR_EM"), s.time.toString(QStringLiteral("HH:mm:ss")))
        .set(QStringLiteral("SPK"), statusOfPriority(p.prioridade))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// The error a correction is filed from goes from open to taken, only while still open.
void vincularErro(const Protocol& p, qint64 nr) {
    const qint64 erro = *parse::key(p.nrErro);
    if (db::Execute(QStringLiteral("UPDATE VANTORIS_ERRO SET NR_BREQ = ?, SPK = ?, SIT_REG = 'E' "
                                   "WHERE NR_ERRO = ? AND SPK = ? AND SIT_REG = 'E'"),
                    {nr, kErroVinculado, erro, kErroAberto}) != 1)
        step::refuse(rules::changedElsewhere(rules::Noun::masculine(QStringLiteral("ERRO ") + QString::number(erro))), ui::vbOKOnly | ui::vbExclamation);
}

qint64 filed(const Protocol& p, const Stamp& s) {
    conferirGerar(p);
    const qint64 nr = inserir(p, s);
    if (isTipo(p, kTipoCes)) vincularErro(p, nr);
    return nr;
}

// The process's documentation status and the day it was set, written as "dd/mm/yyyy"; a
// protocol without a process has no row to write.
void statusProcesso(const QString& pke, const Position& status, const Stamp& s) {
    const std::optional<qint64> key = parse::key(pke);
    if (!key) return;
    SqlText upd;
    upd << QStringLiteral("UPDATE vantoris_doc_pke_processo SET SIT_REG = 'E'");
    if (const auto id = parse::whole(status.idpke)) upd.add(QStringLiteral(", IDPKE = ?"), {*id});
    upd.add(QStringLiteral(", DATA = ? WHERE PKE = ?"), {s.date.toString(QStringLiteral("dd/MM/yyyy")), *key});
    db::Execute(upd.text, upd.params);
}

template <class Fn>
step::Result<qint64> command(Fn&& body, std::source_location where = std::source_location::current()) {
    return step::run(
        [&] {
            step::Transaction tx(kDoc);
            shared::openOrFail(kDoc);
            const qint64 nr = body();
            tx.commit();
            return nr;
        },
        where);
}
} // namespace

const QString kNovo = QStringLiteral("NOVO");
const QString kAdicionar = QStringLiteral("ADICIONAR POSIÇÃO BREQ");
const QString kEncerrar = QStringLiteral("ENCERRAR POSIÇÃO BREQ");
const QString kNaoLocalizado = QStringLiteral(" PROTOCOLO BREQ NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO");

int statusOfPriority(const QString& prioridade) {
    if (prioridade == QLatin1String("MEDIA")) return 947;
    if (prioridade == QLatin1String("ALTA")) return 948;
    if (prioridade == QLatin1String("SUPER ALTA")) return 949;
    return 946;
}

step::Result<Found> localizar(const QString& typed) {
    // Digits only and within an INT key: anything else names no protocol, and no statement is sent.
    bool digits = !typed.isEmpty();
    for (const QChar c : typed) digits = digits && c.isDigit() && c.unicode() < 128;
    const std::optional<qint64> nr = digits ? parse::key(typed) : std::nullopt;
    if (nr) {
        shared::ConnectionScope c(kDoc);
        db::Recordset rs(QStringLiteral("SELECT NR_BREQ, IDtBREQ FROM VANTORIS_BREQ WHERE NR_BREQ = ?"), {*nr});
        if (!rs.EOF_()) return Found{rs[QStringLiteral("NR_BREQ")].toLong(), int(rs[QStringLiteral("IDtBREQ")].toLong())};
    }
    return step::Refusal{kNaoLocalizado, ui::vbOKOnly};
}

step::Result<qint64> salvar(const Protocol& p, const Stamp& s) {
    return command([&] { return filed(p, s); });
}

step::Result<qint64> gerarPds(const Protocol& p, const Position& status, const Stamp& s) {
    return command([&] {
        const std::optional<qint64> pke = parse::key(p.pke);
        if (!pke) refuseOk(QStringLiteral("POR FAVOR INFORME O PROCESSO"));
        // The process row is the lock: a second console waits here, then finds the first's protocol.
        if (db::Recordset(QStringLiteral("SELECT PKE FROM vantoris_doc_pke_processo WHERE PKE = ? FOR UPDATE"), {*pke}).EOF_())
            refuseOk(QStringLiteral("POR FAVOR INFORME O PROCESSO"));
        const QVariant first = db::scalar(QStringLiteral("SELECT NR_BREQ FROM VANTORIS_BREQ WHERE SIT_REG = 'E' AND PKE = ? AND IDtBREQ = ? "
                                                         "ORDER BY NR_BREQ LIMIT 1"),
                                          {*pke, code(p.tipo)});
        if (!first.isNull()) refuseOk(QStringLiteral(" PROTOCOLO BREQ JA EXITE  NR_BREQ >>> ") + first.toString());
        if (status.statusPds.isEmpty()) refuseOk(QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO PROCESSO BREQ"));
        step::require(p.titulo, kTituloField);
        step::require(p.detalhe, kDetalheField);
        const qint64 nr = inserir(p, s);
        statusProcesso(p.pke, status, s);
        return nr;
    });
}

step::Result<qint64> concluir(const Protocol& p, const Position& pos, const Stamp& s) {
    return command([&] {
        const bool novo = p.nr == kNovo;
        // Nothing is stored before the position itself is complete.
        conferirPosicao(pos);
        qint64 nr = 0;
        if (novo) nr = filed(p, s);
        else if (const auto key = parse::key(p.nr)) nr = *key;
        else step::refuse(kNaoLocalizado, ui::vbOKOnly);

        // The protocol as it was shown: a position entered meanwhile elsewhere, whatever
        // status it left, is not overwritten.
        QString sets = QStringLiteral("SIT_REG = 'E'") + rules::asshown::kCountsOneMore;
        db::Params values;
        if (!p.detalhe.isEmpty()) {
            step::require(p.detalhe, kDetalheField);
            sets += QStringLiteral(", DESCRICAO_BREQ = ?");
            values << p.detalhe;
        }
        std::optional<int> spk;
        if (pos.tipo == kAdicionar) spk = statusOfPriority(p.prioridade);
        else if (pos.tipo == kEncerrar) spk = kFechado;
        if (spk) {
            sets += QStringLiteral(", SPK = ?");
            values << *spk;
        }
        // A new protocol was filed just now, at the count every new one starts at; a stored
        // one is written only as it was shown.
        const rules::Noun protocol = rules::Noun::masculine(QStringLiteral("PROTOCOLO BREQ ") + QString::number(nr));
        const int style = ui::vbOKOnly | ui::vbExclamation;
        step::changeAsShown({QStringLiteral("VANTORIS_BREQ"), QStringLiteral("NR_BREQ = ? AND SIT_REG = 'E'"), {nr}, rules::asshown::kCountIs,
                             {novo ? QVariant(0) : rules::asshown::countRead(p.versionShown)}, rules::goneRefusal(protocol, style),
                             rules::movedRefusal(protocol, style)},
                            sets, values);

        db::NewRow(QStringLiteral("vantoris_breq_pds_arqposicao"))
            .set(QStringLiteral("NR_BREQ"), nr)
            .set(QStringLiteral("POSICAO_BREQ"), pos.detalhe)
            .set(QStringLiteral("CUS"), s.cus ? QVariant(s.cus) : QVariant())
            .set(QStringLiteral("DT_EM"), s.date)
            .set(QStringLiteral("HR_EM"), s.time.toString(QStringLiteral("HH:mm:ss")))
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();

        // Closing a correction closes the errors taken into it.
        if (isTipo(p, kTipoCes) && spk == kFechado)
            db::Execute(QStringLiteral("UPDATE VANTORIS_ERRO SET SPK = ?, SIT_REG = 'E' WHERE NR_BREQ = ? AND SPK = ?"),
                        {kFechado, nr, kErroVinculado});
        statusProcesso(p.pke, pos, s);
        return nr;
    });
}

} // namespace breq
