#include "panels/SIS_SUBFRMFILIAL.h"
#include "common/step/Parse.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/ChooserTables.h"
#include "platform/Ui.h"

#include <QMetaObject>

TESRON_REGISTER_FORM(SIS_SUBFRMFILIAL)

const QString SIS_SUBFRMFILIAL::kTipoSemCadastro =
    QStringLiteral("ESTE TIPO DE RAZAO SOCIAL NÃO POSSUI CADASTRO DE MATRIZ E FILIAIS ,SELECIONE OUTRA RAZAO SOCIAL");
const QString SIS_SUBFRMFILIAL::kMatrizAusente =
    QStringLiteral("A MATRIZ DA RAZAO SOCIAL NÃO FOI INFORMADA ,SELECIONE NOVAMENTE A RAZAO SOCIAL");
const QString SIS_SUBFRMFILIAL::kNaoLocalizado = QStringLiteral("REGISTRO NÃO LOCALIZADO !");

namespace {

// Titles of the screens of this program that open the chooser or are written by it.
struct TitleForm {
    const char* title;
    const char* form;
};
const TitleForm kCallerForms[] = {
    {"VELDO-OS", "MORVAN_FRMVELDO_ORDEMSERVICO"},
    {"RELATORIO VELDO", "MORVAN_FRMCSTRELESTATISTICA"},
    {"ANALISE FALHA", "MORVAN_FRMANALISEFALHA"},
    {"GERENCIA FISCAL", "VIZOR_FRMGERENCIAFISCAL"},
    {"RELATORIO VIZOR", "VIZOR_FRMRELATORIOS"},
    {"DETALHE DOC FISCAL", "FISCAL_FRMDETALHE_DOCFISCAL"},
    {"RMR RECBTO", "VIZOR_FRMPSS_RMR"},
    {"VIZOR-RME", "VIZOR_FRMPSS_RME"},
    {"RCFI", "SIS_FRMRCFI"},
    {"CSTA RELESTOQUE", "ESTOQUE_FRMCSTA_RELESTOQUE"},
    {"CORREIO", "SIS_FRMCORREIO"},
};

// Empties a member's displayed text; a list shows no pick afterwards.
void emptyMember(ui::Form* f, const char* name) {
    QObject* o = f->member(QString::fromLatin1(name));
    if (!o) return;
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(QString());
    } else {
        ui::setTextOf(o, QString());
    }
}

void writeComboText(QComboBox* c, const QString& text) {
    if (auto* u = qobject_cast<ui::ComboBox*>(c)) {
        if (u->isEditable()) { u->setText_(text); return; }
    }
    ui::setTextOf(c, text);
}

} // namespace

namespace chooser {

int setupRowCount() { return int(setupRows().size()); }
int handBackRowCount() { return int(handBackRows().size()); }
int cancelRowCount() { return int(cancelRows().size()); }
bool hasSetupRow(const QString& title) {
    for (const SetupRow& r : setupRows())
        if (title == QString::fromUtf8(r.title)) return true;
    return false;
}
bool hasHandBackRow(const QString& title) {
    for (const HandBackRow& r : handBackRows())
        for (const char* t : r.titles)
            if (title == QString::fromUtf8(t)) return true;
    return false;
}
bool hasCancelRow(const QString& title) {
    for (const CancelRow& r : cancelRows())
        if (title == QString::fromUtf8(r.title)) return true;
    return false;
}
ui::Form* caller(const QString& title) {
    const QString form = SIS_SUBFRMFILIAL::callerFormName(title);
    return form.isEmpty() ? nullptr : ui::Forms::loaded(form);
}

bool passesProcess(const QString& title) {
    for (const char* t : {"VELDO-OS", "RELATORIO VELDO", "ANALISE FALHA", "GERENCIA FISCAL"})
        if (title == QLatin1String(t)) return true;
    return false;
}

viewer::HandOver handOverFrom(const ui::Form& callerScreen) {
    viewer::HandOver h;
    h.caller = callerScreen.memberText(QStringLiteral("LBLFORMULARIO"));
    const auto text = [&](const char* name) { return callerScreen.memberText(QString::fromLatin1(name)); };
    const auto number = [&](const char* name) { return name ? parse::whole(text(name)) : std::nullopt; };
    CallerKey k;
    k.state = text("LBLPROCESSO");
    for (const SetupRow& r : setupRows()) {
        if (h.caller != QString::fromUtf8(r.title)) continue;
        k.headOffice = number(r.cmzFrom);
        if (r.matrizFrom) k.headOfficeName = text(r.matrizFrom);
        k.party = number(r.crsFrom);
        if (r.especie) k.species = text("LBLESPECIE");
        if (r.idtrs) k.partyType = number("LBLIDtRS");
        break;
    }
    h.key = viewer::RecordKey(k);
    return h;
}

void open(ui::Form& callerScreen) {
    const viewer::HandOver h = handOverFrom(callerScreen);
    g::CONTEXTO_CHAMADOR = h.caller;
    if (passesProcess(h.caller)) g::PROCESSO_CHAMADOR = viewer::readKey<CallerKey>(h.key).state;
    viewer::open<SIS_SUBFRMFILIAL>(h, ui::Form::vbModal);
}

} // namespace chooser

QString SIS_SUBFRMFILIAL::callerFormName(const QString& title) {
    for (const TitleForm& t : kCallerForms)
        if (title == QString::fromUtf8(t.title)) return QString::fromLatin1(t.form);
    return QString();
}

QString SIS_SUBFRMFILIAL::partyTable(const QString& idtrs) {
    const auto type = parse::whole32(idtrs);
    if (!type) return QString();
    switch (*type) {
    case 1: case 2: return QStringLiteral("sis_rs_cliente");
    case 4: return QStringLiteral("SIS_RS_FORNECEDOR");
    case 10: return QStringLiteral("SIS_RS_EMPRESA");
    default: return QString();
    }
}

SIS_SUBFRMFILIAL::SIS_SUBFRMFILIAL()
    : FormFrame({.title = QStringLiteral("SUBRAZAOFILIAL"), .formCode = 184, .fullScreen = false, .hasHelp = false,
                 .helpLine = false, .frameButtons = false /* its own two buttons confirm and go back */, .designWidth = 8400,
                 .designHeight = 3600}) {
    setWindowTitle(QStringLiteral("FILIAL"));
    setKeyPreview(false);
    CMBSEL->setVisible(false);
    LBLSELECAO->setVisible(true);
    QFont bold = LBLSELECAO->font();
    bold.setBold(true);
    LBLSELECAO->setBackColor(12648384);
    LBLSELECAO->setFont(bold);
    LBLSELECAO->setAlignment(Qt::AlignCenter);

    using K = Kind;
    const QString frame = QStringLiteral("FRAFILIAL");
    setControls({
        {K::Existing, QStringLiteral("LBLSELECAO"), {}, 0, 0, 8400, 375},
        {K::Field, TESRON_MEMBER(LBLOUTROFORM)},
        {K::Field, TESRON_MEMBER(LBLIDtRS)},
        {K::Field, TESRON_MEMBER(LBLCMZ)},
        {K::Field, TESRON_MEMBER(LBLMATRIZ)},
        {K::Field, TESRON_MEMBER(LBLESPECIEMATRIZ)},
        {K::Field, TESRON_MEMBER(LBLESPECIE)},
        {K::Field, TESRON_MEMBER(LBLCRS)},
        // Wide enough for a head office's name followed by " - MATRIZ E FILIAIS".
        {K::Frame, Name(frame, FRAFILIAL), {}, 120, 480, 8160, 1980},
        {K::Option, TESRON_MEMBER(OPTMATRIZ, Click), frame, 120, 300, 1500, 300, QStringLiteral("MATRIZ")},
        {K::Option, TESRON_MEMBER(OPTFILIAL, Click), frame, 1800, 300, 1500, 300, QStringLiteral("FILIAL")},
        {K::Option, TESRON_MEMBER(OPTMATRIZFILIAL, Click), frame, 3480, 300, 2160, 300, QStringLiteral("MATRIZ E FILIAIS")},
        {K::TypingComboBox, TESRON_MEMBER(CMBRAZAO, Click), frame, 120, 900, 7920, 315},
        {K::Button, TESRON_MEMBER(BtConfirma, Click), {}, 4800, 2640, 1620, 495, QStringLiteral("Confirmar")},
        {K::Button, TESRON_MEMBER(BtCancela, Click), {}, 6600, 2640, 1620, 495, QStringLiteral("Cancelar")},
    });
    OPTFILIAL->setValue(true);
    CMBRAZAO->setFont(bold);
    BtConfirma->setToolTip(QStringLiteral("Carrega o Cliente Selecionado"));
    BtCancela->setToolTip(QStringLiteral("Cancela a Operação Selecionada"));

    // One state: the branch asked for, only the way back offered until one is picked.
    addActionButton(BtConfirma);
    addActionButton(BtCancela);
    setStates({{QStringLiteral("INICIAR"), {}, {OPTMATRIZ}, {BtCancela}, QString(), CMBRAZAO, {}, {},
                {{FRAFILIAL, QStringLiteral("SELECIONE A FILIAL")}}}});


}

void SIS_SUBFRMFILIAL::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        g::FORMULARIO_ATUAL = QStringLiteral("SUBRAZAOFILIAL");
        m_opener = viewer::arriving();
        LBLOUTROFORM->setCaption(g::CONTEXTO_CHAMADOR);
        g::PROCESSO_ANTERIOR = g::PROCESSO_CHAMADOR;
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_SUBFRMFILIAL::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        IDENTIFICAR_FORMULARIO();
        if (state() == QLatin1String("INICIAR")) {
            OPTFILIAL->setValue(true);
            CARREGAR_COMBO();
            MOSTRAR_OBJETOS();
        }
    });
}

void SIS_SUBFRMFILIAL::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("184"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(184));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        CARREGAR_DADOS_CHAMADOR();
    });
}

void SIS_SUBFRMFILIAL::CARREGAR_DADOS_CHAMADOR() {
    proc(QStringLiteral("CARREGAR_DADOS_CHAMADOR"), [this] {
        const QString title = LBLOUTROFORM->Caption();
        for (const chooser::SetupRow& r : chooser::setupRows()) {
            if (title != QString::fromUtf8(r.title)) continue;
            if (!chooser::caller(title)) return;   // a screen of another module is not held here
            const chooser::CallerKey k = viewer::readKey<chooser::CallerKey>(m_opener.key);
            if (r.cmzFrom) LBLCMZ->setCaption(viewer::keyText(k.headOffice));
            if (r.matrizFrom) LBLMATRIZ->setCaption(k.headOfficeName);
            if (r.especie) LBLESPECIEMATRIZ->setCaption(k.species);
            if (r.idtrs) LBLIDtRS->setCaption(viewer::keyText(k.partyType));
            if (r.crsFrom) LBLCRS->setCaption(viewer::keyText(k.party));
            if (r.optMatrizFilial != 0) OPTMATRIZFILIAL->setVisible(r.optMatrizFilial > 0);
            return;
        }
    });
}

void SIS_SUBFRMFILIAL::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        LBLCRS->setCaption(QString());
        CMBRAZAO->setEnabled(true);
        CMBRAZAO->Clear();
        const QString idtrs = LBLIDtRS->Caption();
        if (idtrs.isEmpty()) return;
        const QString table = partyTable(idtrs);
        if (table.isEmpty()) {
            ui::MsgBox(kTipoSemCadastro, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        QString sql = QStringLiteral("SELECT RAZAO_SOCIAL, NOME_FILIAL FROM ") + table + QStringLiteral(" WHERE IDtRS = ?");
        db::Params params{idtrs.trimmed().toInt()};
        if (!LBLCMZ->Caption().isEmpty()) {
            sql += QStringLiteral(" AND CMZ = ?");
            params << LBLCMZ->Caption();
        }
        const bool branch = OPTFILIAL->Value();
        if (branch) sql += QStringLiteral(" AND IDcRS = 4 ORDER BY NOME_FILIAL");
        else if (OPTMATRIZ->Value()) sql += QStringLiteral(" AND IDcRS = 3 ORDER BY RAZAO_SOCIAL");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql, params);
        for (; !rs.EOF_(); rs.MoveNext()) {
            const db::Field name = rs[branch ? QStringLiteral("NOME_FILIAL") : QStringLiteral("RAZAO_SOCIAL")];
            if (!name.isNull()) CMBRAZAO->AddItem(name.toString());   // a row without a name cannot be picked
        }
        rs.Close();
        db::FECHAR_CONEXAO();
    });
}

void SIS_SUBFRMFILIAL::CMBRAZAO_Click() {
    proc(QStringLiteral("CMBRAZAO_Click"), [this] {
        const QString picked = CMBRAZAO->Text();
        if (picked.isEmpty()) return;
        const QString table = partyTable(LBLIDtRS->Caption());
        if (table.isEmpty()) {
            ui::MsgBox(kTipoSemCadastro, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        const bool branch = OPTFILIAL->Value();
        QString sql = QStringLiteral("SELECT CRS, CMZ FROM ") + table +
                      (branch ? QStringLiteral(" WHERE NOME_FILIAL = ? AND IDcRS = 4") : QStringLiteral(" WHERE RAZAO_SOCIAL = ? AND IDcRS = 3"));
        db::Params params{picked};
        if (!LBLCMZ->Caption().isEmpty()) {
            sql += QStringLiteral(" AND CMZ = ?");
            params << LBLCMZ->Caption();
        }
        sql += QStringLiteral(" ORDER BY CRS");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql, params);
        if (rs.EOF_()) {
            rs.Close();
            db::FECHAR_CONEXAO();
            ui::MsgBox(kNaoLocalizado, ui::vbOKOnly);
            return;
        }
        const QString crs = rs[QStringLiteral("CRS")].toString();
        const db::Field cmz = rs[QStringLiteral("CMZ")];
        rs.Close();
        db::FECHAR_CONEXAO();
        LBLCRS->setCaption(crs);
        if (!cmz.isNull()) LBLCMZ->setCaption(cmz.toString());
        BtConfirma->setVisible(true);
        BtCancela->setVisible(true);
        BtConfirma->setFocus();
    });
}

void SIS_SUBFRMFILIAL::OPTFILIAL_Click() {
    proc(QStringLiteral("OPTFILIAL_Click"), [this] {
        FRAFILIAL->setCaption(QStringLiteral("SELECIONE A FILIAL"));
        CARREGAR_COMBO();
        CMBRAZAO->setEnabled(true);
        BtConfirma->setVisible(false);
        LBLCRS->setCaption(QString());
    });
}

void SIS_SUBFRMFILIAL::OPTMATRIZ_Click() {
    proc(QStringLiteral("OPTMATRIZ_Click"), [this] {
        CMBRAZAO->setText_(LBLMATRIZ->Caption() + QStringLiteral(" - MATRIZ"));
        LBLCRS->setCaption(LBLCMZ->Caption());
        CMBRAZAO->setVisible(true);
        CMBRAZAO->setEnabled(false);
        BtConfirma->setVisible(true);
    });
}

void SIS_SUBFRMFILIAL::OPTMATRIZFILIAL_Click() {
    proc(QStringLiteral("OPTMATRIZFILIAL_Click"), [this] {
        FRAFILIAL->setCaption(QStringLiteral("MATRIZ E SUAS FILIAIS"));
        const QString table = partyTable(LBLIDtRS->Caption());
        // Without a register table or a head-office code no scope can be handed back.
        if (table.isEmpty() || LBLCMZ->Caption().isEmpty()) {
            ui::MsgBox(table.isEmpty() ? kTipoSemCadastro : kMatrizAusente, ui::vbOKOnly | ui::vbExclamation);
            LBLCRS->setCaption(QString());
            BtConfirma->setVisible(false);
            return;
        }
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + table +
                             QStringLiteral(" WHERE IDtRS = ? AND IDcRS = 3 AND CMZ = ? ORDER BY CRS"),
                         {LBLIDtRS->Caption().trimmed().toInt(), LBLCMZ->Caption()});
        if (!rs.EOF_())
            CMBRAZAO->setText_(rs[QStringLiteral("RAZAO_SOCIAL")].toString() + QStringLiteral(" - MATRIZ E FILIAIS"));
        rs.Close();
        db::FECHAR_CONEXAO();
        LBLCRS->setCaption(LBLCMZ->Caption());
        CMBRAZAO->setEnabled(false);
        BtConfirma->setVisible(true);
    });
}

void SIS_SUBFRMFILIAL::BtConfirma_Click() {
    proc(QStringLiteral("BtConfirma_Click"), [this] {
        const QString title = LBLOUTROFORM->Caption();
        for (const chooser::HandBackRow& r : chooser::handBackRows()) {
            bool match = false;
            for (const char* t : r.titles) match = match || title == QString::fromUtf8(t);
            if (!match) continue;
            ui::Form* target = chooser::caller(title);
            if (!target) break;
            if (r.custom) {
                // The customer register: what it receives depends on its own state.
                const QString state = viewer::readKey<chooser::CallerKey>(m_opener.key).state;
                auto call = [target](const char* name) { QMetaObject::invokeMethod(target, name); };
                if (state == QLatin1String("INCLUIR_FILIAL")) {
                    if (QObject* o = target->member(QStringLiteral("LBLMATRIZ"))) ui::setTextOf(o, CMBRAZAO->Text());
                    call("CmbClasse_Click");
                    if (auto* w = qobject_cast<QWidget*>(target->member(QStringLiteral("CMBCLASSE")))) w->setEnabled(false);
                    if (auto* b = qobject_cast<QAbstractButton*>(target->member(QStringLiteral("OPTIE")))) b->setChecked(true);
                    call("OPTIE_Click");
                } else {
                    if (auto* c = qobject_cast<QComboBox*>(target->member(QStringLiteral("CMBESPECIE"))))
                        writeComboText(c, LBLESPECIE->Caption());
                    if (state == QLatin1String("REPARAR"))
                        if (auto* w = qobject_cast<QWidget*>(target->member(QStringLiteral("CMBCADASTRO")))) w->setEnabled(false);
                }
                break;
            }
            for (const chooser::Write& w : r.writes) {
                QString value;
                bool write = true;
                switch (w.value) {
                case chooser::Value::PartyCode: value = LBLCRS->Caption(); break;
                case chooser::Value::Especie: value = LBLESPECIE->Caption(); break;
                case chooser::Value::EspecieMatriz: value = LBLESPECIEMATRIZ->Caption(); break;
                case chooser::Value::Name: value = CMBRAZAO->Text(); break;
                case chooser::Value::ScopeDefault:
                    value = OPTFILIAL->Value() ? QStringLiteral("FILIAL")
                          : OPTMATRIZ->Value() ? QStringLiteral("MATRIZ") : QStringLiteral("MATRIZ + FILIAL");
                    break;
                case chooser::Value::ScopeThree:
                    if (OPTFILIAL->Value()) value = QStringLiteral("FILIAL");
                    else if (OPTMATRIZ->Value()) value = QStringLiteral("MATRIZ");
                    else if (OPTMATRIZFILIAL->Value()) value = QStringLiteral("MATRIZ + FILIAL");
                    else write = false;
                    break;
                case chooser::Value::ScopeTwo:
                    if (OPTFILIAL->Value()) value = QStringLiteral("FILIAL");
                    else if (OPTMATRIZ->Value()) value = QStringLiteral("MATRIZ");
                    else write = false;
                    break;
                case chooser::Value::No: case chooser::Value::Yes: break;
                }
                if (!write) continue;
                if (w.target == chooser::Target::Caption) { target->setWindowTitle(value); continue; }
                QObject* o = target->member(QString::fromLatin1(w.member));
                if (!o) continue;   // a screen without the member gets nothing there
                auto* widget = qobject_cast<QWidget*>(o);
                switch (w.target) {
                case chooser::Target::Text:
                    if (auto* c = qobject_cast<QComboBox*>(o)) writeComboText(c, value);
                    else ui::setTextOf(o, value);
                    break;
                case chooser::Target::Visible: if (widget) widget->setVisible(w.value == chooser::Value::Yes); break;
                case chooser::Target::Enabled: if (widget) widget->setEnabled(w.value == chooser::Value::Yes); break;
                case chooser::Target::Checked:
                    if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setChecked(w.value == chooser::Value::Yes);
                    break;
                case chooser::Target::Caption: break;
                }
            }
            break;
        }
        Unload();
    });
}

void SIS_SUBFRMFILIAL::BtCancela_Click() {
    proc(QStringLiteral("BtCancela_Click"), [this] {
        const QString title = LBLOUTROFORM->Caption();
        for (const chooser::CancelRow& r : chooser::cancelRows()) {
            if (title != QString::fromUtf8(r.title)) continue;
            if (ui::Form* target = chooser::caller(title))
                for (const char* m : r.members) emptyMember(target, m);
            break;
        }
        Unload();
    });
}
