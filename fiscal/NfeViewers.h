#pragma once
#include "forms/Frame.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/NfeGoodsGrids.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/RecordBinder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ui { class FlexGrid; class TabStrip; }
namespace viewer { class RecordScreen; }

// What the three NF-e viewers share beside their record rules: the layout pieces of their
// tabs, the numeric reading of a label, the item selection and the opening of the annexes
// and the party detail with the labels the caller switch expects.
namespace nfeviewers {

// The tip of a button this screen has no action for.
inline const QString kNoAction = QStringLiteral("SEM AÇÃO NESTA TELA");

using Control = FormFrame::Control;

// The main strip of a viewer: ten pages across the window.
ui::TabStrip* mainStrip(QWidget* form, const QStringList& captions);
// A strip on a page of the main strip, filling it.
ui::TabStrip* innerStrip(ui::TabStrip* outer, int page, const QString& name, const QStringList& captions);
// A page of a viewer's strip: its tab's caption and the frame filling it, when it has one.
struct Page {
    Page(QString tab, QString frame = {}, QString frameCaption = {})
        : tab(std::move(tab)), frame(std::move(frame)), frameCaption(std::move(frameCaption)) {}
    QString tab, frame, frameCaption;
};
// A viewer's strips, each declared with its pages; the pages' frames gathered for the screen's
// control list (a main-strip page's frame has the strip's room, an inner strip's less).
struct Strips {
    ui::TabStrip* main(QWidget* form, const QList<Page>& pages);
    ui::TabStrip* inner(ui::TabStrip* outer, int page, const QString& name, const QList<Page>& pages);
    QList<Control> frames;

private:
    ui::TabStrip* framed(ui::TabStrip* strip, const QList<Page>& pages, int width, int height);
};
// The pages the viewers show alike wherever they have them: the tab, its frame and caption.
namespace pages {
// The document and what refers to it.
inline const Page document{QStringLiteral("NFe"), QStringLiteral("FRADADOSNFe_NFe")};
inline const Page references{QStringLiteral("Referencia de Documentos Fiscais"), QStringLiteral("FRADADOSNFe_REF")};
inline const Page referencesShort{QStringLiteral("Ref. Documentos Fiscais"), QStringLiteral("FRADADOSNFe_REF")};
inline const Page details{QStringLiteral("+Detalhes"), QStringLiteral("FRADADOSNFe_DETALHES")};
inline const Page correction{QStringLiteral("CCe"), QStringLiteral("FRACCE"), QStringLiteral("Carta de Correção")};
// The pre-note and the records behind it.
inline const Page preNote{QStringLiteral("Prenota Fiscal"), QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"), QStringLiteral("PRENOTA")};
inline const Page rmr{QStringLiteral("RMR"), QStringLiteral("FRAPRENOTA_RMR")};
inline const Page rmx{QStringLiteral("RMX"), QStringLiteral("FRAPRENOTA_RMX")};
inline const Page rmerc{QStringLiteral("RMERC"), QStringLiteral("FRAPRENOTA_RMERC")};
inline const Page arqLf{QStringLiteral("ArqLF"), QStringLiteral("FRAPRENOTA_ARQLF")};
inline const Page arqSf{QStringLiteral("ArqSF"), QStringLiteral("FRAPRENOTA_ARQSF")};
// The items as ordered and as invoiced.
inline const Page orderLines{QStringLiteral("ArqPedido"), QStringLiteral("FRAPRODUTOS_ARQPEDIDO")};
inline const Page noteLines{QStringLiteral("RelNota"), QStringLiteral("FRAPRODUTOS_RELNOTA")};
// The money.
inline const Page billing{QStringLiteral("Faturamento"), QStringLiteral("FRAFIN_RECEITA")};
inline const Page expense{QStringLiteral("Lançamento Despesa"), QStringLiteral("FRAFIN_DESPESA")};
inline const Page values{QStringLiteral("Valores "), QStringLiteral("FRAFIN_VALORES")};
inline const Page payment{QStringLiteral("Pagamento"), QStringLiteral("FRAFIN_PAGTO")};
inline const Page paymentDetail{QStringLiteral("Detalhe Pagamento"), QStringLiteral("FRAFIN_DETPAGTO"), QStringLiteral("COBRANÇA")};
// The parties, the totals, the carriage and the additional data.
inline const Page parties{QStringLiteral("Dest/Emit"), QStringLiteral("FRADESTINATARIO")};
inline const Page fiscalTotal{QStringLiteral("Total Fiscal"), QStringLiteral("FRAFISCAL")};
inline const Page transport{QStringLiteral("Transporte"), QStringLiteral("FRATRANSPORTE")};
inline const Page transportControls{QStringLiteral("Transporte"), QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS")};
inline const Page additional{QStringLiteral("Dados AD"), QStringLiteral("FRADADOSAD"), QStringLiteral("Dados Adicionais-Fisco-Contribuinte")};
} // namespace pages
// Code and text pairs: a caption over a narrow code box and its wide text box, `cols` a row.
struct Pair {
    QString caption, code, text;
};
QList<Control> codePairs(const QString& parent, const QList<Pair>& pairs, int top, int cols, int left = 120, int width = 0);

// The counters beside an items grid, read alike on every viewer: "TOTAL DE ITEMS" the number of
// item lines (LBLITEM), "QTDE ITEMS" the quantity those lines add up to (LBLQTDEITEM), as the
// grid's own "QTDE" column reads.
inline const QString kItemCountCaption = QStringLiteral("TOTAL DE ITEMS");
inline const QString kItemQuantityCaption = QStringLiteral("QTDE ITEMS");
inline const QString kItemCountTip = QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO");
// The two counters, each caption over its box, side by side at the right of a frame.
QList<Control> itemCounters(const QString& parent, int top);

// The item grid's hint, counters and the selected-item frame's contents on the items page.
QList<Control> itemSelection(const QString& page, const QString& selection);

// An exchange rate "#,###,##0.0000", empty when null.
viewer::Binding rate(const QString& control, const QString& column);

// The items grid of the document loaded, and what it hands over shown in the viewer's labels:
// its item lines in LBLITEM and the quantity they add up to in LBLQTDEITEM (both empty when no
// item came); with `selection`, the selected-item frame emptied, key included, and hidden.
items::Loaded loadItems(viewer::RecordScreen* v, const items::Member& m, std::optional<qint64> nrFiscal, bool selection = true);
// A click on the items grid: the row it selected into LBLIDpRNF, LBLITEMSEL, LBLCODIGOSEL,
// LBLNOMEPRODUTOSEL and FRAPRODUTOSEL shown; nothing when it selected none.
void clickItem(viewer::RecordScreen* v, const items::Member& m);

// A click on an item row of a grid in the "RMX" document layout: the row's item key, number,
// code and name, read by their columns' keys, into LBLIDpRNF, LBLITEMSEL, LBLCODIGOSEL,
// LBLNOMEPRODUTOSEL, and FRAPRODUTOSEL shown. The header row or a row without an item key
// selects nothing.
void selectItem(viewer::RecordScreen* v, ui::FlexGrid* grid);
// A cancelled or refused NF-e (status 699 or 6999 in LBLSPK) shows its identification frame in red.
void paintCancelled(viewer::RecordScreen* v);
// "Anular": the visible selection emptied and its frame hidden; the key stays.
void dropSelection(viewer::RecordScreen* v);
// A viewer's way of taking the document its opener hands over (its member's takesKey): the
// fields of the set given (fiscalkeys::Document::Field), each into the viewer's label of the
// name the search gives it (an own NFS-e's record goes where its viewer keeps it, by its own
// taker); a field not handed empties its label.
std::function<void(viewer::RecordScreen&, const viewer::RecordKey&)> takesDocument(unsigned fields);
// The context and the key of the viewer's document that the caller switch of the screen of
// this registered name reads for the context (no field when no row names it).
viewer::HandOver detailHandOver(const viewer::RecordScreen* v, const QString& screen, const QString& context);
// Opens an annex or the party detail, the screen of class F, modally for the context, handing
// over what its caller switch reads of this viewer's document.
template <class F>
void openDetail(viewer::RecordScreen* v, const QString& context) {
    viewer::open<F>(detailHandOver(v, viewer::formName<F>(), context), ui::Form::vbModal);
}

} // namespace nfeviewers
