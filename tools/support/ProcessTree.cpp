/*
 * Keeps four linked lists in step: a choice writes its code into the level's label, and in the
 * first three levels it also empties the levels below and fills the next list. The labels are the
 * only store of the chosen codes, so a handler sets its caption before it fills the next list, and
 * later handlers read it back as a number. Flags and callbacks in Host vary these steps per
 * screen. The second part lists the framed controls and binds them to the levels, which has to
 * happen before attach takes the Host.
 */
#include "tools/support/ProcessTree.h"
#include "forms/DocLookups.h"
#include "common/SharedAccess.h"
#include "forms/ListControls.h"
#include "common/SqlText.h"
#include "db/Sql.h"
#include "platform/Form.h"

namespace {
const QString kDoc = QStringLiteral("VANTORIS_DOC");
} // namespace

// The Host is moved in, so later changes to the caller's own Host do not reach the tree. The
// handlers capture this, so the tree must outlive them and stay at the same address.
void ProcessTree::attach(Host host) {
    m_h = std::move(host);
    m_h.subject.list->Click = [this] { CMBDOC_AST_Click(); };
    m_h.topic.list->Click = [this] { CMBDOC_TOPICO_Click(); };
    m_h.procedure.list->Click = [this] { CMBDOC_PROCEDIMENTO_Click(); };
    m_h.step.list->Click = [this] { CMBPROCESSOS_Click(); };
}

// A choice whose list text was emptied does nothing at all.
void ProcessTree::run(const Level& level, const std::function<void(const QString&)>& fn) {
    hostProc(*m_h.form, level.procedure, [&] {
        const QString chosen = level.list->Text();
        if (!chosen.isEmpty()) fn(chosen);
    });
}

// The levels from this one down lose their choice: what they showed belonged to the old parent.
void ProcessTree::emptyBelow(const Level& from) {
    bool below = false;
    for (Level* l : {&m_h.topic, &m_h.procedure, &m_h.step}) {
        // Levels are matched by address, so from has to be a member of m_h; a copy would match
        // nothing and clear nothing. Once matched, below stays true: m_h.procedure leaves the
        // topic alone and clears procedure and step.
        below = below || l == &from;
        if (!below) continue;
        l->code->clear();
        l->list->setCurrentIndex(-1);
        l->list->setEditText(QString());
    }
}

void ProcessTree::CMBDOC_AST_Click() {
    run(m_h.subject, [this](const QString& chosen) {
        // This callback runs before the subject's label is rewritten, so it still sees the earlier
        // codes; those of the other three levels run last, after their code is set.
        if (m_h.onSubject) m_h.onSubject();
        m_h.procedure.code->setVisible(false);
        if (m_h.subjectHidesTopicCode) m_h.topic.code->setVisible(false);
        m_h.subject.code->setCaption(QString::number(OBTER_ASSUNTO(chosen)));
        emptyBelow(m_h.topic);
        if (m_h.showsSubjectCode) m_h.subject.code->setVisible(true);
        m_h.topic.frame->setVisible(true);
        m_h.topic.list->setVisible(true);
        m_h.procedure.frame->setVisible(false);
        m_h.step.frame->setVisible(false);
        if (m_h.quietLists) {
            shared::clearList(m_h.topic.list);
            shared::ConnectionScope c(kDoc);
            shared::fillList(m_h.topic.list,
                             QStringLiteral("SELECT NOME_TOPICO FROM vantoris_doc_ast_topico WHERE SIT_REG = 'E' AND AST = ? ORDER BY NOME_TOPICO"),
                             {m_h.subject.code->Caption().toLongLong()});
            return;
        }
        CARREGAR_COMBO_DOC_FILTRO(m_h.topic.list, QStringLiteral("vantoris_doc_ast_topico"), QStringLiteral("NOME_TOPICO"),
                                  QStringLiteral("AST"), m_h.subject.code);
    });
}

void ProcessTree::CMBDOC_TOPICO_Click() {
    run(m_h.topic, [this](const QString& chosen) {
        m_h.procedure.code->setVisible(false);
        m_h.topic.code->setVisible(true);
        m_h.topic.code->setCaption(QString::number(OBTER_TOPICO_ASSUNTO(chosen, m_h.subject.code->Caption().toLongLong())));
        emptyBelow(m_h.procedure);
        m_h.procedure.list->setVisible(true);
        m_h.procedure.frame->setVisible(true);
        m_h.step.frame->setVisible(false);
        if (!m_h.quietLists) {
            CARREGAR_COMBO_DOC_FILTRO(m_h.procedure.list, QStringLiteral("vantoris_doc_ast_procedimento"),
                                      QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("TOP"), m_h.topic.code);
            if (m_h.onTopic) m_h.onTopic();
            return;
        }
        const qint64 top = m_h.topic.code->Caption().toLongLong();
        SqlText sql;
        sql << QStringLiteral("SELECT A.NOME_PROCEDIMENTO FROM vantoris_doc_ast_procedimento AS A");
        if (mappedTopic()) mapped(sql);
        else sql.add(QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.TOP = ?"), {top});
        sql << QStringLiteral(" ORDER BY A.NOME_PROCEDIMENTO");
        shared::clearList(m_h.procedure.list);
        {
            shared::ConnectionScope c(kDoc);
            shared::fillList(m_h.procedure.list, sql.text, sql.params);
        }
        if (m_h.onTopic) m_h.onTopic();
    });
}

// The special topics gather procedures of any topic through the module map, where the module
// offers them under the subject and the topic chosen.
bool ProcessTree::mappedTopic() const {
    // Both ends count: 975 and 977 are mapped, 974 and 978 are not. An empty caption reads as 0. A
    // Host without a moduleCode label gets false, which keeps mapped from following a null label.
    const qint64 top = m_h.topic.code->Caption().toLongLong();
    return m_h.moduleCode && top >= 975 && top <= 977;
}

void ProcessTree::mapped(SqlText& sql) const {
    // The LEFT JOIN keeps procedures without a map row, but a condition on a B column drops them,
    // because NULL equals no value. Callers test mappedTopic first, so the topic caption is filled
    // and B.TOP is always among the conditions.
    sql << QStringLiteral(" LEFT JOIN vantoris18_modulo_ast_top_prc AS B ON B.PRC = A.PRC WHERE A.SIT_REG = 'E'");
    const struct { const char* column; const ui::Label* label; } by[] = {
        {"B.CMS", m_h.moduleCode}, {"B.AST", m_h.subject.code}, {"B.TOP", m_h.topic.code}};
    // An empty label adds no condition, while a caption of 0 is still compared. With no module,
    // subject 12 and topic 976, the statement gains conditions on B.AST and B.TOP, with 12 and 976
    // bound in that order.
    for (const auto& b : by)
        if (!b.label->Caption().isEmpty()) sql.add(QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(b.column)), {b.label->Caption().toLongLong()});
}

void ProcessTree::CMBDOC_PROCEDIMENTO_Click() {
    run(m_h.procedure, [this](const QString& chosen) {
        m_h.procedure.code->setVisible(true);
        // A procedure of a special topic has a topic of its own: it is the one the map offers
        // there under that name, not one whose topic is the special one.
        qint64 prc = 0;
        // This test does not look at quietLists, while the topic's handler maps the list only
        // under that flag. A Host that sets moduleCode therefore needs quietLists too, or the list
        // and this lookup would follow different conditions.
        if (mappedTopic()) {
            SqlText sql;
            sql << QStringLiteral("SELECT A.PRC FROM vantoris_doc_ast_procedimento AS A");
            mapped(sql);
            // The name's placeholder follows those mapped added, so its value is bound last. If
            // several mapped procedures share the name, the lowest PRC is taken, which makes the
            // result repeatable.
            sql.add(QStringLiteral(" AND A.NOME_PROCEDIMENTO = ? ORDER BY A.PRC LIMIT 1"), {chosen});
            shared::ConnectionScope c(kDoc);
            const QVariant found = db::scalar(sql.text, sql.params);
            prc = found.isNull() ? 0 : found.toLongLong();
        } else {
            prc = OBTER_PRC_TOPICO(chosen, m_h.topic.code->Caption().toLongLong());
        }
        m_h.procedure.code->setCaption(QString::number(prc));
        m_h.step.frame->setVisible(true);
        m_h.step.list->setVisible(true);
        emptyBelow(m_h.step);
        CARREGAR_COMBO_DOC_FILTRO(m_h.step.list, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"),
                                  QStringLiteral("PRC"), m_h.procedure.code);
        if (m_h.onProcedure) m_h.onProcedure();
    });
}

void ProcessTree::CMBPROCESSOS_Click() {
    run(m_h.step, [this](const QString& chosen) {
        const qint64 prc = m_h.procedure.code->Caption().toLongLong();
        if (m_h.stepOnMain) {
            // The step of that text under its procedure, whatever its state, as the main
            // connection reaches the tree.
            shared::ConnectionScope c(QStringLiteral("VANTORIS"));
            const QVariant pke = db::scalar(QStringLiteral("SELECT PKE FROM %1 WHERE SEL = ? AND PRC = ? LIMIT 1")
                                                .arg(docTableOnMain(QStringLiteral("vantoris_doc_pke_processo"))),
                                            {chosen, prc});
            // A step that is not found writes 0, so the label does not keep the code of an earlier
            // choice.
            m_h.step.code->setCaption(QString::number(pke.isNull() ? 0 : pke.toLongLong()));
        } else {
            m_h.step.code->setCaption(QString::number(OBTER_PKE_PRC(chosen, prc)));
        }
        if (m_h.onStep) m_h.onStep();
    });
}

QList<FormFrame::Control> ProcessTreeFrames::rows(const Place& p) {
    using K = FormFrame::Kind;
    using N = FormFrame::Name;
    const struct {
        N frame, list, code;
        QString caption;
    } levels[] = {{TESRON_MEMBER(FRAASSUNTO), TESRON_MEMBER(CMBDOC_AST), TESRON_MEMBER(LBLAST), QStringLiteral("AST-ASSUNTOS DO SISTEMA VANTORIS")},
                  {TESRON_MEMBER(FRATOPICO), TESRON_MEMBER(CMBDOC_TOPICO), TESRON_MEMBER(LBLTOP), p.topicCaption},
                  {TESRON_MEMBER(FRAPROCEDIMENTO), TESRON_MEMBER(CMBDOC_PROCEDIMENTO), p.procedureCode, QStringLiteral("PROCEDIMENTO PRC")},
                  {TESRON_MEMBER(FRAPROCESSOS), TESRON_MEMBER(CMBPROCESSOS), p.stepCode, QStringLiteral("PROCESSOS PKE")}};
    QList<FormFrame::Control> out;
    for (int i = 0; i < 4; ++i) {
        const N& frame = levels[i].frame;
        // The list and the code box name this frame as their parent, so it goes out before them. A
        // firstTab of 5 gives the four lists 5, 6, 7 and 8; with 0 they all get 0. Only the fourth
        // level's code box can be Existing.
        out << FormFrame::Control{K::Frame, frame, p.parent, 120, p.tops[size_t(i)], 7080, p.height, levels[i].caption}
            << FormFrame::Control{K::ComboBox, levels[i].list, frame, 120, 390, 5880, 345, {}, p.firstTab > 0 ? p.firstTab + i : 0}
            << FormFrame::Control{i == 3 && p.stepCodeExists ? K::Existing : p.codeKind, levels[i].code, frame, 6090, 390, 870, 345};
    }
    return out;
}

// Call this once the form has filled the members, since the pointers are copied as they stand, and
// before attach. Only the four levels of host are overwritten; its form, flags and callbacks keep
// their values.
void ProcessTreeFrames::treeLevels(ProcessTree::Host& host, ui::Label* procedureCode, ui::Label* stepCode) const {
    host.subject = {FRAASSUNTO, CMBDOC_AST, LBLAST, QStringLiteral("CMBDOC_AST_Click")};
    host.topic = {FRATOPICO, CMBDOC_TOPICO, LBLTOP, QStringLiteral("CMBDOC_TOPICO_Click")};
    host.procedure = {FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO, procedureCode, QStringLiteral("CMBDOC_PROCEDIMENTO_Click")};
    host.step = {FRAPROCESSOS, CMBPROCESSOS, stepCode, QStringLiteral("CMBPROCESSOS_Click")};
}
