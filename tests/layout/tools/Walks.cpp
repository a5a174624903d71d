// The desk tools, the help and the support screens.
#include "tests/layout/ScreenWalks.h"

#include "forms/DocLookups.h"
#include "panels/PeriodPanel.h"
#include "tools/desk/ADM_FRMRH_CENTRAL.h"
#include "tools/desk/SIS_FRMAGENDA.h"
#include "tools/desk/SIS_FRMCALCULADORA.h"
#include "tools/desk/SIS_FRMCALENDARIO.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/help/SIS_FRMAJUDA_CSTA_PKEPRC.h"
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "tools/mail/SIS_FRMCORREIO.h"
#include "tools/support/SIS_FRMBREQ.h"
#include "tools/support/SIS_FRMRCFI.h"
#include "tools/support/SIS_FRMRCFI_LOG.h"
#include "tools/tasks/SIS_FRMCADASTRO_TAREFA.h"
#include "tools/tasks/SIS_FRMGERSERV.h"

namespace layoutwalk {
namespace {

// Screens only opened.
[[maybe_unused]] const bool diaryAdded = add({"SIS_FRMDIARIO", [] { return single("SIS_FRMDIARIO"); }});

// The calculator calculating with a long tape and the widest numbers, then its total shown.
QList<Step> calculatorWalk() {
    // Turns a line of keys into presses. "LIMPA 8 / 0 =" becomes five: LIMPA, 8, /, 0 and =.
    // Doubled spaces yield no empty key. Inside this function the name hides any `typed` helper
    // from the enclosing namespace.
    auto typed = [](SIS_FRMCALCULADORA& f, const QString& keys) {
        for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Only a longer token that starts with a digit is split, so 123456789012 becomes
            // twelve presses. A word such as LIMPA has to reach `press` whole, because it names
            // one key.
            if (k.size() > 1 && k[0].isDigit())
                for (const QChar d : k) f.press(QString(d));
            else
                f.press(k);
        }
    };
    return {{QStringLiteral("INICIAR"), [] { return static_cast<ui::Form*>(&ui::Forms::get<SIS_FRMCALCULADORA>()); }},
            {QStringLiteral("calculando"), [typed] {
                 auto& f = ui::Forms::get<SIS_FRMCALCULADORA>();
                 // There is no "=" at the end, so the calculator is caught with its last number
                 // still being entered. LIMPA comes first because the form is shared and may hold
                 // an earlier calculation.
                 typed(f, QStringLiteral("LIMPA 123456789012 + 987654321098 X 3 / 7 + 4444444444444"));
                 return static_cast<ui::Form*>(&f);
             }},
            {QStringLiteral("total"), [typed] {
                 auto& f = ui::Forms::get<SIS_FRMCALCULADORA>();
                 // Neither 3 / 123456789 nor 1 / 7 comes out even, so the result needs as many
                 // digits as the display will give.
                 typed(f, QStringLiteral("LIMPA 1 X 3 / 123456789 + 1 / 7 ="));
                 return static_cast<ui::Form*>(&f);
             }},
            {QStringLiteral("total de divisao por zero"), [typed] {
                 auto& f = ui::Forms::get<SIS_FRMCALCULADORA>();
                 // The zero divisor is met only once "=" is pressed, so this shows how the form
                 // presents a calculation with no result.
                 typed(f, QStringLiteral("LIMPA 8 / 0 ="));
                 return static_cast<ui::Form*>(&f);
             }}};
}
[[maybe_unused]] const bool calculatorWalkAdded = add({"SIS_FRMCALCULADORA", calculatorWalk});

// The calendar in each state, its grid holding a month that reaches a sixth week.
QList<Step> calendarWalk() {
    // The calendar as it stands, then what the user picks on it.
    auto at = [](const char* name, std::function<void(SIS_FRMCALENDARIO&)> pick) {
        return Step{QString::fromUtf8(name), [pick]() -> ui::Form* {
                        auto& f = ui::Forms::get<SIS_FRMCALENDARIO>();
                        pick(f);
                        return &f;
                    }};
    };
    return {at("INICIAR", [](SIS_FRMCALENDARIO&) {}),
            at("SEL", [](SIS_FRMCALENDARIO& f) { f.CMBSEL->pick(QStringLiteral("CALENDARIO-DATA ATUAL")); }),
            at("INFORMAR", [](SIS_FRMCALENDARIO& f) {
                // The kind of query is picked before the month and the year that belong to it.
                f.CMBSEL->pick(QStringLiteral("CALENDARIO-CONSULTAR MES"));
                f.CMBMES->pick(QStringLiteral("SETEMBRO"));
                f.CMBANO->pick(QStringLiteral("2030"));
            }),
            at("INFORMAR sexta semana", [](SIS_FRMCALENDARIO& f) {
                // The kind is not picked again, so this step relies on the month query chosen in
                // the one before. 1 December 2029 is a Saturday: with weeks starting on Sunday the
                // rows begin at 1, 2, 9, 16, 23 and 30, which makes six. With weeks starting on
                // Monday the sixth row holds the 31st.
                f.CMBMES->pick(QStringLiteral("DEZEMBRO"));
                f.CMBANO->pick(QStringLiteral("2029"));
            })};
}
[[maybe_unused]] const bool calendarWalkAdded = add({"SIS_FRMCALENDARIO", calendarWalk});

// The address book: empty, listing, a contact shown, a new one with its postal code found,
// the same with the code's help frame, and its information tab.
QList<Step> addressBookWalk() {
    // The same form object comes back on each call, so what one step types or opens is still there
    // for the next. The steps below make use of that and depend on their order.
    auto form = [] { return &ui::Forms::get<SIS_FRMAGENDA>(); };
    auto listing = [form] {
        SIS_FRMAGENDA* f = form();
        // The pick is skipped when the form is already listing, so this helper works both from the
        // start and after another search. The text is set as a whole, replacing an earlier one,
        // and Enter alone then starts the search.
        if (f->state() != QLatin1String("INFORMAR")) f->CMBSEL->pick(QStringLiteral("AGENDA-CONSULTAR CONTATOS"));
        f->TXTPESQUISA->setText_(QStringLiteral("A"));
        ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("INFORMAR"), [listing] { return static_cast<ui::Form*>(listing()); }},
            {QStringLiteral("INFORMAR nada encontrado"), [listing] {
                 SIS_FRMAGENDA* f = listing();
                 // The search for "A" runs first and brings the form into its listing state. The
                 // second search then replaces that text with a name that is not expected to
                 // match.
                 f->TXTPESQUISA->setText_(QStringLiteral("NINGUEM"));
                 ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("CONSULTAR"), [listing] {
                 SIS_FRMAGENDA* f = listing();
                 // Row 2 is clicked, so the search for "A" has to return enough contacts to fill
                 // it.
                 f->GRIDDADOS->clickCell(2, 0);
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INCLUIR ajuda do CEP"), [form] {
                 SIS_FRMAGENDA* f = form();
                 // The previous step left a contact on screen, so it is cancelled before a new one
                 // is begun.
                 f->BTCANCELAR->click();
                 f->BTNOVO->click();
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INCLUIR CEP encontrado"), [form] {
                 SIS_FRMAGENDA* f = form();
                 // There is no cancel here: the code goes into the new contact opened by the step
                 // before. Enter is sent separately, since setting the text does not submit it.
                 f->MSKCEP->setText(QStringLiteral("04101-300"));
                 ui::sendKeys(f->MSKCEP, QStringLiteral("\r"));
                 return static_cast<ui::Form*>(f);
             }},
            // A code whose district lies in a region: the region shows too.
            {QStringLiteral("INCLUIR CEP com regiao"), [form] {
                 SIS_FRMAGENDA* f = form();
                 // Replaces the code in the same new contact, so what is shown for the first code
                 // must give way to what belongs to this one.
                 f->MSKCEP->setText(QStringLiteral("01310-100"));
                 ui::sendKeys(f->MSKCEP, QStringLiteral("\r"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("INCLUIR informações"), [form] {
                 SIS_FRMAGENDA* f = form();
                 // Still the same unsaved contact, now with another tab in front. The tab is set
                 // before BTPESSOAL is clicked.
                 f->TABGERAL->setTab(SIS_FRMAGENDA::kTabInformacoes);
                 f->BTPESSOAL->click();
                 return static_cast<ui::Form*>(f);
             }}};
}
[[maybe_unused]] const bool addressBookWalkAdded = add({"SIS_FRMAGENDA", addressBookWalk});

// The service tasks: the work list, a task written about a supplier, one picked, one read
// with its party and one with its contact; the task register with a kind picked and edited.
QList<Step> serviceTaskWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMGERSERV>(); };
    // Lists the tasks of one option and opens the one whose number is `nr`. The cancel at the
    // start makes it usable from any state, even in the middle of writing a task.
    auto read = [form](const QString& option, const QString& nr) {
        SIS_FRMGERSERV* f = form();
        f->BTCANCELAR->click();
        f->CMBOPCAO->pick(option);
        // The row is found by its number in column 7, so the order of the list doesn't matter. Row
        // 0 is skipped. If no row matches, nothing is opened and the form comes back with the list
        // alone, which would leave BTLER without a chosen task in the LER steps.
        for (int r = 1; r < f->GRIDGERSERV->Rows(); ++r)
            if (f->GRIDGERSERV->TextMatrix(r, 7) == nr) f->GRIDGERSERV->dblClickCell(r, 1);
        return f;
    };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("SEL resumo"), [read] { return static_cast<ui::Form*>(read(QStringLiteral("SERVIÇO PENDENTE"), QStringLiteral("570001"))); }},
            {QStringLiteral("ANOTAR fornecedor"), [form] {
                 // Starts a new task and fills it from the top: recipient, kind of service,
                 // action, then the party it is about. The next two steps go on with this same
                 // task and can't run without it.
                 SIS_FRMGERSERV* f = form();
                 f->BTCANCELAR->click();
                 f->BTANOTAR->click();
                 f->CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
                 f->CMBTIPOSERVICO->pick(QStringLiteral("EXTERNO"));
                 f->CMBACAO->pick(QStringLiteral("RETIRAR PEDIDO DE COMPRA"));
                 f->CMBSERVSEL->pick(QStringLiteral("FORNECEDOR"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("ANOTAR pedido"), [form] {
                 // Only the last choice of the task begun above changes, so recipient, kind and
                 // action keep their values.
                 SIS_FRMGERSERV* f = form();
                 f->CMBSERVSEL->pick(QStringLiteral("PEDIDO COMPRA"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("ANOTAR interno"), [form] {
                 // The action is picked again after the kind, because the one chosen earlier
                 // belonged to EXTERNO. The long subject tests how the box copes with text of that
                 // length.
                 SIS_FRMGERSERV* f = form();
                 f->CMBTIPOSERVICO->pick(QStringLiteral("INTERNO"));
                 f->CMBACAO->pick(QStringLiteral("SERVIÇO INTERNO"));
                 f->TXTASSUNTO->setText_(QStringLiteral("CONFERIR O LOTE DE INSPEÇÃO 12 E SEPARAR AS UNIDADES REPROVADAS PARA A BANCADA"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("LER cliente"), [read] {
                 // `read` cancels the unfinished task before it lists, so nothing from the ANOTAR
                 // steps carries over.
                 SIS_FRMGERSERV* f = read(QStringLiteral("SERVIÇO PENDENTE"), QStringLiteral("570002"));
                 f->BTLER->click();
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("LER contato"), [read] {
                 // Task 570003 is looked up under the archived option, where the other two are
                 // looked up under the pending one. With the wrong option the number would not be
                 // found.
                 SIS_FRMGERSERV* f = read(QStringLiteral("SERVIÇO ARQUIVADO"), QStringLiteral("570003"));
                 f->BTLER->click();
                 return static_cast<ui::Form*>(f);
             }}};
}
[[maybe_unused]] const bool serviceTaskWalkAdded = add({"SIS_FRMGERSERV", serviceTaskWalk});

// Three steps on one form, each starting where the one before stopped: the register as it opens, a
// task chosen in the grid, and that task opened for change. Nothing is cancelled between them, so
// the order matters.
QList<Step> taskRegisterWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMCADASTRO_TAREFA>(); };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("INICIAR tarefa escolhida"), [form] {
                 SIS_FRMCADASTRO_TAREFA* f = form();
                 f->GRIDCADASTRO->clickCell(1, 1);
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("ALTERAR"), [form] {
                 // BtAlterar works on the row clicked in the previous step, as no row is chosen
                 // here.
                 SIS_FRMCADASTRO_TAREFA* f = form();
                 f->BtAlterar->click();
                 return static_cast<ui::Form*>(f);
             }}};
}
[[maybe_unused]] const bool taskRegisterWalkAdded = add({"SIS_FRMCADASTRO_TAREFA", taskRegisterWalk});

// The internal mail: the folders, a message with its party chosen and read, a new message
// before and after its recipient, its sender a user, a party searched and chosen, a new contact.
QList<Step> mailWalk() {
    auto form = [] { return &ui::Forms::get<SIS_FRMCORREIO>(); };
    // Begins a new message from any state, because it cancels first, and stops once the kind of
    // sender is picked. The three steps that use it differ in that kind and in what they do
    // afterwards.
    auto composing = [form](const QString& kind) {
        SIS_FRMCORREIO* f = form();
        f->BTCANCELAR->click();
        f->CMBSEL->pick(QStringLiteral("CORREIO-NOVA MENSAGEM"));
        f->CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
        f->CMBTIPO_REMETENTE->pick(kind);
        return f;
    };
    // `go` is taken by value and moved into the step, so the step owns it. The closures may return
    // the derived form pointer, which converts to `ui::Form*` on the way out.
    auto at = [](const char* name, std::function<ui::Form*()> go) { return Step{QString::fromUtf8(name), std::move(go)}; };
    return {at("CONSULTAR", [form] { return form(); }),
            at("SEL com razao social", [form] {
                SIS_FRMCORREIO* f = form();
                // The first message is opened by a double click and left open, because the LER
                // step that follows only presses BTLER.
                f->GRIDCORREIO->dblClickCell(1, 0);
                return f;
            }),
            at("LER", [form] {
                SIS_FRMCORREIO* f = form();
                f->BTLER->click();
                return f;
            }),
            at("SEL de contato novo", [form] {
                // The form is still reading a message, so it is cancelled and taken to the list of
                // read messages from the beginning.
                SIS_FRMCORREIO* f = form();
                f->BTCANCELAR->click();
                f->CMBSEL->pick(QStringLiteral("CORREIO-CONSULTAR MENSAGENS"));
                f->CMBOPCAO->pick(QStringLiteral("MENSAGEM LIDAS"));
                // The message is looked up by its number, which keeps the step independent of the
                // sort order. Without a match the list is shown with nothing opened.
                for (int r = 1; r < f->GRIDCORREIO->Rows(); ++r)
                    if (f->GRIDCORREIO->TextMatrix(r, SIS_FRMCORREIO::kColMsg) == QLatin1String("561003")) f->GRIDCORREIO->dblClickCell(r, 0);
                return f;
            }),
            at("ANOTAR", [form] {
                // Repeats the start of `composing` but picks no recipient, so the new message is
                // seen at its earliest stage.
                SIS_FRMCORREIO* f = form();
                f->BTCANCELAR->click();
                f->CMBSEL->pick(QStringLiteral("CORREIO-NOVA MENSAGEM"));
                return f;
            }),
            at("ANOTAR usuario", [composing] { return composing(mail::kRemetenteUsuario); }),
            at("ANOTAR pesquisa de razao", [composing] {
                // The kind of party and the way of searching are set before the text, since Enter
                // runs the search with whatever is chosen at that moment. The message is left
                // unfinished for the next two steps.
                SIS_FRMCORREIO* f = composing(mail::kRemetenteRazao);
                f->CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
                f->OPTPESQ_NOME->click();
                f->OPTQQPARTE->setValue(true);
                f->TXTPESQUISA->setText_(QStringLiteral("A"));
                ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
                return f;
            }),
            at("ANOTAR documento", [form] {
                // Goes on with the same message and only switches the search option, so the form
                // is seen with document search chosen.
                SIS_FRMCORREIO* f = form();
                f->OPTPESQ_DOCUMENTO->click();
                return f;
            }),
            at("ANOTAR razao escolhida", [form] {
                // Switches back to searching by name and searches again, as the document option
                // was chosen in between. Cell (1, 1) is clicked afterwards, so the search has to
                // return at least one party.
                SIS_FRMCORREIO* f = form();
                f->OPTPESQ_NOME->click();
                f->TXTPESQUISA->setText_(QStringLiteral("A"));
                ui::sendKeys(f->TXTPESQUISA, QStringLiteral("\r"));
                f->GRIDRAZAO->clickCell(1, 1);
                return f;
            }),
            at("ANOTAR contato novo", [composing] { return composing(mail::kRemetenteContato); })};
}
[[maybe_unused]] const bool mailWalkAdded = add({"SIS_FRMCORREIO", mailWalk});

// The human-resources desk at its start and with a justification filled in.
QList<Step> hrDeskWalk() {
    auto form = [] { return &ui::Forms::get<ADM_FRMRH_CENTRAL>(); };
    return {{QStringLiteral("INICIAR"), [form] { return static_cast<ui::Form*>(form()); }},
            {QStringLiteral("JUSTIFICAR"), [form] {
                 ADM_FRMRH_CENTRAL* f = form();
                 // The button comes first because it opens the entry that the three picks fill in.
                 // Nothing is saved, so the walk ends with the justification still open.
                 f->BTJUSTIFICATIVA->click();
                 f->CMBTIPO_JUSTIFICATIVA->pick(QStringLiteral("FALTA"));
                 f->CMBMOTIVO->pick(QStringLiteral("CONSULTA MEDICA COM ATESTADO"));
                 f->CMBCOMPROVANTE->pick(QStringLiteral("SIM"));
                 return static_cast<ui::Form*>(f);
             }}};
}
[[maybe_unused]] const bool hrDeskWalkAdded = add({"ADM_FRMRH_CENTRAL", hrDeskWalk});

// The report forced at sign-in, as the sign-in dialog opens it, then down its process tree.
QList<Step> forcedReportWalk() {
    // The return type is spelled out because plain deduction would drop the reference and try to
    // copy the form, which a QObject does not allow.
    auto report = []() -> SIS_FRMRCFI_LOG& {
        auto& f = ui::Forms::get<SIS_FRMRCFI_LOG>();
        // An empty caption marks a form that has not been started. The two captions are set before
        // INICIAR_TELA, so it finds them filled. Later calls skip the block, which keeps the picks
        // of the earlier steps instead of starting the screen over.
        if (f.LBLcMS->Caption().isEmpty()) {
            f.LBLCUS->setCaption(QStringLiteral("1"));
            f.LBLcMS->setCaption(QStringLiteral("15"));
            f.INICIAR_TELA();
        }
        return f;
    };
    return {{QStringLiteral("INICIAR"), [report] { return static_cast<ui::Form*>(&report()); }},
            {QStringLiteral("passo escolhido"), [report] {
                 // The boxes are picked from the top of the tree down, because each level narrows
                 // what the next one offers.
                 SIS_FRMRCFI_LOG& f = report();
                 f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
                 f.CMBDOC_TOPICO->pick(QStringLiteral("INSPEÇÃO DE SERVIÇO"));
                 f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"));
                 f.CMBPROCESSOS->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
                 return static_cast<ui::Form*>(&f);
             }},
            {QStringLiteral("detalhe e declaracao"), [report] {
                 SIS_FRMRCFI_LOG& f = report();
                 // The sentence has 46 characters with its closing space, so five copies make 230,
                 // enough to test wrapping in the detail box. The step chosen earlier is kept, and
                 // CHKVER is clicked once the text is in.
                 ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("Queda de energia durante a auditoria do lote. ").repeated(5));
                 f.CHKVER->click();
                 return static_cast<ui::Form*>(&f);
             }}};
}
[[maybe_unused]] const bool forcedReportWalkAdded = add({"SIS_FRMRCFI_LOG", forcedReportWalk});

// The help hub: its information tab, then the status lookup through its three stages with
// the longest demo status.
QList<Step> hubWalk() {
    auto hub = [] { return &ui::Forms::get<SIS_FRMAJUDA>(); };
    // Picks the lookup only when the form is not in it yet. The steps can therefore follow one
    // another or start from the information tab.
    auto lookup = [hub] {
        SIS_FRMAJUDA* f = hub();
        if (f->state() != QLatin1String("SPK")) f->CMBSEL->pick(QStringLiteral("AJ01-CONSULTAR STATUS DO PROCESSO-SPK"));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [hub] { return static_cast<ui::Form*>(hub()); }},
            {QStringLiteral("SPK"), [lookup] { return static_cast<ui::Form*>(lookup()); }},
            {QStringLiteral("SPK legenda"), [lookup] {
                 SIS_FRMAJUDA* f = lookup();
                 f->CMBTIPODESPK->pick(QStringLiteral("PROCESSO"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("SPK resultado"), [lookup] {
                 // The type is picked again before the status, so this stage doesn't rely on the
                 // legend step having run.
                 SIS_FRMAJUDA* f = lookup();
                 f->CMBTIPODESPK->pick(QStringLiteral("PROCESSO"));
                 f->CMBSTATUS->pick(QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("SPK numero"), [lookup] {
                 // Sent keys are added to what the box holds, so it is cleared first. The closing
                 // "\r" submits the number.
                 SIS_FRMAJUDA* f = lookup();
                 f->TXTNUMERO->clear();
                 ui::sendKeys(f->TXTNUMERO, QStringLiteral("970\r"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("SPK numero recusado"), [lookup] {
                 // Without the clear, a 970 left over from the previous step would turn this entry
                 // into 9701500, and a different number from the intended 1500 would be refused.
                 SIS_FRMAJUDA* f = lookup();
                 f->TXTNUMERO->clear();
                 ui::sendKeys(f->TXTNUMERO, QStringLiteral("1500\r"));
                 return static_cast<ui::Form*>(f);
             }}};
}
[[maybe_unused]] const bool hubWalkAdded = add({"SIS_FRMAJUDA", hubWalk});

// The process manual: the start with its grid, the tree down to a step with reports and
// print layouts (RPS), the statistics pages and the labels tab.
QList<Step> manualWalk() {
    using Manual = SIS_FRMAJUDA_MANUAL_PROCESSO;
    auto manual = [] { return &ui::Forms::get<Manual>(); };
    // Moves from one step to another by picking it directly, without a cancel in between. The text
    // is read as UTF-8, so a step name with accents would match as well.
    auto step = [manual](const char* sel) {
        Manual* f = manual();
        f->CMBSEL->pick(QString::fromUtf8(sel));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [manual] { return static_cast<ui::Form*>(manual()); }},
            {QStringLiteral("IDENTIFICAR"), [step] { return static_cast<ui::Form*>(step("MP01-ARVORE DOS PROCESSOS")); }},
            {QStringLiteral("IDENTIFICAR relatorios"), [step] {
                 // The tree is walked from the top to a process, and only then are the report and
                 // its RPS picked, since both belong to that process.
                 Manual* f = step("MP01-ARVORE DOS PROCESSOS");
                 f->CMBDOC_AST->pick(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"));
                 f->CMBDOC_TOPICO->pick(QStringLiteral("AJUDA DO SISTEMA"));
                 f->CMBDOC_PROCEDIMENTO->pick(QStringLiteral("AJUDA - MANUAL DE PROCESSOS VANTORIS"));
                 f->CMBPROCESSOS->pick(QStringLiteral("MP01-ARVORE DOS PROCESSOS"));
                 f->CMBRELATORIO->pick(QStringLiteral("CAPA DO MANUAL DE PROCESSOS"));
                 f->CMBRPS->pick(QStringLiteral("RPS-001"));
                 return static_cast<ui::Form*>(f);
             }},
            {QStringLiteral("VERVNT18"), [step] { return static_cast<ui::Form*>(step("MP02-FORMULARIOS DO VANTORIS 18")); }},
            {QStringLiteral("SUPORTE"), [step] { return static_cast<ui::Form*>(step("MP03-ETIQUETAS DE PASTA E ASF")); }}};
}
[[maybe_unused]] const bool manualWalkAdded = add({"SIS_FRMAJUDA_MANUAL_PROCESSO", manualWalk});

// The process query: the start panel, the filters with the tree down to a step and a module
// and form chosen (both filter tabs), and the result tab with its rows, a long result's first
// screen among them.
QList<Step> processQueryWalk() {
    using Query = SIS_FRMAJUDA_CSTA_PKEPRC;
    auto query = [] { return &ui::Forms::get<Query>(); };
    // Sets both groups of filters without searching. In each group the wider choice comes first:
    // the tree before its process, the module before its form.
    auto chosen = [query] {
        Query* f = query();
        f->CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
        f->CMBDOC_AST->pick(QStringLiteral("ROTINAS DOS OUTROS MODULOS"));
        f->CMBDOC_TOPICO->pick(QStringLiteral("ESTOQUE, FINANCEIRO E FISCAL"));
        f->CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO MOVIMENTO DE ESTOQUE"));
        f->CMBPROCESSOS->pick(QStringLiteral("DP02-DOCUMENTAR O MOVIMENTO DE ESTOQUE"));
        f->CMBMODULOVANTORIS->pick(QStringLiteral("ESTOQUE"));
        f->CMBFORMULARIO->pick(QStringLiteral("ESTOQUE_FRMMOVIMENTO"));
        return f;
    };
    return {{QStringLiteral("INICIAR"), [query] { return static_cast<ui::Form*>(query()); }},
            {QStringLiteral("INFORMAR"), [chosen] { return static_cast<ui::Form*>(chosen()); }},
            {QStringLiteral("INFORMAR resultado"), [query] {
                 // This step doesn't go through `chosen`, so it adds no tree, module or form of
                 // its own. The status is picked before the search is started.
                 Query* f = query();
                 f->CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
                 f->CMBSTATUS_PROCESSO->pick(QStringLiteral("100%-HD-HOMOLOGADO-DOCUMENTADO-OK"));
                 f->BTAPAGASTUSPKE_Click();
                 f->BTPESQUISAR_Click();
                 return static_cast<ui::Form*>(f);
             }},
            // A result longer than the count's bound: its first screen, counted as "more than".
            {QStringLiteral("INFORMAR resultado longo"), [query] {
                 {
                     // The inner braces end the connection scope before the form is touched, so
                     // the form's search runs outside it.
                     db::ConnectionScope conn(QStringLiteral("VANTORIS_DOC"));
                     // Adds 1200 rows numbered 900001 to 901200. `seq_1_to_1200` is a virtual
                     // table of MariaDB's sequence engine, so the statement needs that server.
                     // IGNORE skips rows whose unique key is already there, which lets the walk
                     // run again on the same database. The rows stay in the table, and a query
                     // placed after this step would count them too.
                     db::Execute(QStringLiteral("INSERT IGNORE INTO vantoris_doc_pke_processo (PKE, SEL, PRC, IDPKE, SIT_REG)"
                                                " SELECT 900000 + seq, CONCAT('PASSO DE LISTA LONGA ', seq), 14504, 11, 'E' FROM seq_1_to_1200"));
                 }
                 Query* f = query();
                 f->CMBSEL->pick(QStringLiteral("CP01-CONSULTAR OS PROCESSOS DOCUMENTADOS"));
                 f->BTAPAGASTUSPKE_Click();
                 f->BTPESQUISAR_Click();
                 return static_cast<ui::Form*>(f);
             }}};
}
[[maybe_unused]] const bool processQueryWalkAdded = add({"SIS_FRMAJUDA_CSTA_PKEPRC", processQueryWalk});

// The RCFI screen through its steps: a new report down to its step, the search with its
// filters and its list, a report found by number, the support side's list and one answer.
QList<Step> rcfiWalk() {
    auto rcfi = [] { return &ui::Forms::get<SIS_FRMRCFI>(); };
    // Cancels before each step, so the steps here are independent and can be reordered, and each
    // has to build its whole state itself. Names are read as Latin-1, which suits them while they
    // are plain ASCII. An accented name would need `fromUtf8`, as in the support console's walk.
    auto at = [rcfi](const char* name, std::function<void(SIS_FRMRCFI&)> go) {
        return Step{QString::fromLatin1(name), [rcfi, go]() -> ui::Form* {
                        SIS_FRMRCFI* f = rcfi();
                        f->BTCANCELAR_Click();
                        go(*f);
                        return f;
                    }};
    };
    return {at("INICIAR", [](SIS_FRMRCFI&) {}),
            at("SOLICITAR", [](SIS_FRMRCFI& f) { f.BTSOLICITAR_Click(); }),
            at("SOLICITAR passo escolhido", [](SIS_FRMRCFI& f) {
                // The request is opened first, then its kind and the process tree are picked from
                // the top down. The texts come last, and nothing is sent.
                f.BTSOLICITAR_Click();
                f.CMBTIPO_RCFI->pick(QStringLiteral("CORRIGIR"));
                f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
                f.CMBDOC_TOPICO->pick(QStringLiteral("INSPEÇÃO DE SERVIÇO"));
                f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"));
                f.CMBPROCESSOS->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
                ui::sendKeys(f.TXTTITULO_RCFI, QStringLiteral("Erro ao concluir a auditoria do lote de monitores da ALFA"));
                // One sentence is 39 characters with its closing space, so six copies give 234,
                // enough to show how the detail box wraps.
                ui::sendKeys(f.TXTDETALHE_RCFI, QStringLiteral("A tela fechou ao concluir a aprovação. ").repeated(6));
            }),
            at("INFORMAR", [](SIS_FRMRCFI& f) {
                // The search tab is brought forward explicitly before the period is picked. The
                // date choice belongs to the form's `period` panel, so it is reached through that
                // and not through the form.
                f.BTCSTA_Click();
                f.CMBTIPO_RCFI->pick(QStringLiteral("ORIENTAR"));
                f.TABGERAL->setTab(SIS_FRMRCFI::kTabPesquisa);
                f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
            }),
            at("PESQUISAR", [](SIS_FRMRCFI& f) {
                // Searches with no filter picked by this step, so the list is whatever the form's
                // own starting values allow.
                f.BTCSTA_Click();
                f.BTPESQUISAR_Click();
            }),
            at("SEL", [](SIS_FRMRCFI& f) {
                // The number box is used from the same consulting state as the search, and Enter
                // takes the form straight to report 540005.
                f.BTCSTA_Click();
                ui::sendKeys(f.TXTNUMERO, QStringLiteral("540005\r"));
            }),
            at("POSICIONAR", [](SIS_FRMRCFI& f) {
                f.BTPOSICAO_Click();
                f.OPTTODOS->click();
            }),
            at("SEL_POSICAO", [](SIS_FRMRCFI& f) {
                // Repeats the POSICIONAR actions, because the cancel before this step has undone
                // them.
                f.BTPOSICAO_Click();
                f.OPTTODOS->click();
                // GRIDDADOS_Click takes no row argument and works on the current one, so the row
                // has to be set before the call. The list must hold at least one report.
                f.GRIDDADOS->setRow(1);
                f.GRIDDADOS_Click();
                // Position, solution and justification are filled in that order. The answer is
                // left unsaved, so the report in the database doesn't change.
                f.CMBPOSICAO_TEC->pick(QStringLiteral("RESOLVIDO - PROTOCOLO ENCERRADO"));
                f.CMBSOLUCAO_TECNICA->pick(QStringLiteral("CORREÇÃO APLICADA NO SISTEMA"));
                f.CMBJUSTIFICATIVA_RCFI->pick(QStringLiteral("FALHA DE PROGRAMA CORRIGIDA"));
            })};
}
[[maybe_unused]] const bool rcfiWalkAdded = add({"SIS_FRMRCFI", rcfiWalk});

// The support console through its steps: the legend, the number entry, the error register's
// search, a process in development down to its new protocol, a protocol found by number and a
// correction with its error and the position entry open.
QList<Step> breqWalk() {
    // Like the RCFI walk, it cancels first, so no step depends on another. Names are read as UTF-8
    // because "SEL correção" has accents.
    auto at = [](const char* name, std::function<void(SIS_FRMBREQ&)> go) {
        return Step{QString::fromUtf8(name), [go]() -> ui::Form* {
                        SIS_FRMBREQ* f = &ui::Forms::get<SIS_FRMBREQ>();
                        f->BTCANCELAR_Click();
                        go(*f);
                        return f;
                    }};
    };
    // The step is chosen by its process number, and OBTER_SEL_PROCESSO supplies the text to pick
    // in CMBSEL. The walk therefore doesn't repeat the wording, but each number used below must
    // give a text that the box offers.
    auto step = [](SIS_FRMBREQ& f, qint64 pke) { f.CMBSEL->pick(OBTER_SEL_PROCESSO(pke)); };
    return {at("INICIAR", [](SIS_FRMBREQ&) {}),
            at("INFORMAR", [step](SIS_FRMBREQ& f) { step(f, 5452); }),
            at("PESQUISAR", [step](SIS_FRMBREQ& f) { step(f, 5451); }),
            at("PESQUISAR gerar", [step](SIS_FRMBREQ& f) { step(f, 5454); }),
            at("PESQUISAR erros", [step](SIS_FRMBREQ& f) {
                // The module filter is set before the search starts, so only its errors are asked
                // for.
                step(f, 5451);
                f.CMBMODULOVANTORIS->pick(QStringLiteral("VIZOR"));
                f.BTPESQUISAR_Click();
            }),
            at("SEL_ERRO", [step](SIS_FRMBREQ& f) {
                // The search has to finish before the grid is clicked, and it must list at least
                // one error, since row 1 is taken without a check.
                step(f, 5451);
                f.ATUALIZAR_PESQUISA();
                f.BTPESQUISAR_Click();
                f.GRIDERRO->clickCell(1, 0);
            }),
            at("SEL_ERRO gerar", [step](SIS_FRMBREQ& f) {
                // The same path as SEL_ERRO under process 5454 instead of 5451, so the two differ
                // only in the step chosen at the start.
                step(f, 5454);
                f.ATUALIZAR_PESQUISA();
                f.BTPESQUISAR_Click();
                f.GRIDERRO->clickCell(1, 0);
            }),
            at("PDS", [](SIS_FRMBREQ& f) {
                // The only step besides INICIAR that picks nothing in CMBSEL: BTGERARBREQ_Click
                // opens the entry itself. The tree is then followed down to a process, and the
                // position is picked last.
                f.BTGERARBREQ_Click();
                f.CMBDOC_AST->pick(QStringLiteral("SUPORTE AO USUARIO"));
                f.CMBDOC_TOPICO->pick(QStringLiteral("RCFI"));
                f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE"));
                f.CMBPROCESSOS->pick(QStringLiteral("RCFI-CONSULTAR PROTOCOLO"));
                f.CMBPOSICAO_PDS->pick(QStringLiteral("100%-HD-HOMOLOGADO-DOCUMENTADO-OK"));
            }),
            at("SEL", [step](SIS_FRMBREQ& f) {
                // Protocol 101 is opened through step 5452, which the INFORMAR step shows with its
                // number box still empty.
                step(f, 5452);
                ui::sendKeys(f.TXTNUMERO, QStringLiteral("101\r"));
            }),
            at("SEL correção", [step](SIS_FRMBREQ& f) {
                step(f, 5453);
                ui::sendKeys(f.TXTNUMERO, QStringLiteral("103\r"));
                // The text is read from the protocol just loaded and extended, so the number has
                // to be submitted first. This leaves the form with a changed detail that has not
                // been saved.
                f.TXTDETALHE_BREQ->setText_(f.TXTDETALHE_BREQ->Text() + QStringLiteral(" - REVISTO"));
                f.CHKFIN->click();
                // The position is picked before its text is typed. Each copy of the sentence has
                // 56 characters with the closing space, so the four make 224 and fill several
                // lines of the box.
                f.CMBPOSICAO_BREQ->pick(breq::kEncerrar);
                ui::sendKeys(f.TXTPOSICAO_BREQ, QStringLiteral("Corrigido na versão 18.0.4, testado nas estações 1 e 2. ").repeated(4));
            })};
}
[[maybe_unused]] const bool breqWalkAdded = add({"SIS_FRMBREQ", breqWalk});

} // namespace

} // namespace layoutwalk
