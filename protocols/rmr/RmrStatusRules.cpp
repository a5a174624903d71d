#include "protocols/rmr/RmrStatusRules.h"

#include <QSet>
#include <vector>

namespace rmr {

namespace {

// One rule: every field set must match (an empty one matches anything). The procedure "*" is
// the rule set of every procedure without one of its own; the state "~" is any state this
// procedure's rules do not name. The first matching row decides; an empty status keeps the
// earlier one.
struct Rule {
    QString prc, state, pke;
    QSet<int> types;
    QString dPSS, sitLdp, sitRncp, ccsp;
    QSet<int> srep;
    QString status;
};

const QString kOther = QStringLiteral("*");
const QString kUnnamed = QStringLiteral("~");

const QSet<int> kRepair209 = {1, 3, 4, 6, 8};

Rule r(const char* prc, const char* state, const char* pke, QSet<int> types, const char* status) {
    Rule x;
    x.prc = QString::fromLatin1(prc);
    x.state = QString::fromUtf8(state);
    x.pke = QString::fromLatin1(pke);
    x.types = std::move(types);
    x.status = QString::fromLatin1(status);
    return x;
}
Rule with(Rule x, const char* dPSS, const char* sitLdp = "", const char* sitRncp = "", const char* ccsp = "") {
    x.dPSS = QString::fromLatin1(dPSS);
    x.sitLdp = QString::fromLatin1(sitLdp);
    x.sitRncp = QString::fromLatin1(sitRncp);
    x.ccsp = QString::fromLatin1(ccsp);
    return x;
}
Rule repair(Rule x, QSet<int> srep) {
    x.srep = std::move(srep);
    return x;
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> t = [] {
        std::vector<Rule> v;
        const char* esp = "AT.ESPECIFICO";
        // Receiving.
        v.push_back(with(r("97501", esp, "", {1}, "300"), "5"));
        v.push_back(with(r("97501", esp, "", {1}, "200"), "10"));
        v.push_back(r("97501", esp, "", {2}, "421"));
        v.push_back(r("97501", esp, "", {4, 5, 6, 8, 11, 12, 13, 14, 15}, "110"));
        v.push_back(r("97501", esp, "", {7, 9, 10}, "200"));
        v.push_back(r("97501", esp, "", {}, ""));
        for (const auto& [sit, t1, t2, t5, other] : {std::tuple{"1", "300", "351", "354", "300"}, std::tuple{"2", "49", "421", "110", "110"}}) {
            v.push_back(with(r("97501", "LIBERAR RECUSA", "", {1}, t1), "", "", sit));
            v.push_back(with(r("97501", "LIBERAR RECUSA", "", {2}, t2), "", "", sit));
            v.push_back(with(r("97501", "LIBERAR RECUSA", "", {5}, t5), "", "", sit));
            v.push_back(with(r("97501", "LIBERAR RECUSA", "", {}, other), "", "", sit));
        }
        v.push_back(r("97501", "LIBERAR RECUSA", "", {}, ""));
        v.push_back(r("97501", "RECEBER PROTRECUSADO", "", {}, "999"));
        v.push_back(with(r("97501", "~", "176", {}, "300"), "2"));
        v.push_back(with(r("97501", "~", "176", {}, "353"), "11"));
        v.push_back(r("97501", "~", "176", {}, "200"));
        v.push_back(r("97501", "~", "177", {}, "110"));
        v.push_back(r("97501", "~", "178", {}, "421"));
        v.push_back(r("97501", "~", "179", {}, "300"));
        v.push_back(r("97501", "~", "180", {}, "299"));
        // Stock.
        v.push_back(r("97503", "LIBERAR", "190", {}, "999"));
        v.push_back(r("97503", "", "", {}, "104"));
        // Quality control.
        v.push_back(r("97504", "LIBERAR", "", {}, "999"));
        v.push_back(r("97504", esp, "189", {2}, "430"));
        v.push_back(r("97504", esp, "189", {}, "440"));
        v.push_back(r("97504", esp, "", {}, ""));
        v.push_back(r("97504", "", "", {}, "30"));
        // Every other department.
        v.push_back(with(r("*", "LIBERAR", "", {}, "999"), "", "1"));
        v.push_back(r("*", "LIBERAR", "", {}, "30"));
        v.push_back(with(r("*", esp, "185", {}, "301"), "", "1"));
        v.push_back(with(r("*", esp, "186", {1}, "203"), "", "1", "", "13"));
        v.push_back(with(r("*", esp, "186", {1}, "201"), "", "1"));
        auto repairRows = [&v, esp](const char* pke) {
            for (const auto& [srep, status] : {std::pair{kRepair209, "209"}, std::pair{QSet<int>{2, 7}, "251"}, std::pair{QSet<int>{5}, "252"},
                                                std::pair{QSet<int>{9}, "253"}, std::pair{QSet<int>{10}, "254"}})
                v.push_back(repair(with(r("*", esp, pke, {3}, status), "", "1"), srep));
            v.push_back(with(r("*", esp, pke, {3}, ""), "", "1"));
        };
        repairRows("186");
        v.push_back(with(r("*", esp, "186", {}, ""), "", "1"));
        repairRows("");
        v.push_back(with(r("*", esp, "", {}, "301"), "", "1"));
        const std::pair<int, const char*> refused[] = {{1, "49"}, {2, "48"}, {3, "46"}, {4, "41"}, {5, "37"}, {6, "48"}, {7, "36"}, {8, "38"},
                                                      {9, "40"}, {10, "48"}, {11, "48"}, {12, "48"}, {13, "48"}, {14, "37"}, {15, "37"}};
        for (const auto& [type, status] : refused) v.push_back(with(r("*", esp, "", {type}, status), "", "2"));
        v.push_back(r("*", esp, "", {}, ""));
        v.push_back(r("*", "RECUSAR", "", {}, "30"));
        v.push_back(r("*", "", "", {}, ""));
        return v;
    }();
    return t;
}

bool namedState(const QString& prc, const QString& state) {
    for (const Rule& x : rules())
        if (x.prc == prc && x.state == state) return true;
    return false;
}

bool matches(const Rule& x, const StatusInput& in, const QString& set) {
    if (x.prc != set) return false;
    if (x.state == kUnnamed) {
        if (namedState(set, in.state)) return false;
    } else if (!x.state.isEmpty() && x.state != in.state) {
        return false;
    }
    if (!x.pke.isEmpty() && x.pke != in.pke) return false;
    if (!x.types.isEmpty()) {
        bool ok = false;
        const int type = in.type.toInt(&ok);
        if (!ok || !x.types.contains(type)) return false;
    }
    if (!x.dPSS.isEmpty() && x.dPSS != in.dPSS) return false;
    if (!x.sitLdp.isEmpty() && x.sitLdp != in.sitLdp) return false;
    if (!x.sitRncp.isEmpty() && x.sitRncp != in.sitRncp) return false;
    if (!x.ccsp.isEmpty() && x.ccsp != in.ccsp) return false;
    if (!x.srep.isEmpty() && !x.srep.contains(in.srep)) return false;
    return true;
}

} // namespace

StatusInput StatusInput::of(const RmrRecord& r) {
    StatusInput in;
    in.prc = r.LBLPRC;
    in.state = r.LBLPROCESSO;
    in.pke = r.LBLPKE;
    in.type = r.LBLIDtRMR;
    in.dPSS = r.LBLdPSS;
    in.sitLdp = r.LBLSIT_LDP;
    in.sitRncp = r.LBLSIT_RNCP;
    in.ccsp = r.LBLCCSP;
    in.srep = r.SREP_ATUAL;
    return in;
}

QString statusFor(const StatusInput& in) {
    static const QSet<QString> own = {QStringLiteral("97501"), QStringLiteral("97503"), QStringLiteral("97504")};
    const QString set = own.contains(in.prc) ? in.prc : kOther;
    for (const Rule& x : rules())
        if (matches(x, in, set)) return x.status;
    return QString();
}

bool ATUALIZAR_STATUS_VANTORIS(RmrRecord& r) {
    const QString s = statusFor(StatusInput::of(r));
    if (s.isEmpty()) return false;
    r.LBLSPK_NEW = s;
    return true;
}

int waitingAtDestination(const QString& dPSS) {
    static const QHash<QString, int> w = {{QStringLiteral("2"), 300}, {QStringLiteral("3"), 110}, {QStringLiteral("4"), 421},
                                          {QStringLiteral("10"), 200}, {QStringLiteral("11"), 299}};
    return w.value(dPSS, 0);
}

} // namespace rmr
