/*
 * Runs the choice of a party: a kind fills the name list, and a picked name is looked up in a
 * register and written to the host's result labels. The profile, the host's or one given to this
 * selector, decides the label names, the lookup and what follows the pick. With two faces, the
 * pick frame gives way to a frame showing the chosen name, and a click on that name brings the
 * pick frame back. The labels are shared state: the kind label written by the kind step is read
 * again by the name step, so the kind comes first.
 */
#include "panels/PartySelector.h"
#include "forms/Handlers.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "platform/Ui.h"
#include "panels/SIS_SUBFRMFILIAL.h"
#include "panels/viewer/HandOver.h"

#include <QEvent>
#include <QFont>

namespace {

using KindStep = PartyProfile::KindStep;
using Lookup = PartyProfile::Lookup;
using Rearm = PartyProfile::Rearm;

// These are compared with the kind box's text exactly, so they must equal the entries the profile
// puts in the list.
const QString CLI = QStringLiteral("CLIENTE"), EMP = QStringLiteral("EMPRESA"), FOR = QStringLiteral("FORNECEDOR");

// Longer names get smaller type to fit the label: 19 characters give 14 points, 20 give 12, 40
// give 10 and 50 or more give 8.
int fontForName(int n) { return n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8; }

} // namespace

PartySelector::PartySelector(SearchHost& host, QWidget* container, const PartyProfile& own) : PartySelector(host, container, &own) {}

PartySelector::PartySelector(SearchHost& host, QWidget* container) : PartySelector(host, container, nullptr) {}

// Both public constructors end here; a null own means the host's profile is used.
PartySelector::PartySelector(SearchHost& host, QWidget* container, const PartyProfile* own) : QObject(container), m_host(host) {
    // The copy must be made before the first call of profile(), which would otherwise answer with
    // the host's profile.
    if (own) m_own = *own;
    const PartyProfile& p = profile();
    const PartyProfile::Names& n = p.names;
    FRARAZAOSOCIAL = new ui::Frame(n.frame, container, p.frameCaption);
    ui::placeTwips(FRARAZAOSOCIAL, 120, 2000, 7000, 1000);
    LBLTIPORS = new ui::Label(n.kindCaption, FRARAZAOSOCIAL, QStringLiteral("TIPO RS :"));
    CMBTIPORAZAO = new ui::ComboBox(n.kinds, FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = new ui::ComboBox(n.names, FRARAZAOSOCIAL, true);
    ui::placeTwips(LBLTIPORS, 120, 300, 1000, 255);
    // The kind box holds "FORNECEDOR" whole.
    ui::placeTwips(CMBTIPORAZAO, 120, 560, 1700, 315);
    ui::placeTwips(CMBRAZAOSOCIAL, 1920, 560, 3320, 315);
    // Without two faces, FRAMOSTRARRS and LBLRAZAOSOCIAL stay null, and code that serves both
    // layouts has to test them.
    if (p.twoFaces) {
        FRAMOSTRARRS = new ui::Frame(n.shownFrame, container, QStringLiteral("RAZAO SOCIAL SELECIONADA"));
        ui::placeTwips(FRAMOSTRARRS, 120, 2000, 7000, 1000);
        // Both frames are placed on the same spot, so only one of them may be visible at a time.
        FRAMOSTRARRS->setVisible(false);
        LBLRAZAOSOCIAL = new ui::Label(n.shown, FRAMOSTRARRS, p.nameCaption);
        ui::placeTwips(LBLRAZAOSOCIAL, 120, 300, 5100, 600);
        TESRON_ON(Click, LBLRAZAOSOCIAL);
        FRAMOSTRARRS->installEventFilter(this);
    }
    // The name list and the chosen name take whatever width the host gives the frame.
    FRARAZAOSOCIAL->installEventFilter(this);
    for (const QString& l : {n.code, n.kind, n.headOffice, QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("LBLMATRIZ")}) host.label(l);
    // When the class is kept in classVariable, the host is not asked for a class label;
    // partyClass() makes the same distinction.
    if (!p.classInVariable) host.label(n.cls);
    if (p.step2 == Lookup::Customer)
        for (const char* l : {"LBLTFOP", "LBLTPL_OCC", "LBLcTFC"}) host.label(QString::fromLatin1(l));
    if (p.speciesLabel) host.label(QStringLiteral("LBLESPECIE"));

    TESRON_ON(KeyPress, CMBTIPORAZAO);
    CMBTIPORAZAO->Click = [this] {
        // No trap of its own: a failure of a user's pick is reported by the kind list's key handler.
        m_host.run(QStringLiteral("CMBTIPORAZAO_KeyPress"), [this] { CMBTIPORAZAO_Click(); });
    };
    TESRON_ON(Click, CMBRAZAOSOCIAL);
    if (p.kindCaptionClears) LBLTIPORS->Click = [this] { LBLTIPORS_Click(); };
}

// The frames are watched only after their children exist, since the resize code uses those
// children at once. The event is passed on, not consumed.
bool PartySelector::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize) {
        const int right = ui::twips(120);
        // The control keeps its left edge and a margin of 120 twips on the right: in a frame 7000
        // wide with the list at 1920, it becomes 4960 wide.
        if (watched == FRARAZAOSOCIAL) CMBRAZAOSOCIAL->resize(FRARAZAOSOCIAL->width() - CMBRAZAOSOCIAL->x() - right, CMBRAZAOSOCIAL->height());
        else if (watched == FRAMOSTRARRS) LBLRAZAOSOCIAL->resize(FRAMOSTRARRS->width() - LBLRAZAOSOCIAL->x() - right, LBLRAZAOSOCIAL->height());
    }
    return QObject::eventFilter(watched, e);
}

const PartyProfile& PartySelector::profile() const { return m_own ? *m_own : m_host.profile().party; }

QStringList PartySelector::kinds() const { return profile().kinds; }

// The preset is set as text and the click step then called directly, so the names of that kind are
// loaded at once. An empty preset leaves the name list as it was.
void PartySelector::loadKinds() {
    CMBTIPORAZAO->Clear();
    for (const QString& k : kinds()) CMBTIPORAZAO->AddItem(k);
    CMBTIPORAZAO->setText_(profile().preset);
    CMBTIPORAZAO_Click();
}

void PartySelector::CMBTIPORAZAO_KeyPress(int& key) {
    m_host.run(QStringLiteral("CMBTIPORAZAO_KeyPress"), [&] {
        // Every key is turned to zero, so a kind is picked from the list and not typed.
        if (key != 0) key = 0;
    });
}

void PartySelector::CMBTIPORAZAO_Click() {
    const QString kind = CMBTIPORAZAO->Text();
    if (kind.isEmpty()) return;
    const KindStep step = profile().step1;
    // The kind's number goes into the kind label before a name is picked, because
    // CMBRAZAOSOCIAL_Click falls back on it for kinds without a register of their own.
    if (step != KindStep::List)
        m_host.setCaption(profile().names.kind,
                          QString::number(OBTER_CODIGO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"))));
    if (step == KindStep::GroupCompany && kind == EMP) CARREGAR_COMBO_EMPRESA(CMBRAZAOSOCIAL);
    else CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, kind);
}

// An empty class label reads as 0, so a cleared selection does not count as a head office.
int PartySelector::partyClass() const {
    if (profile().classInVariable) return classVariable;
    return m_host.caption(profile().names.cls).toInt();
}

// Looks up the picked name, fills or clears the result labels, opens the branch chooser for a head
// office and then switches faces or shows the search. The labels must be settled before the later
// steps, which read them.
void PartySelector::CMBRAZAOSOCIAL_Click() {
    const PartyProfile& p = profile();
    m_host.run(QStringLiteral("CMBRAZAOSOCIAL_Click"), [this, &p] {
        const QString name = CMBRAZAOSOCIAL->Text();
        if (name.isEmpty()) {
            CMBRAZAOSOCIAL->setFocus();
            return;
        }
        const QString kind = CMBTIPORAZAO->Text();
        QString sql;
        QVariantList params;
        // This lookup reads the customer register whatever the kind box says. The LEFT JOINs keep
        // a customer without financial data, whose three extra labels then come out empty.
        if (p.step2 == Lookup::Customer) {
            sql = QStringLiteral(
                "SELECT C.RAZAO_SOCIAL, C.CRS, C.IDcRS, C.CMZ, C.IDtRS, I.IBM, B.COBRA, F.TFOP, F.TPL_OCC, F.cTFC, S.STATUS "
                "FROM sis_rs_cliente AS C "
                "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_IBM AS I ON I.CRS = C.CRS "
                "LEFT JOIN SIS_RS_CLIENTE_ESPECIFICO_COBRA AS B ON B.CRS = C.CRS "
                "LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_FATSERV AS F ON F.CRS = C.CRS "
                "LEFT JOIN ZTR_STATUS AS S ON S.SPK = C.SPK "
                "WHERE C.RAZAO_SOCIAL = ? AND C.IDcRS <> 4");
        } else {
            // Only customers and suppliers depend on this flag; the company and profile registers
            // below are limited to SIT_REG 'E' in either case.
            const bool active = p.step2 == Lookup::RegisterActive;
            const QString cols = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM ");
            // A company is found by its FANTASIA but read with its RAZAO_SOCIAL, so the name shown
            // may differ from the one picked.
            if (kind == EMP) sql = cols + QStringLiteral("SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND FANTASIA = ?");
            else if (kind == CLI) sql = cols + QStringLiteral("SIS_RS_CLIENTE WHERE ") + (active ? QStringLiteral("SIT_REG = 'E' AND ") : QString())
                                        + QStringLiteral("IDcRS <> 4 AND RAZAO_SOCIAL = ?");
            else if (kind == FOR) sql = cols + QStringLiteral("SIS_RS_FORNECEDOR WHERE ") + (active ? QStringLiteral("SIT_REG = 'E' AND ") : QString())
                                        + QStringLiteral("IDcRS <> 4 AND RAZAO_SOCIAL = ?");
            // This runs after the built-in kinds, so a profile entry for the same kind replaces
            // their statement.
            for (const auto& [k, table] : p.registers)
                if (kind == k) sql = cols + table + QStringLiteral(" WHERE SIT_REG = 'E' AND IDcRS <> 4 AND RAZAO_SOCIAL = ?");
            if (sql.isEmpty()) {
                if (const int idtrs = m_host.caption(p.names.kind).toInt(); idtrs > 0) {
                    // Any other kind: the row its name list showed, from the register that list read.
                    const NameListSource src = nameListSource(idtrs);
                    if (!src.table.isEmpty()) {
                        sql = cols + src.table + QStringLiteral(" WHERE ") + src.where + QStringLiteral(" AND RAZAO_SOCIAL = ?");
                        // The kind number is bound first, for the placeholder in src.where; the
                        // name is appended later for the last one.
                        params = {idtrs};
                    }
                }
            }
        }
        bool found = false;
        if (!sql.isEmpty()) {
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            // The guard closes the connection on every way out of the block, exceptions included.
            // It is declared before the recordset, so the recordset is destroyed while the
            // connection is still open.
            struct Closer { ~Closer() { db::FECHAR_CONEXAO(); } } closer;
            params << name;
            db::Recordset rs(sql, params);
            // Only the first row is used, even if several parties share the name.
            if (!rs.EOF_()) {
                found = true;
                m_host.setCaption(p.names.code, rs[QStringLiteral("CRS")].toString());
                m_host.setCaption(p.names.kind, rs[QStringLiteral("IDtRS")].toString());
                if (p.classInVariable) classVariable = int(rs[QStringLiteral("IDcRS")].toLong());
                else m_host.setCaption(p.names.cls, rs[QStringLiteral("IDcRS")].toString());
                // A party without a head office leaves none behind from an earlier pick.
                m_host.setCaption(p.names.headOffice, rs[QStringLiteral("CMZ")].toString());
                if (p.step2 == Lookup::Customer) {
                    m_host.setCaption(QStringLiteral("LBLTFOP"), rs[QStringLiteral("TFOP")].toString());
                    m_host.setCaption(QStringLiteral("LBLTPL_OCC"), rs[QStringLiteral("TPL_OCC")].toString());
                    m_host.setCaption(QStringLiteral("LBLcTFC"), rs[QStringLiteral("cTFC")].toString());
                } else {
                    m_host.setCaption(QStringLiteral("LBLMATRIZ"), rs[QStringLiteral("RAZAO_SOCIAL")].toString());
                    LBLRAZAOSOCIAL->setCaption(rs[QStringLiteral("RAZAO_SOCIAL")].toString());
                }
            }
        }
        // Also reached when no statement could be built for the kind. The kind label is left
        // alone, as it still belongs to the kind box.
        if (!found) {
            // A name not found leaves no earlier party behind to narrow the next search.
            for (const QString& l : {p.names.code, p.names.headOffice, QStringLiteral("LBLMATRIZ")}) m_host.setCaption(l, QString());
            if (p.classInVariable) classVariable = 0;
            else m_host.setCaption(p.names.cls, QString());
            if (p.step2 == Lookup::Customer)
                for (const char* n : {"LBLTFOP", "LBLTPL_OCC", "LBLcTFC"}) m_host.setCaption(QString::fromLatin1(n), QString());
            if (LBLRAZAOSOCIAL) LBLRAZAOSOCIAL->setCaption(QString());
        }

        if (found && partyClass() == 3) {
            // The caller's process is a global and has to be set before the chooser opens.
            if (p.writesCallerProcess) g::PROCESSO_CHAMADOR = m_host.form()->LBLPROCESSO->Caption();
            viewer::open<SIS_SUBFRMFILIAL>(chooser::handOverFrom(*m_host.form()), ui::Form::vbModal);
        } else {
            // A party that is no head office applies no branch condition left by an earlier chooser pick.
            m_host.setCaption(QStringLiteral("LBLTIPOCST_RS"),
                              found ? p.scopeOfParty : QString());
        }

        // With one face there is nothing to switch, and the search is shown even when the name was
        // not found, with the party labels cleared.
        if (!p.twoFaces) {
            m_host.showSearch();
            return;
        }
        const QString shown = LBLRAZAOSOCIAL->Caption();
        // With no name to show, the pick frame stays in place and the search is not rearmed.
        if (shown.isEmpty()) return;
        FRARAZAOSOCIAL->setVisible(false);
        FRAMOSTRARRS->setVisible(true);
        m_host.form()->BTCANCELAR->setVisible(true);
        QFont f = LBLRAZAOSOCIAL->font();
        f.setPointSize(fontForName(int(shown.size())));
        LBLRAZAOSOCIAL->setFont(f);
        // Any other rearm value leaves the search untouched.
        if (p.rearm == Rearm::Hook) m_host.ATUALIZAR_PESQUISA();
        else if (p.rearm == Rearm::Direct) m_host.showSearch();
    });
}

// The code label decides whether a party is chosen, because the name label is never empty at the
// start. A selector with one face has no name label and answers with an empty string.
QString PartySelector::chosenName() const {
    if (!LBLRAZAOSOCIAL || m_host.caption(profile().names.code).isEmpty()) return QString();
    return LBLRAZAOSOCIAL->Caption();
}

// Goes back to the pick frame. Besides the code and the shown name, the other party labels keep
// their values until the next pick overwrites or clears them.
void PartySelector::LBLRAZAOSOCIAL_Click() {
    const PartyProfile& p = profile();
    if (!FRAMOSTRARRS) return;
    m_host.run(QStringLiteral("LBLRAZAOSOCIAL_Click"), [this, &p] {
        FRAMOSTRARRS->setVisible(false);
        FRARAZAOSOCIAL->setVisible(true);
        m_host.setCaption(p.names.code, QString());
        LBLRAZAOSOCIAL->setCaption(QString());
        if (p.step5EmptiesCondition) m_host.setCaption(QStringLiteral("LBLTIPOCST_RS"), QString());
        // Reloads the names for the kind still in the box and, unless the profile only lists, sets
        // the kind label again, which the last pick had filled from the party's row.
        CMBTIPORAZAO_Click();
    });
}

void PartySelector::LBLTIPORS_Click() {
    const PartyProfile& p = profile();
    if (!p.kindCaptionClears) return;
    m_host.run(QStringLiteral("LBLTIPORS_Click"), [this] {
        // A selector with one face has no chosen name to undo, so the click does nothing there.
        if (FRAMOSTRARRS) LBLRAZAOSOCIAL_Click();
    });
}
