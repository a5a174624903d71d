#pragma once
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

// The seven screens of this program that carry the search and filter panels; a
// screen that brings its own profile is Own.
enum class Host { VeldoOs, RelatorioVeldo, GerenciaFiscal, RelatorioVizor, AnaliseFalha, RmrRecbto, VizorRme, Own };

// What each panel does differently on a host. A host fills the parts of the panels
// it carries; the panels read nothing else of it. The panels' handlers trap under the host's
// rows of its folder's catalogue (TrapCodes.tsv), by the handlers' names.

// The party selector.
struct PartyProfile {
    enum class KindStep { List, KindCode, GroupCompany };      // a kind pick: list only, also LBLIDtRS, group companies
    enum class Lookup { Customer, Register, RegisterActive };  // where a chosen name is looked up
    enum class Rearm { Always, Direct, Hook, None };           // how a shown name re-arms the search
    QStringList kinds;
    KindStep step1 = KindStep::List;
    Lookup step2 = Lookup::Register;
    bool writesCallerProcess = true;     // the chooser also gets the host's process
    Rearm rearm = Rearm::Direct;
    bool step5EmptiesCondition = false;  // the name's clear also empties LBLTIPOCST_RS
    bool twoFaces = true;                // the chosen name shows in FRAMOSTRARRS
    QString frameCaption, nameCaption;
    bool kindCaptionClears = false;      // a click on the kind's caption (LBLTIPORS) clears the shown name
    bool classInVariable = false;        // the party's class is kept in classVariable, not in LBLIDcRS
    bool speciesLabel = false;           // the host carries LBLESPECIE
    QString scopeOfParty;                // LBLTIPOCST_RS after a found party that is no head office
    QString preset = QStringLiteral("CLIENTE");   // the kind the list starts on
    // Kinds beyond customer, supplier and company: each kind's register, its active rows looked up.
    QList<QPair<QString, QString>> registers;
    // The names of the selector's controls and of the labels a pick fills, on its host: a host
    // that carries two selectors (an entry and an exit party) gives each names of its own.
    struct Names {
        QString frame = QStringLiteral("FRARAZAOSOCIAL"), kindCaption = QStringLiteral("LBLTIPORS"),
                kinds = QStringLiteral("CMBTIPORAZAO"), names = QStringLiteral("CMBRAZAOSOCIAL"),
                shownFrame = QStringLiteral("FRAMOSTRARRS"), shown = QStringLiteral("LBLRAZAOSOCIAL");
        QString code = QStringLiteral("LBLCRS"), kind = QStringLiteral("LBLIDtRS"), cls = QStringLiteral("LBLIDcRS"),
                headOffice = QStringLiteral("LBLCMZ");
    } names;
};

// The product search panel.
struct ProductProfile {
    bool focusOnCode = false;        // the code key moves the focus instead of setting the tab index
    bool fullStopSwallowed = false;  // in TXTPNCLIENTE
    bool showsKindFrame = true;
    bool service = false;            // designed with OPTTIPO_SERVICO selected
    bool family = false;             // the lookup also reads cFamProd
    bool missHidesSearch = false, hitShowsSearch = true;
    bool hitHidesGrouping = false;   // a found product hides CHKAGRP_PRODUTO, the clear shows it again
    bool lookupOnLeave = false;
    QString kindFrame = QStringLiteral("FRATIPODEESTOQUE");
};

// The period panel.
struct PeriodProfile {
    enum class Modes { Report, Three, Six };   // the report's own list (LBLcREL), three modes, six modes
    Modes modes = Modes::Six;
    // The date fields that have key and leave handlers of their own.
    enum DateHandler : unsigned {
        SingleKey = 1u << 0, SingleLeave = 1u << 1, StartKey = 1u << 2, StartLeave = 1u << 3, EndKey = 1u << 4, EndLeave = 1u << 5,
        AllDates = (1u << 6) - 1,
    };
    unsigned dateHandlers = AllDates;
    QString caption = QStringLiteral("TEMPO");
    bool silentFimLeave = false;     // a wrong end date is emptied without a message
    // Leaving the single date field checks it in the form of the chosen mode (a year, a day and
    // month, ...), a blank field being the empty text of its own mask; else only a whole date is.
    bool leaveChecksMode = false;
    // A date refused on leaving its box takes the focus back into the box, for the date to be
    // typed again; else the focus goes on to where the user moved it.
    bool refusalKeepsFocus = false;
    // What the check says of an empty day and year.
    QString dayYearEmpty = QStringLiteral("FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO");
};
// The six-mode panel, under the caption given.
PeriodProfile sixModePeriod(const QString& caption);

// The fiscal document filter.
struct FiscalDocProfile {
    enum class Options { Direction, OriginAndKind };   // OPTNF_SAIDA/ENTRADA, or the origin and document kinds
    Options options = Options::Direction;
    bool directionHandlers = false;  // the direction options and the date field have handlers; "Saida" preset
    bool rearmByHook = false;        // Enter and a left number re-arm through the hook (else the search shows)
    bool modelCheckOnly = false;     // leaving the number only asks for a missing model
};

// The received NF-e filter.
struct ReceivedNfeProfile {
    QString caption = QStringLiteral("Documento Fiscal Terceiro");
    bool handlers = true;            // false: the frame shows but does nothing
};

// The order key filters.
struct OsKeyProfile {
    bool full = false;               // four keys with lookups and clear markers; else three typing filters
};

// The purchase-order filter.
struct OccProfile {
    bool orderNumberOnly = false;    // one order-number field (TXTORDEMCOMPRA) instead of the frame
};

// One code-list filter: a list of names, the hidden label its pick writes the name's code into,
// and the caption label that clears it.
struct CodeListRow {
    QString combo, marker, caption;
    QString listTable, listColumn;               // the list's source (empty: fixed or filled elsewhere)
    QString keyColumn, codeColumn, codeTable;    // the code lookup (empty: none)
    QString result;                              // hidden code label
    QString grouping;                            // grouping option of the console
    bool rearm = true;                           // a pick re-arms the search
    bool clearRearms = false;    // the caption's clear re-arms the search too
    QString start;               // the code the list starts on (its text shown, the label holding it)
    QString first;               // an entry before the table's, where the list starts; picking it sets nothing
    QString narrows;             // the list a pick refills with the rows of the picked code
    QString natures;             // the natures list a pick reloads (direction LBLtpNF, purpose LBLfinNFe)
    QStringList clearAlso;       // lists whose text the clear empties too
    bool noCodeClears = false;   // a picked text without a code empties the label (no filter on code 0)
};

// The code list filters.
struct CodeListProfile {
    bool sectorOnly = false;         // only department and sector, in FRADIRETORIA
    // A host's own filters, in its frame; empty: the fiscal-pendency console's.
    QList<CodeListRow> rows;
    QString frameName, frameCaption;
};

struct HostProfile {
    Host host = Host::Own;
    QString formName;      // the host form's class name
    QString title;         // LBLFORMULARIO, passed to the picker and the chooser
    // The search re-arm hook ATUALIZAR_PESQUISA.
    bool hasHook = true;   // it exists (it may do nothing)
    bool hookShowsSearch = false;
    QStringList hookHides; // buttons the hook hides
    // Buttons that act on the last result (print, export): a re-arm of the search, by the hook
    // or by a panel itself, withdraws them, so none is offered for a result the filters no
    // longer give.
    QStringList resultActions;
    int hookTabOff = -1;   // tab of TABGERAL the hook switches off

    PartyProfile party;
    ProductProfile product;
    PeriodProfile period;
    FiscalDocProfile fiscalDoc;
    ReceivedNfeProfile receivedNfe;
    OsKeyProfile osKeys;
    OccProfile occ;
    CodeListProfile codeLists;
};

// The profile of one of the seven known hosts.
const HostProfile& hostProfile(Host h);
