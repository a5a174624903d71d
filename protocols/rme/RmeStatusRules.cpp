#include "protocols/rme/RmeStatusRules.h"

#include <QStringList>
#include <vector>

namespace rme {

namespace {

// One rule. Each condition is a pattern: "" matches anything; "A|B" any of the texts, compared
// exactly; a leading "!" none of them; a leading "#" the caption read as a whole number (an
// empty or non-numeric caption matches no number). The first matching row decides.
struct Rule {
    const char *prc, *state, *pke, *type;
    const char *sitRpp = "", *sitLdp = "", *rstrRi = "", *gar = "", *sitItem = "";
    const char* status = "";
};

Rule r(const char* prc, const char* state, const char* pke, const char* type, const char* status) {
    Rule x{prc, state, pke, type};
    x.status = status;
    return x;
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> t = [] {
        std::vector<Rule> v;
        // Production control.
        v.push_back(r("97601", "CONCLUIR", "206", "", "999"));
        v.push_back(r("97601", "!CONCLUIR", "206", "9", "301"));
        {
            Rule x = r("97601", "!CONCLUIR", "206", "10", "308");
            x.rstrRi = "!S";
            v.push_back(x);
            x = r("97601", "!CONCLUIR", "206", "10", "450");
            x.rstrRi = "S";
            x.gar = "S";
            v.push_back(x);
            x = r("97601", "!CONCLUIR", "206", "10", "310");
            x.rstrRi = "S";
            x.gar = "!S";
            v.push_back(x);
        }
        for (const auto& [type, status] : {std::pair{"17", "339"}, std::pair{"25", "380"}, std::pair{"26", "450"}, std::pair{"28", "301"}})
            v.push_back(r("97601", "!CONCLUIR", "206", type, status));
        for (const auto& [pke, status] : {std::pair{"207", "451"}, std::pair{"208", "144"}, std::pair{"209", "289"}, std::pair{"210", "439"},
                                          std::pair{"211", "290"}, std::pair{"212", "349"}})
            v.push_back(r("97601", "", pke, "", status));
        // Packaging: step 213 compares the type as a number.
        {
            Rule x = r("97602", "", "213", "#1", "454");
            x.sitRpp = "1";
            x.sitItem = "OK";
            v.push_back(x);
        }
        v.push_back(r("97602", "", "213", "#6", "459"));
        v.push_back(r("97602", "", "214", "", "144"));
        v.push_back(r("97602", "", "215", "3", "497"));
        v.push_back(r("97602", "", "215", "", "499"));
        // Stock.
        {
            Rule x = r("97604", "", "221", "6", "104");
            x.sitLdp = "1";
            v.push_back(x);
        }
        // Quality control: the state decides first.
        const char* units = "AT.ESTOQUE|AT.ESPECIFICO";
        for (const auto& [pke, status] : {std::pair{"5950|5952|5953", "451"}, std::pair{"5951", "350"}, std::pair{"5954", "144"},
                                          std::pair{"5955|5956", "289"}, std::pair{"5959", "367"}})
            v.push_back(r("97605", "CONCLUIR", pke, "", status));
        for (const auto& [pke, status] : {std::pair{"5950|5952", "451"}, std::pair{"5951", "350"}, std::pair{"5954", "144"},
                                          std::pair{"5955|5956", "289"}, std::pair{"5959", "367"}})
            v.push_back(r("97605", units, pke, "", status));
        v.push_back(r("97605", "ENCERRAR", "", "", "999"));
        // Laboratory.
        v.push_back(r("97606", "CONCLUIR", "225", "", "999"));
        for (const auto& [type, status] : {std::pair{"2|14", "207"}, std::pair{"3", "208"}, std::pair{"4", "206"}, std::pair{"5|8|27", "201"}})
            v.push_back(r("97606", "!CONCLUIR", "225", type, status));
        for (const auto& [pke, status] : {std::pair{"226", "350"}, std::pair{"227", "439"}, std::pair{"228", "144"}, std::pair{"229", "290"},
                                          std::pair{"230", "288"}})
            v.push_back(r("97606", "", pke, "", status));
        // Any other opener: by type alone, whatever the step and state.
        for (const auto& [type, status] : {std::pair{"5", "330"}, std::pair{"8", "301"}, std::pair{"11", "362"}, std::pair{"27", "431"}})
            v.push_back(r("97699", "", "", type, status));
        return v;
    }();
    return t;
}

bool matches(const char* pattern, const QString& value) {
    QString p = QString::fromUtf8(pattern);
    if (p.isEmpty()) return true;
    if (p.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const qint64 n = value.trimmed().toLongLong(&ok);
        return ok && n == p.mid(1).toLongLong();
    }
    const bool negated = p.startsWith(QLatin1Char('!'));
    if (negated) p.remove(0, 1);
    const bool listed = p.split(QLatin1Char('|')).contains(value);
    return negated ? !listed : listed;
}

} // namespace

StatusInput StatusInput::of(const RmeStep& s) {
    StatusInput in;
    in.prc = s.LBLPRC;
    in.pke = s.LBLPKE;
    in.state = s.LBLPROCESSO;
    in.type = s.LBLIDtRME;
    in.sitRpp = s.LBLSIT_RPP;
    in.sitLdp = s.LBLSIT_LDP;
    in.rstrRi = s.LBLRSTR_RI;
    in.gar = s.LBLGAR;
    in.sitItem = s.LBLSITITEM;
    return in;
}

QString statusFor(const StatusInput& in) {
    for (const Rule& x : rules()) {
        if (QLatin1String(x.prc) != in.prc) continue;
        if (matches(x.state, in.state) && matches(x.pke, in.pke) && matches(x.type, in.type) && matches(x.sitRpp, in.sitRpp) &&
            matches(x.sitLdp, in.sitLdp) && matches(x.rstrRi, in.rstrRi) && matches(x.gar, in.gar) && matches(x.sitItem, in.sitItem))
            return QString::fromLatin1(x.status);
    }
    return QString();
}

bool ATUALIZAR_STATUS_VANTORIS(RmeStep& s) {
    const QString status = statusFor(StatusInput::of(s));
    if (status.isEmpty()) return false;
    s.LBLSPK_NEW = status;
    return true;
}

} // namespace rme
