/*
 * Builds the product search panel of a host screen and runs its direct lookup in the product
 * table. Two frames share one place: the search frame with its keys, boxes and kind options, and
 * the frame showing the chosen product. Key and kind clicks set the state EXIBIR_TELA_PRODUTO
 * reads to build its query; a hit fills the labels and swaps the frames, a miss or the clear
 * button swaps them back. The chosen product's key is kept in LBLCODPROD, a label taken from the
 * host, whose profile switches the variations between screens. Labels are refitted whenever the
 * chosen frame changes size or asks for a new layout.
 */
#include "panels/ProductPanel.h"
#include "forms/Handlers.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Pictures.h"
#include "platform/Ui.h"
#include "panels/ProductHandBack.h"
#include "panels/viewer/HandOver.h"
#include "panels/SIS_FRMACESSO_CSTPRODUTO.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <QFont>

namespace {

// Starting point size by text length, before shrinkToFit lowers it: a name of 25 characters starts
// at 18, one of 31 at 8.
int nameFont(int n) { return n <= 10 ? 24 : n <= 20 ? 20 : n <= 30 ? 18 : 8; }
// Above 30 characters the result is 0, which setFontSize ignores, so the label keeps the font it
// already had.
int pnFont(int n) { return n <= 8 ? 24 : n <= 12 ? 18 : n <= 30 ? 10 : 0; }

// Zero or less means "leave the font alone"; QFont accepts only point sizes above zero.
void setFontSize(QWidget* w, int points) {
    if (points <= 0) return;
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
}

// placeChosen looks for the words PN CLIENTE and NOME DO PRODUTO in this text and measures what
// stands before them, so changing the blanks moves the value columns too. Here 25 characters
// precede PN CLIENTE and 81 precede NOME DO PRODUTO.
QString chosenHeading() {
    return QString(5, QLatin1Char(' ')) + QStringLiteral("CODIGO") + QString(14, QLatin1Char(' ')) + QStringLiteral("PN CLIENTE") +
           QString(46, QLatin1Char(' ')) + QStringLiteral("NOME DO PRODUTO");
}

// A value too big for its box at the size its length asks for is drawn smaller, down to a
// size still read: the box shows the whole value, whatever width the host gives the panel.
void shrinkToFit(QLabel* l) {
    // The label's geometry must be set before this call, since the box is read from it.
    const int width = l->contentsRect().width(), height = l->contentsRect().height();
    if (l->text().isEmpty() || width <= 0) return;
    QFont f = l->font();
    auto fits = [&] {
        const QFontMetrics fm(f);
        // Word wrap does not break inside a word, so one long word could overrun the width while
        // the height still fits; each word is measured alone first.
        for (const QString& word : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > width) return false;
        // The very tall rectangle leaves only the width to bind the wrapping, and the resulting
        // height is then compared with the box.
        return fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, l->text()).height() <= height;
    };
    while (f.pointSize() > 7 && !fits()) f.setPointSize(f.pointSize() - 1);
    // The loop only lowers the size the label came with and stops at 7, whether or not the text
    // fits by then.
    l->setFont(f);
}

} // namespace

// The container is the QObject parent and so owns the panel; the host is kept by reference and
// must outlive it.
ProductPanel::ProductPanel(SearchHost& host, QWidget* container) : QObject(container), m_host(host) {
    const ProductProfile& p = host.profile().product;
    FRAPRODUTO = new ui::Frame(QStringLiteral("FRAPRODUTO"), container, p.service ? QStringLiteral("PRODUTO") : QStringLiteral("ESTOQUE"));
    ui::placeTwips(FRAPRODUTO, 120, 3100, 7000, 1500);
    OPTBUSCA_CODIGO = new ui::OptionButton(QStringLiteral("OPTBUSCA_CODIGO"), FRAPRODUTO, QStringLiteral("CODIGO"));
    OPTBUSCA_PNCLIENTE = new ui::OptionButton(QStringLiteral("OPTBUSCA_PNCLIENTE"), FRAPRODUTO, QStringLiteral("PN CLIENTE"));
    OPTBUSCA_NOME = new ui::OptionButton(QStringLiteral("OPTBUSCA_NOME"), FRAPRODUTO, QStringLiteral("NOME DO PRODUTO"));
    // The start state is the code key, which is why the other box and its label are hidden further
    // down.
    OPTBUSCA_CODIGO->setValue(true);
    TXTCODPECA = new ui::TextBox(QStringLiteral("TXTCODPECA"), FRAPRODUTO);
    // The instruction over the box is no caption: the box takes the code its option names.
    TXTCODPECA->setAccessibleName(QStringLiteral("CODIGO"));
    TXTPNCLIENTE = new ui::TextBox(QStringLiteral("TXTPNCLIENTE"), FRAPRODUTO);
    LBLMCSTCODIGO = new ui::Label(QStringLiteral("LBLMCSTCODIGO"), FRAPRODUTO,
                                  QStringLiteral("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O PARAMETRO SELECIONADO E TECLE ENTER"));
    LBLMCSTPNPRODUTO = new ui::Label(QStringLiteral("LBLMCSTPNPRODUTO"), FRAPRODUTO, QStringLiteral("PRODUTO"));
    // The frame's object name comes from the profile, so code that finds it by name must use the
    // host's own name for it.
    FRATIPODEESTOQUE = new ui::Frame(p.kindFrame, FRAPRODUTO);
    OPTTIPO_COMERCIO = new ui::OptionButton(QStringLiteral("OPTTIPO_COMERCIO"), FRATIPODEESTOQUE, QStringLiteral("COMERCIO"));
    OPTTIPO_SERVICO = new ui::OptionButton(QStringLiteral("OPTTIPO_SERVICO"), FRATIPODEESTOQUE, QStringLiteral("SERVIÇO"));
    (p.service ? OPTTIPO_SERVICO : OPTTIPO_COMERCIO)->setValue(true);
    BTCSTPRODUTO = new ui::CommandButton(QStringLiteral("BTCSTPRODUTO"), FRAPRODUTO);
    // The three keys on one line, the kind options beside them; the hint wraps below the
    // keys, and the picker button follows the entry box.
    ui::placeTwips(OPTBUSCA_CODIGO, 120, 240, 1100, 255);
    ui::placeTwips(OPTBUSCA_PNCLIENTE, 1280, 240, 1450, 255);
    ui::placeTwips(OPTBUSCA_NOME, 2790, 240, 2400, 255);
    ui::placeTwips(LBLMCSTCODIGO, 120, 540, 5100, 500);
    LBLMCSTCODIGO->setWordWrap(true);
    ui::placeTwips(LBLMCSTPNPRODUTO, 120, 600, 1500, 255);
    ui::placeTwips(TXTCODPECA, 120, 1080, 3000, 315);
    // Both entry boxes stand in the same place; keyOption shows one and hides the other.
    ui::placeTwips(TXTPNCLIENTE, 120, 1080, 4000, 315);
    ui::placeTwips(FRATIPODEESTOQUE, 5300, 200, 1580, 760);
    ui::placeTwips(OPTTIPO_COMERCIO, 100, 130, 1400, 255);
    ui::placeTwips(OPTTIPO_SERVICO, 100, 430, 1400, 255);
    ui::placeTwips(BTCSTPRODUTO, 4240, 1060, 600, 400);
    ui::pictureButton(BTCSTPRODUTO, ui::Picture::Search, QStringLiteral("Busca detalhada de produto"), QStringLiteral("BUSCA DETALHADA DE PRODUTO"));
    if (!viewer::registered<SIS_FRMACESSO_CSTPRODUTO>()) ui::rest(BTCSTPRODUTO, ui::kNotYetAvailable);
    LBLMCSTPNPRODUTO->setVisible(false);
    TXTPNCLIENTE->setVisible(false);

    FRAPRODUTO_SELECIONADO = new ui::Frame(QStringLiteral("FRAPRODUTO_SELECIONADO"), container);
    // Same position and size as FRAPRODUTO: one frame replaces the other on a hit, a miss or a
    // clear.
    ui::placeTwips(FRAPRODUTO_SELECIONADO, 120, 3100, 7000, 1500);
    FRAPRODUTO_SELECIONADO->setVisible(false);
    LBLCABECALHO = new ui::Label(QStringLiteral("LBLCABECALHO"), FRAPRODUTO_SELECIONADO, chosenHeading());
    LBLCODIGO = new ui::Label(QStringLiteral("LBLCODIGO"), FRAPRODUTO_SELECIONADO);
    LBLPNCLIENTE = new ui::Label(QStringLiteral("LBLPNCLIENTE"), FRAPRODUTO_SELECIONADO);
    LBLPRODUTO = new ui::Label(QStringLiteral("LBLPRODUTO"), FRAPRODUTO_SELECIONADO);
    BTAPAGADOR = new ui::CommandButton(QStringLiteral("BTAPAGADOR"), FRAPRODUTO_SELECIONADO);
    ui::placeTwips(BTAPAGADOR, 6300, 500, 500, 500);
    ui::pictureButton(BTAPAGADOR, ui::Picture::Clear, QStringLiteral("Limpar o produto selecionado"), QStringLiteral("LIMPAR O PRODUTO SELECIONADO"));
    for (ui::Label* l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Installed only once the heading, the three labels and the clear button exist, because the
    // filter calls placeChosen, which uses all of them.
    FRAPRODUTO_SELECIONADO->installEventFilter(this);
    placeChosen();
    LBLCODPROD = host.label(QStringLiteral("LBLCODPROD"));
    if (p.family) host.label(QStringLiteral("LBLcFamProd"));

    TESRON_ON(Click, OPTBUSCA_CODIGO, OPTBUSCA_PNCLIENTE, OPTBUSCA_NOME, OPTTIPO_COMERCIO, OPTTIPO_SERVICO, LBLMCSTCODIGO, BTCSTPRODUTO,
              BTAPAGADOR);
    TESRON_ON(KeyPress, TXTCODPECA, TXTPNCLIENTE);
    // On these profiles leaving a box acts like Enter. The visibility test stops a second lookup
    // after a hit, when FRAPRODUTO is already hidden; isVisibleTo asks relative to the form, so it
    // does not depend on the form itself being on screen.
    if (p.lookupOnLeave) {
        TXTCODPECA->LostFocus = [this] {
            if (FRAPRODUTO->isVisibleTo(m_host.form())) EXIBIR_TELA_PRODUTO();
        };
        // This box must also hold text, so tabbing past it empty raises no miss message.
        TXTPNCLIENTE->LostFocus = [this] {
            if (FRAPRODUTO->isVisibleTo(m_host.form()) && !TXTPNCLIENTE->Text().isEmpty()) EXIBIR_TELA_PRODUTO();
        };
    }
}

// The chosen product's labels stand under the words of the heading, whatever width the
// host gives the frame; the names grow with the lookup's font sizes, so they wrap.
void ProductPanel::placeChosen() {
    QWidget* f = FRAPRODUTO_SELECIONADO;
    const QFontMetrics fm(LBLCABECALHO->font());
    const int left = ui::twips(120), top = ui::twips(200), gap = 4;
    const int side = ui::twips(500);
    const int right = f->width() - left;
    // Width left for the three columns once both margins, the clear button and its gap are taken
    // off.
    const int room = right - side - gap - left;
    // The heading's own blanks put the name at the right of a wide frame; on a narrow one
    // (the report console's), where they would leave the name too little, the columns are set
    // by the room instead, the name keeping half.
    QString head = chosenHeading();
    // Tests whether the name would get under two fifths of the room. With a room of 400 the
    // columns are reset when the name has less than 160: the part number then starts just past 88
    // and the name just past 200.
    if (right - side - gap - (left + fm.horizontalAdvance(head.left(head.indexOf(QLatin1String("NOME DO PRODUTO")))))
        < room * 2 / 5) {
        head = QStringLiteral(" CODIGO");
        while (fm.horizontalAdvance(head) < room * 22 / 100) head += QLatin1Char(' ');
        // The leading blank keeps the words apart even when the heading already reaches its mark
        // and the loop adds nothing.
        head += QStringLiteral(" PN CLIENTE");
        while (fm.horizontalAdvance(head) < room / 2) head += QLatin1Char(' ');
        head += QStringLiteral(" NOME DO PRODUTO");
    }
    LBLCABECALHO->setCaption(head);
    // Columns are measured on the very text and font the heading shows, so values stay under their
    // words in both layouts.
    const int pn = left + fm.horizontalAdvance(head.left(head.indexOf(QLatin1String("PN CLIENTE"))));
    const int name = left + fm.horizontalAdvance(head.left(head.indexOf(QLatin1String("NOME DO PRODUTO"))));
    LBLCABECALHO->setGeometry(left, top, std::min(fm.horizontalAdvance(head) + gap, right - left), fm.height() + 2);
    const int y = top + fm.height() + 6;
    // The values reach down to the frame's edge: a name on two lines of its large font fits.
    const int h = std::max(ui::twips(600), f->contentsRect().bottom() - y);
    LBLCODIGO->setGeometry(left, y, pn - left - gap, h);
    LBLPNCLIENTE->setGeometry(pn, y, name - pn - gap, h);
    // The lower bound keeps the width positive when the frame is too narrow for the name column.
    LBLPRODUTO->setGeometry(name, y, std::max(gap, right - side - gap - name), h);
    BTAPAGADOR->setGeometry(right - side, y, side, side);
    for (ui::Label* l : {LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO}) shrinkToFit(l);
}

bool ProductPanel::eventFilter(QObject* watched, QEvent* e) {
    // A new size of the frame, or a new value in one of its labels (which asks the frame to lay
    // its children out again), places and fits the values anew.
    if (watched == FRAPRODUTO_SELECIONADO && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest)) placeChosen();
    // The base filter returns false, so the frame still receives the event after the values are
    // placed.
    return QObject::eventFilter(watched, e);
}

// Shared by the three key options. With code true the hint and TXTCODPECA show and the caption is
// ignored; otherwise the label takes the caption over TXTPNCLIENTE.
void ProductPanel::keyOption(ui::OptionButton* own, bool code, const QString& caption) {
    own->setValue(true);
    if (m_host.profile().product.showsKindFrame) FRATIPODEESTOQUE->setVisible(true);
    LBLMCSTCODIGO->setVisible(code);
    LBLMCSTPNPRODUTO->setVisible(!code);
    if (!code) LBLMCSTPNPRODUTO->setCaption(caption);
    TXTCODPECA->setVisible(code);
    TXTPNCLIENTE->setVisible(!code);
    // Both boxes are emptied so that text typed under one key is not searched under another.
    TXTPNCLIENTE->clear();
    TXTCODPECA->clear();
}

// Unlike the click handler, this moves no focus and does not go through m_host.run.
void ProductPanel::presetCodeKey() { keyOption(OPTBUSCA_CODIGO, true, QString()); }

void ProductPanel::OPTBUSCA_CODIGO_Click() {
    m_host.run(QStringLiteral("OPTBUSCA_CODIGO_Click"), [this] {
        keyOption(OPTBUSCA_CODIGO, true, QString());
        // Without focusOnCode the focus stays where it is and only the TabIndex property is set.
        if (m_host.profile().product.focusOnCode) TXTCODPECA->setFocus();
        else TXTCODPECA->setProperty("TabIndex", 0);
    });
}

void ProductPanel::OPTBUSCA_PNCLIENTE_Click() {
    m_host.run(QStringLiteral("OPTBUSCA_PNCLIENTE_Click"), [this] {
        keyOption(OPTBUSCA_PNCLIENTE, false, QStringLiteral("PN CLIENTE"));
        TXTPNCLIENTE->setFocus();
    });
}

void ProductPanel::OPTBUSCA_NOME_Click() {
    m_host.run(QStringLiteral("OPTBUSCA_NOME_Click"), [this] {
        keyOption(OPTBUSCA_NOME, false, QStringLiteral("PRODUTO"));
        TXTPNCLIENTE->setFocus();
    });
}

void ProductPanel::OPTTIPO_COMERCIO_Click() {
    m_host.run(QStringLiteral("OPTTIPO_COMERCIO_Click"), [this] {
        OPTTIPO_COMERCIO->setValue(true);
        // The caption follows the kind, with the same pairing the constructor uses for the
        // starting one.
        FRAPRODUTO->setCaption(QStringLiteral("ESTOQUE"));
    });
}

void ProductPanel::OPTTIPO_SERVICO_Click() {
    m_host.run(QStringLiteral("OPTTIPO_SERVICO_Click"), [this] {
        OPTTIPO_SERVICO->setValue(true);
        FRAPRODUTO->setCaption(QStringLiteral("PRODUTO"));
    });
}

// The key is a reference: writing 0 changes it for the caller, which is how commas and full stops
// are refused in a code.
void ProductPanel::TXTCODPECA_KeyPress(int& key) {
    m_host.run(QStringLiteral("TXTCODPECA_KeyPress"), [&] {
        if (key == keys::Enter) EXIBIR_TELA_PRODUTO();
        else if (key == keys::Comma || key == keys::FullStop) key = 0;
    });
}

void ProductPanel::TXTPNCLIENTE_KeyPress(int& key) {
    const ProductProfile& p = m_host.profile().product;
    m_host.run(QStringLiteral("TXTPNCLIENTE_KeyPress"), [&] {
        // Names and part numbers may contain a full stop, so here the profile decides whether it
        // is refused; a comma is refused in either case.
        if (key == keys::Enter) EXIBIR_TELA_PRODUTO();
        else if (key == keys::Comma || (key == keys::FullStop && p.fullStopSwallowed)) key = 0;
    });
}

void ProductPanel::LBLMCSTCODIGO_Click() {
    m_host.run(QStringLiteral("LBLMCSTCODIGO_Click"), [this] { TXTCODPECA->clear(); });
}

void ProductPanel::BTCSTPRODUTO_Click() {
    // The form goes in as a hand-over of its title and options; nothing is returned here, as the
    // picker's handBack writes the product into the calling form.
    m_host.run(QStringLiteral("BTCSTPRODUTO_Click"), [this] {
        // Opened for this screen, afresh.
        viewer::open<SIS_FRMACESSO_CSTPRODUTO>(picker::handOverFrom(*m_host.form()), ui::Form::vbModal);
    });
}

void ProductPanel::BTAPAGADOR_Click() {
    m_host.run(QStringLiteral("BTAPAGADOR_Click"), [this] {
        LBLCODPROD->setCaption(QString());
        LBLCODIGO->setCaption(QString());
        LBLPNCLIENTE->setCaption(QString());
        LBLPRODUTO->setCaption(QString());
        TXTCODPECA->clear();
        TXTPNCLIENTE->clear();
        FRAPRODUTO->setVisible(true);
        FRAPRODUTO_SELECIONADO->setVisible(false);
        // Undoes the hiding done by a hit; the box comes back with the value 0 the hit gave it.
        if (m_host.profile().product.hitHidesGrouping)
            if (auto* chk = m_host.form()->findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_PRODUTO"))) chk->setVisible(true);
    });
}

// Builds one query from the selected key and kind, reads only its first row, and leaves the panel
// in either the chosen or the search state.
void ProductPanel::EXIBIR_TELA_PRODUTO() {
    const ProductProfile& p = m_host.profile().product;
    m_host.run(QStringLiteral("EXIBIR_TELA_PRODUTO"), [this, &p] {
        QString sql = QStringLiteral("SELECT A.CODPROD, A.CODIGO, A.NOME_PRODUTO, A.TC, ");
        if (p.family) sql += QStringLiteral("A.cFamProd, ");
        // The left join lets a product without a customer part number still be found by code or
        // name, with PN_CLIENTE null.
        sql += QStringLiteral("B.PN_CLIENTE FROM SIS_PRODUTO AS A LEFT JOIN SIS_PRODUTO_PNCLIENTE AS B ON B.CODPROD = A.CODPROD "
                              "WHERE A.SIT_REG = 'E'");
        db::Params params;
        QString miss;
        // Each key adds one condition and one bound value, compared for equality, so a partial
        // text finds nothing unless it is the whole value.
        if (OPTBUSCA_CODIGO->Value()) {
            sql += QStringLiteral(" AND A.CODIGO = ?");
            params << TXTCODPECA->Text();
            miss = QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS");
        } else if (OPTBUSCA_NOME->Value()) {
            sql += QStringLiteral(" AND A.NOME_PRODUTO = ?");
            params << TXTPNCLIENTE->Text();
            miss = QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS");
        } else if (OPTBUSCA_PNCLIENTE->Value()) {
            sql += QStringLiteral(" AND B.PN_CLIENTE = ?");
            params << TXTPNCLIENTE->Text();
            miss = QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS");
        }
        if (OPTTIPO_COMERCIO->Value()) sql += QStringLiteral(" AND A.TC = 'E'");
        else if (OPTTIPO_SERVICO->Value()) sql += QStringLiteral(" AND A.TC = 'S'");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // Closes the connection on every way out, the early return of a miss included. Being
        // declared before the recordset, it is destroyed after it, so the recordset is gone when
        // the connection closes.
        struct Closer { ~Closer() { db::FECHAR_CONEXAO(); } } closer;
        db::Recordset rs(sql, params);
        if (rs.EOF_()) {
            FRAPRODUTO->setVisible(true);
            FRAPRODUTO_SELECIONADO->setVisible(false);
            // A miss leaves no earlier product behind to narrow the next search.
            LBLCODPROD->setCaption(QString());
            LBLCODIGO->setCaption(QString());
            LBLPRODUTO->setCaption(QString());
            LBLPNCLIENTE->setCaption(QString());
            if (p.family) m_host.setCaption(QStringLiteral("LBLcFamProd"), QString());
            if (!miss.isEmpty()) ui::MsgBox(miss);
            if (p.missHidesSearch) m_host.BTPESQUISAR()->setVisible(false);
            return;
        }
        FRAPRODUTO->setVisible(false);
        FRAPRODUTO_SELECIONADO->setVisible(true);
        LBLCODPROD->setCaption(rs[QStringLiteral("CODPROD")].toString());
        LBLCODIGO->setCaption(rs[QStringLiteral("CODIGO")].toString());
        if (p.family) m_host.setCaption(QStringLiteral("LBLcFamProd"), rs[QStringLiteral("cFamProd")].toString());
        const db::Field name = rs[QStringLiteral("NOME_PRODUTO")];
        LBLPRODUTO->setCaption(name.toString());
        // A null name keeps the label's present font. The size must be set before placeChosen,
        // which shrinks from it until the text fits.
        if (!name.isNull()) setFontSize(LBLPRODUTO, nameFont(int(name.toString().size())));
        const db::Field pn = rs[QStringLiteral("PN_CLIENTE")];
        LBLPNCLIENTE->setCaption(pn.toString());
        if (!pn.isNull()) setFontSize(LBLPNCLIENTE, pnFont(int(pn.toString().size())));
        placeChosen();
        if (p.hitShowsSearch) m_host.rearm();
        if (p.hitHidesGrouping)
            if (auto* chk = m_host.form()->findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_PRODUTO"))) {
                // Set to 0 as well as hidden, so that grouping does not stay ticked in a box the
                // user cannot see.
                chk->setVisible(false);
                chk->setValueQuiet(0);
            }
    });
}
