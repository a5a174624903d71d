#include "panels/PartySelector.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/PanelServices.h"
#include "platform/Ui.h"

#include <QFont>

namespace {

enum class KindStep { List, KindCode, GroupCompany };
enum class Lookup { Customer, Register, RegisterActive };
enum class Rearm { Always, Direct, Hook, None };

struct PartyProfile {
    QStringList kinds;
    KindStep step1;
    Lookup step2;
    bool writesCallerProcess;
    Rearm rearm;
    bool step5EmptiesCondition;
    bool twoFaces;
    QString frameCaption, nameCaption;
    QString codeKey, codeTipoRs, codeChoice, codeBack;   // "" = no handler
};

const QString CLI = QStringLiteral("CLIENTE"), EMP = QStringLiteral("EMPRESA"), FOR = QStringLiteral("FORNECEDOR");
const QString kSel = QStringLiteral("SELECIONE A RAZÃO SOCIAL");
const QString kLong = QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");

PartyProfile profileFor(Host h) {
    switch (h) {
    case Host::VeldoOs:
        return {{CLI, EMP}, KindStep::List, Lookup::Customer, true, Rearm::Always, false, false, kSel, QString(),
                QStringLiteral("Q-0152-00091"), QStringLiteral("Q-0152-00092"), QStringLiteral("Q-0152-00093"), QString()};
    case Host::RelatorioVeldo:
        return {{CLI, EMP}, KindStep::List, Lookup::Register, true, Rearm::None, false, true, QStringLiteral("Razão Social"), kLong,
                QStringLiteral("Q-0078-000109"), QStringLiteral("Q-0078-000110"), QStringLiteral("Q-0078-000111"), QStringLiteral("Q-0078-000112")};
    case Host::GerenciaFiscal:
        return {{CLI, EMP}, KindStep::List, Lookup::Register, true, Rearm::Direct, false, true, kSel, kLong,
                QStringLiteral("D-0140-00041"), QStringLiteral("D-0140-00042"), QStringLiteral("D-0140-00043"), QStringLiteral("D-0140-00044")};
    case Host::RelatorioVizor:
        return {{CLI, EMP}, KindStep::GroupCompany, Lookup::RegisterActive, false, Rearm::Hook, true, true, QStringLiteral("Razão Social"), kLong,
                QStringLiteral("K-0151-00527"), QStringLiteral("K-0151-00528"), QStringLiteral("K-0151-00529"), QStringLiteral("K-0151-00530")};
    case Host::AnaliseFalha:
        return {{CLI}, KindStep::List, Lookup::Register, true, Rearm::Direct, false, true, kSel, QString(),
                QStringLiteral("Q-0161-00055"), QString(), QStringLiteral("Q-0161-00056"), QStringLiteral("Q-0161-00057")};
    case Host::RmrRecbto:
    case Host::VizorRme:
        return {{CLI, EMP, FOR}, KindStep::KindCode, Lookup::Register, false, Rearm::Hook, false, true, kSel, QString(),
                QStringLiteral("F-0248-00527"), QStringLiteral("F-0248-00528"), QStringLiteral("F-0248-00529"), QStringLiteral("F-0248-00530")};
    }
    return {};
}

int fontForName(int n) { return n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8; }

} // namespace

PartySelector::PartySelector(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const PartyProfile p = profileFor(host.host());
    FRARAZAOSOCIAL = new ui::Frame(QStringLiteral("FRARAZAOSOCIAL"), container, p.frameCaption);
    ui::placeTwips(FRARAZAOSOCIAL, 120, 2000, 5400, 1000);
    LBLTIPORS = new ui::Label(QStringLiteral("LBLTIPORS"), FRARAZAOSOCIAL, QStringLiteral("TIPO RS :"));
    CMBTIPORAZAO = new ui::ComboBox(QStringLiteral("CMBTIPORAZAO"), FRARAZAOSOCIAL);
    CMBRAZAOSOCIAL = new ui::ComboBox(QStringLiteral("CMBRAZAOSOCIAL"), FRARAZAOSOCIAL, true);
    ui::placeTwips(LBLTIPORS, 120, 300, 1000, 255);
    ui::placeTwips(CMBTIPORAZAO, 120, 560, 1500, 315);
    ui::placeTwips(CMBRAZAOSOCIAL, 1740, 560, 3500, 315);
    if (p.twoFaces) {
        FRAMOSTRARRS = new ui::Frame(QStringLiteral("FRAMOSTRARRS"), container, QStringLiteral("RAZAO SOCIAL SELECIONADA"));
        ui::placeTwips(FRAMOSTRARRS, 120, 2000, 5400, 1000);
        FRAMOSTRARRS->setVisible(false);
        LBLRAZAOSOCIAL = new ui::Label(QStringLiteral("LBLRAZAOSOCIAL"), FRAMOSTRARRS, p.nameCaption);
        ui::placeTwips(LBLRAZAOSOCIAL, 120, 300, 5100, 600);
        LBLRAZAOSOCIAL->Click = [this] { LBLRAZAOSOCIAL_Click(); };
    }
    for (const char* n : {"LBLCRS", "LBLIDtRS", "LBLCMZ", "LBLTIPOCST_RS", "LBLMATRIZ"}) host.label(QString::fromLatin1(n));
    if (!host.is(Host::RmrRecbto)) host.label(QStringLiteral("LBLIDcRS"));
    if (host.is(Host::VeldoOs))
        for (const char* n : {"LBLTFOP", "LBLTPL_OCC", "LBLcTFC"}) host.label(QString::fromLatin1(n));
    if (host.is(Host::RelatorioVeldo) || host.is(Host::RelatorioVizor)) host.label(QStringLiteral("LBLESPECIE"));

    CMBTIPORAZAO->KeyPress = [this](int& k) { CMBTIPORAZAO_KeyPress(k); };
    CMBTIPORAZAO->Click = [this] {
        // No trap of its own: a failure of a user's pick is reported by the kind list's key handler.
        m_host.run(profileFor(m_host.host()).codeKey, QStringLiteral("CMBTIPORAZAO_KeyPress"), [this] { CMBTIPORAZAO_Click(); });
    };
    CMBRAZAOSOCIAL->Click = [this] { CMBRAZAOSOCIAL_Click(); };
    if (!p.codeTipoRs.isEmpty()) LBLTIPORS->Click = [this] { LBLTIPORS_Click(); };
}

QList<FormFrame::TrapCode> PartySelector::trapCodes(Host host) {
    const PartyProfile p = profileFor(host);
    QList<FormFrame::TrapCode> out;
    auto add = [&](const QString& code, const char* name) {
        if (!code.isEmpty()) out.append({code, QString::fromLatin1(name)});
    };
    add(p.codeKey, "CMBTIPORAZAO_KeyPress");
    add(p.codeTipoRs, "LBLTIPORS_Click");
    add(p.codeChoice, "CMBRAZAOSOCIAL_Click");
    add(p.codeBack, "LBLRAZAOSOCIAL_Click");
    return out;
}

QStringList PartySelector::kinds() const { return profileFor(m_host.host()).kinds; }

void PartySelector::loadKinds() {
    CMBTIPORAZAO->Clear();
    for (const QString& k : kinds()) CMBTIPORAZAO->AddItem(k);
    CMBTIPORAZAO->setText_(CLI);
    CMBTIPORAZAO_Click();
}

void PartySelector::CMBTIPORAZAO_KeyPress(int& key) {
    m_host.run(profileFor(m_host.host()).codeKey, QStringLiteral("CMBTIPORAZAO_KeyPress"), [&] {
        if (key != 0) key = 0;
    });
}

void PartySelector::CMBTIPORAZAO_Click() {
    const QString kind = CMBTIPORAZAO->Text();
    if (kind.isEmpty()) return;
    const KindStep step = profileFor(m_host.host()).step1;
    if (step != KindStep::List)
        m_host.setCaption(QStringLiteral("LBLIDtRS"),
                          QString::number(OBTER_CODIGO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS"))));
    if (step == KindStep::GroupCompany && kind == EMP) CARREGAR_COMBO_EMPRESA(CMBRAZAOSOCIAL);
    else CARREGAR_COMBO_RAZAO(CMBRAZAOSOCIAL, kind);
}

int PartySelector::partyClass() const {
    if (m_host.is(Host::RmrRecbto)) return classVariable;
    return m_host.caption(QStringLiteral("LBLIDcRS")).toInt();
}

void PartySelector::CMBRAZAOSOCIAL_Click() {
    const PartyProfile p = profileFor(m_host.host());
    m_host.run(p.codeChoice, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this, &p] {
        const QString name = CMBRAZAOSOCIAL->Text();
        if (name.isEmpty()) {
            CMBRAZAOSOCIAL->setFocus();
            return;
        }
        const QString kind = CMBTIPORAZAO->Text();
        QString sql;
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
            const bool active = p.step2 == Lookup::RegisterActive;
            const QString cols = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM ");
            if (kind == EMP) sql = cols + QStringLiteral("SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND FANTASIA = ?");
            else if (kind == CLI) sql = cols + QStringLiteral("SIS_RS_CLIENTE WHERE ") + (active ? QStringLiteral("SIT_REG = 'E' AND ") : QString())
                                        + QStringLiteral("IDcRS <> 4 AND RAZAO_SOCIAL = ?");
            else if (kind == FOR) sql = cols + QStringLiteral("SIS_RS_FORNECEDOR WHERE ") + (active ? QStringLiteral("SIT_REG = 'E' AND ") : QString())
                                        + QStringLiteral("IDcRS <> 4 AND RAZAO_SOCIAL = ?");
        }
        bool found = false;
        if (!sql.isEmpty()) {
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            struct Closer { ~Closer() { db::FECHAR_CONEXAO(); } } closer;
            db::Recordset rs(sql, {name});
            if (!rs.EOF_()) {
                found = true;
                m_host.setCaption(QStringLiteral("LBLCRS"), rs[QStringLiteral("CRS")].toString());
                m_host.setCaption(QStringLiteral("LBLIDtRS"), rs[QStringLiteral("IDtRS")].toString());
                if (m_host.is(Host::RmrRecbto)) classVariable = int(rs[QStringLiteral("IDcRS")].toLong());
                else m_host.setCaption(QStringLiteral("LBLIDcRS"), rs[QStringLiteral("IDcRS")].toString());
                // A party without a head office leaves none behind from an earlier pick.
                m_host.setCaption(QStringLiteral("LBLCMZ"), rs[QStringLiteral("CMZ")].toString());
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
        if (!found) {
            // A name not found leaves no earlier party behind to narrow the next search.
            for (const char* n : {"LBLCRS", "LBLCMZ", "LBLMATRIZ"}) m_host.setCaption(QString::fromLatin1(n), QString());
            if (m_host.is(Host::RmrRecbto)) classVariable = 0;
            else m_host.setCaption(QStringLiteral("LBLIDcRS"), QString());
            if (p.step2 == Lookup::Customer)
                for (const char* n : {"LBLTFOP", "LBLTPL_OCC", "LBLcTFC"}) m_host.setCaption(QString::fromLatin1(n), QString());
            if (LBLRAZAOSOCIAL) LBLRAZAOSOCIAL->setCaption(QString());
        }

        if (found && partyClass() == 3) {
            g::CONTEXTO_CHAMADOR = m_host.form()->LBLFORMULARIO->Caption();
            if (p.writesCallerProcess) g::PROCESSO_CHAMADOR = m_host.form()->LBLPROCESSO->Caption();
            if (ui::Form* chooser = ui::Forms::byName(QStringLiteral("SIS_SUBFRMFILIAL"))) chooser->Show(ui::Form::vbModal);
        } else {
            // A party that is no head office applies no branch condition left by an earlier chooser pick.
            m_host.setCaption(QStringLiteral("LBLTIPOCST_RS"),
                              found && m_host.is(Host::GerenciaFiscal) ? QStringLiteral("RAZAO") : QString());
        }

        if (!p.twoFaces) {
            m_host.showSearch();
            return;
        }
        const QString shown = LBLRAZAOSOCIAL->Caption();
        if (shown.isEmpty()) return;
        FRARAZAOSOCIAL->setVisible(false);
        FRAMOSTRARRS->setVisible(true);
        m_host.form()->BTCANCELAR->setVisible(true);
        QFont f = LBLRAZAOSOCIAL->font();
        f.setPointSize(fontForName(int(shown.size())));
        LBLRAZAOSOCIAL->setFont(f);
        if (p.rearm == Rearm::Hook) m_host.ATUALIZAR_PESQUISA();
        else if (p.rearm == Rearm::Direct) m_host.showSearch();
    });
}

void PartySelector::LBLRAZAOSOCIAL_Click() {
    const PartyProfile p = profileFor(m_host.host());
    if (!FRAMOSTRARRS) return;
    m_host.run(p.codeBack, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this, &p] {
        FRAMOSTRARRS->setVisible(false);
        FRARAZAOSOCIAL->setVisible(true);
        m_host.setCaption(QStringLiteral("LBLCRS"), QString());
        LBLRAZAOSOCIAL->setCaption(QString());
        if (p.step5EmptiesCondition) m_host.setCaption(QStringLiteral("LBLTIPOCST_RS"), QString());
        CMBTIPORAZAO_Click();
    });
}

void PartySelector::LBLTIPORS_Click() {
    const PartyProfile p = profileFor(m_host.host());
    if (p.codeTipoRs.isEmpty()) return;
    m_host.run(p.codeTipoRs, QStringLiteral("LBLTIPORS_Click"), [this] {
        if (FRAMOSTRARRS) LBLRAZAOSOCIAL_Click();
    });
}
