#include "purchasing/RequestWriters.h"
#include "common/step/PlainText.h"
#include "common/BusinessLookups.h"
#include "common/ChangedElsewhere.h"
#include "common/SharedAccess.h"
#include "common/Conversions.h"
#include "common/step/Parse.h"
#include "common/step/WorkQueue.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "purchasing/RequestGrids.h"

#include <QVariant>
#include <algorithm>

namespace scpra {

const QString kUnicoItem = QStringLiteral(
    "O SISTEMA NÃO PERMITE A EXCLUSÃO DE UM UNICO ITEM , NESTE CASO PROCEDA COM A EXCLUSÃO DO PEDIDO");

namespace {

const QString kSemSolicitacao = QStringLiteral("NENHUMA SOLICITAÇÃO DE COMPRA INFORMADA - NADA FOI GRAVADO");
const QString kSemItem = QStringLiteral("NENHUM ITEM DA SOLICITAÇÃO DE COMPRA SELECIONADO - NADA FOI GRAVADO");
const QString kQuantidade = QStringLiteral("A QUANTIDADE INFORMADA NÃO É UM NUMERO VALIDO - NADA FOI GRAVADO");
// The justification as the entry takes it: a text of many lines.
const step::TextField kJustificativa{QStringLiteral("A JUSTIFICATIVA DA SOLICITAÇÃO"), 255, step::Lines::Many};
const QString kSemPosicao = QStringLiteral(
    "EXISTEM ITEMS DA SOLICITAÇÃO SEM A POSIÇÃO DO SUPERVISOR ,POSICIONE TODOS OS ITEMS ANTES DE CONCLUIR - NADA FOI GRAVADO");
const QString kSemStatus = QStringLiteral(
    "A SOLICITAÇÃO DE COMPRA NÃO TEM STATUS DEFINIDO ,POR FAVOR INFORME AO SUPERVISOR - NADA FOI GRAVADO");

QVariant nullInt() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant orNull(const std::optional<qint64>& v) { return v ? QVariant(*v) : nullInt(); }
QVariant textOrNull(const QString& t) { return t.isEmpty() ? nullText() : QVariant(t); }
QString hora(const RequestStep& s) { return s.time.toString(QStringLiteral("HH:mm:ss")); }

qint64 requestOf(const RequestStep& s) {
    if (!s.nScpra || *s.nScpra <= 0) step::refuse(kSemSolicitacao);
    return *s.nScpra;
}

// At most the 255 characters the entry takes; a request's own justification an earlier version
// stored longer (`stored` characters) is taken back at that length or shorter, never lengthened.
void justificationFits(const RequestStep& s, qint64 stored = 0) {
    step::TextField field = kJustificativa;
    field.chars = int(std::max<qint64>(field.chars, stored));
    step::require(s.justificativa, field);
}

// Each action runs as one unit of work and lets its connection go.
template <class Fn>
auto act(RequestStep& s, Fn&& body) {
    auto result = step::run(s, [&] {
        step::Transaction tx;
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            tx.commit();
        } else {
            auto given = body();
            tx.commit();
            return given;
        }
    });
    db::FECHAR_CONEXAO();
    return result;
}

// Another workstation changed what this one showed: nothing is written, and the screen reads
// the request again.
[[noreturn]] void moved(const rules::Noun& what) { step::refuse(rules::movedRefusal(what, step::kWarning)); }
rules::Noun requestNamed(qint64 nr) { return rules::Noun::masculine(QStringLiteral("PEDIDO DE SOLICITAÇÃO DE COMPRA ") + QString::number(nr)); }
rules::Noun itemNamed(qint64 nr, qint64 item) {
    return rules::Noun::masculine(QStringLiteral("ITEM ") + QString::number(item) + QStringLiteral(" DA SOLICITAÇÃO DE COMPRA ") + QString::number(nr));
}

// The request's header, locked until the action ends: its status and record state; with the
// item on the panel, whether that item holds what the grid showed (one statement locks both).
struct Header {
    bool found = false;
    std::optional<qint64> spk;
    QString sitReg;
    qint64 justification = 0;   // the stored justification's length in characters
    bool itemAsShown = false;
};
Header lockHeader(qint64 nr, const RequestStep* item = nullptr) {
    QString sql = QStringLiteral("SELECT H.SPK, H.SIT_REG, IFNULL(CHAR_LENGTH(H.JUSTIFICATIVA), 0) AS TAMANHO_JUSTIFICATIVA");
    db::Params p;
    if (item) {
        sql += QStringLiteral(", A.ID_LINHA FROM COMPRA_SCPRA H LEFT JOIN COMPRA_SCPRA_ARQPEDIDO A ON A.NR_SCPRA = H.NR_SCPRA AND A.CODPROD = ? "
                              "AND A.ITEM = ? AND ") + itemVersion() + QStringLiteral(" = ?");
        p << *item->codprod << *item->item << item->itemShown;
    } else {
        sql += QStringLiteral(" FROM COMPRA_SCPRA H");
    }
    db::Recordset rs(sql + QStringLiteral(" WHERE H.NR_SCPRA = ? LIMIT 1 FOR UPDATE"), p << nr);
    Header h;
    if (rs.EOF_()) return h;
    h.found = true;
    if (!rs["SPK"].isNull()) h.spk = rs["SPK"].toLong();
    h.sitReg = rs["SIT_REG"].toString();
    h.justification = rs["TAMANHO_JUSTIFICATIVA"].toLong();
    h.itemAsShown = item && !rs["ID_LINHA"].isNull();
    return h;
}

// The header locked and still as the screen showed it: active, at the status shown (and at
// `needed` when given); with `item`, the item on the panel locked too and still as the grid
// showed it. Otherwise nothing is written.
Header lockAsShown(const RequestStep& s, qint64 nr, std::optional<qint64> needed = std::nullopt, bool item = false) {
    const Header h = lockHeader(nr, item ? &s : nullptr);
    if (!h.found || h.sitReg != QLatin1String("E") || h.spk != s.spk || (needed && h.spk != needed)) moved(requestNamed(nr));
    if (item && !h.itemAsShown) moved(itemNamed(nr, *s.item));
    return h;
}

// The request's row of the work queue: entered at the step that follows its status, or moved
// there with that status; the comment says who acts next.
void writeQueue(const RequestStep& s, qint64 nr, qint64 status) {
    const qint64 next = status > INT32_MAX || status < INT32_MIN ? 0 : OBTER_OUT_PKE_STATUS(int(status));
    db::Recordset row(QStringLiteral("SELECT NR_FLUXO FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA' AND NR_CTRL = ? FOR UPDATE"), {nr});
    if (row.EOF_()) {
        db::NewRow(QStringLiteral("FLUXO_TRABALHO"))
            .set(QStringLiteral("CTRL"), QStringLiteral("SCPRA"))
            .set(QStringLiteral("NR_CTRL"), nr)
            .set(QStringLiteral("IDflx"), 9)
            .set(QStringLiteral("CF_FLX"), 0)
            .set(QStringLiteral("CFS"), orNull(s.cfs))
            .set(QStringLiteral("COMENTARIO"), queueComment(next, s.formTitle, s.previousContext))
            .set(QStringLiteral("STATUS_FLX"), QStringLiteral("NORMAL"))
            .set(QStringLiteral("PKE"), next)
            .set(QStringLiteral("CUS"), s.cus ? QVariant(s.cus) : nullInt())
            .set(QStringLiteral("DT_EM"), s.date)
            .set(QStringLiteral("HR_EM"), hora(s))
            .set(QStringLiteral("SPK"), status)
            .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
            .Update();
        return;
    }
    // The row moves with the request: its step, status and who acts next.
    const QString comment = next == 706 ? QStringLiteral("SCPRA - AGUARDA SUPERVISOR - POSICIONAR") : queueComment(next, s.formTitle, s.previousContext);
    db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET PKE = ?, SPK = ?, COMENTARIO = ? WHERE CTRL = 'SCPRA' AND NR_CTRL = ?"),
                {next, status, comment, nr});
}

} // namespace

std::optional<int> nextStatus(std::optional<qint64> pke, RequestState state, int accessLevel, bool anyItemRejected) {
    if (pke == 705) return accessLevel > 2 ? kAprovada : kAguardaSupervisor;
    if (pke != 706) return std::nullopt;
    switch (state) {
    case RequestState::Aprovar: return kAprovada;
    case RequestState::Reprovar: return kReprovado;
    case RequestState::Concluir: return anyItemRejected ? kConcluidaComReprova : kAprovada;
    default: return std::nullopt;
    }
}

QString queueComment(qint64 pke, const QString& formTitle, const QString& previousContext) {
    struct Row {
        const char* context;   // nullptr: the screen's title is the caller's context
        const char* comment;
    };
    static const Row supervisor[] = {
        {nullptr, "SCPRA - AGUARDA SUPERVISOR - POSICIONAR"},
        {"TECNICO", "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
        {"VIZOR", "SCPRA - AGUARDA SUPERVISOR VIZOR - POSICIONAR"},
        {"CONTROLE GERAL", "SCPRA - AGUARDA SUPERVISOR ADM - POSICIONAR"},
        {"S.TECNICO", "SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
        {"CENTRAL COMPRAS", "SCPRA - AGUARDA SUPERVISOR COMPRA - POSICIONAR"},
    };
    if (pke == 706) {
        for (const Row& r : supervisor) {
            const bool hit = r.context ? previousContext == QString::fromUtf8(r.context) : formTitle == previousContext;
            if (hit) return QString::fromUtf8(r.comment);
        }
    }
    if (pke == 707) return QStringLiteral("SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA");
    return QStringLiteral("OUTROS");
}

bool requestAsShown(const RequestStep& s) {
    if (!s.nScpra) return false;
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT SPK, SIT_REG FROM COMPRA_SCPRA WHERE NR_SCPRA = ?"), {*s.nScpra});
    if (rs.EOF_() || rs["SIT_REG"].toString() != QLatin1String("E")) return false;
    const std::optional<qint64> spk = rs["SPK"].isNull() ? std::nullopt : std::optional<qint64>(rs["SPK"].toLong());
    return spk == s.spk;
}

step::Result<qint64> salvar(RequestStep& s) {
    return act(s, [&] {
        justificationFits(s);
        if (!s.estoque) s.estoque = 0;
        const std::optional<int> status = nextStatus(s.pke, s.state, s.accessLevel, false);
        const qint64 nr = db::NewRow(QStringLiteral("COMPRA_SCPRA"))
                              .set(QStringLiteral("IDtSCPRA"), orNull(s.tipo))
                              .set(QStringLiteral("TE"), s.estoque.value_or(0))
                              .set(QStringLiteral("DOE"), orNull(s.depto))
                              .set(QStringLiteral("STATUS_PEDIDO"), textOrNull(s.statusPedido))
                              .set(QStringLiteral("JUSTIFICATIVA"), s.justificativa)
                              .set(QStringLiteral("CUS"), s.cus ? QVariant(s.cus) : nullInt())
                              .set(QStringLiteral("DT_EM"), s.date)
                              .set(QStringLiteral("HR_EM"), hora(s))
                              .set(QStringLiteral("SPK"), status ? QVariant(*status) : nullInt())
                              .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                              .Update();
        // The number is this insert's own key, whatever another workstation inserted meanwhile.
        s.nScpra = nr;
        s.spkNew = status;
        s.spk = status;
        return nr;
    });
}

step::Result<> gravarItem(RequestStep& s) {
    return act(s, [&] {
        const qint64 nr = requestOf(s);
        if (!s.codprod || !s.item) step::refuse(kSemItem);
        if (s.qtdeUnread) step::refuse(kQuantidade);
        const bool position = s.state == RequestState::Aprovar || s.state == RequestState::Reprovar;
        // A position is taken only while the request waits for the supervisor; a quantity only
        // while the request is as the requester saw it; either only on the item as shown.
        lockAsShown(s, nr, position ? std::optional<qint64>(kAguardaSupervisor) : std::nullopt, true);
        QStringList set;
        db::Params p;
        if (s.state == RequestState::Alterar && s.qtde) {
            set << QStringLiteral("QTDE_SOL = ?");
            p << s.qtde->toVariant();
        }
        if (position) {
            set << QStringLiteral("POSICAO_SCPRA = ?") << QStringLiteral("CF_PSCPRA = ?") << QStringLiteral("DT_PSCPRA = ?")
                << QStringLiteral("HR_PSCPRA = ?");
            p << (s.state == RequestState::Aprovar ? QStringLiteral("APROVADA") : QStringLiteral("REPROVADA"))
              << (s.cus ? QVariant(s.cus) : nullInt()) << s.date << hora(s);
        }
        if (s.qtde) {
            set << QStringLiteral("QTDE_SCPRA = ?");
            p << s.qtde->toVariant();
        }
        if (!s.statusItem.isEmpty()) {
            set << QStringLiteral("STATUS_SCPRA = ?");
            p << s.statusItem;
        }
        if (s.spkNew) {
            set << QStringLiteral("SPK = ?");
            p << *s.spkNew;
        }
        if (set.isEmpty()) return;
        db::Execute(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO A SET ") + set.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE A.NR_SCPRA = ? AND A.CODPROD = ? AND A.ITEM = ? AND ") + itemVersion() + QStringLiteral(" = ?"),
                    p << nr << *s.codprod << *s.item << s.itemShown);
    });
}

step::Result<> excluirItem(RequestStep& s) {
    return act(s, [&] {
        const qint64 nr = requestOf(s);
        if (!s.codprod || !s.item) step::refuse(kSemItem);
        // The header's lock keeps a second deletion of the same request waiting: together
        // they could otherwise leave it without items. An item another workstation removed or
        // changed is told before the count: this one deletes nothing either way.
        lockAsShown(s, nr, std::nullopt, true);
        const qint64 items = db::Field(db::scalar(QStringLiteral("SELECT COUNT(*) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"), {nr})).toLong();
        if (items <= 1) step::refuse(kUnicoItem);
        if (db::Execute(QStringLiteral("DELETE A FROM COMPRA_SCPRA_ARQPEDIDO A WHERE A.NR_SCPRA = ? AND A.CODPROD = ? AND A.ITEM = ? AND ") +
                            itemVersion() + QStringLiteral(" = ?"),
                        {nr, *s.codprod, *s.item, s.itemShown}) == 0)
            moved(itemNamed(nr, *s.item));
    });
}

step::Result<> concluir(RequestStep& s) {
    return act(s, [&] {
        const qint64 nr = requestOf(s);
        std::optional<int> status;
        if (s.pke == 706) {
            // Concluded once, on the items as the supervisor saw them: a second conclusion, or
            // one after a change to an item elsewhere, writes nothing.
            justificationFits(s, lockAsShown(s, nr, kAguardaSupervisor).justification);
            if (lockItemVersions(nr) != s.itemsShown) moved(requestNamed(nr));
            db::Recordset items(QStringLiteral("SELECT SUM(CASE WHEN SIT_REG = 'E' AND (POSICAO_SCPRA IS NULL OR POSICAO_SCPRA NOT IN "
                                               "('APROVADA', 'REPROVADA')) THEN 1 ELSE 0 END) AS SEM_POSICAO, "
                                               "SUM(CASE WHEN SPK = 163 THEN 1 ELSE 0 END) AS REPROVADOS "
                                               "FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"),
                                {nr});
            if (items["SEM_POSICAO"].toLong() > 0) step::refuse(kSemPosicao);
            status = nextStatus(s.pke, RequestState::Concluir, s.accessLevel, items["REPROVADOS"].toLong() > 0);
        } else {
            justificationFits(s, lockAsShown(s, nr).justification);
            status = nextStatus(s.pke, RequestState::Concluir, s.accessLevel, false);
        }
        QString sql = QStringLiteral("UPDATE COMPRA_SCPRA SET JUSTIFICATIVA = ?");
        db::Params p{s.justificativa};
        if (status) {
            sql += QStringLiteral(", SPK = ?");
            p << *status;
        }
        db::Execute(sql + QStringLiteral(" WHERE NR_SCPRA = ?"), p << nr);
        s.spkNew = status;
        if (status) {
            s.spk = status;
            writeQueue(s, nr, *status);
        }
    });
}

step::Result<> encerrar(RequestStep& s) {
    return act(s, [&] {
        const qint64 nr = requestOf(s);
        // The queue row takes the request's own status, as the screen showed it.
        const Header h = lockAsShown(s, nr);
        if (!h.spk) step::refuse(kSemStatus);
        writeQueue(s, nr, *h.spk);
    });
}

step::Result<> anular(RequestStep& s) {
    return act(s, [&] {
        const qint64 nr = requestOf(s);
        // Annulled only as shown; its queue row goes with it.
        lockAsShown(s, nr);
        db::Execute(QStringLiteral("UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = ?"), {nr});
        db::Execute(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = ?"), {nr});
        step::follow(step::Document::Scpra, nr);
    });
}

step::Result<> imprimir(RequestStep& s) {
    return act(s, [&] {
        const qint64 nr = requestOf(s);
        const QVariant posto = s.workstation ? QVariant(s.workstation) : nullInt();
        // A workstation's print replaces its own staged rows only.
        db::Execute(QStringLiteral("DELETE FROM ESTOQUEIMPR_SCPRA WHERE cCUVNT <=> ?"), {posto});
        db::Execute(QStringLiteral("DELETE FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE cCUVNT <=> ?"), {posto});
        db::NewRow row(QStringLiteral("ESTOQUEIMPR_SCPRA"));
        row.set(QStringLiteral("cCUVNT"), posto)
            .set(QStringLiteral("NR_CTRLE"), nr)
            .set(QStringLiteral("TIPO_SCPRA"), s.tipoNome)
            .set(QStringLiteral("CF_ESCPRA"), s.comprador)
            // The stock type's code, in the text column the staging keeps it in.
            .set(QStringLiteral("TE"), s.estoque ? QString::number(*s.estoque) : QString());
        if (!s.statusPedido.isEmpty()) row.set(QStringLiteral("STATUS_PEDIDO"), s.statusPedido);
        // The staged copy is as wide as the request's own: the printout shows the text whole.
        if (!s.justificativa.isEmpty()) row.set(QStringLiteral("JUSTIFICATIVA"), s.justificativa);
        if (!s.departamento.isEmpty()) row.set(QStringLiteral("NOME_DEPTO"), s.departamento);
        db::Recordset h(QStringLiteral("SELECT DT_EM, HR_EM FROM COMPRA_SCPRA WHERE NR_SCPRA = ?"), {nr});
        row.set(QStringLiteral("DATA_EMISSAO"), !h.EOF_() && !h["DT_EM"].isNull()
                                                    ? h["DT_EM"].value().toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                    : s.emitida);
        if (!h.EOF_() && !h["DT_EM"].isNull()) row.set(QStringLiteral("DT_ESCPRA"), h["DT_EM"].value());
        if (!h.EOF_() && !h["HR_EM"].isNull()) row.set(QStringLiteral("HR_ESCPRA"), h["HR_EM"].value());
        CARREGAR_DADOS_EMPRESA(row);
        row.Update();
        // The detail rows are the request's items, as the item grid shows them.
        db::Execute(QStringLiteral("INSERT INTO ESTOQUEIMPR_SCPRA_DETALHES (cCUVNT, NR_CTRLE, ITEM, C_PECA, NOME_PECA, QTD_CPRA, TIPO_SCPRA, "
                                   "SITUACAO, POSICAO_SCPRA, DT_PSCPRA, FUNCIONARIO_PSCPRA, STATUS_CPRA) "
                                   "SELECT ?, A.NR_SCPRA, CAST(A.ITEM AS CHAR), P.CODIGO, P.NOME_PRODUTO, "
                                   "CAST(CAST(COALESCE(A.QTDE_SCPRA, A.QTDE_SOL) AS DOUBLE) AS CHAR), ?, Z.STATUS, A.POSICAO_SCPRA, "
                                   "DATE_FORMAT(A.DT_PSCPRA, '%d/%m/%Y'), U.NOME, A.STATUS_CPRA "
                                   "FROM COMPRA_SCPRA_ARQPEDIDO A LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                                   "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CF_PSCPRA LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK "
                                   "WHERE A.NR_SCPRA = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM"),
                    {posto, textOrNull(s.tipoNome), nr});
    });
}

} // namespace scpra
