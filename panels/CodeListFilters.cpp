/*
 * Runs a set of drop-down filters from a table of rows, so that one pair of handlers, choose() and
 * clear(), serves all of them. The host's profile decides which rows exist; the constructor turns
 * each into a heading and a list, and loadLists() fills them. Choosing an entry looks up its code
 * and writes it to the caption of a host label, which dependent lists then read. Clicking the
 * heading empties the filter again. Combos are addressed by name throughout, and some names have
 * behaviour of their own in the code.
 */
#include "panels/CodeListFilters.h"
#include "common/step/Parse.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "forms/ListControls.h"
#include "db/Sql.h"

namespace {

using F = CodeListFilters::Filter;
using Row = CodeListRow;

// A typical row, CMBSTATUS, offers STATUS from ztr_status_relderec, finds SPK for the chosen text
// and writes it to LBLSPK. Empty names switch steps off: CMBSIT_ITEM and CMBDM have no code table,
// so their filter is the text itself. CMBNOME_SETOR has no list table because its entries come
// from the chosen department.
QList<Row> consoleFilters() {
    return {
        {"CMBSTATUS", "LBLMSPK", "Status do  Sistema Vantoris-Status Serviço", "ztr_status_relderec", "STATUS", "STATUS", "SPK",
         "ztr_status_relderec", "LBLSPK", "CHKAGRP_STATUS", true},
        {"CMBTIPOPRENOTA", "LBLMTIPOPRNF", "PRENOTA", "ZTR_PRENOTA", "NOME_PRENOTA", "NOME_PRENOTA", "PRNF", "ZTR_PRENOTA", "LBLCODPRNF", "",
         false},
        {"CMBNOME_DEPTO", "LBLMDEPTO", "Departamento", "", "", "NOME_DEPTO", "cDepto", "sis_rs_empresa_diretoria_depto", "LBLcDepto", "", true},
        {"CMBNOME_SETOR", "LBLMSETOR", "Setor", "", "", "NOME_SETOR", "cSetor", "sis_rs_empresa_diretoria_depto_setor", "LBLcSetor",
         "CHKAGRP_SETOR", true},
        {"CMBNOME_CCSP", "LBLMCCSP", "CCSP-CODIGO CONTA SERVIÇO PRODUTO", "OSZTR_CONTA", "NOME_CCSP", "NOME_CCSP", "CCSP", "osztr_conta",
         "LBLCCSP", "CHKAGRP_CCSP", true},
        {"CMBSERVICO", "LBLMSERVIÇO", "SERVIÇO", "osztr_servico", "NOME_SERVICO", "NOME_SERVICO", "CS", "osztr_servico", "LBLCS", "", true},
        {"CMBPRAZO", "LBLMPRAZO", "PRAZO", "", "", "", "", "", "", "", true},
        {"CMBSIT_ITEM", "LBLMSITITEM", "SITUAÇÃO DO ITEM", "OSZTR_SITITEM", "SIT_ITEM", "", "", "", "", "CHKAGRP_SITITEM", true},
        {"CMBST_DEV", "LBLMStDEV", "STDEV", "osztr_stdev", "ST_DEV", "ST_DEV", "StDEV", "osztr_stdev", "LBLStDev", "", true},
        {"CMBSITUACAO_PRODUTO", "LBLMSITPROD", "SITUAÇÃO DO PRODUTO", "osztr_sitproduto", "SITUACAO", "SITUACAO", "S_PROD", "osztr_sitproduto",
         "LBLS_PROD", "", true},
        {"CMBDM", "LBLMDM", "DM", "osztr_dm", "NOME_DM", "", "", "", "", "", true},
        {"CMBSITUACAO_OS", "LBLMSIT_OS", "SITUAÇÃO DA OS", "osztr_sitos", "SITUACAO", "SITUACAO", "SIT_OS", "osztr_sitos", "LBLSIT_OS", "",
         true},
    };
}

} // namespace

// Rows given by the profile replace the built-in set completely; otherwise sectorOnly selects
// department and sector, and the remaining case takes the whole console set.
CodeListFilters::CodeListFilters(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const CodeListProfile& p = host.profile().codeLists;
    const bool sectorOnly = p.sectorOnly;
    auto take = [this](const Row& r) {
        F f;
        // Copies the row's data into the base part of the filter. Its two widget pointers are set
        // in the loop further down, so find() results are not usable for widgets before then.
        static_cast<Row&>(f) = r;
        m_filters << f;
    };
    if (!p.rows.isEmpty()) {
        for (const Row& r : p.rows) take(r);
    } else if (sectorOnly) {
        const QList<Row> all = consoleFilters();
        // Both rows are copied before their captions change. The sector also loses its grouping
        // name here, so choose() looks for no check box.
        for (const Row& f : all) {
            if (f.combo == QLatin1String("CMBNOME_DEPTO")) { Row d = f; d.caption = QStringLiteral("DEPARTAMENTO"); take(d); }
            if (f.combo == QLatin1String("CMBNOME_SETOR")) { Row s = f; s.caption = QStringLiteral("SETOR"); s.grouping.clear(); take(s); }
        }
    } else {
        for (const Row& r : consoleFilters()) take(r);
    }
    // The frame's caption follows the same test as its name: a profile with its own frame name
    // also supplies the caption, even an empty one.
    const QString frameName = !p.frameName.isEmpty() ? p.frameName : sectorOnly ? QStringLiteral("FRADIRETORIA") : QStringLiteral("FRACODIGOS");
    auto* frame = new ui::Frame(frameName, container, !p.frameName.isEmpty() ? p.frameCaption : sectorOnly ? QStringLiteral("Setor") : QString());
    m_frame = frame;
    ui::placeTwips(frame, 120, 120, 11000, 6000);
    int y = 240;
    for (F& f : m_filters) {
        f.label = new ui::Label(f.marker, frame, f.caption);
        // Only the sector list has a key handler; the others let typing through.
        f.list = new ui::ComboBox(f.combo, frame, f.combo != QLatin1String("CMBNOME_SETOR"));
        if (f.combo == QLatin1String("CMBNOME_SETOR"))
            f.list->KeyPress = [this](int& k) { m_host.run(QStringLiteral("CMBNOME_SETOR_KeyPress"), [&] { k = 0; }); };
        // Rows are 420 twips apart from 240 on. The twelve console rows end at 4860 + 315 = 5175,
        // and the height of 6000 has room for thirteen; a fourteenth would end at 6015.
        ui::placeTwips(f.label, 120, y, 3500, 255);
        ui::placeTwips(f.list, 3700, y, 3500, 315);
        y += 420;
        if (!f.result.isEmpty()) host.label(f.result);
        // The handlers capture the name and look the filter up at click time, so they hold no
        // pointer into m_filters.
        const QString combo = f.combo;
        f.list->Click = [this, combo] { choose(combo); };
        f.label->Click = [this, combo] { clear(combo); };
    }
}

// Returns a pointer into m_filters, valid while that list is unchanged, or null for a combo the
// current profile does not have. Callers must expect null: a sector-only panel has no CMBSTATUS,
// for example.
CodeListFilters::Filter* CodeListFilters::find(const QString& combo) {
    for (F& f : m_filters)
        if (f.combo == combo) return &f;
    return nullptr;
}

const CodeListFilters::Filter* CodeListFilters::find(const QString& combo) const {
    for (const F& f : m_filters)
        if (f.combo == combo) return &f;
    return nullptr;
}

// Null if the profile has no such filter; the same goes for marker().
ui::ComboBox* CodeListFilters::list(const QString& combo) const {
    const F* f = find(combo);
    return f ? f->list : nullptr;
}

ui::Label* CodeListFilters::marker(const QString& combo) const {
    const F* f = find(combo);
    return f ? f->label : nullptr;
}

// Rows with a first entry or a starting code are filled and preset in the first half; the others
// get their entries in the second half, by combo name or from their list table.
void CodeListFilters::loadLists() {
    for (F& f : m_filters) {
        // A list shown afresh filters nothing it does not show.
        if (f.noCodeClears && !f.result.isEmpty()) m_host.setCaption(f.result, QString());
        if (!f.first.isEmpty() || !f.start.isEmpty()) {
            f.list->Clear();
            if (!f.first.isEmpty()) f.list->AddItem(f.first);
            {
                shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
                // Table and column names cannot be bound to a "?", so they go into the statement's
                // text, after passing through knownTable() and knownColumn().
                const QString t = shared::knownTable(QStringLiteral("VANTORIS"), f.listTable);
                const QString c = shared::knownColumn(QStringLiteral("VANTORIS"), f.listTable, f.listColumn);
                shared::fillList(f.list, QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' ORDER BY %1").arg(c, t), {});
            }
            // A first entry takes precedence: if a row has both, the starting code is not used.
            if (!f.first.isEmpty()) {
                f.list->setText_(f.first);
            } else {
                // The code has to be in the label before the next line, because the lookup reads
                // it from there to find the matching text.
                m_host.setCaption(f.result, f.start);
                f.list->setText_(OBTER_CAMPO_TEXTO(m_host.label(f.result), f.codeTable, f.codeColumn, f.keyColumn));
            }
            continue;
        }
        if (f.combo == QLatin1String("CMBNOME_DEPTO"))
            CARREGAR_COMBO_FILTRO_TEXTO(f.list, QStringLiteral("sis_rs_empresa_diretoria_depto"), QStringLiteral("NOME_DEPTO"), QStringLiteral("DOE"),
                                        QStringLiteral("7"));
        else if (f.combo == QLatin1String("CMBPRAZO")) {
            f.list->Clear();
            for (const char* t : {"TODOS", "DENTRO PRAZO", "FORA PRAZO"}) f.list->AddItem(QString::fromLatin1(t));
        } else if (!f.listTable.isEmpty() && f.combo != QLatin1String("CMBTIPOPRENOTA"))
            CARREGAR_COMBO_TABELA(f.list, f.listTable, f.listColumn);
    }
}

// The order of steps matters: the code is written to the result label first, because the dependent
// lists read it from there. Empty text and the preset first entry end the handler before any
// lookup.
void CodeListFilters::choose(const QString& combo) {
    F* f = find(combo);
    if (!f) return;
    m_host.run(combo + QStringLiteral("_Click"), [this, f] {
        const QString text = f->list->Text();
        if (text.isEmpty()) return;
        if (!f->first.isEmpty() && text == f->first) return;
        if (f->noCodeClears) {
            // A text no row names sets no code: its filter is off rather than on code 0.
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            const QString t = shared::knownTable(QStringLiteral("VANTORIS"), f->codeTable);
            const QString k = shared::knownColumn(QStringLiteral("VANTORIS"), f->codeTable, f->keyColumn);
            const QString c = shared::knownColumn(QStringLiteral("VANTORIS"), f->codeTable, f->codeColumn);
            // Null codes are left out and one match is enough. No match empties the caption,
            // whereas the branch below always writes a number as text.
            db::Recordset rs(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %1 IS NOT NULL LIMIT 1").arg(c, t, k), {text});
            m_host.setCaption(f->result, rs.EOF_() ? QString() : rs[0].toString());
        } else if (!f->codeTable.isEmpty()) {
            m_host.setCaption(f->result, QString::number(OBTER_CODIGO(f->list, f->codeTable, f->keyColumn, f->codeColumn)));
        }
        // Fills the other list from its own code table, restricted to rows whose column, named
        // like this filter's code column, equals the code just written. That table must therefore
        // have the column.
        if (!f->narrows.isEmpty())
            if (F* n = find(f->narrows))
                CARREGAR_COMBO_FILTRO(n->list, n->codeTable, n->keyColumn, f->codeColumn, m_host.label(f->result));
        if (!f->natures.isEmpty()) reloadNatures(f->natures);
        // The department refills the sector list by its code in LBLcDepto, written a few steps
        // earlier; a profile without a sector skips this.
        if (f->combo == QLatin1String("CMBNOME_DEPTO"))
            if (F* s = find(QStringLiteral("CMBNOME_SETOR")))
                CARREGAR_COMBO_FILTRO(s->list, QStringLiteral("sis_rs_empresa_diretoria_depto_setor"), QStringLiteral("NOME_SETOR"),
                                      QStringLiteral("cDepto"), m_host.label(QStringLiteral("LBLcDepto")));
        // The grouping box belongs to the host's form and may be absent. It is hidden and set to 0
        // once the filter has a value.
        if (!f->grouping.isEmpty())
            if (auto* chk = m_host.form()->findChild<ui::CheckBox*>(f->grouping)) {
                chk->setVisible(false);
                chk->setValueQuiet(0);
            }
        if (f->rearm) m_host.ATUALIZAR_PESQUISA();
    });
}

// Undoes a choice: empties the text and the stored code, and for the three combos named below
// brings the grouping box back, unticked.
void CodeListFilters::clear(const QString& combo) {
    F* f = find(combo);
    if (!f) return;
    m_host.run(f->marker + QStringLiteral("_Click"), [this, f] {
        f->list->setText_(QString());
        for (const QString& other : f->clearAlso)
            if (F* o = find(other)) o->list->setText_(QString());
        if (!f->result.isEmpty()) m_host.setCaption(f->result, QString());
        if (f->combo == QLatin1String("CMBSTATUS") || f->combo == QLatin1String("CMBNOME_CCSP") || f->combo == QLatin1String("CMBSIT_ITEM"))
            if (auto* chk = m_host.form()->findChild<ui::CheckBox*>(f->grouping)) {
                chk->setVisible(true);
                chk->setValueQuiet(0);
            }
        if (f->combo == QLatin1String("CMBSTATUS")) f->list->setFocus();
        if (f->clearRearms) m_host.ATUALIZAR_PESQUISA();
    });
}

// Resets texts and codes of all filters in one go. Unlike clear(), it does not touch the grouping
// boxes or call ATUALIZAR_PESQUISA(), and the list entries stay.
void CodeListFilters::clearAll() {
    for (F& f : m_filters) {
        f.list->setText_(QString());
        if (!f.result.isEmpty()) m_host.setCaption(f.result, QString());
    }
}

// Fills a list from two captions of the host. With LBLfinNFe holding a whole number, both
// direction and purpose select the natures; otherwise the direction alone does. With "1" in
// LBLtpNF and nothing in LBLfinNFe, the query at the end runs with tpNF = 1. An empty direction
// counts as 0 on both paths.
void CodeListFilters::reloadNatures(const QString& combo) {
    F* f = find(combo);
    if (!f) return;
    const QString direction = m_host.caption(QStringLiteral("LBLtpNF")), purpose = m_host.caption(QStringLiteral("LBLfinNFe"));
    if (const auto p = parse::whole32(purpose)) {
        CARREGAR_COMBO_NATUREZA_OPERACAO(f->list, parse::whole32(direction).value_or(0), *p);
        return;
    }
    // No purpose chosen: every nature of the direction.
    shared::clearList(f->list);
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // DISTINCT is needed because a nature stored in several rows would otherwise be listed more
    // than once.
    shared::fillList(f->list, QStringLiteral("SELECT DISTINCT NATUREZA_OPERACAO FROM fiscalztr_natoperacao WHERE SIT_REG = 'E' AND tpNF = ? "
                                             "ORDER BY NATUREZA_OPERACAO"),
                     {direction.toInt()});
}
