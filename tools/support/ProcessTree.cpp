#include "tools/support/ProcessTree.h"
#include "common/DocLookups.h"
#include "platform/Form.h"

void ProcessTree::attach(Host host) {
    m_h = std::move(host);
    m_h.subject.list->Click = [this] { CMBDOC_AST_Click(); };
    m_h.topic.list->Click = [this] { CMBDOC_TOPICO_Click(); };
    m_h.procedure.list->Click = [this] { CMBDOC_PROCEDIMENTO_Click(); };
    m_h.step.list->Click = [this] { CMBPROCESSOS_Click(); };
}

// A choice whose list text was emptied does nothing at all.
void ProcessTree::run(const Level& level, const std::function<void(const QString&)>& fn) {
    m_h.form->trap(level.trapCode, level.trapName, [&] {
        const QString chosen = level.list->Text();
        if (!chosen.isEmpty()) fn(chosen);
    });
}

// The levels from this one down lose their choice: what they showed belonged to the old parent.
void ProcessTree::emptyBelow(const Level& from) {
    bool below = false;
    for (Level* l : {&m_h.topic, &m_h.procedure, &m_h.step}) {
        below = below || l == &from;
        if (!below) continue;
        l->code->clear();
        l->list->setCurrentIndex(-1);
        l->list->setEditText(QString());
    }
}

void ProcessTree::CMBDOC_AST_Click() {
    run(m_h.subject, [this](const QString& chosen) {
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
        CARREGAR_COMBO_DOC_FILTRO(m_h.procedure.list, QStringLiteral("vantoris_doc_ast_procedimento"),
                                  QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("TOP"), m_h.topic.code);
        if (m_h.onTopic) m_h.onTopic();
    });
}

void ProcessTree::CMBDOC_PROCEDIMENTO_Click() {
    run(m_h.procedure, [this](const QString& chosen) {
        m_h.procedure.code->setVisible(true);
        m_h.procedure.code->setCaption(QString::number(OBTER_PRC_TOPICO(chosen, m_h.topic.code->Caption().toLongLong())));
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
        m_h.step.code->setCaption(QString::number(OBTER_PKE_PRC(chosen, m_h.procedure.code->Caption().toLongLong())));
        if (m_h.onStep) m_h.onStep();
    });
}
