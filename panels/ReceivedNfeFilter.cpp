/*
 * Builds a small filter frame with a document number box and a date box, and has the host screen
 * rerun its search when either changes. Every handler runs its body through the host's run under
 * its own name. The class runs no query for the list itself: it checks the input, sets captions on
 * the host and calls ATUALIZAR_PESQUISA.
 */
#include "panels/ReceivedNfeFilter.h"
#include "forms/Refusals.h"
#include "forms/Handlers.h"
#include "rules/fiscal/FiscalLookups.h"
#include "forms/DateChecks.h"
#include "platform/Ui.h"

namespace {
// What the date box holds when no date is typed; the handlers compare with this text, not with an
// empty string, so it has to agree with the box's mask.
const QString kEmptyDate = QStringLiteral("__/__/____");
}

ReceivedNfeFilter::ReceivedNfeFilter(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const ReceivedNfeProfile& p = host.profile().receivedNfe;
    FRANOTAENTRADA = new ui::Frame(QStringLiteral("FRANOTAENTRADA"), container, p.caption);
    ui::placeTwips(FRANOTAENTRADA, 7300, 4700, 4200, 1200);
    LBLMDOCTERCEIRO = new ui::Label(QStringLiteral("LBLMDOCTERCEIRO"), FRANOTAENTRADA, QStringLiteral("NFE-Nota de Entrada- NFe Saida-Terceiros"));
    TXTNR_NFE = new ui::TextBox(QStringLiteral("TXTNR_NFE"), FRANOTAENTRADA);
    MSKDT_NFE = new ui::MaskEdBox(QStringLiteral("MSKDT_NFE"), FRANOTAENTRADA, QStringLiteral("##/##/####"));
    ui::placeTwips(LBLMDOCTERCEIRO, 120, 240, 3900, 255);
    ui::placeTwips(TXTNR_NFE, 120, 600, 1800, 315);
    MSKDT_NFE->setTwips(2040, 600, 1300, 315);
    // TXTNR_NFE_LostFocus sets captions under these same three names. They are requested even for
    // a profile without handlers.
    for (const char* n : {"LBLIDF_EM", "LBLtpNF", "LBLMDF"}) host.label(QString::fromLatin1(n));
    // Without handlers the frame is still built and placed, but none of its events are connected.
    if (!p.handlers) return;
    TESRON_ON(KeyPress, TXTNR_NFE, MSKDT_NFE);
    TESRON_ON(LostFocus, TXTNR_NFE, MSKDT_NFE);
    TESRON_ON(Click, LBLMDOCTERCEIRO);
}

// Works by changing the caller's key: 0 drops the keystroke. "7" and Backspace pass, "A" or a
// typed "/" becomes 0, and Enter searches at once without the checks made on leaving the box.
void ReceivedNfeFilter::keysOf(int& key) {
    if (key == keys::Enter) m_host.ATUALIZAR_PESQUISA();
    else if (key != keys::Backspace && !keys::isDigit(key)) key = 0;
}

void ReceivedNfeFilter::TXTNR_NFE_KeyPress(int& key) {
    m_host.run(QStringLiteral("TXTNR_NFE_KeyPress"), [&] { keysOf(key); });
}

void ReceivedNfeFilter::MSKDT_NFE_KeyPress(int& key) {
    m_host.run(QStringLiteral("MSKDT_NFE_KeyPress"), [&] { keysOf(key); });
}

void ReceivedNfeFilter::TXTNR_NFE_LostFocus() {
    m_host.run(QStringLiteral("TXTNR_NFE_LostFocus"), [this] {
        // Set before the lookups because origin and direction are read back from these captions
        // below; they are set even when the number is empty.
        m_host.setCaption(QStringLiteral("LBLIDF_EM"), QStringLiteral("1"));
        m_host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
        m_host.setCaption(QStringLiteral("LBLMDF"), QStringLiteral("55"));
        auto* cmb = m_host.form()->findChild<ui::ComboBox*>(QStringLiteral("CMBTIPORAZAO"));
        const QString kind = cmb ? cmb->Text() : QString();
        const QString number = TXTNR_NFE->Text();
        const QString crs = m_host.caption(QStringLiteral("LBLCRS"));
        const QString origin = m_host.caption(QStringLiteral("LBLIDF_EM")), direction = m_host.caption(QStringLiteral("LBLtpNF"));
        if (kind != QLatin1String("TODOS") && !number.isEmpty()) {
            if (!kind.isEmpty() && !crs.isEmpty()) {
                if (rules::showRefusal(LOCALIZAR_DOC_FISCAL_NFE(origin, 55, direction, number.toLongLong(),
                                                                m_host.caption(QStringLiteral("LBLIDtRS")).toInt(), crs.toLongLong()))) {
                    // A refused number is cleared and the search is not rerun, so the list stays
                    // as it was.
                    TXTNR_NFE->clear();
                    return;
                }
            } else if (rules::showRefusal(LOCALIZAR_DOC_FISCAL(origin, 55, direction, number.toLongLong()))) {
                ui::MsgBox(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
                TXTNR_NFE->clear();
                return;
            }
        }
        if (number.isEmpty()) return;
        m_host.ATUALIZAR_PESQUISA();
        if (MSKDT_NFE->Text() != kEmptyDate) m_host.ATUALIZAR_PESQUISA();
    });
}

void ReceivedNfeFilter::LBLMDOCTERCEIRO_Click() {
    m_host.run(QStringLiteral("LBLMDOCTERCEIRO_Click"), [this] {
        // Both boxes are emptied before the search.
        MSKDT_NFE->setText(kEmptyDate);
        TXTNR_NFE->clear();
        m_host.ATUALIZAR_PESQUISA();
        TXTNR_NFE->setFocus();
    });
}

void ReceivedNfeFilter::MSKDT_NFE_LostFocus() {
    m_host.run(QStringLiteral("MSKDT_NFE_LostFocus"), [this] {
        if (MSKDT_NFE->Text() == kEmptyDate) return;
        if (VALIDAR_DATA(MSKDT_NFE->Text())) {
            m_host.ATUALIZAR_PESQUISA();
            return;
        }
        // Resetting the date also lets the user leave: the next loss of focus finds the empty date
        // and returns at once.
        MSKDT_NFE->setText(kEmptyDate);
        MSKDT_NFE->setFocus();
    });
}
